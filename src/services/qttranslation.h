#pragma once

#include <QString>

// Qt's own texts (the buttons of message boxes, the file dialogs, the context menus of text fields) in the
// interface language: a language file names Qt's locale for its language in its "qt_locale" line ("de");
// "none", a missing line or a name that is no locale leaves Qt's texts in English.
namespace qtTranslation {
// Installs Qt's translation for the language file at path in place of the one before; nothing happens
// when the locale stays the same. Without Qt's translation files installed the texts stay English.
void followLanguageFile(const QString& path);
// The locale whose translation is installed; empty when none is.
QString installedLocale();
// The "qt_locale" of a language file's text, checked: empty unless it looks like "de" or "pt_BR".
QString localeOf(const QString& languageFileText);
} // namespace qtTranslation
