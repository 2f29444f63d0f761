/*
 * Builds the modal window in which the learner sets up a test, and keeps its controls in step
 * while they are changed. The controls themselves carry the state: load() fills them from
 * m_options, a toggle or an edit runs a small rule that adjusts other controls or renews the
 * description, and confirm() reads them back into m_options and saves them. The constructor
 * builds, connects and then loads, so the same rules also bring the first values into agreement.
 * The captions come last, because the room for the description is measured with the translated
 * texts.
 */
#include "drill/testoptionsdialog.h"

#include "widgets/accessiblename.h"
#include "widgets/layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/testoptionsrules.h"
#include "services/settingsstore.h"
#include "services/uitext.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// In twips.
constexpr int infoWidth = 3960; // the description wraps within it
// A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel: 735 is 49 pixels, 1215 is 81 and 90
// is 6. Values in this block go through px() before a widget gets them.
constexpr int numberWidth = 735;
constexpr int buttonWidth = 1215;
constexpr int choiceGap = 90; // between the mode buttons, Random and the count group

} // namespace

TestOptionsDialog::TestOptionsDialog(QWidget* owner, TestOptions& options, int wordsInList)
    : QDialog(owner, layout::fixedDialogFlags), m_options(options), m_wordsInList(wordsInList)
{
    setObjectName(QStringLiteral("frmTestMode"));
    setModal(true);
    buildControls();
    // Must come before load(), which relies on the signals: the description, for one, gets its
    // first text when load() checks a mode button.
    connectRules();
    load();
}

void TestOptionsDialog::buildControls()
{
    // The texts given to the controls here are replaced by loadCaptions() before the window can be
    // shown; a control added here needs its line there as well.
    optModePractice = named(new QRadioButton(QStringLiteral("Practice Mode"), this), "optModePractice");
    optModeTest = named(new QRadioButton(QStringLiteral("Test Mode"), this), "optModeTest");
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(optModePractice);
    m_modeGroup->addButton(optModeTest);
    chkRandom = named(new QCheckBox(QStringLiteral("Random"), this), "chkRandom");

    // A borderless frame of its own, so that its two option buttons do not take part in the mode group.
    frameTestModeOptions = named(new QFrame(this), "frameTestModeOptions");
    frameTestModeOptions->setFrameShape(QFrame::NoFrame);
    optWords = named(new QRadioButton(frameTestModeOptions), "optWords");
    txtNumWords = named(new QLineEdit(frameTestModeOptions), "txtNumWords");
    txtNumWords->setAlignment(Qt::AlignRight);
    txtNumWords->setFixedWidth(px(numberWidth));
    lblWordsTxt = named(new QLabel(QStringLiteral("words"), frameTestModeOptions), "lblWordsTxt");
    // The count's option has no words of its own: "words" after the box carries its access key.
    lblWordsTxt->setBuddy(optWords);
    optAll = named(new QRadioButton(QStringLiteral("All"), frameTestModeOptions), "optAll");
    m_countGroup = new QButtonGroup(this);
    m_countGroup->addButton(optWords);
    m_countGroup->addButton(optAll);
    auto* countLayout = new QGridLayout(frameTestModeOptions);
    countLayout->setContentsMargins(0, 0, 0, 0);
    countLayout->addWidget(optWords, 0, 0);
    countLayout->addWidget(txtNumWords, 0, 1);
    countLayout->addWidget(lblWordsTxt, 0, 2);
    countLayout->addWidget(optAll, 1, 0, 1, 3);
    // Column 3 holds nothing and takes the spare width, so the option, the number and "words" stay
    // close together.
    countLayout->setColumnStretch(3, 1);

    frameInfo = named(new QGroupBox(QStringLiteral("Selected Mode"), this), "frameInfo");
    lblInfo = named(new QLabel(QStringLiteral("Info about selected mode goes here"), frameInfo), "lblInfo");
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setFixedWidth(px(infoWidth));
    auto* infoLayout = new QVBoxLayout(frameInfo);
    infoLayout->addWidget(lblInfo);
    infoLayout->addStretch();

    frameAsk = named(new QGroupBox(QStringLiteral("Ask which list?"), this), "frameAsk");
    optAskEnglish = named(new QRadioButton(QStringLiteral("Normal"), frameAsk), "optAskEnglish");
    optAskGerman = named(new QRadioButton(QStringLiteral("Reverse"), frameAsk), "optAskGerman");
    optAskMixed = named(new QRadioButton(QStringLiteral("Both, mixed"), frameAsk), "optAskMixed");
    m_askGroup = new QButtonGroup(this);
    m_askGroup->addButton(optAskEnglish);
    m_askGroup->addButton(optAskGerman);
    m_askGroup->addButton(optAskMixed);
    auto* askLayout = new QVBoxLayout(frameAsk);
    askLayout->addWidget(optAskEnglish);
    askLayout->addWidget(optAskGerman);
    askLayout->addWidget(optAskMixed);

    FrameGrammar = named(new QGroupBox(QStringLiteral("Spelling/Grammar"), this), "FrameGrammar");
    lblGrammar =
        named(new QLabel(QStringLiteral("Check for capitalized nouns, etc."), FrameGrammar), "lblGrammar");
    lblGrammar->setWordWrap(true);
    chkGrammar = named(new QCheckBox(QStringLiteral("Enabled"), FrameGrammar), "chkGrammar");
    auto* grammarLayout = new QVBoxLayout(FrameGrammar);
    grammarLayout->addWidget(lblGrammar);
    grammarLayout->addWidget(chkGrammar);

    lblNumWords = named(new QLabel(QStringLiteral("0 words in list"), this), "lblNumWords");
    btnClose = named(new QPushButton(QStringLiteral("Ok"), this), "btnClose");
    // Enter confirms the dialog from the number field too, since a line edit passes the key on to
    // the default button.
    btnClose->setDefault(true);
    btnClose->setMinimumWidth(px(buttonWidth));
    btnCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
    btnCancel->setMinimumWidth(px(buttonWidth));

    auto* choices = new QVBoxLayout;
    choices->addWidget(optModePractice);
    choices->addWidget(optModeTest);
    choices->addSpacing(px(choiceGap));
    choices->addWidget(chkRandom);
    choices->addSpacing(px(choiceGap));
    choices->addWidget(frameTestModeOptions);
    choices->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblNumWords);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);

    auto* grid = new QGridLayout(this);
    grid->addLayout(choices, 0, 0);
    grid->addWidget(frameInfo, 0, 1);
    grid->addWidget(frameAsk, 1, 0);
    grid->addWidget(FrameGrammar, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The window follows its layout's size and cannot be resized by hand. A description that
    // needed more height would make it grow, which reserveDescriptionSpace() prevents.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Each call starts with the widget the call before ended with, which makes one chain. A new
    // control goes in by splitting the pair around its place; a gap would leave its position to
    // the order of creation.
    setTabOrder(optModePractice, optModeTest);
    setTabOrder(optModeTest, chkRandom);
    setTabOrder(chkRandom, optWords);
    setTabOrder(optWords, txtNumWords);
    setTabOrder(txtNumWords, optAll);
    setTabOrder(optAll, optAskEnglish);
    setTabOrder(optAskEnglish, optAskGerman);
    setTabOrder(optAskGerman, optAskMixed);
    setTabOrder(optAskMixed, chkGrammar);
    setTabOrder(chkGrammar, btnClose);
    setTabOrder(btnClose, btnCancel);
}

void TestOptionsDialog::connectRules()
{
    // toggled, not clicked: the rules run as well when the load sequence sets the controls.
    connect(optModePractice, &QRadioButton::toggled, this, [this](bool on) {
        // Changing the choice in a group emits toggled twice, with false from the button left and
        // with true from the button chosen. The test lets just the chosen button's rule run, here
        // and in the connections below.
        if (on)
            choosePractice();
    });
    connect(optModeTest, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseTestMode();
    });
    // No test of the new state here: the description depends on Random being on as much as on its
    // being off.
    connect(chkRandom, &QCheckBox::toggled, this, &TestOptionsDialog::randomChanged);
    connect(optWords, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseCount();
    });
    connect(optAll, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseAll();
    });
    // textChanged also reports texts set from code, so a stored count written by load() passes the
    // same rule as a typed one. textEdited would report typing alone.
    connect(txtNumWords, &QLineEdit::textChanged, this, &TestOptionsDialog::countChanged);
    connect(optAskEnglish, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseNormal();
    });
    connect(optAskGerman, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseReverse();
    });
    connect(optAskMixed, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseMixed();
    });
    // A learner who picks a number of words wants to type one: the whole field is ready to be replaced.
    connect(optWords, &QRadioButton::clicked, this, [this] {
        // clicked comes after toggled, so chooseCount() has already enabled the field, and a
        // disabled field could not take the focus. As setChecked() does not emit clicked, load()
        // leaves the focus where it is.
        txtNumWords->setFocus();
        txtNumWords->selectAll();
    });
    connect(btnClose, &QPushButton::clicked, this, &TestOptionsDialog::confirm);
    connect(btnCancel, &QPushButton::clicked, this, &TestOptionsDialog::cancel);
}

void TestOptionsDialog::load()
{
    // The controls start unchecked and empty, so setting a value here emits its signal and runs
    // the rule behind it. The count goes in before its option because chooseAll() may overwrite
    // it: with 10 stored, All chosen and 40 words in the list, the field takes 10 first and then
    // shows 40.
    chkRandom->setChecked(m_options.random);
    (m_options.practice ? optModePractice : optModeTest)->setChecked(true);
    txtNumWords->setText(QString::number(m_options.chosenCount));
    (m_options.allPairs ? optAll : optWords)->setChecked(true);
    txtNumWords->setEnabled(!m_options.allPairs);
    lblNumWords->setText(QString::number(m_wordsInList) + QLatin1Char(' ') +
                         translate(QStringLiteral("words in list")));
    // No direction is checked before this point, so the setChecked() call emits toggled and
    // chooseNormal(), chooseReverse() or chooseMixed() has run before the lines after it set the
    // grammar box.
    switch (m_options.direction) {
    case Direction::Normal:
        optAskEnglish->setChecked(true);
        chkGrammar->setChecked(m_options.capitalReminder);
        break;
    case Direction::Reverse:
        optAskGerman->setChecked(true);
        chkGrammar->setChecked(false);
        chkGrammar->setEnabled(false);
        break;
    case Direction::Mixed:
        optAskMixed->setChecked(true);
        chkGrammar->setChecked(m_options.capitalReminder);
        break;
    }
    loadCaptions();
}

void TestOptionsDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Configure Test")));
    optModePractice->setText(translate(QStringLiteral("Practice Mode")));
    optModeTest->setText(translate(QStringLiteral("Test Mode")));
    chkRandom->setText(translate(QStringLiteral("Random")));
    lblWordsTxt->setText(translate(QStringLiteral("words")));
    // The count box and its option both stand before "words".
    txtNumWords->setAccessibleName(accessibleName::spoken(lblWordsTxt->text()));
    optWords->setAccessibleName(accessibleName::spoken(lblWordsTxt->text()));
    optAll->setText(translate(QStringLiteral("All")));
    frameInfo->setTitle(translate(QStringLiteral("Selected Mode")));
    frameAsk->setTitle(translate(QStringLiteral("Ask which list?")));
    optAskEnglish->setText(translate(QStringLiteral("Normal")));
    optAskGerman->setText(translate(QStringLiteral("Reverse")));
    // The tilde stands where the text in buildControls() has a comma. This is the key the
    // translation is looked up by, so it has to keep its exact spelling; the grammar label's key
    // below is written the same way.
    optAskMixed->setText(translate(QStringLiteral("Both~ mixed")));
    FrameGrammar->setTitle(translate(QStringLiteral("Spelling/Grammar")));
    lblGrammar->setText(translate(QStringLiteral("Check for capitalized nouns~ etc.")));
    chkGrammar->setText(translate(QStringLiteral("Enabled")));
    btnClose->setText(translate(QStringLiteral("Ok")));
    btnCancel->setText(translate(QStringLiteral("Cancel")));
    reserveDescriptionSpace();
}

void TestOptionsDialog::reserveDescriptionSpace()
{
    // The window keeps one size: room for the longest of the descriptions in this language.
    const QFontMetrics metrics(lblInfo->font());
    // The length of the whole list stands in for the count, as the largest number the description
    // should have to show.
    const QString sampleCount = QString::number(m_wordsInList);
    int height = 0;
    // The four yes-or-no inputs of description() give 16 cases, one bit each: 1 for Random, 2 for
    // practice, 4 for a chosen count, 8 for an empty field. Case 5, for example, is Random with a
    // chosen count in test mode. The order must match the call in updateDescription(), and a fifth
    // input would double the loop.
    for (int combination = 0; combination < 16; ++combination) {
        const testOptionsRules::Description description =
            testOptionsRules::description(combination & 1, combination & 2, combination & 4, combination & 8);
        const QString text = description.asksCount
                                 ? translate(QStringLiteral("Asks")) + QLatin1Char(' ') + sampleCount +
                                       QLatin1Char(' ') + translate(description.key)
                                 : translate(description.key);
        // The label's width is fixed in buildControls(), so the wrapped height can be measured
        // before the window is shown. The huge height given here only keeps the text from being
        // limited downwards.
        const QRect needed =
            metrics.boundingRect(0, 0, lblInfo->width(), QWIDGETSIZE_MAX, Qt::TextWordWrap, text);
        height = std::max(height, needed.height());
    }
    lblInfo->setMinimumHeight(height);
}

// With a count the sentence is put together from translated pieces around the field's present
// text: for 10, the word for "Asks", then 10, then the text of the key. The pieces keep this order
// in every language, and reserveDescriptionSpace() has to build its samples the same way.
QString TestOptionsDialog::descriptionText(const QString& key, bool asksCount) const
{
    if (!asksCount)
        return translate(key);
    return translate(QStringLiteral("Asks")) + QLatin1Char(' ') + txtNumWords->text() + QLatin1Char(' ') +
           translate(key);
}

// Reads the controls afresh instead of taking arguments, so a rule must finish its changes to them
// before it calls this.
void TestOptionsDialog::updateDescription()
{
    const testOptionsRules::Description description =
        testOptionsRules::description(chkRandom->isChecked(), optModePractice->isChecked(),
                                      optWords->isChecked(), txtNumWords->text().isEmpty());
    lblInfo->setText(descriptionText(description.key, description.asksCount));
}

void TestOptionsDialog::choosePractice()
{
    updateDescription();
}

void TestOptionsDialog::chooseTestMode()
{
    optWords->setEnabled(true);
    optAll->setEnabled(true);
    // The number is open to typing only while All is off. During load() neither count option is
    // checked yet, so the field is enabled here and gets its final state when the count option is
    // set.
    txtNumWords->setEnabled(!optAll->isChecked());
    updateDescription();
}

void TestOptionsDialog::randomChanged()
{
    updateDescription();
}

void TestOptionsDialog::chooseCount()
{
    // The count rule has already held the field to this list; an empty field stays empty.
    const QString held = testOptionsRules::applyCountRule(txtNumWords->text(), m_wordsInList);
    // Setting the text runs countChanged(), so it is done only when the rule gives something
    // different.
    if (held != txtNumWords->text())
        txtNumWords->setText(held);
    txtNumWords->setEnabled(true);
    updateDescription();
}

void TestOptionsDialog::chooseAll()
{
    // The number typed before is not kept: after a change back to the count option, the field
    // starts from the size of the list.
    txtNumWords->setText(QString::number(m_wordsInList));
    txtNumWords->setEnabled(false);
    updateDescription();
}

void TestOptionsDialog::countChanged()
{
    // The rule has to return its own result unchanged. Otherwise setText() and this method would
    // call each other without end.
    const QString held = testOptionsRules::applyCountRule(txtNumWords->text(), m_wordsInList);
    if (held != txtNumWords->text()) {
        txtNumWords->setText(
            held); // runs this rule once more, which keeps the text and updates the description
        return;
    }
    updateDescription();
}

void TestOptionsDialog::chooseNormal()
{
    // The tick is taken from m_options because chooseReverse() clears the box, which then no
    // longer tells what was wanted.
    chkGrammar->setChecked(m_options.capitalReminder);
    FrameGrammar->setEnabled(true);
    // Enabling the group is not enough: a child that was disabled by its own setEnabled(false), as
    // in chooseReverse(), stays disabled until it is enabled itself.
    lblGrammar->setEnabled(true);
    chkGrammar->setEnabled(true);
}

void TestOptionsDialog::chooseReverse()
{
    // Grammar checks are for German answers, which the Reverse direction never asks for.
    chkGrammar->setChecked(false);
    FrameGrammar->setEnabled(false);
    lblGrammar->setEnabled(false);
    chkGrammar->setEnabled(false);
}

void TestOptionsDialog::chooseMixed()
{
    // About half the questions expect the German side, where the grammar checks apply.
    chooseNormal();
}

void TestOptionsDialog::confirm()
{
    TestOptions& options = m_options;
    options.practice = optModePractice->isChecked();
    // The field may be empty at this point, since the count rule allows that, so wordCountOnOk()
    // settles the number from the text, the All option and the size of the list.
    options.chosenCount =
        testOptionsRules::wordCountOnOk(txtNumWords->text(), optAll->isChecked(), m_wordsInList);
    options.allPairs = optAll->isChecked();
    options.random = chkRandom->isChecked();
    options.capitalReminder = chkGrammar->isChecked();
    // load() has checked one of the three directions and a click cannot clear an exclusive group,
    // so when the first two are off, Reverse is the one chosen.
    options.direction = optAskEnglish->isChecked() ? Direction::Normal
                        : optAskMixed->isChecked() ? Direction::Mixed
                                                   : Direction::Reverse;
    // Saved before accept(), so that code run by the dialog's acceptance finds the new options
    // already stored.
    settingsStore::saveTestOptions(options);
    accept();
}

void TestOptionsDialog::cancel()
{
    // The rules read m_options but do not write to it, so there is nothing to undo here. Escape
    // takes the same way out through QDialog, without passing this method.
    reject();
}
