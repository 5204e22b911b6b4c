/*
 * Paints a list item as a coloured tile with two centred numbers, read from the model through its
 * channel and value roles. The value is clamped to a byte in each of the three helpers that give
 * tile colour, text colour and printed text, so they agree on it.
 */
#include "controller/monitoring/dmxvaluedelegate.h"

#include "controller/monitoring/dmxvaluelistmodel.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

namespace {

int clampByte(int value)
{
    return qBound(0, value, 255);
}

int mix(int white, int base, double ratio)
{
    return int(std::round(white * ratio + base * (1.0 - ratio)));
}

} // namespace

DmxValueDelegate::DmxValueDelegate(QObject* parent)
    : QAbstractItemDelegate(parent)
{
}

QColor DmxValueDelegate::tileColor(int value)
{
    // Linear between two ends: 0 gives the base colour, 255 white, and 128 gives (128, 167, 190).
    const double ratio = clampByte(value) / 255.0;
    const QColor base = baseColor();
    return QColor(mix(255, base.red(), ratio), mix(255, base.green(), ratio), mix(255, base.blue(), ratio));
}

QColor DmxValueDelegate::textColor(int value)
{
    // Dark tiles carry white text and light ones the base colour; the switch is at 128.
    return clampByte(value) < 128 ? QColor(Qt::white) : baseColor();
}

QString DmxValueDelegate::valueText(int value)
{
    return QStringLiteral("%1").arg(clampByte(value), 3, 10, QLatin1Char('0'));
}

void DmxValueDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    const int value = index.data(DmxValueListModel::ValueRole).toInt();

    painter->save();
    painter->setBrush(QBrush(tileColor(value)));
    QPen pen(Qt::transparent);
    pen.setWidthF(0.5);
    pen.setCosmetic(true);
    painter->setPen(pen);
    // One pixel stays unpainted at the right and bottom, which separates neighbouring tiles.
    painter->drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));

    painter->setPen(textColor(value));
    // A tile 55 high gives 18: the channel has the upper third, the value the rest.
    const int third = qRound((rect.bottom() - rect.top() + 1) / 3.0);
    const QRect numberBand(QPoint(rect.left(), rect.top()), QPoint(rect.right(), rect.top() + third));
    const QRect valueBand(QPoint(rect.left(), rect.top() + third), QPoint(rect.right(), rect.bottom()));

    QFont font = painter->font();
    font.setPointSize(11);
    painter->setFont(font);
    painter->drawText(numberBand, Qt::AlignCenter, QString::number(index.data(DmxValueListModel::ChannelRole).toInt()));
    font.setPointSize(14);
    painter->setFont(font);
    painter->drawText(valueBand, Qt::AlignCenter, valueText(value));
    painter->restore();
}

QSize DmxValueDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(55, 55);
}
