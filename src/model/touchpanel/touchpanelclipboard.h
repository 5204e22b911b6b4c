#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QSharedPointer>

class TpImageResource;
class TpLibWidget;
class TpPage;
class TpWidget;
class TpWidgetItem;

// The background of one page as the page list copies it.
struct TpPageSettings
{
    QColor backgroundColor;
    QSharedPointer<TpImageResource> image;
    Qt::AspectRatioMode imageFillMode = Qt::IgnoreAspectRatio;
};

// The in-process clipboard of touch-panel edits. It keeps what it is given; callers copy
// on the way in and on the way out, so one content can be pasted any number of times.
class TouchpanelClipboard : public QObject
{
    Q_OBJECT

public:
    static TouchpanelClipboard* getInstance();

    const QList<QSharedPointer<TpWidget>>& widgets() const { return m_widgets; }
    QSharedPointer<TpWidgetItem> widgetItem() const { return m_widgetItem; }
    QSharedPointer<TpLibWidget> libWidget() const { return m_libWidget; }
    const QList<TpPageSettings>& pageSettings() const { return m_pageSettings; }

    bool hasWidgets() const { return !m_widgets.isEmpty(); }
    bool hasWidgetItem() const { return !m_widgetItem.isNull(); }
    bool hasLibWidget() const { return !m_libWidget.isNull(); }
    bool hasPageSettings() const { return !m_pageSettings.isEmpty(); }
    bool isEmpty() const { return !hasWidgets() && !hasWidgetItem() && !hasLibWidget() && !hasPageSettings(); }

    void clear();

public slots:
    void setWidgets(QList<QSharedPointer<TpWidget>> newWidgets);
    void addWidgets(QList<QSharedPointer<TpWidget>> newWidgets);
    void addWidget(QSharedPointer<TpWidget> widget);
    void setWidgetItem(QSharedPointer<TpWidgetItem> newWidgetItem);
    void setLibWidget(QSharedPointer<TpLibWidget> newLibWidget);
    void copyPageSettings(const TpPage* page);

private:
    explicit TouchpanelClipboard(QObject* parent = nullptr);

    QList<QSharedPointer<TpWidget>> m_widgets;
    QSharedPointer<TpWidgetItem> m_widgetItem;
    QSharedPointer<TpLibWidget> m_libWidget;
    QList<TpPageSettings> m_pageSettings;
};
