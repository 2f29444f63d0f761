#include "core/textcolumn.h"

#include "testmain.h"

#include <QTest>

namespace {
// Applies one step to the column and to a plain list side by side. A step is a letter, a row and a text:
// i (insert), r (remove), p (replace), a (append; no row), s (append the column to itself), n (replace row 0
// that many times, each time with another text). A text "@k" is row k of the column itself, given as a view
// into its own blocks.
void apply(TextColumn& column, QStringList& plain, const QString& step)
{
    const QChar kind = step.at(0);
    const qsizetype space = step.indexOf(u' ');
    const int row = step.mid(1, space < 0 ? -1 : space - 1).toInt();
    QString text = space < 0 ? QString() : step.mid(space + 1);
    QStringView view = text;
    if (text.startsWith(u'@')) {
        const int source = text.mid(1).toInt();
        view = column.view(source);
        text = plain.at(source);
    }
    const bool inside = row >= 0 && row < plain.size();
    switch (kind.unicode()) {
    case u'i':
        column.insert(row, view);
        if (row >= 0 && row <= plain.size())
            plain.insert(row, text);
        break;
    case u'r':
        column.removeAt(row);
        if (inside)
            plain.removeAt(row);
        break;
    case u'p':
        column.replace(row, view);
        if (inside)
            plain[row] = text;
        break;
    case u'a':
        column.append(view);
        plain.append(text);
        break;
    case u's':
        column.append(column);
        plain.append(QStringList(plain));
        break;
    case u't':
        column.truncate(row);
        if (row >= 0 && row < plain.size())
            plain.resize(row);
        break;
    case u'n':
        for (int i = 0; i < row; ++i) {
            column.replace(0, QString::number(i));
            plain[0] = QString::number(i);
        }
        break;
    }
}
} // namespace

class TextColumnTest : public QObject
{
    Q_OBJECT

private slots:
    void followsAPlainList_data();
    void followsAPlainList();
};

void TextColumnTest::followsAPlainList_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("steps");

    const QStringList animals = {"der Hund", "die Katze", "", "das Haus"};
    QTest::newRow("unchanged") << animals << QStringList{};
    QTest::newRow("insert first, middle, last") << animals << QStringList{"i0 dog", "i3 cat", "i6 end"};
    QTest::newRow("remove first and last") << animals << QStringList{"r0", "r2"};
    QTest::newRow("replace, the empty text too") << animals << QStringList{"p1 die Maus", "p0 ", "p2 x"};
    QTest::newRow("outside the column changes nothing")
        << animals << QStringList{"i5 x", "i-1 x", "r4", "r-1", "p4 x", "p-1 x"};
    QTest::newRow("append to an empty column") << QStringList{} << QStringList{"a one", "a two", "i1 mid"};
    QTest::newRow("remove everything, then add") << animals << QStringList{"r0", "r0", "r0", "r0", "a neu"};
    QTest::newRow("own text inserted and replaced")
        << animals << QStringList{"i0 @3", "p1 @0", "a @1", "p4 @4", "i2 @5"};
    QTest::newRow("appended to itself") << animals << QStringList{"r1", "s", "p0 neu", "s"};
    // Thousands of replaced texts are dropped at some point; the rows stay.
    QTest::newRow("cut after edits, then cut to nothing")
        << animals << QStringList{"a neu", "t2", "t5", "i1 mid", "t0", "a again"};
    QTest::newRow("cut as read") << animals << QStringList{"t1", "a neu"};
    QTest::newRow("many edits") << animals << QStringList{"n5000", "i2 mid", "n5000", "r1", "a last"};
}

// Whatever the steps, the column holds what a QStringList given the same steps holds, and finds its texts
// where the plain list does; built from a list read into a block or from plain strings alike.
void TextColumnTest::followsAPlainList()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, steps);

    for (const bool fromBlock : {true, false}) {
        TextColumn column = fromBlock ? TextColumn(TextList(texts)) : TextColumn(texts);
        QStringList plain = texts;
        for (const QString& step : steps) {
            apply(column, plain, step);
            QCOMPARE(column.size(), plain.size());
        }
        QCOMPARE(column.toStringList(), plain);
        QVERIFY(column == plain);
        for (const QString& text : plain + QStringList{"not there"})
            QCOMPARE(column.indexOf(text), plain.indexOf(text));
        for (qsizetype row = 0; row < plain.size(); ++row)
            QCOMPARE(column.at(row), plain.at(row));
    }
}

LEXOMAND_TEST(TextColumnTest)
#include "tst_textcolumn.moc"
