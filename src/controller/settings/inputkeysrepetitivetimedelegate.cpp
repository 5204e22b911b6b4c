/*
 * Draws the repeat time of an input and edits it in a spin box. The number travels bare between
 * model and editor: the " ms" is added in painting and as a suffix, and is not stored.
 */
#include "controller/settings/inputkeysrepetitivetimedelegate.h"

#include "controller/settings/inputkeyscell.h"
#include "widgets/nvspinbox.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSpinBox>

InputKeysRepetitiveTimeDelegate::InputKeysRepetitiveTimeDelegate(QWidget* parent)
    : InputKeysArrowDelegate(QSize(16, 16), parent)
{
}

void InputKeysRepetitiveTimeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    // The enabled state follows InputKeysModel::flags(), which drops it while press repeat is off.
    const bool enabled = option.state & QStyle::State_Enabled;
    painter->save();
    paintField(painter, option.rect, enabled ? InputKeysCell::border() : InputKeysCell::disabled());
    QStyleOptionSpinBox spin;
    // The right 19 pixels stay out of the text field: for a cell 100 wide the style is asked about
    // a spin box 81 wide.
    spin.rect = QRect(QPoint(0, 0), option.rect.adjusted(0, 0, -19, 0).size());
    // The style answers in the spin box's own coordinates.
    const QRect field = QApplication::style()
                            ->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField)
                            .translated(option.rect.topLeft());
    painter->setPen(enabled ? InputKeysCell::text() : InputKeysCell::disabled());
    painter->drawText(field, Qt::AlignCenter, tr("%1 ms").arg(index.data(Qt::UserRole).toString()));
    painter->restore();
}

QWidget* InputKeysRepetitiveTimeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                       const QModelIndex&) const
{
    auto* box = new NvSpinBox(parent);
    box->setFrame(false);
    box->setSuffix(tr(" ms"));
    // Same limits as the repeat time box in InputKeysEditDialog; change both together.
    box->setRange(20, 10000);
    box->setSingleStep(1);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

void InputKeysRepetitiveTimeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A stored time outside the range is clamped: 5 appears as 20, and committing the editor then
    // writes 20.
    if (auto* box = qobject_cast<QSpinBox*>(editor))
        box->setValue(index.data(Qt::UserRole).toInt());
}

void InputKeysRepetitiveTimeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                   const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QSpinBox*>(editor))
        model->setData(index, box->value(), Qt::EditRole);
}
