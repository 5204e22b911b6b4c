/*
 * Gives QML a bindable description of the timer editor, where each property pairs a getter with a
 * setter slot and a change signal. The overrides of TpWidgetItem let generic code compare, copy
 * and list the parts of this look without knowing its type. The brush and labels are created by
 * the constructor as children and exposed as pointers, whereas the remaining properties travel by
 * value. EditType is also the mode of TpTimerEditModel, which supplies the rows for the chosen
 * unit.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tptimerdata.h"

#include <QColor>

// The models are named here just as pointers, so this header does not need their definitions.
class DayOfMonthModel;
class DayOfWeekModel;
class HourModel;
class MinuteModel;
class MonthModel;

// The look of a timer's full-screen editor. It also carries the schedule being edited,
// which is neither compared nor copied with the look.
class TpTimerEditItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(TpLabel* buttonsLabel READ buttonsLabel WRITE setButtonsLabel NOTIFY buttonsLabelChanged)
    Q_PROPERTY(TpTimerEditItem::Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(int elementsRadius READ elementsRadius WRITE setElementsRadius NOTIFY elementsRadiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(QColor buttonColor READ buttonColor WRITE setButtonColor NOTIFY buttonColorChanged)
    Q_PROPERTY(TpTimerData timerData READ timerData WRITE setTimerData NOTIFY timerDataChanged)

public:
    // The unit that the editor shows.
    enum EditType {
        // The unit decides the number of rows in TpTimerEditModel: 24 hours, 60 minutes, 7
        // weekdays, 31 days or 12 months.
        Hours = 0,
        Minutes = 1,
        DaysOfWeek = 2,
        DaysOfMonth = 3,
        Months = 4,
        // Differs from the other units: the model shows one row with a single check flag and has
        // no vector of flags for it.
        Year = 5
    };
    Q_ENUM(EditType)

    enum Theme {
        DarkTheme = 0,
        LightTheme = 1
    };
    Q_ENUM(Theme)

    explicit TpTimerEditItem(QObject* parent = nullptr);

    // Takes the base type so that looks of mixed types can be compared; a different item type
    // gives false.
    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    QList<TpBrush*> brushes() const override;
    QList<TpPen*> pens() const override;
    QList<QFont*> fonts() const override;

    TpTimerEditItem& operator=(const TpTimerEditItem& other);
    // QML handles objects as pointers and cannot call operator=, so this is its way to copy a
    // look. Unlike operator=, it includes the base part.
    Q_INVOKABLE void copyFromOtherPtr(TpTimerEditItem* other);

    // The time models edit the schedule themselves; these accept them and change nothing.
    Q_INVOKABLE void updateFromMinuteModel(MinuteModel* model);
    Q_INVOKABLE void updateFromHourModel(HourModel* model);
    Q_INVOKABLE void updateFromDayOfMonthModel(DayOfMonthModel* model);
    Q_INVOKABLE void updateFromMonthModel(MonthModel* model);
    Q_INVOKABLE void updateFromDayOfWeekModel(DayOfWeekModel* model);

    TpBrush* background() const { return m_background; }
    TpLabel* label() const { return m_label; }
    TpLabel* buttonsLabel() const { return m_buttonsLabel; }
    TpTimerEditItem::Theme theme() const { return m_theme; }
    int elementsRadius() const { return m_elementsRadius; }
    int radiusUnits() const { return m_radiusUnits; }
    QColor buttonColor() const { return m_buttonColor; }
    // Returns a copy. Changing it has no effect on the item until it is passed back through
    // setTimerData().
    TpTimerData timerData() const { return m_timerData; }

public slots:
    void setBackground(TpBrush* background);
    void setLabel(TpLabel* label);
    void setButtonsLabel(TpLabel* buttonsLabel);
    void setTheme(TpTimerEditItem::Theme theme);
    void setElementsRadius(int elementsRadius);
    void setRadiusUnits(int radiusUnits);
    void setButtonColor(QColor buttonColor);
    void setTimerData(const TpTimerData& timerData);

signals:
    void backgroundChanged(TpBrush* background);
    void labelChanged(TpLabel* label);
    void buttonsLabelChanged(TpLabel* buttonsLabel);
    void themeChanged(TpTimerEditItem::Theme theme);
    void elementsRadiusChanged(int elementsRadius);
    void radiusUnitsChanged(int radiusUnits);
    void buttonColorChanged(QColor buttonColor);
    void timerDataChanged(TpTimerData timerData);

protected:
    // Copies the fields of this class alone; callers that need the base part copy it first. The
    // notify flag applies to the plain values.
    void copyFields(const TpTimerEditItem& o, bool notify);

private:
    // The three pointers are null just until the constructor's initializer list has run. Comparing
    // and copying dereference them without a test, so a replacement set later must not be null.
    TpBrush* m_background = nullptr;
    TpLabel* m_label = nullptr;
    TpLabel* m_buttonsLabel = nullptr;
    TpTimerEditItem::Theme m_theme = LightTheme;
    int m_elementsRadius = 0;
    int m_radiusUnits = 0;
    // A default-constructed QColor is invalid, so the button color counts as unset until one is
    // assigned.
    QColor m_buttonColor;
    TpTimerData m_timerData;
};
