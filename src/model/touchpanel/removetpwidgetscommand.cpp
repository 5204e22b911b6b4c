/*
 * Records the widgets found on the page together with their rows, sorted by row. The shared
 * pointers keep removed widgets alive until undo inserts them again.
 */
#include "model/touchpanel/removetpwidgetscommand.h"

#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

#include <algorithm>

RemoveTpWidgetsCommand::RemoveTpWidgetsCommand(QSharedPointer<TpPage> page,
                                               const QList<QSharedPointer<TpWidget>>& widgets, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
{
    setText(QCoreApplication::translate("RemoveTpWidgetsCommand", "Remove widgets"));
    for (const QSharedPointer<TpWidget>& widget : widgets) {
        const int row = m_page->widgetIndex(widget);
        // Widgets that aren't on the page are left out, so undo can't add them.
        if (row != -1)
            m_widgets.append({ widget, row });
    }
    std::sort(m_widgets.begin(), m_widgets.end(),
              [](const WidgetData& a, const WidgetData& b) { return a.row < b.row; });
}

RemoveTpWidgetsCommand::~RemoveTpWidgetsCommand() = default;

QList<QSharedPointer<TpWidget>> RemoveTpWidgetsCommand::widgetList() const
{
    QList<QSharedPointer<TpWidget>> list;
    for (const WidgetData& data : m_widgets)
        list.append(data.widget);
    return list;
}

void RemoveTpWidgetsCommand::undo()
{
    // Ascending order makes the stored rows fit. With B and D removed from A B C D E, B goes to
    // row 1 and then D to row 3; D first would end up behind E.
    for (const WidgetData& data : qAsConst(m_widgets))
        m_page->insertWidget(data.row, data.widget);
}

void RemoveTpWidgetsCommand::redo()
{
    for (const WidgetData& data : qAsConst(m_widgets))
        m_page->removeWidget(data.widget);
}
