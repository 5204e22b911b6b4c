#pragma once

#include <QAbstractListModel>

// The Config choices of an NV296 master row: none or "Master".
class DriverInfoMasterModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit DriverInfoMasterModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of "no configuration" in both choice lists.
    static QString noneText() { return QStringLiteral("-------"); }
};
