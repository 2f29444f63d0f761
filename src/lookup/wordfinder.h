#pragma once

#include <QDialog>

#include "core/textlist.h"
#include "core/wordsearch.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;
class ListRowsModel;
class PairedView;
class SpeakControl;

// Finds the pairs of a two-column list whose question or answer holds a text, without regard to case, and
// shows them side by side. Modeless; it reads the list file itself when it opens and reports its end by
// finished(), however it is closed. It is deleted when it closes.
class WordFinder : public QDialog
{
    Q_OBJECT

public:
    // listPath: the list open in the main window (empty when none is).
    WordFinder(QWidget* owner, const QString& listPath);

    // The pairs read from the list, answer and question of pair i at index i.
    const TextList& gerItems() const { return m_gerItems; }
    const TextList& engItems() const { return m_engItems; }
    // The rows shown now in each list.
    const ListRowsModel& germanRows() const { return *m_germanRows; }
    const ListRowsModel& englishRows() const { return *m_englishRows; }

    void loadFinderList();
    void findGerman();
    void findEnglish();
    // Enter searches; Alt with a letter types the German special characters into the answer box only.
    bool keyInGermanSearch(int keyCode, int modifierMask);
    bool keyInEnglishSearch(int keyCode, int modifierMask);

private:
    void buildControls();
    void load();
    void loadCaptions();
    void setItems(TextList answers, TextList questions);
    // Enter and the buttons: shows the pairs found by searching one side for what its box holds, then
    // empties both boxes for the next search.
    void search(QLineEdit* box, const wordSearch::SideIndex& side, QLabel* searchedLabel, QLabel* otherLabel);
    // The pairs found for what the box holds, the box left as it is; nothing for an empty box.
    void showFound(QLineEdit* box, const wordSearch::SideIndex& side, QLabel* searchedLabel,
                   QLabel* otherLabel);
    // A box's text changed as the learner typed: its search follows once the keys that came meanwhile are in.
    void typed(bool german);
    void searchAsTyped();

    const QString m_listPath;
    TextList m_gerItems;
    TextList m_engItems;
    wordSearch::SideIndex m_gerIndex;
    wordSearch::SideIndex m_engIndex;
    ListRowsModel* m_germanRows;
    ListRowsModel* m_englishRows;
    PairedView* m_pairs;
    QTimer* m_typing;            // coalesces the keys typed while a search runs
    bool m_typedGerman = false;  // the box typed in last
    bool m_clearing = false;     // the boxes are emptied after a search, not typed in
    bool m_showingFound = false; // the lists show found pairs, not the message that none was found
    // F9 and the Speak button: the selected result on the side the learner was last in, with its voice.
    SpeakControl* m_speak = nullptr;

private:
    // Controls; each carries its name as its object name.
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Line1;
    QLabel* lblEngSearch;
    QLabel* lblGerSearch;
    QListView* lstEnglish;
    QListView* lstGerman;
    QLineEdit* txtEnglishIn;
    QLineEdit* txtGermanIn;
    QPushButton* btnEnglish;
    QPushButton* btnGerman;
    QLabel* lblFound;
};
