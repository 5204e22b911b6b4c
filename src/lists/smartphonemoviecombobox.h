#pragma once

#include "lists/projectmoviecombobox.h"
#include "lists/smartphonepagecombobox.h"

// The show picker of a zone's phone page.
class SmartphoneMovieComboBox : public SmartphonePageComboBox<ProjectMovieComboBox>
{
    Q_OBJECT

public:
    explicit SmartphoneMovieComboBox(QWidget* parent = nullptr);
    SmartphoneMovieComboBox(bool none, QWidget* parent = nullptr);
};
