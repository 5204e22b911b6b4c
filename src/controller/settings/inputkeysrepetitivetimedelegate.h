#pragma once

#include "controller/settings/inputkeysarrowdelegate.h"

// The Repeat time cell: "250 ms" in a dark field with up and down arrows, grey while
// press repeat is off; edited with a spin box of 20 to 10000 ms.
class InputKeysRepetitiveTimeDelegate : public InputKeysArrowDelegate
{
    Q_OBJECT

public:
    explicit InputKeysRepetitiveTimeDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
