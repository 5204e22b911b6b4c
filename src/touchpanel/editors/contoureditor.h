/*
 * Extends the shared colour editor with a line width and a none or solid type. The type is kept by
 * the base class and read through currentType(), while the width is read from the spin box.
 */
#pragma once

#include "touchpanel/editors/lookcoloreditor.h"

class NvSpinBox;
class TpPen;

// Editor of a look's border: none or solid, colour with its alpha as opacity, line width.
class ContourEditor : public LookColorEditor
{
    Q_OBJECT
    Q_PROPERTY(int contourType READ contourType WRITE setContourType NOTIFY contourTypeChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)

public:
    // Grid row numbers, used both to place the widgets and to show or hide them.
    enum RowId {
        ColorRow = 0,
        ThicknessRow = 1,
        OpacityRow = 2
    };

    explicit ContourEditor(QWidget* parent = nullptr);

    int contourType() const { return currentType(); }
    int lineWidth() const;

    void copyFromPen(TpPen* pen);
    void updateAppearance() override;

    NvSpinBox* thicknessSpinBox() const { return m_thicknessSpinBox; }

public slots:
    void setContourType(int type);
    void setLineWidth(int width);

signals:
    void contourTypeChanged(int type);
    void lineWidthChanged(int width);

protected:
    // Sends a type chosen through the base class into the public setter, so contourTypeChanged is
    // emitted on that path too.
    void chooseType(int type) override { setContourType(type); }

private:
    NvSpinBox* m_thicknessSpinBox = nullptr;
};
