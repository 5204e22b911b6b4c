#include "controller/settings/dmxuniverselistmodel.h"

#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

DmxUniverseListModel::DmxUniverseListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    qRegisterMetaType<QSharedPointer<DMXoutConfig>>();
}

void DmxUniverseListModel::setProject(Project* project)
{
    if (project == m_project)
        return;
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        disconnect(this, nullptr, m_project, nullptr);
        if (const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings()) {
            disconnect(settings.data(), nullptr, this, nullptr);
            disconnect(this, nullptr, settings.data(), nullptr);
        }
    }
    beginResetModel();
    m_project = project;
    rebuild();
    endResetModel();
    if (m_project) {
        SystemSettings* settings = m_project->getSystemSettings().data();
        connect(settings, &SystemSettings::slaveDriverAdded, this, &DmxUniverseListModel::driverCountChanged,
                Qt::UniqueConnection);
        connect(settings, &SystemSettings::slaveDriverRemoved, this, &DmxUniverseListModel::driverCountChanged,
                Qt::UniqueConnection);
    }
}

void DmxUniverseListModel::driverCountChanged()
{
    beginResetModel();
    rebuild();
    endResetModel();
}

void DmxUniverseListModel::rebuild()
{
    m_lines.clear();
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    for (int d = 0; d < settings->getDriverCount(); ++d) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(d);
        if (!driver)
            continue;
        for (int l = 0; l < driver->getDmxLineCount(); ++l)
            m_lines.append(driver->getDmxLine(l));
    }
}

int DmxUniverseListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_lines.size();
}

QVariant DmxUniverseListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QSharedPointer<DMXoutConfig> line = m_lines.value(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QPointer<Driver> driver = line ? line->driver() : QPointer<Driver>();
        if (!line || !driver)
            return QStringLiteral("---");
        return QStringLiteral("%1 - line %2").arg(driver->getName()).arg(driver->getDmxLineIndex(line) + 1);
    }
    case DmxOutConfigRole:
        return QVariant::fromValue(line);
    default:
        return QVariant();
    }
}

Project* DmxUniverseListModel::project() const
{
    return m_project;
}
