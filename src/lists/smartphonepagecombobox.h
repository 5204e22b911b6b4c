#pragma once

#include "lists/projectconfigelementcombobox.h"

class SmartphoneZoneConfigItem;

// The picker Box of a zone's phone page: with the zone filter on it offers only the zone's
// items that the page does not operate yet, and the edited item's own.
template <typename Box>
class SmartphonePageComboBox : public Box
{
public:
    using Box::Box;

    // The item being edited; the rows follow at the next rebuild.
    void setItemConfig(QSharedPointer<SmartphoneZoneConfigItem> item) { m_itemConfig = item; }

protected:
    bool isListed(const ProjectConfigElementComboBox::Element& element) const override
    {
        if (!this->m_useZone)
            return true;
        return element && element->getProjectZone() == this->m_zone && this->pageOffers(element, m_itemConfig);
    }

private:
    QSharedPointer<SmartphoneZoneConfigItem> m_itemConfig;
};
