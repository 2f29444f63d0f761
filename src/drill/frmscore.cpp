#include "drill/frmscore.h"

#include "widgets/layout.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "core/drillcycle.h"
#include "drill/frmscorename.h"
#include "services/msgbox.h"
#include "services/modregistry.h"
#include "services/moglanguage.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"

using mogLanguage::translate;

namespace {
using layout::named;
using layout::px;

// The window in twips. Viewing only, the results row goes: the window is shorter by viewOnlyRise and
// the buttons move up as far (the design's 2455 and 2575 twips, on the pixel grid).
constexpr int clientWidth = 8040;
constexpr int clientHeight = 3735;
constexpr int viewOnlyHeight = 3300;
constexpr int viewOnlyRise = clientHeight - viewOnlyHeight;

// The table: five framed columns of eight rows.
constexpr int tableTop = 90;
constexpr int tableHeight = 2280;
constexpr int cellInset = 90; // from the frame's left edge, and as much again on the right
constexpr int firstRowTop = 300;
constexpr int rowHeight = 240;

struct Column
{
    const char* frameName;
    const char* labelPrefix;
    int left;
    int width;
    Qt::Alignment alignment;
};

constexpr Column columns[] = {
    {"fraName", "lblHSname", 120, 2100, Qt::AlignLeft | Qt::AlignVCenter},
    {"fraDate", "lblHSdate", 2280, 1500, Qt::AlignLeft | Qt::AlignVCenter},
    {"fraListSize", "lblHSlistSize", 3840, 900, Qt::AlignCenter},
    {"fraListName", "lblHSlistName", 4800, 2100, Qt::AlignLeft | Qt::AlignVCenter},
    {"fraScore", "lblHSscore", 6960, 960, Qt::AlignCenter},
};

// Below the table, in twips.
constexpr QRect frameScoresTwips(120, 2460, 3240, 990);
constexpr QRect lblScoreTwips(3600, 2550, 2400, 840);
// Ok is the taller button; both stay centred on one line wherever they stand.
constexpr QRect btnClearTwips(6060, 3015, 900, 360);
constexpr QRect btnOkTwips(7050, 2895, 870, 600);

QRect pixels(const QRect& twips)
{
    return layout::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

// Inside frameScores: Total, Correct and Percent side by side, each a caption above a sunken figure.
constexpr int figureLefts[] = {90, 1140, 2190};
constexpr int figureWidth = 960;
constexpr int figureCaptionTop = 300;
constexpr int figureCaptionHeight = 240;
constexpr int figureValueTop = 570;
constexpr int figureValueHeight = 300;

constexpr int scorePoints = 18; // the final score under the table

void setBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

QString readStored(const QString& valueName)
{
    return modRegistry::getSetting(valueName, QString());
}
} // namespace

frmScore::frmScore(QWidget* owner, const std::optional<TestResult>& result)
    : QDialog(owner, layout::fixedDialogFlags), viewOnly(!result), m_result(result)
{
    setObjectName(QStringLiteral("frmScore"));
    setModal(true);
    m_today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    buildControls();
    setFixedSize(px(clientWidth), px(clientHeight));
    loadCaptions();
    loadHighScores();
    if (viewOnly)
        showViewOnlyLayout();
    else
        offerScore();
    fitLayout::growToFit(this);
}

void frmScore::buildControls()
{
    std::array<QLabel*, rowCount>* labelArrays[] = {&lblHSname, &lblHSdate, &lblHSlistSize, &lblHSlistName,
                                                    &lblHSscore};
    QGroupBox** frames[] = {&fraName, &fraDate, &fraListSize, &fraListName, &fraScore};
    for (int c = 0; c < 5; ++c) {
        const Column& column = columns[c];
        auto* frame = named(new QGroupBox(this), QString::fromLatin1(column.frameName));
        frame->setGeometry(layout::twipsRect(column.left, tableTop, column.width, tableHeight));
        *frames[c] = frame;
        for (int row = 1; row <= rowCount; ++row) {
            auto* label =
                named(new QLabel(frame), QString::fromLatin1(column.labelPrefix) + QString::number(row));
            label->setGeometry(layout::twipsRect(cellInset, firstRowTop + (row - 1) * rowHeight,
                                                 column.width - 2 * cellInset, rowHeight));
            label->setAlignment(column.alignment);
            // Names are shown as typed, never as markup.
            label->setTextFormat(Qt::PlainText);
            // A long name or list name keeps the table's width and shows whole as a tool tip.
            if (c == 0 || c == 3)
                label->setProperty(fitLayout::keepWidthProperty, true);
            (*labelArrays[c])[row - 1] = label;
        }
    }

    frameScores = named(new QGroupBox(this), QStringLiteral("frameScores"));
    frameScores->setGeometry(pixels(frameScoresTwips));
    auto figure = [this](const QString& captionName, const QString& valueName, int left, QLabel*& caption,
                         QLabel*& value) {
        caption = named(new QLabel(frameScores), captionName);
        caption->setGeometry(layout::twipsRect(left, figureCaptionTop, figureWidth, figureCaptionHeight));
        caption->setAlignment(Qt::AlignCenter);
        value = named(new QLabel(frameScores), valueName);
        value->setGeometry(layout::twipsRect(left, figureValueTop, figureWidth, figureValueHeight));
        value->setAlignment(Qt::AlignCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
    };
    figure(QStringLiteral("lblTotalCaption"), QStringLiteral("lblTotal"), figureLefts[0], lblTotalCaption,
           lblTotal);
    figure(QStringLiteral("lblCorrectCaption"), QStringLiteral("lblCorrect"), figureLefts[1],
           lblCorrectCaption, lblCorrect);
    figure(QStringLiteral("lblPercentCaption"), QStringLiteral("lblPercent"), figureLefts[2],
           lblPercentCaption, lblPercent);

    lblScore = named(new QLabel(this), QStringLiteral("lblScore"));
    lblScore->setGeometry(pixels(lblScoreTwips));
    lblScore->setAlignment(Qt::AlignCenter);
    QFont large = lblScore->font();
    large.setPointSize(scorePoints);
    lblScore->setFont(large);

    btnClear = named(new QPushButton(this), QStringLiteral("btnClear"));
    btnClear->setGeometry(pixels(btnClearTwips));
    btnClear->setAutoDefault(false);
    btnOk = named(new QPushButton(this), QStringLiteral("btnOk"));
    btnOk->setGeometry(pixels(btnOkTwips));
    btnOk->setDefault(true);

    connect(btnOk, &QPushButton::clicked, this, &frmScore::btnOk_Click);
    connect(btnClear, &QPushButton::clicked, this, &frmScore::btnClear_Click);
}

void frmScore::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("High Scores")));
    fraName->setTitle(translate(QStringLiteral("Name")));
    fraDate->setTitle(translate(QStringLiteral("Date")));
    fraListSize->setTitle(translate(QStringLiteral("List Size")));
    fraListName->setTitle(translate(QStringLiteral("List Name")));
    fraScore->setTitle(translate(QStringLiteral("Score")));
    frameScores->setTitle(translate(QStringLiteral("Results")));
    lblTotalCaption->setText(translate(QStringLiteral("Total")));
    lblCorrectCaption->setText(translate(QStringLiteral("Correct")));
    lblPercentCaption->setText(translate(QStringLiteral("Percent")));
    btnOk->setText(translate(QStringLiteral("Ok")));
    btnClear->setText(translate(QStringLiteral("Clear")));
}

void frmScore::loadHighScores()
{
    // Stored rows without a name are left out and the rows after them close up.
    const QVector<highScoreTable::Row> rows = highScoreTable::readRows(readStored);
    m_filledRows = int(rows.size());
    for (int row = 1; row <= m_filledRows; ++row)
        showRow(row, rows.at(row - 1), false);
}

void frmScore::showViewOnlyLayout()
{
    frameScores->hide();
    lblScore->hide();
    btnOk->move(btnOk->x(), px(btnOkTwips.y() - viewOnlyRise));
    btnClear->move(btnClear->x(), px(btnClearTwips.y() - viewOnlyRise));
    setFixedSize(px(clientWidth), px(viewOnlyHeight));
}

void frmScore::offerScore()
{
    const TestResult& result = *m_result;
    m_newScore = result.finalScore;
    lblScore->setText(QString::number(m_newScore));
    lblCorrect->setText(QString::number(result.score));
    lblTotal->setText(QString::number(result.total));
    lblPercent->setText(QString::number(drillCycle::percentRight(result.score, result.total)));

    // A full table takes a new score only when it beats the last row; an equal one does not.
    if (!highScoreTable::earnsPlace(rowsOnScreen(), m_newScore))
        return;
    if (insertScore())
        saveHighScores();
}

bool frmScore::insertScore()
{
    {
        frmScoreName nameWindow(this, newName);
        nameWindow.exec();
        // Closed without a name: the score enters no row, and nothing is stored.
        if (!nameWindow.nameGiven())
            return false;
    }
    m_newRow = {newName, m_today, lblTotal->text(), highScoreTable::listNameOf(m_result->listPath),
                lblScore->text()};
    return true;
}

void frmScore::saveHighScores()
{
    // Another instance of the program may have entered a score since this window read the table: the new
    // row goes into the table as it is stored now, read and written in one step no other instance can
    // come between, and the window shows the table as stored.
    QVector<highScoreTable::Row> rows;
    int place = 0;
    const bool stored = modRegistry::updateSettings([&](const std::function<QString(const QString&)>& read) {
        rows = highScoreTable::readRows(read);
        place =
            highScoreTable::earnsPlace(rows, m_newScore) ? highScoreTable::insertPlace(rows, m_newScore) : 0;
        QList<std::pair<QString, QString>> values;
        if (place == 0)
            return values;
        highScoreTable::insertRow(rows, place, m_newRow);
        highScoreTable::writeRows(rows, [&values](const QString& valueName, const QString& value) {
            values.append({valueName, value});
        });
        return values;
    });
    if (!stored) {
        // Nothing could be written: the learner still sees the score in the table it was shown.
        rows = rowsOnScreen();
        place = highScoreTable::insertPlace(rows, m_newScore);
        highScoreTable::insertRow(rows, place, m_newRow);
    }
    m_filledRows = int(rows.size());
    for (int row = 1; row <= rowCount; ++row)
        showRow(row, row <= m_filledRows ? rows.at(row - 1) : highScoreTable::Row{}, row == place);
}

void frmScore::clearHighScores()
{
    // Every value of all eight rows, whether it exists or not.
    modRegistry::deleteSettings(highScoreTable::allValueNames());
    for (int row = 1; row <= rowCount; ++row)
        showRow(row, {}, false);
    m_filledRows = 0;
}

void frmScore::btnClear_Click()
{
    if (msgBox(this, translate(QStringLiteral("Do you really want to clear the high score list?")),
               translate(QStringLiteral("Clear List?")), MsgButtons::YesNo, MsgIcon::None) == MsgResult::Yes)
        clearHighScores();
}

void frmScore::btnOk_Click()
{
    accept();
}

QVector<highScoreTable::Row> frmScore::rowsOnScreen() const
{
    QVector<highScoreTable::Row> rows;
    rows.reserve(m_filledRows);
    for (int i = 0; i < m_filledRows; ++i)
        rows.append({lblHSname[i]->text(), lblHSdate[i]->text(), lblHSlistSize[i]->text(),
                     lblHSlistName[i]->text(), lblHSscore[i]->text()});
    return rows;
}

void frmScore::showRow(int row, const highScoreTable::Row& texts, bool bold)
{
    const int i = row - 1;
    const std::pair<QLabel*, const QString*> cells[] = {{lblHSname[i], &texts.name},
                                                        {lblHSdate[i], &texts.date},
                                                        {lblHSlistSize[i], &texts.listSize},
                                                        {lblHSlistName[i], &texts.listName},
                                                        {lblHSscore[i], &texts.score}};
    for (const auto& [label, text] : cells) {
        label->setText(*text);
        setBold(label, bold);
        fittedText::tipWhenCut(label); // a long name or list name shows whole as a tool tip
    }
}
