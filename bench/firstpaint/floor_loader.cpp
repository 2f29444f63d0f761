// The floor for the program's figures on a long list: a bare Qt program that reads a two-column list file
// into two QStringLists (read whole, decoded as UTF-8, else Windows-1252; a line each; the header line
// skipped) and shows the questions in a list view. Then, as a list editor would, it reads the file again and
// shows both sides in a table in a window of its own, which it then closes. Prints one line, sizes in MiB:
//   peak_shown     the most the process was resident up to the list's first paint (VmHWM)
//   rss_shown      resident then
//   table_ms, table_cpu_ms  the second read to the table's first paint: wall and CPU time (all threads)
//   rss_table      resident with the table painted
//   rss_closed     resident once the table window and its lists are gone
// Run beside lexomand_editoropen on the same file.
#include "paintwatch.h"
#include "procstatus.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QStringConverter>
#include <QStringListModel>
#include <QTableView>

#include <cstdio>
#include <cstdlib>

namespace {
struct Pairs
{
    QStringList answers;
    QStringList questions;
};

Pairs readPairs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::_Exit(1);
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QStringDecoder("windows-1252")(bytes);
    Pairs pairs;
    bool header = true;
    bool answer = true;
    for (QStringView line : QStringView(text).tokenize(u"\r\n", Qt::SkipEmptyParts)) {
        if (std::exchange(header, false))
            continue;
        (answer ? pairs.answers : pairs.questions).append(line.toString());
        answer = !answer;
    }
    return pairs;
}

class PairTable : public QAbstractTableModel
{
public:
    explicit PairTable(Pairs pairs) : m_pairs(std::move(pairs)) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_pairs.questions.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return (index.column() == 0 ? m_pairs.questions : m_pairs.answers).at(index.row());
    }

private:
    Pairs m_pairs;
};

double mib(long kib)
{
    return double(kib) / 1024.0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("give the path of a two-column list\n", stderr);
        return 1;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    Pairs pairs = readPairs(path);
    QStringListModel shownModel(pairs.questions);
    QListView shown;
    shown.setUniformItemSizes(true);
    shown.setModel(&shownModel);
    shown.resize(652, 306);

    long peakShown = 0;
    long rssShown = 0;
    QElapsedTimer clock;
    double cpuBefore = 0;
    QTableView* table = nullptr;
    auto tablePainted = [&] {
        const double tableMs = double(clock.nsecsElapsed()) / 1e6;
        const double tableCpuMs = cpuMilliseconds() - cpuBefore;
        const long open = residentKib();
        QAbstractItemModel* model = table->model();
        delete table;
        delete model;
        std::printf("floor peak_shown=%.0f rss_shown=%.0f table_ms=%.0f table_cpu_ms=%.0f rss_table=%.0f "
                    "rss_closed=%.0f\n",
                    mib(peakShown), mib(rssShown), tableMs, tableCpuMs, mib(open), mib(residentKib()));
        std::fflush(nullptr);
        std::_Exit(0);
    };
    auto showTable = [&] {
        new PaintWatch([&table](const QWidget* window) { return table && window == table; }, tablePainted);
        cpuBefore = cpuMilliseconds();
        clock.start();
        table = new QTableView;
        table->setModel(new PairTable(readPairs(path)));
        table->resize(560, 400);
        table->show();
    };
    new PaintWatch([&shown](const QWidget* window) { return window == &shown; },
                   [&] {
                       peakShown = peakResidentKib();
                       rssShown = residentKib();
                       QTimer::singleShot(0, showTable);
                   });
    shown.show();
    return QApplication::exec();
}
