/*
 * Ties a project element to a pair of log entries, one for its on-state and one for its off-state.
 * Assignment shares the element but copies entry values, and copyShared() builds on it to give an
 * independent setting. Both entries must be non-null for assignment and comparison, which
 * dereference them.
 */
#include "model/touchpanel/tplogsettingsitem.h"

#include "model/touchpanel/tpproperty.h"

TpLogSettingsItem::TpLogSettingsItem(QObject* parent)
    : QObject(parent)
    , m_stateOn(QSharedPointer<TpLogSettingsItemState>::create())
    , m_stateOff(QSharedPointer<TpLogSettingsItemState>::create())
{
    // A fresh entry already starts as StateOn, so the second call is the one that sets the two
    // apart. The first states the pairing openly and does not depend on that default.
    m_stateOn->setState(TpLogSettingsItemState::StateOn);
    m_stateOff->setState(TpLogSettingsItemState::StateOff);
}

TpLogSettingsItem& TpLogSettingsItem::operator=(const TpLogSettingsItem& other)
{
    // The fields are written directly, so assignment emits none of this class's signals.
    m_configElement = other.m_configElement;
    *m_stateOn = *other.m_stateOn;
    *m_stateOff = *other.m_stateOff;
    return *this;
}

bool TpLogSettingsItem::operator==(const TpLogSettingsItem& other) const
{
    // The element is compared by address and the entries by content. Two settings with equal texts
    // but different element objects are therefore unequal.
    return m_configElement == other.m_configElement && *m_stateOn == *other.m_stateOn
        && *m_stateOff == *other.m_stateOff;
}

QSharedPointer<TpLogSettingsItem> TpLogSettingsItem::copyShared() const
{
    // Created without a parent, since the shared pointer alone must decide when the copy is
    // deleted.
    QSharedPointer<TpLogSettingsItem> copy = QSharedPointer<TpLogSettingsItem>::create();
    *copy = *this;
    return copy;
}

void TpLogSettingsItem::setConfigElement(const QSharedPointer<ProjectConfigElement>& configElement)
{
    if (TpProperty::change(m_configElement, configElement))
        emit configElementChanged(configElement);
}

void TpLogSettingsItem::setStateOn(const QSharedPointer<TpLogSettingsItemState>& stateOn)
{
    if (TpProperty::change(m_stateOn, stateOn))
        emit stateOnChanged(stateOn);
}

void TpLogSettingsItem::setStateOff(const QSharedPointer<TpLogSettingsItemState>& stateOff)
{
    if (TpProperty::change(m_stateOff, stateOff))
        emit stateOffChanged(stateOff);
}
