#pragma once

// Helpers the Spelling Helper's tests share: the whole program with stored test options, lists written as
// the program writes them, and the Spelling Helper as the start-up made it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "appfixture.h"
#include "widgettesting.h"
#include "core/textcodec.h"
#include "services/settingsstore.h"
#include "shell/backgroundwindow.h"
#include "shell/mainwindow.h"
#include "spelling/spellingwindow.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace spellingTesting {
using Pairs = QList<std::pair<QString, QString>>; // answer (German), question (English)

// A single-column list file as the program writes it.
inline QByteArray singleListBytes(const QStringList& entries)
{
    QString text = QStringLiteral("Lexomand-Single#\r\n");
    for (const QString& entry : entries)
        text += QString(entry).replace(u',', u'~') + QStringLiteral("\r\n");
    return encodeText(text);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program started with these stored test options (sounds off), the Spelling Helper not shown yet.
struct SpellingApp
{
    explicit SpellingApp(bool practice = false, bool random = false, bool normalDirection = true,
                         bool largeText = true)
    {
        TestOptions stored;
        stored.practice = practice;
        stored.random = random;
        stored.direction = normalDirection ? Direction::Normal : Direction::Reverse;
        stored.capitalReminder = true;
        settingsStore::saveTestOptions(stored);
        settingsStore::saveSoundsOn(false);
        settingsStore::saveLargeTextSetting(largeText);
        started = app.start();
    }

    MainWindow* main() const { return app.main(); }
    SpellingWindow* spelling() const { return app.spellingHelper(); }
    QString path(const QString& name) const { return QDir(app.workFolder()).filePath(name); }
    QString writeSingle(const QStringList& entries, const QString& name = QStringLiteral("Wörter.txt")) const
    {
        return app.writeFile(name, singleListBytes(entries));
    }

    // Opens a single-column list as the learner does from the main window: it lands in the Spelling Helper.
    SpellingWindow* openSingleFromMain(const QStringList& entries,
                                       const QString& name = QStringLiteral("Wörter.txt"))
    {
        main()->openList(writeSingle(entries, name));
        // The hand-over follows the main window's open, as soon as its events are handled.
        QCoreApplication::sendPostedEvents(main(), QEvent::MetaCall);
        return spelling();
    }

    // Shows the Spelling Helper from the main window's menu and opens a two-column list there.
    SpellingWindow* openDoubleHere(const Pairs& pairs, const QString& name = QStringLiteral("Tiere.txt"))
    {
        const QString list = app.writeList(name, pairs);
        SpellingWindow* w = spelling();
        find<QAction>(main(), "mnuSpellHelp")->trigger();
        return w->openList(list) ? w : nullptr;
    }

    AppFixture app;
    bool started = false;
};

// Types the text into the answer box key by key, as the learner does, and presses Enter. The next word,
// when it waits for the delay, is asked at once.
inline void spell(SpellingWindow* w, const QString& text)
{
    QTest::keyClicks(find<QLineEdit>(w, "guess"), text);
    QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
    if (widgetTesting::timer(w, "tmrDelay")->isActive())
        widgetTesting::fireTimer(w, "tmrDelay");
}

// Closes the correction window with the word typed right, and the review as it is.
inline void retypeAndClose(QWidget* modal)
{
    if (modal->objectName() == QLatin1String("frmSpellWrong")) {
        auto* input = modal->findChild<QLineEdit*>(QStringLiteral("inputBox"));
        input->setText(modal->findChild<QLineEdit*>(QStringLiteral("dispEng"))->text());
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("OKbutton")), Qt::LeftButton);
        return;
    }
    modal->close();
}

using widgetTesting::dropFile;
using widgetTesting::labelText;
} // namespace spellingTesting
