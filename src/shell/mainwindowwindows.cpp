// The windows that the main window's menus open.
#include "shell/mainwindow.h"

#include <QAction>
#include <QGroupBox>

#include "drill/articledrilldialog.h"
#include "drill/flashcardsdialog.h"
#include "drill/multiplechoicedialog.h"
#include "drill/highscoresdialog.h"
#include "drill/testoptionsdialog.h"
#include "core/largeblocks.h"
#include "editor/pairlisteditor.h"
#include "lookup/articlefinder.h"
#include "lookup/wordfinder.h"
#include "shell/displayoptionsdialog.h"
#include "shell/aboutdialog.h"
#include "shell/error742dialog.h"
#include "shell/umlauthelpdialog.h"
#include "shell/updatesdialog.h"
#include "widgets/statisticspanels.h"

void MainWindow::showHighScores()
{
    HighScoresDialog scores(this, std::nullopt);
    scores.exec();
}

void MainWindow::editTestOptions()
{
    TestOptions edited = testOptions();
    TestOptionsDialog options(this, edited, drillState().pairCount);
    if (options.exec() != QDialog::Accepted)
        return;
    const bool turned = edited.direction != testOptions().direction;
    setTestOptions(edited);
    if (turned) // the other direction's pairs are other items
        askForDuePairs();
}

void MainWindow::openDisplayOptions()
{
    // One options window at a time: choosing the entry again brings the open one forward.
    if (!m_displayOptions) {
        using Panel = StatisticsPanels::Panel;
        QGroupBox* streak = m_stats->frame(Panel::Streak);
        QGroupBox* secPerWord = m_stats->frame(Panel::SecPerWord);
        QGroupBox* elapsedTime = m_stats->frame(Panel::ElapsedTime);
        m_displayOptions = new DisplayOptionsDialog(
            this, {!streak->isHidden(), !secPerWord->isHidden(), !elapsedTime->isHidden()}, m_languageName);
        // isHidden above, not isVisible: the panels count as shown even while this window is hidden.
        connect(m_displayOptions, &DisplayOptionsDialog::streakPanelToggled, streak, &QWidget::setVisible);
        connect(m_displayOptions, &DisplayOptionsDialog::secPerWordPanelToggled, secPerWord,
                &QWidget::setVisible);
        connect(m_displayOptions, &DisplayOptionsDialog::elapsedTimePanelToggled, elapsedTime,
                &QWidget::setVisible);
        connect(m_displayOptions, &DisplayOptionsDialog::soundsChanged, this,
                [this](bool on) { m_soundsOn = on; });
        connect(m_displayOptions, &DisplayOptionsDialog::largeTextChanged, this, [this](bool on) {
            m_largeText = on;
            doLargeText();
        });
        connect(m_displayOptions, &DisplayOptionsDialog::languageChosen, this, &MainWindow::setLanguageFile);
    }
    m_displayOptions->show();
    m_displayOptions->raise();
    m_displayOptions->activateWindow();
    loadLanguage();
}

void MainWindow::openHelpWindow(QAction* item)
{
    if (item == mnuAbout) {
        AboutDialog about(this);
        about.exec();
    } else if (item == mnuUpdates) {
        UpdatesDialog updates(this);
        updates.exec();
    } else if (item == mnuError742) {
        Error742Dialog error742(this);
        error742.exec();
    } else if (item == mnuUmlaut) {
        UmlautHelpDialog umlauts(this);
        umlauts.exec();
    }
}

void MainWindow::openWordFinder()
{
    // Owned by the background window, as every tool window; this window steps aside until it closes.
    auto* finder = new WordFinder(parentWidget(), m_listDialog.FileName);
    connect(finder, &QDialog::finished, this, [this] {
        show();
        raise();
        activateWindow();
    });
    hide();
    finder->show();
}

void MainWindow::openArticleFinder()
{
    ArticleFinder finder(this, m_listDialog.FileName);
    finder.exec();
}

void MainWindow::openArticleDrill()
{
    // A tool window of the background window, as the Word Finder; this window steps aside until it closes.
    stepAsideFor(new ArticleDrillDialog(parentWidget(), m_listDialog.FileName, m_largeText,
                                        [this](bool right) { sound(right); }));
}

void MainWindow::openFlashCards()
{
    stepAsideFor(new FlashCardsDialog(parentWidget(), m_listDialog.FileName, testOptions(), m_largeText,
                                      [this](bool right) { sound(right); }));
}

void MainWindow::openMultipleChoice()
{
    auto* drill = new MultipleChoiceDialog(parentWidget(), m_listDialog.FileName, testOptions(), m_largeText,
                                           [this](bool right) { sound(right); });
    // A list it cannot drill has been refused with a message already.
    if (!drill->isReady()) {
        delete drill;
        return;
    }
    stepAsideFor(drill);
}

void MainWindow::stepAsideFor(QDialog* drill)
{
    connect(drill, &QDialog::finished, this, [this] {
        show();
        raise();
        activateWindow();
        askForDuePairs(); // its answers change what is due
    });
    // Shown before this window hides, so that it takes over the keyboard focus.
    drill->show();
    drill->activateWindow();
    hide();
}

void MainWindow::editList()
{
    // The editor reads the list itself: the pairs the last test left are not kept beside it.
    m_drill->releaseLeftPairs();
    // The editor belongs to the background window, as this one does, and lives until it is closed. It is
    // shown before this window hides, so that it takes over the keyboard focus.
    auto* editor =
        new PairListEditor(parentWidget(), isListOpen() ? m_listDialog.FileName : QString(), m_largeText);
    // It held the whole list: once it is gone, with its children (the rows' models), what the allocator
    // keeps of that goes back to the system.
    connect(editor, &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(
            this, [] { releaseFreedMemory(); }, Qt::QueuedConnection);
    });
    connect(editor, &PairListEditor::listHandedBack, this, [this](const QString& path) {
        openList(path);
        show();
        raise();
        activateWindow();
    });
    editor->showCentred();
    hide();
}
