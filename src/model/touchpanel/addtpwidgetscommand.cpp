#include "model/touchpanel/addtpwidgetscommand.h"

#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

#include <algorithm>

AddTpWidgetsCommand::AddTpWidgetsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<TpWidget>>& widgets,
                                         QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
{
    setText(QCoreApplication::translate("AddTpWidgetsCommand", "Add widgets"));
    for (const QSharedPointer<TpWidget>& widget : widgets)
        m_widgets.append({ widget, -1 });
}

AddTpWidgetsCommand::~AddTpWidgetsCommand() = default;

QList<QSharedPointer<TpWidget>> AddTpWidgetsCommand::widgetList() const
{
    QList<QSharedPointer<TpWidget>> list;
    for (const WidgetData& data : m_widgets)
        list.append(data.widget);
    return list;
}

void AddTpWidgetsCommand::undo()
{
    // All rows first, so that each widget returns to its own row on redo.
    for (WidgetData& data : m_widgets)
        data.row = m_page->widgetIndex(data.widget);
    for (const WidgetData& data : qAsConst(m_widgets))
        m_page->removeWidget(data.widget);
}

void AddTpWidgetsCommand::redo()
{
    const bool firstTime =
        std::all_of(m_widgets.cbegin(), m_widgets.cend(), [](const WidgetData& data) { return data.row == -1; });
    if (firstTime) {
        m_page->addWidgets(widgetList());
        return;
    }
    QList<WidgetData> sorted = m_widgets;
    std::sort(sorted.begin(), sorted.end(), [](const WidgetData& a, const WidgetData& b) { return a.row < b.row; });
    for (const WidgetData& data : qAsConst(sorted))
        m_page->insertWidget(data.row, data.widget);
}
