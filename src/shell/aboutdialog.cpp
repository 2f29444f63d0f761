/*
 * Builds and fills the About window. The constructor creates the controls and their layout,
 * connects the two buttons and then calls load, which puts in the translated texts and takes the
 * first memory reading through showMemory; Refresh repeats only that reading. The figures come in
 * bytes from physicalMemory, and aboutMemoryTexts turns them into texts with a flag for low
 * memory. load writes to the controls without checking them, so buildControls must have run before
 * it.
 */
#include "shell/aboutdialog.h"

#include "widgets/layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/sysmemory.h"
#include "services/uitext.h"
#include "core/aboutmemory.h"
#include "widgets/accessiblename.h"
#include "widgets/addressbox.h"
#include "widgets/appearance.h"
#include "shell/contactaddresses.h"
#include "shell/splashscreen.h"
#include "widgets/wrappedlabel.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// Sizes in twips.
constexpr int textWidth = 5100; // the wrapped texts beside the program's picture
// Wrap width of the updates text, which has no picture beside it.
constexpr int contactWidth = 6000;
// A twip is 1/1440 inch, so 1350 twips are 90 pixels at 96 dpi.
constexpr int buttonWidth = 1350;
constexpr int pictureGap = 180; // between the picture and the texts beside it
constexpr int lineGap = 60;
constexpr int paragraphGap = 90;

} // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Set before the window is first shown, because changing the flags hides a visible window.
    setWindowFlags(layout::fixedDialogFlags);
    buildControls();
    connect(btnRefresh, &QPushButton::clicked, this, &AboutDialog::refreshMemory);
    connect(cmdOK, &QPushButton::clicked, this, &AboutDialog::confirm);
    load();
}

// The English texts set here are replaced in load, except that of lblNote, which is the same in
// every interface language.
void AboutDialog::buildControls()
{
    picIcon = named(new QLabel(this), "picIcon");
    picIcon->setPixmap(appearance::programPicture());

    lblTitle = named(new QLabel(QStringLiteral("Lexomand"), this), "lblTitle");
    QFont titleFont = lblTitle->font();
    // Where Times New Roman is not installed, the generic serif family and the style hint still
    // lead to a serif font.
    titleFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("serif")});
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = named(new QLabel(QStringLiteral("Version"), this), "lblVersion");
    lblDescription = named(new QLabel(this), "lblDescription");
    lblNote = named(new QLabel(this), "lblNote");
    lblNote->setText(QStringLiteral("Viel Erfolg beim Lernen! Good luck with your German."));

    // A sunken line draws grey over white: the divider between the program and its contacts.
    Line1 = named(new QFrame(this), "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    lblUpdates = named(new QLabel(this), "lblUpdates");
    txtUpdatesAddress = named(new AddressBox(contactAddresses::updates(), this), "txtUpdatesAddress");
    lblProgrammer = named(new QLabel(this), "lblProgrammer");
    lblEmail = named(new QLabel(this), "lblEmail");
    txtEmail = named(new AddressBox(contactAddresses::contact(), this), "txtEmail");
    txtWeb = named(new AddressBox(contactAddresses::web(), this), "txtWeb");

    Frame1 = named(new QGroupBox(QStringLiteral("System Memory"), this), "Frame1");
    lblTotalTxt = named(new QLabel(QStringLiteral("Total"), Frame1), "lblTotalTxt");
    lblTotalPhys = named(new QLabel(QStringLiteral("0000 kb"), Frame1), "lblTotalPhys");
    lblAvailableTxt = named(new QLabel(QStringLiteral("Available"), Frame1), "lblAvailableTxt");
    lblAvailPhys = named(new QLabel(QStringLiteral("0000 kb"), Frame1), "lblAvailPhys");
    // Right-aligned, so that the two figures end at the same edge.
    for (QLabel* figure : {lblTotalPhys, lblAvailPhys})
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    btnRefresh = named(new QPushButton(QStringLiteral("&Refresh"), this), "btnRefresh");
    // Push buttons in a dialog are auto-default, and one with the focus would take Enter for
    // itself; with this off, Enter goes to Ok even while Refresh has the focus.
    btnRefresh->setAutoDefault(false);
    cmdOK = named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOK");
    // Enter and Escape both close the window: Ok is the default button, and Escape rejects.
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(px(buttonWidth));
    btnRefresh->setMinimumWidth(px(buttonWidth));
    // The addresses are there to be read and copied; the window's answer is Ok.
    setTabOrder(cmdOK, btnRefresh);
    // Each call places its second widget after its first, so every pair starts with the widget
    // that ended the one before.
    setTabOrder(btnRefresh, txtUpdatesAddress);
    setTabOrder(txtUpdatesAddress, txtEmail);
    setTabOrder(txtEmail, txtWeb);
    cmdOK->setFocus();

    auto* memory = new QGridLayout(Frame1);
    memory->addWidget(lblTotalTxt, 0, 0);
    memory->addWidget(lblTotalPhys, 0, 1);
    memory->addWidget(lblAvailableTxt, 1, 0);
    memory->addWidget(lblAvailPhys, 1, 1);

    // The inner layouts are made without a parent; addLayout hands each to the layout around it,
    // and so in the end to the dialog.
    auto* upperTexts = new QVBoxLayout;
    upperTexts->setSpacing(px(lineGap));
    upperTexts->addWidget(lblTitle);
    upperTexts->addWidget(lblVersion);
    upperTexts->addSpacing(px(paragraphGap));
    upperTexts->addWidget(lblDescription);
    upperTexts->addSpacing(px(lineGap));
    upperTexts->addWidget(lblNote);
    auto* upper = new QHBoxLayout;
    upper->addWidget(picIcon, 0, Qt::AlignTop);
    upper->addSpacing(px(pictureGap));
    upper->addLayout(upperTexts);

    auto* email = new QHBoxLayout;
    email->addWidget(lblEmail);
    // The stretch gives the address box all the width the label leaves.
    email->addWidget(txtEmail, 1);

    auto* buttons = new QVBoxLayout;
    // The stretch comes first and pushes both buttons down to the bottom of the row.
    buttons->addStretch();
    buttons->addWidget(btnRefresh);
    buttons->addWidget(cmdOK);
    auto* lower = new QHBoxLayout;
    lower->addWidget(Frame1);
    lower->addStretch();
    lower->addLayout(buttons);

    auto* all = new QVBoxLayout(this);
    // The window keeps to the layout's size hint: it grows or shrinks when load changes the texts,
    // and the user cannot resize it.
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addLayout(upper);
    all->addSpacing(px(lineGap));
    all->addWidget(Line1);
    all->addSpacing(px(lineGap));
    all->addWidget(lblUpdates);
    all->addWidget(txtUpdatesAddress);
    all->addSpacing(px(paragraphGap));
    all->addWidget(lblProgrammer);
    all->addLayout(email);
    all->addWidget(txtWeb);
    all->addSpacing(px(paragraphGap));
    all->addLayout(lower);

    // lblDescription is still empty here and is wrapped again in load; for lblNote this is the
    // only wrapping.
    for (QLabel* wrapped : {lblDescription, lblNote})
        wrappedLabel::setText(wrapped, wrapped->text(), px(textWidth));
}

void AboutDialog::load()
{
    setWindowTitle(translate(QStringLiteral("About")) + QStringLiteral(" Lexomand"));
    lblVersion->setText(versionText(translate(QStringLiteral("Version")) + QLatin1Char(' ')));
    lblTitle->setText(QStringLiteral("Lexomand"));
    showMemory();
    wrappedLabel::setText(lblDescription, translate(QStringLiteral("about_description")), px(textWidth));
    wrappedLabel::setText(lblUpdates, translate(QStringLiteral("Program updates text")), px(contactWidth));
    lblProgrammer->setText(translate(QStringLiteral("Programmer")) + QStringLiteral(": Bastel Quorrin"));
    lblEmail->setText(translate(QStringLiteral("e-mail")) + QLatin1Char(':'));
    // A screen reader names each address after what it is for.
    accessibleName::nameAfter(lblUpdates, txtUpdatesAddress);
    // lblUpdates must already have its translated text, because the spoken name is made from it.
    txtUpdatesAddress->setAccessibleName(accessibleName::spoken(lblUpdates->text()));
    accessibleName::nameAfter(lblEmail, txtEmail);
    txtEmail->setAccessibleName(accessibleName::spoken(translate(QStringLiteral("e-mail"))));
    // The web address has no label of its own, so its name comes straight from the language file.
    txtWeb->setAccessibleName(translate(QStringLiteral("Web site")));
    Frame1->setTitle(translate(QStringLiteral("System Memory")));
    lblTotalTxt->setText(translate(QStringLiteral("Total")));
    lblAvailableTxt->setText(translate(QStringLiteral("Available")));
    // Room for the longest figures, so a refresh never cuts one off.
    int figureWidth = 0;
    // Both unit forms are measured in the label's own font and the wider one counts: at 110 and
    // 104 pixels, both labels get at least 110. Each form needs a %1 for the figure; without it
    // arg leaves the text as it is.
    for (const char* form : {"memory_mb", "memory_kb"})
        figureWidth =
            qMax(figureWidth, lblTotalPhys->fontMetrics().horizontalAdvance(
                                  translate(QLatin1String(form)).arg(QStringLiteral("000000000.00"))));
    for (QLabel* figure : {lblTotalPhys, lblAvailPhys})
        figure->setMinimumWidth(figureWidth);
    cmdOK->setText(translate(QStringLiteral("Ok")));
    btnRefresh->setText(translate(QStringLiteral("Refresh")));
}

void AboutDialog::showMemory()
{
    const PhysicalMemory memory = physicalMemory();
    const AboutMemoryTexts texts =
        aboutMemoryTexts(memory.total, memory.available, QLocale(), translate(QStringLiteral("memory_mb")),
                         translate(QStringLiteral("memory_kb")));
    lblTotalPhys->setText(texts.total);
    lblAvailPhys->setText(texts.available);
    // The flag is never cleared, so the first low reading changes the palette and later readings,
    // low or not, change only the texts.
    if (texts.low && !m_memoryLow) {
        m_memoryLow = true;
        QPalette red = lblAvailPhys->palette();
        red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
        lblAvailPhys->setPalette(red);
    }
}

// Leaves the translated texts and the label widths from load as they are.
void AboutDialog::refreshMemory()
{
    showMemory();
}

// Ends the dialog with the result Accepted; Escape ends it through reject and does not come here.
void AboutDialog::confirm()
{
    accept();
}
