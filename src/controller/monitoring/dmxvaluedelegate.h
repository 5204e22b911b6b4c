#pragma once

#include <QAbstractItemDelegate>
#include <QColor>

// Draws a DMX channel as a tile: the channel number above, the value below, on a
// background that brightens from the base colour to white with the value.
class DmxValueDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit DmxValueDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QColor baseColor() { return QColor(0, 79, 124); }
    // Values outside a byte are drawn as the nearest byte.
    static QColor tileColor(int value);
    static QColor textColor(int value);
    static QString valueText(int value);
};
