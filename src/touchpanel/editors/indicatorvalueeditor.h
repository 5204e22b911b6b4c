#pragma once

#include "touchpanel/editors/slidervalueeditor.h"

// The value text editor of an indicator: an indicator sends nothing, so no control range.
class IndicatorValueEditor : public SliderValueEditor
{
    Q_OBJECT

public:
    explicit IndicatorValueEditor(QWidget* parent = nullptr);
};
