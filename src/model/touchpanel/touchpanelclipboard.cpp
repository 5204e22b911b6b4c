/*
 * Holds copied content in four stores; the replacing setters empty all four before filling their
 * own, while the two add methods append to the widget list and leave the rest alone.
 */
#include "model/touchpanel/touchpanelclipboard.h"

#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

TouchpanelClipboard* TouchpanelClipboard::getInstance()
{
    // Created on the first call and not deleted here, so the pointer can be kept.
    static TouchpanelClipboard* instance = new TouchpanelClipboard(nullptr);
    return instance;
}

TouchpanelClipboard::TouchpanelClipboard(QObject* parent)
    : QObject(parent)
{
}

void TouchpanelClipboard::clear()
{
    m_widgets.clear();
    m_widgetItem.reset();
    m_libWidget.reset();
    m_pageSettings.clear();
}

void TouchpanelClipboard::setWidgets(QList<QSharedPointer<TpWidget>> newWidgets)
{
    // newWidgets holds its own reference to the list, so clear() does not empty it even when the
    // caller passed widgets().
    clear();
    m_widgets = newWidgets;
}

void TouchpanelClipboard::addWidgets(QList<QSharedPointer<TpWidget>> newWidgets)
{
    m_widgets.append(newWidgets);
}

void TouchpanelClipboard::addWidget(QSharedPointer<TpWidget> widget)
{
    m_widgets.append(widget);
}

void TouchpanelClipboard::setWidgetItem(QSharedPointer<TpWidgetItem> newWidgetItem)
{
    clear();
    m_widgetItem = newWidgetItem;
}

void TouchpanelClipboard::setLibWidget(QSharedPointer<TpLibWidget> newLibWidget)
{
    clear();
    m_libWidget = newLibWidget;
}

void TouchpanelClipboard::copyPageSettings(const TpPage* page)
{
    // Tested before clear(), so a null page leaves the earlier content in place.
    if (!page)
        return;
    clear();
    m_pageSettings.append({ page->backgroundColor(), page->image(), page->imageFillMode() });
}

#include "moc_touchpanelclipboard.cpp"
