/*
 * Checks that adviseLargePages marks only the whole 2 MiB pages inside a block and leaves a small
 * block alone. The result is read back from Linux itself: /proc/self/smaps lists "hg" among the
 * flags of an advised mapping. Where the system does not tell this, the tests skip rather than
 * fail.
 */
#include "core/largeblocks.h"
#include "testmain.h"

#include <QFile>
#include <QString>
#include <QTest>

namespace {
// An address range whose end is exclusive, with its flags as words separated by spaces.
struct Mapping
{
    quintptr start = 0;
    quintptr end = 0;
    QByteArray flags;
};

// The mapping of this process that holds address, as /proc/self/smaps tells it.
std::optional<Mapping> mappingHolding(quintptr address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file of the system reports no size: read it whole, not up to its size.
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    std::optional<Mapping> found;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        // A mapping starts with a line such as "1000-3000 rw-p": here dash is 4 and space is 9, so
        // the end is the four characters from 5.
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        bool startOk = false;
        bool endOk = false;
        if (dash > 0 && space > dash) {
            const quintptr start = line.left(dash).toULongLong(&startOk, 16);
            const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&endOk, 16);
            if (startOk && endOk) {
                // The next mapping begins, so the one found has had all its lines.
                if (found)
                    return found;
                if (start <= address && address < end)
                    found = Mapping{start, end, {}};
                continue;
            }
        }
        if (found && line.startsWith("VmFlags:"))
            found->flags = line.mid(8).trimmed();
    }
    return found;
}
} // namespace

class LargeBlocksTest : public QObject
{
    Q_OBJECT

private slots:
    // A large block is advised page by page within itself, and nothing outside it is.
    void largeBlockIsAdvisedWithinItself()
    {
        // 16 Mi characters of two bytes make 32 MiB, room for at least 15 whole large pages
        // wherever the block starts.
        QString block;
        block.reserve(16 * 1024 * 1024);
        const auto start = reinterpret_cast<quintptr>(block.data());
        const quintptr bytes = quintptr(block.capacity()) * sizeof(QChar);
        adviseLargePages(block.data(), bytes);
        constexpr quintptr largePage = 2 * 1024 * 1024;
        // Rounds up to a multiple of 2 MiB: 0x300010 becomes 0x400000.
        const quintptr firstWhole = (start + largePage - 1) & ~(largePage - 1);
        const std::optional<Mapping> advised = mappingHolding(firstWhole);
        if (!advised || advised->flags.isEmpty())
            QSKIP("this system does not tell the flags of its mappings");
        QFile largePages(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
        if (!largePages.open(QIODevice::ReadOnly) || largePages.readAll().contains("[never]"))
            QSKIP("this system has no large pages to advise");
        QVERIFY(advised->flags.split(' ').contains("hg"));
        // Advice splits a mapping where the flags change, so these bounds show how far it reached.
        QVERIFY(advised->start >= start);
        QVERIFY(advised->end <= start + bytes);
        const std::optional<Mapping> before = mappingHolding(firstWhole - 1);
        QVERIFY(before && !before->flags.split(' ').contains("hg"));
    }

    // A block smaller than a large page is left as it is.
    void smallBlockIsLeftAlone()
    {
        QString block;
        // 512 KiB, a quarter of a large page.
        block.reserve(256 * 1024);
        adviseLargePages(block.data(), size_t(block.capacity()) * sizeof(QChar));
        const std::optional<Mapping> mapping = mappingHolding(reinterpret_cast<quintptr>(block.data()));
        if (!mapping || mapping->flags.isEmpty())
            QSKIP("this system does not tell the flags of its mappings");
        QVERIFY(!mapping->flags.split(' ').contains("hg"));
    }
};

LEXOMAND_TEST(LargeBlocksTest)
#include "tst_largeblocks.moc"
