// F9 and the Speak buttons of the windows, through a fake speech engine.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "dialogfixture.h"
#include "fakespeech.h"
#include "core/listfiles.h"
#include "drill/articledrilldialog.h"
#include "drill/flashcardsdialog.h"
#include "drill/multiplechoicedialog.h"
#include "editor/pairlisteditor.h"
#include "lookup/wordfinder.h"
#include "services/speech.h"
#include "shell/displayoptionsdialog.h"
#include "shell/mainwindow.h"
#include "spelling/spellingwindow.h"
#include "spelling/wordlisteditor.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;
using Said = FakeSpeech::Said;

Q_DECLARE_METATYPE(FakeSpeech::Said)

namespace {
constexpr auto German = SpeechLanguage::German;
constexpr auto English = SpeechLanguage::English;

const QList<std::pair<QString, QString>> animals{
    {"der Hund", "dog"}, {"die Katze", "cat"}, {"das Pferd", "horse"}, {"die Maus", "mouse"}};

TestOptions inOrder(Direction direction)
{
    TestOptions options;
    options.practice = true;
    options.allPairs = true;
    options.direction = direction;
    return options;
}

// The engine has answered (on the next turn of the event loop) and what it offers is in force.
bool engineReady(FakeSpeech& fake, bool speakQuestions = false)
{
    fake.install(speakQuestions);
    Speech::instance().start();
    return QTest::qWaitFor([] { return Speech::instance().state() != Speech::State::Starting; });
}

void answerRight(MainWindow* w)
{
    find<QLineEdit>(w, "guess")->setText(w->drillState().answer);
    QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
    if (widgetTesting::timer(w, "tmrDelay")->isActive())
        widgetTesting::fireTimer(w, "tmrDelay");
}

QString pairListFile(DialogFixture& fixture)
{
    QStringList first;
    QStringList second;
    for (const auto& [answer, question] : animals) {
        first << answer;
        second << question;
    }
    const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Tiere.txt"));
    listFiles::writeDoubleList(path, first, second);
    return path;
}
} // namespace

class SpeakButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    // The typed drill reads its question with the voice of the column it comes from, by F9 and by the
    // button: Normal asks the English side, Reverse the German one, Mixed each pair as its draw turned it.
    void questionInItsLanguage_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<double>("draw"); // a Mixed test turns a pair for a draw below one half
        QTest::addColumn<bool>("byKey");  // F9, else the button
        QTest::addColumn<Said>("said");
        QTest::newRow("normal_f9") << Direction::Normal << 0.9 << true << Said{"dog", English};
        QTest::newRow("reverse_button") << Direction::Reverse << 0.9 << false << Said{"der Hund", German};
        QTest::newRow("mixed_turned_f9") << Direction::Mixed << 0.2 << true << Said{"der Hund", German};
        QTest::newRow("mixed_kept_button") << Direction::Mixed << 0.8 << false << Said{"dog", English};
    }

    void questionInItsLanguage()
    {
        QFETCH(Direction, direction);
        QFETCH(double, draw);
        QFETCH(bool, byKey);
        QFETCH(Said, said);
        FakeSpeech fake;
        AppFixture app;
        MainWindow* w = app.openList({animals.first()}, inOrder(direction));
        QVERIFY(w && engineReady(fake));
        w->drill().setDraw([draw] { return draw; });
        find<QAction>(w, "mnuStart")->trigger();
        QVERIFY(w->isTestRunning());
        if (byKey) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_F9);
        } else {
            QTest::mouseClick(find<QPushButton>(w, "btnSpeak"), Qt::LeftButton);
        }
        QCOMPARE(fake.said, QList<Said>{said});
        // The answer box keeps the focus for the answer.
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(w, "guess"));
    }

    // Speak each question reads every new question as it appears, and only then; a new question always
    // silences the one before.
    void speakEachQuestion_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QList<Said>>("said");
        QTest::newRow("on") << true << QList<Said>{{"dog", English}, {"cat", English}};
        QTest::newRow("off") << false << QList<Said>{};
    }

    void speakEachQuestion()
    {
        QFETCH(bool, on);
        QFETCH(QList<Said>, said);
        FakeSpeech fake;
        AppFixture app;
        MainWindow* w = app.openList(animals.mid(0, 2), inOrder(Direction::Normal));
        QVERIFY(w && engineReady(fake, on));
        find<QAction>(w, "mnuStart")->trigger();
        answerRight(w);
        QCOMPARE(w->drillState().question, QStringLiteral("cat"));
        QCOMPARE(fake.said, said);
        QCOMPARE(fake.stops, 2);
    }

    // The choice in Display Options is stored and in force at once.
    void displayOptionsChoiceIsStoredAndUsed()
    {
        FakeSpeech fake;
        AppFixture app;
        MainWindow* w = app.openList(animals.mid(0, 2), inOrder(Direction::Normal));
        QVERIFY(w && engineReady(fake));
        find<QAction>(w, "mnuDisplayOptions")->trigger();
        auto* box = find<QCheckBox>(w->findChild<DisplayOptionsDialog*>(), "chkSpeakQuestions");
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        QCOMPARE(AppFixture::storedSetting(QStringLiteral("SpeakQuestions")), QStringLiteral("True"));
        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(fake.said, (QList<Said>{{"dog", English}}));
    }

    // Without an engine, or a voice for the question's language, or while the engine starts, the Speak action
    // is off and its tool tip says why; F9 then reads nothing, and no message box appears.
    void offWithItsReason_data()
    {
        QTest::addColumn<bool>("engine");
        QTest::addColumn<bool>("germanVoice");
        QTest::addColumn<bool>("englishVoice");
        QTest::addColumn<bool>("answers"); // false: the engine is still starting
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("tip");
        QTest::newRow("no_engine") << false << false << false << true << Direction::Normal
                                   << "No speech engine is installed";
        QTest::newRow("starting") << true << true << true << false << Direction::Normal
                                  << "The speech engine is starting";
        QTest::newRow("no_german_voice_german_question")
            << true << false << true << true << Direction::Reverse << "No German voice";
        QTest::newRow("no_german_voice_english_question")
            << true << false << true << true << Direction::Normal << "Read aloud (F9)";
        QTest::newRow("no_english_voice")
            << true << true << false << true << Direction::Normal << "No English voice";
    }

    void offWithItsReason()
    {
        QFETCH(bool, engine);
        QFETCH(bool, germanVoice);
        QFETCH(bool, englishVoice);
        QFETCH(bool, answers);
        QFETCH(Direction, direction);
        QFETCH(QString, tip);
        FakeSpeech fake;
        fake.voices.engine = engine;
        if (!germanVoice)
            fake.voices.german.clear();
        if (!englishVoice)
            fake.voices.english.clear();
        fake.answersAtOnce = answers;
        AppFixture app;
        MainWindow* w = app.openList(animals.mid(0, 2), inOrder(direction));
        QVERIFY(w);
        fake.install();
        Speech::instance().start();
        QVERIFY(QTest::qWaitFor(
            [&] { return !answers || Speech::instance().state() != Speech::State::Starting; }));
        find<QAction>(w, "mnuStart")->trigger();
        auto* action = find<QAction>(w, "actSpeak");
        auto* button = find<QPushButton>(w, "btnSpeak");
        const bool on = tip == QLatin1String("Read aloud (F9)");
        QCOMPARE(action->isEnabled(), on);
        QCOMPARE(button->isEnabled(), on);
        QCOMPARE(action->toolTip(), tip);
        QCOMPARE(button->toolTip(), tip);
        action->trigger();
        QCOMPARE(fake.said.isEmpty(), !on);
    }

    // An engine that has not answered holds up nothing: the drill goes on, and once the engine is ready
    // only the question then on screen is read.
    void slowEngineNeverDelaysTheDrill()
    {
        FakeSpeech fake;
        fake.answersAtOnce = false;
        AppFixture app;
        MainWindow* w = app.openList(animals, inOrder(Direction::Normal));
        QVERIFY(w);
        fake.install(true);
        Speech::instance().start();
        find<QAction>(w, "mnuStart")->trigger();
        answerRight(w);
        answerRight(w);
        QCOMPARE(w->drillState().question, QStringLiteral("horse"));
        QVERIFY(fake.started() && fake.said.isEmpty());
        QVERIFY(!find<QAction>(w, "actSpeak")->isEnabled());
        fake.finishStart();
        QCOMPARE(fake.said, (QList<Said>{{"horse", English}}));
        QVERIFY(find<QAction>(w, "actSpeak")->isEnabled());
    }

    // The choice drills read the question in its language; the article drill the noun without its article,
    // which would give the answer away.
    void choiceDrills()
    {
        FakeSpeech fake;
        DialogFixture fixture;
        QVERIFY(engineReady(fake));
        const QString list = pairListFile(fixture);
        {
            MultipleChoiceDialog drill(fixture.owner(), list, inOrder(Direction::Reverse), false, {});
            find<QAction>(&drill, "actSpeak")->trigger();
            QCOMPARE(fake.said.takeFirst(), (Said{drill.drillState().question, German}));
            QVERIFY(drill.drillState().question.startsWith(QLatin1String("d")));
        }
        {
            ArticleDrillDialog drill(fixture.owner(), list, false, {});
            QTest::mouseClick(find<QPushButton>(&drill, "btnSpeak"), Qt::LeftButton);
            QCOMPARE(fake.said.size(), 1);
            QCOMPARE(fake.said.first().language, German);
            QVERIFY(QStringList({"Hund", "Katze", "Pferd", "Maus"}).contains(fake.said.first().text));
        }
    }

    // Flash cards: the question, and after the turn the answer, each in its language.
    void flashCardsReadTheSideInSight()
    {
        FakeSpeech fake;
        DialogFixture fixture;
        QVERIFY(engineReady(fake));
        FlashCardsDialog cards(fixture.owner(), pairListFile(fixture), inOrder(Direction::Normal), false, {});
        auto* speak = find<QAction>(&cards, "actSpeak");
        speak->trigger();
        cards.turn();
        speak->trigger();
        QCOMPARE(fake.said, (QList<Said>{{"dog", English}, {"der Hund", German}}));
    }

    // The Spelling Helper reads the word while it is in sight, and never while it is spelt from memory.
    void spellingReadsOnlyTheWordInSight()
    {
        FakeSpeech fake;
        AppFixture app;
        QVERIFY(app.start());
        QVERIFY(engineReady(fake));
        const QString path = app.writeFile(QStringLiteral("Wörter.txt"), "Lexomand-Single#\r\nFahrrad\r\n");
        SpellingWindow* spelling = app.spellingHelper();
        QVERIFY(spelling->openList(path));
        find<QAction>(spelling, "mnuStart")->trigger();
        auto* speak = find<QAction>(spelling, "actSpeak");
        speak->trigger();
        QCOMPARE(fake.said, (QList<Said>{{"Fahrrad", German}}));
        QTest::keyClick(find<QLineEdit>(spelling, "guess"), Qt::Key_F);
        QVERIFY(!speak->isEnabled());
        QCOMPARE(speak->toolTip(), QStringLiteral("Only while the word is in sight"));
        QTest::keyClick(find<QLineEdit>(spelling, "guess"), Qt::Key_F9);
        QCOMPARE(fake.said.size(), 1);
    }

    // The list editors read the entry field of the side the learner is in; the Word Finder the selected
    // result on the side last used.
    void editorsAndFinderReadTheirSide()
    {
        FakeSpeech fake;
        DialogFixture fixture;
        QVERIFY(engineReady(fake));
        const QString list = pairListFile(fixture);
        {
            PairListEditor editor(fixture.owner(), QString(), false);
            editor.show();
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            auto* question = find<QLineEdit>(&editor, "txtEnglish");
            auto* answer = find<QLineEdit>(&editor, "txtGerman");
            question->setText(QStringLiteral("house"));
            answer->setText(QStringLiteral("das Haus"));
            question->setFocus();
            find<QAction>(&editor, "actSpeak")->trigger();
            answer->setFocus();
            QTest::mouseClick(find<QPushButton>(&editor, "btnSpeak"), Qt::LeftButton);
            QCOMPARE(fake.said, (QList<Said>{{"house", English}, {"das Haus", German}}));
            fake.said.clear();
        }
        {
            WordListEditor editor(fixture.owner(), QString(), QString(), false);
            auto* speak = find<QAction>(&editor, "actSpeak");
            QVERIFY(!speak->isEnabled());
            QCOMPARE(speak->toolTip(), QStringLiteral("Nothing to read aloud"));
            find<QLineEdit>(&editor, "txtEnglish")->setText(QStringLiteral("Schlüssel"));
            speak->trigger();
            QCOMPARE(fake.said, (QList<Said>{{"Schlüssel", German}}));
            fake.said.clear();
        }
        {
            WordFinder finder(fixture.owner(), list);
            finder.show();
            QVERIFY(QTest::qWaitForWindowExposed(&finder));
            auto* speak = find<QAction>(&finder, "actSpeak");
            find<QLineEdit>(&finder, "txtEnglishIn")->setText(QStringLiteral("o"));
            finder.findEnglish();
            QVERIFY(!speak->isEnabled()); // nothing selected yet
            auto* german = find<QListView>(&finder, "lstGerman");
            german->setFocus();
            german->setCurrentIndex(german->model()->index(1, 0));
            speak->trigger();
            auto* english = find<QListView>(&finder, "lstEnglish");
            english->setFocus();
            speak->trigger();
            QCOMPARE(fake.said, (QList<Said>{{german->model()->index(1, 0).data().toString(), German},
                                             {english->model()->index(1, 0).data().toString(), English}}));
            QVERIFY(fake.said.first().text.startsWith(QLatin1String("d")));
        }
    }
};

LEXOMAND_TEST(SpeakButtonsTest)
#include "tst_speakbuttons.moc"
