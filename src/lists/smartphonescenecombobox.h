#pragma once

#include "lists/projectscenecombobox.h"
#include "lists/smartphonepagecombobox.h"

// The scene picker of a zone's phone page.
class SmartphoneSceneComboBox : public SmartphonePageComboBox<ProjectSceneComboBox>
{
    Q_OBJECT

public:
    explicit SmartphoneSceneComboBox(QWidget* parent = nullptr);
    SmartphoneSceneComboBox(bool none, QWidget* parent = nullptr);
};
