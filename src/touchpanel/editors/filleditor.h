#pragma once

#include <QColor>
#include <QSharedPointer>
#include <QWidget>

class ColorView;
class NvButton;
class NvSpinBox;
class QButtonGroup;
class QGridLayout;
class QLabel;
class SliderSpinBox;
class TouchpanelImagePreview;
class TpBrush;
class TpImageResource;

// Editor of a look's fill: none, a solid colour or an image, with the opacity as the colour's
// alpha in percent; thickness and padding rows for the looks that have them.
class FillEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int fillType READ fillType WRITE setFillType NOTIFY fillTypeChanged)
    Q_PROPERTY(QSharedPointer<TpImageResource> image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(int thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)

public:
    enum RowId {
        ImageRow = 0,
        ColorRow = 1,
        ThicknessRow = 2,
        PaddingRow = 3,
        OpacityRow = 4
    };

    explicit FillEditor(QWidget* parent = nullptr);

    QColor color() const;
    int fillType() const { return m_fillType; }
    QSharedPointer<TpImageResource> image() const;
    int opacity() const;
    int thickness() const;
    int padding() const;

    void copyFromBrush(TpBrush* brush);
    void setImageButtonVisible(bool visible);
    void setImageAvailable(bool available);
    void setThicknessAvailable(bool available);
    void setPaddingAvailable(bool available);
    void updateAppearance();

    NvButton* typeButton(int type) const;
    SliderSpinBox* opacityWidget() const { return m_opacityWidget; }
    NvSpinBox* thicknessSpinBox() const { return m_thicknessSpinBox; }
    NvSpinBox* paddingSpinBox() const { return m_paddingSpinBox; }
    ColorView* colorView() const { return m_colorView; }
    bool isGridRowVisible(int row) const;

public slots:
    void setColor(QColor color);
    void setFillType(int type);
    void setImage(QSharedPointer<TpImageResource> image);
    void setOpacity(int opacity);
    void setThickness(int thickness);
    void setPadding(int padding);

signals:
    void colorChanged(QColor color);
    void fillTypeChanged(int type);
    void imageChanged(QSharedPointer<TpImageResource> image);
    void opacityChanged(int opacity);
    void thicknessChanged(int thickness);
    void paddingChanged(int padding);

protected slots:
    void buttonToggled(int buttonId, bool checked);
    void onBackgroundColorClicked();
    void onOpacityChanged(int opacity);
    void setAllGridWidgetVisible(bool visible);
    void setGridRowVisible(int row, bool visible);

protected:
    int opacityFromColor() const;

private:
    // Set while setColor shows the colour's alpha, so the field does not round it.
    bool m_showingColor = false;
    int m_fillType = -1;
    bool m_imageAvailable = true;
    bool m_thicknessAvailable = false;
    bool m_paddingAvailable = false;
    QButtonGroup* m_typeGroup = nullptr;
    QGridLayout* m_grid = nullptr;
    TouchpanelImagePreview* m_imageView = nullptr;
    ColorView* m_colorView = nullptr;
    NvSpinBox* m_thicknessSpinBox = nullptr;
    NvSpinBox* m_paddingSpinBox = nullptr;
    SliderSpinBox* m_opacityWidget = nullptr;
};
