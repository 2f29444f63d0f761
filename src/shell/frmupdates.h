#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class frmLexomand;

// Where to ask for new versions of the program.
class frmUpdates : public QDialog
{
    Q_OBJECT

  public:
    explicit frmUpdates(frmLexomand* main);

    void Form_Load();
    void btnOk_Click();

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* btnOk;

  private:
    frmLexomand* m_main;
};
