/*
 * Narrows a slider's model to source rows 0 and 1, its two handle looks, keeping their row
 * numbers.
 */
#include "model/touchpanel/tpsliderhandleproxy.h"

TpSliderHandleProxy::TpSliderHandleProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool TpSliderHandleProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // Together with the track's proxy, which takes row 2, this splits the first three source rows
    // without overlap.
    return sourceRow == 0 || sourceRow == 1;
}

#include "moc_tpsliderhandleproxy.cpp"
