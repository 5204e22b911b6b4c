#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Parsed CSV rows in an item view: one row per line, as many columns as the longest.
class CSVmodel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CSVmodel(QList<QStringList> rows = {}, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<QStringList> m_rows;
    int m_columns = 0;
};
