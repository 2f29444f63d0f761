/*
 * Lets the learner switch statistics panels, sounds, large text and spoken questions, and change
 * the interface language. Once the handlers are connected, a tick made by hand or by code runs
 * through them: the panel handlers announce it by signal, the others store it and then pass on
 * what the store returns. The constructor first ticks the statistics boxes, then connects, then
 * loads, and load depends on that order. Two flags keep the master box and the panel boxes from
 * answering each other.
 */
#include "shell/displayoptionsdialog.h"

#include "widgets/layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/languagedialog.h"
#include "services/settingsstore.h"
#include "services/speech.h"
#include "services/uitext.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// Sizes in twips.
constexpr int indent = 300;          // the panel boxes stand under the master box
constexpr int masterBoxWidth = 3300; // wide enough for the caption in the title bar
constexpr int buttonWidth = 1350;
constexpr int rowGap = 90;
constexpr int groupGap = 120;

} // namespace

DisplayOptionsDialog::DisplayOptionsDialog(QWidget* owner, const Panels& shown, const QString& languageName)
    : QDialog(owner), m_shown(shown), m_languageName(languageName)
{
    setObjectName(QStringLiteral("frmDisplayOptions"));
    setWindowFlags(layout::fixedDialogFlags);
    // Closing deletes the dialog, so it must be created with new, and a plain pointer to it is
    // dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();

    // The statistics boxes start ticked, the sound and large-text boxes cleared; the load below
    // moves them to the owner's state through their rules.
    for (QCheckBox* box : {chkShowAdvanced, chkShowStreak, chkShowSPW, chkElapsedTime})
        box->setChecked(true);

    // toggled fires for setChecked as well as for clicks, but only when the state really changes.
    // Connecting after the ticking above keeps those first ticks silent, while the changes made by
    // load do reach the handlers.
    connect(chkShowAdvanced, &QCheckBox::toggled, this, &DisplayOptionsDialog::toggleAdvanced);
    connect(chkShowStreak, &QCheckBox::toggled, this, &DisplayOptionsDialog::toggleStreak);
    connect(chkShowSPW, &QCheckBox::toggled, this, &DisplayOptionsDialog::toggleSecondsPerWord);
    connect(chkElapsedTime, &QCheckBox::toggled, this, &DisplayOptionsDialog::toggleElapsedTime);
    connect(chkSounds, &QCheckBox::toggled, this, &DisplayOptionsDialog::toggleSounds);
    connect(chkLargeText, &QCheckBox::toggled, this, &DisplayOptionsDialog::toggleLargeText);
    connect(chkSpeakQuestions, &QCheckBox::toggled, this, &DisplayOptionsDialog::toggleSpeakQuestions);
    connect(btnChange, &QPushButton::clicked, this, &DisplayOptionsDialog::chooseLanguage);
    connect(btnClose, &QPushButton::clicked, this, &DisplayOptionsDialog::confirm);
    load();
}

// Creates the controls with English captions, which load then replaces with translated ones. It
// must run before any control pointer is used, because the pointers hold nothing until then.
void DisplayOptionsDialog::buildControls()
{
    chkShowAdvanced =
        named(new QCheckBox(QStringLiteral("Show Advanced Statistics"), this), "chkShowAdvanced");
    chkShowStreak = named(new QCheckBox(QStringLiteral("Show Streak"), this), "chkShowStreak");
    chkShowSPW = named(new QCheckBox(QStringLiteral("Show Seconds per Word"), this), "chkShowSPW");
    chkElapsedTime = named(new QCheckBox(QStringLiteral("Show Elapsed Time"), this), "chkElapsedTime");
    chkSounds = named(new QCheckBox(QStringLiteral("Sounds Enabled"), this), "chkSounds");
    chkLargeText = named(new QCheckBox(QStringLiteral("Large Text"), this), "chkLargeText");
    chkSpeakQuestions =
        named(new QCheckBox(QStringLiteral("Speak each question"), this), "chkSpeakQuestions");
    lblProgramLanguage = named(new QLabel(QStringLiteral("Program Language"), this), "lblProgramLanguage");
    lblProgramLanguage->setAlignment(Qt::AlignCenter);
    lblLanguage = named(new QLabel(this), "lblLanguage");
    lblLanguage->setAlignment(Qt::AlignCenter);
    QFont bold = lblLanguage->font();
    bold.setBold(true);
    lblLanguage->setFont(bold);
    btnChange = named(new QPushButton(QStringLiteral("Change"), this), "btnChange");
    btnClose = named(new QPushButton(QStringLiteral("Close"), this), "btnClose");
    btnClose->setDefault(true);
    for (QPushButton* button : {btnChange, btnClose})
        button->setMinimumWidth(px(buttonWidth));

    auto* all = new QVBoxLayout(this);
    // Ties the dialog to the size its layout asks for, so it adapts by itself when translated
    // captions are longer or shorter.
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->setSpacing(px(rowGap));
    chkShowAdvanced->setMinimumWidth(px(masterBoxWidth));
    all->addWidget(chkShowAdvanced);
    for (QCheckBox* panelBox : {chkShowStreak, chkShowSPW, chkElapsedTime}) {
        auto* row = new QHBoxLayout;
        row->addSpacing(px(indent));
        row->addWidget(panelBox);
        all->addLayout(row);
    }
    all->addSpacing(px(groupGap));
    all->addWidget(chkSounds);
    all->addWidget(chkLargeText);
    all->addWidget(chkSpeakQuestions);
    all->addSpacing(px(groupGap));
    all->addWidget(lblProgramLanguage);
    all->addWidget(lblLanguage);
    auto* change = new QHBoxLayout;
    change->addStretch();
    change->addWidget(btnChange);
    change->addStretch();
    all->addLayout(change);
    all->addSpacing(px(groupGap));
    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(btnClose);
    close->addStretch();
    all->addLayout(close);
}

// Moves the boxes from their starting state to the owner's panels and the stored settings. The
// statistics boxes must be ticked on entry: a shown panel only makes sure of the master box, and a
// hidden one only clears its own.
void DisplayOptionsDialog::load()
{
    const std::pair<bool, QCheckBox*> panels[] = {{m_shown.streak, chkShowStreak},
                                                  {m_shown.secPerWord, chkShowSPW},
                                                  {m_shown.elapsedTime, chkElapsedTime}};
    // With streak and elapsed time shown and seconds per word hidden, only chkShowSPW is cleared
    // and the master stays ticked. With all three hidden, clearing the last box makes
    // panelBoxChanged clear the master too.
    for (const auto& [shown, box] : panels) {
        if (shown)
            chkShowAdvanced->setChecked(true);
        else
            box->setChecked(false);
    }
    // When opened, a stored "on" ticks the cleared box and so runs toggleSounds, which writes the
    // same value back. A stored "off" changes nothing and runs no handler. The two boxes below
    // behave alike.
    chkSounds->setChecked(settingsStore::loadSoundsOn());
    chkLargeText->setChecked(settingsStore::readBool(settingsStore::getLargeTextSetting(), true));
    chkSpeakQuestions->setChecked(settingsStore::loadSpeakQuestions());
    loadCaptions();
}

void DisplayOptionsDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Display Options")));
    chkShowAdvanced->setText(translate(QStringLiteral("Show Advanced Statistics")));
    chkShowStreak->setText(translate(QStringLiteral("Show Streak")));
    chkShowSPW->setText(translate(QStringLiteral("Show Seconds per Word")));
    chkElapsedTime->setText(translate(QStringLiteral("Show Elapsed Time")));
    chkSounds->setText(translate(QStringLiteral("Sounds Enabled")));
    chkLargeText->setText(translate(QStringLiteral("Large Text")));
    chkSpeakQuestions->setText(translate(QStringLiteral("Speak each question")));
    lblProgramLanguage->setText(translate(QStringLiteral("Program Language")));
    btnChange->setText(translate(QStringLiteral("Change")));
    btnClose->setText(translate(QStringLiteral("Close")));
    lblLanguage->setText(m_languageName);
}

// Passes the master's state to the three panel boxes. Those that really change fire their own
// handlers, so the owner hears of each panel separately.
void DisplayOptionsDialog::toggleAdvanced(bool ticked)
{
    // Set by the panel rule to mirror the panel boxes: leave them as they are.
    if (m_panelRuleRunning)
        return;
    // Without this flag, unticking the master would be undone at the first box: with streak
    // cleared and the other two still ticked, panelBoxChanged would tick the master again.
    m_masterRuleRunning = true;
    for (QCheckBox* box : {chkShowStreak, chkShowSPW, chkElapsedTime})
        box->setChecked(ticked);
    m_masterRuleRunning = false;
}

void DisplayOptionsDialog::panelBoxChanged()
{
    // While the master box sets all three, it must not be changed back half-way.
    if (m_masterRuleRunning)
        return;
    // Ticking one of three cleared boxes ticks the master; without this flag toggleAdvanced would
    // then tick the other two as well.
    m_panelRuleRunning = true;
    chkShowAdvanced->setChecked(chkShowStreak->isChecked() || chkShowSPW->isChecked() ||
                                chkElapsedTime->isChecked());
    m_panelRuleRunning = false;
}

void DisplayOptionsDialog::toggleStreak(bool ticked)
{
    emit streakPanelToggled(ticked);
    panelBoxChanged();
}

void DisplayOptionsDialog::toggleSecondsPerWord(bool ticked)
{
    emit secPerWordPanelToggled(ticked);
    panelBoxChanged();
}

void DisplayOptionsDialog::toggleElapsedTime(bool ticked)
{
    emit elapsedTimePanelToggled(ticked);
    panelBoxChanged();
}

void DisplayOptionsDialog::toggleSounds(bool ticked)
{
    settingsStore::saveSoundsOn(ticked);
    // Read back, so that a failed write leaves the old choice in force.
    emit soundsChanged(settingsStore::loadSoundsOn());
}

void DisplayOptionsDialog::toggleLargeText(bool ticked)
{
    settingsStore::saveLargeTextSetting(ticked);
    emit largeTextChanged(settingsStore::readBool(settingsStore::getLargeTextSetting(), true));
}

void DisplayOptionsDialog::toggleSpeakQuestions(bool ticked)
{
    settingsStore::saveSpeakQuestions(ticked);
    // Read back, so that a failed write leaves the old choice in force.
    Speech::instance().setSpeakQuestions(settingsStore::loadSpeakQuestions());
}

// Cancelling the language list, or accepting it with nothing chosen, keeps the language and sends
// no signal.
void DisplayOptionsDialog::chooseLanguage()
{
    LanguageDialog selectLanguage(this);
    if (selectLanguage.exec() == QDialog::Accepted && !selectLanguage.chosenLanguage().isEmpty()) {
        m_languageName = selectLanguage.chosenLanguage();
        // Sent before loadCaptions, so that an owner that switches the language in a directly
        // connected slot has done so when the captions are translated again.
        emit languageChosen(m_languageName);
    }
    loadCaptions();
}

// Nothing is left to store or announce here, since each choice was passed on when it was made.
void DisplayOptionsDialog::confirm()
{
    close();
}
