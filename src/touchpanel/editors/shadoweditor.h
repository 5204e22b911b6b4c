/*
 * Declares a shadow form with five values exposed as Qt properties, each backed by one input
 * widget. A caller that paints with the result takes colorWithOpacity(), while one that stores the
 * parts reads color() and opacity() separately. The widget getters lend out the live boxes, so
 * changing a box through them also emits the editor's signals.
 */
#pragma once

#include <QColor>
#include <QWidget>

class ColorView;
class QSpinBox;
class SliderSpinBox;
class TpShadow;

// Editor of a drop shadow: colour, offsets, opacity in percent and blur radius. The
// colour's own alpha and the opacity field are independent.
class ShadowEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(int verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit ShadowEditor(QWidget* parent = nullptr);

    QColor color() const;
    int horizontalOffset() const;
    int verticalOffset() const;
    int opacity() const;
    int radius() const;

    // One-way load from the shadow; later edits in the form are reported by signals and not
    // written back to it here.
    void setParameters(TpShadow* shadow);
    // The colour with the opacity field as its alpha.
    QColor colorWithOpacity() const;

    // The boxes belong to the editor as child widgets, so callers must not delete them.
    QSpinBox* horizontalSpinBox() const { return m_horizontalSpinBox; }
    QSpinBox* verticalSpinBox() const { return m_verticalSpinBox; }
    QSpinBox* radiusSpinBox() const { return m_radiusSpinBox; }

public slots:
    void setColor(QColor color);
    void setHorizontalOffset(int offset);
    void setVerticalOffset(int offset);
    // In percent; it leaves color() and its alpha unchanged.
    void setOpacity(int opacity);
    void setRadius(int radius);

signals:
    void colorChanged(QColor color);
    void horizontalOffsetChanged(int offset);
    void verticalOffsetChanged(int offset);
    void opacityChanged(int opacity);
    void radiusChanged(int radius);

protected slots:
    void onColorClicked();

private:
    ColorView* m_colorView = nullptr;
    QSpinBox* m_horizontalSpinBox = nullptr;
    QSpinBox* m_verticalSpinBox = nullptr;
    SliderSpinBox* m_opacityEditor = nullptr;
    QSpinBox* m_radiusSpinBox = nullptr;
};
