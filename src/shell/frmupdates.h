#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Where to ask for new versions of the program.
class frmUpdates : public QDialog
{
    Q_OBJECT

public:
    explicit frmUpdates(QWidget* owner);

    void Form_Load();
    void btnOk_Click();

private:
private:
    // Controls; each carries its name as its object name.
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* btnOk;
};
