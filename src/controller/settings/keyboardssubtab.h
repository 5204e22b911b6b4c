#pragma once

#include <QPointer>
#include <QWidget>

class DriverCommunicationGUImanager;
class Project;

// The "External modules" page: the modules behind the controller's hub.
class KeyboardsSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardsSubTab(QWidget* parent = nullptr);

    void setProject(Project* project);
    void setDriverManager(DriverCommunicationGUImanager* manager);

    Project* project() const;
    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }

private:
    QPointer<Project> m_project;
    DriverCommunicationGUImanager* m_driverManager = nullptr;
};
