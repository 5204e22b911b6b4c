#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class Project;
class ProjectZone;
class User;

// The zones of a project with a user's two rights on each (control the zone, change its
// master level), and a last row that sets a right on every zone at once.
class UserZoneModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct UserZoneItem
    {
        QSharedPointer<ProjectZone> zone;
        bool allowed = false;
        bool master = false;
    };

    enum Column { NameColumn = 0, EnableColumn = 1, MasterColumn = 2 };

    UserZoneModel(Project* project, QSharedPointer<User> user, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setAllZonesEnabled(bool enabled);
    void setAllZonnesAllowMaster(bool allow);
    bool allZonesEnabled() const { return m_allEnabled; }
    bool allZonnesAllowMaster() const { return m_allMaster; }

    QList<QSharedPointer<ProjectZone>> availableZones() const;
    // The master right counts only on a zone the user may control.
    QList<QSharedPointer<ProjectZone>> availableZonesMaster() const;

private:
    bool isSelectAllRow(int row) const { return row == m_items.size(); }

    QList<UserZoneItem> m_items;
    bool m_allEnabled = false;
    bool m_allMaster = false;
};
