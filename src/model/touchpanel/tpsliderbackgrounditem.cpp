/*
 * Implements the track look of a slider, made of two brushes, a border, two labels, margins and
 * some plain values. The parts are child objects created in the constructor, and copying fills
 * them in place rather than sharing them between looks. Both copy methods let the base class copy
 * first and then meet in copyFields, where a flag decides whether plain values are signalled.
 * Setters for parts exchange a pointer, setters for plain values a number, colour or alignment,
 * and both kinds signal only a real change.
 */
#include "model/touchpanel/tpsliderbackgrounditem.h"

#include "model/touchpanel/tpproperty.h"

TpSliderBackgroundItem::TpSliderBackgroundItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_foreground(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_textLabel(new TpLabel(this))
    , m_valueLabel(new TpSliderValue(this))
    , m_margins(new TpItemMargin(this))
{
    // Both brushes start gray; the foreground alone gets its type set here, the background keeps
    // the default of TpBrush.
    m_background->setColor(Qt::gray);
    m_foreground->setColor(Qt::gray);
    m_foreground->setBrushType(0);
}

bool TpSliderBackgroundItem::operator==(const TpWidgetItem& other) const
{
    // The type is compared first, which makes the static_cast below valid; the base class then
    // compares what the looks have in common.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpSliderBackgroundItem&>(other);
    // The parts are compared by content: two looks own separate objects, so their pointers would
    // differ even for equal looks.
    return *m_background == *o.m_background
        && *m_foreground == *o.m_foreground
        && *m_border == *o.m_border
        && *m_textLabel == *o.m_textLabel
        && *m_valueLabel == *o.m_valueLabel
        && *m_margins == *o.m_margins
        && m_thickness == o.m_thickness
        && m_radius == o.m_radius
        && m_radiusUnits == o.m_radiusUnits
        && m_labelFontColor == o.m_labelFontColor
        && m_labelAlignment == o.m_labelAlignment
        && m_padding == o.m_padding;
}

void TpSliderBackgroundItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    // A look of another type contributes only what the base class copied; the fields of this class
    // then stay as they are.
    if (const auto* o = sameType<TpSliderBackgroundItem>(other, SliderBackground))
        copyFields(*o, false);
}

void TpSliderBackgroundItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    // Same path as copyFromOther, but the plain values go through their setters, so bound views
    // are told.
    if (const auto* o = sameType<TpSliderBackgroundItem>(other, SliderBackground))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpSliderBackgroundItem::itemType() const
{
    return SliderBackground;
}

// The flag covers only the plain values. The parts are assigned by content, so the pointers stay
// and each look keeps its own objects; the assignment of TpPen goes through its setters and
// signals differing values with either flag.
void TpSliderBackgroundItem::copyFields(const TpSliderBackgroundItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_foreground = *o.m_foreground;
    *m_border = *o.m_border;
    *m_textLabel = *o.m_textLabel;
    *m_valueLabel = *o.m_valueLabel;
    *m_margins = *o.m_margins;
    // With notify set, a thickness going from 4 to 6 runs setThickness and emits
    // thicknessChanged(6), and an equal one emits nothing. Without it, the member is written
    // silently. A new plain field needs a line here and one in operator==.
    TpProperty::copyValue(notify, this, &TpSliderBackgroundItem::setThickness, m_thickness, o.m_thickness);
    TpProperty::copyValue(notify, this, &TpSliderBackgroundItem::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpSliderBackgroundItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    TpProperty::copyValue(notify, this, &TpSliderBackgroundItem::setLabelFontColor, m_labelFontColor, o.m_labelFontColor);
    TpProperty::copyValue(notify, this, &TpSliderBackgroundItem::setLabelAlignment, m_labelAlignment, o.m_labelAlignment);
    TpProperty::copyValue(notify, this, &TpSliderBackgroundItem::setPadding, m_padding, o.m_padding);
}

QList<TpBrush*> TpSliderBackgroundItem::brushes() const
{
    // Callers get the brushes themselves, not copies, so a change made through the list changes
    // this look.
    return { m_background, m_foreground };
}

QList<TpPen*> TpSliderBackgroundItem::pens() const
{
    return { m_border };
}

QList<QFont*> TpSliderBackgroundItem::fonts() const
{
    // These point into the two labels and are valid only as long as the labels are.
    return { m_textLabel->fontPtr(), m_valueLabel->fontPtr() };
}

void TpSliderBackgroundItem::setBackground(TpBrush* background)
{
    // Pointers are compared here, not contents. The new brush must not be null, since operator==
    // and copyFields dereference it. The former one is not deleted; if it is still a child of this
    // look, it goes when the look does.
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpSliderBackgroundItem::setForeground(TpBrush* foreground)
{
    if (TpProperty::change(m_foreground, foreground))
        emit foregroundChanged(foreground);
}

void TpSliderBackgroundItem::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpSliderBackgroundItem::setTextLabel(TpLabel* textLabel)
{
    // The label must not be null, because fonts() also reaches through it.
    if (TpProperty::change(m_textLabel, textLabel))
        emit textLabelChanged(textLabel);
}

void TpSliderBackgroundItem::setValueLabel(TpSliderValue* valueLabel)
{
    if (TpProperty::change(m_valueLabel, valueLabel))
        emit valueLabelChanged(valueLabel);
}

void TpSliderBackgroundItem::setMargins(TpItemMargin* margins)
{
    if (TpProperty::change(m_margins, margins))
        emit marginsChanged(margins);
}

void TpSliderBackgroundItem::setThickness(int thickness)
{
    if (TpProperty::change(m_thickness, thickness))
        emit thicknessChanged(thickness);
}

void TpSliderBackgroundItem::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpSliderBackgroundItem::setRadiusUnits(int radiusUnits)
{
    // Only the unit changes; the number in m_radius is not converted.
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpSliderBackgroundItem::setPadding(int padding)
{
    if (TpProperty::change(m_padding, padding))
        emit paddingChanged(padding);
}

void TpSliderBackgroundItem::setLabelFontColor(QColor labelFontColor)
{
    // Stored apart from the text label's own data, so copying and comparing treat it as a separate
    // field.
    if (TpProperty::change(m_labelFontColor, labelFontColor))
        emit labelFontColorChanged(labelFontColor);
}

void TpSliderBackgroundItem::setLabelAlignment(Qt::Alignment labelAlignment)
{
    // Like the font colour, this belongs to the look and stays when setTextLabel exchanges the
    // label.
    if (TpProperty::change(m_labelAlignment, labelAlignment))
        emit labelAlignmentChanged(labelAlignment);
}
