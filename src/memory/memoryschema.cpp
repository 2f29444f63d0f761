#include "memory/memoryschema.h"

namespace {
// Version 1. The columns are kept small: SQLite stores 0 and 1 in no bytes and other integers in as few as
// their value needs, so that an answer costs some 60 bytes with its index entries, an item some 110 and
// its texts.
// - items: one a thing recalled; `fingerprint` finds it from a list's pair without comparing texts (the texts
//   tell apart the rare two with one fingerprint). Days are Julian day numbers, `last_at` UTC milliseconds.
//   The fingerprint index holds what a list's figures need of each item, so that they are read from it
//   alone, in fingerprint order, however long the list.
// - reviews: every answer given. `grade` is 0 for a repeat on a day the item was already graded (logged,
//   not graded); `elapsed` the whole days since the item's graded answer before it, NULL for its first.
//   `kind` repeats the item's, so that the figures of the last days read the answers of one kind from
//   one index range without visiting their items.
const QStringList version1 = {
    QStringLiteral("CREATE TABLE items ("
                   "id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, fingerprint INTEGER NOT NULL, "
                   "prompt TEXT NOT NULL, answer TEXT NOT NULL, difficulty REAL NOT NULL, "
                   "stability REAL NOT NULL, first_day INTEGER NOT NULL, last_day INTEGER NOT NULL, "
                   "last_at INTEGER NOT NULL, due_day INTEGER NOT NULL, reps INTEGER NOT NULL, "
                   "lapses INTEGER NOT NULL)"),
    QStringLiteral(
        "CREATE INDEX items_fingerprint ON items (kind, fingerprint, due_day, first_day, stability, "
        "last_at)"),
    QStringLiteral(
        "CREATE TABLE reviews ("
        "id INTEGER PRIMARY KEY, "
        "item INTEGER NOT NULL REFERENCES items (id) ON DELETE CASCADE, kind INTEGER NOT NULL, "
        "at INTEGER NOT NULL, day INTEGER NOT NULL, grade INTEGER NOT NULL, right INTEGER NOT NULL, "
        "ms INTEGER NOT NULL, drill INTEGER NOT NULL, elapsed INTEGER)"),
    QStringLiteral("CREATE INDEX reviews_day ON reviews (kind, day)"),
    QStringLiteral("CREATE INDEX reviews_item ON reviews (item)"),
};
} // namespace

QStringList memorySchema::step(int from)
{
    switch (from) {
    case 0:
        return version1;
    default:
        return {};
    }
}
