/*
 * Shows wrongly answered words in two side-by-side lists and can write them to a text file. The
 * constructor builds the controls before filling the lists and setting the captions, since both
 * steps write through the control pointers. Saving reads the rows back from the list widgets, so
 * the file gets what the lists hold at that moment.
 */
#include "drill/frmwrongwords.h"

#include "widgets/layout.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/modfilefunctions.h"
#include "widgets/pairedview.h"
#include "services/msgbox.h"
#include "services/moglanguage.h"

using mogLanguage::translate;

namespace {
// Layout in pixels (15 twips a pixel).
constexpr int clientWidth = 392;
constexpr int clientHeight = 300;

// Copies from top to bottom, so entry i of the result is row i of the list and two lists read this
// way stay aligned. An empty list gives an empty result.
QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    rows.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        rows.append(list->item(row)->text());
    return rows;
}
} // namespace

// Entry i of wrongGer and entry i of wrongEng must form one pair, as each lands in row i of its
// list.
frmWrongWords::frmWrongWords(QWidget* owner, const QStringList& wrongGer, const QStringList& wrongEng)
    : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmWrongWords"));
    setModal(true);
    buildControls();
    setFixedSize(clientWidth, clientHeight);

    // In the order the pairs were first answered wrongly; each list filled in one call.
    lstGerman->addItems(wrongGer);
    lstEnglish->addItems(wrongEng);
    loadCaptions();
    // Enter closes at once; the lists wait for a click.
    btnClose->setFocus();
}

// The right column starts at 8 + 184 + 8 = 200 and ends at 384, which leaves the same 8 pixel
// margin inside clientWidth. A change to one width has to be carried through these sums.
void frmWrongWords::buildControls()
{
    lblEnglish = new QLabel(this);
    lblEnglish->setObjectName(QStringLiteral("lblEnglish"));
    lblEnglish->setAlignment(Qt::AlignCenter);
    lblEnglish->setGeometry(8, 8, 184, 18);
    lblGerman = new QLabel(this);
    lblGerman->setObjectName(QStringLiteral("lblGerman"));
    lblGerman->setAlignment(Qt::AlignCenter);
    lblGerman->setGeometry(200, 8, 184, 18);

    lstEnglish = new QListWidget(this);
    lstEnglish->setObjectName(QStringLiteral("lstEnglish"));
    lstEnglish->setGeometry(8, 28, 184, 220);
    lstGerman = new QListWidget(this);
    lstGerman->setObjectName(QStringLiteral("lstGerman"));
    lstGerman->setGeometry(200, 28, 184, 220);
    // A selection moved with the keyboard stays in its own list; the mouse selects the pair.
    m_pairs = new PairedView(lstEnglish, lstGerman, false, this);

    btnSave = new QPushButton(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setGeometry(8, 260, 120, 30);
    // Without this, Enter would press Save whenever it has the focus; now Enter goes to the
    // default button, Close, and Space still presses Save.
    btnSave->setAutoDefault(false);
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(264, 260, 120, 30);
    btnClose->setDefault(true);

    CommonDialog1.DefaultExt = QStringLiteral(".txt");
    CommonDialog1.Filter = QStringLiteral("Lexomand Word Lists (*.txt)|*.txt");

    connect(btnSave, &QPushButton::clicked, this, &frmWrongWords::btnSave_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmWrongWords::btnClose_Click);
}

void frmWrongWords::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Wrong Words")));
    lblEnglish->setText(translate(QStringLiteral("Question")));
    lblGerman->setText(translate(QStringLiteral("Answer")));
    btnSave->setText(translate(QStringLiteral("Save to File")));
    btnClose->setText(translate(QStringLiteral("Close")));
}

void frmWrongWords::btnSave_Click()
{
    // A cancelled file dialog or an empty name ends the save silently, and the window stays open.
    if (!CommonDialog1.ShowSave(this) || CommonDialog1.FileName.isEmpty()) return;
    const modFileFunctions::WriteResult written =
        modFileFunctions::writeDoubleList(CommonDialog1.FileName, rowsOf(lstGerman), rowsOf(lstEnglish));
    // A failed write leaves any old file whole and the words still here, so the learner can try elsewhere.
    if (!written.ok) {
        msgBox(this, translate(QStringLiteral("Cannot save")) + QStringLiteral(": ") + written.error,
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    // Success leaves the window open too, so the same lists can be saved again under another name.
    msgBox(this, translate(QStringLiteral("List saved successfully")), translate(QStringLiteral("Success")),
           MsgButtons::Ok, MsgIcon::Information);
}

void frmWrongWords::btnClose_Click()
{
    accept();
}
