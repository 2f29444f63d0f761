#include "drill/highscoresdialog.h"

#include "widgets/layout.h"

#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "core/drillcycle.h"
#include "drill/playernamedialog.h"
#include "services/msgbox.h"
#include "services/settingsstore.h"
#include "services/uitext.h"
#include "widgets/fitlayout.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// The window in twips. Viewing only, the results row goes: the window is shorter by viewOnlyRise and
// the buttons move up as far (the design's 2455 and 2575 twips, on the pixel grid).
constexpr int clientWidth = 8040;
constexpr int clientHeight = 3735;
constexpr int viewOnlyHeight = 3300;
constexpr int viewOnlyRise = clientHeight - viewOnlyHeight;

// The table: five columns of eight rows under their titles.
constexpr int tableLeft = 120;
constexpr int tableTop = 90;
constexpr int tableWidth = 7800;
constexpr int tableHeight = 2280;
constexpr int rowHeight = 240;
constexpr int cellPadding = 6; // pixels a cell keeps free on each side of its text

struct Column
{
    const char* title; // its language key
    int width;         // twips
    Qt::Alignment alignment;
};

constexpr Column columns[] = {
    {"Name", 2160, Qt::AlignLeft | Qt::AlignVCenter},
    {"Date", 1560, Qt::AlignLeft | Qt::AlignVCenter},
    {"List Size", 960, Qt::AlignCenter},
    {"List Name", 2160, Qt::AlignLeft | Qt::AlignVCenter},
    {"Score", 960, Qt::AlignCenter},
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

QString readStored(const QString& valueName)
{
    return settingsStore::getSetting(valueName, QString());
}

// A long name or list name keeps the table's width and shows whole as the cell's tool tip.
void showCellTip(QTableWidgetItem* cell, int columnWidth)
{
    const bool cut =
        QFontMetrics(cell->font()).horizontalAdvance(cell->text()) > columnWidth - 2 * cellPadding;
    cell->setToolTip(cut ? cell->text() : QString());
}
} // namespace

HighScoresDialog::HighScoresDialog(QWidget* owner, const std::optional<TestResult>& result)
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
    fitTable();
    fitLayout::growToFit(this);
}

void HighScoresDialog::buildControls()
{
    // Read-only, no selection: the arrow keys move through the cells, and Tab leaves the table.
    tblHighScores = named(new QTableWidget(rowCount, columnCount, this), QStringLiteral("tblHighScores"));
    tblHighScores->setGeometry(layout::twipsRect(tableLeft, tableTop, tableWidth, tableHeight));
    tblHighScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHighScores->setSelectionMode(QAbstractItemView::NoSelection);
    tblHighScores->setTabKeyNavigation(false);
    tblHighScores->setShowGrid(false);
    tblHighScores->setWordWrap(false);
    tblHighScores->setCornerButtonEnabled(false);
    tblHighScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblHighScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblHighScores->verticalHeader()->hide();
    tblHighScores->horizontalHeader()->setSectionsClickable(false);
    tblHighScores->horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < columnCount; ++c) {
        auto* title = new QTableWidgetItem;
        title->setTextAlignment(columns[c].alignment);
        tblHighScores->setHorizontalHeaderItem(c, title);
        for (int row = 0; row < rowCount; ++row) {
            // Names are shown as typed: a table item is never markup.
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(columns[c].alignment);
            cell->setFlags(Qt::ItemIsEnabled);
            tblHighScores->setItem(row, c, cell);
        }
    }
    tblHighScores->setCurrentCell(0, 0);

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

    connect(btnOk, &QPushButton::clicked, this, &HighScoresDialog::confirm);
    connect(btnClear, &QPushButton::clicked, this, &HighScoresDialog::clearScores);
}

void HighScoresDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("High Scores")));
    tblHighScores->setAccessibleName(windowTitle());
    for (int c = 0; c < columnCount; ++c)
        tblHighScores->horizontalHeaderItem(c)->setText(translate(QLatin1String(columns[c].title)));
    frameScores->setTitle(translate(QStringLiteral("Results")));
    lblTotalCaption->setText(translate(QStringLiteral("Total")));
    lblCorrectCaption->setText(translate(QStringLiteral("Correct")));
    lblPercentCaption->setText(translate(QStringLiteral("Percent")));
    btnOk->setText(translate(QStringLiteral("Ok")));
    btnClear->setText(translate(QStringLiteral("Clear")));
}

void HighScoresDialog::loadHighScores()
{
    // Stored rows without a name are left out and the rows after them close up.
    m_rows = highScoreTable::readRows(readStored);
    showRows(0);
}

void HighScoresDialog::showViewOnlyLayout()
{
    frameScores->hide();
    lblScore->hide();
    btnOk->move(btnOk->x(), px(btnOkTwips.y() - viewOnlyRise));
    btnClear->move(btnClear->x(), px(btnClearTwips.y() - viewOnlyRise));
    setFixedSize(px(clientWidth), px(viewOnlyHeight));
}

void HighScoresDialog::offerScore()
{
    const TestResult& result = *m_result;
    m_newScore = result.finalScore;
    lblScore->setText(QString::number(m_newScore));
    lblCorrect->setText(QString::number(result.score));
    lblTotal->setText(QString::number(result.total));
    lblPercent->setText(QString::number(drillCycle::percentRight(result.score, result.total)));

    // A full table takes a new score only when it beats the last row; an equal one does not.
    if (!highScoreTable::earnsPlace(m_rows, m_newScore))
        return;
    if (insertScore())
        saveHighScores();
}

bool HighScoresDialog::insertScore()
{
    {
        PlayerNameDialog nameWindow(this, newName);
        nameWindow.exec();
        // Closed without a name: the score enters no row, and nothing is stored.
        if (!nameWindow.nameGiven())
            return false;
    }
    m_newRow = {newName, m_today, QString::number(m_result->total),
                highScoreTable::listNameOf(m_result->listPath), QString::number(m_newScore)};
    return true;
}

void HighScoresDialog::saveHighScores()
{
    // Another instance of the program may have entered a score since this window read the table: the new
    // row goes into the table as it is stored now, read and written in one step no other instance can
    // come between, and the window shows the table as stored.
    QVector<highScoreTable::Row> rows;
    int place = 0;
    const bool stored =
        settingsStore::updateSettings([&](const std::function<QString(const QString&)>& read) {
            rows = highScoreTable::readRows(read);
            place = highScoreTable::earnsPlace(rows, m_newScore)
                        ? highScoreTable::insertPlace(rows, m_newScore)
                        : 0;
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
        rows = m_rows;
        place = highScoreTable::insertPlace(rows, m_newScore);
        highScoreTable::insertRow(rows, place, m_newRow);
    }
    m_rows = rows;
    showRows(place);
}

void HighScoresDialog::clearHighScores()
{
    // Every value of all eight rows, whether it exists or not.
    settingsStore::deleteSettings(highScoreTable::allValueNames());
    m_rows.clear();
    showRows(0);
}

void HighScoresDialog::clearScores()
{
    if (msgBox(this, translate(QStringLiteral("Do you really want to clear the high score list?")),
               translate(QStringLiteral("Clear List?")), MsgButtons::YesNo, MsgIcon::None) == MsgResult::Yes)
        clearHighScores();
}

void HighScoresDialog::confirm()
{
    accept();
}

void HighScoresDialog::fitTable()
{
    // Columns as designed, wider where a title needs it; rows as tall as the font needs. The window grows
    // by what the table grows, and what stands below the table moves down as far.
    QHeaderView* header = tblHighScores->horizontalHeader();
    const QFontMetrics titleMetrics(header->font());
    const QRect designed = tblHighScores->geometry();
    int width = 2 * tblHighScores->frameWidth();
    for (int c = 0; c < columnCount; ++c) {
        const int title = titleMetrics.horizontalAdvance(tblHighScores->horizontalHeaderItem(c)->text());
        // The last column takes what the others leave of the designed width.
        const int planned = c + 1 < columnCount ? px(columns[c].width) : designed.width() - width;
        const int column = qMax(planned, title + 2 * cellPadding);
        header->resizeSection(c, column);
        width += column;
    }
    QFont bold = tblHighScores->font();
    bold.setBold(true);
    const int row = qMax(px(rowHeight), QFontMetrics(bold).height() + 4);
    tblHighScores->verticalHeader()->setMinimumSectionSize(0);
    tblHighScores->verticalHeader()->setDefaultSectionSize(row);
    const int height = 2 * tblHighScores->frameWidth() + header->sizeHint().height() + rowCount * row;
    const int wider = qMax(0, width - designed.width());
    const int taller = qMax(0, height - designed.height());
    tblHighScores->setGeometry(designed.adjusted(0, 0, wider, taller));
    for (QWidget* below : {static_cast<QWidget*>(frameScores), static_cast<QWidget*>(lblScore),
                           static_cast<QWidget*>(btnClear), static_cast<QWidget*>(btnOk)})
        below->move(below->x() + (below == btnClear || below == btnOk ? wider : 0), below->y() + taller);
    setFixedSize(size() + QSize(wider, taller));
    for (int i = 0; i < rowCount; ++i)
        for (int c = 0; c < columnCount; ++c)
            showCellTip(tblHighScores->item(i, c), header->sectionSize(c));
}

void HighScoresDialog::showRows(int boldRow)
{
    const highScoreTable::Row empty;
    for (int row = 1; row <= rowCount; ++row) {
        const highScoreTable::Row& texts = row <= m_rows.size() ? m_rows.at(row - 1) : empty;
        const QString* values[] = {&texts.name, &texts.date, &texts.listSize, &texts.listName, &texts.score};
        QFont font = tblHighScores->font();
        font.setBold(row == boldRow);
        for (int c = 0; c < columnCount; ++c) {
            QTableWidgetItem* cell = tblHighScores->item(row - 1, c);
            cell->setText(*values[c]);
            cell->setFont(font);
            showCellTip(cell, tblHighScores->horizontalHeader()->sectionSize(c));
        }
    }
}
