#include "model/touchpanel/tpitemrectangle.h"

#include "model/touchpanel/tpproperty.h"

TpItemRectangle::TpItemRectangle(QObject* parent)
    : TpFramedItem(parent)
    , m_margins(new TpItemMargin(this))
    , m_label(new TpLabel(this))
{
    background()->setColor(Qt::gray);
    border()->setParameters(Qt::gray, 0, 0);
}

TpItemRectangle& TpItemRectangle::operator=(const TpItemRectangle& other)
{
    TpWidgetItem::operator=(other);
    copyFields(other, false);
    return *this;
}

bool TpItemRectangle::operator==(const TpWidgetItem& other) const
{
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpItemRectangle&>(other);
    return sameFrame(o)
        && m_geometryType == o.m_geometryType
        && *m_margins == *o.m_margins
        && *m_label == *o.m_label;
}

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

void TpItemRectangle::copyFields(const TpItemRectangle& o, bool notify)
{
    copyFrame(o, notify);
    *m_margins = *o.m_margins;
    *m_label = *o.m_label;
    TpProperty::copyValue(notify, this, &TpItemRectangle::setGeometryType, m_geometryType, o.m_geometryType);
}

QList<TpBrush*> TpItemRectangle::brushes() const
{
    return { background() };
}

QList<TpPen*> TpItemRectangle::pens() const
{
    return { border() };
}

QList<QFont*> TpItemRectangle::fonts() const
{
    return { m_label->fontPtr() };
}

void TpItemRectangle::setMargins(TpItemMargin* margins)
{
    if (TpProperty::change(m_margins, margins))
        emit marginsChanged(margins);
}

void TpItemRectangle::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}

void TpItemRectangle::setGeometryType(GeometryEnums::GeometryType geometryType)
{
    if (TpProperty::change(m_geometryType, geometryType))
        emit geometryTypeChanged(geometryType);
}
