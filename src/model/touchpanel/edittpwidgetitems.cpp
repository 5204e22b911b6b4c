/*
 * Writes one of two sets of looks into a widget and leaves its action alone.
 */
#include "model/touchpanel/edittpwidgetitems.h"

#include "model/touchpanel/tpwidget.h"

#include <QCoreApplication>

// The widget must not be null and must still have its old looks, since they are read from it here.
EditTpWidgetItems::EditTpWidgetItems(QSharedPointer<TpWidget> widget, QList<TpWidgetItem*> newItems,
                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_widget(widget)
    , m_oldItems(widget->widgetItems())
    , m_newItems(newItems)
{
    setText(QCoreApplication::translate("EditTpWidgetItems", "Edit widget look"));
}

EditTpWidgetItems::~EditTpWidgetItems() = default;

void EditTpWidgetItems::undo()
{
    m_widget->copyWidgetItems(m_oldItems.items());
}

void EditTpWidgetItems::redo()
{
    m_widget->copyWidgetItems(m_newItems.items());
}
