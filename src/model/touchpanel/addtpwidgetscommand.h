#pragma once

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class TpPage;
class TpWidget;

// Adds several widgets to a page; after an undo they come back on their former rows.
class AddTpWidgetsCommand : public QUndoCommand
{
public:
    struct WidgetData
    {
        QSharedPointer<TpWidget> widget;
        int row = -1;
    };

    AddTpWidgetsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<TpWidget>>& widgets,
                        QUndoCommand* parent = nullptr);
    ~AddTpWidgetsCommand() override;

    void undo() override;
    void redo() override;

    QList<QSharedPointer<TpWidget>> widgetList() const;

private:
    QSharedPointer<TpPage> m_page;
    QList<WidgetData> m_widgets;
};
