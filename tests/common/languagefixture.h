#pragma once

#include <QString>
#include <QTemporaryDir>

// Interface texts without the program: a temporary program folder holding the shipped language files
// and sounds, with one language file in force for `translate`. A window can then be built and tested
// on its own. Everything is put back when it goes.
class LanguageFixture
{
public:
    explicit LanguageFixture(const QString& languageName = QStringLiteral("English"));
    ~LanguageFixture();
    LanguageFixture(const LanguageFixture&) = delete;
    LanguageFixture& operator=(const LanguageFixture&) = delete;

    // Puts another language in force ("Deutsch" for lang-Deutsch.lng); the kept texts are forgotten.
    void setLanguage(const QString& languageName);
    QString programFolder() const { return m_programFolder.path(); }

private:
    QTemporaryDir m_programFolder;
};
