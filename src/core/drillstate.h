#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "core/workinglist.h"

// Which side of a list a test asks: Normal shows the second column and expects the first, Reverse shows the
// first and expects the second, Mixed asks each pair once in a direction drawn for it.
enum class Direction { Normal, Reverse, Mixed };

// The options of the next test, as the test options window edits them and the settings store keeps them.
struct TestOptions
{
    bool practice = false; // practice: wrong pairs come back until all are right; test: each asked once
    bool random = false;   // pairs asked in random order, else in list order
    bool allPairs = false; // every pair, else chosenCount of them
    Direction direction = Direction::Reverse;
    bool capitalReminder = false; // remind the learner to capitalise nouns
    int chosenCount = 0;
};

// The state of one running drill, which a drill controller owns; the test cycle (drillcycle.h) works on it.
// The working lists are kept in step and position counts from 1; they hold the pairs still to ask and give
// or drop any of them in O(log n).
struct DrillState
{
    int total = 0;             // answers given in this test
    int score = 0;             // right answers in this test
    QString answer;            // the answer expected for the question on screen
    QString question;          // the question on screen
    int position = 1;          // index of the pair on screen in the working lists
    int pairCount = 0;         // pairs in the open list
    WorkingList answers;       // the answers still to ask
    WorkingList questions;     // their questions
    QStringList missedAnswers; // pairs answered wrongly, for the review, in the order of their first miss
    QStringList missedQuestions;
    // The pairs of missedAnswers and missedQuestions, so that a pair missed again is found without a scan.
    QSet<std::pair<QString, QString>> missedPairs;
    int testLimit = 0; // the number progress must reach for the test to end
    // Which side of the list each pair is asked from, for a window that must know the language on screen:
    // reversed when the test asks the Reverse way, and in a Mixed test the pairs asked the other way round,
    // by their place in the working lists as the test began (empty when no pair is turned).
    bool reversed = false;
    std::vector<bool> turned;
    bool questionFromFirstColumn = false; // the question on screen is from the list's first column

    int currentStreak = 0;
    int longestStreak = 0;
    qint64 elapsedSeconds = 0;
    bool lastWasCorrect = false;
    int progress = 0;
};
