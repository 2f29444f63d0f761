#pragma once

#include <QDialog>

#include "core/drillstate.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The test options: mode, order, number of words, direction and grammar checks for the next test.
// Ok writes the options it was given and the stored test modes; Cancel, Esc and the close box change
// nothing. Every rule also runs when code changes its control.
class TestOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens centred over its owner; wordsInList is the size of the open list, which a count may not pass.
    TestOptionsDialog(QWidget* owner, TestOptions& options, int wordsInList);

    void choosePractice();
    void chooseTestMode();
    void randomChanged();
    void chooseCount();
    void chooseAll();
    void countChanged();
    void chooseNormal();
    void chooseReverse();
    void chooseMixed();
    void confirm();
    void cancel();

private:
    void buildControls();
    void connectRules();
    void load();
    void loadCaptions();
    void updateDescription();
    QString descriptionText(const QString& key, bool asksCount) const;
    void reserveDescriptionSpace();

    TestOptions& m_options;
    const int m_wordsInList;
    QButtonGroup* m_modeGroup;
    QButtonGroup* m_countGroup;
    QButtonGroup* m_askGroup;

private:
    // Controls; each carries its name as its object name.
    QRadioButton* optModePractice;
    QRadioButton* optModeTest;
    QCheckBox* chkRandom;
    QFrame* frameTestModeOptions;
    QRadioButton* optWords;
    QLineEdit* txtNumWords;
    QLabel* lblWordsTxt;
    QRadioButton* optAll;
    QGroupBox* frameInfo;
    QLabel* lblInfo;
    QGroupBox* frameAsk;
    QRadioButton* optAskEnglish;
    QRadioButton* optAskGerman;
    QRadioButton* optAskMixed;
    QGroupBox* FrameGrammar;
    QLabel* lblGrammar;
    QCheckBox* chkGrammar;
    QLabel* lblNumWords;
    QPushButton* btnClose;
    QPushButton* btnCancel;
};
