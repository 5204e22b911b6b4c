/*
 * Adds nothing to the element box but its own type.
 */
#include "lists/smartphonestateelementcombobox.h"

SmartphoneStateElementComboBox::SmartphoneStateElementComboBox(QWidget* parent)
    : SmartphoneElementComboBox(parent)
{
}
