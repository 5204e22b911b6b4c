#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSharedPointer>

class QMenu;
class TpConfig;
class TpPage;
class TpWidget;

// The frame of one widget of the workspace's page: moving the selection by dragging,
// resizing by the handles, both recorded as undo commands, and the widget's menu.
class SelectedWidgetFrame : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpConfig> config READ config WRITE setConfig NOTIFY configChanged)
    Q_PROPERTY(TpPage* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QSharedPointer<TpPage> pageShared READ pageSharedPtr WRITE setPageSharedPtr NOTIFY pageSharedPtrChanged)

public:
    // The handles' edges, for the edge setters.
    enum Edge { LeftEdge = 1, TopEdge = 2, RightEdge = 4, BottomEdge = 8 };
    Q_ENUM(Edge)

    explicit SelectedWidgetFrame(QQuickItem* parent = nullptr);

    QSharedPointer<TpConfig> config() const { return m_config; }
    TpPage* page() const { return m_page; }
    QSharedPointer<TpPage> pageSharedPtr() const { return m_pageShared; }

    Q_INVOKABLE double maxFloat() const;

    // The widget menu; the caller runs and deletes it.
    QMenu* createMenu(int widgetIndex);

public slots:
    void setConfig(QSharedPointer<TpConfig> config);
    void setPage(TpPage* page);
    void setPageSharedPtr(QSharedPointer<TpPage> page);

    void mousePressed();
    void mouseReleased();
    void setEditedWidgetRect(QSharedPointer<TpPage> page, int widgetIndex);
    // Moves one edge of the widget; the widget keeps at least one pixel each way.
    void setEdge(int widgetIndex, int edge, double value);
    void geometryEditEnd(QSharedPointer<TpPage> page, int widgetIndex);
    void openMenu(QPointF pos, int widgetIndex);

signals:
    void configChanged(QSharedPointer<TpConfig> config);
    void pageChanged(TpPage* page);
    void pageSharedPtrChanged(QSharedPointer<TpPage> page);

private:
    QSharedPointer<TpConfig> m_config;
    TpPage* m_page = nullptr;
    QSharedPointer<TpPage> m_pageShared;
    QList<QPair<QSharedPointer<TpWidget>, QPointF>> m_pressPositions;
    QRectF m_editedRect;
};
