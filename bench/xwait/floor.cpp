// The floor for switching windows: a bare Qt main window of the program's main window's size. Ctrl+E opens a
// plain dialog showing the list's pairs in a table view; any other key of the program's tool windows (Ctrl+W,
// Ctrl+A, F6, F8, Shift+F8) a plain dialog showing its first pair in a line edit. Both read the list as the
// program reads it, and close on Escape or Ctrl+X (which leaves the list editor), after which the main window
// is in front again.
#include <QAbstractTableModel>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "core/listfiles.h"

namespace {
class PairsModel : public QAbstractTableModel
{
public:
    explicit PairsModel(listFiles::PairColumns pairs, QObject* parent)
        : QAbstractTableModel(parent), m_pairs(std::move(pairs))
    {
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_pairs.answers.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const TextList& side = index.column() == 0 ? m_pairs.answers : m_pairs.questions;
        return side.at(index.row());
    }

private:
    listFiles::PairColumns m_pairs;
};

QDialog* newDialog(QWidget* owner)
{
    auto* dialog = new QDialog(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Floor"));
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_X), dialog), &QShortcut::activated, dialog,
                     &QDialog::reject);
    return dialog;
}

void openTable(QWidget* owner, const QString& path)
{
    QDialog* dialog = newDialog(owner);
    auto* view = new QTableView(dialog);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->hide();
    view->setModel(new PairsModel(listFiles::readPairColumns(path), view));
    (new QVBoxLayout(dialog))->addWidget(view);
    dialog->resize(600, 500);
    dialog->show();
}

void openLine(QWidget* owner, const QString& path)
{
    QDialog* dialog = newDialog(owner);
    const listFiles::PairColumns pairs = listFiles::readPairColumns(path);
    auto* line = new QLineEdit(dialog);
    if (!pairs.answers.isEmpty())
        line->setText(pairs.answers.at(0) + QStringLiteral(" = ") + pairs.questions.at(0));
    (new QVBoxLayout(dialog))->addWidget(line);
    dialog->resize(400, 300);
    dialog->show();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Table"), QKeySequence(Qt::CTRL | Qt::Key_E), &window,
                    [&] { openTable(&window, path); });
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::Key_F6),
          QKeySequence(Qt::Key_F8), QKeySequence(Qt::SHIFT | Qt::Key_F8)})
        file->addAction(QStringLiteral("&Line"), key, &window, [&] { openLine(&window, path); });
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.resize(652, 306);
    window.show();
    return QApplication::exec();
}
