#pragma once

#include <QString>

// Interface texts: the text of a key in the current language file (lines of key=value, "'" comments).
namespace uiText {
// The value of the first line whose key (the text before the first "=", lower-cased) equals the key
// lower-cased, "~" read as ","; "error" for the empty key when the file has a comment, an empty line or a
// line without "="; "error 742" when the key is missing. Each result is kept until resetTextCache, so a key
// asked once keeps its text while the file changes. When the file cannot be read the result is
// "error 742" and is not kept, so the texts come back when the file does.
QString translate(const QString& key);
// Forgets every kept text, for a change of language.
void resetTextCache();
// The language file in force, set by the language choice; empty until one is chosen.
void setLanguageFile(const QString& path);
QString languageFile();
} // namespace uiText
