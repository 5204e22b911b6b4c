/*
 * Adds no behaviour to TextAndFontEditor; the constructor just passes the parent on.
 */
#include "touchpanel/editors/sliderlabeleditor.h"

SliderLabelEditor::SliderLabelEditor(QWidget* parent)
    : TextAndFontEditor(parent)
{
}
