#pragma once

#include "model/touchpanel/tprowfilterproxymodel.h"

// One page of a page list: the row at the current index.
class TpPageListFilterProxyModel : public TpRowFilterProxyModel
{
    Q_OBJECT

public:
    explicit TpPageListFilterProxyModel(QObject* parent = nullptr);
};
