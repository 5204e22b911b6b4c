#pragma once

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class TpPage;
class TpWidget;

// Removes widgets from a page; undo puts each back on its former row.
class RemoveTpWidgetsCommand : public QUndoCommand
{
public:
    struct WidgetData
    {
        QSharedPointer<TpWidget> widget;
        int row = -1;
    };

    RemoveTpWidgetsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<TpWidget>>& widgets,
                           QUndoCommand* parent = nullptr);
    ~RemoveTpWidgetsCommand() override;

    void undo() override;
    void redo() override;

    QList<QSharedPointer<TpWidget>> widgetList() const;

private:
    QSharedPointer<TpPage> m_page;
    QList<WidgetData> m_widgets;
};
