#include "services/commondialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {
CommonDialog::Responder& responder()
{
    static CommonDialog::Responder installed;
    return installed;
}

// "*.txt;*.lst" -> "*.txt *.lst"; an empty pattern shows every file.
QString qtPatterns(const QString& pattern)
{
    QStringList parts = pattern.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        parts << QStringLiteral("*");
    return parts.join(QLatin1Char(' '));
}

// Qt filters by the patterns in the description's last parentheses, so a pattern list already written
// there is replaced by the real one rather than shown twice.
QString qtDescription(QString description)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    description.remove(trailingPatterns);
    return description.trimmed();
}
} // namespace

QString CommonDialog::qtFilter() const
{
    if (Filter.isEmpty())
        return {};
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = qtPatterns(parts[i + 1]);
        const QString description = qtDescription(parts[i]);
        filters << (description.isEmpty() ? patterns
                                          : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

void CommonDialog::setResponder(Responder responder_)
{
    responder() = std::move(responder_);
}

bool CommonDialog::ShowOpen(QWidget* parent)
{
    return show(parent, Mode::Open);
}

bool CommonDialog::ShowSave(QWidget* parent)
{
    return show(parent, Mode::Save);
}

namespace {
// Qt's own file dialog keeps its history in QtProject.conf beside the program's settings file. The program
// leaves no files of its own but lexomand.ini and the lists the learner saves, and it chooses the starting
// folder itself, so that history goes nowhere: a path under /dev/null cannot be created, and QSettings then
// drops its writes without a word. Our own settings are IniFormat and are not touched by this.
void keepDialogHistoryOutOfSettingsFolder()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}
} // namespace

bool CommonDialog::show(QWidget* parent, Mode mode)
{
    std::optional<QString> chosen;
    if (const Responder answer = responder()) {
        chosen = answer(*this, mode);
    } else {
        keepDialogHistoryOutOfSettingsFolder();
        QFileDialog dialog(parent, DialogTitle);
        const QString filter = qtFilter();
        if (!filter.isEmpty())
            dialog.setNameFilters(filter.split(QStringLiteral(";;")));
        QString suffix = DefaultExt;
        if (suffix.startsWith(QLatin1Char('.')))
            suffix.remove(0, 1);
        dialog.setDefaultSuffix(suffix);
        if (mode == Mode::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            // The windows that save ask themselves before they replace a file.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        // A file name with a folder opens that folder, as on the system the lists come from.
        const QFileInfo current(FileName);
        const bool nameHasFolder = !FileName.isEmpty() && FileName.contains(QLatin1Char('/'));
        if (nameHasFolder)
            dialog.setDirectory(current.absolutePath());
        else if (!InitDir.isEmpty())
            dialog.setDirectory(InitDir);
        if (!FileName.isEmpty())
            dialog.selectFile(current.fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen || chosen->isEmpty())
        return false;
    FileName = *chosen;
    return true;
}
