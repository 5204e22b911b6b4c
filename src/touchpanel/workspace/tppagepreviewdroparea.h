#pragma once

#include <QQuickItem>

class QMimeData;

// The drop target of one page preview: a page dragged onto its left or right half lands
// before or after it; a red bar shows where.
class TpPagePreviewDropArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount WRITE setPageCount NOTIFY pageCountChanged)
    Q_PROPERTY(QQuickItem* indicator READ indicator WRITE setIndicator NOTIFY indicatorChanged)

public:
    static const QString mimeFormat;

    explicit TpPagePreviewDropArea(QQuickItem* parent = nullptr);

    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return m_pageCount; }
    QQuickItem* indicator() const { return m_indicator; }
    Q_INVOKABLE QObject* dropIndicator() const { return m_indicator; }

    // The dragged row, or -1 when the data names no page of the list.
    int draggedRow(const QMimeData* data) const;

public slots:
    void setPageIndex(int pageIndex);
    void setPageCount(int pageCount);
    void setIndicator(QQuickItem* indicator);

signals:
    void pageIndexChanged(int pageIndex);
    void pageCountChanged(int pageCount);
    void indicatorChanged(QQuickItem* indicator);
    void movePage(int from, int to);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The target row for a drop at x, or -1 when the order would not change; shows the bar.
    int targetFor(int from, double x);
    void setIndicatorState(const QString& state);

    int m_pageIndex = -1;
    int m_pageCount = 0;
    QQuickItem* m_indicator = nullptr;
};
