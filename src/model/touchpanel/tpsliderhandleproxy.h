#pragma once

#include <QSortFilterProxyModel>

// The handle rows of a slider (released and pressed).
class TpSliderHandleProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TpSliderHandleProxy(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
