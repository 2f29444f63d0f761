/*
 * Turns the program's options into named texts and back, all under programKey. Typed loaders and
 * savers go through readFlag and saveFlag or straight to getSetting and saveSetting, which pass to
 * the settings backend. Nothing is cached here, so each load reads the store again. Flags are
 * written as "True" or "False" but read more widely by readBool.
 */
#include "services/settingsstore.h"

#include "services/settingsbackend.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace settingsStore {
namespace {
const QString trueText = QStringLiteral("True");

bool readFlag(const QString& valueName)
{
    // An absent value and a text that readBool cannot judge both end as true; a flag that should
    // start as false must call readBool itself, as loadSpeakQuestions does.
    return readBool(getSetting(valueName, trueText), true);
}

void saveFlag(const QString& valueName, bool flag)
{
    saveSetting(valueName, boolText(flag));
}
} // namespace

// There is one root: every value lives in the current user's settings file.
QString getSetting(const QString& valueName, const QString& defaultText)
{
    const std::optional<QString> stored = settingsbackend::readString(programKey, valueName);
    if (!stored)
        return defaultText;
    // A NUL at the very start gives an empty text, not defaultText: the value is there, only cut
    // to nothing.
    const qsizetype nul = stored->indexOf(QChar(u'\0'));
    return nul < 0 ? *stored : stored->left(nul);
}

void saveSetting(const QString& valueName, const QString& text)
{
    // The backend's success flag is dropped here and in the other savers and deleters; only
    // updateSettings hands it on to its caller.
    settingsbackend::writeString(programKey, valueName, text);
}

void deleteSetting(const QString& valueName)
{
    settingsbackend::removeValue(programKey, valueName);
}

void saveSettings(const QList<std::pair<QString, QString>>& values)
{
    settingsbackend::writeStrings(programKey, values);
}

bool updateSettings(const SettingsChange& change)
{
    return settingsbackend::updateStrings(programKey, [&](const settingsbackend::Reader& read) {
        // Turns the backend's "absent" into an empty text for change. The inner function holds
        // read by reference, so change may use it only while it runs and must not keep it.
        return change([&read](const QString& valueName) { return read(valueName).value_or(QString()); });
    });
}

void deleteSettings(const QStringList& valueNames)
{
    settingsbackend::removeValues(programKey, valueNames);
}

QString boolText(bool flag)
{
    return flag ? trueText : QStringLiteral("False");
}

bool readBool(const QString& text, bool fallback)
{
    // Spaces around the text do not count: " TRUE " is true.
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Judged by its digits, not converted: a long digit string must not overflow into a wrong answer.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(trimmed).hasMatch())
        return fallback;
    // One digit other than 0 makes the number true: "-0.5" is true by its 5, while "0.00" runs
    // through the loop and ends as false.
    for (const QChar c : trimmed) {
        if (c.isDigit() && c != QLatin1Char('0'))
            return true;
    }
    return false;
}

bool loadShowTranslation()
{
    return readFlag(QStringLiteral("ShowTranslation"));
}

void saveShowTranslation(bool flag)
{
    saveFlag(QStringLiteral("ShowTranslation"), flag);
}

bool loadSoundsOn()
{
    return readFlag(QStringLiteral("SoundsOn"));
}

void saveSoundsOn(bool flag)
{
    saveFlag(QStringLiteral("SoundsOn"), flag);
}

bool loadSpeakQuestions()
{
    // Not readFlag, which would turn an absent value into true: reading aloud has to be switched
    // on first.
    return readBool(getSetting(QStringLiteral("SpeakQuestions"), QString()), false);
}

void saveSpeakQuestions(bool flag)
{
    saveFlag(QStringLiteral("SpeakQuestions"), flag);
}

void loadTestOptions(TestOptions& options)
{
    options.practice = readFlag(QStringLiteral("ModeIsPractice"));
    options.random = readFlag(QStringLiteral("doRandom"));
    // Holds only until askMixed has been read: askEnglish "False" with askMixed "True" ends as
    // Mixed, not Reverse.
    options.direction = readFlag(QStringLiteral("askEnglish")) ? Direction::Normal : Direction::Reverse;
    // Apart from askEnglish, so that an older program reading the file still finds a direction it knows.
    if (readBool(getSetting(QStringLiteral("askMixed"), QStringLiteral("False")), false))
        options.direction = Direction::Mixed;
    options.capitalReminder = readFlag(QStringLiteral("checkGrammar"));
    // Not a stored option: it is set on each load, whatever options held before.
    options.allPairs = true;
}

void saveTestOptions(const TestOptions& options)
{
    saveFlag(QStringLiteral("ModeIsPractice"), options.practice);
    saveFlag(QStringLiteral("doRandom"), options.random);
    // askEnglish keeps the last of the two single directions chosen.
    if (options.direction != Direction::Mixed)
        saveFlag(QStringLiteral("askEnglish"), options.direction == Direction::Normal);
    // Written for the single directions too: a "True" left from an earlier Mixed choice would
    // override askEnglish at the next load.
    saveFlag(QStringLiteral("askMixed"), options.direction == Direction::Mixed);
    saveFlag(QStringLiteral("checkGrammar"), options.capitalReminder);
}

QString getLargeTextSetting()
{
    return getSetting(QStringLiteral("LargeText"), trueText);
}

void saveLargeTextSetting(bool flag)
{
    saveFlag(QStringLiteral("LargeText"), flag);
}

QString loadLastListFolder()
{
    return getSetting(QStringLiteral("LastListFolder"), QString());
}

void saveLastListFolder(const QString& listPath)
{
    // Without a path there is no folder to learn, and the remembered one stays.
    if (listPath.isEmpty())
        return;
    const QString folder = QFileInfo(listPath).absolutePath();
    // An unchanged folder costs no write of the settings file: opening /lists/b.txt after
    // /lists/a.txt stores nothing new.
    if (folder != loadLastListFolder())
        saveSetting(QStringLiteral("LastListFolder"), folder);
}
} // namespace settingsStore
