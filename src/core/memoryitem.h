#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// What the learner recalls, as the memory names it.
namespace memoryItem {

// The kind of thing recalled. Stored in the memory file: never renumber.
enum class Kind {
    Pair = 1,    // the answer to a question of a word pair, in the direction it was asked
    Word = 2,    // a word of the Spelling Helper, typed as shown
    Article = 3, // the article of a noun
};

// The drill an answer came from. Stored in the memory file: never renumber.
enum class Drill {
    Vocabulary = 1,
    Spelling = 2,
    Article = 3,
    MultipleChoice = 4,
    FlashCards = 5,
};

// One item: the text asked and the text due, in NFC, so that the same pair typed in two ways (a precomposed
// "ä" or "a" and a combining diaeresis) is one item, in whichever list it stands.
struct Key
{
    Kind kind = Kind::Pair;
    QString prompt;
    QString answer;
};

// The key with both texts in NFC.
Key normalized(Kind kind, const QString& prompt, const QString& answer);

// A 64-bit fingerprint of a normalised key, the same in every run and version (FNV-1a over the kind and the
// texts' UTF-16 code units), so that a list's pairs are matched with the memory without comparing texts.
// Two keys with one fingerprint are told apart by their texts where it matters (recording an answer).
qint64 fingerprint(const Key& normalizedKey);
// The fingerprint of the key these texts make (normalized, then fingerprint), without copying texts that
// are NFC already.
qint64 fingerprintOf(Kind kind, QStringView prompt, QStringView answer);
} // namespace memoryItem
