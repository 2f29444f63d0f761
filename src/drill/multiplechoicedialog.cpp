#include "drill/multiplechoicedialog.h"

#include <QPushButton>

#include <utility>
#include <vector>

#include <thread>

#include "core/listfiles.h"
#include "core/random.h"
#include "memory/memoryservice.h"
#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/accessiblename.h"
#include "widgets/layout.h"
#include "widgets/statisticspanels.h"
#include "widgets/windowcaptions.h"

using uiText::translate;

namespace {
using layout::px;

constexpr int choiceWidth = 8400; // twips: a choice button, as wide as the question
constexpr int choicePadding = 24; // pixels of a button that its text cannot use

const QColor wrongColour(0xC0, 0x00, 0x00);

constexpr ChoiceDrillDialog::Texts texts{"Multiple Choice Keys", "Multiple Choice Correct", "Wrong Words"};

// text in lines no wider than width, broken at spaces; a word wider than a line alone is broken where the
// line ends, so that nothing of it is cut.
QStringList wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines.append(std::exchange(line, QString()));
        for (const QChar c : word) {
            if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width)
                lines.append(std::exchange(line, QString()));
            line += c;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

// The button's text: its key as its access key, then the choice, whose own '&' shows as it is.
QString buttonText(int index, const QString& choice, const QFontMetrics& metrics)
{
    const QString key = QStringLiteral("&%1  ").arg(index + 1);
    const int room = px(choiceWidth) - choicePadding - metrics.horizontalAdvance(QStringLiteral("0  "));
    QStringList lines = wrapped(choice, metrics, room);
    for (QString& line : lines)
        line.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return key + lines.join(QLatin1Char('\n'));
}
} // namespace

MultipleChoiceDialog::MultipleChoiceDialog(QWidget* owner, const QString& listPath,
                                           const TestOptions& options, bool largeText,
                                           std::function<void(bool right)> sound)
    : ChoiceDrillDialog(owner, "frmMultipleChoice", "lblQuestion",
                        drillSession::Policy{false, false, false, false, true}, options, texts,
                        ChoiceLayout::Column, std::move(sound))
{
    for (const char* name : {"btnChoice1", "btnChoice2", "btnChoice3", "btnChoice4"})
        addChoice(name, QString())->setFixedWidth(px(choiceWidth));
    windowCaptions::setListCaption(this, translate(QStringLiteral("Multiple Choice")) + QStringLiteral(" - "),
                                   listPath);
    applyLargeText(largeText);
    if (!loadList(listPath, options))
        return;
    m_ready = true;
    connect(&controller(), &DrillController::answerBooked, this, [this](const BookedAnswer& answer) {
        // Booked before a wrong answer joins the missed pairs: a right one not among them is a first try.
        if (answer.right && !drillState().missedPairs.contains({answer.expected, answer.question}))
            ++m_firstRight;
        if (MemoryService* memory = MemoryService::instance())
            memory->record(memoryItem::Kind::Pair, memoryItem::Drill::MultipleChoice, answer);
    });
}

MultipleChoiceDialog::~MultipleChoiceDialog() = default;

void MultipleChoiceDialog::refuse(const QString& text, const QString& title)
{
    msgBox(this, text, title, MsgButtons::Ok, title.isEmpty() ? MsgIcon::Information : MsgIcon::Error);
    showNothingToDrill(text);
    for (QPushButton* button : choiceButtons())
        button->hide();
}

namespace {
// The answers of each question the list asks more than once, in one pass over an open-addressed table of the
// rows' hashes, without a string or a node for each row; only rows with equal hashes are compared as texts.
QHash<QString, QSet<QString>> repeatedQuestions(const TextList& expected, const TextList& shown,
                                                qsizetype pairs)
{
    QHash<QString, QSet<QString>> repeated;
    qsizetype tableSize = 1;
    while (tableSize < 2 * pairs)
        tableSize *= 2;
    std::vector<qsizetype> firstRow(static_cast<size_t>(tableSize), -1);
    std::vector<size_t> hashes(static_cast<size_t>(pairs));
    for (qsizetype i = 0; i < pairs; ++i) {
        const QStringView question = shown.view(i);
        const size_t hash = qHash(question);
        hashes[size_t(i)] = hash;
        for (size_t slot = hash & size_t(tableSize - 1);; slot = (slot + 1) & size_t(tableSize - 1)) {
            const qsizetype row = firstRow[slot];
            if (row < 0) {
                firstRow[slot] = i;
                break;
            }
            if (hashes[size_t(row)] == hash && shown.view(row) == question) {
                QSet<QString>& answers = repeated[question.toString()];
                answers.insert(expected.at(row));
                answers.insert(expected.at(i));
                break;
            }
        }
    }
    return repeated;
}
} // namespace

bool MultipleChoiceDialog::loadList(const QString& listPath, const TestOptions& options)
{
    using namespace listFiles;
    if (listPath.isEmpty()) {
        refuse(translate(QStringLiteral("No list open")), {});
        return false;
    }
    if (!fileExists(listPath)) {
        refuse(translate(QStringLiteral("File not found")) + QStringLiteral(": '") + fileNameOf(listPath) +
                   QLatin1Char('\''),
               translate(QStringLiteral("Error")));
        return false;
    }
    PairColumns list = readPairColumns(listPath);
    if (list.status != ReadStatus::Ok) {
        refuse(translate(QStringLiteral("Not a valid list")), {});
        return false;
    }
    // The side asked for is the side the choices come from; the other is shown.
    const bool normal = options.direction == Direction::Normal;
    const TextList& expected = normal ? list.answers : list.questions;
    const TextList& shown = normal ? list.questions : list.answers;
    // A question the list asks twice ("bank": "die Bank", "das Ufer") has two right answers, and neither may
    // stand among the other's wrong choices. Found on a second core while the index is made: on a long list
    // each takes about as long as the other.
    const qsizetype pairs = std::min(expected.size(), shown.size());
    std::thread findRepeats([this, &expected, &shown, pairs] {
        m_answersOfQuestion = repeatedQuestions(expected, shown, pairs);
    });
    m_index = distractors::Index(expected);
    // Asked both ways at random, the other side's answers are choices too: the side of each answer decides.
    if (options.direction == Direction::Mixed)
        m_otherIndex = distractors::Index(shown);
    findRepeats.join();
    if (m_index.distinctAnswers() < choiceCount ||
        (options.direction == Direction::Mixed && m_otherIndex.distinctAnswers() < choiceCount)) {
        refuse(translate(QStringLiteral("Multiple Choice Too Few")), {});
        return false;
    }

    TestOptions practice = options;
    practice.practice = true;
    controller().setOptions(practice);
    stats().showPairCount(int(pairs));
    controller().openList(int(pairs));
    controller().startTest(std::move(list.answers), std::move(list.questions));
    return true;
}

bool MultipleChoiceDialog::isRightChoice(int index) const
{
    return index == m_right;
}

QString MultipleChoiceDialog::choiceText(int index) const
{
    return m_shown.value(index);
}

QString MultipleChoiceDialog::presentQuestion(const DrillState& state)
{
    showQuestionText(state.question, palette().color(QPalette::WindowText));
    const QSet<QString> alsoRight = m_answersOfQuestion.value(state.question);
    const distractors::Index& index =
        m_otherIndex.distinctAnswers() > 0 && !m_index.holds(state.answer) ? m_otherIndex : m_index;
    QStringList wrong = index.draw(state.answer, choiceCount - 1 + int(alsoRight.size()), rnd);
    wrong.removeIf([&alsoRight](const QString& text) { return alsoRight.contains(text); });
    m_shown = QStringList{state.answer} + wrong.mid(0, choiceCount - 1);
    // The right answer's place at random: a draw for each place from the last, as in a fair shuffle.
    for (qsizetype i = m_shown.size() - 1; i > 0; --i)
        m_shown.swapItemsAt(i, std::min<qsizetype>(qsizetype(rnd() * double(i + 1)), i));
    m_right = int(m_shown.indexOf(state.answer));

    QString spoken = state.question;
    const QList<QPushButton*>& buttons = choiceButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton* button = buttons.at(i);
        button->setVisible(i < m_shown.size());
        if (i >= m_shown.size())
            continue;
        button->setText(buttonText(i, m_shown.at(i), button->fontMetrics()));
        button->setAccessibleName(QStringLiteral("%1: %2").arg(i + 1).arg(m_shown.at(i)));
        spoken += QStringLiteral(", %1: %2").arg(i + 1).arg(m_shown.at(i));
    }
    return spoken;
}

QString MultipleChoiceDialog::presentCorrection(const drillSession::Answer& answer)
{
    showQuestionText(answer.question + QStringLiteral(" = ") + answer.expected, wrongColour);
    return QStringLiteral("%1: %2").arg(m_right + 1).arg(answer.expected);
}

QString MultipleChoiceDialog::summaryText() const
{
    const int asked = m_firstRight + int(drillState().missedAnswers.size());
    return translate(QStringLiteral("Multiple Choice Done")).arg(m_firstRight).arg(asked);
}
