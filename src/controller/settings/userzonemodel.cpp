/*
 * Builds a three-column table from a project's zones and a user's rights, and holds edits in its
 * own copy of those rights. The constructor reads the user once; after that, setData changes only
 * m_items and the two select-all flags, and nothing is written back to the user. A caller collects
 * the outcome through availableZones and availableZonesMaster. Row m_items.size() is the
 * select-all row, so every row check must allow for one row more than there are zones.
 */
#include "controller/settings/userzonemodel.h"

#include "model/hardware/projectzone.h"
#include "model/hardware/user.h"
#include "model/project.h"

UserZoneModel::UserZoneModel(Project* project, QSharedPointer<User> user, QObject* parent)
    : QAbstractTableModel(parent)
{
    // Without a project the model still has one row, the select-all row.
    if (!project)
        return;
    // A null user yields empty lists, so each zone starts with both rights off.
    const QList<QSharedPointer<ProjectZone>> allowed = user ? user->getAllowedZones() : QList<QSharedPointer<ProjectZone>>();
    const QList<QSharedPointer<ProjectZone>> masters =
        user ? user->getAllowedMasterZones() : QList<QSharedPointer<ProjectZone>>();
    for (const QSharedPointer<ProjectZone>& zone : project->getProjectZoneList()) {
        UserZoneItem item;
        item.zone = zone;
        // QSharedPointer compares by address, so a right is found only if the user and the project
        // share the same zone objects.
        item.allowed = allowed.contains(zone);
        item.master = masters.contains(zone);
        m_items.append(item);
    }
}

int UserZoneModel::rowCount(const QModelIndex& parent) const
{
    // The extra row is the select-all row: 3 zones give 4 rows, with select-all at row 3. A valid
    // parent has no children, as a flat table requires.
    return parent.isValid() ? 0 : m_items.size() + 1;
}

int UserZoneModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant UserZoneModel::data(const QModelIndex& index, int role) const
{
    // The test is > and not >=, because the row equal to the size is the select-all row. That row
    // must be handled before m_items.at(), which has no such element.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() > m_items.size())
        return QVariant();
    if (isSelectAllRow(index.row())) {
        switch (index.column()) {
        case NameColumn: return tr("Select all zones");
        case EnableColumn: return m_allEnabled;
        case MasterColumn: return m_allMaster;
        default: return QVariant();
        }
    }
    const UserZoneItem& item = m_items.at(index.row());
    switch (index.column()) {
    case NameColumn: return item.zone ? item.zone->getName() : QString();
    case EnableColumn: return item.allowed;
    case MasterColumn: return item.master;
    default: return QVariant();
    }
}

QVariant UserZoneModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case NameColumn: return tr("Zones");
        case EnableColumn: return tr("Enable");
        case MasterColumn: return tr("Master");
        default: break;
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags UserZoneModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() > m_items.size())
        return Qt::NoItemFlags;
    // The select-all row stays enabled in each column; for a zone, only the Master cell depends on
    // another value.
    if (isSelectAllRow(index.row()) || index.column() != MasterColumn)
        return Qt::ItemIsEnabled;
    // The Master cell is greyed out until the zone itself is enabled.
    return m_items.at(index.row()).allowed ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool UserZoneModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Writing the value already shown is refused, so it emits no signal and returns false.
    if (!index.isValid() || index.column() == NameColumn || index.row() > m_items.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole) || data(index, Qt::DisplayRole) == value)
        return false;
    const bool on = value.toBool();
    if (isSelectAllRow(index.row())) {
        if (index.column() == EnableColumn)
            setAllZonesEnabled(on);
        else
            setAllZonnesAllowMaster(on);
    } else {
        UserZoneItem& item = m_items[index.row()];
        if (index.column() == EnableColumn) {
            // One zone switched off means "all" no longer holds. Switching zones on one by one
            // does not set the flag again; only setAllZonesEnabled does.
            if (!on)
                m_allEnabled = false;
            // The master flag is left as it is, so it comes back into effect if the zone is
            // enabled again.
            item.allowed = on;
        } else {
            if (!on)
                m_allMaster = false;
            item.master = on;
        }
    }
    // The whole table is reported because one edit can reach other cells: select-all changes a
    // full column, and Enable also decides whether the Master cell beside it is enabled.
    emit dataChanged(this->index(0, 0), this->index(m_items.size(), 2));
    return true;
}

void UserZoneModel::setAllZonesEnabled(bool enabled)
{
    // Emits no signal itself; setData does that after the call.
    for (UserZoneItem& item : m_items)
        item.allowed = enabled;
    m_allEnabled = enabled;
}

void UserZoneModel::setAllZonnesAllowMaster(bool allow)
{
    // Sets the flag on disabled zones too; availableZonesMaster filters those out.
    for (UserZoneItem& item : m_items)
        item.master = allow;
    m_allMaster = allow;
}

QList<QSharedPointer<ProjectZone>> UserZoneModel::availableZones() const
{
    QList<QSharedPointer<ProjectZone>> zones;
    for (const UserZoneItem& item : m_items) {
        if (item.allowed)
            zones.append(item.zone);
    }
    return zones;
}

QList<QSharedPointer<ProjectZone>> UserZoneModel::availableZonesMaster() const
{
    QList<QSharedPointer<ProjectZone>> zones;
    for (const UserZoneItem& item : m_items) {
        if (item.master && item.allowed)
            zones.append(item.zone);
    }
    return zones;
}
