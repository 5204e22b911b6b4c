#pragma once

#include "lists/projectmoviecombobox.h"

class SmartphoneZoneConfigItem;

// The show picker of a zone's phone page: with the zone filter on it offers only the
// shows the page does not operate yet, and the edited item's own.
class SmartphoneMovieComboBox : public ProjectMovieComboBox
{
    Q_OBJECT

public:
    explicit SmartphoneMovieComboBox(QWidget* parent = nullptr);
    SmartphoneMovieComboBox(bool none, QWidget* parent = nullptr);

    // The item being edited; the rows follow at the next rebuild.
    void setItemConfig(QSharedPointer<SmartphoneZoneConfigItem> item) { m_itemConfig = item; }

    using ProjectMovieComboBox::slotMovieAdded;

protected:
    bool isListed(const Element& element) const override;

private:
    QSharedPointer<SmartphoneZoneConfigItem> m_itemConfig;
};
