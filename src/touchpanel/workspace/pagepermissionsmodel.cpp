/*
 * Keeps two parallel lists, the users and their check marks, joined by row number. The constructor
 * takes the first marks from the page, a view changes them through setData(), and selectedUsers()
 * gathers the result. The page is read once and not written, so applying the selection is left to
 * the caller.
 */
#include "touchpanel/workspace/pagepermissionsmodel.h"

#include "model/hardware/user.h"
#include "model/touchpanel/tppage.h"

PagePermissionsModel::PagePermissionsModel(QList<QSharedPointer<User>> users, TpPage* page, QObject* parent)
    : QAbstractListModel(parent)
    , m_users(users)
{
    const QList<QSharedPointer<User>> allowed = page ? page->users() : QList<QSharedPointer<User>>();
    // Appends one mark per user in list order, which keeps the rows of both lists in step. Users
    // match by shared pointer, so an equal name in another object does not count. Without a page
    // every mark starts off.
    for (const QSharedPointer<User>& user : qAsConst(m_users))
        m_checked.append(allowed.contains(user));
}

int PagePermissionsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_users.size(); }

// Column 0 holds the check mark and column 1 the name. A valid parent gives 0, as rows have no
// children.
int PagePermissionsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QModelIndex PagePermissionsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_users.size() || column < 0 || column > 1)
        return {};
    return createIndex(row, column);
}

QVariant PagePermissionsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_users.size())
        return {};
    if (index.column() == 1 && role == Qt::DisplayRole)
        return m_users.at(index.row())->getUsername();
    if (index.column() == 0 && role == Qt::CheckStateRole)
        return m_checked.at(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool PagePermissionsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_users.size())
        return false;
    // Only Qt::Checked sets the mark; a partially checked value clears it just as Qt::Unchecked
    // does.
    m_checked[index.row()] = Qt::CheckState(value.toInt()) == Qt::Checked;
    emit dataChanged(index, index, { Qt::CheckStateRole });
    return true;
}

Qt::ItemFlags PagePermissionsModel::flags(const QModelIndex&) const { return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable; }

QVariant PagePermissionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == 0 ? QString() : tr("User");
    return QAbstractListModel::headerData(section, orientation, role);
}

QList<QSharedPointer<User>> PagePermissionsModel::selectedUsers() const
{
    QList<QSharedPointer<User>> users;
    for (int row = 0; row < m_users.size(); ++row) {
        if (m_checked.at(row))
            users.append(m_users.at(row));
    }
    return users;
}
