/*
 * Switches a widget between two complete states, each made of its looks and its action. The old
 * state is read from the widget at construction, so the command has to be created before the edit
 * is applied.
 */
#include "model/touchpanel/edittpwidgetcommand.h"

#include "model/touchpanel/tpwidget.h"

#include <QCoreApplication>

// The widget must not be null: it is dereferenced here and in undo and redo without a check.
EditTpWidgetCommand::EditTpWidgetCommand(QSharedPointer<TpWidget> widget, QList<TpWidgetItem*> newItems,
                                         const QSharedPointer<TpAction>& newAction, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_widget(widget)
    , m_oldItems(widget->widgetItems())
    , m_newItems(newItems)
    , m_newAction(newAction)
    , m_oldAction(widget->action())
{
    setText(QCoreApplication::translate("EditTpWidgetCommand", "Edit widget"));
}

EditTpWidgetCommand::~EditTpWidgetCommand() = default;

void EditTpWidgetCommand::undo()
{
    m_widget->copyWidgetItems(m_oldItems.items());
    m_widget->setAction(m_oldAction);
}

void EditTpWidgetCommand::redo()
{
    m_widget->copyWidgetItems(m_newItems.items());
    m_widget->setAction(m_newAction);
}
