#include "shell/frmdisplayoptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/frmselectlanguage.h"
#include "services/modregistry.h"
#include "services/moglanguage.h"
#include "shell/frmlexomand.h"

using mogLanguage::translate;

namespace {
constexpr int indent = 20; // the panel boxes stand under the master box

template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

frmDisplayOptions::frmDisplayOptions(frmLexomand* main) : QDialog(main), m_main(main)
{
    setObjectName(QStringLiteral("frmDisplayOptions"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();

    // The statistics boxes start ticked, the sound and large-text boxes cleared; the load below
    // moves them to the main window's state through their rules.
    for (QCheckBox* box : {chkShowAdvanced, chkShowStreak, chkShowSPW, chkElapsedTime})
        box->setChecked(true);

    connect(chkShowAdvanced, &QCheckBox::toggled, this, &frmDisplayOptions::chkShowAdvanced_Click);
    connect(chkShowStreak, &QCheckBox::toggled, this, &frmDisplayOptions::chkShowStreak_Click);
    connect(chkShowSPW, &QCheckBox::toggled, this, &frmDisplayOptions::chkShowSPW_Click);
    connect(chkElapsedTime, &QCheckBox::toggled, this, &frmDisplayOptions::chkElapsedTime_Click);
    connect(chkSounds, &QCheckBox::toggled, this, &frmDisplayOptions::chkSounds_Click);
    connect(chkLargeText, &QCheckBox::toggled, this, &frmDisplayOptions::chkLargeText_Click);
    connect(btnChange, &QPushButton::clicked, this, &frmDisplayOptions::btnChange_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmDisplayOptions::btnClose_Click);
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
    btnClose->setDefault(true);
    for (QPushButton* button : {btnChange, btnClose})
        button->setMinimumWidth(90);

    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->setSpacing(6);
    // Wide enough for the caption in the title bar.
    chkShowAdvanced->setMinimumWidth(220);
    all->addWidget(chkShowAdvanced);
    for (QCheckBox* panelBox : {chkShowStreak, chkShowSPW, chkElapsedTime}) {
        auto* row = new QHBoxLayout;
        row->addSpacing(indent);
        row->addWidget(panelBox);
        all->addLayout(row);
    }
    all->addSpacing(8);
    all->addWidget(chkSounds);
    all->addWidget(chkLargeText);
    all->addSpacing(8);
    all->addWidget(lblProgramLanguage);
    all->addWidget(lblLanguage);
    auto* change = new QHBoxLayout;
    change->addStretch();
    change->addWidget(btnChange);
    change->addStretch();
    all->addLayout(change);
    all->addSpacing(8);
    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(btnClose);
    close->addStretch();
    all->addLayout(close);
}

void frmDisplayOptions::Form_Load()
{
    setWindowIcon(m_main->windowIcon());
    const std::pair<QGroupBox*, QCheckBox*> panels[] = {{m_main->fraStreak, chkShowStreak},
                                                        {m_main->fraSecPerWord, chkShowSPW},
                                                        {m_main->freElapsedTime, chkElapsedTime}};
    // isHidden, not isVisible: the panels count as shown even while the main window itself is hidden.
    for (const auto& [panel, box] : panels) {
        if (!panel->isHidden())
            chkShowAdvanced->setChecked(true);
        else
            box->setChecked(false);
    }
    chkSounds->setChecked(modRegistry::loadSoundsOn());
    chkLargeText->setChecked(modRegistry::readBool(modRegistry::getLargeTextSetting(), true));
    loadCaptions();
}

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
    lblLanguage->setText(m_main->currentLanguage);
}

void frmDisplayOptions::chkShowAdvanced_Click(bool ticked)
{
    // Set by the panel rule to mirror the panel boxes: leave them as they are.
    if (m_panelRuleRunning) return;
    m_masterRuleRunning = true;
    for (QCheckBox* box : {chkShowStreak, chkShowSPW, chkElapsedTime})
        box->setChecked(ticked);
    m_masterRuleRunning = false;
}

void frmDisplayOptions::panelBoxChanged(QGroupBox* panel, bool ticked)
{
    panel->setVisible(ticked);
    // While the master box sets all three, it must not be changed back half-way.
    if (m_masterRuleRunning) return;
    m_panelRuleRunning = true;
    chkShowAdvanced->setChecked(chkShowStreak->isChecked() || chkShowSPW->isChecked() ||
                                chkElapsedTime->isChecked());
    m_panelRuleRunning = false;
}

void frmDisplayOptions::chkShowStreak_Click(bool ticked)
{
    panelBoxChanged(m_main->fraStreak, ticked);
}

void frmDisplayOptions::chkShowSPW_Click(bool ticked)
{
    panelBoxChanged(m_main->fraSecPerWord, ticked);
}

void frmDisplayOptions::chkElapsedTime_Click(bool ticked)
{
    panelBoxChanged(m_main->freElapsedTime, ticked);
}

void frmDisplayOptions::chkSounds_Click(bool ticked)
{
    modRegistry::saveSoundsOn(ticked);
    // Read back, so that a failed write leaves the old choice in force.
    m_main->soundsOn = modRegistry::loadSoundsOn();
}

void frmDisplayOptions::chkLargeText_Click(bool ticked)
{
    modRegistry::saveLargeTextSetting(ticked);
    m_main->LargeText = modRegistry::readBool(modRegistry::getLargeTextSetting(), true);
    m_main->doLargeText();
}

void frmDisplayOptions::btnChange_Click()
{
    frmSelectLanguage selectLanguage(m_main, this);
    selectLanguage.exec();
    loadCaptions();
}

void frmDisplayOptions::btnClose_Click()
{
    close();
}
