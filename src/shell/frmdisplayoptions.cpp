/*
 * Shows the display choices as check boxes and applies each one as soon as it changes. Panel
 * choices leave only as signals, while sounds and large text are written to the store and read
 * back before they are announced. Form_Load runs last in the constructor and sets the boxes
 * through the same handlers as the learner's clicks. The master box and the panel boxes follow
 * each other, with one flag for each direction.
 */
#include "shell/frmdisplayoptions.h"

#include "widgets/layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/frmselectlanguage.h"
#include "services/modregistry.h"
#include "services/moglanguage.h"

using mogLanguage::translate;

namespace {
using layout::named;
using layout::px;

// Sizes in twips.
constexpr int indent = 300;          // the panel boxes stand under the master box
// At 15 twips a pixel, 3300 comes to 220 pixels.
constexpr int masterBoxWidth = 3300; // wide enough for the caption in the title bar
constexpr int buttonWidth = 1350;
constexpr int rowGap = 90;
constexpr int groupGap = 120;

} // namespace

frmDisplayOptions::frmDisplayOptions(QWidget* owner, const Panels& shown, const QString& languageName)
    : QDialog(owner), m_shown(shown), m_languageName(languageName)
{
    setObjectName(QStringLiteral("frmDisplayOptions"));
    setWindowFlags(layout::fixedDialogFlags);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();

    // The statistics boxes start ticked, the sound and large-text boxes cleared; the load below
    // moves them to the owner's state through their rules.
    for (QCheckBox* box : {chkShowAdvanced, chkShowStreak, chkShowSPW, chkElapsedTime})
        box->setChecked(true);

    // These connections come after the first ticks and before Form_Load, so only the latter's
    // changes run the handlers.
    connect(chkShowAdvanced, &QCheckBox::toggled, this, &frmDisplayOptions::chkShowAdvanced_Click);
    connect(chkShowStreak, &QCheckBox::toggled, this, &frmDisplayOptions::chkShowStreak_Click);
    connect(chkShowSPW, &QCheckBox::toggled, this, &frmDisplayOptions::chkShowSPW_Click);
    connect(chkElapsedTime, &QCheckBox::toggled, this, &frmDisplayOptions::chkElapsedTime_Click);
    connect(chkSounds, &QCheckBox::toggled, this, &frmDisplayOptions::chkSounds_Click);
    connect(chkLargeText, &QCheckBox::toggled, this, &frmDisplayOptions::chkLargeText_Click);
    connect(btnChange, &QPushButton::clicked, this, &frmDisplayOptions::btnChange_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmDisplayOptions::btnClose_Click);
    // Signals sent during this call find no listener outside, because the owner can connect only
    // after the constructor has returned.
    Form_Load();
}

void frmDisplayOptions::buildControls()
{
    chkShowAdvanced =
        named(new QCheckBox(QStringLiteral("Show Advanced Statistics"), this), "chkShowAdvanced");
    chkShowStreak = named(new QCheckBox(QStringLiteral("Show Streak"), this), "chkShowStreak");
    chkShowSPW = named(new QCheckBox(QStringLiteral("Show Seconds per Word"), this), "chkShowSPW");
    chkElapsedTime = named(new QCheckBox(QStringLiteral("Show Elapsed Time"), this), "chkElapsedTime");
    chkSounds = named(new QCheckBox(QStringLiteral("Sounds Enabled"), this), "chkSounds");
    chkLargeText = named(new QCheckBox(QStringLiteral("Large Text"), this), "chkLargeText");
    lblProgramLanguage = named(new QLabel(QStringLiteral("Program Language"), this), "lblProgramLanguage");
    lblProgramLanguage->setAlignment(Qt::AlignCenter);
    lblLanguage = named(new QLabel(this), "lblLanguage");
    lblLanguage->setAlignment(Qt::AlignCenter);
    QFont bold = lblLanguage->font();
    bold.setBold(true);
    lblLanguage->setFont(bold);
    btnChange = named(new QPushButton(QStringLiteral("Change"), this), "btnChange");
    btnClose = named(new QPushButton(QStringLiteral("Close"), this), "btnClose");
    // Enter presses Close unless the focus is on the other button.
    btnClose->setDefault(true);
    for (QPushButton* button : {btnChange, btnClose})
        button->setMinimumWidth(px(buttonWidth));

    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->setSpacing(px(rowGap));
    chkShowAdvanced->setMinimumWidth(px(masterBoxWidth));
    all->addWidget(chkShowAdvanced);
    // Each panel box gets a row that begins with a gap; added straight to the column, it would
    // stand flush with the master box.
    for (QCheckBox* panelBox : {chkShowStreak, chkShowSPW, chkElapsedTime}) {
        auto* row = new QHBoxLayout;
        row->addSpacing(px(indent));
        row->addWidget(panelBox);
        all->addLayout(row);
    }
    all->addSpacing(px(groupGap));
    all->addWidget(chkSounds);
    all->addWidget(chkLargeText);
    all->addSpacing(px(groupGap));
    all->addWidget(lblProgramLanguage);
    all->addWidget(lblLanguage);
    auto* change = new QHBoxLayout;
    // Equal stretches on both sides centre the button and keep it from filling the row.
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

// Relies on the statistics boxes being ticked on entry, because a shown panel does not tick its
// own box directly.
void frmDisplayOptions::Form_Load()
{
    const std::pair<bool, QCheckBox*> panels[] = {{m_shown.streak, chkShowStreak},
                                                  {m_shown.secPerWord, chkShowSPW},
                                                  {m_shown.elapsedTime, chkElapsedTime}};
    // If only streak is shown, the other two boxes are cleared and the master stays ticked,
    // because panelBoxChanged still finds streak ticked.
    for (const auto& [shown, box] : panels) {
        if (shown)
            chkShowAdvanced->setChecked(true);
        else
            box->setChecked(false);
    }
    chkSounds->setChecked(modRegistry::loadSoundsOn());
    chkLargeText->setChecked(modRegistry::readBool(modRegistry::getLargeTextSetting(), true));
    loadCaptions();
}

// Looks up each caption by its English text, not by what the control shows now, so it can run
// again after every change of language. The language name itself is not translated.
void frmDisplayOptions::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Display Options")));
    chkShowAdvanced->setText(translate(QStringLiteral("Show Advanced Statistics")));
    chkShowStreak->setText(translate(QStringLiteral("Show Streak")));
    chkShowSPW->setText(translate(QStringLiteral("Show Seconds per Word")));
    chkElapsedTime->setText(translate(QStringLiteral("Show Elapsed Time")));
    chkSounds->setText(translate(QStringLiteral("Sounds Enabled")));
    chkLargeText->setText(translate(QStringLiteral("Large Text")));
    lblProgramLanguage->setText(translate(QStringLiteral("Program Language")));
    btnChange->setText(translate(QStringLiteral("Change")));
    btnClose->setText(translate(QStringLiteral("Close")));
    lblLanguage->setText(m_languageName);
}

void frmDisplayOptions::chkShowAdvanced_Click(bool ticked)
{
    // Set by the panel rule to mirror the panel boxes: leave them as they are.
    if (m_panelRuleRunning)
        return;
    // Keeps panelBoxChanged out while the boxes change one by one; otherwise clearing the first of
    // three would tick the master again.
    m_masterRuleRunning = true;
    for (QCheckBox* box : {chkShowStreak, chkShowSPW, chkElapsedTime})
        box->setChecked(ticked);
    m_masterRuleRunning = false;
}

// Keeps the master ticked as long as at least one panel box is; clearing the last one clears it.
void frmDisplayOptions::panelBoxChanged()
{
    // While the master box sets all three, it must not be changed back half-way.
    if (m_masterRuleRunning)
        return;
    // The master now changes only to mirror the boxes. Without the flag, ticking streak alone
    // would tick all three.
    m_panelRuleRunning = true;
    chkShowAdvanced->setChecked(chkShowStreak->isChecked() || chkShowSPW->isChecked() ||
                                chkElapsedTime->isChecked());
    m_panelRuleRunning = false;
}

// The owner learns of the panel first, then the master is brought into line; the next two handlers
// keep the same order.
void frmDisplayOptions::chkShowStreak_Click(bool ticked)
{
    emit streakPanelToggled(ticked);
    panelBoxChanged();
}

void frmDisplayOptions::chkShowSPW_Click(bool ticked)
{
    emit secPerWordPanelToggled(ticked);
    panelBoxChanged();
}

void frmDisplayOptions::chkElapsedTime_Click(bool ticked)
{
    emit elapsedTimePanelToggled(ticked);
    panelBoxChanged();
}

void frmDisplayOptions::chkSounds_Click(bool ticked)
{
    modRegistry::saveSoundsOn(ticked);
    // Read back, so that a failed write leaves the old choice in force.
    emit soundsChanged(modRegistry::loadSoundsOn());
}

// Announces what the store returns after the write, not the tick itself, as the sounds handler
// does.
void frmDisplayOptions::chkLargeText_Click(bool ticked)
{
    modRegistry::saveLargeTextSetting(ticked);
    emit largeTextChanged(modRegistry::readBool(modRegistry::getLargeTextSetting(), true));
}

// The list runs modally. The language changes only if it is accepted with a non-empty choice; the
// captions are reloaded either way.
void frmDisplayOptions::btnChange_Click()
{
    frmSelectLanguage selectLanguage(this);
    if (selectLanguage.exec() == QDialog::Accepted && !selectLanguage.chosenLanguage().isEmpty()) {
        m_languageName = selectLanguage.chosenLanguage();
        // Goes out before loadCaptions, which gives a directly connected owner the chance to load
        // the new language first.
        emit languageChosen(m_languageName);
    }
    loadCaptions();
}

void frmDisplayOptions::btnClose_Click()
{
    close();
}
