#pragma once

#include "model/touchpanel/tpwidgetitemsnapshot.h"

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class TpWidget;
class TpWidgetItem;

// Gives a widget's looks new values; the command keeps its own copies of old and new.
class EditTpWidgetItems : public QUndoCommand
{
public:
    EditTpWidgetItems(QSharedPointer<TpWidget> widget, QList<TpWidgetItem*> newItems, QUndoCommand* parent = nullptr);
    ~EditTpWidgetItems() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<TpWidget> m_widget;
    TpWidgetItemSnapshot m_oldItems;
    TpWidgetItemSnapshot m_newItems;
};
