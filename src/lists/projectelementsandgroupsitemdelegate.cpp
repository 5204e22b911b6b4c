#include "lists/projectelementsandgroupsitemdelegate.h"

#include "lists/listrowpainter.h"
#include "widgets/nvstyle.h"

#include <QPainter>

void ProjectElementsAndGroupsItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    painter->save();
    QColor color = ListRowPainter::colorOf(index.data(Qt::ForegroundRole));
    if (!color.isValid())
        color = NvStyle::getInstance()->grayColor(4);
    QFont font = option.font;
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, QColor(32, 32, 32));
        font.setWeight(QFont::Bold);
    }
    painter->setPen(color);
    painter->setFont(font);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
