#include "editor/listeditorwindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>

#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/accesskeys.h"
#include "widgets/printmodule.h"
#include "widgets/windowcaptions.h"

using uiText::translate;

namespace {
const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)};

enum class KeyUse { Other, Undo, Redo };

KeyUse keyUse(const QKeyEvent* key)
{
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (pressed == undoKey)
        return KeyUse::Undo;
    return redoKeys.contains(pressed) ? KeyUse::Redo : KeyUse::Other;
}

// What an entry field of a list editor does with Ctrl+X, Undo, Redo and the focus
// (ListEditorWindow::watchEntryField).
class EntryFieldFilter : public QObject
{
public:
    explicit EntryFieldFilter(QLineEdit* field) : QObject(field), m_field(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            // A text field takes Ctrl+X for cutting; here it belongs to the menu, which leaves the editor.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier) {
                event->ignore();
                return true;
            }
            // Undo and Redo are the field's while it has typing of its own to take back or bring back (the
            // key press below), the menu's (the list's) otherwise.
            const KeyUse use = keyUse(key);
            if (use != KeyUse::Other) {
                if (fieldTakes(use))
                    event->accept();
                else
                    event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            // Here rather than in the field, which knows only the desktop's own keys (often not Ctrl+Y).
            const KeyUse use = keyUse(static_cast<QKeyEvent*>(event));
            if (use != KeyUse::Other && fieldTakes(use)) {
                if (use == KeyUse::Undo)
                    m_field->undo();
                else
                    m_field->redo();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // After the event: a click that gave the focus would place the caret over the selection.
            QTimer::singleShot(0, static_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool fieldTakes(KeyUse use) const
    {
        return use == KeyUse::Undo ? m_field->isUndoAvailable() : m_field->isRedoAvailable();
    }

    QLineEdit* m_field;
};
} // namespace

ListEditorWindow::ListEditorWindow(QWidget* owner)
    : QMainWindow(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    CommonDialog1.DefaultExt = QStringLiteral(".txt");
    CommonDialog1.Filter = CommonDialog::wordListFilter();
    m_history = new QUndoStack(this);
}

ListEditorWindow::~ListEditorWindow()
{
    // The history says it is clean as it goes, which must not reach this window half destroyed.
    m_history->disconnect();
    delete m_history;
}

QAction* ListEditorWindow::fileCommand(const char* name, const QString& caption, const QKeySequence& shortcut,
                                       QAction* before)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    mnuFile->insertAction(before, action);
    return action;
}

void ListEditorWindow::buildFileMenu()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = fileCommand("mnuNew", QStringLiteral("&New List"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuOpen = fileCommand("mnuOpen", QStringLiteral("&Open List"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuAdd = fileCommand("mnuAdd", QStringLiteral("Add &List to Current"));
    mnuLine1 = mnuFile->addSeparator();
    mnuLine1->setObjectName(QStringLiteral("mnuLine1"));
    mnuSaveAs = fileCommand("mnuSaveAs", QStringLiteral("Save List &As"));
    mnuSave = fileCommand("mnuSave", QStringLiteral("&Save List"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuLinePrint = mnuFile->addSeparator();
    mnuLinePrint->setObjectName(QStringLiteral("mnuLinePrint"));
    mnuPrint = fileCommand("mnuPrint", QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrintPreview = fileCommand("mnuPrintPreview", QStringLiteral("Print Pre&view..."));
    mnuLine2 = mnuFile->addSeparator();
    mnuLine2->setObjectName(QStringLiteral("mnuLine2"));
    // Ctrl+X leaves the editor even from an entry field: the fields give the key up (see the subclass).
    mnuExit = fileCommand("mnuExit", QStringLiteral("E&xit ListEditor"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuAdd->setEnabled(false);
    mnuSave->setEnabled(false);
    // An empty list has nothing to print.
    mnuPrint->setEnabled(false);
    mnuPrintPreview->setEnabled(false);

    connect(mnuNew, &QAction::triggered, this, &ListEditorWindow::startNewList);
    connect(mnuOpen, &QAction::triggered, this, &ListEditorWindow::chooseList);
    connect(mnuAdd, &QAction::triggered, this, &ListEditorWindow::addList);
    connect(mnuSaveAs, &QAction::triggered, this, &ListEditorWindow::saveListAs);
    connect(mnuSave, &QAction::triggered, this, &ListEditorWindow::saveList);
    connect(mnuExit, &QAction::triggered, this, &ListEditorWindow::exitEditor);
    connect(mnuPrint, &QAction::triggered, this, &ListEditorWindow::printList);
    connect(mnuPrintPreview, &QAction::triggered, this, &ListEditorWindow::previewList);
    buildEditMenu();
}

void ListEditorWindow::buildEditMenu()
{
    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuUndo = mnuEdit->addAction(QStringLiteral("&Undo"));
    mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
    mnuUndo->setShortcut(undoKey);
    mnuRedo = mnuEdit->addAction(QStringLiteral("&Redo"));
    mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
    mnuRedo->setShortcuts(redoKeys);
    mnuUndo->setEnabled(false);
    mnuRedo->setEnabled(false);
    connect(mnuUndo, &QAction::triggered, m_history, &QUndoStack::undo);
    connect(mnuRedo, &QAction::triggered, m_history, &QUndoStack::redo);
    connect(m_history, &QUndoStack::canUndoChanged, mnuUndo, &QAction::setEnabled);
    connect(m_history, &QUndoStack::canRedoChanged, mnuRedo, &QAction::setEnabled);
    // The one record of unsaved changes: a step away from the saved state enables Save, a step back to
    // it disables Save again.
    connect(m_history, &QUndoStack::cleanChanged, mnuSave,
            [this](bool clean) { mnuSave->setEnabled(!clean); });
}

void ListEditorWindow::watchRows(QAbstractItemModel* model)
{
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, [this] { updatePrintCommands(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { updatePrintCommands(); });
}

void ListEditorWindow::updatePrintCommands()
{
    const bool rows = rowCount() > 0;
    mnuPrint->setEnabled(rows);
    mnuPrintPreview->setEnabled(rows);
}

void ListEditorWindow::loadFileCaptions()
{
    setPlainCaption();
    // The menu keeps an access key (Alt+F) in every language.
    mnuFile->setTitle(QLatin1Char('&') + translate(QStringLiteral("File")));
    mnuNew->setText(translate(QStringLiteral("New List")));
    mnuOpen->setText(translate(QStringLiteral("Open List txt")));
    mnuAdd->setText(translate(QStringLiteral("Add List to Current")));
    mnuSaveAs->setText(translate(QStringLiteral("Save List As...")));
    mnuSave->setText(translate(QStringLiteral("Save List")));
    mnuExit->setText(translate(QStringLiteral("Exit ListEditor")));
    mnuEdit->setTitle(QLatin1Char('&') + translate(QStringLiteral("Edit")));
    mnuUndo->setText(translate(QStringLiteral("Undo")));
    mnuRedo->setText(translate(QStringLiteral("Redo")));
    mnuPrint->setText(translate(QStringLiteral("Print")) + QStringLiteral("..."));
    mnuPrintPreview->setText(translate(QStringLiteral("Print Preview")) + QStringLiteral("..."));
}

void ListEditorWindow::showCentred()
{
    adjustSize();
    QRect frame = frameGeometry();
    const QWidget* owner = parentWidget();
    if (owner && owner->isVisible())
        frame.moveCenter(owner->frameGeometry().center());
    else if (const QScreen* shownOn = screen())
        frame.moveCenter(shownOn->availableGeometry().center());
    move(frame.topLeft());
    show();
    raise();
    activateWindow();
}

void ListEditorWindow::setFileCaption(const QString& path)
{
    m_captionPath = path;
    windowCaptions::setListCaption(this, translate(QStringLiteral("ListEditor")) + QStringLiteral(" - "),
                                   path);
}

void ListEditorWindow::setPlainCaption()
{
    m_captionPath.clear();
    setWindowTitle(translate(QStringLiteral("ListEditor")));
}

void ListEditorWindow::reportMissingFile(const QString& path)
{
    msgBox(this,
           translate(QStringLiteral("File not found")) + QStringLiteral(": '") + listFiles::fileNameOf(path) +
               QLatin1Char('\''),
           translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
}

void ListEditorWindow::reportNotAList()
{
    msgBox(this, translate(QStringLiteral("Not a valid list")));
}

void ListEditorWindow::reportInexactText(const QString& path, qint64 line)
{
    if (line <= 0)
        return;
    msgBox(this,
           translate(QStringLiteral("list_inexact")).arg(QString::number(line), listFiles::fileNameOf(path)),
           {}, MsgButtons::Ok, MsgIcon::Warning);
}

void ListEditorWindow::watchEntryField(QLineEdit* field)
{
    new EntryFieldFilter(field);
}

void ListEditorWindow::emptyField(QLineEdit* field)
{
    // Setting the text starts the field's undo history afresh; clear() would keep a step to undo.
    field->setText(QString());
}

void ListEditorWindow::listLoaded(const QString& path)
{
    mnuAdd->setEnabled(true);
    lastListPath = path;
}

void ListEditorWindow::listSaved(const QString&) {}

bool ListEditorWindow::loadList(const QString& path, bool replace)
{
    if (path.isEmpty())
        return false;
    if (!listFiles::fileExists(path)) {
        reportMissingFile(path);
        return false;
    }
    // The whole file is read before the rows change, so that a file refused half way through never leaves
    // half a list behind (nor, when it was to be added, an emptied one).
    ListFileContent content = readListFile(path);
    if (replace) {
        emptyRows();
        m_rowsFromCurrentFile = false;
    }
    switch (content.outcome) {
    case ListFileContent::Outcome::WrongKind:
        refuseWrongKind(replace);
        return false;
    case ListFileContent::Outcome::NotAList:
        if (replace)
            resetAfterRefusedFile(path);
        reportNotAList();
        return false;
    case ListFileContent::Outcome::Read:
        break;
    }
    // A list read in place of the rows is as its file holds it: nothing to save (emptyRows). Rows added to
    // a list are a step.
    takeRows(std::move(content.columns), replace);
    listLoaded(path);
    reportInexactText(path, content.inexactLine);
    return true;
}

void ListEditorWindow::newList()
{
    lastListPath = CommonDialog1.FileName;
    CommonDialog1.FileName.clear();
    m_rowsFromCurrentFile = false;
    setPlainCaption();
    emptyRows();
    mnuAdd->setEnabled(false);
}

void ListEditorWindow::emptyRows()
{
    clearRows();
    m_history->clear();
    markSaved();
}

void ListEditorWindow::markSaved()
{
    m_history->setClean();
    // Also when the history was clean already: Save List As leaves Save enabled.
    mnuSave->setEnabled(false);
}

void ListEditorWindow::resetAfterRefusedFile(const QString& path)
{
    // The refused file is never the one handed back on closing: lastListPath keeps the last list read.
    const QString lastRead = lastListPath;
    newList();
    if (lastListPath == path)
        lastListPath = lastRead;
}

bool ListEditorWindow::offerToSave(SaveMoment moment)
{
    if (rowCount() < 1 || !mnuSave->isEnabled())
        return true;
    QString question;
    if (moment == SaveMoment::BeforeLeaving)
        question = translate(QStringLiteral("Save list before exit?"));
    else if (m_captionPath.isEmpty())
        question = translate(QStringLiteral("save_new_list_first"));
    else
        question = translate(QStringLiteral("save_changes_first"))
                       .arg(windowCaptions::listCaptionName(m_captionPath));
    switch (msgBox(this, question, translate(QStringLiteral("LE_Save?")), MsgButtons::YesNoCancel,
                   MsgIcon::Warning)) {
    case MsgResult::Yes:
        // A save that did not happen (the dialog cancelled, the write failed) keeps the list here.
        return saveList();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

void ListEditorWindow::startNewList()
{
    if (offerToSave())
        newList();
}

void ListEditorWindow::chooseList()
{
    if (!offerToSave())
        return;
    savedFileName = CommonDialog1.FileName;
    CommonDialog1.FileName.clear();
    CommonDialog1.DialogTitle = accessKeys::withoutKey(mnuOpen->text());
    CommonDialog1.ShowOpen(this);
    const QString path = CommonDialog1.FileName;
    if (!path.isEmpty() && loadList(path, true)) {
        m_rowsFromCurrentFile = true;
        setFileCaption(path);
        return;
    }
    CommonDialog1.FileName = savedFileName;
}

void ListEditorWindow::addList()
{
    savedFileName = CommonDialog1.FileName;
    CommonDialog1.FileName.clear();
    CommonDialog1.DialogTitle = accessKeys::withoutKey(mnuAdd->text());
    CommonDialog1.ShowOpen(this);
    const QString path = CommonDialog1.FileName;
    CommonDialog1.FileName = savedFileName;
    if (path.isEmpty() || !loadList(path, false))
        return;
    // The caption keeps naming the current list (a list without a file of its own keeps the caption it has).
    if (!savedFileName.isEmpty())
        setFileCaption(savedFileName);
}

void ListEditorWindow::exportRows(CommonDialog& dialog, const std::function<QByteArray(bool kvtml)>& bytesFor)
{
    if (rowCount() == 0) {
        msgBox(this, translate(QStringLiteral("Cannot save empty list")));
        return;
    }
    dialog.DialogTitle = translate(QStringLiteral("Export List"));
    if (!dialog.ShowSave(this))
        return;
    const bool kvtml = dialog.FileName.endsWith(QLatin1String(".kvtml"), Qt::CaseInsensitive);
    const listFiles::WriteResult written = listFiles::writeFileBytes(dialog.FileName, bytesFor(kvtml));
    if (!written.ok)
        msgBox(this, translate(QStringLiteral("Cannot save")) + QStringLiteral(": ") + written.error,
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
}

QString ListEditorWindow::exportTitle() const
{
    const QString name = QFileInfo(CommonDialog1.FileName).completeBaseName();
    return name.isEmpty() ? QStringLiteral("Lexomand") : name;
}

bool ListEditorWindow::writeTo(const QString& path)
{
    const listFiles::WriteResult written = writeListFile(path);
    if (!written.ok) {
        // The old file is whole and the list still here, unsaved: the learner can try again elsewhere.
        msgBox(this, translate(QStringLiteral("Cannot save")) + QStringLiteral(": ") + written.error,
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    markSaved();
    listSaved(path);
    return true;
}

bool ListEditorWindow::saveList()
{
    if (rowCount() < 1) {
        msgBox(this, translate(QStringLiteral("Cannot save empty list")),
               translate(QStringLiteral("Cannot save")), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    // Rows that did not come from the current file (an old list, or a new one after a file was refused)
    // are written there only when the learner chooses it.
    if (CommonDialog1.FileName.isEmpty() || !m_rowsFromCurrentFile)
        return saveListAs();
    return writeTo(CommonDialog1.FileName);
}

bool ListEditorWindow::saveListAs()
{
    if (rowCount() < 1) {
        msgBox(this, translate(QStringLiteral("Cannot save empty list")),
               translate(QStringLiteral("Cannot save")), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    const QString before = CommonDialog1.FileName;
    CommonDialog1.DialogTitle = accessKeys::withoutKey(mnuSaveAs->text());
    if (!CommonDialog1.ShowSave(this) || CommonDialog1.FileName.isEmpty()) {
        CommonDialog1.FileName = before;
        return false;
    }
    if (!writeTo(CommonDialog1.FileName)) {
        CommonDialog1.FileName = before;
        return false;
    }
    m_rowsFromCurrentFile = true;
    // As it always has, Save List As leaves Save enabled, so that leaving asks once more.
    mnuSave->setEnabled(true);
    setFileCaption(CommonDialog1.FileName);
    return true;
}

listPrinting::Printout ListEditorWindow::printoutHeading() const
{
    listPrinting::Printout heading;
    heading.title = m_captionPath.isEmpty() ? translate(QStringLiteral("print_untitled"))
                                            : listFiles::fileNameOf(m_captionPath);
    heading.date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    heading.pageText = translate(QStringLiteral("print_page"));
    return heading;
}

void ListEditorWindow::printList()
{
    if (rowCount() > 0)
        printModule::printWithDialog(this, printoutHeading().title,
                                     [this](QPrinter& on) { return printTo(on); });
}

void ListEditorWindow::previewList()
{
    if (rowCount() > 0)
        printModule::preview(this, printoutHeading().title, [this](QPrinter& on) { return printTo(on); });
}

listPrinting::Outcome ListEditorWindow::printTo(QPrinter& printer)
{
    return printModule::print(printout(), printer, this);
}

void ListEditorWindow::exitEditor()
{
    close();
}

void ListEditorWindow::closeEvent(QCloseEvent* event)
{
    if (!offerToSave(SaveMoment::BeforeLeaving)) {
        event->ignore();
        return;
    }
    event->accept();
    hide(); // before the window that opened it reopens the list and shows itself
    emit listHandedBack(CommonDialog1.FileName.isEmpty() ? lastListPath : CommonDialog1.FileName);
}
