#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The table of the best eight scores: rows 1..8 from the best, each of five texts. The window holds
// the filled rows; these functions decide where a new score goes and how rows map to stored values.
namespace highScoreTable {
constexpr int maxRows = 8;

struct Row
{
    QString name;
    QString date;
    QString listSize;
    QString listName;
    QString score;
};

// The five value-name prefixes in column order: "name", "date", "listsize", "listname", "score".
const QStringList& prefixes();

// A stored value's name: the prefix followed by the row number ("name1" .. "score8").
QString valueName(const QString& prefix, int row);

// All forty value names, rows 1..8, five each; what clearing the table deletes.
QStringList allValueNames();

// A score text read as a number; an empty or unreadable text counts as 0.
qint64 scoreValue(const QString& text);

// Whether a new score enters the table: always while it has a free row; in a full table only when it
// beats row 8 (an equal score does not).
bool earnsPlace(const QVector<Row>& filled, qint64 newScore);

// The 1-based row a new score takes: the first row whose score is lower, so an equal score goes below
// the older one; with no lower row, the row after the last filled one (1 for an empty table).
int insertPlace(const QVector<Row>& filled, qint64 newScore);

// Puts row at place (held within 1..filled rows + 1), moving the rows below it down; a row pushed
// past row 8 drops out.
void insertRow(QVector<Row>& filled, int place, const Row& row);

// The list's file name without its folder ("\" or "/") and without its last four characters, the
// extension; a name of four characters or fewer gives an empty text.
QString listNameOf(const QString& path);

// The filled rows from the store: rows 1..8 in order, a row whose name is empty is left out (its other
// values are not read) and the rows after it close up. read gives a value by name, "" when absent.
QVector<Row> readRows(const std::function<QString(const QString& valueName)>& read);

// Writes the five values of each filled row under its row number; values of rows past the filled
// ones are left alone.
void writeRows(const QVector<Row>& filled,
               const std::function<void(const QString& valueName, const QString& value)>& write);
} // namespace highScoreTable
