#include "simulationviews/simulationtab.h"

#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "simulationviews/abstractmodulesimulationwidget.h"
#include "widgets/widgetutils.h"

#include <QAction>
#include <QDockWidget>
#include <QScrollArea>
#include <QEvent>

SimulationTab::SimulationTab(QWidget* parent) : ConfigTabBase(parent)
{
    m_plan->setObjectName(QStringLiteral("Simulation tab graphics widget"));
    m_plan->setShowOnly(true);
    m_sliders->setReadOnly(true);
    m_sliders->setIgnoreZones(true);
}

// The docks belong to the main window.
SimulationTab::~SimulationTab() = default;

QDockWidget* SimulationTab::addDockWidget(AbstractModuleSimulationWidget* panel)
{
    auto* dock = new QDockWidget(panel->getModuleName(), m_mainWindow);
    // The panels share the side of the window: each scrolls down in its dock rather than
    // make the window taller or wider.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(panel);
    WidgetUtils::keepContentWidth(scroll);
    dock->setWidget(scroll);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_panelDocks.insert(panel, dock);
    connect(panel, &AbstractModuleSimulationWidget::moduleNameChanged, dock, &QWidget::setWindowTitle);
    registerDock(dock);
    return dock;
}

void SimulationTab::registerDock(QDockWidget* dock, bool first)
{
    const bool tabShown = isVisible();
    dock->toggleViewAction()->setEnabled(tabShown);
    dock->toggleViewAction()->setVisible(tabShown);
    if (first)
        m_docks.prepend(dock);
    else
        m_docks.append(dock);
    // The window owns the docks and may delete them first.
    connect(dock, &QObject::destroyed, this, [this, dock]() {
        m_docks.removeAll(dock);
        m_dockGeometry.remove(dock);
        m_dockShown.remove(dock);
        for (auto it = m_panelDocks.begin(); it != m_panelDocks.end();) {
            if (it.value() == dock)
                it = m_panelDocks.erase(it);
            else
                ++it;
        }
    });
    dock->hide();
    m_dockShown.insert(dock, false);
    if (m_mainWindow)
        m_mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
}

void SimulationTab::removeDock(AbstractModuleSimulationWidget* panel, QDockWidget* dock)
{
    if (m_mainWindow && dock)
        m_mainWindow->removeDockWidget(dock);
    if (panel)
        m_panelDocks.remove(panel);
    m_dockGeometry.remove(dock);
    m_dockShown.remove(dock);
    m_docks.removeAll(dock);
    if (dock)
        dock->deleteLater();
}

void SimulationTab::removeDockWidgetFromParams(AbstractModuleSimulationWidget* panel)
{
    // A panel without a dock leaves everything as it is.
    if (QDockWidget* dock = m_panelDocks.value(panel))
        removeDock(panel, dock);
}

void SimulationTab::removeDockWidget(QDockWidget* dock)
{
    // A dock the tab does not keep is left alone.
    if (!dock || (!m_docks.contains(dock) && !m_panelDocks.key(dock, nullptr)))
        return;
    m_docks.removeAll(dock);
    removeDock(m_panelDocks.key(dock, nullptr), dock);
}

void SimulationTab::setProject(Project* project)
{
    const QSharedPointer<ProjectScene> scene = previewScene();
    ConfigTabBase::setProject(project);
    m_plan->setProject(project);
    m_sliders->setProject(project);
    setActiveScene(scene);
}

void SimulationTab::setActiveScene(QSharedPointer<ProjectScene> scene)
{
    ConfigTabBase::setActiveScene(scene);
    getGraphicsScene()->setActiveScene(scene);
    m_sliders->setPreviewScene(scene);
    m_sliders->setReadOnly(true);
}

void SimulationTab::showEvent(QShowEvent* event)
{
    ConfigTabBase::showEvent(event);
    for (QDockWidget* dock : qAsConst(m_docks)) {
        if (m_dockShown.value(dock)) {
            const auto geometry = m_dockGeometry.constFind(dock);
            if (geometry != m_dockGeometry.cend())
                dock->restoreGeometry(geometry.value());
            dock->show();
        }
        dock->toggleViewAction()->setEnabled(true);
        dock->toggleViewAction()->setVisible(true);
    }
}

void SimulationTab::hideEvent(QHideEvent* event)
{
    ConfigTabBase::hideEvent(event);
    for (QDockWidget* dock : qAsConst(m_docks)) {
        const bool visible = dock->isVisible();
        m_dockShown.insert(dock, visible);
        if (visible)
            m_dockGeometry.insert(dock, dock->saveGeometry());
        dock->hide();
        dock->toggleViewAction()->setEnabled(false);
        dock->toggleViewAction()->setVisible(false);
    }
}

void SimulationTab::changeEvent(QEvent* event) { ConfigTabBase::changeEvent(event); }
