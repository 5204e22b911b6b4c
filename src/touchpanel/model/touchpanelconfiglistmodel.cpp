/*
 * Presents a list of shared configurations as a flat model with roles for the name, the shared
 * pointer and the raw pointer. Changes to the rows are bracketed by the model's begin and end
 * calls, which keep attached views in step, and are followed by updateProxyModels and then
 * rowCountChanged. A row may hold a null pointer.
 */
#include "touchpanel/model/touchpanelconfiglistmodel.h"

#include "touchpanel/model/tpconfig.h"

TouchpanelConfigListModel::TouchpanelConfigListModel(QObject* parent)
    : ProjectConfigElementListModel(parent)
{
}

TouchpanelConfigListModel::~TouchpanelConfigListModel() = default;

int TouchpanelConfigListModel::rowCount(const QModelIndex& parent) const
{
    // Rows exist only under the invisible root; a valid parent is a list entry and has no
    // children.
    return parent.isValid() ? 0 : m_configs.size();
}

QVariant TouchpanelConfigListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // value() gives a null pointer for a row outside the list, so an outdated index ends in an
    // empty variant.
    const QSharedPointer<TpConfig> config = m_configs.value(index.row());
    if (!config)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case ConfigName:
        return config->getName();
    case ConfigRole:
        return QVariant::fromValue(config);
    case ConfigPtrRole:
        return QVariant::fromValue(config.data());
    default:
        return {};
    }
}

bool TouchpanelConfigListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_configs.size())
        return false;
    // Writing the value already present counts as no change and emits nothing.
    if (data(index, role) == value)
        return false;
    if (role == Qt::EditRole) {
        if (const QSharedPointer<TpConfig>& config = m_configs.at(index.row()))
            config->setName(value.toString());
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags TouchpanelConfigListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> TouchpanelConfigListModel::roleNames() const
{
    return {{ConfigRole, "configSharedPtr"}, {ConfigPtrRole, "configPtr"}, {ConfigName, "configName"}};
}

int TouchpanelConfigListModel::indexOf(const QSharedPointer<TpConfig>& config) const
{
    for (int i = 0; i < m_configs.size(); ++i) {
        // Compares object addresses, not names: two configurations with the same name stay
        // distinct.
        if (m_configs.at(i).data() == config.data())
            return i;
    }
    return -1;
}

void TouchpanelConfigListModel::setConfigList(const List& configs)
{
    beginResetModel();
    m_configs = configs;
    endResetModel();
    emit updateProxyModels();
    emit rowCountChanged();
}

void TouchpanelConfigListModel::addConfig(QSharedPointer<TpConfig> config)
{
    const int row = m_configs.size();
    beginInsertRows(QModelIndex(), row, row);
    m_configs.append(config);
    endInsertRows();
    emit updateProxyModels();
    emit rowCountChanged();
}

void TouchpanelConfigListModel::removeConfig(QSharedPointer<TpConfig> config)
{
    // Null is ruled out first, because indexOf() would match it to a null row and that row would
    // be removed.
    const int row = config ? indexOf(config) : -1;
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_configs.removeAt(row);
    endRemoveRows();
    emit updateProxyModels();
    emit rowCountChanged();
}

QStringList TouchpanelConfigListModel::configurationNames() const
{
    QStringList names;
    // A null row adds an empty string, so positions in the result equal row numbers.
    for (const QSharedPointer<TpConfig>& config : m_configs)
        names.append(config ? config->getName() : QString());
    return names;
}
