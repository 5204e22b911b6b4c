/*
 * Paints a gradient row in layers, background first, then the colour bar and the name, and
 * restores the painter so the next row starts from unchanged state.
 */
#include "effectpanels/rgbgradientdelegate.h"

#include "effects/gradientlistmodel.h"

#include <QPainter>

RgbGradientDelegate::RgbGradientDelegate(AbstractGradient::GradientType type, QObject* parent)
    : QItemDelegate(parent)
    , AbstractGradientDelegate(type)
    , m_type(type)
{
}

void RgbGradientDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    if (option.state & QStyle::State_MouseOver) {
        // This fill stays visible as a one-pixel frame, because the highlight drawn over it is
        // inset by 1.
        painter->fillRect(option.rect, QColor(26, 26, 26));
        const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->fillRect(option.rect.adjusted(1, 1, -1, -1), option.palette.brush(group, QPalette::Highlight));
    } else {
        painter->fillRect(option.rect, QColor(64, 64, 64));
    }
    // An index from another model type gives a null gradient and an empty name.
    const auto* model = qobject_cast<const GradientListModel*>(index.model());
    const QSharedPointer<AbstractGradient> gradient = model ? model->gradientAt(index.row()) : nullptr;
    const QRect bar(option.rect.left() + 5, option.rect.top() + 1, 50, 25);
    painter->fillRect(bar, getLinearGradient(gradient, m_type));
    QRect text = option.rect.adjusted(1, 1, -1, -1);
    // right() is the bar's last pixel, hence the extra 1: with the row at x 0 the bar covers 5 to
    // 54 and the text starts at 60.
    text.moveLeft(bar.right() + 1 + 5);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, gradient ? gradient->getName() : QString());
    painter->restore();
}
