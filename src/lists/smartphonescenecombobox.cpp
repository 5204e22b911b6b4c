#include "lists/smartphonescenecombobox.h"

#include "model/hardware/smartphonezoneconfigitem.h"

SmartphoneSceneComboBox::SmartphoneSceneComboBox(QWidget* parent)
    : ProjectSceneComboBox(parent)
{
}

SmartphoneSceneComboBox::SmartphoneSceneComboBox(bool none, QWidget* parent)
    : ProjectSceneComboBox(none, parent)
{
}

bool SmartphoneSceneComboBox::isListed(const Element& element) const
{
    if (!m_useZone)
        return true;
    return element && element->getProjectZone() == m_zone && pageOffers(element, m_itemConfig);
}
