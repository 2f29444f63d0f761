#pragma once

#include <QListView>
#include <QPersistentModelIndex>

// A top-to-bottom list whose rows all take the size of the first: where each row lies is arithmetic. Qt's
// list view lays out every row again after any row is added or removed (tens of milliseconds on a million
// rows, even with uniform item sizes); this one only counts them, so an edit costs the same at any length.
// It stays a QListView for everything else (selection, keyboard, drops, accessibility); wrapping, icon mode,
// hidden rows and spacing are not offered.
class UniformListView : public QListView
{
    Q_OBJECT

public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    QSize viewportSizeHint() const override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    int rowCount() const;
    int rowHeight() const;
    int rowWidth() const;
    int topRow() const;
    int rowsInView() const;
    bool scrollsByRow() const;
    // The row drawn at this height of the viewport; may lie outside the list.
    int rowAtY(int y) const;
    QRect rowRect(int row) const;
    QModelIndex indexOfRow(int row) const;

    QSize m_rowSize{0, 1};
    QPersistentModelIndex m_hover;
};
