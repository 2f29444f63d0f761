#include "core/spellinglists.h"

#include "core/fieldreader.h"
#include "core/listfiles.h"
#include "core/listformat.h"

namespace spellingLists {

WordCount countWords(const QString& path)
{
    WordCount count;
    // A two-column list, or a file of neither kind, is told apart from its first bytes and counted there.
    const listFiles::ListSummary summary = listFiles::summarizeList(path);
    count.readable = summary.readable;
    count.kind = summary.kind;
    if (summary.kind == QLatin1String("Double")) {
        count.valid = summary.pairsValid;
        count.words = summary.pairCount;
        return count;
    }
    if (summary.kind != QLatin1String("Single"))
        return count;
    std::optional<QByteArray> bytes = FieldReader::readBytes(path);
    if (!bytes) {
        count.readable = false;
        return count;
    }
    FieldReader reader = FieldReader::fromFileBytes(std::move(*bytes));
    reader.skip(); // the header
    while (reader.skip())
        ++count.words;
    count.valid = true;
    return count;
}
} // namespace spellingLists
