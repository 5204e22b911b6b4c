/*
 * Draws and edits the meaning of a zone in the form that its channel's type calls for. zoneCell
 * fetches channel and zone from the model, and listedValues decides whether the type is edited
 * through a list. paint and createEditor choose by type, setEditorData and setModelData by the
 * class of the editor, so a new type has to be fitted into all of them. Gobo pictures have no
 * editor widget and are set on the zone by editorEvent.
 */
#include "library/multizonevaluedelegate.h"

#include "core/userprompts.h"
#include "library/multizonetablemodel.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>

namespace {

// Either pointer is null if the index does not supply it, so isValid() has to be checked before
// use.
struct ZoneCell
{
    QSharedPointer<ChannelItem> channel;
    QSharedPointer<ChannelZone> zone;
    bool isValid() const { return channel && zone; }
};

ZoneCell zoneCell(const QModelIndex& index)
{
    return {index.data(MultizoneTableModel::ChannelRole).value<QSharedPointer<ChannelItem>>(),
            index.data(MultizoneTableModel::ZoneRole).value<QSharedPointer<ChannelZone>>()};
}

// The meanings a list offers for a channel type; empty for types without a list.
QList<ChannelZone::zone_value_enum> listedValues(ChannelItem::channel_type_enum type)
{
    switch (type) {
    case ChannelItem::Multicolor:
        return {ChannelZone::Red,  ChannelZone::Yellow,  ChannelZone::Green, ChannelZone::Cyan,
                ChannelZone::Blue, ChannelZone::Magenta, ChannelZone::White};
    case ChannelItem::MediaControl:
        return {ChannelZone::Play, ChannelZone::Pause, ChannelZone::Stop};
    case ChannelItem::MediaMode:
        return {ChannelZone::Single, ChannelZone::SingleRepeat, ChannelZone::All, ChannelZone::AllRepeat,
                ChannelZone::Shuffle};
    default:
        return {};
    }
}

} // namespace

QRect MultizoneValueDelegate::goboRect(const QSize& picture, const QRect& cell)
{
    QSize size = picture;
    if (picture.width() > cell.width() || picture.height() > cell.height()) {
        // Leaves before the divisions below, which need a cell with width and height.
        if (cell.width() <= 0 || cell.height() <= 0)
            return QRect();
        const double widthRatio = double(picture.width()) / cell.width();
        const double heightRatio = double(picture.height()) / cell.height();
        // The larger ratio decides, so the other side fits too. A 200x100 picture in a 50x50 cell
        // has ratios 4 and 2 and becomes 50x25.
        size = widthRatio >= heightRatio ? QSize(cell.width(), qRound(picture.height() / widthRatio))
                                         : QSize(qRound(picture.width() / heightRatio), cell.height());
    }
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(cell.center());
    return rect;
}

void MultizoneValueDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const ZoneCell cell = zoneCell(index);
    if (!cell.isValid())
        return;
    // The view shares the painter among its cells, so the pen set here must not outlast this call.
    painter->save();
    const ChannelItem::channel_type_enum type = cell.channel->getType();
    if (type == ChannelItem::Gobo) {
        const QImage gobo = cell.zone->getGobo();
        const QRect target = goboRect(gobo.size(), option.rect);
        // A zone without a picture leaves the cell blank.
        if (!gobo.isNull() && !target.isEmpty())
            painter->drawImage(target, gobo);
    } else {
        QString text;
        if (!listedValues(type).isEmpty())
            text = ChannelZone::getZoneString(cell.zone->getValue());
        else if (type == ChannelItem::Multilabel)
            text = cell.zone->getLabel();
        else
            text = QString::number(cell.zone->getIntegerValue());
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect, Qt::AlignCenter, text);
    }
    painter->restore();
}

QWidget* MultizoneValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const
{
    const ZoneCell cell = zoneCell(index);
    if (!cell.isValid())
        return nullptr;
    const ChannelItem::channel_type_enum type = cell.channel->getType();
    // Without an editor widget the double-click is left to editorEvent, which asks for a file.
    if (type == ChannelItem::Gobo)
        return nullptr;
    if (!listedValues(type).isEmpty()) {
        auto* box = new QComboBox(parent);
        box->setFrame(false);
        return box;
    }
    if (type == ChannelItem::Multilabel) {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    auto* spinBox = new QSpinBox(parent);
    spinBox->setFrame(false);
    return spinBox;
}

void MultizoneValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const ZoneCell cell = zoneCell(index);
    if (!cell.isValid())
        return;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The view may call this again for an open editor when the data changes; without clearing,
        // the entries would pile up.
        box->clear();
        for (ChannelZone::zone_value_enum value : listedValues(cell.channel->getType()))
            box->addItem(ChannelZone::getZoneString(value), int(value));
        // The match is made on the number stored with each entry, not on its translated text. A
        // value outside the list gives -1 and leaves the box without a choice.
        box->setCurrentIndex(box->findData(int(cell.zone->getValue())));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(cell.zone->getLabel());
    } else if (auto* spinBox = qobject_cast<QSpinBox*>(editor)) {
        // Set before the value, since the default maximum of 99 would cut a stored 200 down to 99.
        spinBox->setRange(0, 255);
        spinBox->setValue(cell.zone->getIntegerValue());
    }
}

// Sends the value under ValueRole for each kind of editor; the model then picks the zone's setter
// by the channel's type.
void MultizoneValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (!zoneCell(index).isValid())
        return;
    if (auto* box = qobject_cast<QComboBox*>(editor))
        // No choice reads as 0, the first colour.
        model->setData(index, box->currentData().toInt(), MultizoneTableModel::ValueRole);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        model->setData(index, edit->text(), MultizoneTableModel::ValueRole);
    else if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
        model->setData(index, spinBox->value(), MultizoneTableModel::ValueRole);
}

// Returning true marks the event as handled; false leaves it to the view's normal processing.
bool MultizoneValueDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem&,
                                         const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    const ZoneCell cell = zoneCell(index);
    if (!cell.isValid() || cell.channel->getType() != ChannelItem::Gobo)
        return false;
    const QString file = UserPrompts::instance()->getOpenFileName(nullptr, tr("Gobo image"), QString(), QString());
    // The user cancelled. The double-click still counts as handled, and the zone stays as it was.
    if (file.isEmpty())
        return true;
    // Loaded before the zone is touched, so a file that is not a readable picture leaves the old
    // gobo in place.
    const QImage image(file);
    if (image.isNull())
        return true;
    // Written directly to the zone, because the model's setData refuses gobo channels. The label
    // takes the file name without its folder, such as "star.png".
    cell.zone->setValue(ChannelZone::Gobo);
    cell.zone->setLabel(QFileInfo(file).fileName());
    cell.zone->setGoboImage(image);
    return true;
}
