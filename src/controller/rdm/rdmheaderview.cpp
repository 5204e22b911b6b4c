/*
 * Paints each header section by hand: grid lines on the right and bottom edges, a stacked pair of
 * 16-pixel icons at the left and a centred, wrapped title. One layout that belongs to no widget is
 * moved to each section in turn to place the icons. titleRect serves both paintSection and
 * leastSectionWidth, so the room that is measured is the room that is drawn in.
 */
#include "controller/rdm/rdmheaderview.h"

#include "widgets/iconloader.h"
#include "widgets/nvlayoutitem.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QPainter>
#include <QVBoxLayout>

RdmHeaderView::RdmHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_down(IconLoader::getInstance()->getIcon(QStringLiteral("Icon-16/Icon-16/nav_dn.svg.svg")))
    , m_up(IconLoader::getInstance()->getIcon(QStringLiteral("Icon-16/Icon-16/nav_up.svg.svg")))
    , m_arrows(new QVBoxLayout)
    , m_downItem(new NvLayoutItem(QSize(16, 16)))
    , m_upItem(new NvLayoutItem(QSize(16, 16)))
{
    m_downItem->setFixedSize(QSize(16, 16));
    m_upItem->setFixedSize(QSize(16, 16));
    m_arrows->setContentsMargins(0, 0, 0, 0);
    m_arrows->setSpacing(0);
    m_arrows->addItem(m_downItem);
    m_arrows->addItem(m_upItem);
}

// The layout was created without a parent widget, so nothing else frees it; a box layout deletes
// its items with itself, which covers both arrow items.
RdmHeaderView::~RdmHeaderView()
{
    delete m_arrows;
}

void RdmHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    NvStyle* style = NvStyle::getInstance();
    QPen pen(style->grayColor(0), 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QRect area = rect.translated(8, 0);
    // Centres a 32-pixel column on the section. With a section from y 0 to 63 the centre is 31 and
    // the column starts at 15; the 4-pixel shifts below then draw the icons at 19 and 27, closer
    // together than the items.
    m_arrows->setGeometry(QRect(area.left(), area.center().y() - 16, 16, 32));
    painter->drawPixmap(m_downItem->geometry().translated(0, 4), m_down.pixmap(16, 16));
    painter->drawPixmap(m_upItem->geometry().translated(0, -4), m_up.pixmap(16, 16));

    // The light grey of the dark skin, taken darker where the header is light.
    pen.setColor(WidgetUtils::readableOn(style->grayColor(4), viewport()->palette().color(viewport()->backgroundRole()), 4.5));
    painter->setPen(pen);
    const QString title = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    painter->drawText(titleRect(rect), Qt::AlignCenter | Qt::TextWordWrap, title);
    painter->restore();
}

QRect RdmHeaderView::titleRect(const QRect& section) const
{
    // The arrows take the left edge when the icon set has them.
    const int left = m_down.isNull() && m_up.isNull() ? 4 : 24;
    return section.adjusted(left, 0, -4, 0);
}

// Measures the title's margins with a trial section 1000 pixels wide instead of repeating their
// values. With icons the title gets 972 of it, so a longest word of 50 pixels gives 50 + 28 + 2 =
// 80. Without a model or title the margins alone remain.
int RdmHeaderView::leastSectionWidth(int logicalIndex) const
{
    const QString title = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    int widest = 0;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, fontMetrics().horizontalAdvance(word));
    const QRect room = titleRect(QRect(0, 0, 1000, 10));
    return widest + 1000 - room.width() + 2;
}

// Reserves three text lines plus 6 pixels: a font height of 15 gives at least 51. The zero width
// makes no demand of its own.
QSize RdmHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QSize base = QHeaderView::sectionSizeFromContents(logicalIndex);
    return QSize(0, qMax(base.height(), 3 * fontMetrics().height() + 6));
}
