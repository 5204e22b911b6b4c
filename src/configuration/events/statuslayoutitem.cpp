/*
 * Passes the given size to setFixedSize() at construction.
 */
#include "configuration/events/statuslayoutitem.h"

StatusLayoutItem::StatusLayoutItem(const QSize& size)
{
    setFixedSize(size);
}
