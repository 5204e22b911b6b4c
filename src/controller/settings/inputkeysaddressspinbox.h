#pragma once

#include "widgets/nvspinbox.h"

// The editor of an external input's address.
class InputKeysAddressSpinBox : public NvSpinBox
{
    Q_OBJECT

public:
    explicit InputKeysAddressSpinBox(QWidget* parent = nullptr)
        : NvSpinBox(parent)
    {
    }
};
