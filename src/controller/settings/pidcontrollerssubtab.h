/*
 * Declares a page that owns its loop editors through the widget tree and exposes project and
 * driver manager as properties.
 */
#pragma once

#include <QPointer>
#include <QList>
#include <QWidget>

class DriverCommunicationGUImanager;
class PIDControllerWidget;
class Project;

// The "PID controllers" settings page: one editor per PID loop of the project.
class PIDControllersSubTab : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)

public:
    // The number of editors is fixed; setProject leaves those beyond the project's loop count
    // without a loop.
    static constexpr int kEditors = 16;

    explicit PIDControllersSubTab(QWidget* parent = nullptr);

    Project* project() const;
    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    QList<PIDControllerWidget*> editors() const { return m_editors; }

public slots:
    void setProject(Project* project);
    void setDriverManager(DriverCommunicationGUImanager* driverManager);

signals:
    void projectChanged(Project* project);
    void driverManagerChanged(DriverCommunicationGUImanager* driverManager);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The position in the list equals the controller number counted from zero.
    QList<PIDControllerWidget*> m_editors;
    // Becomes null by itself when the project is deleted, so project() does not return a dangling
    // pointer.
    QPointer<Project> m_project;
    DriverCommunicationGUImanager* m_driverManager = nullptr;
};
