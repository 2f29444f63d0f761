#include "services/commondialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "services/settingsstore.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "services/programfolder.h"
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

// The descriptions the program's own filters give, which are texts of the language files.
QString translatedDescription(const QString& description)
{
    static const QStringList ownDescriptions{QStringLiteral("Lexomand Word Lists"),
                                             QStringLiteral("Lexomand v1-3 Word Lists")};
    return ownDescriptions.contains(description) ? uiText::translate(description) : description;
}
} // namespace

QString CommonDialog::wordListFilter()
{
    return QStringLiteral("Lexomand Word Lists (*.txt)|*.txt");
}

QString CommonDialog::qtFilter() const
{
    if (Filter.isEmpty())
        return {};
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = qtPatterns(parts[i + 1]);
        const QString description = translatedDescription(qtDescription(parts[i]));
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

QString CommonDialog::startFolder() const
{
    if (FileName.contains(QLatin1Char('/')))
        return QFileInfo(FileName).absolutePath();
    // The example lists are where a new learner finds something to open; the program folder itself (the bin
    // folder of an installed program) holds nothing a learner opens.
    const QString examples = QDir(programFolder()).filePath(QStringLiteral("examples"));
    for (const QString& folder : {settingsStore::loadLastListFolder(), InitDir, examples}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

bool CommonDialog::show(QWidget* parent, Mode mode)
{
    for (;;) {
        const std::optional<QString> chosen = ask(parent, mode);
        if (!chosen || chosen->isEmpty())
            return false;
        if (mode == Mode::Save && QFileInfo::exists(*chosen) && !confirmReplace(parent, *chosen))
            continue;
        FileName = *chosen;
        return true;
    }
}

bool CommonDialog::confirmReplace(QWidget* parent, const QString& path)
{
    using uiText::translate;
    // The list being drilled may be the file chosen: nothing is replaced without a Yes.
    return msgBox(parent,
                  QDir::toNativeSeparators(path) + QStringLiteral("\n\n") +
                      translate(QStringLiteral("Replace existing file?")),
                  translate(QStringLiteral("Replace File")), MsgButtons::YesNo,
                  MsgIcon::Warning) == MsgResult::Yes;
}

std::optional<QString> CommonDialog::ask(QWidget* parent, Mode mode) const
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
            // Asked in the program's language once a file is chosen (confirmReplace).
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        dialog.setDirectory(startFolder());
        if (!FileName.isEmpty())
            dialog.selectFile(QFileInfo(FileName).fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    return chosen;
}
