/*
 * Holds one project's plan as a QGraphicsScene and converts between plan metres and scene pixels,
 * so that views, tools and rulers share a single offset and zoom. Elements and their items are
 * tied together by two hashes that are looked up in opposite directions, while a mode and a
 * variant select the tool that is active. Outside changes to the project, its zones, the active
 * scene and the undo stack come in through slots; selection, zoom and offset go out as signals.
 * Layout has two separate conditions: a flag that enables it and a timer that shows whether a pass
 * is still waiting.
 */
#pragma once

#include "effects/abstracteffect.h"
#include "model/hardware/fixture.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>
#include <QTimer>
#include <QUndoStack>

#include <memory>

class EffectPreview;
class Project;
class ProjectElement;
class ProjectElementGroup;
class ProjectScene;
class ProjectZone;
class ProjectZoneGraphics;
class QGraphicsLineItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QUndoCommand;
class RsizeableRectGraphicsItem;

// The plan of a project: one item per fixture, the zones, the plan rectangle with its
// background, grid, origin lines, crosshair, rubber band, the resize frame and the
// picture of an effect. No view transform is used: a plan point p (metres) stands at
// scene point (p + offset) x zoom, and a layout pass places every item from that.
class CustomGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum SceneMode {
        SelectMode = 0,
        SelectMoveMode = 1,
        ProjectMoveMode = 2,
        ZoomInMode = 3,
        ZoomOutMode = 4,
        RotateMode = 5,
        AddGroupMode = 6,
        EditGroupMode = 7,
        AddDeviceMode = 8,
        EffectMode = 9,
        EditZoneMode = 10,
        AddZoneMode = 11,
        DrawZoneMode = 12
    };
    // Q_ENUM registers the enumerators with Qt's meta-object system, so their names and numbers
    // can be read at run time. Renaming or renumbering one therefore shows outside the C++ code as
    // well.
    Q_ENUM(SceneMode)

    enum SceneModeVariant {
        // This is also the default argument of setMode, so a call that names only a mode passes
        // NoVariant and not the variant currently in force. A caller that wants to keep the
        // variant has to pass it again.
        NoVariant = 0,
        RotateInPlace = 1,
        RotateAroundElement = 2,
        RotateAroundCursor = 3,
        RotateAroundCenter = 4
    };
    Q_ENUM(SceneModeVariant)

    // Zoom, in scene pixels per metre, stays within these bounds whatever the wheel, the
    // tools or a fit ask for, so positions stay finite.
    static constexpr double kMinZoom = 1.0e-6;
    // Both bounds are positive, so a zoom kept between them can be divided by when a scene point
    // is turned back into metres.
    static constexpr double kMaxZoom = 1.0e6;
    // No more grid lines than this in either direction.
    static constexpr int kMaxGridLines = 5000;

    explicit CustomGraphicsScene(QObject* parent = nullptr);
    ~CustomGraphicsScene() override;

    void setProject(Project* project);
    Project* getProject() const;
    void setUndoStack(QUndoStack* stack);
    QUndoStack* getUndoStack() const;

    // Coordinates and zoom.
    QPointF mapToProject(const QPointF& scenePoint) const;
    // Adds the offset first and multiplies by the zoom afterwards. With offset (1, 2) and zoom 50,
    // plan point (3, 4) lands on scene point (200, 300); mapToProject has to undo the two steps in
    // reverse order, 200 / 50 - 1 = 3 and 300 / 50 - 2 = 4.
    QPointF mapFromProject(const QPointF& projectPoint) const;
    QRectF getProjectRect() const;
    QPointF getOffset() const { return m_offset; }
    void setOffset(QPointF offset);
    double getZoom() const { return m_zoom; }
    void setZoom(double zoom);
    void setMouseZoom(double newZoom, QPointF scenePos);
    QPointF snapPointToGrid(const QPointF& point) const;

    // Modes.
    void setMode(SceneMode mode, SceneModeVariant variant = NoVariant);
    SceneMode getSceneMode() const { return m_mode; }
    SceneModeVariant getSceneModeVariant() const { return m_variant; }
    SceneMode getPreviousMode() const { return m_previousMode; }
    void addElement(const Fixture& fixture);
    void addElementsGroup(ProjectElementGroup* group);
    bool addDevice(const Fixture& fixture, QPointF position);

    // Selection.
    QList<QSharedPointer<ProjectElement>> selectedProjectElements() const { return m_selectedElements; }
    void clearSelectionCuston();
    QSharedPointer<ProjectElement> elementAt(QPointF scenePoint) const;

    // Zones.
    void setActiveProjectZone(QSharedPointer<ProjectZone> zone);
    QSharedPointer<ProjectZone> getActiveZone() const { return m_activeZone; }
    // The list getters return copies of the lists. Adding to or removing from a returned list does
    // not change the scene, but the shared pointers inside still lead to the same zones or
    // elements.
    QList<QSharedPointer<ProjectZone>> getActiveZones() const { return m_activeZones; }
    QList<ProjectZoneGraphics*> getZoneGraphics() const { return m_zoneGraphics; }

    // Shown values and display settings.
    QSharedPointer<ProjectScene> getActiveScene() const { return m_activeScene; }
    bool isCrosshairUsed() const { return m_useCrosshair; }
    bool isGridShown() const { return m_showGrid; }
    bool isSnapToGrid() const { return m_snapToGrid; }
    bool isShowAddressed() const { return m_showAddressed; }
    void setBackgroundImageAlpha(double alpha);
    double getBackgroundImageAlpha() const { return m_backgroundOpacity; }

    // Effects and template groups.
    void setAbstractEffect(AbstractEffect* effect, bool reset);
    AbstractEffect* getAbstractEffect() const;
    void setProjectElementGroup(QSharedPointer<ProjectElementGroup> group);
    QSharedPointer<ProjectElementGroup> getEditedGroup() const { return m_editedGroup; }
    void setMasterGraphicsScene(bool master);
    bool isMasterGraphicsScene() const { return m_masterScene; }
    void setWidgetsForSize(QList<QWidget*> widgets);
    QList<QWidget*> getWidgetsForSize() const { return m_widgetsForSize; }

    // The scene's own items, for the views, the rulers and the tests.
    RsizeableRectGraphicsItem* getResizeFrame() const { return m_resizeFrame; }
    // The item pointers are lent, not given away. A QGraphicsScene deletes the items it holds when
    // it is cleared or destroyed, so a caller should neither delete them nor keep them longer than
    // that.
    QGraphicsRectItem* getPlanItem() const { return m_planItem; }
    QGraphicsPixmapItem* getBackgroundItem() const { return m_backgroundItem; }
    QGraphicsPixmapItem* getEffectItem() const { return m_effectItem; }
    QGraphicsRectItem* getRubberBandItem() const { return m_rubberBandItem; }
    QGraphicsLineItem* getHorizontalCrosshair() const { return m_crosshairH; }
    QGraphicsLineItem* getVerticalCrosshair() const { return m_crosshairV; }
    QGraphicsLineItem* getHorizontalOriginLine() const { return m_originH; }
    QGraphicsLineItem* getVerticalOriginLine() const { return m_originV; }
    QList<QGraphicsLineItem*> getVerticalGridLines() const { return m_verticalGridLines; }
    QList<QGraphicsLineItem*> getHorizontalGridLines() const { return m_horizontalGridLines; }
    QGraphicsItem* itemOfElement(const QSharedPointer<ProjectElement>& element) const;
    // The reverse lookup of itemOfElement. Items that stand for no element, such as grid lines or
    // the rubber band, have no counterpart among the elements.
    QSharedPointer<ProjectElement> elementOfItem(QGraphicsItem* item) const;
    QList<QSharedPointer<ProjectElement>> getCopyBuffer() const { return m_copyBuffer; }
    int getGroupPlacementStep() const { return m_groupStep; }
    int getEffectAreaState() const { return m_effectState; }
    QPointF getMousePosition() const { return m_mousePos; }
    bool isLayoutEnabled() const { return m_layoutEnabled; }
    // True while the layout timer runs. It says nothing about isLayoutEnabled, which reads a
    // separate flag.
    bool isLayoutPending() const { return m_layoutTimer.isActive(); }

signals:
    void selectionChanged(QList<QSharedPointer<ProjectElement>> selectedElements);
    void addGroupBegin();
    void addGroupEnd();
    void disableUpdates(bool disable);
    void zoomChanged(double zoom);
    void offsetChanged(QPointF offset);

public slots:
    void slotSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection);
    void setActiveProjectZones(QList<QSharedPointer<ProjectZone>> activeZones);
    void setShowGrid(bool showGrid);
    void setSnapToGrid(bool snapToGrid);
    void setActiveScene(QSharedPointer<ProjectScene> scene);
    // Shows the Configuration tab's preview, redrawing on its changes.
    void setPreview(EffectPreview* preview);
    void calculateItems();
    void setShowAddressed(bool showAddressed);
    void setUseCrosshair(bool useCrosshair);
    void recalculateZoom();
    void mouseEntered();
    void mouseLeaved();

private slots:
    void zoneElementMoved();
    void slotProjectElementAdded(int index);
    void slotProjectElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements);
    // Receives the element along with its index, so the handler can find the matching item without
    // looking the index up in a list that may already have changed.
    void slotProjectElementRemoved(int index, QSharedPointer<ProjectElement> element);
    void slotUndoStack(int idx);
    void slotProjectZoneAdded(int index);
    void slotProjectZoneRemoved(int index);
    void clearProject();
    void slotBackgroundChanged();
    void slotProjectElementGroupRemoved(int index, QSharedPointer<ProjectElementGroup> group);
    void _calculateItems();
    void activeSceneChanged(int driver, int channel, int value);
    void updateAppearance();

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // QGraphicsScene's own mouse handlers are what pass events on to the items. An override that
    // returns without calling the base version keeps the items from seeing that event.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    // Tells the zone drawings when the element moves (master scene only).
    void followElement(const QSharedPointer<ProjectElement>& element, bool follow);
    void addElementItem(const QSharedPointer<ProjectElement>& element);
    void itemSetSelected(QGraphicsItem* item, bool selected);
    void clearItemSelection();
    void storeZoom(double zoom);
    bool isOwnItem(QGraphicsItem* item) const;
    bool gridUsable() const;
    void fitEffectPicture();
    // Escape during a group placement: takes back only what the placement pushed.
    void leaveGroupPlacement();
    // Ends a placement in progress without undoing it; frees a group never placed.
    void abandonGroupPlacement();
    void pushCommand(QUndoCommand* command);
    void pasteElements();
    void rotateSelection(QGraphicsSceneWheelEvent* event);
    void pressEffectArea(QGraphicsSceneMouseEvent* event, const QPointF& p);
    QWidget* dialogParent() const;

    // In plan metres, because it is added before the zoom is applied. Changing the zoom thus
    // leaves the stored offset valid, and one metre more of offset moves the items by 50 pixels at
    // zoom 50.
    QPointF m_offset;
    double m_zoom = 1.0;
    const double m_zoomFactor = 1.1;
    // The QPointer members do not own their objects and turn null by themselves when those are
    // deleted elsewhere. Test them before each use, even if they were set earlier.
    QPointer<Project> m_project;
    QPointer<QUndoStack> m_undoStack;
    QGraphicsRectItem* m_planItem = nullptr;
    QGraphicsPixmapItem* m_backgroundItem = nullptr;
    double m_backgroundScale = 1.0;
    double m_backgroundOpacity = 1.0;
    bool m_showGrid = false;
    bool m_snapToGrid = false;
    QList<QGraphicsLineItem*> m_verticalGridLines;
    QList<QGraphicsLineItem*> m_horizontalGridLines;
    QGraphicsLineItem* m_originV = nullptr;
    QGraphicsLineItem* m_originH = nullptr;
    RsizeableRectGraphicsItem* m_resizeFrame = nullptr;
    bool m_frameDrag = false;
    QSharedPointer<ProjectElementGroup> m_editedGroup;
    int m_effectState = 0;
    QPointer<AbstractEffect> m_effect;
    QPointer<EffectPreview> m_preview;
    QGraphicsPixmapItem* m_effectItem = nullptr;
    QSharedPointer<ProjectZone> m_activeZone;
    QList<QSharedPointer<ProjectZone>> m_activeZones;
    QList<ProjectZoneGraphics*> m_zoneGraphics;
    // Holds raw item pointers, as do m_childItems and both hashes below. An item that gets deleted
    // has to leave these containers too, or a later pass would follow a dangling pointer.
    QList<QGraphicsItem*> m_pressSelection;
    QPointF m_rubberBandStart;
    QPointF m_rubberBandEnd;
    QRectF m_rubberBandRect;
    QGraphicsRectItem* m_rubberBandItem = nullptr;
    bool m_rubberBandToggles = false;
    // This hash and m_elementToItem hold the same pairs in opposite directions, so an insertion or
    // a removal has to be made in both. The shared pointers also keep an element alive for as long
    // as its entry stays here.
    QHash<QGraphicsItem*, QSharedPointer<ProjectElement>> m_itemToElement;
    QHash<QSharedPointer<ProjectElement>, QGraphicsItem*> m_elementToItem;
    QList<QSharedPointer<ProjectElement>> m_copyBuffer;
    QList<QGraphicsItem*> m_childItems;
    QPointF m_mousePos;
    QPointF m_pastePos;
    QPointF m_pressPos;
    int m_groupStep = 0;
    // A raw pointer beside the shared one below. Nothing frees it automatically, so a group that
    // never reaches the plan must be deleted by hand.
    ProjectElementGroup* m_groupToPlace = nullptr;
    QSharedPointer<ProjectElementGroup> m_placedGroup;
    // The command of the first placing click; the flag dies with the command, so Escape
    // never touches a command the stack has already dropped.
    QUndoCommand* m_placeCommand = nullptr;
    // Empty until a placement sets it. Test the pointer first, then the flag it points to, and
    // only then use m_placeCommand.
    std::shared_ptr<bool> m_placeCommandAlive;
    bool m_rotationMerge = false;
    QSharedPointer<ProjectScene> m_activeScene;
    SceneMode m_mode = SelectMode;
    SceneMode m_previousMode = SelectMode;
    SceneModeVariant m_variant = NoVariant;
    bool m_masterScene = false;
    bool m_layoutEnabled = true;
    // Held by value, so the placement does not depend on the lifetime of the fixture that was
    // passed in.
    Fixture m_fixtureToPlace;
    bool m_movingElements = false;
    bool m_showAddressed = false;
    bool m_useCrosshair = false;
    QGraphicsLineItem* m_crosshairH = nullptr;
    QGraphicsLineItem* m_crosshairV = nullptr;
    // Plain pointers, unlike the QPointer members: they are not cleared when a widget is deleted,
    // so the list has to be replaced before its widgets go away.
    QList<QWidget*> m_widgetsForSize;
    // A value member, destroyed together with the scene, so it cannot fire into a scene that no
    // longer exists.
    QTimer m_layoutTimer;
    QList<QSharedPointer<ProjectElement>> m_selectedElements;
    QList<QPair<QSharedPointer<ProjectElement>, QPointF>> m_dragStartPositions;
};
