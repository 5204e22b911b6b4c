/*
 * Handles the copying, comparing and change signalling of a timer's appearance. Seven helper
 * objects made in the constructor hold brushes, pens, labels and a shadow, while plain members
 * hold margins, gap, radii, formats and the section mask. Assignment and both copy calls let the
 * base class act first and then meet in copyFields, whose flag says whether the plain members are
 * copied with signals. The setters share one pattern: TpProperty::change reports whether the
 * member changed, and the signal follows only then.
 */
#include "model/touchpanel/tptimerdisplayitem.h"

#include "model/touchpanel/tpproperty.h"

// Each helper gets this item as parent, so it lives as long as the item. All seven exist before
// any other method can run, which operator== and copyFields need, as they dereference them without
// a check.
TpTimerDisplayItem::TpTimerDisplayItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_label(new TpLabel(this))
    , m_sectionBackground(new TpBrush(this))
    , m_sectionBorder(new TpPen(this))
    , m_sectionLabel(new TpLabel(this))
    , m_sectionShadow(new TpShadow(this))
{
    // The two backgrounds and the outer border start with type 0; only the section border starts
    // with pen type 1.
    m_background->setBrushType(0);
    m_border->setPenType(0);
    m_sectionBackground->setBrushType(0);
    m_sectionBorder->setPenType(1);
    // setPixelSize fixes the height at 32 pixels instead of points, so the size doesn't vary with
    // the screen's DPI.
    QFont titleFont = TpLabelBase::defaultFont();
    titleFont.setPixelSize(32);
    m_label->setFont(titleFont);
    m_sectionLabel->setFont(titleFont);
    m_label->setColor(QColor(0xa0, 0xa0, 0xa0));
    m_sectionLabel->setColor(Qt::white);
}

// Written by hand because the helpers are held by pointer: a member-wise copy would leave two
// items sharing one brush. Passing false makes this the quiet copy.
TpTimerDisplayItem& TpTimerDisplayItem::operator=(const TpTimerDisplayItem& other)
{
    TpWidgetItem::operator=(other);
    copyFields(other, false);
    return *this;
}

// Takes the base type, so two widgets can be compared without knowing their kind. The qualified
// base call compares the common part without dispatching back to this override.
bool TpTimerDisplayItem::operator==(const TpWidgetItem& other) const
{
    // The type test must come first: the static_cast below is only valid when the other item
    // really is a timer display.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpTimerDisplayItem&>(other);
    // Helpers are compared by content, not by address, so two items with separate but equal
    // brushes are equal. A new field has to be added both here and in copyFields, or copies and
    // comparisons drift apart.
    return *m_background == *o.m_background
        && *m_border == *o.m_border
        && *m_label == *o.m_label
        && *m_sectionBackground == *o.m_sectionBackground
        && *m_sectionBorder == *o.m_sectionBorder
        && *m_sectionLabel == *o.m_sectionLabel
        && m_activeSections == o.m_activeSections
        && m_displayNextDate == o.m_displayNextDate
        && m_name == o.m_name
        && m_leftMargin == o.m_leftMargin
        && m_leftMarginUnits == o.m_leftMarginUnits
        && m_rightMargin == o.m_rightMargin
        && m_rightMarginUnits == o.m_rightMarginUnits
        && m_gap == o.m_gap
        && m_gapUnits == o.m_gapUnits
        && m_sectionShadow->sameAs(*o.m_sectionShadow)
        && m_radius == o.m_radius
        && m_radiusUnits == o.m_radiusUnits
        && m_sectionRadius == o.m_sectionRadius
        && m_sectionRadiusUnits == o.m_sectionRadiusUnits
        && m_hourFormat == o.m_hourFormat
        && m_weekDayFormat == o.m_weekDayFormat
        && m_monthFormat == o.m_monthFormat;
}

// Accepts any kind of widget. The base part is taken over in each case; the fields of this class
// follow only when sameType yields a pointer, so another kind of widget passes on just the common
// part.
void TpTimerDisplayItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpTimerDisplayItem>(other, TimerDisplay))
        copyFields(*o, false);
}

// Same path as copyFromOther, but with the notifying base call and with notify set for the plain
// members.
void TpTimerDisplayItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpTimerDisplayItem>(other, TimerDisplay))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpTimerDisplayItem::itemType() const
{
    return TimerDisplay;
}

// Assigns through the helper pointers, so this item keeps its own objects and pointers handed out
// earlier stay valid. That part ignores notify, and pointer signals such as backgroundChanged are
// not raised here because no pointer is replaced.
void TpTimerDisplayItem::copyFields(const TpTimerDisplayItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_border = *o.m_border;
    *m_label = *o.m_label;
    *m_sectionBackground = *o.m_sectionBackground;
    *m_sectionBorder = *o.m_sectionBorder;
    *m_sectionLabel = *o.m_sectionLabel;
    *m_sectionShadow = *o.m_sectionShadow;
    // Each call names a setter, a member and a source value that belong together. Many of these
    // are plain int, so a mixed-up pair would still compile.
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setActiveSections, m_activeSections, o.m_activeSections);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setDisplayNextDate, m_displayNextDate, o.m_displayNextDate);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setName, m_name, o.m_name);
    // A length is copied before its units, so while notifying, a slot on leftMarginChanged can
    // still read the old units.
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setLeftMargin, m_leftMargin, o.m_leftMargin);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setLeftMarginUnits, m_leftMarginUnits, o.m_leftMarginUnits);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setRightMargin, m_rightMargin, o.m_rightMargin);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setRightMarginUnits, m_rightMarginUnits, o.m_rightMarginUnits);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setGap, m_gap, o.m_gap);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setGapUnits, m_gapUnits, o.m_gapUnits);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setSectionRadius, m_sectionRadius, o.m_sectionRadius);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setSectionRadiusUnits, m_sectionRadiusUnits, o.m_sectionRadiusUnits);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setHourFormat, m_hourFormat, o.m_hourFormat);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setWeekDayFormat, m_weekDayFormat, o.m_weekDayFormat);
    TpProperty::copyValue(notify, this, &TpTimerDisplayItem::setMonthFormat, m_monthFormat, o.m_monthFormat);
}

// Returns the live objects, not copies: a change made through the list changes this item. The list
// is built on each call, so one kept from before setBackground still names the old brush.
QList<TpBrush*> TpTimerDisplayItem::brushes() const
{
    return { m_background, m_sectionBackground };
}

QList<TpPen*> TpTimerDisplayItem::pens() const
{
    return { m_border, m_sectionBorder };
}

// These pointers come from the two labels, so they depend on the label that was current at the
// time of the call.
QList<QFont*> TpTimerDisplayItem::fonts() const
{
    return { m_label->fontPtr(), m_sectionLabel->fontPtr() };
}

void TpTimerDisplayItem::setName(const QString& name)
{
    if (TpProperty::change(m_name, name))
        emit nameChanged(name);
}

// Swaps the pointer, whereas copyFields writes into the existing brush. The new brush must not be
// null, since comparing and copying dereference it; the same holds for the six other helper
// setters below.
void TpTimerDisplayItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpTimerDisplayItem::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpTimerDisplayItem::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

void TpTimerDisplayItem::setSectionBackground(TpBrush* sectionBackground)
{
    if (TpProperty::change(m_sectionBackground, sectionBackground))
        emit sectionBackgroundChanged(sectionBackground);
}

void TpTimerDisplayItem::setSectionBorder(TpPen* sectionBorder)
{
    if (TpProperty::change(m_sectionBorder, sectionBorder))
        emit sectionBorderChanged(sectionBorder);
}

void TpTimerDisplayItem::setSectionLabel(TpLabel* sectionLabel)
{
    if (TpProperty::change(m_sectionLabel, sectionLabel))
        emit sectionLabelChanged(sectionLabel);
}

void TpTimerDisplayItem::setSectionShadow(TpShadow* sectionShadow)
{
    if (TpProperty::change(m_sectionShadow, sectionShadow))
        emit sectionShadowChanged(sectionShadow);
}

// Replaces the whole mask and merges nothing. To add the year to a mask of 1, pass 1 | 16 = 17;
// passing 16 alone would drop the hours and minutes.
void TpTimerDisplayItem::setActiveSections(TpTimerDisplayItem::Sections activeSections)
{
    if (TpProperty::change(m_activeSections, activeSections))
        emit activeSectionsChanged(activeSections);
}

void TpTimerDisplayItem::setDisplayNextDate(bool displayNextDate)
{
    if (TpProperty::change(m_displayNextDate, displayNextDate))
        emit displayNextDateChanged(displayNextDate);
}

void TpTimerDisplayItem::setLeftMargin(int leftMargin)
{
    if (TpProperty::change(m_leftMargin, leftMargin))
        emit leftMarginChanged(leftMargin);
}

// Changes the units only: the margin's number is neither converted nor announced again. Gap and
// radii work the same way.
void TpTimerDisplayItem::setLeftMarginUnits(int leftMarginUnits)
{
    if (TpProperty::change(m_leftMarginUnits, leftMarginUnits))
        emit leftMarginUnitsChanged(leftMarginUnits);
}

void TpTimerDisplayItem::setRightMargin(int rightMargin)
{
    if (TpProperty::change(m_rightMargin, rightMargin))
        emit rightMarginChanged(rightMargin);
}

void TpTimerDisplayItem::setRightMarginUnits(int rightMarginUnits)
{
    if (TpProperty::change(m_rightMarginUnits, rightMarginUnits))
        emit rightMarginUnitsChanged(rightMarginUnits);
}

void TpTimerDisplayItem::setGap(int gap)
{
    if (TpProperty::change(m_gap, gap))
        emit gapChanged(gap);
}

void TpTimerDisplayItem::setGapUnits(int gapUnits)
{
    if (TpProperty::change(m_gapUnits, gapUnits))
        emit gapUnitsChanged(gapUnits);
}

void TpTimerDisplayItem::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpTimerDisplayItem::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpTimerDisplayItem::setSectionRadius(int sectionRadius)
{
    if (TpProperty::change(m_sectionRadius, sectionRadius))
        emit sectionRadiusChanged(sectionRadius);
}

void TpTimerDisplayItem::setSectionRadiusUnits(int sectionRadiusUnits)
{
    if (TpProperty::change(m_sectionRadiusUnits, sectionRadiusUnits))
        emit sectionRadiusUnitsChanged(sectionRadiusUnits);
}

// Stores and announces the format only. The line texts in TpTimerDisplayModelItem are built from
// the schedule without reading it.
void TpTimerDisplayItem::setHourFormat(TpTimerDisplayItem::HourFormat hourFormat)
{
    if (TpProperty::change(m_hourFormat, hourFormat))
        emit hourFormatChanged(hourFormat);
}

void TpTimerDisplayItem::setWeekDayFormat(TpTimerDisplayItem::WeekDayFormat weekDayFormat)
{
    if (TpProperty::change(m_weekDayFormat, weekDayFormat))
        emit weekDayFormatChanged(weekDayFormat);
}

void TpTimerDisplayItem::setMonthFormat(TpTimerDisplayItem::MonthFormat monthFormat)
{
    if (TpProperty::change(m_monthFormat, monthFormat))
        emit monthFormatChanged(monthFormat);
}
