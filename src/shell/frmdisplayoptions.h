#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class frmLexomand;

// The learner's display choices: the main window's statistics panels, sounds, large text and the
// interface language. Modeless and owned by the main window; every choice acts at once.
class frmDisplayOptions : public QDialog
{
    Q_OBJECT

  public:
    explicit frmDisplayOptions(frmLexomand* main);

    void Form_Load();
    void loadCaptions();

    void chkShowAdvanced_Click(bool ticked);
    void chkShowStreak_Click(bool ticked);
    void chkShowSPW_Click(bool ticked);
    void chkElapsedTime_Click(bool ticked);
    void chkSounds_Click(bool ticked);
    void chkLargeText_Click(bool ticked);
    void btnChange_Click();
    void btnClose_Click();

    QCheckBox* chkShowAdvanced;
    QCheckBox* chkShowStreak;
    QCheckBox* chkShowSPW;
    QCheckBox* chkElapsedTime;
    QCheckBox* chkSounds;
    QCheckBox* chkLargeText;
    QLabel* lblProgramLanguage;
    QLabel* lblLanguage;
    QPushButton* btnChange;
    QPushButton* btnClose;

  private:
    void buildControls();
    void panelBoxChanged(QGroupBox* panel, bool ticked);

    frmLexomand* m_main;
    // The master box and the panel boxes set each other; these stop the echo of either rule.
    bool m_masterRuleRunning = false;
    bool m_panelRuleRunning = false;
};
