// Loading the main window: stored choices, the interface language, large text and sounds.
#include "shell/mainwindow.h"

#include "widgets/layout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "core/listfiles.h"
#include "drill/progressbackend.h"
#include "drill/progressmodule.h"
#include "services/msgbox.h"
#include "services/programfolder.h"
#include "services/languagefiles.h"
#include "services/settingsstore.h"
#include "services/sounds.h"
#include "services/uitext.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"
#include "widgets/speakcontrol.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

namespace {
using layout::px;

// The question, the answer box and its button in twips: taller, and the question higher, for large text.
constexpr int largeTextHeight = 525;
constexpr int smallTextHeight = 285;
constexpr int largeTextQuestionTop = 120;
constexpr int smallTextQuestionTop = 240;

// Menu titles keep an access key, so that Alt+F, Alt+T, Alt+C and Alt+H open them in any language.
QString menuTitle(const QString& text)
{
    return text.isEmpty() ? text : QLatin1Char('&') + text;
}
} // namespace

bool MainWindow::load()
{
    applyPhase();
    TestOptions options;
    settingsStore::loadTestOptions(options);
    m_drill->setOptions(options);
    m_soundsOn = settingsStore::loadSoundsOn();
    m_largeText = settingsStore::readBool(settingsStore::getLargeTextSetting(), true);
    const std::optional<QString> file = getLanguageFile();
    if (!file)
        return false;
    m_languageFile = *file;
    uiText::setLanguageFile(m_languageFile);
    loadLanguage();
    doLargeText();
    return true;
}

namespace {
// The stored language's file, when it is one and is there. A stored language whose file has gone, or a value
// that is no language file's name, is treated as no choice at all: English, as at the first start.
QString storedLanguageFileName()
{
    const QString fileName = settingsStore::getSetting(QStringLiteral("language"), QString());
    if (!languageFiles::isLanguageFileName(fileName) || !listFiles::fileExists(programFilePath(fileName)))
        return {};
    return fileName;
}

bool englishFileFound()
{
    return listFiles::fileExists(programFilePath(QStringLiteral("lang-English.lng")));
}
} // namespace

bool MainWindow::languageFileFound()
{
    return !storedLanguageFileName().isEmpty() || englishFileFound();
}

std::optional<QString> MainWindow::getLanguageFile()
{
    QString fileName = storedLanguageFileName();
    if (!fileName.isEmpty()) {
        m_languageName = languageFiles::languageNameOf(fileName);
    } else if (englishFileFound()) {
        setLanguageFile(QStringLiteral("English"));
        fileName = QStringLiteral("lang-English.lng");
    } else {
        msgBox(this, QStringLiteral("No language module installed!"), QStringLiteral("FATAL ERROR"));
        return std::nullopt;
    }
    return programFilePath(fileName);
}

void MainWindow::setLanguageFile(const QString& languageName)
{
    const QString fileName = languageFiles::fileNameIn(programFolder(), languageName);
    m_languageFile = programFilePath(fileName);
    uiText::setLanguageFile(m_languageFile);
    m_languageName = languageName;
    settingsStore::saveSetting(QStringLiteral("language"), fileName);
    uiText::resetTextCache();
    loadLanguage();
}

void MainWindow::loadLanguage()
{
    auto text = [](const char* key) { return translate(QString::fromUtf8(key)); };
    btnGuess->setText(text("Guess"));
    // What a screen reader says for the answer box and for the picture of a right answer.
    guess->setAccessibleName(text("Your Guess"));
    imgRight->setAccessibleName(text("Correct"));
    // During a test (the display options are modeless) the button still ends it, and says so.
    btnStartEnd->setText(isTestRunning() ? text("End Test") : text("Start test"));
    mnuFile->setTitle(menuTitle(text("File")));
    mnuOpenList->setText(text("Open List"));
    mnuListEdit->setText(text("Open ListEditor"));
    mnuOpenWordFinder->setText(text("Open WordFinder"));
    mnuArticle->setText(text("Open ArticleFinder"));
    mnuExit->setText(text("Exit"));
    mnuTest->setTitle(menuTitle(text("Test")));
    mnuStart->setText(text("Start Test"));
    mnuEnd->setText(text("End Test"));
    mnuArticleDrill->setText(text("Article Drill"));
    mnuReviewDue->setText(text("Review Due Words"));
    mnuMultipleChoice->setText(text("Multiple Choice"));
    mnuFlashCards->setText(text("Flash Cards"));
    mnuProgress->setText(text("Progress..."));
    mnuForgetList->setText(text("Forget This List's Progress..."));
    mnuHighScores->setText(text("View High Scores"));
    mnuMode->setTitle(menuTitle(text("Configure")));
    mnuSelectMode->setText(text("Test Options"));
    mnuDisplayOptions->setText(text("Display Options"));
    mnuMemoryOptions->setText(text("Memory Options"));
    mnuHelp->setTitle(menuTitle(text("Help")));
    mnuUmlaut->setText(text("Special Characters (ü~ ß)"));
    mnuUpdates->setText(text("Program Updates"));
    mnuAbout->setText(text("About Lexomand"));
    m_listDialog.DialogTitle = text("Open List");
    mnuSpellHelp->setText(text("Open Spelling Helper"));
    m_stats->loadCaptions();
    m_speak->refresh();
    fitLayout::growToFit(centralWidget());
    if (m_progress) // only open once its module is loaded
        progressModule::backend()->loadCaptions(m_progress);
}

void MainWindow::doLargeText()
{
    const int height = px(m_largeText ? largeTextHeight : smallTextHeight);
    QFont font = guess->font();
    font.setPointSize(m_largeText ? 18 : 8);
    guess->setFont(font);
    engDisplay->setGeometry(engDisplay->x(), px(m_largeText ? largeTextQuestionTop : smallTextQuestionTop),
                            engDisplay->width(), height);
    // A question too long even at the smallest size may take the room down to the answer box.
    fittedText::setLargestPoints(engDisplay, font.pointSize(), guess->y() - engDisplay->y() - 2);
    fitLayout::growToFit(centralWidget());
    guess->setFixedHeight(height);
    btnGuess->setFixedHeight(height);
}

void MainWindow::sound(bool right)
{
    if (!m_soundsOn)
        return;
    sounds::playSound(programFilePath(right ? QStringLiteral("click.wav") : QStringLiteral("wrong.wav")),
                      false);
}
