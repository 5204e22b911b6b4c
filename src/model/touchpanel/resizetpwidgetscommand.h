#pragma once

#include <QList>
#include <QSharedPointer>
#include <QSizeF>
#include <QUndoCommand>

class TpPage;
class TpWidget;

// Records a resize already made on the page: undo gives the widgets their former sizes.
class ResizeTpWidgetsCommand : public QUndoCommand
{
public:
    struct WidgetData
    {
        QSharedPointer<TpWidget> widget;
        QSizeF before;
        QSizeF after;
    };

    ResizeTpWidgetsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<TpWidget>>& widgets,
                           const QList<QSizeF>& sizesBefore, QUndoCommand* parent = nullptr);
    ~ResizeTpWidgetsCommand() override;

    void undo() override;
    void redo() override;

private:
    void apply(bool after);

    QSharedPointer<TpPage> m_page;
    QList<WidgetData> m_widgets;
};
