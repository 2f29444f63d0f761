#pragma once

#include <QDialog>

class AddressBox;
class QLabel;
class QPushButton;

// Explains the text "Error 742". Nothing here goes through the language file: the window must stay
// readable when that file is broken.
class frmError742 : public QDialog
{
    Q_OBJECT

public:
    explicit frmError742(QWidget* owner);

    void btnOk_Click();

    AddressBox* Text1;

private:
    // Controls; each carries its name as its object name.
    QLabel* Label1;
    QPushButton* btnOk;
};
