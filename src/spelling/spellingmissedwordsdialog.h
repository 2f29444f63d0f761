#pragma once

#include "drill/missedwordsdialog.h"

// The review at the end of a spelling test: the words spelled wrongly beside their translations, saved as
// a two-column list (the translation first, the word second) as the main drill's review saves its pairs.
// Narrower than that review, and laid out by the window's height.
class SpellingMissedWordsDialog : public MissedWordsDialog
{
    Q_OBJECT

public:
    // answers: the translations; questions: the words spelled wrongly, in step with them.
    SpellingMissedWordsDialog(QWidget* owner, const QStringList& answers, const QStringList& questions);

    // Runs each time the window is sized: the width is fixed, the height at least its minimum, and the lists
    // and buttons follow the height.
    void fitToSize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The design's width, or wider where the three buttons need it.
    int m_width = 0;
    // How much lower than the design the lists begin, under captions grown for a larger font.
    int m_listsLower = 0;
};
