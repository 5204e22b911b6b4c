#pragma once

#include <QColor>
#include <QWidget>

class ColorView;
class NvButton;
class NvSpinBox;
class QButtonGroup;
class QGridLayout;
class SliderSpinBox;
class TpPen;

// Editor of a look's border: none or solid, colour with its alpha as opacity, line width.
class ContourEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int contourType READ contourType WRITE setContourType NOTIFY contourTypeChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)

public:
    enum RowId {
        ColorRow = 0,
        ThicknessRow = 1,
        OpacityRow = 2
    };

    explicit ContourEditor(QWidget* parent = nullptr);

    QColor color() const;
    int contourType() const { return m_contourType; }
    int lineWidth() const;
    int opacity() const;

    void copyFromPen(TpPen* pen);
    void updateAppearance();

    NvButton* typeButton(int type) const;
    NvSpinBox* thicknessSpinBox() const { return m_thicknessSpinBox; }
    SliderSpinBox* opacityWidget() const { return m_opacityWidget; }
    ColorView* colorView() const { return m_colorView; }

public slots:
    void setColor(QColor color);
    void setContourType(int type);
    void setLineWidth(int width);
    void setOpacity(int opacity);

signals:
    void colorChanged(QColor color);
    void contourTypeChanged(int type);
    void lineWidthChanged(int width);
    void opacityChanged(int opacity);

protected slots:
    void buttonToggled(int buttonId, bool checked);
    void onContourColorClicked();
    void onOpacityChanged(int opacity);
    void setAllGridWidgetVisible(bool visible);
    void setGridRowVisible(int row, bool visible);

protected:
    int opacityFromColor() const;

private:
    // Set while setColor shows the colour's alpha, so the field does not round it.
    bool m_showingColor = false;
    int m_contourType = -1;
    QButtonGroup* m_typeGroup = nullptr;
    QGridLayout* m_grid = nullptr;
    ColorView* m_colorView = nullptr;
    NvSpinBox* m_thicknessSpinBox = nullptr;
    SliderSpinBox* m_opacityWidget = nullptr;
};
