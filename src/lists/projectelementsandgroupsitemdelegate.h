#pragma once

#include <QStyledItemDelegate>

// Rows of the elements tree: the text only, bold on a dark band when selected.
class ProjectElementsAndGroupsItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
