#include "core/memoryitem.h"

#include <bit>

namespace memoryItem {
namespace {
// FNV-1a, 64 bits: simple, fixed by its published constants, and not seeded per run as qHash is.
constexpr quint64 fnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr quint64 fnvPrime = 0x100000001b3ULL;
// Between the prompt and the answer, so that ("ab", "c") and ("a", "bc") differ.
constexpr char16_t separator = 0x001F;

// Low byte first, whatever the machine's byte order.
void feed(quint64& hash, char16_t unit)
{
    for (const auto byte : {unit & 0xFF, unit >> 8}) {
        hash ^= quint64(byte);
        hash *= fnvPrime;
    }
}

void feed(quint64& hash, QStringView text)
{
    for (const QChar c : text)
        feed(hash, c.unicode());
}

// Every character below U+0300 is its own NFC (the first that may combine is U+0300): such a text needs no
// normalising, which spares a copy of each text of a long list.
bool surelyNfc(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0300)
            return false;
    }
    return true;
}

qint64 hashOf(Kind kind, QStringView prompt, QStringView answer)
{
    quint64 hash = fnvOffsetBasis;
    feed(hash, char16_t(kind));
    feed(hash, prompt);
    feed(hash, separator);
    feed(hash, answer);
    return std::bit_cast<qint64>(hash);
}
} // namespace

Key normalized(Kind kind, const QString& prompt, const QString& answer)
{
    return {kind, prompt.normalized(QString::NormalizationForm_C),
            answer.normalized(QString::NormalizationForm_C)};
}

qint64 fingerprint(const Key& normalizedKey)
{
    return hashOf(normalizedKey.kind, normalizedKey.prompt, normalizedKey.answer);
}

qint64 fingerprintOf(Kind kind, QStringView prompt, QStringView answer)
{
    if (surelyNfc(prompt) && surelyNfc(answer))
        return hashOf(kind, prompt, answer);
    return fingerprint(normalized(kind, prompt.toString(), answer.toString()));
}
} // namespace memoryItem
