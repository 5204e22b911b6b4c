/*
 * Declares a proxy that is one row longer than its source and otherwise mirrors its top level. The
 * overridden model methods translate positions between the two, while the private slots repeat the
 * source's change signals in proxy positions. setSourceModel() makes those connections, so the
 * slots are not meant to be called directly. The two layout lists are filled when a layout change
 * begins and emptied when it ends.
 */
#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>

// A flat source list with one extra row in front: an empty item with a configurable text,
// for combo boxes that offer "none" or "all" before the real entries.
class IdentityProxyModel : public QAbstractProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString emptyItemDescription READ emptyItemDescription WRITE setEmptyItemDescription NOTIFY
                   emptyItemDescriptionChanged)

public:
    explicit IdentityProxyModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // May be given null; the model then consists of the empty item alone.
    void setSourceModel(QAbstractItemModel* sourceModel) override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    // Never returns row 0, since no source item corresponds to it.
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

    QString emptyItemDescription() const { return m_emptyItemDescription; }
    // An equal text is ignored, so neither signal is emitted for it.
    void setEmptyItemDescription(QString description);

signals:
    void emptyItemDescriptionChanged(QString emptyItemDescription);

private slots:
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onColumnsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onColumnsInserted(const QModelIndex& parent, int first, int last);
    void onColumnsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onColumnsRemoved(const QModelIndex& parent, int first, int last);
    void onModelAboutToBeReset();
    void onModelReset();
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();

private:
    QString m_emptyItemDescription;
    // Proxy indexes kept by views across a source layout change, and where they were.
    QModelIndexList m_layoutProxyIndexes;
    // Persistent, so the source moves them along during its own change. Entry i belongs to proxy
    // index i above.
    QList<QPersistentModelIndex> m_layoutSourceIndexes;
};
