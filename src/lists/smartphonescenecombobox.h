#pragma once

#include "lists/projectscenecombobox.h"

class SmartphoneZoneConfigItem;

// The scene picker of a zone's phone page: with the zone filter on it offers only the
// scenes the page does not operate yet, and the edited item's own.
class SmartphoneSceneComboBox : public ProjectSceneComboBox
{
    Q_OBJECT

public:
    explicit SmartphoneSceneComboBox(QWidget* parent = nullptr);
    SmartphoneSceneComboBox(bool none, QWidget* parent = nullptr);

    // The item being edited; the rows follow at the next rebuild.
    void setItemConfig(QSharedPointer<SmartphoneZoneConfigItem> item) { m_itemConfig = item; }

    using ProjectSceneComboBox::slotSceneAdded;

protected:
    bool isListed(const Element& element) const override;

private:
    QSharedPointer<SmartphoneZoneConfigItem> m_itemConfig;
};
