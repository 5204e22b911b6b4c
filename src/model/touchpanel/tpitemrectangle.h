#pragma once

#include "model/touchpanel/tpframeditem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/geometryenums.h"

// The look of a button state or a static widget: a filled, bordered, rounded rectangle
// or ellipse with a label.
class TpItemRectangle : public TpFramedItem
{
    Q_OBJECT
    Q_PROPERTY(TpItemMargin* margins READ margins WRITE setMargins NOTIFY marginsChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(GeometryEnums::GeometryType geometryType READ geometryType WRITE setGeometryType NOTIFY geometryTypeChanged)

public:
    explicit TpItemRectangle(QObject* parent = nullptr);

    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    QList<TpBrush*> brushes() const override;
    QList<TpPen*> pens() const override;
    QList<QFont*> fonts() const override;

    TpItemRectangle& operator=(const TpItemRectangle& other);

    TpItemMargin* margins() const { return m_margins; }
    TpLabel* label() const { return m_label; }
    GeometryEnums::GeometryType geometryType() const { return m_geometryType; }

public slots:
    void setMargins(TpItemMargin* margins);
    void setLabel(TpLabel* label);
    void setGeometryType(GeometryEnums::GeometryType geometryType);

signals:
    void marginsChanged(TpItemMargin* margins);
    void labelChanged(TpLabel* label);
    void geometryTypeChanged(GeometryEnums::GeometryType geometryType);

protected:
    void copyFields(const TpItemRectangle& o, bool notify);

private:
    TpItemMargin* m_margins = nullptr;
    TpLabel* m_label = nullptr;
    GeometryEnums::GeometryType m_geometryType = GeometryEnums::RectangleType;
};
