#pragma once

#include "connection/linktypes.h"

#include <QStyledItemDelegate>

// Draws one PID loop as a card: its title in a frame, the active state and the values.
class PIDControllerItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PIDControllerItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The value column of a card, one line per label.
    static QString valueBlock(const PidControllerInfo& info);
    // Tall enough for every line of a card in that font.
    static int cardHeight(const QFontMetrics& metrics);
};
