/*
 * Declares a one-row list model around a single TpClockItem, which is both the row's data source
 * and the clockBackground property.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

// Enough for the pointers used here; code that reaches into the look must include tpclockitem.h.
class TpClockItem;

// A clock with one look.
class TpClock : public TpWidget
{
    Q_OBJECT
    Q_PROPERTY(TpClockItem* clockBackground READ clockBackground WRITE setClockBackground NOTIFY clockBackgroundChanged)

public:
    explicit TpClock(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;

    TpClockItem* clockBackground() const { return m_clockBackground; }

public slots:
    void setClockBackground(TpClockItem* look);

signals:
    void clockBackgroundChanged(TpClockItem* look);

private:
    // Made in the constructor as a child of the clock; data() allows for null.
    TpClockItem* m_clockBackground = nullptr;
};
