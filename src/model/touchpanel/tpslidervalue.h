/*
 * Declares the settings behind a slider's value text: whether it is on, which mode it uses, two
 * pairs of bounds and how decimals are shown. It only stores these settings and formats a given
 * number; working out which number to show is left to the code that uses it. Setters announce real
 * changes, and assignment runs through them, so copying settings onto a label also updates
 * whatever is bound to it.
 */
#pragma once

#include "model/touchpanel/tplabelbase.h"

#include <QString>

// The value text of a slider track or an indicator: shown as a percentage, or mapped onto
// minValue..maxValue with a number of decimals and the units appended by the views.
class TpSliderValue : public TpLabelBase
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(TpSliderValue::ValueMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(QString textUnits READ textUnits WRITE setTextUnits NOTIFY textUnitsChanged)
    Q_PROPERTY(int controlMin READ controlMin WRITE setControlMin NOTIFY controlMinChanged)
    Q_PROPERTY(int controlMax READ controlMax WRITE setControlMax NOTIFY controlMaxChanged)
    Q_PROPERTY(int precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(bool trailingZeros READ trailingZeros WRITE setTrailingZeros NOTIFY trailingZerosChanged)

public:
    // The numbers are written out, so reordering the names would not change the value of a mode.
    enum ValueMode {
        PercentageMode = 0,
        AbsoluteMode = 1
    };
    // Makes the mode names known to Qt's meta-object system, so QML and debug output can use them.
    Q_ENUM(ValueMode)

    explicit TpSliderValue(QObject* parent = nullptr);

    // Written by hand because QObject cannot be copied, so no assignment operator would be
    // generated.
    TpSliderValue& operator=(const TpSliderValue& other);
    bool operator==(const TpSliderValue& other) const;
    bool operator!=(const TpSliderValue& other) const { return !(*this == other); }

    bool enabled() const { return m_enabled; }
    TpSliderValue::ValueMode mode() const { return m_mode; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    QString textUnits() const { return m_textUnits; }
    int controlMin() const { return m_controlMin; }
    int controlMax() const { return m_controlMax; }
    int precision() const { return m_precision; }
    bool trailingZeros() const { return m_trailingZeros; }

public slots:
    void setEnabled(bool enabled);
    void setMode(TpSliderValue::ValueMode mode);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    void setTextUnits(const QString& textUnits);
    void setControlMin(int controlMin);
    void setControlMax(int controlMax);
    void setPrecision(int precision);
    void setTrailingZeros(bool trailingZeros);
    // Being slots, these can be called from QML. They read none of the fields: pass precision()
    // and trailingZeros() to format with this label's settings.
    QString displayValue(double value, int precision, bool trailingZeros);
    // Shorthand for the three-argument form with trailing zeros off, whatever m_trailingZeros
    // holds.
    QString displayValue(double value, int precision);

signals:
    void enabledChanged(bool enabled);
    void modeChanged(TpSliderValue::ValueMode mode);
    void minValueChanged(double minValue);
    void maxValueChanged(double maxValue);
    void textUnitsChanged(QString textUnits);
    void controlMinChanged(int controlMin);
    void controlMaxChanged(int controlMax);
    void precisionChanged(int precision);
    void trailingZerosChanged(bool trailingZeros);

private:
    bool m_enabled = true;
    TpSliderValue::ValueMode m_mode = PercentageMode;
    // The real-number bounds and the integer control bounds start with the same range, 0 to 255,
    // but are independent: setting one pair leaves the other alone.
    double m_minValue = 0.0;
    double m_maxValue = 255.0;
    QString m_textUnits;
    int m_controlMin = 0;
    int m_controlMax = 255;
    // Counts decimals, not significant digits; displayValue does the conversion where it is
    // needed.
    int m_precision = 2;
    bool m_trailingZeros = false;
};
