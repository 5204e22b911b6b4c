#pragma once

#include "controller/connection/persistenteditordelegate.h"

// The "Clear" cell of the touch-panel pairing table: a centred check box that nothing
// reads yet.
class ConfigParingClearDelegate : public PersistentEditorDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingClearDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    QWidget* createEditorInternal(QWidget* parent) const override;
};
