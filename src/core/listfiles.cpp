#include "core/listfiles.h"

#include "core/fieldreader.h"
#include "core/listformat.h"
#include "core/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace listFiles {
namespace {
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString takeField(QString field, FieldMode mode, bool applyDecodeHook)
{
    if (mode == FieldMode::GeneralValue)
        field = generalValue(field);
    if (applyDecodeHook)
        field = listFormat::decodeField(field);
    field.replace(u'~', u',');
    // Composed, so that an umlaut stored as a letter and a combining mark is the one character the learner
    // types, shows and is found as such.
    return field.normalized(QString::NormalizationForm_C);
}

// takeField, for a field just appended to block from `from` on: the same text, changed in place, and only
// where it changes at all (a field of a long list is seldom a number, and the decode hook keeps the text).
void takeFieldInPlace(QString& block, qsizetype from, FieldMode mode, bool applyDecodeHook)
{
    auto replaceField = [&block, from](const QString& text) {
        block.truncate(from);
        block.append(text);
    };
    if (mode == FieldMode::GeneralValue && block.size() > from) {
        const QChar first = block.at(from);
        if (isDigit(first) || first == u'+' || first == u'-' || first == u'.') {
            const QString field = QStringView(block).sliced(from).toString();
            const QString value = generalValue(field);
            if (value != field)
                replaceField(value);
        }
    }
    if (applyDecodeHook) {
        // Looked at where it lies: no copy unless the hook changes it.
        const QString field = QString::fromRawData(block.constData() + from, block.size() - from);
        const QString decoded = listFormat::decodeField(field);
        if (decoded != field)
            replaceField(QString(decoded.constData(), decoded.size()));
    }
    QChar* const field = block.data() + from;
    const qsizetype size = block.size() - from;
    bool composed = true;
    for (qsizetype i = 0; i < size; ++i) {
        if (field[i] == u'~')
            field[i] = u',';
        // No character below U+0300 is changed by composition, nor combines with one before it.
        else if (field[i].unicode() >= 0x300)
            composed = false;
    }
    if (composed)
        return;
    const QString normal =
        QStringView(block).sliced(from).toString().normalized(QString::NormalizationForm_C);
    replaceField(normal);
}

// Appends the next field to list as its next text, as takeField takes it; false at the end.
bool appendField(FieldReader& reader, TextList& list, FieldMode mode, bool applyDecodeHook)
{
    QString& block = list.openText();
    const qsizetype from = block.size();
    if (!reader.appendNext(block))
        return false;
    takeFieldInPlace(block, from, mode, applyDecodeHook);
    list.endText();
    return true;
}

// Reads pairs to the end, keeping those that keepPair chooses (all when it is empty); false when the last
// pair lacks its question.
bool readChosenPairs(FieldReader& reader, FieldMode mode, bool applyDecodeHook,
                     const std::function<bool()>& keepPair, PairList& list)
{
    QString answer;
    QString question;
    while (!reader.atEnd()) {
        if (keepPair && !keepPair()) {
            reader.skip();
            if (!reader.skip())
                return false;
            continue;
        }
        reader.next(answer);
        if (!reader.next(question))
            return false;
        list.answers.append(takeField(answer, mode, applyDecodeHook));
        list.questions.append(takeField(question, mode, applyDecodeHook));
    }
    return true;
}

// The kind of a list from its first bytes, so that a large file that is not a list is refused at once, with
// little memory. nullopt when the file cannot be read, or its first field does not end within these bytes
// (then the whole file decides).
std::optional<QString> kindFromStart(const QString& path)
{
    constexpr qint64 startSize = 64 * 1024;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray start = file.read(startSize);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    const bool whole = file.atEnd();
    FieldReader reader = FieldReader::fromFileBytes(start);
    QString header;
    const bool found = reader.next(header);
    if (!whole && reader.atEnd())
        return std::nullopt; // the first field may go on past these bytes
    return listFormat::listKind(found ? header : QString());
}

// Reads a list's header: a reader placed after it when the list is of the wanted kind; otherwise nullopt,
// with status and kind telling why.
std::optional<FieldReader> openList(const QString& path, QStringView wantedKind, ReadStatus& status,
                                    QString& kind)
{
    if (const std::optional<QString> early = kindFromStart(path); early && *early != wantedKind) {
        kind = *early;
        status = ReadStatus::WrongKind;
        return std::nullopt;
    }
    std::optional<FieldReader> reader = FieldReader::openFile(path);
    if (!reader)
        return std::nullopt;
    QString header;
    kind = listFormat::listKind(reader->next(header) ? header : QString());
    if (reader->failed())
        return std::nullopt;
    if (kind != wantedKind) {
        status = ReadStatus::WrongKind;
        return std::nullopt;
    }
    return reader;
}

// Reads a two-column list's header and then its pairs (all of them when keepPair is empty).
PairList readPairList(const QString& path, FieldMode mode, bool applyDecodeHook,
                      const std::function<bool()>& keepPair)
{
    PairList list;
    std::optional<FieldReader> reader = openList(path, u"Double", list.status, list.kind);
    if (!reader)
        return list;
    const bool whole = readChosenPairs(*reader, mode, applyDecodeHook, keepPair, list);
    if (reader->failed())
        return {ReadStatus::CannotOpen, list.kind, {}, {}};
    list.status = whole ? ReadStatus::Ok : ReadStatus::OddFields;
    list.inexactLine = reader->inexactLine();
    return list;
}

// readPairColumns and readAnswerColumn: the pairs whose answer keepAnswer keeps (all when it is empty), both
// sides or only the answers.
PairColumns readColumns(const QString& path, const std::function<bool(QStringView)>& keepAnswer,
                        bool withQuestions, FieldMode mode = FieldMode::Text, bool applyDecodeHook = false)
{
    PairColumns list;
    std::optional<FieldReader> reader = openList(path, u"Double", list.status, list.kind);
    if (!reader)
        return list;
    // Each side holds at most one character a byte of what is left, and a pair rarely takes less than eight
    // bytes, so the starts are seldom moved while the list is read; space never touched costs nothing, and
    // what is not used is given back at the end.
    const qsizetype bytes = reader->remainingSize();
    list.answers.reserve(bytes / 8, bytes);
    if (withQuestions)
        list.questions.reserve(bytes / 8, bytes);
    list.status = ReadStatus::Ok;
    while (!reader->atEnd()) {
        appendField(*reader, list.answers, mode, applyDecodeHook);
        // The question of a pair left out is passed over without being decoded.
        const bool keep = !keepAnswer || keepAnswer(list.answers.view(list.answers.size() - 1));
        const bool whole = keep && withQuestions ? appendField(*reader, list.questions, mode, applyDecodeHook)
                                                 : reader->skip();
        if (!keep || !whole)
            list.answers.removeLast();
        if (!whole) {
            list.status = ReadStatus::OddFields;
            break;
        }
    }
    if (reader->failed())
        return {ReadStatus::CannotOpen, list.kind, {}, {}};
    list.answers.squeeze();
    list.questions.squeeze();
    list.inexactLine = reader->inexactLine();
    return list;
}

// Appends the line an entry is written as to text, with its line end: "," as "~", the entry's own line
// breaks as blanks, then the encode hook. Changed where it lies, so that a long list makes no string for
// each entry.
void appendLine(QString& text, QStringView entry)
{
    const qsizetype from = text.size();
    text.append(entry);
    QChar* const line = text.data() + from;
    for (qsizetype i = 0; i < entry.size(); ++i) {
        if (line[i] == u',')
            line[i] = u'~';
        else if (line[i] == u'\r' || line[i] == u'\n')
            line[i] = u' ';
    }
    const QString written = QString::fromRawData(text.constData() + from, text.size() - from);
    const QString encoded = listFormat::encodeField(written);
    if (encoded != written) {
        const QString copy(encoded.constData(), encoded.size()); // before the text it may lie in changes
        text.truncate(from);
        text.append(copy);
    }
    text.append(u"\r\n");
}

// A save writes the new list beside the old one under the list's own name, this mark and six random
// letters or digits, then renames it over the list. A save cut short (the program killed before the rename)
// leaves that file behind; the next save of the same list removes it. Only names of exactly this form are
// ours.
constexpr QLatin1StringView saveMark(".lexomand-save-");
constexpr qsizetype saveSuffixLength = 6;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isSaveLeftoverOf(QStringView name, QStringView listName)
{
    if (!name.startsWith(listName))
        return false;
    const QStringView rest = name.sliced(listName.size());
    if (rest.size() != saveMark.size() + saveSuffixLength || !rest.startsWith(saveMark))
        return false;
    const QStringView suffix = rest.sliced(saveMark.size());
    return std::all_of(suffix.begin(), suffix.end(), isAsciiLetterOrDigit);
}

// Removes the files that saves of this list cut short have left beside it, except one another save is
// writing now: a save holds a lock on its file while it lives, and the system drops it when a process dies.
void removeSaveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString listName = info.fileName();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!isSaveLeftoverOf(name, listName))
            continue;
        const QByteArray leftover = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status
        {
        };
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.constData());
        ::close(fd);
    }
}

// A new temporary file for a save of target, locked for as long as it is open: its descriptor and name, or
// -1 with errno telling why.
int createSaveFile(const QString& target, QByteArray& name)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (qsizetype i = 0; i < saveSuffixLength; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        name = QFile::encodeName(target + saveMark + suffix);
        // Made with the usual permissions (0666 less the umask), as any new file of the learner's.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // A save of the same list elsewhere may have taken the new file for a leftover in the moment before
        // the lock: then it is gone, and another name is tried.
        struct stat opened
        {
        };
        struct stat named
        {
        };
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::stat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Writes all of bytes to fd: 0, or the errno of the write that failed. A write can stop short without an
// error (a full disk, a size limit); only the next one tells why.
int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        written += n;
    }
    return 0;
}

// Replaces the file at path with text, whole or not at all: the new text goes into a temporary file beside
// it, which is flushed to the disk and then renamed over the old file. A link is followed, so that the list
// it points to is replaced and the link stays; the list keeps its permissions.
WriteResult replaceFile(const QString& path, const QByteArray& bytes);

WriteResult writeText(const QString& path, const QString& text)
{
    return replaceFile(path, encodeText(text));
}

WriteResult replaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing
    {
    };
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return {false, qt_error_string(EISDIR)};

    removeSaveLeftovers(target);
    QByteArray tempName;
    const int fd = createSaveFile(target, tempName);
    if (fd < 0)
        return {false, qt_error_string(errno)};
    int error = 0;
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Renamed while the lock holds, so that no save of this list elsewhere takes it for a leftover. The
    // text is on the disk already: closing has nothing left to fail on.
    if (error == 0 && ::rename(tempName.constData(), targetName.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(tempName.constData());
    ::close(fd);
    if (error != 0)
        return {false, qt_error_string(error)};
    return {true, {}};
}

const QString lineEnd = QStringLiteral("\r\n");
} // namespace

WriteResult writeFileBytes(const QString& path, const QByteArray& bytes)
{
    return replaceFile(path, bytes);
}

bool fileExists(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString fileNameOf(const QString& path)
{
    const qsizetype separator = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(separator + 1);
}

QString generalValue(const QString& field)
{
    const qsizetype n = field.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (field[i] == u'+' || field[i] == u'-')) {
        negative = field[i] == u'-';
        ++i;
    }
    const qsizetype intStart = i;
    while (i < n && isDigit(field[i]))
        ++i;
    qsizetype intEnd = i;
    qsizetype fracStart = i;
    qsizetype fracEnd = i;
    if (i < n && field[i] == u'.') {
        fracStart = ++i;
        while (i < n && isDigit(field[i]))
            ++i;
        fracEnd = i;
    }
    if (i != n || (intEnd == intStart && fracEnd == fracStart))
        return field;

    qsizetype intFirst = intStart;
    while (intFirst < intEnd && field[intFirst] == u'0')
        ++intFirst;
    while (fracEnd > fracStart && field[fracEnd - 1] == u'0')
        --fracEnd;

    QString number = intFirst == intEnd ? QStringLiteral("0") : field.mid(intFirst, intEnd - intFirst);
    if (fracEnd > fracStart)
        number += u'.' + field.mid(fracStart, fracEnd - fracStart);
    if (negative && number != u"0")
        number.prepend(u'-');
    return number;
}

PairList readDoubleList(const QString& path, FieldMode mode, bool applyDecodeHook)
{
    return readPairList(path, mode, applyDecodeHook, {});
}

PairList readDoubleList(const QString& path, FieldMode mode, const std::function<bool()>& keepPair)
{
    return readPairList(path, mode, false, keepPair);
}

PairColumns readPairColumns(const QString& path, const std::function<bool(QStringView)>& keepAnswer)
{
    return readColumns(path, keepAnswer, true);
}

PairColumns readPairColumns(const QString& path, FieldMode mode, bool applyDecodeHook)
{
    return readColumns(path, {}, true, mode, applyDecodeHook);
}

PairColumns readAnswerColumn(const QString& path, const std::function<bool(QStringView)>& keepAnswer)
{
    return readColumns(path, keepAnswer, false);
}

EntryList readSingleList(const QString& path, FieldMode mode, bool applyDecodeHook)
{
    EntryList list;
    std::optional<FieldReader> reader = openList(path, u"Single", list.status, list.kind);
    if (!reader)
        return list;
    QString field;
    while (reader->next(field))
        list.entries.append(takeField(field, mode, applyDecodeHook));
    if (reader->failed())
        return {ReadStatus::CannotOpen, list.kind, {}};
    list.status = ReadStatus::Ok;
    list.inexactLine = reader->inexactLine();
    return list;
}

PairList readOldList(const QString& path)
{
    PairList list;
    std::optional<QByteArray> bytes = FieldReader::readBytes(path);
    if (!bytes)
        return list;
    FieldReader reader = FieldReader::fromFileBytes(std::move(*bytes));
    list.status =
        readChosenPairs(reader, FieldMode::Text, false, {}, list) ? ReadStatus::Ok : ReadStatus::OddFields;
    list.inexactLine = reader.inexactLine();
    return list;
}

ListSummary summarizeList(const QString& path)
{
    ListSummary summary;
    if (const std::optional<QString> early = kindFromStart(path); early && *early != u"Double") {
        summary.readable = true;
        summary.kind = *early;
        return summary;
    }
    std::optional<FieldReader> reader = FieldReader::openFile(path);
    if (!reader)
        return summary;
    summary.readable = true;
    QString header;
    summary.kind = listFormat::listKind(reader->next(header) ? header : QString());
    if (summary.kind != u"Double")
        return summary;
    qint64 fields = 0;
    while (reader->skip())
        ++fields;
    if (reader->failed()) {
        summary.readable = false;
        return summary;
    }
    summary.pairsValid = fields % 2 == 0;
    summary.pairCount = fields / 2;
    return summary;
}

WriteResult writeDoubleList(const QString& path, const QStringList& answers, const QStringList& questions)
{
    if (answers.size() != questions.size())
        return {false, QStringLiteral("The two sides of the list differ in length")};
    QString text = QStringLiteral("Lexomand#") + lineEnd;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        appendLine(text, answers.at(i));
        appendLine(text, questions.at(i));
    }
    return writeText(path, text);
}

WriteResult writeDoubleList(const QString& path, const TextColumn& answers, const TextColumn& questions)
{
    if (answers.size() != questions.size())
        return {false, QStringLiteral("The two sides of the list differ in length")};
    QString text = QStringLiteral("Lexomand#") + lineEnd;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        appendLine(text, answers.view(i));
        appendLine(text, questions.view(i));
    }
    return writeText(path, text);
}

WriteResult writeSingleList(const QString& path, const QStringList& entries)
{
    QString text = QStringLiteral("Lexomand-Single#") + lineEnd;
    for (const QString& entry : entries)
        appendLine(text, entry);
    return writeText(path, text);
}
} // namespace listFiles
