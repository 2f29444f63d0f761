/*
 * Builds a modal form from a set of memory options and hands back what its controls hold. The
 * constructor fills the controls from the options given, ties the schedule's fields to the check
 * box and sets the captions last, once the controls exist. Nothing is stored here: Ok and Cancel
 * just close the dialog with their result, and options() reads the controls as they stand.
 */
#include "drill/memoryoptionsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "services/uitext.h"
#include "widgets/layout.h"

using layout::named;
using uiText::translate;

MemoryOptionsDialog::MemoryOptionsDialog(QWidget* owner, const memoryOptions::Options& options)
    : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmMemoryOptions"));
    setModal(true);

    chkRemember = named(new QCheckBox(this), "chkRemember");
    chkRemember->setChecked(options.remember);
    lblNewPerDay = named(new QLabel(this), "lblNewPerDay");
    spnNewPerDay = named(new QSpinBox(this), "spnNewPerDay");
    // The range goes in before the value: a spin box starts with 0 to 99 and would cut a larger
    // number to 99. A value outside the range moves to its nearer end, and options() then returns
    // that end.
    spnNewPerDay->setRange(0, memoryOptions::highestNewPerDay);
    spnNewPerDay->setValue(options.newPerDay);
    lblNewPerDay->setBuddy(spnNewPerDay);
    lblRetention = named(new QLabel(this), "lblRetention");
    spnRetention = named(new QSpinBox(this), "spnRetention");
    // Half is added because int() cuts off: a share of 0.29 times 100 is 28.999..., which would
    // become 28, while 29.499... gives 29.
    spnRetention->setRange(int(fsrs::lowestRetention * 100 + 0.5), int(fsrs::highestRetention * 100 + 0.5));
    spnRetention->setSuffix(QStringLiteral(" %"));
    spnRetention->setValue(options.retentionPercent);
    lblRetention->setBuddy(spnRetention);
    buttons = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttons");
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));

    auto* form = new QFormLayout;
    form->addRow(lblNewPerDay, spnNewPerDay);
    form->addRow(lblRetention, spnRetention);
    auto* column = new QVBoxLayout(this);
    column->addWidget(chkRemember);
    column->addLayout(form);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Without remembering, the schedule's settings change nothing.
    auto follow = [this](bool on) {
        for (QWidget* part : {static_cast<QWidget*>(lblNewPerDay), static_cast<QWidget*>(spnNewPerDay),
                              static_cast<QWidget*>(lblRetention), static_cast<QWidget*>(spnRetention)})
            part->setEnabled(on);
    };
    // Called once by hand: the box was set before the connection below exists, and toggled fires
    // only on a change.
    follow(options.remember);
    connect(chkRemember, &QCheckBox::toggled, this, follow);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    loadCaptions();
}

void MemoryOptionsDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Memory Options")));
    chkRemember->setText(translate(QStringLiteral("Remember my answers")));
    lblNewPerDay->setText(translate(QStringLiteral("New words a day")));
    lblRetention->setText(translate(QStringLiteral("Desired retention")));
    buttons->button(QDialogButtonBox::Ok)->setText(translate(QStringLiteral("Ok")));
    buttons->button(QDialogButtonBox::Cancel)->setText(translate(QStringLiteral("Cancel")));
}

memoryOptions::Options MemoryOptionsDialog::options() const
{
    memoryOptions::Options chosen;
    chosen.remember = chkRemember->isChecked();
    // Disabled spin boxes keep their numbers, so both come back even with remembering off.
    chosen.newPerDay = spnNewPerDay->value();
    chosen.retentionPercent = spnRetention->value();
    return chosen;
}
