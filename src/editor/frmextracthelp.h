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

    QLabel* lblContent;
    QPushButton* btnOK;

    void btnOK_Click();
};
