/*
 * Shares ownership of the widget and both actions, so the replaced action stays alive for as long
 * as undo may need it.
 */
#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class TpAction;
class TpWidget;

// Gives a widget another action object.
class EditTpActionCommand : public QUndoCommand
{
public:
    EditTpActionCommand(const QSharedPointer<TpWidget>& widget, const QSharedPointer<TpAction>& newAction,
                        QUndoCommand* parent = nullptr);
    ~EditTpActionCommand() override;

    void undo() override;
    void redo() override;

private:
    // May be null; undo and redo then do nothing.
    QSharedPointer<TpWidget> m_widget;
    QSharedPointer<TpAction> m_newAction;
    QSharedPointer<TpAction> m_oldAction;
};
