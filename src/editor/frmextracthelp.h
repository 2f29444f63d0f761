#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Explains how to select and save words in the extraction window.
class frmExtractHelp : public QDialog
{
    Q_OBJECT

public:
    explicit frmExtractHelp(QWidget* owner);

    void btnOK_Click();

private:
    // Controls; each carries its name as its object name.
    QLabel* lblContent;
    QPushButton* btnOK;
};
