#pragma once

#include <QListView>
#include <QModelIndexList>

#include <functional>

class QMimeData;

// A list that draws its own one-pixel drop line while items it accepts are dragged over
// it, and refuses a drop onto its selected rows (so a drag never lands on itself).
class DropMarkListView : public QListView
{
    Q_OBJECT

public:
    explicit DropMarkListView(QWidget* parent = nullptr);

    // True when the drag data holds items this list accepts.
    virtual bool checkMimeData(const QMimeData* data) const = 0;
    // True when a row lies under the point and some selected index is on that row.
    virtual bool isOverSelectedIndex(const QPoint& point) const;

    // The drag data of the selected rows, marked as coming from this list.
    QMimeData* createDragData() const;
    // Whether a drop carries this list's own drag.
    bool isOwnDrop(const QDropEvent* event) const;

    // The row under the drag, -1 over empty space or over a selected row.
    int dropRow() const { return m_dropRow; }
    bool isOverSelection() const { return m_overSelection; }
    // Where the drag is: above, on or below the drop row, or in the empty area.
    DropIndicatorPosition dropPosition() const { return m_dropPosition; }

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Ends the drag's marks after a drop.
    void clearDragState();
    // Moves this list's own dragged rows to the drop place through the (proxy) model and
    // selects them again; `movedIndexes` gives their rows in the source model once they
    // have moved. A drop from anywhere else, or onto the selection, is refused.
    void reorderDrop(QDropEvent* event, const std::function<QModelIndexList()>& movedIndexes);
    // Above, on or below the row at the point (on the viewport past the rows), as the
    // item view decides where a drop lands.
    DropIndicatorPosition positionAt(const QPoint& point) const;

private:
    void track(QDropEvent* event);

    int m_dropRow = -1;
    bool m_overSelection = false;
    bool m_dragAccepted = false;
    DropIndicatorPosition m_dropPosition = OnViewport;
};
