#pragma once

#include <QAbstractListModel>

// The Config choices of an NV296 slave row: none, then the current project's slaves.
class DriverInfoSlaveModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DriverInfoSlaveModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
