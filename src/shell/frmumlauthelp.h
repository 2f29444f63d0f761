#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// How to type ä, ö, ü and ß with the Alt key.
class frmUmlautHelp : public QDialog
{
    Q_OBJECT

public:
    explicit frmUmlautHelp(QWidget* owner);

    void Form_Load();
    void Command1_Click();

private:
private:
    // Controls; each carries its name as its object name.
    QLabel* lblInfo;
    QPushButton* Command1;
};
