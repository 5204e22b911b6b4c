#pragma once

#include <QItemDelegate>

// The base of the program's item delegates: the texts it draws keep the model's colours
// where they read on the row, and are taken toward black or white where they would not
// (a colour chosen for one skin, a greyed "none"); its icons likewise, on the row or on
// the selection (which is not tinted over them).
class ReadableItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;
};
