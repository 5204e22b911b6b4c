#pragma once

#include "lists/smartphoneelementcombobox.h"

// Shows the element whose state a phone-page item shows; its owner sets a
// SmartphoneStateElementModel as the model.
class SmartphoneStateElementComboBox : public SmartphoneElementComboBox
{
    Q_OBJECT

public:
    explicit SmartphoneStateElementComboBox(QWidget* parent = nullptr);
};
