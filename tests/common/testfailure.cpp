/*
 * Passes failures to the running Qt test and builds the name that tells one test, or one data row
 * of it, from another.
 */
#include "testfailure.h"

#include <QTest>

namespace testsupport {
void failCurrentTest(const QString& message, const char* file, int line)
{
    const QByteArray text = message.toUtf8();
    // qFail() records the failure and returns, so the calling code runs on.
    if (QTest::currentTestFunction())
        QTest::qFail(text.constData(), file, line);
    else
        qWarning("%s", text.constData());
}

QString currentTestName()
{
    const char* function = QTest::currentTestFunction();
    if (!function)
        return {};
    const char* tag = QTest::currentDataTag();
    QString name = QString::fromUtf8(function);
    if (tag)
        name += QLatin1Char('(') + QString::fromUtf8(tag) + QLatin1Char(')');
    return name;
}
} // namespace testsupport
