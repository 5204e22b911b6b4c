#pragma once

#include "widgets/readableitemdelegate.h"

// Rows of a named-entity list: the name, in the colour and weight the list gave the row.
class NamedEntityItemDelegate : public ReadableItemDelegate
{
    Q_OBJECT

public:
    using ReadableItemDelegate::ReadableItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
