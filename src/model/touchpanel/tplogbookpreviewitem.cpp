/*
 * Holds the look of the log book on its page and defines its defaults, comparison, copying and
 * change signals. The constructor builds the brush, pen and labels as children, then sets a gray
 * background, a title font and the border. The assignment operator and both copy overrides end in
 * copyFields, so they agree on what belongs to the look. Equality tests the same thirteen plain
 * values and six pointed-to objects that copyFields transfers; the two lists must be kept in step.
 * Setters store through TpProperty::change and emit when it returns true.
 */
#include "model/touchpanel/tplogbookpreviewitem.h"

#include "model/touchpanel/tpproperty.h"

TpLogBookPreviewItem::TpLogBookPreviewItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_label(new TpLabel(this))
    , m_newMessageLabel(new TpLabel(this))
    , m_oldMessageLabel(new TpLabel(this))
    , m_messageCounterLabel(new TpLabel(this))
{
    // These defaults must follow the initializer list, which creates the objects they are applied
    // to.
    m_background->setColor(Qt::gray);
    // The font is fetched into a local copy, altered and set again, because changing the copy
    // alone would not reach the label. Starting from the label's own font keeps its family and
    // other attributes, and just the pixel size becomes 20.
    QFont titleFont = m_label->font();
    titleFont.setPixelSize(20);
    m_label->setFont(titleFont);
    m_border->setParameters(Qt::gray, 0, 0);
}

// Written by hand because QObject disables copying, so no assignment would be generated. The
// parameter already has this exact type, so unlike copyFromOther it needs no type test.
TpLogBookPreviewItem& TpLogBookPreviewItem::operator=(const TpLogBookPreviewItem& other)
{
    // The base part is assigned separately, since copyFields covers just the members declared in
    // this class.
    TpWidgetItem::operator=(other);
    copyFields(other, false);
    return *this;
}

bool TpLogBookPreviewItem::operator==(const TpWidgetItem& other) const
{
    // Comparing the type before the cast keeps an item of another class from being read as a
    // preview. The base comparison then covers the inherited settings, and either mismatch ends
    // the work early.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpLogBookPreviewItem&>(other);
    // Plain values are tested before the pointed-to objects, so a difference in, say, the gap ends
    // the chain before a brush or label is compared. The objects are compared by content, not by
    // address. Both formats count even when useCustomFormat makes one of them idle, so two
    // previews with gap 4 but different custom formats are unequal.
    return m_backgroundRadius == o.m_backgroundRadius
        && m_backgroundRadiusUnits == o.m_backgroundRadiusUnits
        && m_leftMargin == o.m_leftMargin
        && m_leftMarginUnits == o.m_leftMarginUnits
        && m_rightMargin == o.m_rightMargin
        && m_rightMarginUnits == o.m_rightMarginUnits
        && m_gap == o.m_gap
        && m_gapUnits == o.m_gapUnits
        && m_format == o.m_format
        && m_useCustomFormat == o.m_useCustomFormat
        && m_customFormat == o.m_customFormat
        && m_messageFontSize == o.m_messageFontSize
        && m_fontFamily == o.m_fontFamily
        && *m_background == *o.m_background
        && *m_border == *o.m_border
        && *m_label == *o.m_label
        && *m_newMessageLabel == *o.m_newMessageLabel
        && *m_oldMessageLabel == *o.m_oldMessageLabel
        && *m_messageCounterLabel == *o.m_messageCounterLabel;
}

void TpLogBookPreviewItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    // An item for which sameType gives null contributes its base settings and nothing more;
    // passing one is allowed.
    if (const auto* o = sameType<TpLogBookPreviewItem>(other, LogBookPreview))
        copyFields(*o, false);
}

void TpLogBookPreviewItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    // The base class runs its own notifying copy before the fields here, so the inherited values
    // are already in place when copyFields starts.
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpLogBookPreviewItem>(other, LogBookPreview))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpLogBookPreviewItem::itemType() const
{
    return LogBookPreview;
}

// The border is a TpPen and is not part of this list. The pointer refers to the live background,
// so a change made through it alters this item.
QList<TpBrush*> TpLogBookPreviewItem::brushes() const
{
    return { m_background };
}

// Writes the values of o into this item without replacing its brush, pen or labels, so the two
// items stay independent afterwards. The pointed-to objects must be non-null on both sides.
void TpLogBookPreviewItem::copyFields(const TpLogBookPreviewItem& o, bool notify)
{
    // Each copyValue call names a setter, the field behind it and the source field; the three must
    // belong together. A mismatched setter of the same type would still compile, for instance the
    // left margin's setter with the right margin's field.
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setBackgroundRadius, m_backgroundRadius, o.m_backgroundRadius);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setBackgroundRadiusUnits, m_backgroundRadiusUnits, o.m_backgroundRadiusUnits);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setLeftMargin, m_leftMargin, o.m_leftMargin);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setLeftMarginUnits, m_leftMarginUnits, o.m_leftMarginUnits);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setRightMargin, m_rightMargin, o.m_rightMargin);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setRightMarginUnits, m_rightMarginUnits, o.m_rightMarginUnits);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setGap, m_gap, o.m_gap);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setGapUnits, m_gapUnits, o.m_gapUnits);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setFontFamily, m_fontFamily, o.m_fontFamily);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setFormat, m_format, o.m_format);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setUseCustomFormat, m_useCustomFormat, o.m_useCustomFormat);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setCustomFormat, m_customFormat, o.m_customFormat);
    TpProperty::copyValue(notify, this, &TpLogBookPreviewItem::setMessageFontSize, m_messageFontSize, o.m_messageFontSize);
    *m_background = *o.m_background;
    *m_border = *o.m_border;
    *m_label = *o.m_label;
    *m_newMessageLabel = *o.m_newMessageLabel;
    *m_oldMessageLabel = *o.m_oldMessageLabel;
    *m_messageCounterLabel = *o.m_messageCounterLabel;
}

// The radius is stored as given, with no range check here. TpProperty::change does the storing, as
// the setter has no assignment of its own.
void TpLogBookPreviewItem::setBackgroundRadius(int backgroundRadius)
{
    if (TpProperty::change(m_backgroundRadius, backgroundRadius))
        emit backgroundRadiusChanged(backgroundRadius);
}

// Radius and units are separate properties with separate signals. Changing both takes two calls,
// and a directly connected listener runs between them, when one value is new and the other still
// old.
void TpLogBookPreviewItem::setBackgroundRadiusUnits(int backgroundRadiusUnits)
{
    if (TpProperty::change(m_backgroundRadiusUnits, backgroundRadiusUnits))
        emit backgroundRadiusUnitsChanged(backgroundRadiusUnits);
}

void TpLogBookPreviewItem::setLeftMargin(int leftMargin)
{
    if (TpProperty::change(m_leftMargin, leftMargin))
        emit leftMarginChanged(leftMargin);
}

void TpLogBookPreviewItem::setLeftMarginUnits(int leftMarginUnits)
{
    if (TpProperty::change(m_leftMarginUnits, leftMarginUnits))
        emit leftMarginUnitsChanged(leftMarginUnits);
}

// Left and right margins are independent; setting one leaves the other and both of their units
// untouched.
void TpLogBookPreviewItem::setRightMargin(int rightMargin)
{
    if (TpProperty::change(m_rightMargin, rightMargin))
        emit rightMarginChanged(rightMargin);
}

void TpLogBookPreviewItem::setRightMarginUnits(int rightMarginUnits)
{
    if (TpProperty::change(m_rightMarginUnits, rightMarginUnits))
        emit rightMarginUnitsChanged(rightMarginUnits);
}

void TpLogBookPreviewItem::setGap(int gap)
{
    if (TpProperty::change(m_gap, gap))
        emit gapChanged(gap);
}

// Changes the unit alone. The number in m_gap is not converted, so a gap of 8 stays 8 and is
// merely read in the new unit.
void TpLogBookPreviewItem::setGapUnits(int gapUnits)
{
    if (TpProperty::change(m_gapUnits, gapUnits))
        emit gapUnitsChanged(gapUnits);
}

// Swaps the pointer itself, while copyFields writes into the brush already held. Anyone who kept
// the old pointer has to follow backgroundChanged to reach the new brush.
void TpLogBookPreviewItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

// The signal passes the same pointer that was handed in, so a listener need not call border()
// again.
void TpLogBookPreviewItem::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

// The title size chosen in the constructor belongs to the label built there; a label set here
// brings its own font.
void TpLogBookPreviewItem::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

// Leaves useCustomFormat alone, so setting a format does not by itself switch away from a custom
// one.
void TpLogBookPreviewItem::setFormat(const QString& format)
{
    if (TpProperty::change(m_format, format))
        emit formatChanged(format);
}

// Flips the flag alone. The format and the custom format are both kept, so turning the flag off
// and on again loses neither text.
void TpLogBookPreviewItem::setUseCustomFormat(bool useCustomFormat)
{
    if (TpProperty::change(m_useCustomFormat, useCustomFormat))
        emit useCustomFormatChanged(useCustomFormat);
}

// The text is stored even while useCustomFormat is false, so it can be prepared before the flag is
// turned on. No check of its syntax happens here.
void TpLogBookPreviewItem::setCustomFormat(const QString& customFormat)
{
    if (TpProperty::change(m_customFormat, customFormat))
        emit customFormatChanged(customFormat);
}

void TpLogBookPreviewItem::setFontFamily(const QString& fontFamily)
{
    if (TpProperty::change(m_fontFamily, fontFamily))
        emit fontFamilyChanged(fontFamily);
}

// Affects m_messageFontSize alone; the title label keeps the size held in its own font.
void TpLogBookPreviewItem::setMessageFontSize(int messageFontSize)
{
    if (TpProperty::change(m_messageFontSize, messageFontSize))
        emit messageFontSizeChanged(messageFontSize);
}

void TpLogBookPreviewItem::setNewMessageLabel(TpLabel* newMessageLabel)
{
    if (TpProperty::change(m_newMessageLabel, newMessageLabel))
        emit newMessageLabelChanged(newMessageLabel);
}

void TpLogBookPreviewItem::setOldMessageLabel(TpLabel* oldMessageLabel)
{
    if (TpProperty::change(m_oldMessageLabel, oldMessageLabel))
        emit oldMessageLabelChanged(oldMessageLabel);
}

// Independent of the labels for new and old messages: the three are separate objects, and
// replacing one does not restyle the others.
void TpLogBookPreviewItem::setMessageCounterLabel(TpLabel* messageCounterLabel)
{
    if (TpProperty::change(m_messageCounterLabel, messageCounterLabel))
        emit messageCounterLabelChanged(messageCounterLabel);
}
