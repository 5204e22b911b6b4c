#pragma once

#include "lists/projectprogramcombobox.h"
#include "lists/smartphonepagecombobox.h"

// The program picker of a zone's phone page.
class SmartphoneProgramComboBox : public SmartphonePageComboBox<ProjectProgramComboBox>
{
    Q_OBJECT

public:
    explicit SmartphoneProgramComboBox(QWidget* parent = nullptr);
    SmartphoneProgramComboBox(bool none, QWidget* parent = nullptr);
};
