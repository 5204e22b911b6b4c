/*
 * Edits a left margin, a right margin and a gap, each as a number with a px or % unit, where unit
 * index 0 is pixels and 1 is percent. A changed margin number runs updateSpinBoxRanges(), which
 * limits each margin to the width the other leaves free. A changed margin unit runs
 * convertMargin(), which rewrites the number so that it stands for about the same width. The
 * controls hold the numbers and units, and the getters read them from there.
 */
#include "touchpanel/editors/timereditspacingwidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <cmath>

namespace {

// Halves away from zero.
int roundHalfAway(double value)
{
    // Rounding makes conversions lossy: 30 px of 1200 is 2.5, which becomes 3 %, and 3 % converts
    // back to 36 px.
    return static_cast<int>(std::lround(value));
}

} // namespace

TimerEditSpacingWidget::TimerEditSpacingWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    const QStringList labels = {tr("Left margin:"), tr("Right margin:"), tr("Gap:")};
    QSpinBox** boxes[3] = {&m_left, &m_right, &m_gap};
    QComboBox** units[3] = {&m_leftUnits, &m_rightUnits, &m_gapUnits};
    for (int row = 0; row < 3; ++row) {
        *boxes[row] = new QSpinBox(this);
        *units[row] = new QComboBox(this);
        (*units[row])->setMinimumWidth(50);
        (*units[row])->addItems({tr("px"), tr("%")});
        grid->addWidget(new QLabel(labels.at(row), this), row, 0);
        grid->addWidget(*boxes[row], row, 1);
        grid->addWidget(*units[row], row, 2);
    }
    grid->setColumnStretch(3, 1);
    m_gap->setRange(0, m_screenHeight / 2);

    // valueChanged and currentIndexChanged may be overloaded on int and QString, so the int
    // version is picked explicitly.
    const auto spin = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto index = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_left, spin, this, &TimerEditSpacingWidget::leftMarginChanged);
    connect(m_right, spin, this, &TimerEditSpacingWidget::rightMarginChanged);
    connect(m_leftUnits, index, this, &TimerEditSpacingWidget::leftMarginUnitsChanged);
    connect(m_rightUnits, index, this, &TimerEditSpacingWidget::rightMarginUnitsChanged);
    connect(m_gap, spin, this, &TimerEditSpacingWidget::gapChanged);
    connect(m_gapUnits, index, this, &TimerEditSpacingWidget::gapUnitsChanged);
    // Listening to the widget's own signals covers typed, programmatic and clamped values alike.
    connect(this, &TimerEditSpacingWidget::leftMarginChanged, this, &TimerEditSpacingWidget::updateSpinBoxRanges);
    connect(this, &TimerEditSpacingWidget::rightMarginChanged, this, &TimerEditSpacingWidget::updateSpinBoxRanges);
    // Slots run in the order of connection, so receivers of leftMarginUnitsChanged are called
    // before the number is converted to the new unit.
    connect(m_leftUnits, index, this, &TimerEditSpacingWidget::onLeftMarginUnitsChanged);
    connect(m_rightUnits, index, this, &TimerEditSpacingWidget::onRightMarginUnitsChanged);
    // Replaces the spin boxes' default maximum of 99; with both margins at 0 px each may now reach
    // 1200.
    updateSpinBoxRanges();
}

int TimerEditSpacingWidget::leftMargin() const { return m_left->value(); }
int TimerEditSpacingWidget::leftMarginUnits() const { return m_leftUnits->currentIndex(); }
int TimerEditSpacingWidget::rightMargin() const { return m_right->value(); }
int TimerEditSpacingWidget::rightMarginUnits() const { return m_rightUnits->currentIndex(); }
int TimerEditSpacingWidget::gap() const { return m_gap->value(); }
int TimerEditSpacingWidget::gapUnits() const { return m_gapUnits->currentIndex(); }
// The spin box clamps the value: with 300 of 1200 px taken on the right, asking for 1000 gives
// 900.
void TimerEditSpacingWidget::setLeftMargin(int value) { m_left->setValue(value); }
// Converts the present number, so set the unit before the value: 50 px switched to percent becomes
// 4, not 50.
void TimerEditSpacingWidget::setLeftMarginUnits(int units) { m_leftUnits->setCurrentIndex(units); }
void TimerEditSpacingWidget::setRightMargin(int value) { m_right->setValue(value); }
void TimerEditSpacingWidget::setRightMarginUnits(int units) { m_rightUnits->setCurrentIndex(units); }
void TimerEditSpacingWidget::setGap(int value) { m_gap->setValue(value); }
void TimerEditSpacingWidget::setGapUnits(int units) { m_gapUnits->setCurrentIndex(units); }

void TimerEditSpacingWidget::setScreenWidth(int width)
{
    // At least 1, because the percent calculations divide by the width.
    width = qMax(1, width);
    if (width == m_screenWidth)
        return;
    m_screenWidth = width;
    emit screenWidthChanged(width);
}

void TimerEditSpacingWidget::setScreenHeight(int height)
{
    height = qMax(1, height);
    if (height == m_screenHeight)
        return;
    m_screenHeight = height;
    emit screenHeightChanged(height);
}

int TimerEditSpacingWidget::screenWidthPercent(int pixels) const
{
    return roundHalfAway(pixels * 100.0 / m_screenWidth);
}

int TimerEditSpacingWidget::screenHeightPercent(int pixels) const
{
    return roundHalfAway(pixels * 100.0 / m_screenHeight);
}

int TimerEditSpacingWidget::screenWidthPixels(int percent) const
{
    return roundHalfAway(m_screenWidth * 0.01 * percent);
}

int TimerEditSpacingWidget::screenHeightPixels(int percent) const
{
    return roundHalfAway(m_screenHeight * 0.01 * percent);
}

// Brings either unit to pixels so that the two margins can be compared.
int TimerEditSpacingWidget::marginPixels(const QSpinBox* value, const QComboBox* units) const
{
    return units->currentIndex() == 1 ? screenWidthPixels(value->value()) : value->value();
}

void TimerEditSpacingWidget::updateSpinBoxRanges()
{
    const int width = m_screenWidth;
    const int left = marginPixels(m_left, m_leftUnits);
    const int right = marginPixels(m_right, m_rightUnits);
    // Expresses the free width in the margin's own unit. With 300 of 1200 px taken, the limit is
    // 900 in pixels or 75 in percent.
    const auto maximum = [width](const QComboBox* units, int otherPixels) {
        return units->currentIndex() == 1 ? roundHalfAway((width - otherPixels) * 100.0 / width) : width - otherPixels;
    };
    const int leftMaximum = maximum(m_leftUnits, right);
    const int rightMaximum = maximum(m_rightUnits, left);
    // Lowering a maximum can clamp the value, which emits valueChanged and enters this method
    // again; that stops once the values fit. The floor of 0 keeps a negative maximum from dragging
    // the minimum down with it.
    m_left->setMaximum(qMax(0, leftMaximum));
    m_right->setMaximum(qMax(0, rightMaximum));
}

void TimerEditSpacingWidget::convertMargin(QSpinBox* value, QComboBox* units, const QSpinBox* otherValue,
                                           const QComboBox* otherUnits)
{
    // Read before the range changes: 600 px should become 50 %, but a new maximum of 100 would
    // first cut it to 100, which converts to 8.
    const int old = value->value();
    const bool otherPercent = otherUnits->currentIndex() == 1;
    const int otherPercentValue = otherPercent ? otherValue->value() : screenWidthPercent(otherValue->value());
    const int otherPixels = otherPercent ? screenWidthPixels(otherValue->value()) : otherValue->value();
    if (units->currentIndex() == 1) {
        value->setMaximum(qMax(0, 100 - otherPercentValue));
        value->setValue(screenWidthPercent(old));
    } else {
        // The maximum is raised before the value is set; under the old percent limit, 50 % could
        // not become 600 px.
        value->setMaximum(qMax(0, m_screenWidth - otherPixels));
        value->setValue(screenWidthPixels(old));
    }
}

void TimerEditSpacingWidget::onLeftMarginUnitsChanged()
{
    convertMargin(m_left, m_leftUnits, m_right, m_rightUnits);
}

void TimerEditSpacingWidget::onRightMarginUnitsChanged()
{
    convertMargin(m_right, m_rightUnits, m_left, m_leftUnits);
}
