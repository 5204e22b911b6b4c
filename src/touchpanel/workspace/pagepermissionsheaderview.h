#pragma once

#include <QHeaderView>

// The permissions table's header: dark sections, "User" over the names.
class PagePermissionsHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    PagePermissionsHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
