#pragma once

#include "model/eventaction.h"

#include <QPixmap>
#include <QStyledItemDelegate>

class NvLayoutItem;
class QGridLayout;

// The "Parameter" cell of the action table: a check box and the value for the types
// that take a value, the page name for a panel-page action. A click on the box switches
// the parameter on or off as one undo step; the cell's editor changes the value.
class EventActionParameterDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EventActionParameterDelegate(QObject* parent = nullptr);
    ~EventActionParameterDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The types painted as a check box and a value.
    static bool isValueType(EventAction::ActionType type);
    // Where the box and the value are painted in a cell, for a painter font.
    void layoutCell(const QRect& cell, const QSize& valueSize, QRect* box, QRect* value) const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private slots:
    void commitEditorData();

private:
    EventAction::ActionType actionType(const QModelIndex& index) const;
    QSharedPointer<EventAction> eventAction(const QModelIndex& index) const;
    QPixmap checkMark() const;

    mutable QPixmap m_checkMark;
    // Spaces the painted box and value as the editor's layout spaces its controls.
    QGridLayout* m_layout = nullptr;
    NvLayoutItem* m_checkBoxItem = nullptr;
    NvLayoutItem* m_spinBoxItem = nullptr;
};
