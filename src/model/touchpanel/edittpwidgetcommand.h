/*
 * Holds the looks and the action from before and after an edit, so one undo step reverts both
 * together.
 */
#pragma once

#include "model/touchpanel/tpwidgetitemsnapshot.h"

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class TpAction;
class TpWidget;
class TpWidgetItem;

// Gives a widget's looks new values and the widget another action object.
class EditTpWidgetCommand : public QUndoCommand
{
public:
    EditTpWidgetCommand(QSharedPointer<TpWidget> widget, QList<TpWidgetItem*> newItems,
                        const QSharedPointer<TpAction>& newAction, QUndoCommand* parent = nullptr);
    ~EditTpWidgetCommand() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<TpWidget> m_widget;
    // Filled from the widget in the constructor, ahead of the first redo.
    TpWidgetItemSnapshot m_oldItems;
    TpWidgetItemSnapshot m_newItems;
    QSharedPointer<TpAction> m_newAction;
    // Shared ownership keeps the replaced action alive for undo.
    QSharedPointer<TpAction> m_oldAction;
};
