#pragma once

#include "model/touchpanel/tpconfig.h"

#include <QSharedPointer>
#include <QSortFilterProxyModel>

// The configuration list filtered by the text of a find field.
class TpConfigTextFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TpConfigTextFilterProxyModel(QObject* parent = nullptr);

    QSharedPointer<TpConfig> configAt(int row) const;
};
