#pragma once

#include "widgets/readableitemdelegate.h"

// The action table's default cells: drawn as the model gives them; the "Action" column
// is edited in place, with the types that fit the action's target or, for a panel
// signal, the signal number.
class EventActionTableDelegate : public ReadableItemDelegate
{
    Q_OBJECT

public:
    explicit EventActionTableDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
