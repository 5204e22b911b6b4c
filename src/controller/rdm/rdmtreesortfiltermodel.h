/*
 * Filters a device tree by a line number held as a property.
 */
#pragma once

#include <QSortFilterProxyModel>

// Shows the rows of one DMX line of the device tree.
class RdmTreeSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int universeIndex READ universeIndex WRITE setUniverseIndex NOTIFY universeIndexChanged)

public:
    explicit RdmTreeSortFilterModel(QObject* parent = nullptr);

    int universeIndex() const { return m_universeIndex; }

public slots:
    void setUniverseIndex(int universeIndex);

signals:
    void universeIndexChanged(int universeIndex);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_universeIndex = 0;
};
