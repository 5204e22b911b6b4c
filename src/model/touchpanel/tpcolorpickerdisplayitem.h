#pragma once

#include "model/touchpanel/tpframeditem.h"
#include "model/touchpanel/tplabel.h"

#include <QColor>

// The colour picker as it sits on a page: a button that shows the chosen colour.
class TpColorPickerDisplayItem : public TpFramedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int previewRadius READ previewRadius WRITE setPreviewRadius NOTIFY previewRadiusChanged)
    Q_PROPERTY(int previewRadiusUnits READ previewRadiusUnits WRITE setPreviewRadiusUnits NOTIFY previewRadiusUnitsChanged)

public:
    explicit TpColorPickerDisplayItem(QObject* parent = nullptr);

    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;

    TpColorPickerDisplayItem& operator=(const TpColorPickerDisplayItem& other);

    QColor color() const { return m_color; }
    TpLabel* label() const { return m_label; }
    int previewRadius() const { return m_previewRadius; }
    int previewRadiusUnits() const { return m_previewRadiusUnits; }

public slots:
    void setColor(QColor color);
    void setLabel(TpLabel* label);
    void setPreviewRadius(int previewRadius);
    void setPreviewRadiusUnits(int previewRadiusUnits);

signals:
    void colorChanged(QColor color);
    void labelChanged(TpLabel* label);
    void previewRadiusChanged(int previewRadius);
    void previewRadiusUnitsChanged(int previewRadiusUnits);

protected:
    void copyFields(const TpColorPickerDisplayItem& o, bool notify);

private:
    QColor m_color = Qt::red;
    TpLabel* m_label = nullptr;
    int m_previewRadius = 0;
    int m_previewRadiusUnits = 0;
};
