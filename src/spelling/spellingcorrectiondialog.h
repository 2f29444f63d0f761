#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Shown after every wrong spelling: the word and the struck-out attempt. The learner types the word here
// before the test goes on; any text may be typed, only Ok checks it.
class SpellingCorrectionDialog : public QDialog
{
    Q_OBJECT

public:
    // word: the word being spelled, which is also the right answer; attempt: what the learner typed.
    SpellingCorrectionDialog(QWidget* owner, const QString& word, const QString& attempt);

    // Closes when the word is typed right; otherwise says what to type and empties the box.
    void checkCorrection();
    // Enter presses Ok; every other key may type a German special character.
    bool keyInRetyped(int keyCode, int modifierMask);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void load(const QString& attempt);

    const QString m_word;

private:
    // Controls; each carries its name as its object name.
    QLineEdit* dispEng;
    QLineEdit* dispGuess;
    QLineEdit* inputBox;
    QPushButton* OKbutton;
    QLabel* lblEnglish;
    QLabel* lblYourGuess;
    QLabel* Label1;
};
