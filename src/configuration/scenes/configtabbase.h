/*
 * Declares the base of a tab page that keeps two views and swaps them through a pair of slots.
 * Subclasses reach the views, the layout and the shared state as protected members and may
 * override the setters; activeSceneChanged reports a change of the preview scene.
 */
#pragma once

#include <QMainWindow>
#include <QSharedPointer>

class CustomGraphicsScene;
class GraphicProjectWidget;
class Project;
class ProjectScene;
class QAction;
class QGridLayout;
class QUndoStack;
class SliderConfigurationWidget;

// A tab page that shows either a read-only plan or the channel sliders (never both) of
// one preview scene.
class ConfigTabBase : public QMainWindow
{
    Q_OBJECT

public:
    explicit ConfigTabBase(QWidget* parent = nullptr);
    ~ConfigTabBase() override;

    QSharedPointer<ProjectScene> previewScene() const { return m_previewScene; }
    Project* project() const { return m_project; }
    GraphicProjectWidget* getGraphicProject() const { return m_plan; }
    CustomGraphicsScene* getGraphicsScene() const;
    SliderConfigurationWidget* getSliders() const { return m_sliders; }
    QAction* slidersAction() const { return m_slidersAction; }

    virtual void setProject(Project* project);
    virtual void setUndoStack(QUndoStack* undoStack);

public slots:
    virtual void setActiveScene(QSharedPointer<ProjectScene> scene);
    void slidersActionTriggered();
    void graphicsProjectActionTriggered();

signals:
    void activeSceneChanged(QSharedPointer<ProjectScene> scene);

protected:
    void changeEvent(QEvent* event) override;

    // A plain pointer that is not owned: whoever destroys the project has to set another one, or
    // null, first.
    Project* m_project = nullptr;
    GraphicProjectWidget* m_plan = nullptr;
    SliderConfigurationWidget* m_sliders = nullptr;
    QAction* m_slidersAction = nullptr;
    // Holds the plan and the sliders together in cell (0, 0).
    QGridLayout* m_layout = nullptr;
    QSharedPointer<ProjectScene> m_previewScene;

private:
    void retranslate();
};
