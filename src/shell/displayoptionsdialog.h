#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The learner's display choices: the statistics panels, sounds, large text, reading each question aloud and
// the interface language.
// Modeless; every choice is stored at once and announced, so that the owner can follow it.
class DisplayOptionsDialog : public QDialog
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
    DisplayOptionsDialog(QWidget* owner, const Panels& shown, const QString& languageName);

    void load();
    void loadCaptions();

    void toggleAdvanced(bool ticked);
    void toggleStreak(bool ticked);
    void toggleSecondsPerWord(bool ticked);
    void toggleElapsedTime(bool ticked);
    void toggleSounds(bool ticked);
    void toggleLargeText(bool ticked);
    void toggleSpeakQuestions(bool ticked);
    void chooseLanguage();
    void confirm();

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
    QCheckBox* chkSpeakQuestions;
    QLabel* lblProgramLanguage;
    QLabel* lblLanguage;
    QPushButton* btnChange;
    QPushButton* btnClose;
};
