#pragma once

#include <QDialog>

class AddressBox;
class QLabel;
class QPushButton;

// Explains the text "Error 742". Nothing here goes through the language file: the window must stay
// readable when that file is broken.
class Error742Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit Error742Dialog(QWidget* owner);

    void confirm();

    AddressBox* Text1;

private:
    // Controls; each carries its name as its object name.
    QLabel* Label1;
    QPushButton* btnOk;
};
