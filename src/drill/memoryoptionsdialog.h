#pragma once

#include <QDialog>

#include "memory/memoryoptions.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// Memory Options: whether answers are remembered, how many new pairs a day Review Due Words adds, and the
// recall the schedule aims for.
class MemoryOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    MemoryOptionsDialog(QWidget* owner, const memoryOptions::Options& options);

    // The options as the learner left them (meaningful after Ok).
    memoryOptions::Options options() const;

private:
    void loadCaptions();

    // Controls; each carries its name as its object name.
    QCheckBox* chkRemember;
    QLabel* lblNewPerDay;
    QSpinBox* spnNewPerDay;
    QLabel* lblRetention;
    QSpinBox* spnRetention;
    QDialogButtonBox* buttons;
};
