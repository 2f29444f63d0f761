#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

#include "core/workinglist.h"

// The options of the next test, as the test options window edits them and the settings store keeps them.
struct TestOptions
{
    bool ModeIsPractice = false; // practice: wrong pairs come back until all are right; test: each asked once
    bool doRandom = false;       // pairs asked in random order, else in list order
    bool optAll = false;         // every pair, else selectedNumWords of them
    bool askEnglish = false;     // Normal direction: the second column is shown, the first typed
    bool checkGrammar = false;   // remind the learner to capitalise nouns
    int selectedNumWords = 0;
};

// The state of one running drill. The vocabulary drill and the Spelling Helper each own one; the test
// cycle (drillcycle.h) works on it. The working lists are kept in step and recNum counts from 1; they hold
// the pairs still to ask and give or drop any of them in O(log n).
struct DrillState
{
    int total = 0;        // answers given in this test
    int score = 0;        // right answers in this test
    QString ger;          // the answer expected for the question on screen
    QString eng;          // the question on screen
    int recNum = 1;       // index of the pair on screen in the working lists
    int totNum = 0;       // pairs in the open list
    WorkingList gerList;  // working answers
    WorkingList engList;  // working questions
    QStringList wrongGer; // pairs answered wrongly, for the review, in the order of their first wrong answer
    QStringList wrongEng;
    // The pairs of wrongGer and wrongEng, so that a pair answered wrongly again is found without a scan.
    QSet<std::pair<QString, QString>> wrongRecorded;
    int TestLimit = 0; // the number progress must reach for the test to end

    int currentStreak = 0;
    int longestStreak = 0;
    qint64 elapsedSeconds = 0;
    bool lastWasCorrect = false;
    int progress = 0;
};
