#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;
class frmLexomand;

// Lists the language files of the program folder; Ok makes the chosen language the one in force.
class frmSelectLanguage : public QDialog
{
    Q_OBJECT

  public:
    frmSelectLanguage(frmLexomand* main, QWidget* opener);

    void Form_Load();
    void loadCaptions();
    void btnOk_Click();

    QListWidget* lstLanguages;
    QPushButton* btnOk;
    QStringList File1; // the "*.lng" files of the program folder, sorted by name

  private:
    frmLexomand* m_main;
};
