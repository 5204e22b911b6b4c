#include "lists/projectzonedelegate.h"

#include "lists/listrowpainter.h"
#include "model/projectconfigelementlistmodel.h"

void ProjectZoneDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    paintRow(painter, option, index, false);
}

void ProjectZoneDelegate::paintRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                   bool markActive) const
{
    QFont font = option.font;
    QColor color = ListRowPainter::plainTextColor(option);
    if (markActive && index.data(ProjectConfigElementListModel::IsCurrentRole).toBool()) {
        font.setWeight(QFont::Bold);
        color = QColor(0x41, 0xA9, 0x4C);
    }
    ListRowPainter::paint(painter, option, index.data(Qt::DisplayRole).toString(), font, color);
}

QSize ProjectZoneDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return ListRowPainter::sizeHint();
}
