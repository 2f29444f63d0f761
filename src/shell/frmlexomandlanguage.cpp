// Loading the main window: stored choices, the interface language, large text and sounds.
#include "shell/frmlexomand.h"

#include "widgets/layout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "core/modfilefunctions.h"
#include "services/msgbox.h"
#include "services/programfolder.h"
#include "services/languagefiles.h"
#include "services/modregistry.h"
#include "services/modsound.h"
#include "services/moglanguage.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"
#include "widgets/statisticspanels.h"

using mogLanguage::translate;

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

bool frmLexomand::Form_Load()
{
    applyPhase();
    TestOptions options;
    modRegistry::loadTestOptions(options);
    m_drill->setOptions(options);
    soundsOn = modRegistry::loadSoundsOn();
    LargeText = modRegistry::readBool(modRegistry::getLargeTextSetting(), true);
    const std::optional<QString> file = getLanguageFile();
    if (!file)
        return false;
    languageFile = *file;
    mogLanguage::setLanguageFile(languageFile);
    loadLanguage();
    doLargeText();
    return true;
}

std::optional<QString> frmLexomand::getLanguageFile()
{
    using namespace modRegistry;
    QString fileName = getSetting(QStringLiteral("language"), QString());
    // A stored language whose file has gone, or a value that is no language file's name, is treated as no
    // choice at all: English, as at the first start.
    if (!languageFiles::isLanguageFileName(fileName) ||
        !modFileFunctions::fileExists(programFilePath(fileName)))
        fileName.clear();
    if (!fileName.isEmpty()) {
        currentLanguage = languageFiles::languageNameOf(fileName);
    } else if (modFileFunctions::fileExists(programFilePath(QStringLiteral("lang-English.lng")))) {
        setLanguageFile(QStringLiteral("English"));
        fileName = QStringLiteral("lang-English.lng");
    } else {
        msgBox(this, QStringLiteral("No language module installed!"), QStringLiteral("FATAL ERROR"));
        return std::nullopt;
    }
    return programFilePath(fileName);
}

void frmLexomand::setLanguageFile(const QString& languageName)
{
    const QString fileName = languageFiles::fileNameIn(programFolder(), languageName);
    languageFile = programFilePath(fileName);
    mogLanguage::setLanguageFile(languageFile);
    currentLanguage = languageName;
    modRegistry::saveSetting(QStringLiteral("language"), fileName);
    mogLanguage::resetTextCache();
    loadLanguage();
}

void frmLexomand::loadLanguage()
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
    mnuHighScores->setText(text("View High Scores"));
    mnuMode->setTitle(menuTitle(text("Configure")));
    mnuSelectMode->setText(text("Test Options"));
    mnuDisplayOptions->setText(text("Display Options"));
    mnuHelp->setTitle(menuTitle(text("Help")));
    mnuUmlaut->setText(text("Special Characters (ü~ ß)"));
    mnuUpdates->setText(text("Program Updates"));
    mnuAbout->setText(text("About Lexomand"));
    CommonDialogList.DialogTitle = text("Open List");
    mnuSpellHelp->setText(text("Open Spelling Helper"));
    m_stats->loadCaptions();
    fitLayout::growToFit(centralWidget());
}

void frmLexomand::doLargeText()
{
    const int height = px(LargeText ? largeTextHeight : smallTextHeight);
    QFont font = guess->font();
    font.setPointSize(LargeText ? 18 : 8);
    guess->setFont(font);
    engDisplay->setGeometry(engDisplay->x(), px(LargeText ? largeTextQuestionTop : smallTextQuestionTop),
                            engDisplay->width(), height);
    // A question too long even at the smallest size may take the room down to the answer box.
    fittedText::setLargestPoints(engDisplay, font.pointSize(), guess->y() - engDisplay->y() - 2);
    fitLayout::growToFit(centralWidget());
    guess->setFixedHeight(height);
    btnGuess->setFixedHeight(height);
}

void frmLexomand::sound(bool right)
{
    if (!soundsOn)
        return;
    modSound::playSound(programFilePath(right ? QStringLiteral("click.wav") : QStringLiteral("wrong.wav")),
                        false);
}
