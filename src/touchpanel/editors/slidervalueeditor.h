/*
 * Declares an editor that adds slider value settings to the font controls inherited from
 * FontEditor and exposes them as Qt properties, each with a getter, a setter slot and a change
 * signal. The private members are pointers to controls and rows, with no separate copy of the
 * numbers or texts being edited. Data comes in from a TpSliderValue through
 * updateFromSliderValue() or through single setters, and changes are reported by the signals.
 * Placement follows the same pattern as in TextAndFontEditor, with a FontPositionEditor as a
 * child.
 */
#pragma once

#include "touchpanel/editors/fonteditor.h"
#include "model/touchpanel/tpslidervalue.h"

// Pointers are enough here, so forward declarations do; code that calls into a widget returned
// below must include its header itself. TpSliderValue needs the full include because its nested
// ValueMode appears in signatures. QLabel and QSpinBox are also used below and get their
// declarations through the includes above.
class FontPositionEditor;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLayout;
class QLineEdit;
class QRadioButton;

// Editor of the value text of a slider track: the control range sent, the value shown as a
// percentage or mapped onto a range with units and decimals, its text style and place.
class SliderValueEditor : public FontEditor
{
    Q_OBJECT
    Q_PROPERTY(TpSliderValue::ValueMode valueMode READ valueMode WRITE setValueMode NOTIFY valueModeChanged)
    Q_PROPERTY(Qt::Alignment valueAlignment READ valueAlignment WRITE setValueAlignment NOTIFY valueAlignmentChanged)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(QString units READ units WRITE setUnits NOTIFY unitsChanged)
    Q_PROPERTY(int controlMin READ controlMin WRITE setControlMin NOTIFY controlMinChanged)
    Q_PROPERTY(int controlMax READ controlMax WRITE setControlMax NOTIFY controlMaxChanged)
    Q_PROPERTY(int precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(bool trailingZeros READ trailingZeros WRITE setTrailingZeros NOTIFY trailingZerosChanged)
    Q_PROPERTY(int horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(int verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(int horizontalOffsetUnits READ horizontalOffsetUnits WRITE setHorizontalOffsetUnits NOTIFY horizontalOffsetUnitsChanged)
    Q_PROPERTY(int verticalOffsetUnits READ verticalOffsetUnits WRITE setVerticalOffsetUnits NOTIFY verticalOffsetUnitsChanged)

public:
    explicit SliderValueEditor(QWidget* parent = nullptr);

    TpSliderValue::ValueMode valueMode() const;
    Qt::Alignment valueAlignment() const;
    double from() const;
    double to() const;
    QString units() const;
    int controlMin() const;
    int controlMax() const;
    int precision() const;
    bool trailingZeros() const;
    int horizontalOffset() const;
    int verticalOffset() const;
    int horizontalOffsetUnits() const;
    int verticalOffsetUnits() const;

    // The value is const, so this call cannot write to the model; changes made in the editor have
    // to reach it by way of the signals.
    void updateFromSliderValue(const TpSliderValue* value);
    // This and the next two accessors hand out the live controls, so a change made through them
    // changes the editor's own input.
    QRadioButton* rangeButton() const { return m_rangeButton; }
    QDoubleSpinBox* toSpinBox() const { return m_toSpinBox; }
    QLineEdit* unitsEdit() const { return m_unitsEdit; }
    bool isSendRowVisible() const;

public slots:
    void setValueMode(TpSliderValue::ValueMode mode);
    void setValueAlignment(Qt::Alignment alignment);
    void setFrom(double from);
    void setTo(double to);
    void setUnits(const QString& units);
    void setControlMin(int value);
    void setControlMax(int value);
    void setPrecision(int precision);
    void setTrailingZeros(bool on);
    void setHorizontalOffset(int offset);
    void setVerticalOffset(int offset);
    void setHorizontalOffsetUnits(int units);
    void setVerticalOffsetUnits(int units);

signals:
    // Carries no argument, unlike the other signals here, so a receiver calls valueMode() to learn
    // the new mode.
    void valueModeChanged();
    void valueAlignmentChanged(Qt::Alignment alignment);
    void fromChanged(double from);
    void toChanged(double to);
    void unitsChanged(const QString& units);
    void controlMinChanged(int value);
    void controlMaxChanged(int value);
    void precisionChanged(int precision);
    void trailingZerosChanged(bool on);
    void horizontalOffsetChanged(int offset);
    void verticalOffsetChanged(int offset);
    void horizontalOffsetUnitsChanged(int units);
    void verticalOffsetUnitsChanged(int units);

protected:
    // A QLayout has no visibility of its own, so showing or hiding a row has to act on the widgets
    // inside it.
    void setLayoutVisible(QLayout* layout, bool visible);
    void hideSendRow();

private slots:
    // The parameters match QButtonGroup::buttonToggled, which fires for the button switched off as
    // well as for the one switched on; the flag tells them apart.
    void onUnitsChanged(QAbstractButton* button, bool checked);

private:
    QLabel* m_sendLabel = nullptr;
    QLayout* m_sendRow = nullptr;
    QLayout* m_rangeRow = nullptr;
    QLayout* m_unitsRow = nullptr;
    QRadioButton* m_percentButton = nullptr;
    QRadioButton* m_rangeButton = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    // The control range is held in whole numbers, while the displayed range below uses double spin
    // boxes and so can have fractions.
    QSpinBox* m_controlMinSpinBox = nullptr;
    QSpinBox* m_controlMaxSpinBox = nullptr;
    QDoubleSpinBox* m_fromSpinBox = nullptr;
    QDoubleSpinBox* m_toSpinBox = nullptr;
    QLineEdit* m_unitsEdit = nullptr;
    QSpinBox* m_precisionSpinBox = nullptr;
    QCheckBox* m_trailingZerosCheckBox = nullptr;
    FontPositionEditor* m_positionEditor = nullptr;
};
