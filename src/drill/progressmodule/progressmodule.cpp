// The Progress module: the window and its charts behind ProgressBackend, loaded by the program when the
// window is first opened.
#include "drill/progressbackend.h"

#include <QObject>

#include "drill/progresswindow.h"
#include "services/moduletexts/hosttexts.h"

class ProgressModule : public QObject, public ProgressBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LEXOMAND_PROGRESS_BACKEND_IID)
    Q_INTERFACES(ProgressBackend)

public:
    QDialog* createWindow(QWidget* owner, Translate translate) override
    {
        hostTexts::use(translate);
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
