#pragma once

#include <QSortFilterProxyModel>

// The track row of a slider.
class TpSliderBackgroundProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TpSliderBackgroundProxy(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
