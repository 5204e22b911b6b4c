/*
 * Holds the look of the full message list and defines how it is compared, copied and changed. The
 * two copy entry points run the base class copy first and then share copyFields, differing in the
 * notify flag they pass. Plain values go through TpProperty, while the brush and the labels are
 * written into this item's existing objects, so a pointer to one of them still points to the right
 * object after a copy. The setters emit when TpProperty::change reports true.
 */
#include "model/touchpanel/tplogbookfullitem.h"

#include "model/touchpanel/tpproperty.h"

TpLogBookFullItem::TpLogBookFullItem(QObject* parent)
    : TpWidgetItem(parent)
    , m_background(new TpBrush(this))
    , m_nameLabel(new TpLabel(this))
    , m_newMessageLabel(new TpLabel(this))
    , m_oldMessageLabel(new TpLabel(this))
{
}

// A null pointer is ignored and leaves the item as it was; otherwise this is the notifying copy.
void TpLogBookFullItem::copyFromOtherPtr(TpLogBookFullItem* other)
{
    if (other)
        copyFromOtherNotify(*other);
}

bool TpLogBookFullItem::operator==(const TpWidgetItem& other) const
{
    // The type test has to come first, because the static_cast below relies on it. An item of
    // another kind compares unequal and is never read as this class.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpLogBookFullItem&>(other);
    // The brush and labels are compared by content through their pointers, so two separately built
    // items with the same settings are equal. A field added to copyFields belongs in this list
    // too.
    return *m_background == *o.m_background
        && *m_nameLabel == *o.m_nameLabel
        && m_fontFamily == o.m_fontFamily
        && m_fontSize == o.m_fontSize
        && *m_newMessageLabel == *o.m_newMessageLabel
        && *m_oldMessageLabel == *o.m_oldMessageLabel;
}

void TpLogBookFullItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    // When sameType gives null, the base part has already been copied and the fields of this class
    // keep their values.
    if (const auto* o = sameType<TpLogBookFullItem>(other, LogBookFull))
        copyFields(*o, false);
}

void TpLogBookFullItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpLogBookFullItem>(other, LogBookFull))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpLogBookFullItem::itemType() const
{
    return LogBookFull;
}

QList<TpBrush*> TpLogBookFullItem::brushes() const
{
    return { m_background };
}

void TpLogBookFullItem::copyFields(const TpLogBookFullItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_nameLabel = *o.m_nameLabel;
    // The flag goes to copyValue together with the setter, which can emit, and the field itself.
    // The object assignments around these two calls do not look at the flag.
    TpProperty::copyValue(notify, this, &TpLogBookFullItem::setFontFamily, m_fontFamily, o.m_fontFamily);
    TpProperty::copyValue(notify, this, &TpLogBookFullItem::setFontSize, m_fontSize, o.m_fontSize);
    *m_newMessageLabel = *o.m_newMessageLabel;
    *m_oldMessageLabel = *o.m_oldMessageLabel;
}

void TpLogBookFullItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpLogBookFullItem::setNameLabel(TpLabel* nameLabel)
{
    if (TpProperty::change(m_nameLabel, nameLabel))
        emit nameLabelChanged(nameLabel);
}

void TpLogBookFullItem::setFontFamily(const QString& fontFamily)
{
    if (TpProperty::change(m_fontFamily, fontFamily))
        emit fontFamilyChanged(fontFamily);
}

void TpLogBookFullItem::setFontSize(int fontSize)
{
    if (TpProperty::change(m_fontSize, fontSize))
        emit fontSizeChanged(fontSize);
}

void TpLogBookFullItem::setNewMessageLabel(TpLabel* newMessageLabel)
{
    if (TpProperty::change(m_newMessageLabel, newMessageLabel))
        emit newMessageLabelChanged(newMessageLabel);
}

void TpLogBookFullItem::setOldMessageLabel(TpLabel* oldMessageLabel)
{
    if (TpProperty::change(m_oldMessageLabel, oldMessageLabel))
        emit oldMessageLabelChanged(oldMessageLabel);
}
