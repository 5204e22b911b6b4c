/*
 * Builds, copies and compares the look of the timer editor. The brush and the two labels are child
 * objects whose contents are copied, while theme, radius and button color are plain values. The
 * copy entry points meet in copyFields(), whose notify flag tells a silent copy from an announced
 * one; the two virtual ones copy the base part first. Single changes go through the setters, which
 * emit when TpProperty::change returns true. The schedule has its own setter and takes no part in
 * copying.
 */
#include "model/touchpanel/tptimeredititem.h"

#include "model/touchpanel/tpproperty.h"

TpTimerEditItem::TpTimerEditItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_label(new TpLabel(this))
    , m_buttonsLabel(new TpLabel(this))
{
    shadow()->setColor(Qt::black);
    m_background->setColor(Qt::gray);
    QFont labelFont = TpLabelBase::defaultFont();
    // Sized in pixels, not points, so the text does not scale with the screen's DPI. Both labels
    // receive this same font.
    labelFont.setPixelSize(22);
    m_label->setFont(labelFont);
    m_label->setColor(Qt::white);
    m_label->setColor(Qt::black);
    m_buttonsLabel->setFont(labelFont);
    m_buttonsLabel->setColor(Qt::white);
}

// Has to be written out because QObject disables the implicit assignment. It copies the fields of
// this class with notification and does not touch those of the base.
TpTimerEditItem& TpTimerEditItem::operator=(const TpTimerEditItem& other)
{
    copyFields(other, true);
    return *this;
}

void TpTimerEditItem::copyFromOtherPtr(TpTimerEditItem* other)
{
    // A null pointer leaves the item as it is.
    if (other)
        copyFromOtherNotify(*other);
}

void TpTimerEditItem::updateFromMinuteModel(MinuteModel*) { }
void TpTimerEditItem::updateFromHourModel(HourModel*) { }
void TpTimerEditItem::updateFromDayOfMonthModel(DayOfMonthModel*) { }
void TpTimerEditItem::updateFromMonthModel(MonthModel*) { }
void TpTimerEditItem::updateFromDayOfWeekModel(DayOfWeekModel*) { }

bool TpTimerEditItem::operator==(const TpWidgetItem& other) const
{
    // The type test must come first: the static_cast below is valid only once other is known to be
    // a timer edit item.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpTimerEditItem&>(other);
    // Brush and labels are compared by content, since two items hold different objects even when
    // they look alike.
    return *m_background == *o.m_background
        && *m_label == *o.m_label
        && *m_buttonsLabel == *o.m_buttonsLabel
        && m_theme == o.m_theme
        && m_elementsRadius == o.m_elementsRadius
        && m_radiusUnits == o.m_radiusUnits
        && m_buttonColor == o.m_buttonColor;
}

void TpTimerEditItem::copyFromOther(const TpWidgetItem& other)
{
    // The base part is copied for whatever type other has. If sameType gives null, the copy ends
    // there and the fields of this class keep their values.
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpTimerEditItem>(other, TimerEdit))
        copyFields(*o, false);
}

void TpTimerEditItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpTimerEditItem>(other, TimerEdit))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpTimerEditItem::itemType() const
{
    return TimerEdit;
}

// Writes into the existing brush and labels instead of taking over the pointers, so the two items
// stay independent and pointers already held by views remain valid. The three pointers must be
// non-null on both sides.
void TpTimerEditItem::copyFields(const TpTimerEditItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_label = *o.m_label;
    *m_buttonsLabel = *o.m_buttonsLabel;
    // copyValue receives the flag together with both the setter and the field, so one list of
    // fields serves both kinds of copy. A new plain field needs a line here and one in operator==.
    TpProperty::copyValue(notify, this, &TpTimerEditItem::setTheme, m_theme, o.m_theme);
    TpProperty::copyValue(notify, this, &TpTimerEditItem::setElementsRadius, m_elementsRadius, o.m_elementsRadius);
    TpProperty::copyValue(notify, this, &TpTimerEditItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    TpProperty::copyValue(notify, this, &TpTimerEditItem::setButtonColor, m_buttonColor, o.m_buttonColor);
}

QList<TpBrush*> TpTimerEditItem::brushes() const
{
    // Hands out the live object, not a copy, so an edit through the pointer changes this item.
    return { m_background };
}

QList<TpPen*> TpTimerEditItem::pens() const
{
    // This look has no border pen to offer.
    return {};
}

QList<QFont*> TpTimerEditItem::fonts() const
{
    return { m_label->fontPtr() };
}

void TpTimerEditItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpTimerEditItem::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

void TpTimerEditItem::setButtonsLabel(TpLabel* buttonsLabel)
{
    if (TpProperty::change(m_buttonsLabel, buttonsLabel))
        emit buttonsLabelChanged(buttonsLabel);
}

void TpTimerEditItem::setTheme(TpTimerEditItem::Theme theme)
{
    if (TpProperty::change(m_theme, theme))
        emit themeChanged(theme);
}

void TpTimerEditItem::setElementsRadius(int elementsRadius)
{
    if (TpProperty::change(m_elementsRadius, elementsRadius))
        emit elementsRadiusChanged(elementsRadius);
}

void TpTimerEditItem::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpTimerEditItem::setButtonColor(QColor buttonColor)
{
    if (TpProperty::change(m_buttonColor, buttonColor))
        emit buttonColorChanged(buttonColor);
}

// The one place in this class that writes m_timerData, so applying another item's look leaves the
// schedule being edited untouched.
void TpTimerEditItem::setTimerData(const TpTimerData& timerData)
{
    if (TpProperty::change(m_timerData, timerData))
        emit timerDataChanged(timerData);
}
