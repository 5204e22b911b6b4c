#pragma once

#include <QByteArray>
#include <QObject>

class QAction;
class QDockWidget;

// One dock of the main window with the visibility and geometry it is to get back when a
// tab that uses it comes again.
class DockWidgetParams : public QObject
{
    Q_OBJECT

public:
    explicit DockWidgetParams(QObject* parent = nullptr);

    QDockWidget* dock() const { return m_dock; }
    void setDock(QDockWidget* dock) { m_dock = dock; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    QByteArray geometry() const { return m_geometry; }

    void saveGeometry();
    // Remembers whether the dock is shown now and returns it.
    bool saveVisible();
    void restoreGeometry();
    void restoreVisible();
    QAction* toggleViewAction() const;

private:
    QDockWidget* m_dock = nullptr;
    bool m_visible = true;
    QByteArray m_geometry;
};
