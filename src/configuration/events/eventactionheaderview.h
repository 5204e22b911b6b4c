#pragma once

#include <QCursor>
#include <QHeaderView>

// The action table's header: the table fixes its sections, yet the user widens and
// narrows them by dragging their edges, down to a minimum width per column.
class EventActionHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit EventActionHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Sets the cursor on the header's parent widget.
    void updateCursor(const QCursor& cursor);
    // The narrowest a column may be dragged or sized.
    static int minimumSectionWidth(int logicalIndex);

signals:
    void changeCursor(QCursor cursor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // The section whose right edge lies within the grip of `x`; -1 when none.
    int sectionToResizeAt(int x) const;

    bool m_resizing = false;
    int m_resizedSection = -1;
    const int m_gripWidth = 5;
};
