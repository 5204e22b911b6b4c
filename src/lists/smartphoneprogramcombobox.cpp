/*
 * Both constructors forward to the template base, whose isListed holds the page filter.
 */
#include "lists/smartphoneprogramcombobox.h"

SmartphoneProgramComboBox::SmartphoneProgramComboBox(QWidget* parent)
    : SmartphonePageComboBox(parent)
{
}

SmartphoneProgramComboBox::SmartphoneProgramComboBox(bool none, QWidget* parent)
    : SmartphonePageComboBox(none, parent)
{
}
