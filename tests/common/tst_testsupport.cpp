/*
 * Tests the helpers that other tests lean on: waits that act on the next modal window, scripted
 * answers for message boxes and file dialogs, and throwaway settings. The scripts and the settings
 * work for as long as a local object lives, so the inner blocks decide which one is in force. A
 * wait is armed before the call that opens the window, because that call blocks. Where a helper is
 * meant to fail the test, QEXPECT_FAIL stands before the call that triggers it.
 */
#include "modalhelper.h"
#include "services/settingsbackend.h"
#include "scriptedfiledialogs.h"
#include "scriptedmessageboxes.h"
#include "tempsettings.h"
#include "testmain.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestSupportTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function. A wait that was armed but never served is
    // counted here, so it fails its own test and cannot act on a window of the next one.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void modalHelperActsOnDialog()
    {
        QDialog dialog;
        QWidget* seen = nullptr;
        // The handler runs inside the event loop of exec() below; accept() is what lets exec()
        // return.
        ModalHelper::onNextModal([&](QWidget* modal) {
            seen = modal;
            static_cast<QDialog*>(modal)->accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(seen, &dialog);
        QCOMPARE(ModalHelper::pendingCount(), 0);
    }

    // The inner wait is armed while the outer window is the active modal one, and must not act on it.
    void modalHelperFindsModalInsideModal()
    {
        QDialog outer;
        auto* openInner = new QPushButton("Open", &outer);
        QDialog* innerSeen = nullptr;
        // Neither Rejected (0) nor Accepted (1), so an inner exec() that never returned is
        // noticed.
        int innerResult = -1;
        connect(openInner, &QPushButton::clicked, &outer, [&] {
            QDialog inner(&outer);
            innerResult = inner.exec();
        });
        QWidget* outerSeen = nullptr;
        ModalHelper::onNextModal([&](QWidget* modal) {
            outerSeen = modal;
            ModalHelper::onNextModal([&](QWidget* inner) {
                innerSeen = qobject_cast<QDialog*>(inner);
                innerSeen->reject();
            });
            openInner->click(); // blocks in the inner exec() until the wait above closes it
            static_cast<QDialog*>(modal)->accept();
        });
        QCOMPARE(outer.exec(), int(QDialog::Accepted));
        QCOMPARE(outerSeen, &outer);
        // The inner dialog was a local of the click handler and is gone by now, so its pointer may
        // be compared but not followed.
        QVERIFY(innerSeen && innerSeen != &outer);
        QCOMPARE(innerResult, int(QDialog::Rejected));
    }

    void modalHelperFailsWhenNothingAppears()
    {
        ModalHelper::onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }, 50);
        // The expectation covers the next check only. That has to be the helper's own, made while
        // qWait runs the event loop, since the comparison after it holds and would be reported as
        // an unexpected pass.
        QEXPECT_FAIL("", "no modal window is opened on purpose", Continue);
        QTest::qWait(300);
        QCOMPARE(ModalHelper::pendingCount(), 0);
    }

    void unservedWaitIsCounted()
    {
        ModalHelper::onNextModal([](QWidget*) {});
        QCOMPARE(ModalHelper::pendingCount(), 1);
        // cancelAll returns how many waits it dropped; without this call cleanup would find the
        // wait and fail.
        QCOMPARE(ModalHelper::cancelAll(), 1);
        QCOMPARE(ModalHelper::pendingCount(), 0);
    }

    void scriptedBoxesAnswerInOrder()
    {
        ScriptedMessageBoxes boxes;
        boxes.expect(MsgResult::Yes);
        boxes.expect(MsgResult::Cancel);
        QCOMPARE(msgBox(nullptr, "first", "", MsgButtons::YesNo), MsgResult::Yes);
        // A box takes the oldest answer in the queue: Yes is used up, Cancel is still waiting.
        QCOMPARE(boxes.pendingAnswers(), 1);
        QCOMPARE(msgBox(nullptr, "second", "Title", MsgButtons::YesNoCancel, MsgIcon::Warning),
                 MsgResult::Cancel);
        QCOMPARE(boxes.calls().size(), 2);
        QCOMPARE(boxes.calls()[0].text, "first");
        QCOMPARE(boxes.lastCall().title, "Title");
        QCOMPARE(boxes.lastCall().icon, MsgIcon::Warning);
        QVERIFY(boxes.verifyNoUnexpected());
        QCOMPARE(boxes.pendingAnswers(), 0);
    }

    void unexpectedBoxFailsTest()
    {
        ScriptedMessageBoxes boxes;
        QEXPECT_FAIL("", "a box nobody expected is a failure", Continue);
        // With no answer queued the box does not block: it returns Ok, though that is not among
        // the buttons offered, and is still recorded as a call.
        QCOMPARE(msgBox(nullptr, "surprise", "", MsgButtons::YesNoCancel), MsgResult::Ok);
        QCOMPARE(boxes.unexpectedCount(), 1);
        QVERIFY(!boxes.verifyNoUnexpected());
        QCOMPARE(boxes.lastCall().text, "surprise");
    }

    // An inner script answers while it lives; then the outer one, then real boxes again.
    void scriptedBoxesNestAndRestore()
    {
        {
            ScriptedMessageBoxes outer;
            outer.expect(MsgResult::No);
            {
                ScriptedMessageBoxes inner;
                inner.expect(MsgResult::Yes);
                QCOMPARE(msgBox(nullptr, "inner", "", MsgButtons::YesNo), MsgResult::Yes);
            }
            QCOMPARE(msgBox(nullptr, "outer", "", MsgButtons::YesNo), MsgResult::No);
            // Only the second box counts here; the first was recorded by the inner script alone.
            QCOMPARE(outer.calls().size(), 1);
        }
        QString realText;
        // No script is left, so msgBox opens a real box and blocks until this handler clicks a
        // button.
        ModalHelper::onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            realText = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(msgBox(nullptr, "real", "", MsgButtons::YesNo), MsgResult::Yes);
        QCOMPARE(realText, "real");
    }

    void scriptedFileDialogs()
    {
        ScriptedFileDialogs dialogs;
        CommonDialog dialog;
        dialog.DialogTitle = "Open List";
        dialog.Filter = "Lexomand Word Lists (*.txt)|*.txt";
        dialog.DefaultExt = ".txt";
        dialog.InitDir = "/home/anna";
        dialogs.choose("/home/anna/Tiere.txt");
        QVERIFY(dialog.ShowOpen());
        QCOMPARE(dialog.FileName, "/home/anna/Tiere.txt");
        const FileDialogCall call = dialogs.lastCall();
        QCOMPARE(call.mode, CommonDialog::Mode::Open);
        QCOMPARE(call.title, "Open List");
        QCOMPARE(call.filter, "Lexomand Word Lists (*.txt)|*.txt");
        QCOMPARE(call.defaultExt, ".txt");
        QCOMPARE(call.initDir, "/home/anna");
        // The call keeps the name the dialog was opened with, not the one chosen, which is already
        // in dialog.FileName.
        QCOMPARE(call.fileName, "");

        QEXPECT_FAIL("", "a dialog nobody expected is a failure", Continue);
        // A dialog without a queued choice acts as cancelled: it returns false and leaves the
        // earlier file name alone, yet it is added to the calls.
        QVERIFY(!dialog.ShowSave());
        QCOMPARE(dialog.FileName, "/home/anna/Tiere.txt");
        QCOMPARE(dialogs.unexpectedCount(), 1);
        QCOMPARE(dialogs.calls().size(), 2);
        QCOMPARE(dialogs.lastCall().mode, CommonDialog::Mode::Save);
    }

    void tempSettingsAreSeparateAndRestored()
    {
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        // qgetenv gives an empty array both for an unset variable and for an empty one, so whether
        // it was set is kept apart.
        const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        QString firstFile;
        {
            TempSettings first;
            QVERIFY(first.isValid());
            QCOMPARE(qgetenv("XDG_CONFIG_HOME"), first.path().toLocal8Bit());
            firstFile = settingsbackend::filePath();
            // The slash keeps a neighbouring folder from matching: "/tmp/ab" is also the start of
            // "/tmp/abc/x".
            QVERIFY(firstFile.startsWith(first.path() + "/"));
            QVERIFY(settingsbackend::writeString("Software\\Lexomand", "SoundsOn", "False"));
        }
        {
            TempSettings second;
            QVERIFY(settingsbackend::filePath() != firstFile);
            // The value written under the first object must not be seen through the second.
            QCOMPARE(settingsbackend::readString("Software\\Lexomand", "SoundsOn"), std::nullopt);
        }
        QCOMPARE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), wasSet);
        QCOMPARE(qgetenv("XDG_CONFIG_HOME"), before);
    }
};

LEXOMAND_TEST(TestSupportTest)
#include "tst_testsupport.moc"
