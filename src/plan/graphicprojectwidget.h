/*
 * Declares a QFrame that ties a graphics scene and its view to rulers, a tool bar, navigation
 * buttons and a position dialog. The project and the undo stack come in through setters and are
 * held by QPointer, so both can turn null during the widget's life. The selection is held as
 * shared pointers; it comes in through slotSelectionChanged and can be read with
 * selectedProjectElements or followed through selectionChanged. Read-only and show-only are two
 * separate flags, each with its own setter.
 */
#pragma once

#include <QFrame>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>

// Forward declarations are enough because the header handles these classes only through pointers.
// Code that calls their members must include their own headers.
class CustomGraphicsScene;
class GraphicProjectRuler;
class NvGraphicsView;
class Project;
class ProjectElement;
class ProjectElementGroup;
class QAction;
class QActionGroup;
class QGridLayout;
class QPushButton;
class QShortcut;
class QSlider;
class QToolBar;
class QUndoStack;
class SetDeviceXYAngleDialog;
class UnitButton;

// The plan editor as one widget: the plan scene in its view with rulers and the unit
// button, a tool bar above, navigation buttons over the view and the cursor's coordinate
// text. The main window's plan is editable; the other tabs make theirs read-only or
// show-only.
class GraphicProjectWidget : public QFrame
{
    Q_OBJECT

public:
    explicit GraphicProjectWidget(QWidget* parent = nullptr);
    ~GraphicProjectWidget() override;

    void setProject(Project* project);
    Project* getProject() const;
    CustomGraphicsScene* getScene() const { return m_scene; }
    void setUndoStack(QUndoStack* undoStack);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setShowOnly(bool showOnly);
    bool isShowOnly() const { return m_showOnly; }
    QToolBar* getToolBar() const { return m_toolBar; }
    QWidget* getMainWidget() const { return m_mainWidget; }
    UnitButton* getUnitButton() const { return m_unitButton; }
    // The list comes back by value and its shared pointers count as owners, so a caller that
    // stores it keeps those elements alive even after they leave the project.
    QList<QSharedPointer<ProjectElement>> selectedProjectElements() const;
    void retranslateUi();

    // These getters hand out the stored pointers as they are, and every one of those members
    // starts as null.
    NvGraphicsView* getView() const { return m_view; }
    GraphicProjectRuler* getHorizontalRuler() const { return m_horizontalRuler; }
    GraphicProjectRuler* getVerticalRuler() const { return m_verticalRuler; }
    SetDeviceXYAngleDialog* getPositionDialog() const { return m_positionDialog; }
    QSlider* getBackgroundAlphaSlider() const { return m_backgroundAlphaSlider; }
    // The navigation buttons: up, down, left, right, zoom in, zoom out, centre.
    QList<QPushButton*> getNaviButtons() const;

    // Hosts insert their own actions before it.
    QAction* m_backgroundAlphaSeparator = nullptr;

signals:
    void selectionChanged(QList<QSharedPointer<ProjectElement>> selectedElements);
    void coordinatesString(QString text);

public slots:
    void slotSelectionChanged(QList<QSharedPointer<ProjectElement>> selection);
    void slotActiveProjectElementGroupChanged(QSharedPointer<ProjectElementGroup> group);
    void setUseCrosshair(bool useCrosshair);
    void redoCoordsOrigin();
    void setNaviButtons();

protected slots:
    void slotProjectBackgroundChanged();
    void createStatusString();
    void editElementPos();
    void disableUpdates(bool disable);
    void slotSelectMoveMode(bool checked);
    void slotProjectMove(bool checked);
    void slotRotateMode(bool checked);
    void slotZoomIn();
    void slotZoomOut();
    void slotGroupSelected();
    void projectSettingsTriggered();
    void slotShortcutZoomIn();
    void slotShortcutZoomOut();
    void slotSelectDeselectAll();
    void slotSelectAll();
    void slotDeselectAll();
    void slotInvertSelection();
    void slotShowZones(bool show);
    void slotBackgroundAlphaSlider(int value);

protected:
    // Qt calls this only for objects on which this widget was installed as event filter. Returning
    // true stops the event there, so the watched object never receives it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Without mouse tracking Qt sends move events only while a button is held. Moves over a child
    // widget go to that child first.
    void mouseMoveEvent(QMouseEvent* event) override;
    // Reached only when this widget has the focus, or when a focused child has ignored the key.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Qt reports a change of language here as an event, as it does for changes of style, font or
    // enabled state, so the event type has to be tested.
    void changeEvent(QEvent* event) override;

private:
    void createToolBar();
    void createNaviButtons();
    void resetTool();
    void panBy(double dx, double dy);
    void zoomFitCheck();
    void storeSelection(const QList<QSharedPointer<ProjectElement>>& selection);
    QList<QSharedPointer<ProjectElement>> allElements() const;

    bool m_readOnly = false;
    CustomGraphicsScene* m_scene = nullptr;
    NvGraphicsView* m_view = nullptr;
    UnitButton* m_unitButton = nullptr;
    GraphicProjectRuler* m_horizontalRuler = nullptr;
    GraphicProjectRuler* m_verticalRuler = nullptr;
    bool m_cursorInView = false;
    QToolBar* m_toolBar = nullptr;
    QAction* m_selectMoveAction = nullptr;
    QAction* m_moveProjectAction = nullptr;
    QAction* m_rotateAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
    QAction* m_gridAction = nullptr;
    QAction* m_snapToGridAction = nullptr;
    QAction* m_groupFixturesAction = nullptr;
    QAction* m_projectSettingsAction = nullptr;
    QAction* m_editPositionAction = nullptr;
    QSlider* m_backgroundAlphaSlider = nullptr;
    QAction* m_backgroundAlphaAction = nullptr;
    QAction* m_showZonesAction = nullptr;
    // A QActionGroup is exclusive unless told otherwise: checking one of its actions unchecks the
    // one checked before, which then emits toggled(false) as well.
    QActionGroup* m_toolGroup = nullptr;
    // If another shortcut or action active in the same context has the same key, Qt treats the key
    // as ambiguous and activated is not emitted.
    QShortcut* m_zoomInShortcut = nullptr;
    QShortcut* m_zoomOutShortcut = nullptr;
    QAction* m_snapSeparator = nullptr;
    QAction* m_editSeparator = nullptr;
    // A QPointer doesn't own its object and becomes null when that object is destroyed, so test
    // this one and m_project before each use.
    QPointer<QUndoStack> m_undoStack;
    QPointer<Project> m_project;
    QWidget* m_mainWidget = nullptr;
    QGridLayout* m_mainLayout = nullptr;
    bool m_showOnly = false;
    QPushButton* m_naviUpButton = nullptr;
    QPushButton* m_naviDownButton = nullptr;
    QPushButton* m_naviLeftButton = nullptr;
    QPushButton* m_naviRightButton = nullptr;
    QPushButton* m_naviZoomInButton = nullptr;
    QPushButton* m_naviZoomOutButton = nullptr;
    QPushButton* m_naviCenterButton = nullptr;
    bool m_zoomFitPending = false;
    // Holding shared pointers keeps the listed elements alive until the list is replaced or
    // cleared.
    QList<QSharedPointer<ProjectElement>> m_selectedElements;
    SetDeviceXYAngleDialog* m_positionDialog = nullptr;
    // The undo and redo connections of the last setUndoStack, dropped by the next one.
    QList<QMetaObject::Connection> m_undoConnections;
};
