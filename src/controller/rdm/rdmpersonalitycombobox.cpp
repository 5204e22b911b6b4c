/*
 * Emits updatePersonalityList before the popup opens, so directly connected listeners run first.
 */
#include "controller/rdm/rdmpersonalitycombobox.h"

RdmPersonalityComboBox::RdmPersonalityComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void RdmPersonalityComboBox::showPopup()
{
    emit updatePersonalityList();
    QComboBox::showPopup();
}
