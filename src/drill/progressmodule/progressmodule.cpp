// The Progress module: the window and its charts behind ProgressBackend, loaded by the program when the
// window is first opened.
#include "drill/progressbackend.h"

#include <QObject>

#include "drill/progresswindow.h"
#include "services/uitext.h"

namespace {
ProgressBackend::Translate hostTranslate = nullptr;
} // namespace

// The window's texts come from the program's lookup: the module has no language files of its own, and the
// program's copy of this function is not visible to it.
QString uiText::translate(const QString& key)
{
    return hostTranslate ? hostTranslate(key) : key;
}

class ProgressModule : public QObject, public ProgressBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LEXOMAND_PROGRESS_BACKEND_IID)
    Q_INTERFACES(ProgressBackend)

public:
    QDialog* createWindow(QWidget* owner, Translate translate) override
    {
        hostTranslate = translate;
        return new ProgressWindow(owner);
    }

    void showFigures(QDialog* window, const std::optional<memory::Progress>& list,
                     const memory::Progress& all) override
    {
        if (auto* progress = qobject_cast<ProgressWindow*>(window))
            progress->showFigures(list, all);
    }

    void loadCaptions(QDialog* window) override
    {
        if (auto* progress = qobject_cast<ProgressWindow*>(window))
            progress->loadCaptions();
    }
};

#include "progressmodule.moc"
