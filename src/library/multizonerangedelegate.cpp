/*
 * Shows and edits one end of a channel zone as a number, column 0 being the start and any other
 * column the end. Zone and channel come as shared pointers through the model's custom roles. The
 * spin box gets its limits from both, and its value goes back through the model.
 */
#include "library/multizonerangedelegate.h"

#include "library/multizonetablemodel.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"

#include <QPainter>
#include <QSpinBox>

QSharedPointer<ChannelZone> MultizoneRangeDelegate::channelZoneFromIndex(const QModelIndex& index)
{
    return index.data(MultizoneTableModel::ZoneRole).value<QSharedPointer<ChannelZone>>();
}

void MultizoneRangeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const QSharedPointer<ChannelZone> zone = channelZoneFromIndex(index);
    // Stays in place when the index yields no zone.
    QString text = tr("Error");
    if (zone)
        text = QString::number(index.column() == 0 ? zone->getStart() : zone->getEnd());
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(option.rect, Qt::AlignCenter, text);
    painter->restore();
}

QWidget* MultizoneRangeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QSpinBox(parent);
    editor->setFrame(false);
    return editor;
}

void MultizoneRangeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* spinBox = qobject_cast<QSpinBox*>(editor);
    const QSharedPointer<ChannelZone> zone = channelZoneFromIndex(index);
    const auto channel = index.data(MultizoneTableModel::ChannelRole).value<QSharedPointer<ChannelItem>>();
    if (!spinBox || !zone || !channel)
        return;
    if (index.column() == 0) {
        // The range must be set before the value, because a spin box clamps to its current range,
        // 0 to 99 by default. For a zone 10-20 in a channel 0-255, the start accepts 0 to 20 and
        // the end 10 to 255.
        spinBox->setRange(channel->minValue(), zone->getEnd());
        spinBox->setValue(zone->getStart());
    } else {
        spinBox->setRange(zone->getStart(), channel->maxValue());
        spinBox->setValue(zone->getEnd());
    }
}

void MultizoneRangeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spinBox = qobject_cast<QSpinBox*>(editor);
    // Under ZoneRole the model chooses start or end by the column of the index.
    if (spinBox && channelZoneFromIndex(index))
        model->setData(index, spinBox->value(), MultizoneTableModel::ZoneRole);
}
