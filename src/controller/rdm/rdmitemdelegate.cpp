/*
 * Draws grid lines around each tree cell, fixes the row height at 32 pixels and supplies a
 * range-limited spin box for the address column, leaving the other editors to the base class.
 */
#include "controller/rdm/rdmitemdelegate.h"

#include "controller/rdm/rdmtreemodel.h"
#include "widgets/nvstyle.h"

#include <QPainter>
#include <QSpinBox>

RdmItemDelegate::RdmItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void RdmItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QPen pen(NvStyle::getInstance()->mainColor(0), 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    // Gives the base class the painter as it arrived, without the grid pen.
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

QSize RdmItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // As wide as the value, so the view can give its column that room.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 32);
}

QWidget* RdmItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Column 6 holds the DMX address. The base class moves the value in and out through the spin
    // box's user property, so no setEditorData or setModelData is needed here.
    if (index.column() == 6) {
        auto* spin = new QSpinBox(parent);
        spin->setRange(1, RdmTreeModel::MaxDmxAddress);
        spin->setFrame(false);
        return spin;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}
