#pragma once

#include <QComboBox>
#include <QPointer>
#include <QSharedPointer>

class IdentityProxyModel;
class Project;
class ProjectZone;

// Picks a zone of the project; the leading row "global" stands for no zone.
class ProjectZoneComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ProjectZoneComboBox(QWidget* parent = nullptr);
    ProjectZoneComboBox(bool allowGlobal, QWidget* parent = nullptr);

    // The zone of the current row; null for "global" and when no row is current.
    QSharedPointer<ProjectZone> getCurrentProjectZone() const;
    // The row that setProjectZone() would select: 0 for null, -1 for a zone not listed.
    int zoneIndexModel(QSharedPointer<ProjectZone> zone) const;
    bool allowGlobal() const { return m_allowGlobal; }

public slots:
    // Lists the project's zones; without a project only "global" is left.
    void setProject(Project* project);
    void setProjectZone(QSharedPointer<ProjectZone> zone);
    void setAllowGlobal(bool allowGlobal);

signals:
    void currentZoneChanged(QSharedPointer<ProjectZone> zone);

private slots:
    void slotCurrentIndexChanged(int index);

private:
    QSharedPointer<ProjectZone> zoneAtRow(int row) const;

    QPointer<Project> m_project;
    bool m_allowGlobal = true;
    IdentityProxyModel* m_proxy = nullptr;
};
