#include "core/answerprefix.h"

#include "core/textrules.h"

QString answerPrefix::keepAnswerBeginning(const QString& typed, const QString& answer)
{
    const QString composed = typed.normalized(QString::NormalizationForm_C);
    const QString target = textRules::typeableForm(answer);
    qsizetype kept = 0;    // characters of the composed typed text kept so far
    qsizetype matched = 0; // the part of the target they stand for
    while (kept < composed.size()) {
        const QChar c = composed.at(kept);
        // A surrogate pair is one character: kept or cut whole.
        const qsizetype width =
            c.isHighSurrogate() && kept + 1 < composed.size() && composed.at(kept + 1).isLowSurrogate() ? 2
                                                                                                        : 1;
        const QString piece =
            c.unicode() < 0x80 ? QString(c) : textRules::typeableForm(composed.mid(kept, width));
        if (QStringView(target).mid(matched, piece.size()) != piece)
            break;
        matched += piece.size();
        kept += width;
    }
    return composed.left(kept);
}
