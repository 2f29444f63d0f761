#include "core/testoptionsrules.h"

#include "core/mathrules.h"

namespace testOptionsRules {
std::optional<double> countValue(const QString& text)
{
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    // Only ASCII digits, sign and point are left, which QString reads the same in every locale.
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

QString applyCountRule(const QString& text, int pairCount)
{
    if (text.isEmpty())
        return text;
    const std::optional<double> number = countValue(text);
    // A negative count would make no sense to the drill: it is refused like any other unusable text.
    if (!number || *number <= 0 || *number > pairCount)
        return QString::number(pairCount);
    return text;
}

int wordCountOnOk(const QString& text, bool allPairs, int pairCount)
{
    if (allPairs || text.isEmpty())
        return pairCount;
    const std::optional<double> number = countValue(text);
    if (!number || *number > pairCount)
        return pairCount;
    // A count that rounds to nothing would leave the drill without words; it means the whole list, as 0
    // does in the field.
    const qint64 count = mathRules::roundHalfEven(*number);
    return count < 1 ? pairCount : int(count);
}

Description description(bool random, bool practice, bool wordsChosen, bool fieldEmpty)
{
    if (random) {
        if (practice)
            return wordsChosen ? Description{QStringLiteral("conf_random_practice_txt"), true}
                               : Description{QStringLiteral("conf_random_practice_all_txt"), false};
        return wordsChosen && !fieldEmpty ? Description{QStringLiteral("conf_random_test_txt"), true}
                                          : Description{QStringLiteral("conf_random_test_all_txt"), false};
    }
    if (practice)
        return wordsChosen ? Description{QStringLiteral("conf_sequential_practice_txt"), true}
                           : Description{QStringLiteral("conf_sequential_practice_all_txt"), false};
    return wordsChosen ? Description{QStringLiteral("conf_sequential_test_txt"), true}
                       : Description{QStringLiteral("conf_sequential_test_all_txt"), false};
}
} // namespace testOptionsRules
