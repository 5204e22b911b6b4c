/*
 * Passes its constructor arguments to the page picker template, which does the filtering.
 */
#include "lists/smartphonemoviecombobox.h"

SmartphoneMovieComboBox::SmartphoneMovieComboBox(QWidget* parent)
    : SmartphonePageComboBox(parent)
{
}

SmartphoneMovieComboBox::SmartphoneMovieComboBox(bool none, QWidget* parent)
    : SmartphonePageComboBox(none, parent)
{
}
