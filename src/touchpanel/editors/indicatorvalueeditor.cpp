/*
 * Calls hideSendRow once the base class has built its widgets.
 */
#include "touchpanel/editors/indicatorvalueeditor.h"

IndicatorValueEditor::IndicatorValueEditor(QWidget* parent)
    : SliderValueEditor(parent)
{
    hideSendRow();
}
