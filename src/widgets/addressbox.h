#pragma once

#include <QLineEdit>

// A grey box that shows one fixed address for copying: any change puts the address back at once,
// and a click selects the whole text.
class AddressBox : public QLineEdit
{
    Q_OBJECT

public:
    AddressBox(const QString& address, QWidget* parent = nullptr);
    QString address() const { return m_address; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void restoreAddress();
    const QString m_address;
};
