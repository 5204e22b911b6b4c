/*
 * Narrows a slider's model to source row 2, its track, which views of the proxy then see as row 0.
 */
#include "model/touchpanel/tpsliderbackgroundproxy.h"

TpSliderBackgroundProxy::TpSliderBackgroundProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool TpSliderBackgroundProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // The rule depends on the row number alone, so a source with fewer than three rows gives an
    // empty proxy.
    return sourceRow == 2;
}

#include "moc_tpsliderbackgroundproxy.cpp"
