#include "controller/settings/keyboardssubtab.h"

#include "model/project.h"

KeyboardsSubTab::KeyboardsSubTab(QWidget* parent)
    : QWidget(parent)
{
}

void KeyboardsSubTab::setProject(Project* project)
{
    m_project = project;
}

void KeyboardsSubTab::setDriverManager(DriverCommunicationGUImanager* manager)
{
    m_driverManager = manager;
}

Project* KeyboardsSubTab::project() const
{
    return m_project;
}
