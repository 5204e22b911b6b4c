#include "lists/projectsmartphonezonedelegate.h"

void ProjectSmartphoneZoneDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    paintRow(painter, option, index, true);
}
