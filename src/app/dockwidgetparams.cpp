/*
 * Each save method copies one part of the dock's state into a member and the matching restore
 * method writes it back.
 */
#include "app/dockwidgetparams.h"

#include <QAction>
#include <QDockWidget>

DockWidgetParams::DockWidgetParams(QObject* parent) : QObject(parent) {}

void DockWidgetParams::saveGeometry()
{
    if (m_dock)
        m_geometry = m_dock->saveGeometry();
}

bool DockWidgetParams::saveVisible()
{
    // The dock's own state, also while the window itself is not on screen.
    m_visible = m_dock && !m_dock->isHidden();
    return m_visible;
}

void DockWidgetParams::restoreGeometry()
{
    // Until a geometry has been saved the array is empty, and the dock keeps its present place.
    if (m_dock && !m_geometry.isEmpty())
        m_dock->restoreGeometry(m_geometry);
}

void DockWidgetParams::restoreVisible()
{
    if (m_dock)
        m_dock->setVisible(m_visible);
}

QAction* DockWidgetParams::toggleViewAction() const { return m_dock ? m_dock->toggleViewAction() : nullptr; }
