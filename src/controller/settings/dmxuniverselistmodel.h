#pragma once

#include "model/hardware/dmxoutconfig.h"

#include <QPointer>
#include <QAbstractListModel>
#include <QSharedPointer>

class Project;

// Every DMX output line of the project, the master's lines first, then each slave's.
class DmxUniverseListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { DmxOutConfigRole = Qt::UserRole + 1 };

    explicit DmxUniverseListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    Project* project() const;

public slots:
    void setProject(Project* project);

private slots:
    void driverCountChanged();

private:
    void rebuild();

    QPointer<Project> m_project;
    QList<QSharedPointer<DMXoutConfig>> m_lines;
};
