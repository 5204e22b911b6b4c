#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class TpPage;
class TpWidget;

// Adds one widget to a page; after an undo it comes back on its former row.
class AddTpWidgetCommand : public QUndoCommand
{
public:
    AddTpWidgetCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget, QUndoCommand* parent = nullptr);
    ~AddTpWidgetCommand() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<TpPage> m_page;
    QSharedPointer<TpWidget> m_widget;
    int m_row = -1;
};
