#pragma once

#include "controller/connection/persistenteditordelegate.h"

// The configuration cell of a controller row: a chooser over the master or slave
// configurations the row's model offers.
class DriversSearchConfigDelegate : public PersistentEditorDelegate
{
    Q_OBJECT

public:
    explicit DriversSearchConfigDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditorInternal(QWidget* parent) const override;
};
