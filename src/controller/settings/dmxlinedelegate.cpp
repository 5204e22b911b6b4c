/*
 * Paints a tile in the colour of the channel's mode and selection, then its number, range, icons
 * and line badge on top. The places come from a layout of empty spacers that belongs to no widget:
 * paint() fits it to the tile at hand and reads the spacers' rectangles back. All tiles share that
 * one layout, so the rectangles hold only until the next tile is painted.
 */
#include "controller/settings/dmxlinedelegate.h"

#include "controller/settings/cellfont.h"
#include "controller/settings/dmxchannelsconfigmodel.h"
#include "model/hardware/dmxchannelconfig.h"
#include "widgets/iconloader.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>

namespace {

// An empty item that may grow, so the layout spreads the tile's space over such items. Adding it
// to a layout hands over its ownership.
QSpacerItem* cell()
{
    return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

// The icon in a colour that reads on the tile's colour.
void paintIcon(QPainter* painter, const QString& name, const QRect& rect, const QColor& background)
{
    const QIcon icon = IconLoader::getInstance()->getIcon(name);
    if (icon.isNull())
        return;
    // The icon may come out smaller than its cell, so this size is centred in the cell below.
    const QSize size = icon.actualSize(rect.size(), QIcon::Normal, QIcon::On);
    const QPixmap pixmap = WidgetUtils::readablePixmap(icon.pixmap(size, QIcon::Normal, QIcon::On), background);
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect), pixmap);
}

} // namespace

DMXlineDelegate::DMXlineDelegate(QObject* parent)
    : QAbstractItemDelegate(parent)
    , m_layout(std::make_unique<QVBoxLayout>())
    , m_upper(cell())
    , m_middle(cell())
    , m_left(cell())
    , m_centre(cell())
    , m_right(cell())
{
    // Margins of 4 leave 56 of the tile's 64 pixels each way for the three rows.
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(0);
    m_layout->addItem(m_upper);
    m_layout->addItem(m_middle);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(0);
    lower->addItem(m_left);
    lower->addItem(m_centre);
    lower->addItem(m_right);
    m_layout->addLayout(lower);

    const NvStyle* style = NvStyle::getInstance();
    m_linear = style->auxColor(0);
    m_linearSelected = style->auxColor(1);
    m_nonLinear = style->auxColor(10);
    m_nonLinearSelected = style->auxColor(11);
    m_hysteresis = QColor(243, 239, 224);
    m_hysteresisSelected = QColor(194, 178, 128);
}

// Defined here because the header only declares QVBoxLayout, and unique_ptr needs the full type to
// delete it.
DMXlineDelegate::~DMXlineDelegate() = default;

QSize DMXlineDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(kTileSize, kTileSize);
}

void DMXlineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int mode = index.data(DmxChannelsConfigModel::ModeRole).toInt();
    const int masterable = index.data(DmxChannelsConfigModel::MasterableRole).toInt();
    const QVariant rangeData = index.data(DmxChannelsConfigModel::RangeRole);
    // A role without a usable pair is shown as [0, 0].
    const std::pair<int, int> range =
        rangeData.canConvert<std::pair<int, int>>() ? rangeData.value<std::pair<int, int>>() : std::pair<int, int>(0, 0);
    const bool smooth = index.data(DmxChannelsConfigModel::UseMasterSmoothRole).toBool();
    const bool selected = option.state & QStyle::State_Selected;

    painter->save();
    // Stays white for a mode outside the three below.
    QColor background = Qt::white;
    switch (mode) {
    case DMXchannelConfig::Linear: background = selected ? m_linearSelected : m_linear; break;
    case DMXchannelConfig::NonLinear: background = selected ? m_nonLinearSelected : m_nonLinear; break;
    case DMXchannelConfig::Hysteresis: background = selected ? m_hysteresisSelected : m_hysteresis; break;
    default: break;
    }
    painter->fillRect(option.rect, background);
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    // Has to come before the first geometry() call, or the texts would land on the tile painted
    // before.
    m_layout->setGeometry(option.rect);

    QFont font = painter->font();
    font.setWeight(75);
    painter->setFont(font);
    painter->drawText(m_upper->geometry(), Qt::AlignCenter, QString::number(index.row() + 1));
    // The range is drawn lighter than the number above it, and shrunk when it is wider than its
    // row: [100, 255] needs more room than [0, 9].
    font.setWeight(50);
    const QString rangeText = QStringLiteral("[%1, %2]").arg(range.first).arg(range.second);
    painter->setFont(shrunkToFit(font, rangeText, m_middle->geometry().width()));
    painter->drawText(m_middle->geometry(), Qt::AlignCenter, rangeText);
    // Takes back the shrinking, so the badge's number has the normal size.
    painter->setFont(font);

    switch (masterable) {
    case DMXchannelConfig::DeviceDependant:
        paintIcon(painter, QStringLiteral("Icon-16/chan-m-dev.svg"), m_left->geometry(), background);
        break;
    case DMXchannelConfig::AlwaysMasterable:
        paintIcon(painter, QStringLiteral("Icon-16/chan-m-alw.svg"), m_left->geometry(), background);
        break;
    case DMXchannelConfig::NeverMasterable:
        paintIcon(painter, QStringLiteral("Icon-16/chan-m-nev.svg"), m_left->geometry(), background);
        break;
    default: break;
    }
    if (smooth)
        paintIcon(painter, QStringLiteral("Icon-16/chan-smooth.svg"), m_centre->geometry(), background);
    // Hysteresis gets no icon here; its colour alone tells it apart.
    if (mode == DMXchannelConfig::Linear)
        paintIcon(painter, QStringLiteral("Icon-16/chan-lin.svg"), m_right->geometry(), background);
    else if (mode == DMXchannelConfig::NonLinear)
        paintIcon(painter, QStringLiteral("Icon-16/chan-nonlin.svg"), m_right->geometry(), background);

    // Drawn last, so the 16 by 16 corner badge covers whatever reached under it.
    const QRect badge(option.rect.topLeft(), QSize(16, 16));
    painter->fillRect(badge, NvStyle::getInstance()->mainColor(0));
    painter->setPen(Qt::white);
    painter->drawText(badge, Qt::AlignCenter, index.data(DmxChannelsConfigModel::LineNumberRole).toString());
    // Undoes the pen and font changes, so they do not leak into the next tile.
    painter->restore();
}
