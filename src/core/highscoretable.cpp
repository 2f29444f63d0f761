/*
 * Ranks scores in a table of at most eight rows and maps its rows to named text values through
 * callbacks that the caller supplies. A new score passes from earnsPlace to insertPlace to
 * insertRow, and writeRows then hands the rows on. The ranking relies on rows ordered from the
 * best.
 */
#include "core/highscoretable.h"

#include <algorithm>

namespace highScoreTable {
const QStringList& prefixes()
{
    // readRows and writeRows pick these by index, so their order must match the members of Row.
    static const QStringList names{QStringLiteral("name"), QStringLiteral("date"), QStringLiteral("listsize"),
                                   QStringLiteral("listname"), QStringLiteral("score")};
    return names;
}

QString valueName(const QString& prefix, int row)
{
    return prefix + QString::number(row);
}

QStringList allValueNames()
{
    QStringList names;
    names.reserve(maxRows * prefixes().size());
    for (int row = 1; row <= maxRows; ++row)
        for (const QString& prefix : prefixes())
            names.append(valueName(prefix, row));
    return names;
}

qint64 scoreValue(const QString& text)
{
    bool ok = false;
    // Text such as "12x", or a number too large for 64 bits, clears ok and counts as 0.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

bool earnsPlace(const QVector<Row>& filled, qint64 newScore)
{
    // The size test comes first, as row 8 exists only in a full table.
    return filled.size() < maxRows || scoreValue(filled.at(maxRows - 1).score) < newScore;
}

int insertPlace(const QVector<Row>& filled, qint64 newScore)
{
    // With scores 90, 70, 70, 50 and a new 70, the first lower one is at index 3, so the place is
    // 4.
    const auto lower = std::find_if(filled.cbegin(), filled.cend(),
                                    [newScore](const Row& row) { return scoreValue(row.score) < newScore; });
    return int(lower - filled.cbegin()) + 1;
}

void insertRow(QVector<Row>& filled, int place, const Row& row)
{
    const qsizetype index = std::clamp<qsizetype>(place - 1, 0, filled.size());
    filled.insert(index, row);
    if (filled.size() > maxRows)
        filled.resize(maxRows);
}

QString listNameOf(const QString& path)
{
    // Without a separator both searches give -1, and mid(0) keeps the whole text.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString fileName = path.mid(slash + 1);
    return fileName.size() > 4 ? fileName.chopped(4) : QString();
}

QVector<Row> readRows(const std::function<QString(const QString& valueName)>& read)
{
    QVector<Row> rows;
    for (int i = 1; i <= maxRows; ++i) {
        const QString name = read(valueName(prefixes().at(0), i));
        if (name.isEmpty())
            continue;
        rows.append({name, read(valueName(prefixes().at(1), i)), read(valueName(prefixes().at(2), i)),
                     read(valueName(prefixes().at(3), i)), read(valueName(prefixes().at(4), i))});
    }
    return rows;
}

void writeRows(const QVector<Row>& filled,
               const std::function<void(const QString& valueName, const QString& value)>& write)
{
    // Stopping at maxRows keeps to the names that allValueNames lists.
    for (qsizetype i = 0; i < filled.size() && i < maxRows; ++i) {
        const Row& row = filled.at(i);
        const int number = int(i) + 1;
        write(valueName(prefixes().at(0), number), row.name);
        write(valueName(prefixes().at(1), number), row.date);
        write(valueName(prefixes().at(2), number), row.listSize);
        write(valueName(prefixes().at(3), number), row.listName);
        write(valueName(prefixes().at(4), number), row.score);
    }
}
} // namespace highScoreTable
