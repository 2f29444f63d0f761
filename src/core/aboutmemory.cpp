#include "core/aboutmemory.h"

#include "core/mathrules.h"

namespace {
QString amount(double value, const QLocale& locale, const QString& unitForm)
{
    QLocale form = locale;
    form.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits write every figure in full, as the old number form did.
    return unitForm.arg(form.toString(value, 'g', 15));
}
} // namespace

AboutMemoryTexts aboutMemoryTexts(qint64 total, qint64 available, const QLocale& locale,
                                  const QString& megabytes, const QString& kilobytes)
{
    // 64-bit byte counts divided as reals: sizes of 2 GB and more show as they are.
    const double totalKb = double(total) / 1024.0;
    const double availableKb = double(available) / 1024.0;
    AboutMemoryTexts texts;
    if (totalKb > 18000) {
        texts.total = amount(mathRules::roundTo(double(total) / 1048576.0, 2), locale, megabytes);
        if (availableKb > 40000)
            texts.available = amount(mathRules::roundTo(double(available) / 1048576.0, 2), locale, megabytes);
        else
            texts.available = amount(availableKb, locale, kilobytes);
    } else {
        texts.total = amount(totalKb, locale, kilobytes);
        texts.available = amount(availableKb, locale, kilobytes);
    }
    texts.low = double(total) / 4.0 > double(available);
    return texts;
}
