#pragma once

#include "model/namedentity.h"

#include <QByteArray>
#include <QList>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>

class DeviceLibrary;
class ProjectElement;
class ProjectScene;
class ProjectStatus;
class SystemSettings;

// One installation for one controller family.
class Project : public NamedEntity
{
    Q_OBJECT

public:
    explicit Project(const QString& driverType, QObject* parent = nullptr);
    ~Project() override;

    QString getDriverType() const { return m_driverType; }
    // The controllers, lines and inputs of the project, made for its family.
    QSharedPointer<SystemSettings> getSystemSettings() const { return m_systemSettings; }

    // Scenes: a scene added or inserted belongs to the project until it is removed.
    int getProjectScenesCount() const { return m_scenes.size(); }
    QSharedPointer<ProjectScene> getProjectSceneAt(int index) const { return m_scenes.value(index); }
    int getProjectSceneIndex(const QSharedPointer<ProjectScene>& scene) const { return m_scenes.indexOf(scene); }
    bool containsProjectScene(const QString& name) const;
    QList<QSharedPointer<ProjectScene>> getProjectSceneList() const { return m_scenes; }

    // Statuses, in the user's order.
    int getProjectStatusCount() const { return m_statuses.size(); }
    QSharedPointer<ProjectStatus> getProjectStatusAt(int index) const { return m_statuses.value(index); }
    int getProjectStatusIndex(const QSharedPointer<ProjectStatus>& status) const { return m_statuses.indexOf(status); }

    // Plan elements, in project order.
    QList<QSharedPointer<ProjectElement>> getElementList() const { return m_elements; }
    int getProjectElementsCount() const { return m_elements.size(); }
    QSharedPointer<ProjectElement> getProjectElementAt(int index) const { return m_elements.value(index); }
    // The fixtures of the plan elements, saved with the project.
    DeviceLibrary* getProjectDeviceLibrary() const { return m_deviceLibrary.data(); }

    // Whole font files used by the project's touch-panel texts, in the order added.
    QList<QByteArray> embeddedFonts() const { return m_embeddedFonts; }
    void setEmbeddedFonts(const QList<QByteArray>& fonts) { m_embeddedFonts = fonts; }

public slots:
    void setDriverType(const QString& driverType);
    void addProjectScene(QSharedPointer<ProjectScene> scene);
    // `index` must lie within 0 to the count.
    void insertProjectScene(int index, QSharedPointer<ProjectScene> scene);
    // `index` must be a valid row.
    void removeProjectSceneAt(int index);
    void addProjectStatus(QSharedPointer<ProjectStatus> status);
    void insertProjectStatus(int index, QSharedPointer<ProjectStatus> status);
    void removeProjectStatusAt(int index);
    // Appends the element; its fixture joins the project's library unless an equal one is there.
    void addProjectElement(QSharedPointer<ProjectElement> element);

signals:
    void ProjectSceneAdded(int index);
    void ProjectSceneRemoved(int index, QSharedPointer<ProjectScene> scene);
    void projectStatusAdded(int index);
    void projectStatusRemoved(int index, QSharedPointer<ProjectStatus> status);
    void ProjectElementAdded(int index);

private:
    QString m_driverType;
    QList<QByteArray> m_embeddedFonts;
    QSharedPointer<SystemSettings> m_systemSettings;
    QList<QSharedPointer<ProjectScene>> m_scenes;
    QList<QSharedPointer<ProjectStatus>> m_statuses;
    QList<QSharedPointer<ProjectElement>> m_elements;
    QScopedPointer<DeviceLibrary> m_deviceLibrary;
};
