#include "model/touchpanel/edittpactioncommand.h"

#include "model/touchpanel/tpwidget.h"

EditTpActionCommand::EditTpActionCommand(const QSharedPointer<TpWidget>& widget,
                                         const QSharedPointer<TpAction>& newAction, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_widget(widget)
    , m_newAction(newAction)
    , m_oldAction(widget ? widget->action() : QSharedPointer<TpAction>())
{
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
