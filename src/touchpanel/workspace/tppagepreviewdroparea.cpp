/*
 * Turns a drag over one page preview into a request to reorder pages. Enter, move and drop events
 * read the dragged row from the mime data, and targetFor() maps it and the pointer position to a
 * destination, setting the indicator as a side effect. A drop emits movePage() and changes no page
 * itself, so the receiver must carry out the move.
 */
#include "touchpanel/workspace/tppagepreviewdroparea.h"

#include <QMimeData>
#include <QtMath>

const QString TpPagePreviewDropArea::mimeFormat = QStringLiteral("pageIndex");

TpPagePreviewDropArea::TpPagePreviewDropArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemAcceptsDrops, true);
}

void TpPagePreviewDropArea::setPageIndex(int pageIndex)
{
    if (m_pageIndex == pageIndex)
        return;
    m_pageIndex = pageIndex;
    emit pageIndexChanged(m_pageIndex);
}

void TpPagePreviewDropArea::setPageCount(int pageCount)
{
    if (m_pageCount == pageCount)
        return;
    m_pageCount = pageCount;
    emit pageCountChanged(m_pageCount);
}

void TpPagePreviewDropArea::setIndicator(QQuickItem* indicator)
{
    if (m_indicator == indicator)
        return;
    m_indicator = indicator;
    emit indicatorChanged(m_indicator);
}

int TpPagePreviewDropArea::draggedRow(const QMimeData* data) const
{
    if (!data || !data->hasFormat(mimeFormat))
        return -1;
    bool ok = false;
    // With five pages, the text "4" gives row 4, while "5", "-1" and "abc" all give -1.
    const int row = QString::fromLatin1(data->data(mimeFormat)).trimmed().toInt(&ok);
    return ok && row >= 0 && row < m_pageCount ? row : -1;
}

void TpPagePreviewDropArea::setIndicatorState(const QString& state)
{
    if (m_indicator)
        m_indicator->setState(state);
}

// Destinations are counted before the dragged page is taken out, so the right half of the last
// preview yields the page count. Over preview 3, page 0 gives 3 on the left half and 4 on the
// right. Page 2 on the left half or page 4 on the right would stay where it is, so both give -1
// and reset the bar.
int TpPagePreviewDropArea::targetFor(int from, double x)
{
    const int self = m_pageIndex;
    if (from < 0 || self < 0 || from == self) {
        setIndicatorState(QString());
        return -1;
    }
    if (qRound(x) < width() / 2) {
        if (self - from == 1) {
            setIndicatorState(QString());
            return -1;
        }
        setIndicatorState(QStringLiteral("left"));
        return self;
    }
    if (from - self == 1) {
        setIndicatorState(QString());
        return -1;
    }
    setIndicatorState(QStringLiteral("right"));
    return self + 1;
}

void TpPagePreviewDropArea::dragEnterEvent(QDragEnterEvent* event)
{
    const int from = draggedRow(event->mimeData());
    if (targetFor(from, event->posF().x()) < 0)
        event->ignore();
    else
        event->acceptProposedAction();
}

void TpPagePreviewDropArea::dragMoveEvent(QDragMoveEvent* event)
{
    const int from = draggedRow(event->mimeData());
    if (targetFor(from, event->posF().x()) < 0)
        event->ignore();
    else
        event->acceptProposedAction();
}

void TpPagePreviewDropArea::dragLeaveEvent(QDragLeaveEvent* event)
{
    setIndicatorState(QString());
    event->accept();
}

void TpPagePreviewDropArea::dropEvent(QDropEvent* event)
{
    const int from = draggedRow(event->mimeData());
    const int to = targetFor(from, event->posF().x());
    setIndicatorState(QString());
    if (to < 0) {
        event->ignore();
        return;
    }
    emit movePage(from, to);
    event->acceptProposedAction();
}
