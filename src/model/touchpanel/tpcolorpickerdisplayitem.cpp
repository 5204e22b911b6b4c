/*
 * Keeps the page-side look of a colour picker and defines how such looks start, compare and copy.
 * Assignment and both copy methods end in copyFields(); they differ in the base copy that runs
 * before it and in whether the plain values are signalled. A source of another item type passes on
 * what TpWidgetItem copies and leaves the picker's own fields alone. The setters emit only when
 * TpProperty::change reports a change.
 */
#include "model/touchpanel/tpcolorpickerdisplayitem.h"

#include "model/touchpanel/tpproperty.h"

TpColorPickerDisplayItem::TpColorPickerDisplayItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_label(new TpLabel(this))
{
    // Translated once, at creation: a later change of language leaves the text of existing looks
    // as it is.
    m_label->setText(tr("EDIT COLOR"));
    m_label->setColor(Qt::black);
}

TpColorPickerDisplayItem& TpColorPickerDisplayItem::operator=(const TpColorPickerDisplayItem& other)
{
    // The parameter's type already proves the source, so no sameType() check is needed before
    // copyFields().
    TpWidgetItem::operator=(other);
    copyFields(other, false);
    return *this;
}

bool TpColorPickerDisplayItem::operator==(const TpWidgetItem& other) const
{
    // The type test must come first, since it is what makes the static_cast below valid.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpColorPickerDisplayItem&>(other);
    // Fill, border and label are compared by content; comparing their pointers would make two
    // looks differ even with equal values.
    return m_color == o.m_color
        && m_radius == o.m_radius
        && m_radiusUnits == o.m_radiusUnits
        && m_previewRadius == o.m_previewRadius
        && m_previewRadiusUnits == o.m_previewRadiusUnits
        && *m_background == *o.m_background
        && *m_border == *o.m_border
        && *m_label == *o.m_label;
}

void TpColorPickerDisplayItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpColorPickerDisplayItem>(other, ColorPickerDisplay))
        copyFields(*o, false);
}

void TpColorPickerDisplayItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpColorPickerDisplayItem>(other, ColorPickerDisplay))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpColorPickerDisplayItem::itemType() const
{
    return ColorPickerDisplay;
}

QList<TpBrush*> TpColorPickerDisplayItem::brushes() const
{
    // m_color is not a brush and so is missing here. The list holds the live object, not a copy,
    // so a change made through it shows in this look.
    return { m_background };
}

void TpColorPickerDisplayItem::copyFields(const TpColorPickerDisplayItem& o, bool notify)
{
    TpProperty::copyValue(notify, this, &TpColorPickerDisplayItem::setColor, m_color, o.m_color);
    // With notify true a listener may run between these steps: on radiusChanged it can still read
    // the old radiusUnits, since the units follow.
    TpProperty::copyValue(notify, this, &TpColorPickerDisplayItem::setRadius, m_radius, o.m_radius);
    TpProperty::copyValue(notify, this, &TpColorPickerDisplayItem::setRadiusUnits, m_radiusUnits, o.m_radiusUnits);
    TpProperty::copyValue(notify, this, &TpColorPickerDisplayItem::setPreviewRadius, m_previewRadius, o.m_previewRadius);
    TpProperty::copyValue(notify, this, &TpColorPickerDisplayItem::setPreviewRadiusUnits, m_previewRadiusUnits, o.m_previewRadiusUnits);
    *m_background = *o.m_background;
    *m_border = *o.m_border;
    *m_label = *o.m_label;
}

void TpColorPickerDisplayItem::setColor(QColor color)
{
    if (TpProperty::change(m_color, color))
        emit colorChanged(color);
}

void TpColorPickerDisplayItem::setBackground(TpBrush* background)
{
    // Takes the brush object itself, in contrast to copyFields(), which writes into the present
    // one and so emits no backgroundChanged.
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpColorPickerDisplayItem::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpColorPickerDisplayItem::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

void TpColorPickerDisplayItem::setRadius(int radius)
{
    if (TpProperty::change(m_radius, radius))
        emit radiusChanged(radius);
}

void TpColorPickerDisplayItem::setRadiusUnits(int radiusUnits)
{
    if (TpProperty::change(m_radiusUnits, radiusUnits))
        emit radiusUnitsChanged(radiusUnits);
}

void TpColorPickerDisplayItem::setPreviewRadius(int previewRadius)
{
    // Radius and units are stored and signalled apart, so a caller that changes both causes two
    // signals.
    if (TpProperty::change(m_previewRadius, previewRadius))
        emit previewRadiusChanged(previewRadius);
}

void TpColorPickerDisplayItem::setPreviewRadiusUnits(int previewRadiusUnits)
{
    if (TpProperty::change(m_previewRadiusUnits, previewRadiusUnits))
        emit previewRadiusUnitsChanged(previewRadiusUnits);
}
