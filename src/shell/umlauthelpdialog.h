#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// How to type ä, ö, ü and ß with the Alt key.
class UmlautHelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UmlautHelpDialog(QWidget* owner);

    void load();
    void confirm();

private:
private:
    // Controls; each carries its name as its object name.
    QLabel* lblInfo;
    QPushButton* Command1;
};
