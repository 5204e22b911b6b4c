/*
 * Serves an ordered list of shared configurations to Qt views and flattens what they contain into
 * plain vectors. The methods that replace, insert or remove rows wrap the change in the begin/end
 * calls of the Qt model, then emit updateProxyModels and rowCountChanged in that order. The walks
 * build on each other: widgets() goes through pages(), while widgetItems() and actions() go
 * through widgets(), so they share one order. A null entry may occupy a row; the walks skip it and
 * the counters add 0 for it.
 */
#include "model/touchpanel/touchpanelconfiglistmodel.h"

#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"

#include <QtGlobal>

TouchpanelConfigListModel::TouchpanelConfigListModel(QObject* parent)
    : ProjectConfigElementListModel(parent)
{
}

TouchpanelConfigListModel::~TouchpanelConfigListModel() = default;

int TouchpanelConfigListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_configs.size();
}

QVariant TouchpanelConfigListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // value() gives a null pointer for a row out of range, so an outdated index ends in the same
    // empty result as a null entry.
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
        // Unlike the pointer under ConfigRole, this raw one does not keep the configuration alive.
        return QVariant::fromValue(config.data());
    default:
        return {};
    }
}

bool TouchpanelConfigListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_configs.size())
        return false;
    // For Qt::EditRole, data() yields the current name, so writing "Hall" over "Hall" returns
    // false and emits nothing.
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
        // Compares object identity, so configurations with equal names stay distinct; a null
        // argument matches the first null entry.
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
    insertConfig(m_configs.size(), std::move(config));
}

void TouchpanelConfigListModel::insertConfig(int row, QSharedPointer<TpConfig> config)
{
    // Views must be told the row really used, so the correction comes before beginInsertRows().
    // With three rows, 3 is accepted as it is and appends, while -1 and 7 both become 3.
    if (row < 0 || row > m_configs.size())
        row = m_configs.size();
    beginInsertRows(QModelIndex(), row, row);
    m_configs.insert(row, config);
    endInsertRows();
    emit updateProxyModels();
    emit rowCountChanged();
}

void TouchpanelConfigListModel::removeConfig(QSharedPointer<TpConfig> config)
{
    // Without this test a null argument would remove the first null entry that indexOf() finds. A
    // configuration not in the list gives -1, which removeConfigAt() ignores.
    if (config)
        removeConfigAt(indexOf(config));
}

void TouchpanelConfigListModel::removeConfigAt(int row)
{
    if (row < 0 || row >= m_configs.size())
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
    // A null entry adds an empty string instead of being skipped, so name i belongs to row i.
    for (const QSharedPointer<TpConfig>& config : m_configs)
        names.append(config ? config->getName() : QString());
    return names;
}

QVector<QSharedPointer<TpPage>> TouchpanelConfigListModel::pages() const
{
    QVector<QSharedPointer<TpPage>> result;
    result.reserve(pageCount());
    for (const QSharedPointer<TpConfig>& config : m_configs) {
        if (config)
            result.append(config->pages().toVector());
    }
    return result;
}

QVector<QSharedPointer<TpWidget>> TouchpanelConfigListModel::widgets() const
{
    QVector<QSharedPointer<TpWidget>> result;
    result.reserve(widgetCount());
    for (const QSharedPointer<TpPage>& page : pages()) {
        if (page)
            result.append(page->widgets().toVector());
    }
    return result;
}

QVector<TpWidgetItem*> TouchpanelConfigListModel::widgetItems() const
{
    QVector<TpWidgetItem*> result;
    result.reserve(widgetItemCount());
    for (const QSharedPointer<TpWidget>& widget : widgets()) {
        if (widget)
            result.append(widget->widgetItems().toVector());
    }
    return result;
}

QVector<QSharedPointer<TpAction>> TouchpanelConfigListModel::actions() const
{
    const QVector<QSharedPointer<TpWidget>> all = widgets();
    QVector<QSharedPointer<TpAction>> result;
    result.reserve(all.size());
    // A null widget gets an entry too, which keeps entry i in step with widgets().at(i).
    for (const QSharedPointer<TpWidget>& widget : all)
        result.append(widget ? widget->action() : QSharedPointer<TpAction>());
    return result;
}

int TouchpanelConfigListModel::sumOverConfigs(int (TpConfig::*count)() const) const
{
    int sum = 0;
    // count points to a const member function of TpConfig, so the three public counters share this
    // loop. Configurations counting 2 and 3 with a null entry between them give 2 + 0 + 3 = 5.
    for (const QSharedPointer<TpConfig>& config : m_configs)
        sum += config ? (config.data()->*count)() : 0;
    return sum;
}

int TouchpanelConfigListModel::pageCount() const
{
    return sumOverConfigs(&TpConfig::pageCount);
}

int TouchpanelConfigListModel::widgetCount() const
{
    return sumOverConfigs(&TpConfig::widgetCount);
}

int TouchpanelConfigListModel::widgetItemCount() const
{
    return sumOverConfigs(&TpConfig::widgetItemCount);
}

int TouchpanelConfigListModel::pageIndex(const QSharedPointer<TpPage>& page) const
{
    if (!page)
        return -1;
    for (const QSharedPointer<TpConfig>& config : m_configs) {
        // The index is relative to its configuration, not to pages(): a page second in the third
        // configuration, and in no earlier one, gives 1.
        const int index = config ? config->pageIndex(page) : -1;
        if (index >= 0)
            return index;
    }
    return -1;
}

QHash<QSharedPointer<TpConfig>, QSharedPointer<TpConfig>> TouchpanelConfigListModel::createConfigHash()
{
    QHash<QSharedPointer<TpConfig>, QSharedPointer<TpConfig>> hash;
    hash.reserve(qMax(1, m_configs.size()));
    for (const QSharedPointer<TpConfig>& config : m_configs) {
        QSharedPointer<TpConfig> copy(new TpConfig(nullptr));
        if (config)
            copy->setName(config->getName());
        // The source pointer is the key, so a configuration listed twice ends with one entry, the
        // later copy replacing the earlier. A null entry becomes a null key whose copy is given no
        // name.
        hash.insert(config, copy);
    }
    return hash;
}
