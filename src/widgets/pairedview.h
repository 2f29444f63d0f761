#pragma once

#include <QObject>
#include <QPointer>

class QListView;

// Keeps two list boxes whose row i forms one pair in step: a mouse press or release in one list (after the
// list has moved its own selection) selects the same row in the other and aligns the first visible rows;
// scrolling one scrolls the other. With followOnClick, any change of the current row (keyboard or code)
// is followed as well. In a multi-selection list only the current row follows, not the selection.
// Both lists get uniform item sizes and scroll by whole rows, so the top row is the scroll bar value.
// Works on any list view (QListView included); a view's model must be set before, and stay: refill or
// reset its rows rather than setting another model.
class PairedView : public QObject
{
    Q_OBJECT

public:
    PairedView(QListView* left, QListView* right, bool followOnClick, QObject* parent = nullptr);

    // Selects this list's row in the other, then shows in this list the rows the other shows.
    void followSelection(QListView* source);
    void followScroll(QListView* source);

signals:
    // After every follow of the selection, so that a window can add its own step (fill its entry fields).
    void followed(QListView* source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListView* partnerOf(const QListView* list) const;
    QListView* listOfViewport(const QObject* viewport) const;
    void watch(QListView* list, bool followOnClick);

    QPointer<QListView> m_left;
    QPointer<QListView> m_right;
    bool m_following = false;
    const QObject* m_redelivering = nullptr;
};
