/*
 * Pins a layout placeholder to one size by setting hint, minimum and maximum together.
 */
#include "widgets/nvlayoutitem.h"

NvLayoutItem::NvLayoutItem(const QSize& sizeHint)
    : m_sizeHint(sizeHint)
{
}

void NvLayoutItem::setFixedSize(const QSize& size)
{
    m_sizeHint = size;
    m_minimumSize = size;
    m_maximumSize = size;
}
