/*
 * Presents one shared configuration as a list model with one row, or none while it is null, and
 * resets the model when another one is set.
 */
#include "model/touchpanel/tpcurrentconfigmodel.h"

TpCurrentConfigModel::TpCurrentConfigModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int TpCurrentConfigModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (m_config ? 1 : 0);
}

QVariant TpCurrentConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_config)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return m_config->getName();
    case ConfigRole: return QVariant::fromValue(m_config);
    case ConfigPtrRole: return QVariant::fromValue(m_config.data());
    default: return {};
    }
}

bool TpCurrentConfigModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Reading the role back first means that writing an unchanged name, say Hall over Hall,
    // returns false and signals nothing.
    if (data(index, role) == value)
        return false;
    if (role == Qt::EditRole && m_config)
        m_config->setName(value.toString());
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> TpCurrentConfigModel::roleNames() const
{
    return { { ConfigRole, "configSharedPtr" }, { ConfigPtrRole, "configPtr" } };
}

void TpCurrentConfigModel::setCurrentConfig(QSharedPointer<TpConfig> config)
{
    // Compares pointers, not contents: an equal copy still counts as a new configuration.
    if (m_config == config)
        return;
    beginResetModel();
    m_config = config;
    endResetModel();
    // Sent after the reset has ended, so a listener already reads the new row.
    emit currentConfigChanged(config);
}

#include "moc_tpcurrentconfigmodel.cpp"
