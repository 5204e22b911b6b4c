#pragma once

#include "widgets/nvlayoutitem.h"

// A layout item of one fixed size.
class StatusLayoutItem : public NvLayoutItem
{
public:
    explicit StatusLayoutItem(const QSize& size);
};
