/*
 * Paints a grid cell from the single DmxAddressModelData value that the model returns for
 * FullDataRole. The background colour is chosen first, the text colour is then fitted to it, and
 * three rows of text are placed with a layout that serves only to compute rectangles.
 */
#include "addressing/dmxaddressdelegate.h"

#include "addressing/dmxaddresslistmodel.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The order of the tests matters: an invalid address on an unsplit element wins over every other
// state. After that, a single occupant gets 1 if split, 5 if in a group, otherwise 0. An empty
// slot keeps -1 and gets the neutral surface, whether selected or not.
QColor background(const DmxAddressModelData& data, bool selected)
{
    NvStyle* style = NvStyle::getInstance();
    int colour = -1;
    if (data.invalid && !data.splitted) {
        colour = 3;
    } else if (data.elements.size() == 1) {
        colour = data.splitted ? 1 : (data.inGroup ? 5 : 0);
    } else if (data.elements.size() > 1) {
        // One group shared by all: a group laid out on purpose; otherwise a conflict.
        const QSharedPointer<ProjectElementGroup> group = data.elements.first().first->getProjectElementGroup();
        // A null group must not count as shared, or two ungrouped elements on one slot would
        // compare equal and hide the conflict.
        bool oneGroup = !group.isNull();
        for (const auto& pair : data.elements)
            oneGroup = oneGroup && pair.first->getProjectElementGroup() == group;
        colour = oneGroup ? 4 : 2;
    }
    if (colour < 0)
        return WidgetUtils::skinSurface(style->grayColor(3));
    return selected ? style->darkColor(colour) : style->lightColor(colour);
}

} // namespace

DmxAddressDelegate::DmxAddressDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_layout(new QVBoxLayout)
{
    m_layout->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < 3; ++i)
        m_layout->addItem(new QSpacerItem(0, 0));
}

// The layout is never installed on a widget and so has no parent to delete it. Its spacers go with
// it.
DmxAddressDelegate::~DmxAddressDelegate() { delete m_layout; }

QSize DmxAddressDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return QSize(64, 64); }

void DmxAddressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Must come before the rows are drawn: it moves the spacers whose geometry is read below, and
    // the one layout is reused for every cell.
    m_layout->setGeometry(option.rect);
    const DmxAddressModelData data = index.data(DmxAddressListModel::FullDataRole).value<DmxAddressModelData>();

    painter->save();
    const QColor ground = background(data, option.state.testFlag(QStyle::State_Selected));
    QPen pen(WidgetUtils::readableOn(Qt::black, ground, 4.5));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(ground);
    painter->fillRect(option.rect, painter->brush());

    // -1 stands for no device and -2 for several. Other numbers count from 0 and are shown from 1,
    // so slot 0 with device 2 and channel 4 reads "1", "D3", "CH5".
    const QString device = data.deviceNumber == -1   ? QStringLiteral("-")
                           : data.deviceNumber == -2 ? QStringLiteral("*")
                                                     : QStringLiteral("D%1").arg(data.deviceNumber + 1);
    const QString channel =
        data.deviceChannelNumber == -1 ? QStringLiteral("-") : QStringLiteral("CH%1").arg(data.deviceChannelNumber + 1);
    const QStringList texts = {QString::number(data.channelNumber + 1), device, channel};
    for (int row = 0; row < 3; ++row)
        painter->drawText(m_layout->itemAt(row)->geometry(), Qt::AlignCenter, texts.at(row));
    painter->restore();
}
