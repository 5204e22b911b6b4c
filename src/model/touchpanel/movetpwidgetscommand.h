#pragma once

#include <QList>
#include <QPointF>
#include <QSharedPointer>
#include <QUndoCommand>

class TpPage;
class TpWidget;

// Records a move already made on the page: undo puts the widgets back where they were.
class MoveTpWidgetsCommand : public QUndoCommand
{
public:
    struct WidgetData
    {
        QSharedPointer<TpWidget> widget;
        QPointF before;
        QPointF after;
    };

    MoveTpWidgetsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<TpWidget>>& widgets,
                         const QList<QPointF>& positionsBefore, QUndoCommand* parent = nullptr);
    ~MoveTpWidgetsCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 7; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void apply(bool after);

    QSharedPointer<TpPage> m_page;
    QList<WidgetData> m_widgets;
};
