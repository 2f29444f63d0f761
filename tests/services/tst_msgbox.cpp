/*
 * Tests msgBox in two ways: with a scripted responder that records each call and returns a queued
 * answer, and with a real QMessageBox that a ModalHelper callback reads and then closes. The
 * responder tests show which title, buttons and texts are passed on; the real boxes show how these
 * look and which MsgResult each way of closing gives. The answer or callback must be set up before
 * msgBox is called, since the call returns only with a result.
 */
#include "services/msgbox.h"

#include "modalhelper.h"
#include "scriptedmessageboxes.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

// Qt Test keeps column values by meta type, so these enums must be declared at file scope before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgIcon)
Q_DECLARE_METATYPE(MsgResult)

class MsgBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void responderSeesShownTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        // An empty title is replaced by the program's name before the responder sees the call.
        QTest::newRow("no_title") << ""
                                  << "Lexomand";
        QTest::newRow("own_title") << "Open List"
                                   << "Open List";
    }

    void responderSeesShownTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        ScriptedMessageBoxes boxes;
        // Cancel is queued so that the answer returned by msgBox can be matched to the script.
        boxes.expect(MsgResult::Cancel);
        QCOMPARE(msgBox(nullptr, "Save changes?", title, MsgButtons::YesNoCancel, MsgIcon::Question),
                 MsgResult::Cancel);
        QCOMPARE(boxes.calls().size(), 1);
        const MsgBoxCall call = boxes.calls().constFirst();
        QCOMPARE(call.text, "Save changes?");
        QCOMPARE(call.title, shownTitle);
        QCOMPARE(call.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(call.icon, MsgIcon::Question);
    }

    // A real box: its look, and which answer each way of closing it gives.
    void realBox_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<MsgIcon>("icon");
        QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 for the close button
        QTest::addColumn<QMessageBox::StandardButtons>("shownButtons");
        QTest::addColumn<QMessageBox::Icon>("shownIcon");
        QTest::addColumn<MsgResult>("result");
        const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("ok_pressed") << MsgButtons::Ok << MsgIcon::Information << int(QMessageBox::Ok)
                                    << QMessageBox::StandardButtons(QMessageBox::Ok)
                                    << QMessageBox::Information << MsgResult::Ok;
        // Closing a box that has only an OK button counts as OK.
        QTest::newRow("ok_closed") << MsgButtons::Ok << MsgIcon::None << 0
                                   << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::NoIcon
                                   << MsgResult::Ok;
        QTest::newRow("yes_pressed") << MsgButtons::YesNo << MsgIcon::Question << int(QMessageBox::Yes)
                                     << yesNo << QMessageBox::Question << MsgResult::Yes;
        // Without a Cancel button, closing the box counts as No, so dismissing a question never
        // agrees to it.
        QTest::newRow("yesno_closed")
            << MsgButtons::YesNo << MsgIcon::Warning << 0 << yesNo << QMessageBox::Warning << MsgResult::No;
        QTest::newRow("no_pressed") << MsgButtons::YesNoCancel << MsgIcon::Error << int(QMessageBox::No)
                                    << (yesNo | QMessageBox::Cancel) << QMessageBox::Critical
                                    << MsgResult::No;
        // Once Cancel is among the buttons, closing gives Cancel and no longer No.
        QTest::newRow("yesnocancel_closed")
            << MsgButtons::YesNoCancel << MsgIcon::Question << 0 << (yesNo | QMessageBox::Cancel)
            << QMessageBox::Question << MsgResult::Cancel;
    }

    void realBox()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(MsgIcon, icon);
        QFETCH(int, press);
        QFETCH(QMessageBox::StandardButtons, shownButtons);
        QFETCH(QMessageBox::Icon, shownIcon);
        QFETCH(MsgResult, result);

        QWidget parent;
        parent.show();
        QString shownTitle;
        QString shownText;
        // Starts at a value other than the expected PlainText, so a callback that did not run is
        // noticed.
        Qt::TextFormat shownFormat = Qt::AutoText;
        QMessageBox::StandardButtons standardButtons;
        QMessageBox::Icon iconShown = QMessageBox::NoIcon;
        QWidget* boxParent = nullptr;
        ModalHelper::onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shownTitle = box->windowTitle();
            shownText = box->text();
            shownFormat = box->textFormat();
            standardButtons = box->standardButtons();
            iconShown = box->icon();
            boxParent = box->parentWidget();
            // 0 is free to mean the close button because no real button in the table has that
            // value.
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                box->close();
        });
        // The text holds tags and an ampersand on purpose: list names can contain such characters,
        // and they must appear as typed and not as formatting.
        const MsgResult answer = msgBox(&parent, "List <b>Tiere</b> & co", "", buttons, icon);
        QCOMPARE(answer, result);
        QCOMPARE(shownTitle, "Lexomand");
        QCOMPARE(shownText, "List <b>Tiere</b> & co");
        QCOMPARE(shownFormat, Qt::PlainText);
        QCOMPARE(standardButtons, shownButtons);
        QCOMPARE(iconShown, shownIcon);
        QCOMPARE(boxParent, &parent);
    }

    // Buttons that say what they do still give Yes, No and Cancel; Escape and the close box give Cancel.
    void namedButtons_data()
    {
        QTest::addColumn<int>(
            "press"); // a QMessageBox::StandardButton, or 0 for Escape, -1 for the close box
        QTest::addColumn<MsgResult>("result");
        QTest::newRow("keep") << int(QMessageBox::Yes) << MsgResult::Yes;
        QTest::newRow("swap") << int(QMessageBox::No) << MsgResult::No;
        // Escape goes to the box as a key press, while -1 calls close(); both have to end in
        // Cancel.
        QTest::newRow("escape") << 0 << MsgResult::Cancel;
        QTest::newRow("close_box") << -1 << MsgResult::Cancel;
    }

    void namedButtons()
    {
        QFETCH(int, press);
        QStringList shown;
        ModalHelper::onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // Read in the order Yes, No, Cancel, which is the order of the texts passed to msgBox:
            // "Keep" lands on Yes, "Swap" on No.
            for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                shown << box->button(which)->text();
            if (press > 0)
                box->button(QMessageBox::StandardButton(press))->click();
            else if (press == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        const QStringList texts = {"Keep", "Swap", "Cancel"};
        // QTEST compares with the "result" column directly, so no QFETCH is needed for it. The
        // callback fills shown during this call, which is why shown is checked afterwards.
        QTEST(msgBox(nullptr, "Keep them?", "", MsgButtons::YesNoCancel, MsgIcon::Question, texts), "result");
        QCOMPARE(shown, texts);
    }

    void namedButtonsReachTheResponder()
    {
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgResult::No);
        QCOMPARE(msgBox(nullptr, "Keep them?", "", MsgButtons::YesNoCancel, MsgIcon::Question,
                        {"Keep", "Swap", "Cancel"}),
                 MsgResult::No);
        QCOMPARE(boxes.lastCall().buttonTexts, (QStringList{"Keep", "Swap", "Cancel"}));
        // A second box without texts of its own must not carry over those of the first.
        boxes.expect(MsgResult::Ok);
        msgBox(nullptr, "Plain");
        QVERIFY(boxes.lastCall().buttonTexts.isEmpty());
    }

    // A box with a short text is still wide enough for its whole title and the title bar's buttons.
    void boxIsWideEnoughForItsTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // The empty title is shown as the program's name, so the width is measured against the
        // title read from the box and not the one passed in.
        QTest::newRow("not_a_valid_list") << "Not a valid list"
                                          << "";
        QTest::newRow("long_title_short_text") << "Nein"
                                               << "Die Liste konnte nicht gespeichert werden";
        // Here the text is far wider than the title, so the minimum for the title must not make
        // the box narrower.
        QTest::newRow("long_text") << QString(60, QLatin1Char('x')) << "Lexomand";
    }

    void boxIsWideEnoughForItsTitle()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        int width = 0;
        QString shownTitle;
        QFont font;
        // Width, title and font are taken before the click, because the click ends the box.
        ModalHelper::onNextModal([&](QWidget* modal) {
            width = modal->width();
            shownTitle = modal->windowTitle();
            font = modal->font();
            static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        });
        msgBox(nullptr, text, title);
        // The width is checked against the title in bold, plus four line heights for the buttons
        // of the title bar. With a line height of 16 and a title 100 wide, the box must be at
        // least 164 wide.
        QFont bold = font;
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        QVERIFY2(width >= metrics.horizontalAdvance(shownTitle) + 4 * metrics.height(),
                 qPrintable(QStringLiteral("%1 px for \"%2\"").arg(width).arg(shownTitle)));
    }
};

LEXOMAND_TEST(MsgBoxTest)
#include "tst_msgbox.moc"
