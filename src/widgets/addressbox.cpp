#include "widgets/addressbox.h"

#include <QMouseEvent>

AddressBox::AddressBox(const QString& address, QWidget* parent)
    : QLineEdit(address, parent), m_address(address)
{
    // Read-only keeps the caret and the undo history out of the way; the text rule below still
    // catches changes made from code.
    setReadOnly(true);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    setPalette(grey);
    setCursorPosition(0);
    connect(this, &QLineEdit::textChanged, this, &AddressBox::restoreAddress);
}

void AddressBox::restoreAddress()
{
    if (text() != m_address)
        setText(m_address);
}

void AddressBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        selectAll();
}

void AddressBox::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging would narrow the selection to part of the address.
    event->accept();
}

void AddressBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        selectAll();
}

void AddressBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    selectAll();
}
