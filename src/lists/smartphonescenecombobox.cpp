/*
 * Hands its arguments to the template base, where rows are filtered.
 */
#include "lists/smartphonescenecombobox.h"

SmartphoneSceneComboBox::SmartphoneSceneComboBox(QWidget* parent)
    : SmartphonePageComboBox(parent)
{
}

SmartphoneSceneComboBox::SmartphoneSceneComboBox(bool none, QWidget* parent)
    : SmartphonePageComboBox(none, parent)
{
}
