#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A two-column list written in the forms other programs read: tab-separated text for spreadsheets and
// trainers that import it, and KDE's vocabulary format (.kvtml 2.0) that KWordQuiz and Parley open. Both
// read back through listImport to the same pairs. Texts are written as the list holds them (a comma as a
// comma: the "~" is the list file's own form).
namespace listExport {

// UTF-8 without a byte-order mark; a header line naming the two languages ("German", "English"); one pair a
// line, answer then question, separated by a tab, lines ended by CR LF. A field that holds a tab, a double
// quote, a CR or an LF is quoted with double quotes, its quotes doubled.
QByteArray tabSeparated(const QStringList& answers, const QStringList& questions);

// KDE vocabulary XML 2.0: two identifiers (German, English), one entry a pair with translation 0 the answer
// and 1 the question, the title given. Every text escaped as XML requires; a character XML 1.0 cannot hold
// (a control character other than tab, CR, LF) is left out.
QByteArray kvtml(const QStringList& answers, const QStringList& questions, const QString& title);
} // namespace listExport
