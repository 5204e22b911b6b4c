#include "controller/settings/inputkeysaddressdelegate.h"

#include "controller/settings/inputkeyscell.h"
#include "controller/settings/inputkeysaddressspinbox.h"
#include "controller/settings/inputkeysmodel.h"

#include <QPainter>

InputKeysAddressDelegate::InputKeysAddressDelegate(QWidget* parent)
    : InputKeysArrowDelegate(QSize(), parent)
{
}

void InputKeysAddressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    painter->save();
    const QRect r = option.rect;
    paintField(painter, r, InputKeysCell::border());
    painter->setPen(InputKeysCell::text());
    painter->drawText(QRect(r.topLeft(), QPoint(r.right() - InputKeysCell::kStripWidth, r.bottom())), Qt::AlignCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QWidget* InputKeysAddressDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new InputKeysAddressSpinBox(parent);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

void InputKeysAddressDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QSpinBox*>(editor);
    if (!box)
        return;
    const auto range = index.data(InputKeysModel::AddressRangeRole).value<QPair<int, int>>();
    box->setRange(range.first, range.second);
    box->setValue(index.data(Qt::DisplayRole).toInt());
}

void InputKeysAddressDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QSpinBox*>(editor))
        model->setData(index, box->value() - 1, InputKeysModel::SetAddressRole);
}
