#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmLexomand;

// The test options: mode, order, number of words, direction and grammar checks for the next test.
// Works on the main window's state, which Ok writes together with the stored test modes; Cancel, Esc
// and the close box change nothing. Every rule also runs when code changes its control.
class frmTestMode : public QDialog
{
    Q_OBJECT

  public:
    // Opens centred over the opener (the main window when none is given).
    explicit frmTestMode(frmLexomand* main, QWidget* opener = nullptr);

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
    QGroupBox* FrameGrammar;
    QLabel* lblGrammar;
    QCheckBox* chkGrammar;
    QLabel* lblNumWords;
    QPushButton* btnClose;
    QPushButton* btnCancel;

    void optModePractice_Click();
    void optModeTest_Click();
    void chkRandom_Click();
    void optWords_Click();
    void optAll_Click();
    void txtNumWords_Change();
    void optAskEnglish_Click();
    void optAskGerman_Click();
    void btnClose_Click();
    void btnCancel_Click();

  private:
    void buildControls();
    void connectRules();
    void Form_Load();
    void loadCaptions();
    void updateDescription();
    QString descriptionText(const QString& key, bool asksCount) const;
    void reserveDescriptionSpace();

    frmLexomand* m_main;
    QButtonGroup* m_modeGroup;
    QButtonGroup* m_countGroup;
    QButtonGroup* m_askGroup;
};
