/*
 * Writes word lists to disk, reads pairs back out of an editor and clicks rows, so that a test can
 * set up a list and compare it as plain pairs. writeList turns pairs into bytes with listBytes and
 * stores them through writeFile; pairsOf goes the other way, from an open editor.
 */
#pragma once

// Small helpers the list editor's tests share.

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <utility>

#include "core/textcodec.h"
#include "editor/pairlisteditor.h"
#include "widgettesting.h"

namespace editorTesting {
using widgetTesting::fileBytes;
using widgetTesting::labelText;
using widgetTesting::rows;
using Pairs = QList<std::pair<QString, QString>>; // answer, question

inline QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A two-column list file as the program writes it.
inline QByteArray listBytes(const Pairs& pairs)
{
    QString text = QStringLiteral("Lexomand#\r\n");
    // Each pair takes two lines, answer first. A comma inside a word becomes "~", so "eins, zwei"
    // is stored as "eins~ zwei".
    for (const auto& [answer, question] : pairs)
        text += QString(answer).replace(u',', u'~') + QStringLiteral("\r\n") +
                QString(question).replace(u',', u'~') + QStringLiteral("\r\n");
    return encodeText(text);
}

inline QString writeList(const QString& folder, const QString& name, const Pairs& pairs)
{
    return writeFile(folder, name, listBytes(pairs));
}

inline Pairs pairsOf(const PairListEditor* editor)
{
    Pairs pairs;
    for (int row = 0; row < editor->rowCount(); ++row)
        pairs.append({editor->answers().at(row), editor->questions().at(row)});
    return pairs;
}

inline void clickRow(QListView* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QModelIndex index = list->model()->index(row, 0);
    // The click goes to a point in the viewport, so a row outside the visible part must be
    // scrolled in before its rectangle is taken.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
}

// Five pairs: "Wort1"/"word1" to "Wort5"/"word5".
inline Pairs fivePairs()
{
    Pairs pairs;
    for (int i = 1; i <= 5; ++i)
        pairs.append({QStringLiteral("Wort%1").arg(i), QStringLiteral("word%1").arg(i)});
    return pairs;
}
} // namespace editorTesting
