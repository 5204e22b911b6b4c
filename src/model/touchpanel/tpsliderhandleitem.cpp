/*
 * Implements the slider handle's look as a set of properties that can be compared, copied and
 * observed. The constructor creates a brush, a pen and a label as children of the item, and the
 * copy methods write into those objects instead of sharing pointers between items. Both copy
 * methods run the base class copy first and then go through copyFields, which differs only by its
 * notify flag. The setters share one pattern: TpProperty::change reports whether the value
 * differed, and the signal goes out only then.
 */
#include "model/touchpanel/tpsliderhandleitem.h"

#include "model/touchpanel/tpproperty.h"

// The parts get this item as their QObject parent, so Qt deletes them with it and no destructor is
// needed here.
TpSliderHandleItem::TpSliderHandleItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_label(new TpLabel(this))
{
    // Gives the new handle a visible fill of its own; the colour goes into the owned brush, so a
    // later copyFields overwrites it.
    m_background->setColor(Qt::gray);
}

// Equality is by content: two handles with separate brush objects are equal if the brushes compare
// equal. The brush, pen and label pointers of both items must be non-null, because they are
// dereferenced.
bool TpSliderHandleItem::operator==(const TpWidgetItem& other) const
{
    // The type test has to come first, as it is what makes the static_cast below valid. The base
    // comparison covers the fields kept in TpWidgetItem.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpSliderHandleItem&>(other);
    return m_width == o.m_width
        && m_height == o.m_height
        && m_widthUnits == o.m_widthUnits
        && m_heightUnits == o.m_heightUnits
        && m_radius == o.m_radius
        && m_radiusUnits == o.m_radiusUnits
        && m_text == o.m_text
        && m_font == o.m_font
        && m_textColor == o.m_textColor
        && m_textAlignment == o.m_textAlignment
        && *m_background == *o.m_background
        && *m_border == *o.m_border
        && *m_label == *o.m_label;
}

// Quiet copy. The base part is copied whatever the type of the source; the handle's own fields
// follow only if sameType yields a pointer, so a source of another kind still passes on its common
// fields.
void TpSliderHandleItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpSliderHandleItem>(other, SliderHandle))
        copyFields(*o, false);
}

// Same path as copyFromOther, but with the notifying base copy and notify set to true. The two
// must stay in step, or a quiet and a notifying copy would carry over different data.
void TpSliderHandleItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpSliderHandleItem>(other, SliderHandle))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpSliderHandleItem::itemType() const
{
    return SliderHandle;
}

// The first three lines assign through the pointers, so this item keeps its own brush, pen and
// label objects and only their contents change; notify plays no part there. A new field has to be
// added both here and in operator==, otherwise a copy could lose it or compare equal without it.
void TpSliderHandleItem::copyFields(const TpSliderHandleItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_border = *o.m_border;
    *m_label = *o.m_label;
    // copyValue receives both the setter and the field, along with the flag, so this one list
    // serves both kinds of copy.
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setWidth, m_width, o.m_width);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setHeight, m_height, o.m_height);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setWidthUnits, m_widthUnits, o.m_widthUnits);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setHeightUnits, m_heightUnits, o.m_heightUnits);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setText, m_text, o.m_text);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setFont, m_font, o.m_font);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setTextColor, m_textColor, o.m_textColor);
    TpProperty::copyValue(notify, this, &TpSliderHandleItem::setTextAlignment, m_textAlignment, o.m_textAlignment);
}

QList<TpBrush*> TpSliderHandleItem::brushes() const
{
    return { m_background };
}

QList<TpPen*> TpSliderHandleItem::pens() const
{
    return { m_border };
}

// The pointer leads into the label's own font, so an edit through it changes the label directly.
// It stops being current once setLabel installs another label.
QList<QFont*> TpSliderHandleItem::fonts() const
{
    return { m_label->fontPtr() };
}

// Swaps the pointer and compares addresses, not contents: a different brush object with the same
// colour still counts as a change. The setter itself neither deletes the earlier brush nor
// reparents the new one.
void TpSliderHandleItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpSliderHandleItem::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpSliderHandleItem::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

// The field already holds the new width when the signal goes out, so a handler that calls width()
// reads the new value. Setting the same width again emits nothing, which also stops two-way
// bindings from looping.
void TpSliderHandleItem::setWidth(int width)
{
    if (TpProperty::change(m_width, width))
        emit widthChanged(width);
}

void TpSliderHandleItem::setHeight(int height)
{
    if (TpProperty::change(m_height, height))
        emit heightChanged(height);
}

void TpSliderHandleItem::setWidthUnits(int widthUnits)
{
    if (TpProperty::change(m_widthUnits, widthUnits))
        emit widthUnitsChanged(widthUnits);
}

void TpSliderHandleItem::setHeightUnits(int heightUnits)
{
    if (TpProperty::change(m_heightUnits, heightUnits))
        emit heightUnitsChanged(heightUnits);
}

void TpSliderHandleItem::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpSliderHandleItem::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpSliderHandleItem::setText(const QString& text)
{
    if (TpProperty::change(m_text, text))
        emit textChanged(text);
}

void TpSliderHandleItem::setFont(const QFont& font)
{
    if (TpProperty::change(m_font, font))
        emit fontChanged(font);
}

void TpSliderHandleItem::setTextColor(QColor textColor)
{
    if (TpProperty::change(m_textColor, textColor))
        emit textColorChanged(textColor);
}

void TpSliderHandleItem::setTextAlignment(Qt::Alignment textAlignment)
{
    if (TpProperty::change(m_textAlignment, textAlignment))
        emit textAlignmentChanged(textAlignment);
}
