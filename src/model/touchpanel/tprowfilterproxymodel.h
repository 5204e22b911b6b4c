#pragma once

#include <QSortFilterProxyModel>

// Lets exactly one source row through: the one at the current index.
class TpRowFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    explicit TpRowFilterProxyModel(QObject* parent = nullptr);

    int currentIndex() const { return m_currentIndex; }

public slots:
    void setCurrentIndex(int index);

signals:
    void currentIndexChanged(int index);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // The data of proxy row 0 for a role of the source given by its name.
    QVariant firstRowData(const QByteArray& roleName) const;

private:
    int m_currentIndex = 0;
};
