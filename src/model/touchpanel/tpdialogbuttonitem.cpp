#include "model/touchpanel/tpdialogbuttonitem.h"

#include "model/touchpanel/tpproperty.h"

TpDialogButtonItem::TpDialogButtonItem(QObject* parent)
    : QObject(parent)
    , m_inactiveState(new TpItemRectangle(this))
    , m_pressedState(new TpItemRectangle(this))
{
    // No ownership mark here: the QML engine gives the objects it creates its own
    // bookkeeping and would orphan one made in the constructor. Buttons reach QML as
    // children of their look, which the engine never deletes.
}

TpDialogButtonItem& TpDialogButtonItem::operator=(const TpDialogButtonItem& other)
{
    setBorderWidth(other.m_borderWidth);
    *m_pressedState = *other.m_pressedState;
    *m_inactiveState = *other.m_inactiveState;
    return *this;
}

bool TpDialogButtonItem::operator==(const TpDialogButtonItem& other) const
{
    return m_borderWidth == other.m_borderWidth && *m_pressedState == *other.m_pressedState
        && *m_inactiveState == *other.m_inactiveState;
}

QList<TpBrush*> TpDialogButtonItem::brushes() const
{
    QList<TpBrush*> fills;
    for (const TpItemRectangle* state : { m_pressedState, m_inactiveState }) {
        if (state)
            fills += state->brushes();
    }
    return fills;
}

void TpDialogButtonItem::setBorderWidth(int borderWidth)
{
    if (TpProperty::change(m_borderWidth, borderWidth))
        emit borderWidthChanged(borderWidth);
}

void TpDialogButtonItem::setInactiveState(TpItemRectangle* inactiveState)
{
    if (TpProperty::change(m_inactiveState, inactiveState))
        emit inactiveStateChanged(inactiveState);
}

void TpDialogButtonItem::setPressedState(TpItemRectangle* pressedState)
{
    if (TpProperty::change(m_pressedState, pressedState))
        emit pressedStateChanged(pressedState);
}
