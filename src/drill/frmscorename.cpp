#include "drill/frmscorename.h"

#include "widgets/layout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "services/msgbox.h"
#include "services/moglanguage.h"

using mogLanguage::translate;

namespace {
// Client size in pixels (15 twips a pixel).
constexpr int clientWidth = 244;
constexpr int clientHeight = 104;
} // namespace

frmScoreName::frmScoreName(QWidget* owner, QString& newName)
    : QDialog(owner, layout::fixedDialogFlags),
      m_newName(newName)
{
    setObjectName(QStringLiteral("frmScoreName"));
    setModal(true);

    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setGeometry(8, 10, 228, 20);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(24, 36, 196, 24);

    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(82, 68, 80, 28);
    // Enter in the name field presses Ok.
    btnOk->setDefault(true);

    setFixedSize(clientWidth, clientHeight);
    loadCaptions();

    // In the middle of the screen, not over the main window.
    if (const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(btnOk, &QPushButton::clicked, this, &frmScoreName::btnOk_Click);
    txtName->setFocus();
}

void frmScoreName::loadCaptions()
{
    // The title is the same in every language.
    setWindowTitle(QStringLiteral("High Score!"));
    lblCaption->setText(translate(QStringLiteral("Please enter your name")));
    btnOk->setText(translate(QStringLiteral("Ok")));
}

void frmScoreName::btnOk_Click()
{
    const QString typed = txtName->text();
    // A name that shows nothing is no name; one with blanks around it is kept as typed.
    if (typed.trimmed().isEmpty()) {
        msgBox(this, translate(QStringLiteral("Please enter your name")),
               translate(QStringLiteral("No name")), MsgButtons::Ok, MsgIcon::Warning);
        txtName->setFocus();
        return;
    }
    m_newName = typed;
    m_nameGiven = true;
    accept();
}
