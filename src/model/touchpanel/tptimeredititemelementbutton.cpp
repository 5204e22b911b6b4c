/*
 * Keeps a brush, a pen and a label together as one button look that is copied and compared by
 * content. The constructor makes them children of the button, so they are destroyed with it.
 */
#include "model/touchpanel/tptimeredititemelementbutton.h"

#include "model/touchpanel/tpproperty.h"

TpTimerEditItemElementButton::TpTimerEditItemElementButton(QObject* parent)
    : QObject(parent)
    , m_background(new TpBrush(this))
    , m_border(new TpPen(this))
    , m_label(new TpLabel(this))
{
}

// Fills the existing parts and leaves the pointers alone, so the button emits none of its own
// three signals here.
TpTimerEditItemElementButton& TpTimerEditItemElementButton::operator=(const TpTimerEditItemElementButton& other)
{
    *m_background = *other.m_background;
    *m_border = *other.m_border;
    *m_label = *other.m_label;
    return *this;
}

bool TpTimerEditItemElementButton::operator==(const TpTimerEditItemElementButton& other) const
{
    // Comparing the pointers instead would tell equal looks apart, as two buttons own separate
    // parts.
    return *m_background == *other.m_background && *m_border == *other.m_border && *m_label == *other.m_label;
}

void TpTimerEditItemElementButton::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpTimerEditItemElementButton::setBorder(TpPen* border)
{
    if (TpProperty::change(m_border, border))
        emit borderChanged(border);
}

void TpTimerEditItemElementButton::setLabel(TpLabel* label)
{
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}
