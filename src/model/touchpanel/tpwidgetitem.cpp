/*
 * Holds the opacity and shadow that looks have in common and gives derived looks the shared work
 * of copying, comparing and listing. The lists of fills, borders and fonts are virtual and empty
 * here, and the picture methods work through brushes(), so they follow whatever a derived look
 * returns. copy() picks the class from itemType() and lets the virtual copyFromOtherNotify() fill
 * the new object.
 */
#include "model/touchpanel/tpwidgetitem.h"

#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tpproperty.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimeredititem.h"
#include "model/touchpanel/tpwidgetitemtablereader.h"

TpWidgetItem::TpWidgetItem(QObject* parent)
    : QObject(parent)
    , m_shadow(new TpShadow(this))
{
    // No ownership mark here: the QML engine gives the objects it creates its own
    // bookkeeping and would orphan one made in the constructor. Looks reach QML as
    // children of their widget or look, which the engine never deletes.
}

bool TpWidgetItem::operator==(const TpWidgetItem& other) const
{
    // The item type plays no part: looks of different types with equal opacity and shadow are
    // equal here, and further values are for an override to compare.
    return m_opacity == other.m_opacity && m_shadow->sameAs(*other.m_shadow);
}

TpWidgetItem& TpWidgetItem::operator=(const TpWidgetItem& other)
{
    copyBase(other, false);
    return *this;
}

// The shadow is written into the object already held, so the m_shadow pointer does not change and
// the two looks do not come to share one. Both shadows are dereferenced and must not be null.
void TpWidgetItem::copyBase(const TpWidgetItem& other, bool notify)
{
    TpProperty::copyValue(notify, this, &TpWidgetItem::setOpacity, m_opacity, other.m_opacity);
    *m_shadow = *other.m_shadow;
}

void TpWidgetItem::copyFromOther(const TpWidgetItem& other)
{
    copyBase(other, false);
}

void TpWidgetItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    copyBase(other, true);
}

QList<QSharedPointer<TpImageResource>> TpWidgetItem::images() const
{
    return imagesOf(brushes());
}

void TpWidgetItem::setImage(QSharedPointer<TpImageResource> image, int index)
{
    setImageOf(brushes(), image, index);
}

QList<QFont*> TpWidgetItem::fonts() const
{
    return {};
}

QList<TpBrush*> TpWidgetItem::brushes() const
{
    return {};
}

QList<TpPen*> TpWidgetItem::pens() const
{
    return {};
}

TpWidgetItem::ItemType TpWidgetItem::itemType() const
{
    return Unknown;
}

QList<QSharedPointer<TpImageResource>> TpWidgetItem::imagesOf(const QList<TpBrush*>& brushes)
{
    QList<QSharedPointer<TpImageResource>> result;
    // One entry is added per brush, so position i in the result belongs to brush i, the same index
    // setImageOf() takes.
    for (TpBrush* brush : brushes)
        result.append(brush->image());
    return result;
}

void TpWidgetItem::setImageOf(const QList<TpBrush*>& brushes, QSharedPointer<TpImageResource> image, int index)
{
    // An index outside the list is ignored: with two brushes only 0 and 1 have an effect.
    if (index >= 0 && index < brushes.size())
        brushes.at(index)->setImage(image);
}

namespace {

// Makes a look without a parent, so the caller owns it. The switch has no default branch, which
// lets compilers warn about an enumerator without a case; a type left out would make copy() return
// null.
TpWidgetItem* tpWidgetItemOfType(TpWidgetItem::ItemType type)
{
    switch (type) {
    case TpWidgetItem::Rectangle:
        return new TpItemRectangle;
    case TpWidgetItem::SliderBackground:
        return new TpSliderBackgroundItem;
    case TpWidgetItem::SliderHandle:
        return new TpSliderHandleItem;
    case TpWidgetItem::IndicatorBackground:
        return new TpIndicatorItem;
    case TpWidgetItem::ClockBackground:
        return new TpClockItem;
    case TpWidgetItem::TimerDisplay:
        return new TpTimerDisplayItem;
    case TpWidgetItem::TimerEdit:
        return new TpTimerEditItem;
    case TpWidgetItem::ColorPickerDisplay:
        return new TpColorPickerDisplayItem;
    case TpWidgetItem::ColorPickerEdit:
        return new TpColorPickerEditItem;
    case TpWidgetItem::LogBookPreview:
        return new TpLogBookPreviewItem;
    case TpWidgetItem::LogBookFull:
        return new TpLogBookFullItem;
    case TpWidgetItem::Unknown:
        break;
    }
    return nullptr;
}

} // namespace

TpWidgetItem* TpWidgetItem::copy() const
{
    // A derived look must report its own type, as the type alone decides the class of the copy.
    TpWidgetItem* item = tpWidgetItemOfType(itemType());
    if (item)
        item->copyFromOtherNotify(*this);
    return item;
}

void TpWidgetItem::setOpacity(double opacity)
{
    if (TpProperty::changeFuzzy(m_opacity, opacity))
        emit opacityChanged(opacity);
}

void TpWidgetItem::setShadow(TpShadow* shadow)
{
    if (TpProperty::change(m_shadow, shadow))
        emit shadowChanged(shadow);
}

void TpWidgetItem::readFromDatabase(QSqlQuery& query, TpWidget* widget, TouchpanelImageResources* images,
                                    const QList<QFont>& fonts, const QList<TpBrush*>& brushes)
{
    // No problem list is passed, so whatever the reader notes on this path is dropped.
    TpWidgetItemTableReader::read(query, widget, images, fonts, brushes);
}
