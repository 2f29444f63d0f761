#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Where to ask for new versions of the program.
class UpdatesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdatesDialog(QWidget* owner);

    void load();
    void confirm();

private:
private:
    // Controls; each carries its name as its object name.
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* btnOk;
};
