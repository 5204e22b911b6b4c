#pragma once

#include "controller/connection/persistenteditordelegate.h"

// A "Remember" cell: a centred check box that sets the row's flag at once.
class DriversSearchRememberDelegate : public PersistentEditorDelegate
{
    Q_OBJECT

public:
    explicit DriversSearchRememberDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditorInternal(QWidget* parent) const override;
};
