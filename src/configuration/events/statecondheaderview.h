#pragma once

#include <QHeaderView>

// The conditions table's header, painted as every header.
class StateCondHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit StateCondHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
