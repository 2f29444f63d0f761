#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// An open/save file dialog that keeps the chosen path as state, so that a window's "open list" is
// literally the file name of its dialog. Cancel leaves FileName as it was. Saving over an existing file
// asks first; No shows the dialog again.
class CommonDialog
{
public:
    QString FileName;
    QString DialogTitle;
    QString Filter;     // "Description (*.txt)|*.txt", pairs separated by "|"
    QString DefaultExt; // ".txt" or "txt"
    QString InitDir;

    // True when a file was chosen; FileName then holds its path.
    bool ShowOpen(QWidget* parent = nullptr);
    bool ShowSave(QWidget* parent = nullptr);

    // The filter of the program's word lists, "Lexomand Word Lists (*.txt)|*.txt".
    static QString wordListFilter();
    // Filter in Qt's form: "Description (*.txt);;Other (*.lst)", the program's own descriptions (those of
    // its word lists) in the interface language.
    QString qtFilter() const;
    // The folder the dialog opens in: that of FileName when it names one, else that of the last list
    // opened, else InitDir, else the example lists of the program folder, else the home folder; never the
    // process's working folder, nor the program's own.
    QString startFolder() const;

    enum class Mode { Open, Save };
    // Tests script the answers: the responder returns the chosen path, or nullopt for Cancel.
    using Responder = std::function<std::optional<QString>(const CommonDialog&, Mode)>;
    static void setResponder(Responder responder);

private:
    bool show(QWidget* parent, Mode mode);
    std::optional<QString> ask(QWidget* parent, Mode mode) const;
    static bool confirmReplace(QWidget* parent, const QString& path);
};
