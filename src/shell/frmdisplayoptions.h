#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The learner's display choices: the statistics panels, sounds, large text and the interface language.
// Modeless; every choice is stored at once and announced, so that the owner can follow it.
class frmDisplayOptions : public QDialog
{
    Q_OBJECT

public:
    // Which statistics panels the owner shows now.
    struct Panels
    {
        bool streak = true;
        bool secPerWord = true;
        bool elapsedTime = true;
    };
    frmDisplayOptions(QWidget* owner, const Panels& shown, const QString& languageName);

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

signals:
    void streakPanelToggled(bool shown);
    void secPerWordPanelToggled(bool shown);
    void elapsedTimePanelToggled(bool shown);
    void soundsChanged(bool on);    // the stored choice, read back after the write
    void largeTextChanged(bool on); // likewise
    void languageChosen(const QString& languageName);

private:
    void buildControls();
    void panelBoxChanged();

    Panels m_shown;
    QString m_languageName;
    // The master box and the panel boxes set each other; these stop the echo of either rule.
    bool m_masterRuleRunning = false;
    bool m_panelRuleRunning = false;

private:
    // Controls; each carries its name as its object name.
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
};
