#pragma once

#include <QQuickItem>

class TpWidgetItem;

// The root of the item preview: its view loads the item view that fits an item type
// ("itemType") and exposes the loaded view's look object ("itemObject").
class TpItemPreview : public QQuickItem
{
    Q_OBJECT

public:
    explicit TpItemPreview(QQuickItem* parent = nullptr);

public slots:
    void updateFromItem(TpWidgetItem* item);
};
