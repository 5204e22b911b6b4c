/*
 * Declares an editor whose numbers and units live in spin boxes and combo boxes, with a reference
 * screen size kept in two integers. Each margin and the gap has one property for the number and
 * one for its unit, and the unit is the combo box index. The private slots react to unit changes,
 * while updateSpinBoxRanges() is public and can also be called from outside.
 */
#pragma once

#include <QWidget>

class QComboBox;
class QSpinBox;

// Left and right margins and the gap of a timer display, each in pixels or percent of the
// widget's width; the margins' maxima keep both inside the width.
class TimerEditSpacingWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(int leftMarginUnits READ leftMarginUnits WRITE setLeftMarginUnits NOTIFY leftMarginUnitsChanged)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(int rightMarginUnits READ rightMarginUnits WRITE setRightMarginUnits NOTIFY rightMarginUnitsChanged)
    Q_PROPERTY(int gap READ gap WRITE setGap NOTIFY gapChanged)
    Q_PROPERTY(int gapUnits READ gapUnits WRITE setGapUnits NOTIFY gapUnitsChanged)
    Q_PROPERTY(int screenWidth READ screenWidth WRITE setScreenWidth NOTIFY screenWidthChanged)
    Q_PROPERTY(int screenHeight READ screenHeight WRITE setScreenHeight NOTIFY screenHeightChanged)

public:
    explicit TimerEditSpacingWidget(QWidget* parent = nullptr);

    int leftMargin() const;
    int leftMarginUnits() const;
    int rightMargin() const;
    int rightMarginUnits() const;
    int gap() const;
    int gapUnits() const;
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }

    // Whole percent of the current screen width, rounded; 300 px of 1200 gives 25.
    int screenWidthPercent(int pixels) const;
    int screenHeightPercent(int pixels) const;
    int screenWidthPixels(int percent) const;
    // Inverse of screenHeightPercent() up to rounding; 5 % of 800 gives 40.
    int screenHeightPixels(int percent) const;

    // The accessors return the live controls, so a value set through them runs the same signals
    // and range updates as user input.
    QSpinBox* leftSpinBox() const { return m_left; }
    QSpinBox* rightSpinBox() const { return m_right; }
    QSpinBox* gapSpinBox() const { return m_gap; }
    QComboBox* leftUnitsComboBox() const { return m_leftUnits; }

public slots:
    void setLeftMargin(int value);
    void setLeftMarginUnits(int units);
    void setRightMargin(int value);
    void setRightMarginUnits(int units);
    void setGap(int value);
    void setGapUnits(int units);
    void setScreenWidth(int width);
    void setScreenHeight(int height);
    void updateSpinBoxRanges();

signals:
    // Also emitted when a new maximum clamps the number or a unit change converts it, not just on
    // user edits.
    void leftMarginChanged(int value);
    void leftMarginUnitsChanged(int units);
    void rightMarginChanged(int value);
    void rightMarginUnitsChanged(int units);
    void gapChanged(int value);
    void gapUnitsChanged(int units);
    void screenWidthChanged(int width);
    void screenHeightChanged(int height);

private slots:
    void onLeftMarginUnitsChanged();
    void onRightMarginUnitsChanged();

private:
    // Percent is taken of the screen width, so this suits the margins.
    int marginPixels(const QSpinBox* value, const QComboBox* units) const;
    // Expects the new unit to be selected already and the number to be still in the old one. The
    // other margin is only read.
    void convertMargin(QSpinBox* value, QComboBox* units, const QSpinBox* otherValue, const QComboBox* otherUnits);

    QSpinBox* m_left = nullptr;
    QSpinBox* m_right = nullptr;
    QSpinBox* m_gap = nullptr;
    QComboBox* m_leftUnits = nullptr;
    QComboBox* m_rightUnits = nullptr;
    QComboBox* m_gapUnits = nullptr;
    // Starting size for the conversions; the setters keep both values at 1 or more.
    int m_screenWidth = 1200;
    int m_screenHeight = 800;
};
