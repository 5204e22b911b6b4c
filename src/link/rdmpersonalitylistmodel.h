#pragma once

#include "link/rdmannouncingmodel.h"

#include <QAbstractListModel>
#include <QStringList>

// The descriptions of a device's DMX personalities; row r is personality r + 1.
class RdmPersonalityListModel : public RdmAnnouncingModel<QAbstractListModel>
{
    Q_OBJECT

public:
    explicit RdmPersonalityListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void resizeModel(int count);
    void setText(int row, const QString& text);
    QList<int> emptyIndexes() const;

private:
    QStringList m_texts;
};
