#pragma once

#include "touchpanel/editors/textandfonteditor.h"

// The label editor of a slider track.
class SliderLabelEditor : public TextAndFontEditor
{
    Q_OBJECT

public:
    explicit SliderLabelEditor(QWidget* parent = nullptr);
};
