/*
 * Adds an image, a thickness and a padding to the shared colour editor. The fill type is kept by
 * the base class; the flags here record which optional rows a look offers. Callers set the flags
 * to suit the look and fill in the values through copyFromBrush() or the slots.
 */
#pragma once

#include "touchpanel/editors/lookcoloreditor.h"

#include <QSharedPointer>

class NvSpinBox;
class TouchpanelImagePreview;
class TpBrush;
class TpImageResource;

// Editor of a look's fill: none, a solid colour or an image, with the opacity as the colour's
// alpha in percent; thickness and padding rows for the looks that have them.
class FillEditor : public LookColorEditor
{
    Q_OBJECT
    Q_PROPERTY(int fillType READ fillType WRITE setFillType NOTIFY fillTypeChanged)
    Q_PROPERTY(QSharedPointer<TpImageResource> image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(int thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)

public:
    // Grid rows from top to bottom. The constructor places the widgets by these numbers and
    // updateAppearance() shows them by the same ones; isGridRowVisible() expects one of them.
    enum RowId {
        ImageRow = 0,
        ColorRow = 1,
        ThicknessRow = 2,
        PaddingRow = 3,
        OpacityRow = 4
    };

    explicit FillEditor(QWidget* parent = nullptr);

    int fillType() const { return currentType(); }
    QSharedPointer<TpImageResource> image() const;
    int thickness() const;
    int padding() const;

    void copyFromBrush(TpBrush* brush);
    // Changes just the button; setImageAvailable() also refreshes the rows.
    void setImageButtonVisible(bool visible);
    void setImageAvailable(bool available);
    void setThicknessAvailable(bool available);
    void setPaddingAvailable(bool available);
    // Has to be called again after a change to anything the visible rows depend on.
    void updateAppearance() override;

    NvSpinBox* thicknessSpinBox() const { return m_thicknessSpinBox; }
    NvSpinBox* paddingSpinBox() const { return m_paddingSpinBox; }
    bool isGridRowVisible(int row) const;

public slots:
    void setFillType(int type);
    void setImage(QSharedPointer<TpImageResource> image);
    void setThickness(int thickness);
    void setPadding(int padding);

signals:
    void fillTypeChanged(int type);
    void imageChanged(QSharedPointer<TpImageResource> image);
    void thicknessChanged(int thickness);
    void paddingChanged(int padding);

protected:
    // Leads a choice made through the base class into setFillType(), so both paths emit
    // fillTypeChanged alike.
    void chooseType(int type) override { setFillType(type); }

private:
    bool m_imageAvailable = true;
    // Thickness and padding start switched off, so a look that has them must ask for their rows.
    bool m_thicknessAvailable = false;
    bool m_paddingAvailable = false;
    TouchpanelImagePreview* m_imageView = nullptr;
    NvSpinBox* m_thicknessSpinBox = nullptr;
    NvSpinBox* m_paddingSpinBox = nullptr;
};
