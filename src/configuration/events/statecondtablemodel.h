#pragma once

#include "model/eventaction.h"
#include "model/projectstatus.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>

class Project;

// One status per row with the condition chosen for it: ignore, when set, when unset.
// In the simulation the same rows hold on (when set) or off (when unset).
class StateCondTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Roles { ConditionRole = Qt::UserRole + 1, StatusRole, StatusAndConditionRole };
    Q_ENUM(Roles)
    enum Columns { StatusColumn = 0, LimitColumn = 1 };
    Q_ENUM(Columns)

    using Entry = QPair<QSharedPointer<ProjectStatus>, EventAction::StateCond>;

    explicit StateCondTableModel(QObject* parent = nullptr);

    QList<Entry> statuses() const { return m_statuses; }
    void setStatuses(const QList<Entry>& statuses);

    // The rows that are not ignored: true when set.
    QHash<QSharedPointer<ProjectStatus>, bool> getSet() const;
    // Every status of the project, set when the hash holds it as true, else unset.
    void setSet(Project* project, QHash<QSharedPointer<ProjectStatus>, bool> values);
    // Every row, ignored ones included.
    QMap<QSharedPointer<ProjectStatus>, EventAction::StateCond> statusMap() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Entry> m_statuses;
};
