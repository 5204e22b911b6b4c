#pragma once

#include "lists/projecteventcombobox.h"

class SmartphoneZoneConfigItem;

// The event picker of a zone's phone page: with the zone filter on it offers only the
// events the page does not operate yet, and the edited item's own.
class SmartphoneEventComboBox : public ProjectEventComboBox
{
    Q_OBJECT

public:
    explicit SmartphoneEventComboBox(QWidget* parent = nullptr);
    SmartphoneEventComboBox(bool none, QWidget* parent = nullptr);

    // The item being edited; the rows follow at the next rebuild.
    void setItemConfig(QSharedPointer<SmartphoneZoneConfigItem> item) { m_itemConfig = item; }
    // The zone whose phone page is consulted; with useZone set, events already on the
    // page (other than the edited item's own) are left out.
    void setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone);

    using ProjectEventComboBox::slotEventAdded;

protected:
    bool isListed(const Element& element) const override;

private:
    QSharedPointer<SmartphoneZoneConfigItem> m_itemConfig;
};
