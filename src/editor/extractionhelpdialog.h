#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Explains how to select and save words in the extraction window.
class ExtractionHelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExtractionHelpDialog(QWidget* owner);

    void confirm();

private:
    // Controls; each carries its name as its object name.
    QLabel* lblContent;
    QPushButton* btnOK;
};
