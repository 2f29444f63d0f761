#include "services/uitext.h"

#include "core/fieldreader.h"
#include "services/qttranslation.h"

#include <QFile>
#include <QHash>

#include <optional>

#include <sys/stat.h>

namespace uiText {
namespace {
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// The identity of a regular file, nullopt for anything else; a new inode means the file was replaced.
std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat info = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// Every key of one language file with the value of its first line, and the file's identity when it was
// read: a key not yet asked sees the file as it is now, yet an unchanged file is read only once.
struct FileIndex
{
    QString path;
    FileIdentity identity;
    QHash<QString, QString> values;
};

struct State
{
    QHash<QString, QString> cache;
    std::optional<FileIndex> index;
    QString languageFile;
};

State& state()
{
    static State s;
    return s;
}

const QString missing = QStringLiteral("error 742");

// The key of a field: empty for a comment, an empty field and a field without "=".
QString keyOf(const QString& field, qsizetype equals)
{
    if (field.isEmpty() || field.startsWith(u'\'') || equals < 0)
        return {};
    return field.left(equals).toLower();
}

std::optional<FileIndex> readIndex(const QString& path, const FileIdentity& identity)
{
    std::optional<QString> text = FieldReader::readFile(path);
    if (!text)
        return std::nullopt;
    FileIndex index{path, identity, {}};
    FieldReader reader(std::move(*text));
    QString field;
    while (reader.next(field)) {
        const qsizetype equals = field.indexOf(u'=');
        const QString key = keyOf(field, equals);
        if (index.values.contains(key))
            continue; // the first line of a key wins
        index.values.insert(key, key.isEmpty() ? QStringLiteral("error")
                                               : field.mid(equals + 1).replace(u'~', u','));
    }
    return index;
}

// The index of the current file, read again when the path or the file changed; nullptr when unreadable.
const FileIndex* currentIndex()
{
    State& s = state();
    const QString& path = s.languageFile;
    const std::optional<FileIdentity> identity = identityOf(path);
    if (!identity) {
        s.index.reset();
        return nullptr;
    }
    if (!s.index || s.index->path != path || !(s.index->identity == *identity))
        s.index = readIndex(path, *identity);
    return s.index ? &*s.index : nullptr;
}
} // namespace

QString translate(const QString& key)
{
    State& s = state();
    const QString k = key.toLower();
    const auto cached = s.cache.constFind(k);
    if (cached != s.cache.constEnd())
        return *cached;
    const FileIndex* index = currentIndex();
    if (!index)
        return missing;
    const QString result = index->values.value(k, missing);
    s.cache.insert(k, result);
    return result;
}

void resetTextCache()
{
    state().cache.clear();
    state().index.reset();
}

void setLanguageFile(const QString& path)
{
    state().languageFile = path;
    // Qt's own texts follow every change of language, at start and later.
    qtTranslation::followLanguageFile(path);
}

QString languageFile()
{
    return state().languageFile;
}
} // namespace uiText
