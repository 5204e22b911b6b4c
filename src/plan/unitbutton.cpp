/*
 * Holds the current unit next to the preferred pair. Clicks and preference changes both go through
 * setUnit(), which updates the text and tells listeners.
 */
#include "plan/unitbutton.h"

#include "core/preferences.h"

UnitButton::UnitButton(QWidget* parent)
    : QPushButton(parent)
{
    Preferences* preferences = Preferences::getInstance();
    m_unit = m_primaryUnit = preferences->getPrimaryUnit();
    m_secondaryUnit = preferences->getSecondaryUnit();
    connect(preferences, &Preferences::unitsChanged, this, &UnitButton::setUnits);
    connect(this, &QPushButton::clicked, this, &UnitButton::slotClicked);
    setUnit(m_primaryUnit);
}

void UnitButton::setUnit(GraphicProjectUnits::Unit unit)
{
    m_unit = unit;
    setText(GraphicProjectUnits::getUnitAbb(unit));
    emit unitChanged(unit);
}

void UnitButton::setUnits(GraphicProjectUnits::Unit primaryUnit, GraphicProjectUnits::Unit secondaryUnit)
{
    // Both units are stored before setUnit() emits, so a listener that calls the getters sees the
    // new pair.
    m_secondaryUnit = secondaryUnit;
    m_primaryUnit = primaryUnit;
    setUnit(primaryUnit);
}

void UnitButton::slotClicked()
{
    // Any unit other than the primary one leads back to the primary.
    setUnit(m_unit == m_primaryUnit ? m_secondaryUnit : m_primaryUnit);
}
