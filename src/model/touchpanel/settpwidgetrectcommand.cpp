/*
 * Moves a widget between two stored rectangles, looking up its index on the page at each step, so
 * a reordering in between does not hit another widget.
 */
#include "model/touchpanel/settpwidgetrectcommand.h"

#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

SetTpWidgetRectCommand::SetTpWidgetRectCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget,
                                               const QRectF& before, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_widget(widget)
    , m_before(before)
    , m_after(widget ? widget->rect() : QRectF())
{
    setText(QCoreApplication::translate("SetTpWidgetRectCommand", "Place widget"));
}

SetTpWidgetRectCommand::~SetTpWidgetRectCommand() = default;

void SetTpWidgetRectCommand::undo()
{
    m_page->setWidgetRect(m_page->widgetIndex(m_widget), m_before);
}

void SetTpWidgetRectCommand::redo()
{
    // QUndoStack::push() calls this at once, setting again the rectangle that the constructor read
    // from the widget.
    m_page->setWidgetRect(m_page->widgetIndex(m_widget), m_after);
}
