#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/textcolumn.h"

// A list written in the forms other programs read: tab-separated text for spreadsheets and trainers that
// import it, and KDE's vocabulary format (.kvtml 2.0) that KWordQuiz and Parley open. A two-column list
// reads back through listImport to the same pairs. Texts are written as the list holds them (a comma as a
// comma: the "~" is the list file's own form).
namespace listExport {

// UTF-8 without a byte-order mark; a header line naming the two languages ("German", "English"); one pair a
// line, answer then question, separated by a tab, lines ended by CR LF. A field that holds a tab, a double
// quote, a CR or an LF is quoted with double quotes, its quotes doubled.
QByteArray tabSeparated(const QStringList& answers, const QStringList& questions);
// The same from an editor's columns, read where they are.
QByteArray tabSeparated(const TextColumn& answers, const TextColumn& questions);

// KDE vocabulary XML 2.0: two identifiers (German, English), one entry a pair with translation 0 the answer
// and 1 the question, the title given. Every text escaped as XML requires; a character XML 1.0 cannot hold
// (a control character other than tab, CR, LF) is left out.
QByteArray kvtml(const QStringList& answers, const QStringList& questions, const QString& title);
QByteArray kvtml(const TextColumn& answers, const TextColumn& questions, const QString& title);

// A single-column list as plain text: one entry a line, written as a field of tabSeparated is (quoted only
// when it holds a tab, a double quote, a CR or an LF), without a header line, so that every line is an
// entry for a program that reads lines.
QByteArray lines(const QStringList& entries);

// A single-column list as KDE vocabulary XML 2.0 with one identifier, named by the title (the language of
// a spelling list is not known, so no locale), one entry an entry, escaped as kvtml() does.
QByteArray kvtml(const QStringList& entries, const QString& title);
} // namespace listExport
