/*
 * Builds, compares and copies the look of an indicator and reports changes to it. The constructor
 * gives the look its own brushes, pen, texts and margins; later copies run the base class copy
 * first and then copyFields, which writes into those same objects instead of replacing them. The
 * setters share one pattern: TpProperty::change handles the field, and the signal follows only
 * when it returns true. Comparison and copying cover the same sixteen fields, so the two lists
 * have to stay in step.
 */
#include "model/touchpanel/tpindicatoritem.h"

#include "model/touchpanel/tpproperty.h"

// Every part exists before the body runs, so the getters, operator== and copyFields can
// dereference the pointers from the start.
TpIndicatorItem::TpIndicatorItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_foreground(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_valueText(new TpSliderValue(this))
    , m_label(new TpLabel(this))
    , m_margins(new TpItemMargin(this))
{
    // Foreground and background begin with the same gray; border, texts and margins keep the
    // defaults of their own classes.
    m_background->setColor(Qt::gray);
    m_foreground->setColor(Qt::gray);
}

// Compares contents, not addresses: two looks with separate but equal brushes, pens, texts and
// margins count as equal.
bool TpIndicatorItem::operator==(const TpWidgetItem& other) const
{
    // The type test has to precede the cast below. The qualified call compares the base part; an
    // unqualified one would dispatch back to this override and never end.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpIndicatorItem&>(other);
    // The angles further down are doubles compared exactly, so a start angle computed as 0.1 + 0.2
    // differs from one set to 0.3.
    return *m_background == *o.m_background
        && *m_foreground == *o.m_foreground
        && *m_border == *o.m_border
        && *m_valueText == *o.m_valueText
        && *m_label == *o.m_label
        && m_radius == o.m_radius
        && m_radiusUnits == o.m_radiusUnits
        && *m_margins == *o.m_margins
        && m_marginsUnits == o.m_marginsUnits
        && m_thickness == o.m_thickness
        && m_startAngle == o.m_startAngle
        && m_spanAngle == o.m_spanAngle
        && m_indicatorType == o.m_indicatorType
        && m_backgroundMargins == o.m_backgroundMargins
        && m_padding == o.m_padding
        && m_roundedCorners == o.m_roundedCorners;
}

// A look of another type still hands over its base part; the indicator fields are copied only when
// sameType yields a pointer.
void TpIndicatorItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpIndicatorItem>(other, IndicatorBackground))
        copyFields(*o, false);
}

// Same path as copyFromOther, but with the notifying base copy and with notify set, for looks that
// others are watching.
void TpIndicatorItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpIndicatorItem>(other, IndicatorBackground))
        copyFields(*o, true);
}

// operator== relies on this tag before it casts, and both copy methods name the same constant, so
// a change here has to be made there too.
TpWidgetItem::ItemType TpIndicatorItem::itemType() const
{
    return IndicatorBackground;
}

// Assigning through the pointers keeps each part's identity: pointers handed out earlier stay
// valid, and backgroundChanged and its siblings are not sent, because no part is replaced.
void TpIndicatorItem::copyFields(const TpIndicatorItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_border = *o.m_border;
    *m_foreground = *o.m_foreground;
    *m_valueText = *o.m_valueText;
    *m_label = *o.m_label;
    *m_margins = *o.m_margins;
    // For the plain fields copyValue gets both the setter and the field, with notify to choose
    // between them. The pairs are copied one after another, so a listener told of a new radius may
    // still read the old radius units.
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setMarginsUnits, m_marginsUnits, o.m_marginsUnits);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setThickness, m_thickness, o.m_thickness);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setStartAngle, m_startAngle, o.m_startAngle);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setSpanAngle, m_spanAngle, o.m_spanAngle);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setIndicatorType, m_indicatorType, o.m_indicatorType);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setBackgroundMargins, m_backgroundMargins, o.m_backgroundMargins);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setPadding, m_padding, o.m_padding);
    TpProperty::copyValue(notify, this, &TpIndicatorItem::setRoundedCorners, m_roundedCorners, o.m_roundedCorners);
}

// Hands out the live brushes, so an edit through the list alters this look. A list taken before
// setBackground or setForeground may hold a brush that is no longer in use.
QList<TpBrush*> TpIndicatorItem::brushes() const
{
    return { m_background, m_foreground };
}

QList<TpPen*> TpIndicatorItem::pens() const
{
    return { m_border };
}

// The label's entry points at the font stored inside it, so it is valid only while that label
// exists, and an edit through it sends no fontChanged.
QList<QFont*> TpIndicatorItem::fonts() const
{
    return { m_valueText->fontPtr(), m_label->fontPtr() };
}

// Swaps the whole brush object; to alter only its colour, edit the current brush. The pointer must
// not be null, because operator== and copyFields dereference it without a check.
void TpIndicatorItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpIndicatorItem::setForeground(TpBrush* foreground)
{
    if (TpProperty::change(m_foreground, foreground))
        emit foregroundChanged(foreground);
}

void TpIndicatorItem::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpIndicatorItem::setValueText(TpSliderValue* valueText)
{
    if (TpProperty::change(m_valueText, valueText))
        emit valueTextChanged(valueText);
}

void TpIndicatorItem::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

// marginsChanged announces a different margins object. A new value for one side of the current
// object is announced by that object's own signals.
void TpIndicatorItem::setMargins(TpItemMargin* margins)
{
    if (TpProperty::change(m_margins, margins))
        emit marginsChanged(margins);
}

void TpIndicatorItem::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

// Changing the units does not convert the radius: a radius of 50 remains 50 under the new units.
void TpIndicatorItem::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpIndicatorItem::setMarginsUnits(int marginsUnits)
{
    if (TpProperty::change(m_marginsUnits, marginsUnits))
        emit marginsUnitsChanged(marginsUnits);
}

void TpIndicatorItem::setThickness(int thickness)
{
    if (TpProperty::change(m_thickness, thickness))
        emit thicknessChanged(thickness);
}

// The angle is not wrapped to one turn: 450.0 is announced as 450.0, not as 90.0.
void TpIndicatorItem::setStartAngle(double startAngle)
{
    if (TpProperty::change(m_startAngle, startAngle))
        emit startAngleChanged(startAngle);
}

void TpIndicatorItem::setSpanAngle(double spanAngle)
{
    if (TpProperty::change(m_spanAngle, spanAngle))
        emit spanAngleChanged(spanAngle);
}

void TpIndicatorItem::setRoundedCorners(bool roundedCorners)
{
    if (TpProperty::change(m_roundedCorners, roundedCorners))
        emit roundedCornersChanged(roundedCorners);
}

void TpIndicatorItem::setBackgroundMargins(int backgroundMargins)
{
    if (TpProperty::change(m_backgroundMargins, backgroundMargins))
        emit backgroundMarginsChanged(backgroundMargins);
}

// The other fields are left alone, so switching the type and back again finds radius, thickness
// and angles as they were.
void TpIndicatorItem::setIndicatorType(TpIndicatorItem::IndicatorType indicatorType)
{
    if (TpProperty::change(m_indicatorType, indicatorType))
        emit indicatorTypeChanged(indicatorType);
}

void TpIndicatorItem::setPadding(int padding)
{
    if (TpProperty::change(m_padding, padding))
        emit paddingChanged(padding);
}
