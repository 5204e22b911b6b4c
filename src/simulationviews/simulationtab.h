#pragma once

#include "configuration/scenes/configtabbase.h"

#include <QByteArray>
#include <QList>
#include <QMap>

class AbstractModuleSimulationWidget;
class QDockWidget;

// The tab in which a simulation is watched: the engine's output scene on the read-only
// plan or the read-only channel sliders. The docks of the input panels and of the status
// list live in the window around the tabs; the tab shows them only while it is shown
// itself and brings back, where they were, those that were open when it was left.
class SimulationTab : public ConfigTabBase
{
    Q_OBJECT

public:
    explicit SimulationTab(QWidget* parent = nullptr);
    ~SimulationTab() override;

    QMainWindow* mainWindow() const { return m_mainWindow; }
    void setMainWindow(QMainWindow* mainWindow) { m_mainWindow = mainWindow; }

    // Makes, registers and returns the dock of an input panel (hidden at first).
    QDockWidget* addDockWidget(AbstractModuleSimulationWidget* panel);
    QDockWidget* dockOf(AbstractModuleSimulationWidget* panel) const { return m_panelDocks.value(panel); }
    void removeDockWidgetFromParams(AbstractModuleSimulationWidget* panel);
    void removeDockWidget(QDockWidget* dock);
    // Takes a dock into the tab's keeping: hidden, docked at the right, shown and hidden
    // with the tab from now on; first puts it ahead of the others.
    void registerDock(QDockWidget* dock, bool first = false);

    // Every dock shown and hidden with the tab, and whether each comes back with it. The
    // control panel registers its status dock here.
    QList<QDockWidget*>& docks() { return m_docks; }
    QMap<QDockWidget*, bool>& dockShown() { return m_dockShown; }

    void setProject(Project* project) override;

public slots:
    void setActiveScene(QSharedPointer<ProjectScene> scene) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void removeDock(AbstractModuleSimulationWidget* panel, QDockWidget* dock);

    QMainWindow* m_mainWindow = nullptr;
    QMap<AbstractModuleSimulationWidget*, QDockWidget*> m_panelDocks;
    QList<QDockWidget*> m_docks;
    QMap<QDockWidget*, QByteArray> m_dockGeometry;
    QMap<QDockWidget*, bool> m_dockShown;
};
