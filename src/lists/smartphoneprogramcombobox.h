#pragma once

#include "lists/projectprogramcombobox.h"

class SmartphoneZoneConfigItem;

// The program picker of a zone's phone page: with the zone filter on it offers only the
// programs the page does not operate yet, and the edited item's own.
class SmartphoneProgramComboBox : public ProjectProgramComboBox
{
    Q_OBJECT

public:
    explicit SmartphoneProgramComboBox(QWidget* parent = nullptr);
    SmartphoneProgramComboBox(bool none, QWidget* parent = nullptr);

    // The item being edited; the rows follow at the next rebuild.
    void setItemConfig(QSharedPointer<SmartphoneZoneConfigItem> item) { m_itemConfig = item; }

    using ProjectProgramComboBox::slotProgramAdded;

protected:
    bool isListed(const Element& element) const override;

private:
    QSharedPointer<SmartphoneZoneConfigItem> m_itemConfig;
};
