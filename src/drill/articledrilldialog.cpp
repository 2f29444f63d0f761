/*
 * Runs a drill in which the learner picks the article of a noun shown without it, on top of the
 * shared choice dialog. The constructor builds the lines and buttons, then loadNouns reads the
 * list and fills m_drill, and only then does the controller start the test. From there the
 * overrides supply the question, the verdict, the correction and the summary. A choice's index and
 * its Article are the same number, cast back and forth. When nothing can be drilled, m_drill stays
 * null and no test starts, so the overrides that show a running test use it unchecked.
 */
#include "drill/articledrilldialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/germanwords.h"
#include "core/listfiles.h"
#include "memory/memoryservice.h"
#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/layout.h"
#include "widgets/wrappedlabel.h"
#include "widgets/windowcaptions.h"
#include "widgets/statisticspanels.h"

using articleDrill::Article;
using uiText::translate;

namespace {
using layout::named;
using layout::px;

constexpr int lineWidth = 8400; // twips: the hint and the note below the noun, as wide as the noun

const QColor wrongColour(0xC0, 0x00, 0x00);

// With word wrap on, the fixed width settles where the lines break and so how tall the label
// grows.
QLabel* lineBelowNoun(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFixedWidth(px(lineWidth));
    return label;
}

constexpr ChoiceDrillDialog::Texts texts{"Article Drill Keys", "Article Drill Correct", "Missed Nouns"};
} // namespace

ArticleDrillDialog::ArticleDrillDialog(QWidget* owner, const QString& listPath, bool largeText,
                                       std::function<void(bool right)> sound)
    : ChoiceDrillDialog(owner, "frmArticleDrill", "lblNoun", articleDrill::policy,
                        articleDrill::drillOptions(), texts, ChoiceLayout::Row, std::move(sound))
{
    lblHint = lineBelowNoun(this, "lblHint");
    // The hint is an entry of the user's list: characters such as "<" must show as typed, not be
    // read as markup.
    lblHint->setTextFormat(Qt::PlainText);
    lblSeveral = lineBelowNoun(this, "lblSeveral");
    // Keeps its place while hidden, so the window does not jump from one noun to the next.
    QSizePolicy keepPlace = lblSeveral->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lblSeveral->setSizePolicy(keepPlace);
    addBelowQuestion(lblHint);
    addBelowQuestion(lblSeveral);
    // The order matters: addChoice numbers the buttons 0, 1, 2 as they come, and those numbers are
    // cast to Article. All three words begin with "d", so the access keys sit on the letters that
    // differ.
    addChoice("btnDer", QStringLiteral("&der"));
    addChoice("btnDie", QStringLiteral("d&ie"));
    addChoice("btnDas", QStringLiteral("d&as"));
    wrappedLabel::setText(lblSeveral, translate(QStringLiteral("Article Drill Several")));
    windowCaptions::setListCaption(this, translate(QStringLiteral("Article Drill")) + QStringLiteral(" - "),
                                   listPath);
    // The base sets the fonts of its own labels and the choices but does not know lblHint, so the
    // hint takes its size here, once the size has been chosen.
    applyLargeText(largeText);
    QFont hint = lblHint->font();
    hint.setPointSize(textPointSize());
    lblHint->setFont(hint);

    if (!loadNouns(listPath)) {
        lblSeveral->hide();
        return;
    }
    // Connected before startTest, so that no answer goes by unbooked. loadNouns has returned true,
    // so m_drill is set. The memory service may be absent, and the drill then books the answer
    // alone.
    connect(&controller(), &DrillController::answerBooked, this, [this](const BookedAnswer& answer) {
        m_drill->book(answer.expected, answer.question, answer.right);
        if (MemoryService* memory = MemoryService::instance())
            memory->record(memoryItem::Kind::Article, memoryItem::Drill::Article, answer);
    });
    stats().showPairCount(m_drill->nounCount());
    controller().openList(m_drill->nounCount());
    // The entries go in as the answers and the other column as the questions, which is why
    // presentQuestion takes the noun from state.answer and the hint from state.question.
    controller().startTest(m_drill->nouns().entries, m_drill->nouns().questions);
}

ArticleDrillDialog::~ArticleDrillDialog() = default;

// Sets m_drill as the last step, once at least one noun is found; each way out before that leaves
// a text in place of the question and returns false.
bool ArticleDrillDialog::loadNouns(const QString& listPath)
{
    using namespace listFiles;
    if (listPath.isEmpty()) {
        showNothingToDrill(translate(QStringLiteral("No list open")));
        return false;
    }
    if (!fileExists(listPath)) {
        msgBox(this,
               translate(QStringLiteral("File not found")) + QStringLiteral(": '") + fileNameOf(listPath) +
                   QLatin1Char('\''),
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        showNothingToDrill(translate(QStringLiteral("No list open")));
        return false;
    }
    // As the Article Finder reads it: the texts as they stand, and only the pairs of nouns.
    const PairColumns list =
        readPairColumns(listPath, [](QStringView answer) { return germanWords::isNoun(answer); });
    if (list.status != ReadStatus::Ok) {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        showNothingToDrill(translate(QStringLiteral("No list open")));
        return false;
    }
    auto drill =
        std::make_unique<articleDrill::Drill>(articleDrill::selectNouns(list.answers, list.questions));
    // A readable list without nouns is no error, so it gets the text in the window but no message
    // box.
    if (drill->nounCount() == 0) {
        showNothingToDrill(translate(QStringLiteral("No nouns in list")));
        return false;
    }
    m_drill = std::move(drill);
    return true;
}

// The result is the index of a button; no value means the key is not an answer and goes on to the
// dialog's usual handling.
std::optional<int> ArticleDrillDialog::choiceForKey(int keyCode, int modifierMask) const
{
    // D, I and A besides 1, 2 and 3: the first letters the articles differ in.
    const std::optional<Article> article = articleDrill::articleForKey(keyCode, modifierMask);
    if (!article)
        return std::nullopt;
    return int(*article);
}

bool ArticleDrillDialog::isRightChoice(int index) const
{
    return m_drill && m_drill->accepts(drillState(), Article(index));
}

QString ArticleDrillDialog::choiceText(int index) const
{
    return articleDrill::articleText(Article(index));
}

// Goes through choose, so a hidden or disabled button refuses the article here just as it does for
// a key.
void ArticleDrillDialog::answer(Article article)
{
    if (m_drill)
        choose(int(article));
}

// Shows the noun and returns what a screen reader is to say: "der Hund" with the question "dog"
// shows "Hund" and returns "Hund, dog"; without a question it returns "Hund" alone. The palette's
// own colour replaces the red left by a correction.
QString ArticleDrillDialog::presentQuestion(const DrillState& state)
{
    const QString noun = articleDrill::bareNoun(state.answer);
    showQuestionText(noun, palette().color(QPalette::WindowText));
    wrappedLabel::setText(lblHint, state.question);
    lblSeveral->setVisible(m_drill->nounHasSeveralArticles(state));
    return state.question.isEmpty() ? noun : noun + QStringLiteral(", ") + state.question;
}

SpeakControl::Spoken ArticleDrillDialog::spokenQuestion(const DrillState& state) const
{
    // The noun as shown, without its article: read with the article it would give the answer away.
    return {articleDrill::bareNoun(state.answer), SpeechLanguage::German};
}

// The whole entry, article included, replaces the bare noun in red; the returned text is announced
// after the word for "wrong".
QString ArticleDrillDialog::presentCorrection(const drillSession::Answer& answer)
{
    showQuestionText(answer.expected, wrongColour);
    return answer.expected;
}

QString ArticleDrillDialog::summaryText() const
{
    QString text = translate(QStringLiteral("Article Drill Done"));
    const auto figures = m_drill->figures();
    const QString line = translate(QStringLiteral("Article Drill Figures"));
    for (int i = 0; i < articleDrill::articleCount; ++i) {
        // An article with no nouns gets no line. With 3 of 4 right for "der", the first arg fills
        // in 3 and the second 4.
        if (figures[i].nouns > 0)
            text += QLatin1Char('\n') + articleDrill::articleText(Article(i)) + QStringLiteral(": ") +
                    line.arg(figures[i].right).arg(figures[i].nouns);
    }
    return text;
}
