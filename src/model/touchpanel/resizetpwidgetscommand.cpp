/*
 * Stores each widget's size before and after a resize and writes one or the other through the
 * page. The later size is read from the widget at construction, so the resize must already be done
 * by then.
 */
#include "model/touchpanel/resizetpwidgetscommand.h"

#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

ResizeTpWidgetsCommand::ResizeTpWidgetsCommand(QSharedPointer<TpPage> page,
                                               const QList<QSharedPointer<TpWidget>>& widgets,
                                               const QList<QSizeF>& sizesBefore, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
{
    setText(QCoreApplication::translate("ResizeTpWidgetsCommand", "Resize widgets"));
    // Sizes are matched to widgets by index; surplus entries are ignored.
    const int n = qMin(widgets.size(), sizesBefore.size());
    for (int i = 0; i < n; ++i)
        m_widgets.append({ widgets.at(i), sizesBefore.at(i), widgets.at(i)->size() });
}

ResizeTpWidgetsCommand::~ResizeTpWidgetsCommand() = default;

void ResizeTpWidgetsCommand::apply(bool after)
{
    for (const WidgetData& data : qAsConst(m_widgets)) {
        const QSizeF& size = after ? data.after : data.before;
        // The cast cuts off the fraction, so a width of 120.8 is set as 120.
        m_page->setWidgetWidth(m_page->widgetIndex(data.widget), static_cast<int>(size.width()));
        m_page->setWidgetHeight(m_page->widgetIndex(data.widget), static_cast<int>(size.height()));
    }
}

void ResizeTpWidgetsCommand::undo()
{
    apply(false);
}

void ResizeTpWidgetsCommand::redo()
{
    apply(true);
}
