#pragma once

#include "widgets/nvbutton.h"

// The toggle that makes the next slot click store the current colour.
class SaveColorCheckButton : public NvButton
{
    Q_OBJECT

public:
    explicit SaveColorCheckButton(QWidget* parent = nullptr) : NvButton(parent) { setCheckable(true); }
};
