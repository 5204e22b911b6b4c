/*
 * Declares a touch-panel widget that owns no drawing settings itself but points to one look object
 * and answers its base class's model and widget queries through overrides. The look is exchanged
 * as a whole through setIndicatorItem, with a signal that carries the new pointer.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

// Only pointers to the look appear in this header, so code that reads its members has to include
// tpindicatoritem.h.
class TpIndicatorItem;

// A bar or circle that shows a value, with one look.
class TpIndicator : public TpWidget
{
    Q_OBJECT
    Q_PROPERTY(TpIndicatorItem* indicatorItem READ indicatorItem WRITE setIndicatorItem NOTIFY indicatorItemChanged)

public:
    explicit TpIndicator(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;
    Qt::Orientation orientation() const override { return storedOrientation(); }

    TpIndicatorItem* indicatorItem() const { return m_indicatorItem; }

public slots:
    void setIndicatorItem(TpIndicatorItem* look);

signals:
    void indicatorItemChanged(TpIndicatorItem* look);

private:
    TpIndicatorItem* m_indicatorItem = nullptr;
};
