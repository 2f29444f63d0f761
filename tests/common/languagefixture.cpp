/*
 * Copies the language files and sounds into a temporary folder, makes that the program folder and
 * puts one language file in force; the destructor resets both.
 */
#include "languagefixture.h"

#include <QDir>
#include <QFile>

#include "services/languagefiles.h"
#include "services/uitext.h"
#include "services/programfolder.h"

LanguageFixture::LanguageFixture(const QString& languageName)
{
    const QDir data(QStringLiteral(LEXOMAND_DATA_DIR));
    const QStringList shipped =
        data.entryList({QStringLiteral("*.lng"), QStringLiteral("*.wav")}, QDir::Files);
    for (const QString& name : shipped)
        QFile::copy(data.filePath(name), QDir(m_programFolder.path()).filePath(name));
    // The folder must come first: setLanguage() builds the language file's path from the program
    // folder.
    setProgramFolder(m_programFolder.path());
    setLanguage(languageName);
}

LanguageFixture::~LanguageFixture()
{
    uiText::setLanguageFile(QString());
    uiText::resetTextCache();
    setProgramFolder(QString());
}

void LanguageFixture::setLanguage(const QString& languageName)
{
    uiText::setLanguageFile(programFilePath(languageFiles::fileNameOf(languageName)));
    uiText::resetTextCache();
}
