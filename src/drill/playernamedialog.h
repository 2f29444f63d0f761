#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the player for a name when a score earns a place among the best eight.
class PlayerNameDialog : public QDialog
{
    Q_OBJECT

public:
    // newName receives the name as typed when the player confirms one; it is left alone otherwise.
    PlayerNameDialog(QWidget* owner, QString& newName);

    // True when a name was handed over; false when the window was closed without one.
    bool nameGiven() const { return m_nameGiven; }

    void confirm();

private:
    void loadCaptions();

    QString& m_newName;
    bool m_nameGiven = false;

private:
    // Controls; each carries its name as its object name.
    QLabel* lblCaption;
    QLineEdit* txtName;
    QPushButton* btnOk;
};
