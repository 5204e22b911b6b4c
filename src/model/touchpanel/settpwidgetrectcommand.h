#pragma once

#include <QRectF>
#include <QSharedPointer>
#include <QUndoCommand>

class TpPage;
class TpWidget;

// Records a change of one widget's rectangle already made on the page.
class SetTpWidgetRectCommand : public QUndoCommand
{
public:
    SetTpWidgetRectCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget, const QRectF& before,
                           QUndoCommand* parent = nullptr);
    ~SetTpWidgetRectCommand() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<TpPage> m_page;
    QSharedPointer<TpWidget> m_widget;
    QRectF m_before;
    QRectF m_after;
};
