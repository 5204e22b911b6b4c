/*
 * Adds a text and an enabled flag to the inherited text style, with change signals, assignment and
 * comparison that cover both layers.
 */
#include "model/touchpanel/tplabel.h"

#include "model/touchpanel/tpproperty.h"

TpLabel::TpLabel(QObject* parent)
    : TpLabelBase(parent)
{
}

TpLabel& TpLabel::operator=(const TpLabel& other)
{
    // Copies font, colour and placement; without this call only the text and the flag would be
    // taken over.
    TpLabelBase::operator=(other);
    setText(other.m_text);
    setEnabled(other.m_enabled);
    return *this;
}

bool TpLabel::operator==(const TpLabel& other) const
{
    return TpLabelBase::operator==(other) && m_text == other.m_text && m_enabled == other.m_enabled;
}

void TpLabel::setText(const QString& text)
{
    if (TpProperty::change(m_text, text))
        emit textChanged(text);
}

void TpLabel::setEnabled(bool enabled)
{
    if (TpProperty::change(m_enabled, enabled))
        emit enabledChanged(enabled);
}
