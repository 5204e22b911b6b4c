/*
 * Builds, compares and copies the look of a filled rectangle or ellipse. The look creates its
 * brush, pen, margins and label once; copying writes into these parts, while the pointer setters
 * replace them. Assignment and the two virtual copy methods all end in copyFields after the base
 * part has been copied, and differ in how they get a source of the right type and in whether they
 * ask for signals.
 */
#include "model/touchpanel/tpitemrectangle.h"

#include "model/touchpanel/tpproperty.h"

TpItemRectangle::TpItemRectangle(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_margins(new TpItemMargin(this))
    , m_label(new TpLabel(this))
{
    m_background->setColor(Qt::gray);
    // Sets the pen in a single call, so the border starts with the same gray as the fill instead
    // of TpPen's own default.
    m_border->setParameters(Qt::gray, 0, 0);
}

// The parameter type already guarantees a rectangle, so no sameType test is needed here. Works
// without the notify route for the plain fields.
TpItemRectangle& TpItemRectangle::operator=(const TpItemRectangle& other)
{
    TpWidgetItem::operator=(other);
    copyFields(other, false);
    return *this;
}

// Different item types end the comparison before the cast, which is valid only for a rectangle.
// The parts are compared by content, so equal looks need not share objects.
bool TpItemRectangle::operator==(const TpWidgetItem& other) const
{
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpItemRectangle&>(other);
    return m_radius == o.m_radius
        && m_radiusUnits == o.m_radiusUnits
        && m_geometryType == o.m_geometryType
        && *m_background == *o.m_background
        && *m_border == *o.m_border
        && *m_margins == *o.m_margins
        && *m_label == *o.m_label;
}

// When the source is not a rectangle, sameType gives null and only the base part is taken over;
// background, border, margins and label keep their values.
void TpItemRectangle::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpItemRectangle>(other, Rectangle))
        copyFields(*o, false);
}

void TpItemRectangle::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpItemRectangle>(other, Rectangle))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpItemRectangle::itemType() const
{
    return Rectangle;
}

// The flag governs only the three plain fields at the end. Margins and label are assigned through
// their own setters, so their signals can fire in either mode.
void TpItemRectangle::copyFields(const TpItemRectangle& o, bool notify)
{
    *m_background = *o.m_background;
    *m_border = *o.m_border;
    *m_margins = *o.m_margins;
    *m_label = *o.m_label;
    TpProperty::copyValue(notify, this, &TpItemRectangle::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpItemRectangle::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    // The geometry type is copied last, so a listener told of it already reads the new radius and
    // units.
    TpProperty::copyValue(notify, this, &TpItemRectangle::setGeometryType, m_geometryType, o.m_geometryType);
}

QList<TpBrush*> TpItemRectangle::brushes() const
{
    return { m_background };
}

QList<TpPen*> TpItemRectangle::pens() const
{
    return { m_border };
}

// Gives access to the label's stored font itself; a view has to be refreshed by the caller after
// an edit, since no signal follows.
QList<QFont*> TpItemRectangle::fonts() const
{
    return { m_label->fontPtr() };
}

void TpItemRectangle::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpItemRectangle::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

// Must be given a real object: comparison and copying dereference m_margins without a null check.
void TpItemRectangle::setMargins(TpItemMargin* margins)
{
    if (TpProperty::change(m_margins, margins))
        emit marginsChanged(margins);
}

void TpItemRectangle::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpItemRectangle::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpItemRectangle::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

// Only the shape changes; radius and its units are kept, also when the new type is one that may
// not need them.
void TpItemRectangle::setGeometryType(GeometryEnums::GeometryType geometryType)
{
    if (TpProperty::change(m_geometryType, geometryType))
        emit geometryTypeChanged(geometryType);
}
