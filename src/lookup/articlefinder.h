#pragma once

#include <QDialog>

#include "core/textlist.h"
#include "core/wordsearch.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Tells the article of a noun: the learner types the noun alone and sees the whole entry of the list,
// article included. Modal; it reads the list file itself when it opens. When the list cannot be read or
// holds no noun, the window stays open, disabled, with the reason in its result label.
class ArticleFinder : public QDialog
{
    Q_OBJECT

public:
    // listPath: the list open in the main window (empty when none is).
    ArticleFinder(QWidget* owner, const QString& listPath);

    // The noun entries of the list, in list order.
    const TextList& nouns() const { return m_nouns; }

    // Reads the nouns of the list; false (after saying why, unless there is no list) when it cannot.
    bool loadNouns();
    void disableWithMessage(const QString& text);
    void findArticle();
    // Enter finds; Alt with a letter types the German special characters.
    bool keyInNoun(int keyCode, int modifierMask);

private:
    void buildControls();
    void load();
    void loadCaptions();

    const QString m_listPath;
    TextList m_nouns;
    wordSearch::NounIndex m_index;

private:
    // Controls; each carries its name as its object name.
    QLabel* lblEnterNoun;
    QLineEdit* txtNounIn;
    QPushButton* btnFind;
    QLabel* lblWholeWord;
};
