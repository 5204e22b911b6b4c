/*
 * Swaps a widget's action pointer between the one found at construction and the new one. Only
 * pointers are kept, so changes made inside an action object are not undone.
 */
#include "model/touchpanel/edittpactioncommand.h"

#include "model/touchpanel/tpwidget.h"

#include <QCoreApplication>

// Create the command before the widget gets its new action, or the old one is lost. A null widget
// is accepted.
EditTpActionCommand::EditTpActionCommand(const QSharedPointer<TpWidget>& widget,
                                         const QSharedPointer<TpAction>& newAction, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_widget(widget)
    , m_newAction(newAction)
    , m_oldAction(widget ? widget->action() : QSharedPointer<TpAction>())
{
    setText(QCoreApplication::translate("EditTpActionCommand", "Edit widget action"));
}

EditTpActionCommand::~EditTpActionCommand() = default;

void EditTpActionCommand::undo()
{
    if (m_widget)
        m_widget->setAction(m_oldAction);
}

void EditTpActionCommand::redo()
{
    if (m_widget)
        m_widget->setAction(m_newAction);
}
