#pragma once

#include "controller/settings/inputkeysarrowdelegate.h"

// The Address cell of the external inputs: the 1-based address in a dark field with up
// and down arrows; the editor moves the input to another address.
class InputKeysAddressDelegate : public InputKeysArrowDelegate
{
    Q_OBJECT

public:
    explicit InputKeysAddressDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
