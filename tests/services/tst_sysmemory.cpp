/*
 * Checks how memory figures are read from text in the form of Linux's /proc/meminfo, and that
 * physicalMemory() returns either a set override or the machine's real figures. The text gives kB
 * and the results are bytes. The override outlasts the call that sets it, so it has to be cleared
 * before the real figures can be checked.
 */
#include "services/sysmemory.h"

#include "testmain.h"

#include <QTest>

class SysMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void parseMeminfo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("available");
        QTest::newRow("typical") << "MemTotal:       16318412 kB\n"
                                    "MemFree:         1123456 kB\n"
                                    "MemAvailable:    9876543 kB\n"
                                    "Buffers:          234567 kB\n"
                                    "HugePages_Total:       0\n"
                                 << qint64(16318412) * 1024 << qint64(9876543) * 1024;
        // Far beyond what 32 bits hold.
        QTest::newRow("64_gigabytes") << "MemTotal: 67108864 kB\nMemAvailable: 50331648 kB\n"
                                      << qint64(68719476736) << qint64(51539607552);
        // Without a MemAvailable line, MemFree takes its place: 30720 kB * 1024 = 31457280 bytes.
        QTest::newRow("old_kernel_free_only") << "MemTotal: 65536 kB\nMemFree: 30720 kB\n"
                                              << qint64(67108864) << qint64(31457280);
        // The order of the lines does not matter, and MemFree is ignored once MemAvailable is
        // there: 2 kB give 2048, not 1024.
        QTest::newRow("available_wins_over_free") << "MemAvailable: 2 kB\nMemFree: 1 kB\nMemTotal: 4 kB\n"
                                                  << qint64(4096) << qint64(2048);
        QTest::newRow("empty") << "" << qint64(0) << qint64(0);
        // Words and negative numbers both count as 0.
        QTest::newRow("unreadable_numbers") << "MemTotal: many kB\nMemAvailable: -5 kB\n"
                                            << qint64(0) << qint64(0);
    }

    void parseMeminfo()
    {
        QFETCH(QString, text);
        QFETCH(qint64, total);
        QFETCH(qint64, available);
        // The leading :: reaches the global function, which this slot's own name would hide.
        const PhysicalMemory memory = ::parseMeminfo(text);
        QCOMPARE(memory.total, total);
        QCOMPARE(memory.available, available);
    }

    void overrideAndRealFigures()
    {
        setPhysicalMemoryOverride(PhysicalMemory{qint64(64) << 20, qint64(10) << 20});
        QCOMPARE(physicalMemory().total, qint64(64) << 20);
        QCOMPARE(physicalMemory().available, qint64(10) << 20);
        setPhysicalMemoryOverride(std::nullopt);
        const PhysicalMemory real = physicalMemory();
        // Real figures differ between machines, so only wide bounds are checked: more than 16 MB
        // in total, and no more available than that total.
        QVERIFY(real.total > qint64(16) << 20);
        QVERIFY(real.available > 0 && real.available <= real.total);
    }
};

LEXOMAND_TEST(SysMemoryTest)
#include "tst_sysmemory.moc"
