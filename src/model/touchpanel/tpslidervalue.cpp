/*
 * Holds the settings of a value label and turns numbers into display text. Assignment goes through
 * the setters, so objects watching the target hear about the fields that changed. The displayValue
 * overloads work from their arguments alone and leave the stored precision and trailingZeros for
 * the caller to pass in.
 */
#include "model/touchpanel/tpslidervalue.h"

#include "model/touchpanel/tpproperty.h"

#include <QtMath>
#include <cmath>

TpSliderValue::TpSliderValue(QObject* parent)
    : TpLabelBase(parent)
{
}

// Copies the settings but not the object's identity: parent and signal connections stay those of
// the target. The base part goes first, and every field listed here must also appear in
// operator==.
TpSliderValue& TpSliderValue::operator=(const TpSliderValue& other)
{
    TpLabelBase::operator=(other);
    setEnabled(other.m_enabled);
    setMode(other.m_mode);
    setMinValue(other.m_minValue);
    setMaxValue(other.m_maxValue);
    setTextUnits(other.m_textUnits);
    setControlMin(other.m_controlMin);
    setControlMax(other.m_controlMax);
    setPrecision(other.m_precision);
    setTrailingZeros(other.m_trailingZeros);
    return *this;
}

bool TpSliderValue::operator==(const TpSliderValue& other) const
{
    return TpLabelBase::operator==(other) && m_enabled == other.m_enabled && m_mode == other.m_mode
        && m_minValue == other.m_minValue && m_maxValue == other.m_maxValue && m_textUnits == other.m_textUnits
        && m_controlMin == other.m_controlMin && m_controlMax == other.m_controlMax
        && m_precision == other.m_precision && m_trailingZeros == other.m_trailingZeros;
}

// Formats a number with at most the wanted decimals, or exactly that many when trailingZeros is
// set. With precision 2, 2.5 becomes "2.50" with trailing zeros and "2.5" without.
QString TpSliderValue::displayValue(double value, int precision, bool trailingZeros)
{
    if (trailingZeros)
        return QStringLiteral("%1").arg(value, 0, 'f', precision);

    // Significant digits: the decimals asked for plus the digits before the point. The sign
    // plays no part, so -3.14159 keeps two decimals like 3.14159 does.
    const double magnitude = std::fabs(value);
    // Keeps -1 for zero, infinity and NaN, whose logarithm gives no usable digit count; they fall
    // through to the default of 6 digits below, so zero prints as "0".
    long long significant = -1;
    if (magnitude > 0.0 && qIsFinite(magnitude))
        significant = precision + static_cast<long long>(std::floor(std::log10(magnitude))) + 1;
    // The 'g' format counts significant digits, not decimals. For 1234.5678 and precision 2, log10
    // is about 3.09, its floor is 3, and 2 + 3 + 1 = 6 digits give "1234.57".
    int digits = 6;
    // For 0.001234 and precision 2 the floor is -3, so the sum is 2 - 3 + 1 = 0; one digit is used
    // and the text is "0.001".
    if (significant == 0)
        digits = 1;
    else if (significant > 0)
        digits = int(qMin(significant, 1000LL));
    // The cap of 1000 is applied while the count is still a long long, so the cast to int cannot
    // overflow. 'g' also drops trailing zeros, which is why this branch uses it.
    return QString::number(value, 'g', digits);
}

QString TpSliderValue::displayValue(double value, int precision)
{
    return displayValue(value, precision, false);
}

void TpSliderValue::setEnabled(bool enabled)
{
    if (TpProperty::change(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void TpSliderValue::setMode(TpSliderValue::ValueMode mode)
{
    if (TpProperty::change(m_mode, mode))
        emit modeChanged(mode);
}

// Uses the floating-point variant of the change test, unlike the integer and text setters. Each
// bound is stored on its own and is not compared with the other.
void TpSliderValue::setMinValue(double minValue)
{
    if (TpProperty::changeFuzzy(m_minValue, minValue))
        emit minValueChanged(minValue);
}

void TpSliderValue::setMaxValue(double maxValue)
{
    if (TpProperty::changeFuzzy(m_maxValue, maxValue))
        emit maxValueChanged(maxValue);
}

void TpSliderValue::setTextUnits(const QString& textUnits)
{
    if (TpProperty::change(m_textUnits, textUnits))
        emit textUnitsChanged(textUnits);
}

void TpSliderValue::setControlMin(int controlMin)
{
    if (TpProperty::change(m_controlMin, controlMin))
        emit controlMinChanged(controlMin);
}

void TpSliderValue::setControlMax(int controlMax)
{
    if (TpProperty::change(m_controlMax, controlMax))
        emit controlMaxChanged(controlMax);
}

void TpSliderValue::setPrecision(int precision)
{
    if (TpProperty::change(m_precision, precision))
        emit precisionChanged(precision);
}

void TpSliderValue::setTrailingZeros(bool trailingZeros)
{
    if (TpProperty::change(m_trailingZeros, trailingZeros))
        emit trailingZerosChanged(trailingZeros);
}
