#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// Lists the language files of the program folder; Ok hands back the language chosen, if any.
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageDialog(QWidget* owner);

    // The language chosen with Ok; empty when none was.
    QString chosenLanguage() const { return m_chosen; }

    void load();
    void loadCaptions();
    void confirm();

    QStringList File1; // the "*.lng" files of the program folder, sorted by name

private:
    QString m_chosen;

private:
    // Controls; each carries its name as its object name.
    QListWidget* lstLanguages;
    QPushButton* btnOk;
};
