#include "lists/smartphonemoviecombobox.h"

#include "model/hardware/smartphonezoneconfigitem.h"

SmartphoneMovieComboBox::SmartphoneMovieComboBox(QWidget* parent)
    : ProjectMovieComboBox(parent)
{
}

SmartphoneMovieComboBox::SmartphoneMovieComboBox(bool none, QWidget* parent)
    : ProjectMovieComboBox(none, parent)
{
}

bool SmartphoneMovieComboBox::isListed(const Element& element) const
{
    if (!m_useZone)
        return true;
    return element && element->getProjectZone() == m_zone && pageOffers(element, m_itemConfig);
}
