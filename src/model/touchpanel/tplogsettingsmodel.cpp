/*
 * Keeps an ordered list of shared log settings and presents it to views as one row per setting.
 * Whole-list changes meet in setItems(), which resets the model, while adding and removing
 * announce single rows. Every change to the list sits between the matching begin and end calls,
 * which keeps attached views in step. Comparison and assignment between models work on the
 * settings' contents, with null entries allowed.
 */
#include "model/touchpanel/tplogsettingsmodel.h"

TpLogSettingsModel::TpLogSettingsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int TpLogSettingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant TpLogSettingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const QSharedPointer<TpLogSettingsItem>& item = m_items.at(index.row());
    switch (role) {
    case ConfigElementRole:
        // A plain pointer that does not keep the setting alive; the list still owns it.
        return QVariant::fromValue(item.data());
    case ConfigElementSharedPtrRole:
        // This variant shares ownership, so the setting outlives the removal of its row for as
        // long as the receiver holds it.
        return QVariant::fromValue(item);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TpLogSettingsModel::roleNames() const
{
    return {
        { ConfigElementRole, "configElement" },
        { ConfigElementNameRole, "configElementName" },
        { ConfigElementTypeRole, "configElementType" },
        { ConfigElementColorRole, "configElementColor" },
        { ConfigElementTextRole, "configElementText" },
        { ConfigElementEnabledRole, "configElementEnabled" },
        { ConfigElementStateRole, "configElementState" },
    };
}

QList<QSharedPointer<TpLogSettingsItem>> TpLogSettingsModel::items() const
{
    return m_items;
}

void TpLogSettingsModel::setItems(const QList<QSharedPointer<TpLogSettingsItem>>& items)
{
    // Shared pointers compare by address, so the early return needs the same objects in the same
    // order. Equal but separate settings still cause a reset.
    if (items == m_items)
        return;
    beginResetModel();
    m_items = items;
    endResetModel();
    emit itemsChanged(m_items);
}

void TpLogSettingsModel::clear()
{
    // On an empty model this does nothing, as the two empty lists compare equal and no signal is
    // sent.
    setItems({});
}

void TpLogSettingsModel::addItem()
{
    const int row = m_items.size();
    // The new row's number is the size before the append: with 3 settings it is row 3, given as
    // both first and last because one row is added.
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(QSharedPointer<TpLogSettingsItem>::create());
    endInsertRows();
}

void TpLogSettingsModel::removeItemAt(int index)
{
    // Leaves before beginRemoveRows, since announcing a row that does not exist would put views
    // out of step.
    if (index < 0 || index >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    m_items.removeAt(index);
    endRemoveRows();
}

void TpLogSettingsModel::removeItem(QSharedPointer<TpLogSettingsItem> item)
{
    // Finds the setting by address, not by content, and takes the first match if it is listed
    // twice. A setting that is not listed gives -1 and nothing happens.
    const int index = m_items.indexOf(item);
    if (index >= 0)
        removeItemAt(index);
}

bool TpLogSettingsModel::operator==(const TpLogSettingsModel& other) const
{
    if (m_items.size() != other.m_items.size())
        return false;
    for (int i = 0; i < m_items.size(); ++i) {
        const QSharedPointer<TpLogSettingsItem>& mine = m_items.at(i);
        const QSharedPointer<TpLogSettingsItem>& theirs = other.m_items.at(i);
        // Two non-null settings are compared by content. Otherwise the pointers are compared, so
        // two nulls match and a null beside a setting does not, without dereferencing either.
        if (mine && theirs ? *mine != *theirs : mine != theirs)
            return false;
    }
    return true;
}

TpLogSettingsModel& TpLogSettingsModel::operator=(const TpLogSettingsModel& other)
{
    QList<QSharedPointer<TpLogSettingsItem>> copies;
    copies.reserve(other.m_items.size());
    // Copies are made before setItems() touches this list, so even self-assignment reads intact
    // data. Null entries stay null and keep their position, and later edits in one model do not
    // reach the other.
    for (const QSharedPointer<TpLogSettingsItem>& item : other.m_items)
        copies.append(item ? item->copyShared() : item);
    setItems(copies);
    return *this;
}
