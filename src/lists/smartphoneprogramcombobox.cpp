#include "lists/smartphoneprogramcombobox.h"

#include "model/hardware/smartphonezoneconfigitem.h"

SmartphoneProgramComboBox::SmartphoneProgramComboBox(QWidget* parent)
    : ProjectProgramComboBox(parent)
{
}

SmartphoneProgramComboBox::SmartphoneProgramComboBox(bool none, QWidget* parent)
    : ProjectProgramComboBox(none, parent)
{
}

bool SmartphoneProgramComboBox::isListed(const Element& element) const
{
    if (!m_useZone)
        return true;
    return element && element->getProjectZone() == m_zone && pageOffers(element, m_itemConfig);
}
