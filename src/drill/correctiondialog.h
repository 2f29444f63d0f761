#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// Shown after every wrong answer: the question, the right answer and the struck-out guess. The learner
// copies the right answer into inputBox, which only ever holds a beginning of it, before the test goes on.
class CorrectionDialog : public QDialog
{
    Q_OBJECT

public:
    // question and answer are the pair asked, attempt what the learner typed; largeText chooses the
    // large layout.
    CorrectionDialog(QWidget* owner, const QString& question, const QString& answer, const QString& attempt,
                     bool largeText);

    // Closes when the typed answer is right; otherwise shows it and lets the learner start again.
    void checkCorrection();
    // Cuts the input back to a beginning of the answer and puts the caret at its end.
    void retypedChanged();
    // Enter presses Ok; every other key may type a German special character.
    bool keyInRetyped(int keyCode, int modifierMask);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void load(const QString& question, const QString& attempt);
    void loadCaptions();
    void sizeText();
    void showNextCharacter();

    const QString m_answer;
    const bool m_largeText;

private:
    // Controls; each carries its name as its object name.
    QLineEdit* dispEng;
    QLineEdit* dispGer;
    QLineEdit* dispGuess;
    QLineEdit* inputBox;
    QPushButton* OKbutton;
    QLabel* lblEnglish;
    QLabel* lblGerman;
    QLabel* lblYourGuess;
    QLabel* Label1;
};
