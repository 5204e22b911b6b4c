#pragma once

#include "effectpanels/abstractgradientdelegate.h"

#include <QItemDelegate>

// A preset row: a bar of its colours drawn for the delegate's kind, and its name.
class RgbGradientDelegate : public QItemDelegate, public AbstractGradientDelegate
{
    Q_OBJECT

public:
    explicit RgbGradientDelegate(AbstractGradient::GradientType type, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    AbstractGradient::GradientType m_type;
};
