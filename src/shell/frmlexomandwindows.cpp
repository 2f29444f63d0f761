// The windows that the main window's menus open.
#include "shell/frmlexomand.h"

#include <QAction>
#include <QGroupBox>

#include "drill/frmarticledrill.h"
#include "drill/frmscore.h"
#include "drill/frmtestmode.h"
#include "editor/frmlisteditor.h"
#include "lookup/frmfindarticle.h"
#include "lookup/frmwordfinder.h"
#include "shell/frmdisplayoptions.h"
#include "shell/frmabout.h"
#include "shell/frmerror742.h"
#include "shell/frmumlauthelp.h"
#include "shell/frmupdates.h"
#include "widgets/statisticspanels.h"

void frmLexomand::mnuHighScores_Click()
{
    frmScore scores(this, std::nullopt);
    scores.exec();
}

void frmLexomand::mnuSelectMode_Click()
{
    TestOptions edited = testOptions();
    frmTestMode options(this, edited, drillState().totNum);
    if (options.exec() == QDialog::Accepted)
        setTestOptions(edited);
}

void frmLexomand::mnuDisplayOptions_Click()
{
    // One options window at a time: choosing the entry again brings the open one forward.
    if (!m_displayOptions) {
        using Panel = StatisticsPanels::Panel;
        QGroupBox* streak = m_stats->frame(Panel::Streak);
        QGroupBox* secPerWord = m_stats->frame(Panel::SecPerWord);
        QGroupBox* elapsedTime = m_stats->frame(Panel::ElapsedTime);
        m_displayOptions = new frmDisplayOptions(
            this, {!streak->isHidden(), !secPerWord->isHidden(), !elapsedTime->isHidden()}, currentLanguage);
        // isHidden above, not isVisible: the panels count as shown even while this window is hidden.
        connect(m_displayOptions, &frmDisplayOptions::streakPanelToggled, streak, &QWidget::setVisible);
        connect(m_displayOptions, &frmDisplayOptions::secPerWordPanelToggled, secPerWord,
                &QWidget::setVisible);
        connect(m_displayOptions, &frmDisplayOptions::elapsedTimePanelToggled, elapsedTime,
                &QWidget::setVisible);
        connect(m_displayOptions, &frmDisplayOptions::soundsChanged, this,
                [this](bool on) { soundsOn = on; });
        connect(m_displayOptions, &frmDisplayOptions::largeTextChanged, this, [this](bool on) {
            LargeText = on;
            doLargeText();
        });
        connect(m_displayOptions, &frmDisplayOptions::languageChosen, this, &frmLexomand::setLanguageFile);
    }
    m_displayOptions->show();
    m_displayOptions->raise();
    m_displayOptions->activateWindow();
    loadLanguage();
}

void frmLexomand::mnuHelpWindow_Click(QAction* item)
{
    if (item == mnuAbout) {
        frmAbout about(this);
        about.exec();
    } else if (item == mnuUpdates) {
        frmUpdates updates(this);
        updates.exec();
    } else if (item == mnuError742) {
        frmError742 error742(this);
        error742.exec();
    } else if (item == mnuUmlaut) {
        frmUmlautHelp umlauts(this);
        umlauts.exec();
    }
}

void frmLexomand::mnuOpenWordFinder_Click()
{
    // Owned by the background window, as every tool window; this window steps aside until it closes.
    auto* finder = new frmWordFinder(parentWidget(), CommonDialogList.FileName);
    connect(finder, &QDialog::finished, this, [this] {
        show();
        raise();
        activateWindow();
    });
    hide();
    finder->show();
}

void frmLexomand::mnuArticle_Click()
{
    frmFindArticle finder(this, CommonDialogList.FileName);
    finder.exec();
}

void frmLexomand::mnuArticleDrill_Click()
{
    // A tool window of the background window, as the Word Finder; this window steps aside until it closes.
    auto* drill = new frmArticleDrill(parentWidget(), CommonDialogList.FileName, LargeText,
                                      [this](bool right) { sound(right); });
    connect(drill, &QDialog::finished, this, [this] {
        show();
        raise();
        activateWindow();
    });
    // Shown before this window hides, so that it takes over the keyboard focus.
    drill->show();
    drill->activateWindow();
    hide();
}

void frmLexomand::mnuListEdit_Click()
{
    // The editor belongs to the background window, as this one does, and lives until it is closed. It is
    // shown before this window hides, so that it takes over the keyboard focus.
    auto* editor =
        new frmListEditor(parentWidget(), isListOpen() ? CommonDialogList.FileName : QString(), LargeText);
    connect(editor, &frmListEditor::listHandedBack, this, [this](const QString& path) {
        openList(path);
        show();
        raise();
        activateWindow();
    });
    editor->showCentred();
    hide();
}
