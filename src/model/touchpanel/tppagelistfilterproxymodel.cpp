/*
 * Passes the parent on and leaves the filtering to TpRowFilterProxyModel.
 */
#include "model/touchpanel/tppagelistfilterproxymodel.h"

TpPageListFilterProxyModel::TpPageListFilterProxyModel(QObject* parent)
    : TpRowFilterProxyModel(parent)
{
}

#include "moc_tppagelistfilterproxymodel.cpp"
