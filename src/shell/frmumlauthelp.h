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

    QLabel* lblInfo;
    QPushButton* Command1;

private:
};
