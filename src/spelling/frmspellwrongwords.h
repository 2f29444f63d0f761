#pragma once

#include "drill/frmwrongwords.h"

// The review at the end of a spelling test: the words spelled wrongly beside their translations, saved as
// a two-column list (the translation first, the word second) as the main drill's review saves its pairs.
// Narrower than that review, and laid out by the window's height.
class frmSpellWrongWords : public frmWrongWords
{
    Q_OBJECT

public:
    // wrongGer: the translations; wrongEng: the words spelled wrongly, in step with them.
    frmSpellWrongWords(QWidget* owner, const QStringList& wrongGer, const QStringList& wrongEng);

    // Runs each time the window is sized: the width is fixed, the height at least its minimum, and the lists
    // and buttons follow the height.
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
