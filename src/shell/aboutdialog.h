#pragma once

#include <QDialog>

class AddressBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// About Lexomand: version, description, contact addresses and the computer's physical memory.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* owner);

    void load();
    void showMemory();
    void refreshMemory();
    void confirm();

    AddressBox* txtUpdatesAddress;
    AddressBox* txtEmail;
    AddressBox* txtWeb;

private:
    void buildControls();
    bool m_memoryLow = false; // once shown in red, the free memory stays red while the window is open

private:
    // Controls; each carries its name as its object name.
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblNote;
    QFrame* Line1;
    QLabel* lblUpdates;
    QLabel* lblProgrammer;
    QLabel* lblEmail;
    QGroupBox* Frame1;
    QLabel* lblTotalTxt;
    QLabel* lblTotalPhys;
    QLabel* lblAvailableTxt;
    QLabel* lblAvailPhys;
    QPushButton* btnRefresh;
    QPushButton* cmdOK;
};
