#pragma once

// Helpers the Spelling Helper's tests share: lists written as the program writes them, and the Spelling
// Helper built alone beside a stand-in main window.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "../editor/editortesting.h"
#include "core/textcodec.h"
#include "dialogfixture.h"
#include "fakemainwindowlink.h"
#include "services/settingsstore.h"
#include "spelling/spellingwindow.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace spellingTesting {
using editorTesting::Pairs; // answer (German), question (English)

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

// The Spelling Helper alone, owned as the start-up owns it, beside a stand-in main window that gives it these
// test options (the word asked as the list has it or reversed, the capital reminder on) and large text or
// not. Lists are written to the fixture's work folder. The stand-in outlives the window, which the owner
// deletes.
struct SpellingAlone
{
    explicit SpellingAlone(bool normalDirection = true, bool largeText = true)
    {
        link.stored.direction = normalDirection ? Direction::Normal : Direction::Reverse;
        link.stored.capitalReminder = true;
        link.options = link.stored;
        link.large = largeText;
        window = new SpellingWindow(fx.owner(), link);
    }

    QString path(const QString& name) const { return QDir(fx.workFolder()).filePath(name); }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        return editorTesting::writeFile(fx.workFolder(), name, bytes);
    }
    QString writeSingle(const QStringList& entries, const QString& name = QStringLiteral("Wörter.txt")) const
    {
        return writeFile(name, singleListBytes(entries));
    }
    QString writeList(const QString& name, const Pairs& pairs) const
    {
        return editorTesting::writeList(fx.workFolder(), name, pairs);
    }

    // Shown as the main window's menu entry shows it.
    SpellingWindow* show()
    {
        window->showFromMainWindow();
        return window;
    }

    // A single-column list the main window hands over, as it does when the learner opens one there.
    SpellingWindow* takeSingle(const QStringList& entries, const QString& name = QStringLiteral("Wörter.txt"))
    {
        window->takeListFromMainWindow(writeSingle(entries, name));
        return window;
    }

    // Shown as from the main window's menu, with a two-column list opened here.
    SpellingWindow* openDouble(const Pairs& pairs, const QString& name = QStringLiteral("Tiere.txt"))
    {
        const QString list = writeList(name, pairs);
        show();
        return window->openList(list) ? window : nullptr;
    }

    FakeMainWindowLink link;
    DialogFixture fx;
    SpellingWindow* window = nullptr;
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
