#include "lists/projectzonecombobox.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectzonemodel.h"
#include "widgets/identityproxymodel.h"

ProjectZoneComboBox::ProjectZoneComboBox(QWidget* parent)
    : ProjectZoneComboBox(true, parent)
{
}

ProjectZoneComboBox::ProjectZoneComboBox(bool allowGlobal, QWidget* parent)
    : QComboBox(parent)
    , m_allowGlobal(allowGlobal)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProjectZoneComboBox::slotCurrentIndexChanged);
    m_proxy = new IdentityProxyModel(this);
    m_proxy->setEmptyItemDescription(tr("global"));
    setModel(m_proxy);
}

void ProjectZoneComboBox::setProject(Project* project)
{
    const bool wasBlocked = blockSignals(true);
    setCurrentIndex(0);
    if (m_project)
        disconnect(m_project, nullptr, this, nullptr);
    m_project = project;
    m_proxy->setSourceModel(project ? project->zoneModel() : nullptr);
    if (project)
        connect(project, &QObject::destroyed, this, [this] { setProject(nullptr); });
    blockSignals(wasBlocked);
    setProjectZone(QSharedPointer<ProjectZone>());
}

void ProjectZoneComboBox::setProjectZone(QSharedPointer<ProjectZone> zone)
{
    setCurrentIndex(zoneIndexModel(zone));
}

void ProjectZoneComboBox::setAllowGlobal(bool allowGlobal)
{
    m_allowGlobal = allowGlobal;
}

QSharedPointer<ProjectZone> ProjectZoneComboBox::zoneAtRow(int row) const
{
    if (row <= 0)
        return {};
    return m_proxy->data(m_proxy->index(row, 0), ProjectZoneModel::PointerRole).value<QSharedPointer<ProjectZone>>();
}

int ProjectZoneComboBox::zoneIndexModel(QSharedPointer<ProjectZone> zone) const
{
    if (!zone)
        return 0;
    for (int row = 1; row < m_proxy->rowCount(); ++row) {
        if (zoneAtRow(row) == zone)
            return row;
    }
    return -1;
}

QSharedPointer<ProjectZone> ProjectZoneComboBox::getCurrentProjectZone() const
{
    return zoneAtRow(currentIndex());
}

void ProjectZoneComboBox::slotCurrentIndexChanged(int)
{
    emit currentZoneChanged(getCurrentProjectZone());
}
