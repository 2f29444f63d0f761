#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include <optional>

#include "core/highscoretable.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// What a finished test hands to the table.
struct TestResult
{
    int total = 0;         // answers given
    int score = 0;         // right answers
    qint64 finalScore = 0; // the score that may enter the table
    QString listPath;      // the list drilled; its name goes in the table
};

// The table of the best eight scores. After a finished test it shows the result and, when the score
// earns a place, asks for the player's name, enters the row and stores the table, all before it
// becomes visible. Opened for viewing only, it shows the table alone.
class HighScoresDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int rowCount = highScoreTable::maxRows;

    // Without a result the window only shows the table.
    HighScoresDialog(QWidget* owner, const std::optional<TestResult>& result);

    bool viewOnly = false;
    // The name the name window handed over last; it stays for the next entry while the program runs.
    inline static QString newName;

    // Asks, and on Yes deletes the stored table and empties the rows on screen.
    void clearScores();
    void confirm();

    // The table's columns, left to right.
    enum Column { NameColumn, DateColumn, ListSizeColumn, ListNameColumn, ScoreColumn, columnCount };
    // The table: row 0 is the best score. A real table, so that a screen reader walks it cell by cell with
    // each cell's column and row, and the keyboard moves through it.

private:
    void buildControls();
    void loadCaptions();
    void loadHighScores();
    void offerScore();
    bool insertScore();
    void saveHighScores();
    void clearHighScores();
    void showViewOnlyLayout();

    void fitTable();
    // Shows m_rows in the table, the row boldRow (from 1; 0 for none) in bold, the rest of it empty.
    void showRows(int boldRow);

    std::optional<TestResult> m_result;
    // The table's rows, best first, as stored (or as shown when they could not be stored); the table shows
    // them and is never read back.
    QVector<highScoreTable::Row> m_rows;
    qint64 m_newScore = 0;
    highScoreTable::Row m_newRow; // the row insertScore makes and saveHighScores enters
    QString m_today;

private:
    // Controls; each carries its name as its object name.
    QTableWidget* tblHighScores;
    QGroupBox* frameScores;
    QLabel* lblTotalCaption;
    QLabel* lblTotal;
    QLabel* lblCorrectCaption;
    QLabel* lblCorrect;
    QLabel* lblPercentCaption;
    QLabel* lblPercent;
    QLabel* lblScore;
    QPushButton* btnOk;
    QPushButton* btnClear;
};
