/*
 * Paints every section by hand without calling the base class, so the style's header look and the
 * model's header text do not appear; the one text drawn is the title of section 1.
 */
#include "touchpanel/workspace/pagepermissionsheaderview.h"

#include <QPainter>

PagePermissionsHeaderView::PagePermissionsHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

void PagePermissionsHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect.adjusted(0, 0, -1, -1), QColor(62, 62, 62));
    QPen pen(QColor(50, 50, 50), 1);
    // A cosmetic pen keeps its width of one pixel even under a scaled painter.
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (logicalIndex == 1) {
        painter->setPen(QColor(210, 210, 210));
        painter->drawText(rect.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tr("User"));
    }
    painter->restore();
}
