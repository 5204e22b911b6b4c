#pragma once

#include <QAbstractListModel>
#include <QList>

// The channel values of one DMX line or input; row r is channel r + 1.
class DmxValueListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { ChannelRole = Qt::UserRole, ValueRole = Qt::UserRole + 1 };

    explicit DmxValueListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QList<int> values() const { return m_values; }

public slots:
    void setValues(QList<int> values);

private:
    QList<int> m_values;
};
