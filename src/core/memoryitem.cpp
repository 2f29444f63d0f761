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

void feed(quint64& hash, const QString& text)
{
    for (const QChar c : text)
        feed(hash, c.unicode());
}
} // namespace

Key normalized(Kind kind, const QString& prompt, const QString& answer)
{
    return {kind, prompt.normalized(QString::NormalizationForm_C),
            answer.normalized(QString::NormalizationForm_C)};
}

qint64 fingerprint(const Key& normalizedKey)
{
    quint64 hash = fnvOffsetBasis;
    feed(hash, char16_t(normalizedKey.kind));
    feed(hash, normalizedKey.prompt);
    feed(hash, separator);
    feed(hash, normalizedKey.answer);
    return std::bit_cast<qint64>(hash);
}
} // namespace memoryItem
