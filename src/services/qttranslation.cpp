/*
 * Keeps at most one Qt translator installed through followLanguageFile. It reads a language file,
 * has localeOf pick out the locale and swaps the translator held in the shared state.
 * installedLocale answers from that same state.
 */
#include "services/qttranslation.h"

#include "core/fieldreader.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace qtTranslation {
namespace {
struct State
{
    std::unique_ptr<QTranslator> translator;
    QString locale;
};

State& state()
{
    static State s;
    return s;
}
} // namespace

QString localeOf(const QString& languageFileText)
{
    FieldReader reader(languageFileText);
    QString field;
    while (reader.next(field)) {
        const qsizetype equals = field.indexOf(u'=');
        if (equals < 0 || field.startsWith(u'\'') || field.left(equals).toLower() != u"qt_locale")
            continue;
        // The value becomes part of a file name: only a locale's letters may pass.
        static const QRegularExpression locale(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        const QString value = field.mid(equals + 1).trimmed();
        // The first qt_locale field decides, even if a valid one follows: "none" has four letters,
        // fails the pattern and gives an empty locale.
        return locale.match(value).hasMatch() ? value : QString();
    }
    return {};
}

void followLanguageFile(const QString& path)
{
    const std::optional<QString> text = FieldReader::readFile(path);
    // An unreadable file counts as naming no locale, which takes out the installed translation.
    const QString locale = text ? localeOf(*text) : QString();
    State& s = state();
    if (locale == s.locale)
        return;
    if (s.translator) {
        QCoreApplication::removeTranslator(s.translator.get());
        s.translator.reset();
    }
    // Cleared before loading, so that after a failed load the next call with the same locale tries
    // again.
    s.locale.clear();
    if (locale.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    s.translator = std::move(translator);
    s.locale = locale;
}

QString installedLocale()
{
    return state().locale;
}
} // namespace qtTranslation
