/*
 * Narrows the base event picker by asking pageOffers about each event the base accepts, while the
 * zone filter is on. With the filter off, the base decides alone.
 */
#include "lists/smartphoneeventcombobox.h"

#include "model/hardware/smartphonezoneconfigitem.h"

SmartphoneEventComboBox::SmartphoneEventComboBox(QWidget* parent)
    : ProjectEventComboBox(parent)
{
}

SmartphoneEventComboBox::SmartphoneEventComboBox(bool none, QWidget* parent)
    : ProjectEventComboBox(none, parent)
{
}

void SmartphoneEventComboBox::setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone)
{
    setZoneFilter(zone, useZone, false);
}

bool SmartphoneEventComboBox::isListed(const Element& element) const
{
    // The event's own zone plays no part: events serve every zone.
    if (!m_useZone)
        return ProjectEventComboBox::isListed(element);
    // The base test comes first, so pageOffers is not asked about rejected elements.
    return ProjectEventComboBox::isListed(element) && pageOffers(element, m_itemConfig);
}
