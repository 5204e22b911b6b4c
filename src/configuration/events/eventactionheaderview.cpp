/*
 * Lets the user drag section edges by handling the mouse itself and calling resizeSection().
 * sectionToResizeAt() finds the section for a press and for the cursor shape; a left press on an
 * edge stores it, moves resize it and a release clears it. Each mouse handler also passes its
 * event on to QHeaderView.
 */
#include "configuration/events/eventactionheaderview.h"

#include <QMouseEvent>

EventActionHeaderView::EventActionHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    // Moves must arrive with no button down too, for the cursor to change over an edge.
    setMouseTracking(true);
}

int EventActionHeaderView::minimumSectionWidth(int logicalIndex)
{
    switch (logicalIndex) {
    case 0:
        return 200;
    case 1:
        return 128;
    case 2:
        return 100;
    default:
        return 0;
    }
}

void EventActionHeaderView::updateCursor(const QCursor& cursor)
{
    if (QWidget* parent = parentWidget())
        parent->setCursor(cursor);
}

// An edge can be gripped from both sides: with widths 200 and 128, x = 203 lies in the second
// section but gives the first, as does x = 197.
int EventActionHeaderView::sectionToResizeAt(int x) const
{
    const int section = logicalIndexAt(x);
    if (section < 0)
        return -1;
    const int start = sectionViewportPosition(section);
    if (visualIndex(section) > 0 && qAbs(x - start) <= m_gripWidth)
        return logicalIndex(visualIndex(section) - 1);
    if (section < count() && qAbs(start + sectionSize(section) - x) <= m_gripWidth)
        return section;
    return -1;
}

void EventActionHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int section = sectionToResizeAt(event->pos().x());
        if (section >= 0) {
            m_resizing = true;
            m_resizedSection = section;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void EventActionHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    if (m_resizing && m_resizedSection >= 0) {
        resizeSection(m_resizedSection, qMax(0, x - sectionViewportPosition(m_resizedSection)));
        // Dragging the first column, at 0, to x = 150 gives 150, which this loop raises to its
        // minimum of 200.
        for (int section = 0; section < qMin(3, count()); ++section) {
            if (sectionSize(section) < minimumSectionWidth(section))
                resizeSection(section, minimumSectionWidth(section));
        }
    } else {
        updateCursor(sectionToResizeAt(x) >= 0 ? QCursor(Qt::SplitHCursor) : QCursor(Qt::ArrowCursor));
    }
    QHeaderView::mouseMoveEvent(event);
}

void EventActionHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    m_resizing = false;
    m_resizedSection = -1;
    updateCursor(QCursor(Qt::ArrowCursor));
    QHeaderView::mouseReleaseEvent(event);
}

void EventActionHeaderView::leaveEvent(QEvent* event)
{
    updateCursor(QCursor(Qt::ArrowCursor));
    QHeaderView::leaveEvent(event);
}

QSize EventActionHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    size.setWidth(qMax(size.width(), minimumSectionWidth(logicalIndex)));
    return size;
}
