#pragma once

#include <QObject>
#include <QPointer>

class QListWidget;

// Keeps two list boxes whose row i forms one pair in step: a mouse press or release in one list (after the
// list has moved its own selection) selects the same row in the other and aligns the first visible rows;
// scrolling one scrolls the other. With followOnClick, any change of the current row (keyboard or code)
// is followed as well. In a multi-selection list only the current row follows, not the selection.
// Both lists get uniform item sizes and scroll by whole rows, so the top row is the scroll bar value.
class PairedView : public QObject
{
    Q_OBJECT

  public:
    PairedView(QListWidget* left, QListWidget* right, bool followOnClick, QObject* parent = nullptr);

    // Selects this list's row in the other, then shows in this list the rows the other shows.
    void followSelection(QListWidget* source);
    void followScroll(QListWidget* source);

  signals:
    // After every follow of the selection, so that a window can add its own step (fill its entry fields).
    void followed(QListWidget* source);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QListWidget* partnerOf(const QListWidget* list) const;
    QListWidget* listOfViewport(const QObject* viewport) const;
    void watch(QListWidget* list, bool followOnClick);

    QPointer<QListWidget> m_left;
    QPointer<QListWidget> m_right;
    bool m_following = false;
    const QObject* m_redelivering = nullptr;
};
