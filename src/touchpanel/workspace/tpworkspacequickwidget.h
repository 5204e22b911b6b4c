#pragma once

#include "touchpanel/quick/tpbasequickwidget.h"

#include <array>

class CppUtils;
class Project;
class QShortcut;
class TpWorkspace;

// The page editor's surface: the workspace QML, whose root item is the controller, and the
// keyboard shortcuts it publishes to QML (they fire only while this widget has the focus).
class TpWorkspaceQuickWidget : public TpBaseQuickWidget
{
    Q_OBJECT

public:
    explicit TpWorkspaceQuickWidget(QWidget* parent = nullptr);

    Project* project() const { return m_project; }
    void setProject(Project* project);

    TpWorkspace* workspaceItem() const;

    QShortcut* copyShortcut() const { return m_copyShortcut; }
    QShortcut* pasteShortcut() const { return m_pasteShortcut; }
    QShortcut* duplicateShortcut() const { return m_duplicateShortcut; }
    QShortcut* deleteShortcut() const { return m_deleteShortcut; }
    QShortcut* upShortcut() const { return m_upShortcut; }
    QShortcut* downShortcut() const { return m_downShortcut; }
    QShortcut* leftShortcut() const { return m_leftShortcut; }
    QShortcut* rightShortcut() const { return m_rightShortcut; }
    QShortcut* escShortcut() const { return m_escShortcut; }
    QShortcut* editShortcut() const { return m_editShortcut; }

private slots:
    // A wireframe switch for looking at the scene's geometry: nothing connects these; with
    // beforeRendering on the quick window's signal, each toggle steps through point, line
    // and fill drawing.
    void toggleRenderMode();
    void beforeRendering();

private:
    QShortcut* makeShortcut(const QKeySequence& key);

    // GL_POINT, GL_LINE, GL_FILL.
    static constexpr std::array<quint16, 3> polygonModes{ { 0x1B00, 0x1B01, 0x1B02 } };
    quint16 m_polygonMode = 0x1B02;
    Project* m_project = nullptr;
    QShortcut* m_copyShortcut = nullptr;
    QShortcut* m_pasteShortcut = nullptr;
    QShortcut* m_duplicateShortcut = nullptr;
    QShortcut* m_deleteShortcut = nullptr;
    QShortcut* m_upShortcut = nullptr;
    QShortcut* m_downShortcut = nullptr;
    QShortcut* m_leftShortcut = nullptr;
    QShortcut* m_rightShortcut = nullptr;
    QShortcut* m_escShortcut = nullptr;
    QShortcut* m_editShortcut = nullptr;
};
