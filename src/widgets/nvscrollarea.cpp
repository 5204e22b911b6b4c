/*
 * Stores the given size, which sizeHint() then returns unchanged.
 */
#include "widgets/nvscrollarea.h"

NvScrollArea::NvScrollArea(QSize sizeHint, QWidget* parent)
    : QScrollArea(parent)
    , m_sizeHint(sizeHint)
{
}
