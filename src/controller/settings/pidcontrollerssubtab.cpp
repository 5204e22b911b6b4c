/*
 * Lays out a fixed set of loop editors in a scroll area and hands each one the project, its loop
 * and the driver manager. An editor's place in m_editors is the index of its loop. Repeated calls
 * with the same project or manager return early, so loops added to a project already set do not
 * show up through setProject.
 */
#include "controller/settings/pidcontrollerssubtab.h"

#include "controller/settings/pidcontrollerwidget.h"
#include "model/project.h"
#include "widgets/nvscrollarea.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

PIDControllersSubTab::PIDControllersSubTab(QWidget* parent)
    : QWidget(parent)
{
    auto* area = new NvScrollArea(QSize(16777215, 16777215), this);
    area->setWidgetResizable(true);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* content = new QWidget(area);
    auto* grid = new QGridLayout(content);
    for (int n = 1; n <= kEditors; ++n) {
        auto* editor = new PIDControllerWidget(n - 1, tr("PID Controller %1").arg(n), content);
        // Two editors to a row: n = 1 lands in row 0, column 0, and n = 4 in row 1, column 1.
        grid->addWidget(editor, (n - 1) / 2, (n - 1) % 2);
        m_editors.append(editor);
    }
    area->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

void PIDControllersSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The editors keep whatever title they were given, so the numbered titles are translated
        // again here.
        for (int i = 0; i < m_editors.size(); ++i)
            m_editors.at(i)->setTitle(tr("PID Controller %1").arg(i + 1));
    }
}

void PIDControllersSubTab::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    if (!m_project) {
        for (PIDControllerWidget* editor : qAsConst(m_editors))
            editor->setProject(nullptr);
        return;
    }
    const int loops = qMin(m_project->getPIDControllerCount(), int(m_editors.size()));
    for (int i = 0; i < m_editors.size(); ++i) {
        PIDControllerWidget* editor = m_editors.at(i);
        // The project goes first, because setPidController works out the ranges of the number
        // boxes from the editor's project.
        editor->setProject(m_project);
        // An editor without a loop of this project edits none, never one of another project.
        editor->setPidController(i < loops ? m_project->getPIDControllerAt(i) : QSharedPointer<PIDController>());
    }
    emit projectChanged(m_project);
}

void PIDControllersSubTab::setDriverManager(DriverCommunicationGUImanager* driverManager)
{
    if (driverManager == m_driverManager)
        return;
    m_driverManager = driverManager;
    for (PIDControllerWidget* editor : qAsConst(m_editors))
        editor->setDriverManager(m_driverManager);
    emit driverManagerChanged(m_driverManager);
}

Project* PIDControllersSubTab::project() const
{
    return m_project;
}
