#pragma once

// A window as the program's main window hosts the simulation: the tab among other tab
// pages of an inner main window, its control panel in a dock, the input docks around.

#include "simulationviews/driversimulatorwidget.h"
#include "simulationviews/simulationtab.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTabWidget>
#include <QTest>

namespace simtest {

struct SimulationHost
{
    QMainWindow window;
    QTabWidget* tabs = nullptr;
    QWidget* otherTab = nullptr;
    SimulationTab* tab = nullptr;
    DriverSimulatorWidget* panel = nullptr;
    QDockWidget* panelDock = nullptr;

    SimulationHost()
    {
        tabs = new QTabWidget(&window);
        otherTab = new QWidget;
        tabs->addTab(otherTab, QStringLiteral("Other"));
        tab = new SimulationTab(&window);
        tab->setMainWindow(&window);
        panel = new DriverSimulatorWidget(tab, &window);
        tabs->addTab(tab, QStringLiteral("Simulation"));
        window.setCentralWidget(tabs);
        panelDock = new QDockWidget(QStringLiteral("Simulation"), &window);
        panelDock->setWidget(panel);
        window.addDockWidget(Qt::LeftDockWidgetArea, panelDock);
        window.resize(1400, 900);
    }

    void setProject(Project* project)
    {
        tab->setProject(project);
        panel->setProject(project);
    }

    // Shows the window on the simulation tab.
    bool show()
    {
        window.show();
        tabs->setCurrentWidget(tab);
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace simtest
