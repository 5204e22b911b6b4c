/*
 * Stores one log entry's switch, colour, text and state, with value-style assignment and
 * comparison on top of a QObject. Assignment writes the fields without signals, while the setters
 * emit when a value changes. copyShared() joins creation and assignment to give a separate entry.
 */
#include "model/touchpanel/tplogsettingsitemstate.h"

#include "model/touchpanel/tpproperty.h"

// The default text is translated at construction and stored as a plain string, so a later language
// change does not alter it.
TpLogSettingsItemState::TpLogSettingsItemState(QObject* parent)
    : QObject(parent)
    , m_text(tr("Message"))
{
}

TpLogSettingsItemState& TpLogSettingsItemState::operator=(const TpLogSettingsItemState& other)
{
    m_enabled = other.m_enabled;
    m_color = other.m_color;
    m_text = other.m_text;
    // The state is copied along with the rest, so assigning an off-entry to an on-entry turns the
    // target into an off-entry.
    m_state = other.m_state;
    return *this;
}

bool TpLogSettingsItemState::operator==(const TpLogSettingsItemState& other) const
{
    return m_enabled == other.m_enabled && m_color == other.m_color && m_text == other.m_text
        && m_state == other.m_state;
}

QSharedPointer<TpLogSettingsItemState> TpLogSettingsItemState::copyShared() const
{
    // Connections are not copied: listeners of this entry hear nothing from the new one.
    QSharedPointer<TpLogSettingsItemState> copy = QSharedPointer<TpLogSettingsItemState>::create();
    *copy = *this;
    return copy;
}

void TpLogSettingsItemState::setEnabled(bool enabled)
{
    if (TpProperty::change(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void TpLogSettingsItemState::setColor(QColor color)
{
    if (TpProperty::change(m_color, color))
        emit colorChanged(color);
}

void TpLogSettingsItemState::setText(const QString& text)
{
    if (TpProperty::change(m_text, text))
        emit textChanged(text);
}

void TpLogSettingsItemState::setState(TpLogSettingsItemState::State state)
{
    if (TpProperty::change(m_state, state))
        emit stateChanged(state);
}
