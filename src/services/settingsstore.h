#pragma once

#include "core/drillstate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The program's settings: named string values under one program key. Every call goes to the store at
// once; failures are silent and reads then give the caller's default.
namespace settingsStore {
inline const QString programKey = QStringLiteral("Software\\Lexomand");

// The stored text up to its first NUL; defaultText when the value is absent or not a string.
QString getSetting(const QString& valueName, const QString& defaultText);
// Creates or replaces the value; a failed write leaves the old value.
void saveSetting(const QString& valueName, const QString& text);
// Removing a value that is not there does nothing.
void deleteSetting(const QString& valueName);
// The same for many values at once, in one write of the settings file.
void saveSettings(const QList<std::pair<QString, QString>>& values);
void deleteSettings(const QStringList& valueNames);
// Reads values (read gives the stored text, "" when absent) and stores what change returns, in one step
// that no other instance of the program can come between. False when nothing could be stored.
using SettingsChange =
    std::function<QList<std::pair<QString, QString>>(const std::function<QString(const QString&)>& read)>;
bool updateSettings(const SettingsChange& change);

// "True" or "False".
QString boolText(bool flag);
// "True"/"False" in any case, or a decimal number (0 is false, any other true); any other text is
// treated as absent and gives the fallback.
bool readBool(const QString& text, bool fallback);

bool loadShowTranslation();
void saveShowTranslation(bool flag);
bool loadSoundsOn();
void saveSoundsOn(bool flag);
// "SpeakQuestions": each new question is read aloud (false when absent).
bool loadSpeakQuestions();
void saveSpeakQuestions(bool flag);

// The test options the settings keep ("ModeIsPractice", "doRandom", "askEnglish", "checkGrammar"; each
// true when absent) into options; every pair is used (optAll), and the word count is left as it was.
// "askMixed" (false when absent) chooses the Mixed direction over the one askEnglish names.
void loadTestOptions(TestOptions& options);
// Stores those five of the options. For the Mixed direction askEnglish is left as it is: it keeps the last
// single direction, which is what a program that knows no Mixed direction then asks.
void saveTestOptions(const TestOptions& options);

// The stored text of "LargeText" ("True" when absent), unconverted: each caller reads it with readBool.
QString getLargeTextSetting();
void saveLargeTextSetting(bool flag);

// The folder of the last list opened ("LastListFolder"), where the file dialogs start; empty when none
// was opened yet. Saving takes the list's path.
QString loadLastListFolder();
void saveLastListFolder(const QString& listPath);
} // namespace settingsStore
