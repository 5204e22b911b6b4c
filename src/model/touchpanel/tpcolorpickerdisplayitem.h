/*
 * Holds the data for drawing the button: the chosen colour, a background, a border, a label and
 * two radii with their unit codes. Colour and radii are plain values signalled by this class,
 * while background, border and label are child objects with values of their own. TpColorPicker
 * creates one of these and gives it to views under ColorPickerDisplayRole.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"

#include <QColor>

// The colour picker as it sits on a page: a button that shows the chosen colour.
class TpColorPickerDisplayItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(int previewRadius READ previewRadius WRITE setPreviewRadius NOTIFY previewRadiusChanged)
    Q_PROPERTY(int previewRadiusUnits READ previewRadiusUnits WRITE setPreviewRadiusUnits NOTIFY previewRadiusUnitsChanged)

public:
    explicit TpColorPickerDisplayItem(QObject* parent = nullptr);

    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    // Lets outside code reach the fills of a look without knowing its type.
    QList<TpBrush*> brushes() const override;

    // Silent for the plain values. copyFromOther() does the same from a base reference, whose type
    // it has to check first.
    TpColorPickerDisplayItem& operator=(const TpColorPickerDisplayItem& other);

    QColor color() const { return m_color; }
    TpBrush* background() const { return m_background; }
    TpPen* border() const { return m_border; }
    TpLabel* label() const { return m_label; }
    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }
    int previewRadius() const { return m_previewRadius; }
    int previewRadiusUnits() const { return m_previewRadiusUnits; }

public slots:
    void setColor(QColor color);
    void setBackground(TpBrush* background);
    void setBorder(TpPen* border);
    void setLabel(TpLabel* label);
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);
    void setPreviewRadius(int previewRadius);
    void setPreviewRadiusUnits(int previewRadiusUnits);

signals:
    void colorChanged(QColor color);
    void backgroundChanged(TpBrush* background);
    void borderChanged(TpPen* border);
    void labelChanged(TpLabel* label);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);
    void previewRadiusChanged(int previewRadius);
    void previewRadiusUnitsChanged(int previewRadiusUnits);

protected:
    void copyFields(const TpColorPickerDisplayItem& o, bool notify);

private:
    // The chosen colour. Fill and text have colours of their own, so a new look combines a red
    // choice with black text on a white ground.
    QColor m_color = Qt::red;
    // The constructor makes these three as children. Comparing and copying dereference them, so
    // they must be non-null when either runs.
    TpBrush* m_background = nullptr;
    TpPen* m_border = nullptr;
    TpLabel* m_label = nullptr;
    int m_radius = 0;
    int m_radiusUnits = 0;
    int m_previewRadius = 0;
    int m_previewRadiusUnits = 0;
};
