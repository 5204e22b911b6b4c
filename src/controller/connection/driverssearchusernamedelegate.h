#pragma once

#include "controller/connection/persistenteditordelegate.h"

// The user-name cell of a controller row: a line edit with the "Copy from master" box,
// which a plain NV296 master cannot tick.
class DriversSearchUserNameDelegate : public PersistentEditorDelegate
{
    Q_OBJECT

public:
    explicit DriversSearchUserNameDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditorInternal(QWidget* parent) const override;

protected:
    virtual bool isPassword() const { return false; }
};
