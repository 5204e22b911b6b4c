#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

class ColorView;
class NvButton;
class QButtonGroup;
class QGridLayout;
class QVBoxLayout;
class SliderSpinBox;

// Base of the fill and border editors: a row of type buttons (none first), then a grid
// whose colour and opacity rows edit one colour, the opacity being its alpha in percent.
// The subclass places the rows in the grid and shows those its type uses.
class LookColorEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)

public:
    QColor color() const;
    int opacity() const;

    virtual void updateAppearance() = 0;

    NvButton* typeButton(int type) const;
    SliderSpinBox* opacityWidget() const { return m_opacityWidget; }
    ColorView* colorView() const { return m_colorView; }

public slots:
    void setColor(QColor color);
    void setOpacity(int opacity);

signals:
    void colorChanged(QColor color);
    void opacityChanged(int opacity);

protected:
    // One checkable button a type, by object name and text; the button's index is its type.
    LookColorEditor(const QStringList& typeNames, const QStringList& typeTexts, QWidget* parent);

    // Records, checks and shows a new type; false when it is the type already shown.
    bool changeType(int type);
    int currentType() const { return m_type; }
    // A type button was pressed.
    virtual void chooseType(int type) = 0;

    QVBoxLayout* mainLayout() const { return m_layout; }
    QGridLayout* grid() const { return m_grid; }
    QButtonGroup* typeGroup() const { return m_typeGroup; }
    void setAllGridWidgetVisible(bool visible);
    void setGridRowVisible(int row, bool visible);

private:
    void onOpacityChanged(int opacity);
    int opacityFromColor() const;

    // Set while setColor shows the colour's alpha, so the field does not round it.
    bool m_showingColor = false;
    int m_type = -1;
    QVBoxLayout* m_layout = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    QGridLayout* m_grid = nullptr;
    ColorView* m_colorView = nullptr;
    SliderSpinBox* m_opacityWidget = nullptr;
};
