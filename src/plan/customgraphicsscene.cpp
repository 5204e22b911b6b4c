/*
 * Draws a project's plan as a graphics scene and turns mouse, wheel, key and drop events into
 * edits of that project. Positions are kept in project units; the layout pass in _calculateItems
 * converts them with the current offset and zoom, so code that changes state mostly stores it and
 * calls calculateItems, which gathers requests on a short timer. Events are read according to the
 * current mode, and edits that can be undone go through pushCommand or straight to the undo stack.
 * The selection is held twice, as Qt's item flags and as a list of elements, and both must change
 * together. Items follow the project's signals, so setProject has to tear down the old items and
 * connections before it builds new ones.
 */
#include "plan/customgraphicsscene.h"

#include "core/preferences.h"
#include "core/userprompts.h"
#include "editing/planelementcommands.h"
#include "editing/pointermimedata.h"
#include "effects/abstracteffect.h"
#include "effects/effectpreview.h"
#include "model/hardware/devicelibraryadditions.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "plan/devicegraphicsitem.h"
#include "plan/projectzonegraphics.h"
#include "plan/resizeablerectgraphicsitem.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPalette>
#include <QUndoStack>

#include <cmath>

// How many devices each change of the shown scene redraws (off by default; the preview tests count it).
Q_LOGGING_CATEGORY(lcPlanPreview, "nv.preview.plan", QtWarningMsg)

namespace {

// The plans compute rotations with this value, not with pi.
constexpr double kRotationPi = 3.14;

// Drag data has to carry this very format name in enter, move and drop, or it is not taken for a
// fixture.
const QString kFixtureFormat = QStringLiteral("Fixture*");

// The first click of a group placement: adds the group's elements and the group. It
// tells the scene when the stack has dropped it.
class PlaceGroupCommand : public QUndoCommand
{
public:
    // The flag is shared with the scene instead of pointing into it, so it stays valid whichever
    // of the two is destroyed first.
    explicit PlaceGroupCommand(std::shared_ptr<bool> alive)
        : m_alive(std::move(alive))
    {
        setText(QCoreApplication::translate("PlaceGroupCommand", "Place group"));
        *m_alive = true;
    }
    // QUndoStack deletes commands by itself, for example when a new push cuts off undone ones.
    // Lowering the flag here tells the scene that its stored command pointer no longer refers to a
    // live object.
    ~PlaceGroupCommand() override { *m_alive = false; }

private:
    // True from construction to destruction of the command; read in leaveGroupPlacement before the
    // raw pointer is compared.
    std::shared_ptr<bool> m_alive;
};

// False when either coordinate is NaN or infinite. setOffset and setMouseZoom use it, because one
// such value in the offset would spread to the position of everything laid out.
bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

// Builds the helper items that stay for the scene's whole life; project-dependent items come with
// setProject. The Z values fix the stacking: plan -1, picture -0.9, origin and grid lines -0.5,
// effect picture 1, crosshair 1.5, resize frame 2, rubber band 10.
CustomGraphicsScene::CustomGraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
    // Items handed over with addItem belong to the scene, and QGraphicsScene deletes them in its
    // own destructor, so they need no cleanup here.
    m_planItem = new QGraphicsRectItem;
    m_planItem->setZValue(-1);
    m_planItem->setPen(QPen(Qt::black));
    m_planItem->setBrush(QBrush(Qt::white));
    addItem(m_planItem);

    m_backgroundItem = new QGraphicsPixmapItem;
    m_backgroundItem->setZValue(-0.9);
    addItem(m_backgroundItem);

    m_effectItem = new QGraphicsPixmapItem;
    m_effectItem->setZValue(1.0);
    m_effectItem->setOpacity(0.5);
    m_effectItem->setVisible(false);
    addItem(m_effectItem);

    // Unlike its neighbours the frame is given the scene in its constructor and is deleted
    // explicitly in the destructor.
    m_resizeFrame = new RsizeableRectGraphicsItem(this);
    m_resizeFrame->setZValue(2.0);
    m_resizeFrame->setVisible(false);

    const QColor highlight = QPalette().color(QPalette::Highlight);
    m_rubberBandItem = new QGraphicsRectItem;
    m_rubberBandItem->setZValue(10);
    m_rubberBandItem->setVisible(false);
    m_rubberBandItem->setPen(QPen(highlight));
    QColor fill = highlight;
    fill.setAlpha(128);
    m_rubberBandItem->setBrush(fill);
    addItem(m_rubberBandItem);

    m_useCrosshair = Preferences::getInstance()->useCrosshair();
    m_crosshairH = new QGraphicsLineItem;
    m_crosshairV = new QGraphicsLineItem;
    for (QGraphicsLineItem* line : {m_crosshairH, m_crosshairV}) {
        line->setZValue(1.5);
        line->setVisible(m_useCrosshair);
        addItem(line);
    }

    m_originV = new QGraphicsLineItem;
    m_originH = new QGraphicsLineItem;
    for (QGraphicsLineItem* line : {m_originV, m_originH}) {
        line->setZValue(-0.5);
        line->setPen(QPen(QBrush(Qt::lightGray), 1));
        line->setVisible(false);
        addItem(line);
    }

    setBackgroundBrush(QPalette().brush(QPalette::Mid));

    // Must exist before a group is placed: the placing command raises the flag through it and
    // leaveGroupPlacement dereferences it.
    m_placeCommandAlive = std::make_shared<bool>(false);
    // Single shot, so one burst of calculateItems calls ends in one layout pass about 16 ms after
    // the first of them.
    m_layoutTimer.setSingleShot(true);
    m_layoutTimer.setInterval(16);
    connect(&m_layoutTimer, &QTimer::timeout, this, &CustomGraphicsScene::_calculateItems);
}

// The order matters. A group placement is closed while signals still go out, so listeners that
// heard addGroupBegin also hear addGroupEnd. Signals are blocked only for clearProject, whose
// selectionChanged would otherwise reach hosts from a scene that is being destroyed.
CustomGraphicsScene::~CustomGraphicsScene()
{
    m_layoutTimer.stop();
    abandonGroupPlacement();
    const bool blocked = blockSignals(true);
    clearProject();
    blockSignals(blocked);
    delete m_resizeFrame;
    m_resizeFrame = nullptr;
}

// Project binding.

void CustomGraphicsScene::setProject(Project* project)
{
    // While this is off, _calculateItems returns at once, so no layout runs over a half-built set
    // of items. It is switched on again after the last item exists.
    m_layoutEnabled = false;
    emit disableUpdates(true);
    // Has to run before m_project changes: an open placement has announced a big change to the old
    // project, and the closing call must reach that same project.
    abandonGroupPlacement();
    clearProject();
    // Drops every connection from the old project to this scene. slotBackgroundChanged calls this
    // method with the same project again, and without this step each slot would then run twice per
    // signal.
    if (m_project)
        disconnect(m_project.data(), nullptr, this, nullptr);
    m_project = project;

    if (m_project) {
        connect(m_project.data(), &Project::ProjectElementAdded, this, &CustomGraphicsScene::slotProjectElementAdded);
        connect(m_project.data(), &Project::ProjectElementsAdded, this,
                &CustomGraphicsScene::slotProjectElementsAdded);
        connect(m_project.data(), &Project::ProjectElementRemoved, this,
                &CustomGraphicsScene::slotProjectElementRemoved);
        connect(m_project.data(), &Project::ProjectZoneAdded, this, &CustomGraphicsScene::slotProjectZoneAdded);
        // The signal's zone argument is dropped; the slot finds the graphics to delete by asking
        // the project which zones it still has.
        connect(m_project.data(), &Project::ProjectZoneRemoved, this,
                [this](int index, QSharedPointer<ProjectZone>) { slotProjectZoneRemoved(index); });
        connect(m_project.data(), &Project::ProjectElementGroupRemoved, this,
                &CustomGraphicsScene::slotProjectElementGroupRemoved);
        // The items refer to elements of the project, so they are taken down as soon as it is
        // destroyed, without waiting for another setProject.
        connect(m_project.data(), &QObject::destroyed, this, &CustomGraphicsScene::clearProject);

        for (int i = 0; i < m_project->getProjectElementsCount(); ++i)
            addElementItem(m_project->getProjectElementAt(i));
        for (int i = 0; i < m_project->getProjectZonesCount(); ++i)
            slotProjectZoneAdded(i);

        // Only the number of grid lines is settled here; their places come in the layout pass. A
        // plan 10 wide with a grid of 2.5 gives i = 0 to 4, five vertical lines. The slack keeps a
        // last line from being left out when rounding puts it just past the edge, and
        // kMaxGridLines caps the count for a very fine grid.
        const QRectF plan = m_project->getProjectRect();
        if (gridUsable()) {
            const QSizeF grid = m_project->getGridSize();
            QPen pen(QBrush(Qt::lightGray), 1, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin);
            const double slack = 1e-9 * std::max(1.0, std::fabs(plan.width()) + std::fabs(plan.height()));
            for (int i = 0; i < kMaxGridLines && i * grid.width() <= plan.width() + slack; ++i) {
                auto* line = new QGraphicsLineItem;
                line->setZValue(-0.5);
                line->setPen(pen);
                line->setVisible(m_showGrid);
                addItem(line);
                m_verticalGridLines.append(line);
            }
            for (int i = 0; i < kMaxGridLines && i * grid.height() <= plan.height() + slack; ++i) {
                auto* line = new QGraphicsLineItem;
                line->setZValue(-0.5);
                line->setPen(pen);
                line->setVisible(m_showGrid);
                addItem(line);
                m_horizontalGridLines.append(line);
            }
        }

        m_planItem->setBrush(QBrush(m_project->getBackgroundColor()));
        m_planItem->setVisible(true);

        // Starts at 1 in case there is no picture; otherwise the scale turns picture pixels into
        // project units and is multiplied by the zoom at layout.
        QPixmap picture = m_project->getBackgroundPixmap();
        m_backgroundScale = 1.0;
        if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
            const double pw = plan.width();
            const double ph = plan.height();
            // A picture that may be distorted is first stretched to the plan's aspect, so that one
            // uniform scale fills both sides. With a plan of 20 x 10 and a picture of 100 x 100,
            // 0.2 > 0.1 selects the first branch, the picture becomes 200 x 100, and the scale
            // below is 0.1 for both sides. The lower bound of 1 avoids an empty picture for
            // extreme aspects.
            if (m_project->getBackgroundImageAcpectRatioMode() == Qt::IgnoreAspectRatio && pw > 0 && ph > 0) {
                const double w = picture.width();
                const double h = picture.height();
                if (pw / w > ph / h)
                    picture = picture.scaled(std::max(1, int(pw / ph * h)), int(h), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation);
                else
                    picture = picture.scaled(int(w), std::max(1, int(ph / pw * w)), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation);
            }
            // The smaller ratio lets the whole picture fit inside the plan. A 100 x 50 picture on
            // a 20 x 20 plan gets min(0.2, 0.4) = 0.2 and covers 20 x 10; the plan's colour shows
            // in the rest.
            if (!picture.isNull())
                m_backgroundScale = std::min(pw / picture.width(), ph / picture.height());
        }
        m_backgroundItem->setPixmap(picture);

        // Leads back into this method, so a changed background rebuilds all items and also empties
        // the selection.
        connect(m_project.data(), &Project::backgroundChanged, this, &CustomGraphicsScene::slotBackgroundChanged);
        const double w = plan.width();
        const double h = plan.height();
        // Centres the scrollable area on the scene's origin: a plan of 20 x 10 gives the rectangle
        // from (-40, -20) to (40, 20). recalculateZoom moves the plan's middle to that same
        // origin.
        setSceneRect(-2 * w, -2 * h, 4 * w, 4 * h);
    } else {
        m_planItem->setVisible(false);
        m_backgroundItem->setPixmap(QPixmap());
    }
    // Enabled before the closing calculateItems, since a pass that finds layout disabled is
    // dropped and not repeated.
    m_layoutEnabled = true;
    recalculateZoom();
    calculateItems();
    m_rotationMerge = false;
    emit disableUpdates(false);
}

Project* CustomGraphicsScene::getProject() const
{
    return m_project.data();
}

QUndoStack* CustomGraphicsScene::getUndoStack() const
{
    return m_undoStack.data();
}

AbstractEffect* CustomGraphicsScene::getAbstractEffect() const
{
    return m_effect.data();
}

void CustomGraphicsScene::slotBackgroundChanged()
{
    // Passing the current project again is a full rebuild: background, grid lines, device items
    // and zones are all created anew.
    setProject(m_project.data());
}

void CustomGraphicsScene::clearProject()
{
    // Removes all that was built for a project but leaves m_project as it is; setProject, the
    // destructor and the project's destruction share it. The selection lists are emptied and
    // announced first, while the items still exist, so a listener is not handed elements whose
    // items are already gone.
    m_pressSelection.clear();
    m_selectedElements.clear();
    m_dragStartPositions.clear();
    emit selectionChanged(m_selectedElements);
    // A copy of the keys, because the maps are emptied before the items are deleted.
    const QList<QGraphicsItem*> items = m_itemToElement.keys();
    // Elements are shared and may outlive this scene's items, so their position signals are
    // disconnected while the map still lists them.
    for (auto it = m_elementToItem.cbegin(); it != m_elementToItem.cend(); ++it)
        followElement(it.key(), false);
    m_itemToElement.clear();
    m_elementToItem.clear();
    for (QGraphicsItem* item : items) {
        auto* device = static_cast<DeviceGraphicsItem*>(item);
        // The child was added to the scene as an item of its own and has to be taken out
        // separately. It is removed but not deleted here.
        if (DeviceGraphicsItem* child = device->getChildItem()) {
            removeItem(child);
            m_childItems.removeAll(child);
        }
        removeItem(item);
        delete item;
    }
    m_childItems.clear();
    // The zone graphics were created in slotProjectZoneAdded and are owned by this list.
    qDeleteAll(m_zoneGraphics);
    m_zoneGraphics.clear();
    m_activeZones.clear();
    m_activeZone.clear();
    for (QGraphicsLineItem* line : qAsConst(m_verticalGridLines) + m_horizontalGridLines) {
        removeItem(line);
        delete line;
    }
    m_verticalGridLines.clear();
    m_horizontalGridLines.clear();
    // The next wheel rotation starts an undo entry of its own and is not merged into one for
    // elements that are gone.
    m_rotationMerge = false;
}

void CustomGraphicsScene::setUndoStack(QUndoStack* stack)
{
    // Only the one connection made here is cut, so other links between the stack and the scene
    // stay. The stack itself is not owned.
    if (m_undoStack)
        disconnect(m_undoStack.data(), &QUndoStack::indexChanged, this, &CustomGraphicsScene::slotUndoStack);
    m_undoStack = stack;
    if (m_undoStack)
        connect(m_undoStack.data(), &QUndoStack::indexChanged, this, &CustomGraphicsScene::slotUndoStack);
}

void CustomGraphicsScene::slotUndoStack(int idx)
{
    // The index moves on push, undo and redo alike, so one connection covers each way in which
    // commands can change what the plan shows.
    Q_UNUSED(idx)
    calculateItems();
}

void CustomGraphicsScene::pushCommand(QUndoCommand* command)
{
    // Takes ownership of the command. QUndoStack::push runs redo itself and may delete the
    // command, for instance after merging it. Without a stack the command is carried out once and
    // deleted, so it cannot be undone. In both cases the caller must not use the pointer
    // afterwards.
    if (m_undoStack) {
        m_undoStack->push(command);
    } else {
        command->redo();
        delete command;
    }
}

// Element items.

void CustomGraphicsScene::addElementItem(const QSharedPointer<ProjectElement>& element)
{
    // Called for the elements found in setProject and for those announced later. Null elements are
    // skipped, so callers can pass on an index lookup without checking it.
    if (!element || !m_project)
        return;
    // Keeps the maps one to one: an element that is announced again loses its old item first. The
    // index is not used by that method, hence -1. If the element was selected, it leaves the
    // selection this way.
    if (m_elementToItem.contains(element))
        slotProjectElementRemoved(-1, element);
    // The item comes from the element's fixture, yet this scene deletes it, in
    // slotProjectElementRemoved or clearProject.
    DeviceGraphicsItem* item = element->getFixture()->getGraphicItem();
    item->setShowAddress(m_showAddressed, m_project->getDriverType());
    m_itemToElement.insert(item, element);
    m_elementToItem.insert(element, item);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setToolTip(element->getName());
    addItem(item);
    // The child lies in the scene next to its device, not beneath it. m_childItems lets elementAt
    // pass over it, since it has no entry in m_itemToElement.
    if (DeviceGraphicsItem* child = item->getChildItem()) {
        m_childItems.append(child);
        addItem(child);
    }
    item->setProjectElement(element);
    item->setActiveScene(m_activeScene);
    item->setZoom(float(m_zoom));
    // In a scene that is not the master this only disconnects, which has no effect on a new
    // element.
    followElement(element, m_masterScene);
    // During setProject layout is off and the single request at the end is enough; with snapping
    // on, a request is made regardless.
    if (m_snapToGrid || m_layoutEnabled)
        calculateItems();
}

void CustomGraphicsScene::followElement(const QSharedPointer<ProjectElement>& element, bool follow)
{
    // Connects or cuts one element's position signal. The connection is not a unique one, so
    // calling this twice with true for the same element would make zoneElementMoved run twice per
    // move; callers connect only for a new item or on a real change of the master setting.
    if (!element)
        return;
    if (follow)
        connect(element.data(), &ProjectElement::positionChanged, this, &CustomGraphicsScene::zoneElementMoved);
    else
        disconnect(element.data(), &ProjectElement::positionChanged, this, &CustomGraphicsScene::zoneElementMoved);
}

void CustomGraphicsScene::zoneElementMoved()
{
    // The zones' element lists follow the elements' positions (kept by the master scene).
    for (ProjectZoneGraphics* graphics : qAsConst(m_zoneGraphics))
        graphics->calculateElements();
}

void CustomGraphicsScene::slotProjectElementAdded(int index)
{
    // The signal carries just an index, so the element is read back from the project.
    if (m_project)
        addElementItem(m_project->getProjectElementAt(index));
    // Ends the current run of wheel rotations, so the next one does not merge across the change of
    // elements.
    m_rotationMerge = false;
}

void CustomGraphicsScene::slotProjectElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements)
{
    Q_UNUSED(index)
    for (const QSharedPointer<ProjectElement>& element : qAsConst(elements))
        addElementItem(element);
}

void CustomGraphicsScene::slotProjectElementRemoved(int index, QSharedPointer<ProjectElement> element)
{
    // Does nothing to the scene for an element without an item. The two disableUpdates signals
    // form a pair, so no early return may be put between them.
    Q_UNUSED(index)
    emit disableUpdates(true);
    QGraphicsItem* item = m_elementToItem.value(element);
    if (item) {
        followElement(element, false);
        // The cast holds because addElementItem puts nothing but DeviceGraphicsItem objects into
        // the maps.
        auto* device = static_cast<DeviceGraphicsItem*>(item);
        if (DeviceGraphicsItem* child = device->getChildItem()) {
            removeItem(child);
            m_childItems.removeAll(child);
        }
        removeItem(item);
        m_itemToElement.remove(item);
        m_elementToItem.remove(element);
        // The rubber band rebuilds the selection from this list on each pass, so a deleted item
        // must not stay in it.
        m_pressSelection.removeAll(item);
        // Only a removed selected element changes the selection; telling the plan's hosts
        // otherwise would wipe a selection a hidden plan keeps for later.
        const bool wasSelected = m_selectedElements.removeAll(element) > 0;
        // An element removed in the middle of a drag must no longer be moved, nor appear in the
        // undo entry written on release. Counting down keeps the remaining indexes valid while
        // entries are removed.
        for (int i = m_dragStartPositions.size() - 1; i >= 0; --i) {
            if (m_dragStartPositions.at(i).first == element)
                m_dragStartPositions.removeAt(i);
        }
        delete item;
        // Sent after the item is deleted and all lists are updated, so a listener that calls back
        // finds a consistent scene.
        if (wasSelected)
            emit selectionChanged(m_selectedElements);
    }
    m_rotationMerge = false;
    emit disableUpdates(false);
}

QGraphicsItem* CustomGraphicsScene::itemOfElement(const QSharedPointer<ProjectElement>& element) const
{
    // Null for an element that has no item in this scene.
    return m_elementToItem.value(element);
}

QSharedPointer<ProjectElement> CustomGraphicsScene::elementOfItem(QGraphicsItem* item) const
{
    // Null for items that are not devices, such as grid lines or the plan; callers can pass
    // whatever Qt reports under the pointer.
    return m_itemToElement.value(item);
}

// Zones.

void CustomGraphicsScene::slotProjectZoneAdded(int index)
{
    if (!m_project)
        return;
    const QSharedPointer<ProjectZone> zone = m_project->getProjectZoneAt(index);
    if (!zone)
        return;
    // The list owns the graphics; they are deleted when the zone is removed or the project is
    // cleared.
    m_zoneGraphics.append(new ProjectZoneGraphics(zone, this, nullptr));
    calculateItems();
}

void CustomGraphicsScene::slotProjectZoneRemoved(int index)
{
    // Looks for the first graphics whose zone the project does not list any more, so the order of
    // m_zoneGraphics need not match the project's order.
    Q_UNUSED(index)
    for (int i = 0; i < m_zoneGraphics.size(); ++i) {
        ProjectZoneGraphics* graphics = m_zoneGraphics.at(i);
        const QSharedPointer<ProjectZone> zone = graphics->getProjectZone();
        if (m_project && m_project->getProjectZoneIndex(zone) != -1)
            continue;
        // Cleared so that drawing and key handling do not go on changing the polygons of a removed
        // zone.
        if (m_activeZone == zone)
            m_activeZone.clear();
        m_activeZones.removeAll(zone);
        m_zoneGraphics.removeAt(i);
        delete graphics;
        // One signal stands for one zone, and the list has just lost an entry under the running
        // index.
        break;
    }
    calculateItems();
}

void CustomGraphicsScene::setActiveProjectZones(QList<QSharedPointer<ProjectZone>> activeZones)
{
    // The list decides which zones appear selected, while the last one alone receives the points
    // drawn with the mouse. An empty list leaves no zone to draw into.
    m_activeZones = activeZones;
    m_activeZone = activeZones.isEmpty() ? QSharedPointer<ProjectZone>() : activeZones.last();
    calculateItems();
}

void CustomGraphicsScene::setActiveProjectZone(QSharedPointer<ProjectZone> zone)
{
    // Changes just the zone that receives drawn points; which zones appear selected still follows
    // m_activeZones.
    m_activeZone = zone;
    calculateItems();
}

// Active scene and appearance.

void CustomGraphicsScene::setActiveScene(QSharedPointer<ProjectScene> scene)
{
    // Connections in both directions are cut before the switch, so a scene that is still alive
    // elsewhere no longer redraws this plan, and setting the same scene again does not double
    // them.
    if (m_activeScene) {
        disconnect(m_activeScene.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_activeScene.data(), nullptr);
    }
    m_activeScene = scene;
    if (m_activeScene) {
        connect(m_activeScene.data(), &ProjectScene::valueChanged, this, &CustomGraphicsScene::activeSceneChanged);
        connect(m_activeScene.data(), &ProjectScene::allValuesChanged, this, &CustomGraphicsScene::updateAppearance);
        connect(m_activeScene.data(), &ProjectScene::projectZoneChanged, this, &CustomGraphicsScene::updateAppearance);
        if (m_project) {
            const int universes = m_project->getSystemSettings()->getDmxUniverseCount();
            for (int i = 0; i < universes; ++i)
                m_activeScene->getDriverChannelsArray(i);
        }
    }
    // Also done for a null scene, so that the items let go of the old one.
    for (auto it = m_itemToElement.cbegin(); it != m_itemToElement.cend(); ++it)
        static_cast<DeviceGraphicsItem*>(it.key())->setActiveScene(m_activeScene);
}

void CustomGraphicsScene::setPreview(EffectPreview* preview)
{
    // Runs first because it replaces the connections: it links the scene's signals directly, and
    // two of those links are cut again just below.
    setActiveScene(preview ? preview->scene() : QSharedPointer<ProjectScene>());
    // The preview passes on the scene's changes; they are not heard twice.
    if (preview) {
        // projectZoneChanged stays connected to the scene itself; only the value changes come
        // through the preview.
        disconnect(m_activeScene.data(), &ProjectScene::valueChanged, this, &CustomGraphicsScene::activeSceneChanged);
        disconnect(m_activeScene.data(), &ProjectScene::allValuesChanged, this, &CustomGraphicsScene::updateAppearance);
    }
    // Moves the connections from the old preview to the new one and maps its changes to a full
    // redraw or a redraw of single channels.
    EffectPreview::relink(m_preview, preview, this, &CustomGraphicsScene::updateAppearance,
                          &CustomGraphicsScene::activeSceneChanged);
}

void CustomGraphicsScene::activeSceneChanged(int driver, int channel, int value)
{
    // The value is not handed on; an item that shows the channel is just told to update. One
    // change thus costs a query per device but a redraw only for those concerned.
    Q_UNUSED(value)
    if (!m_project)
        return;
    int redrawn = 0;
    for (auto it = m_itemToElement.cbegin(); it != m_itemToElement.cend(); ++it) {
        auto* item = static_cast<DeviceGraphicsItem*>(it.key());
        if (item->showsChannel(driver, channel)) {
            item->updateAppearance();
            ++redrawn;
        }
    }
    qCDebug(lcPlanPreview, "redraw %d devices", redrawn);
}

void CustomGraphicsScene::updateAppearance()
{
    // The full counterpart of activeSceneChanged: it redraws each device whatever channel changed,
    // for cases where no single channel can be named.
    if (!m_project)
        return;
    if (m_activeScene) {
        const int universes = m_project->getSystemSettings()->getDmxUniverseCount();
        for (int i = 0; i < universes; ++i)
            m_activeScene->getDriverChannelsArray(i);
    }
    qCDebug(lcPlanPreview, "redraw %d devices", int(m_itemToElement.size()));
    for (auto it = m_itemToElement.cbegin(); it != m_itemToElement.cend(); ++it)
        static_cast<DeviceGraphicsItem*>(it.key())->updateAppearance();
}

void CustomGraphicsScene::setShowAddressed(bool showAddressed)
{
    // Kept in a member because addElementItem applies it to devices that join later.
    m_showAddressed = showAddressed;
    const QString type = m_project ? m_project->getDriverType() : QString();
    for (auto it = m_itemToElement.cbegin(); it != m_itemToElement.cend(); ++it)
        static_cast<DeviceGraphicsItem*>(it.key())->setShowAddress(showAddressed, type);
}

// Display settings.

void CustomGraphicsScene::setShowGrid(bool showGrid)
{
    // The two origin lines switch at once; the grid lines read the flag in the next layout pass,
    // where it is combined with their position.
    m_showGrid = showGrid;
    m_originH->setVisible(showGrid);
    m_originV->setVisible(showGrid);
    calculateItems();
}

void CustomGraphicsScene::setSnapToGrid(bool snapToGrid)
{
    m_snapToGrid = snapToGrid;
    calculateItems();
}

bool CustomGraphicsScene::gridUsable() const
{
    // The guard in front of each division by the grid size. A NaN size fails the comparison with
    // zero, and infinite sizes are refused explicitly.
    if (!m_project)
        return false;
    const QSizeF grid = m_project->getGridSize();
    return grid.width() > 0 && grid.height() > 0 && std::isfinite(grid.width()) && std::isfinite(grid.height());
}

QPointF CustomGraphicsScene::snapPointToGrid(const QPointF& point) const
{
    // Without a usable grid the point comes back unchanged.
    if (!gridUsable())
        return point;
    const QSizeF grid = m_project->getGridSize();
    // Rounds to the nearest multiple, working from the one nearer to zero. For 7.6 with step 5, n
    // is 1 and the remainder 2.6 exceeds 2.5, so the result is 10; -7.6 gives -10 in the same way.
    // A value exactly half-way, such as 7.5, stays at 5. The count is a double, so large values do
    // not overflow an integer.
    auto snap = [](double value, double step) {
        const double n = std::trunc(value / step);
        const double remainder = value - n * step;
        double k = n;
        if (remainder > step / 2)
            k = n + 1;
        else if (remainder < -step / 2)
            k = n - 1;
        return k * step;
    };
    return QPointF(snap(point.x(), grid.width()), snap(point.y(), grid.height()));
}

void CustomGraphicsScene::setUseCrosshair(bool useCrosshair)
{
    m_useCrosshair = useCrosshair;
    // Both lines are hidden even when the crosshair is switched on; mouseEntered shows them once
    // the pointer comes into the view.
    m_crosshairH->setVisible(false);
    m_crosshairV->setVisible(false);
    calculateItems();
}

void CustomGraphicsScene::setBackgroundImageAlpha(double alpha)
{
    // Takes effect in the next layout pass, which sets the opacity only if the project has a
    // background picture.
    m_backgroundOpacity = alpha;
    calculateItems();
}

void CustomGraphicsScene::mouseEntered()
{
    // Shows the lines only if the crosshair is in use; mouseLeaved hides them without asking,
    // which does no harm to lines already hidden.
    if (m_useCrosshair) {
        m_crosshairH->setVisible(true);
        m_crosshairV->setVisible(true);
    }
    calculateItems();
}

void CustomGraphicsScene::mouseLeaved()
{
    m_crosshairH->setVisible(false);
    m_crosshairV->setVisible(false);
    calculateItems();
}

// Coordinates and zoom.

QPointF CustomGraphicsScene::mapToProject(const QPointF& scenePoint) const
{
    // The inverse of mapFromProject. With zoom 2 and an offset of 10, scene 50 becomes 50 / 2 - 10
    // = 15, and (15 + 10) * 2 gives 50 again. The offset is in project units, so it is added
    // before scaling. The division needs a zoom other than zero, which the checks in the zoom
    // setters provide.
    return scenePoint / m_zoom - m_offset;
}

QPointF CustomGraphicsScene::mapFromProject(const QPointF& projectPoint) const
{
    return (projectPoint + m_offset) * m_zoom;
}

QRectF CustomGraphicsScene::getProjectRect() const
{
    // Without a project this is an empty rectangle, and recalculateZoom is written to cope with
    // that.
    return m_project ? m_project->getProjectRect() : QRectF();
}

void CustomGraphicsScene::setOffset(QPointF offset)
{
    // An unchanged offset raises no signal, so hosts that pass the offset on to one another do not
    // keep calling in circles.
    if (!finite(offset) || offset == m_offset)
        return;
    // Stored before the signal goes out, so a listener that asks or sets again meets the new
    // value.
    m_offset = offset;
    calculateItems();
    emit offsetChanged(m_offset);
}

void CustomGraphicsScene::storeZoom(double zoom)
{
    // Does not check the range; setZoom, setMouseZoom and recalculateZoom pass in values already
    // bounded to kMinZoom and kMaxZoom.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    calculateItems();
    emit zoomChanged(m_zoom);
}

void CustomGraphicsScene::setZoom(double zoom)
{
    // NaN, zero and negative values are ignored, not raised to the minimum. NaN has to be caught
    // before qBound, which cannot order it.
    if (!std::isfinite(zoom) || zoom <= 0)
        return;
    storeZoom(qBound(kMinZoom, zoom, kMaxZoom));
}

void CustomGraphicsScene::setMouseZoom(double newZoom, QPointF scenePos)
{
    // Zooms so that the project point under scenePos stays under it. Solving (c + newOffset) *
    // newZoom = scenePos gives the formula below. From zoom 1 and offset 0, a zoom to 2 at scene
    // 100 has c = 100 and d = 2, the offset becomes (100 - 200) / 2 = -50, and (100 - 50) * 2 is
    // 100 again.
    if (!std::isfinite(newZoom) || newZoom <= 0 || !finite(scenePos))
        return;
    // Bounded before the ratio is formed; otherwise the offset would still shift at the limit
    // although the zoom no longer changes.
    newZoom = qBound(kMinZoom, newZoom, kMaxZoom);
    // This and the ratio need the old zoom, so both are taken before storeZoom replaces it.
    const QPointF c = scenePos / m_zoom - m_offset;
    const double d = newZoom / m_zoom;
    setOffset((c - c * d + m_offset) / d);
    storeZoom(newZoom);
    calculateItems();
}

void CustomGraphicsScene::recalculateZoom()
{
    // Fits the plan into the first visible view and centres it. Without such a view, zoom and
    // offset stay as they are.
    const QRectF plan = getProjectRect();
    QGraphicsView* view = nullptr;
    for (QGraphicsView* candidate : views()) {
        if (candidate && candidate->isVisible()) {
            view = candidate;
            break;
        }
    }
    if (!view)
        return;
    // The fit divides by the view's size: nothing to fit into yet.
    if (view->width() < 1 || view->height() < 1)
        return;
    // The tighter side decides, and the plan takes three quarters of it. A 20 x 10 plan in an 800
    // x 600 view has ratios 0.025 and about 0.017, so the zoom is 0.75 / 0.025 = 30, before
    // bounding, and the plan is 600 wide. A plan without size gets 0.75.
    const double ratio = std::max(plan.height() / view->height(), plan.width() / view->width());
    double zoom = ratio > 0 ? 0.75 / ratio : 0.75;
    if (std::isfinite(zoom))
        storeZoom(qBound(kMinZoom, zoom, kMaxZoom));
    // Puts the plan's middle on the scene's origin. The offset is added before scaling, so this
    // holds at whatever zoom was stored.
    setOffset(QPointF(-(plan.x() + plan.width() / 2), -(plan.y() + plan.height() / 2)));
}

// Modes.

void CustomGraphicsScene::setMode(SceneMode mode, SceneModeVariant variant)
{
    // Leaving a placing mode takes one cursor off Qt's override stack. The check for an unchanged
    // mode keeps a repeated call from taking off a second one, and the group placement is closed
    // while its step is still known.
    if (m_mode == AddGroupMode && mode != AddGroupMode) {
        abandonGroupPlacement();
        QGuiApplication::restoreOverrideCursor();
    } else if (m_mode == AddDeviceMode && mode != AddDeviceMode) {
        QGuiApplication::restoreOverrideCursor();
    }
    m_mode = mode;
    m_variant = variant;
    if (mode != EffectMode)
        m_effectItem->setVisible(false);
    // The frame serves both group editing and effects, so it stays when switching between these
    // two.
    if (mode != EditGroupMode && mode != EffectMode)
        m_resizeFrame->setVisible(false);
    calculateItems();
}

void CustomGraphicsScene::addElement(const Fixture& fixture)
{
    // The fixture is copied, as it is needed again for each click while placing goes on.
    m_fixtureToPlace = fixture;
    // Picking another fixture while already placing must not overwrite the mode to return to with
    // the placing mode itself.
    if (m_mode != AddDeviceMode)
        m_previousMode = m_mode;
    m_mode = AddDeviceMode;
    calculateItems();
}

void CustomGraphicsScene::addElementsGroup(ProjectElementGroup* group)
{
    // Takes ownership of the group, which stays a raw pointer until the first click puts it into a
    // shared one. A group still waiting from an earlier call is deleted here, so the caller must
    // pass a different object.
    abandonGroupPlacement();
    m_groupToPlace = group;
    if (m_mode != AddGroupMode)
        m_previousMode = m_mode;
    // Step 0: the group follows the pointer. Step 1: the first point is set and the second follows
    // the pointer. Step 2: finished.
    m_groupStep = 0;
    m_mode = AddGroupMode;
    calculateItems();
}

void CustomGraphicsScene::abandonGroupPlacement()
{
    // After the first click the group belongs to the project and stays there. Only the bracket
    // opened by that click, addGroupBegin and the big change, still has to be closed.
    if (m_groupStep == 1 && m_placedGroup) {
        emit addGroupEnd();
        if (m_project)
            m_project->slotNotifyBigChange(false);
        m_groupStep = 2;
    } else if (m_groupStep == 0 && m_groupToPlace) {
        // Never placed: nobody else owns it.
        delete m_groupToPlace;
    }
    // With the pointers cleared a second call does nothing, which callers rely on: leaving by
    // Escape, a mode change and the destructor may each come here.
    m_groupToPlace = nullptr;
    m_placedGroup.clear();
    m_placeCommand = nullptr;
}

void CustomGraphicsScene::leaveGroupPlacement()
{
    // Takes back the first click, but only if its command is the last one carried out: with index
    // 5 that is command(4). The flag is tested before the pointers are compared, since a deleted
    // command's address may have been reused by another one.
    if (m_groupStep == 1 && m_undoStack && *m_placeCommandAlive && m_undoStack->index() > 0
        && m_undoStack->command(m_undoStack->index() - 1) == m_placeCommand)
        m_undoStack->undo();
    // Comes after the undo, so the removal still falls inside the bracket that this call closes.
    abandonGroupPlacement();
    m_resizeFrame->setVisible(false);
    m_mode = m_previousMode;
    QGuiApplication::restoreOverrideCursor();
    calculateItems();
}

bool CustomGraphicsScene::addDevice(const Fixture& fixture, QPointF position)
{
    // Shows the new device on the plan, asks for its name and then adds it by command. The result
    // tells callers whether to go on placing: false after a cancelled dialog. An empty name that
    // was confirmed returns true but adds nothing.
    if (!m_project)
        return false;
    // A guarded copy that becomes null if the project is deleted while the dialog is open; it also
    // keeps referring to the starting project if the scene is given another.
    const QPointer<Project> project = m_project;
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setFixture(fixture);
    element->setPosition(position);
    // The element stands on the plan while its name is asked; that is no edit yet, and
    // what it brought into the project's library goes with it again. The command adds
    // both for good.
    project->beginTransientChange();
    DeviceLibraryAdditions shown;
    shown.mark(project->getProjectDeviceLibrary());
    project->addProjectElement(element);
    shown.collect(project->getProjectDeviceLibrary());

    // The placing cursor would cover the dialog as well. It is lifted for that time and put back
    // afterwards, so the mode finds the override stack as it left it.
    const bool hadCursor = QGuiApplication::overrideCursor() != nullptr;
    QCursor cursor;
    if (hadCursor) {
        cursor = *QGuiApplication::overrideCursor();
        QGuiApplication::restoreOverrideCursor();
    }
    bool ok = false;
    const QString name = UserPrompts::instance()->getText(nullptr, tr("New project device"), tr("Name:"),
                                                          tr("New ") + fixture.getModel(), &ok);
    if (hadCursor)
        QGuiApplication::setOverrideCursor(cursor);
    // The dialog runs an event loop: the project may have gone or changed meanwhile.
    if (!project)
        return false;
    // Looked up again, because other elements may have come or gone during the dialog; a negative
    // index means this one has already been removed.
    const int index = project->getProjectElementIndex(element);
    if (index >= 0)
        project->removeProjectElementAt(index);
    // Runs while the change still counts as transient, so the removal is no edit either. The
    // command after endTransientChange then adds the same element as a real one.
    shown.takeBack(project.data());
    project->endTransientChange();
    if (ok && !name.isEmpty()) {
        element->setName(name);
        pushCommand(new AddProjectElementCommand(project.data(), element));
    }
    return ok;
}

// Selection.

void CustomGraphicsScene::clearItemSelection()
{
    // Clears Qt's flags only. m_selectedElements has to be emptied by the caller, as the two would
    // otherwise disagree.
    for (QGraphicsItem* item : selectedItems())
        item->setSelected(false);
}

void CustomGraphicsScene::itemSetSelected(QGraphicsItem* item, bool selected)
{
    // Keeps an item's flag and the element list in step. Items that are not devices are ignored,
    // which lets the rubber band pass in all it touches. Nothing is emitted; the caller does that
    // once after its last change.
    const auto it = m_itemToElement.constFind(item);
    if (it == m_itemToElement.cend())
        return;
    const QSharedPointer<ProjectElement> element = it.value();
    if (m_activeScene) {
        // When the active scene is tied to a zone, only elements of that zone can be selected.
        // Others are actively deselected, even if selection was asked for.
        const QSharedPointer<ProjectZone> zone = m_activeScene->getProjectZone();
        if (zone && !zone->containsProjectElement(element)) {
            item->setSelected(false);
            m_selectedElements.removeAll(element);
            return;
        }
    }
    item->setSelected(selected);
    if (selected) {
        // Avoids duplicates; the comparison at the end of the rubber band pass depends on each
        // element being listed once.
        if (!m_selectedElements.contains(element))
            m_selectedElements.append(element);
    } else {
        m_selectedElements.removeAll(element);
    }
}

void CustomGraphicsScene::slotSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection)
{
    // Takes over a selection made elsewhere without announcing it, so that hosts which mirror one
    // another do not echo the change back.
    const bool blocked = blockSignals(true);
    clearItemSelection();
    m_selectedElements.clear();
    for (const QSharedPointer<ProjectElement>& element : qAsConst(newSelection)) {
        // Elements without an item in this scene are left out of the list.
        if (QGraphicsItem* item = m_elementToItem.value(element))
            itemSetSelected(item, true);
    }
    // Restores the previous state instead of simply unblocking, in case a caller had already
    // blocked the signals.
    blockSignals(blocked);
}

void CustomGraphicsScene::clearSelectionCuston()
{
    // Silent like slotSelectionChanged: hosts are not told that the selection is empty.
    clearItemSelection();
    m_selectedElements.clear();
}

bool CustomGraphicsScene::isOwnItem(QGraphicsItem* item) const
{
    // Names the helper items that elementAt must look through. The resize frame is not among them,
    // so it hides the devices beneath it from that search.
    if (item == m_planItem || item == m_backgroundItem || item == m_effectItem || item == m_rubberBandItem
        || item == m_crosshairH || item == m_crosshairV || item == m_originH || item == m_originV)
        return true;
    for (const QList<QGraphicsLineItem*>* lines : {&m_verticalGridLines, &m_horizontalGridLines}) {
        for (QGraphicsItem* line : *lines) {
            if (line == item)
                return true;
        }
    }
    return false;
}

QSharedPointer<ProjectElement> CustomGraphicsScene::elementAt(QPointF scenePoint) const
{
    // Sorted from the top down. The first item that is neither a helper nor a device's child
    // decides, and if it is not a device the answer is null, even with a device further below.
    const QList<QGraphicsItem*> found = items(scenePoint, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* item : found) {
        if (isOwnItem(item) || m_childItems.contains(item))
            continue;
        return m_itemToElement.value(item);
    }
    return QSharedPointer<ProjectElement>();
}

// Effects and template groups.

void CustomGraphicsScene::fitEffectPicture()
{
    // Renders the effect's picture into the frame: mirrored, enlarged, stretched to the frame's
    // aspect and finally scaled in the scene.
    if (!m_effect)
        return;
    const QRectF frame = m_resizeFrame->getRect();
    // A frame without area has no aspect to fit to.
    if (!(frame.width() != 0 && frame.height() != 0) || !std::isfinite(frame.width())
        || !std::isfinite(frame.height()))
        return;
    // A frame drawn to the left or upwards has negative sizes. The area is made positive for the
    // calculation, and the picture is mirrored on those axes instead.
    const QRectF area = frame.normalized();
    QImage image = m_effect->getPixmap().toImage().mirrored(frame.width() < 0, frame.height() < 0);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    // Brings both sides to at least 200 pixels without changing the aspect, up to rounding. A 50 x
    // 20 picture becomes 200 x 80 here and 500 x 200 in the next step. Fast transformation repeats
    // pixels, so small effect pictures keep hard edges.
    if (image.width() < 200)
        image = image.scaled(200, std::max(1, image.height() * 200 / image.width()), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    if (image.height() < 200)
        image = image.scaled(std::max(1, image.width() * 200 / image.height()), 200, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    // Only one side is stretched, so no pixels are lost. A 500 x 200 picture has a = 2.5: for a
    // square area, b = 1, the height grows to 200 * 2.5 = 500; for b = 4 the width grows to 500 *
    // 4 / 2.5 = 800.
    const double a = double(image.width()) / image.height();
    const double b = area.width() / area.height();
    double width = image.width();
    double height = image.height();
    if (b <= a)
        height = height * a / b;
    else
        width = width * b / a;
    // A very thin area would ask for a picture of unbounded size; the same aspect at a
    // bounded size looks the same once scaled onto the plan.
    constexpr double kMaxSide = 8192;
    const double longest = std::max(width, height);
    // Both sides shrink by the same factor. The 500 x 200 picture in a 100:1 area would be 20000 x
    // 200 and ends up as 8192 x 81.
    if (longest > kMaxSide) {
        width = width * kMaxSide / longest;
        height = height * kMaxSide / longest;
    }
    image = image.scaled(std::max(1, int(width)), std::max(1, int(height)), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
    m_effectItem->setPixmap(QPixmap::fromImage(image));
    // The picture now has the area's aspect, so the ratio of the widths serves both directions;
    // the zoom then turns project units into scene units.
    m_effectItem->setScale(area.width() / image.width() * m_zoom);
    m_effectItem->setPos((m_offset + area.topLeft()) * m_zoom);
}

void CustomGraphicsScene::setAbstractEffect(AbstractEffect* effect, bool reset)
{
    // Both are read before the effect is replaced, since they decide whether the frame the user
    // has set is kept.
    const bool hadEffect = !m_effect.isNull();
    const bool frameWasVisible = m_resizeFrame->isVisible();
    m_effect = effect;
    if (effect) {
        if (m_mode != EffectMode)
            m_previousMode = m_mode;
        m_mode = EffectMode;
        // State 0 waits for the first corner, 1 for the second, and 2 means the area is set.
        m_effectState = 0;
        // An effect that already has a picture skips the drawing of an area. The frame falls back
        // to the whole plan for a first effect, on reset or if it was hidden; otherwise it carries
        // over from the previous effect.
        if (!effect->getPixmap().isNull()) {
            m_effectState = 2;
            if (!hadEffect || reset || !frameWasVisible)
                m_resizeFrame->setRect(getProjectRect());
            fitEffectPicture();
            effect->setRect(m_resizeFrame->getRect());
            m_resizeFrame->setVisible(true);
            m_effectItem->setVisible(true);
        }
    } else {
        m_effectItem->setVisible(false);
        m_resizeFrame->setVisible(false);
        // If another mode was chosen in the meantime, removing the effect must not undo that
        // choice.
        if (m_mode == EffectMode)
            m_mode = m_previousMode;
    }
    calculateItems();
}

void CustomGraphicsScene::setProjectElementGroup(QSharedPointer<ProjectElementGroup> group)
{
    // The master scene edits the group's points with the frame; in another scene the group gives
    // its area to the current effect. A group without a template only causes a layout.
    if (group && group->hasTemplate()) {
        if (m_masterScene) {
            m_editedGroup = group;
            if (m_mode != EditGroupMode)
                m_previousMode = m_mode;
            m_mode = EditGroupMode;
            m_variant = NoVariant;
            m_effectItem->setVisible(false);
            calculateItems();
            m_resizeFrame->setVisible(true);
        } else if (m_effect && m_resizeFrame->isVisible()) {
            const QPointF p1 = group->getPoint1();
            const QPointF p2 = group->getPoint2();
            // Widens the area by half a percent on each side, so elements on the group's border
            // lie inside it. Points (0, 0) and (100, 50) give c = (0.5, 0.25) and an area from
            // (-0.5, -0.25) to (100.5, 50.25). If the second point lies left or above, c turns
            // negative and the area still grows outwards.
            const QPointF c = 0.005 * (p2 - p1);
            const QPointF size = (p2 - p1) + 2 * c;
            const QRectF rect(p1 - c, QSizeF(size.x(), size.y()));
            m_effect->setRect(rect);
            m_resizeFrame->setRect(rect);
            m_resizeFrame->setVisible(true);
            m_effect->setProjectElementGroup(group);
        }
    }
    calculateItems();
}

void CustomGraphicsScene::slotProjectElementGroupRemoved(int index, QSharedPointer<ProjectElementGroup> group)
{
    // Only the group being edited matters; letting go of it ends the editing mode, whose frame
    // would have nothing left to change.
    Q_UNUSED(index)
    if (group && group == m_editedGroup) {
        m_editedGroup.clear();
        if (m_mode == EditGroupMode)
            setMode(m_previousMode, NoVariant);
    }
}

void CustomGraphicsScene::setMasterGraphicsScene(bool master)
{
    // Connections change only when the setting does. Setting the same value again would otherwise
    // connect each element a second time.
    if (master != m_masterScene) {
        for (auto it = m_elementToItem.cbegin(); it != m_elementToItem.cend(); ++it)
            followElement(it.key(), master);
    }
    m_masterScene = master;
    // Brings the zones' lists up to date for moves that happened while this scene was not
    // following the elements.
    for (ProjectZoneGraphics* graphics : qAsConst(m_zoneGraphics))
        graphics->calculateElements();
}

void CustomGraphicsScene::setWidgetsForSize(QList<QWidget*> widgets)
{
    m_widgetsForSize = widgets;
}

// Layout.

void CustomGraphicsScene::calculateItems()
{
    // A running timer is not restarted, so a steady stream of requests cannot keep putting the
    // layout off.
    if (!m_layoutTimer.isActive())
        m_layoutTimer.start();
}

void CustomGraphicsScene::_calculateItems()
{
    // Also called directly by mouseMoveEvent; stopping the timer drops a pending request that this
    // pass fulfils.
    m_layoutTimer.stop();
    // The request is lost here, so code that turns layout off has to call calculateItems after
    // turning it on again.
    if (!m_layoutEnabled)
        return;
    const double zoom = m_zoom;
    const QPointF offset = m_offset;
    if (m_project) {
        const QRectF plan = m_project->getProjectRect();
        const QList<QGraphicsView*> sceneViews = views();
        // Crosshair and origin lines are cut to the visible part of the first view, so they reach
        // from edge to edge without extending the scene.
        if (!sceneViews.isEmpty() && sceneViews.first()) {
            QGraphicsView* view = sceneViews.first();
            const QRectF r = view->mapToScene(view->viewport()->rect()).boundingRect();
            // The pointer is stored in project units, so the crosshair stays on the same plan
            // point when zoom or offset change without a mouse move.
            const double y = (offset.y() + m_mousePos.y()) * zoom;
            const double x = (offset.x() + m_mousePos.x()) * zoom;
            m_crosshairH->setLine(r.left(), y, r.right(), y);
            m_crosshairV->setLine(x, r.top(), x, r.bottom());
            m_originH->setLine(r.left(), offset.y() * zoom, r.right(), offset.y() * zoom);
            m_originV->setLine(offset.x() * zoom, r.top(), offset.x() * zoom, r.bottom());
        }

        m_planItem->setRect(QRectF((offset + plan.topLeft()) * zoom, plan.size() * zoom));
        m_planItem->update();

        if (!m_project->getBackgroundPixmap().isNull()) {
            const double s = m_backgroundScale;
            m_backgroundItem->setScale(s * zoom);
            m_backgroundItem->setOpacity(m_backgroundOpacity);
            // A stretched picture fills the plan and needs only its corner; otherwise the
            // alignment distributes the space left over.
            if (m_project->getBackgroundImageAcpectRatioMode() == Qt::IgnoreAspectRatio) {
                m_backgroundItem->setPos((offset + plan.topLeft()) * zoom);
            } else {
                const Qt::Alignment alignment = m_project->getBackgroundImageAlignment();
                const QRectF picture = m_backgroundItem->boundingRect();
                // Left and top are the defaults. On a 20 x 10 plan a square picture covers 10 x 10
                // units, so its left edge lies 10 units from the plan's edge when aligned right
                // and 5 when centred, each times the zoom. The plan's own origin is added at the
                // end.
                double ex = offset.x() * zoom;
                if (alignment & Qt::AlignRight)
                    ex = offset.x() * zoom + plan.width() * zoom - s * picture.width() * zoom;
                else if (alignment & Qt::AlignHCenter)
                    ex = offset.x() * zoom + 0.5 * plan.width() * zoom - 0.5 * s * picture.width() * zoom;
                double ey = offset.y() * zoom;
                if (alignment & Qt::AlignBottom)
                    ey = offset.y() * zoom + plan.height() * zoom - s * picture.height() * zoom;
                else if (alignment & Qt::AlignVCenter)
                    ey = offset.y() * zoom + 0.5 * plan.height() * zoom - 0.5 * s * picture.height() * zoom;
                m_backgroundItem->setPos(plan.x() * zoom + ex, plan.y() * zoom + ey);
            }
        }

        m_resizeFrame->setSceneParams(offset, float(zoom));

        const bool grid = gridUsable();
        const QSizeF gridSize = m_project->getGridSize();
        for (int i = 0; i < m_verticalGridLines.size(); ++i) {
            QGraphicsLineItem* line = m_verticalGridLines.at(i);
            // Lines are kept but hidden while the grid size cannot be used, because the divisions
            // below would fail.
            if (!grid) {
                line->setVisible(false);
                continue;
            }
            // Lines are counted from the project's origin, not from the plan's edge. With the plan
            // starting at -12 and a grid of 5, ceil(-2.4) = -2, so the first line is at -10,
            // followed by -5, 0 and 5.
            const int n = int(std::ceil(plan.x() / gridSize.width()) + i);
            const double x = n * gridSize.width();
            line->setLine((offset.x() + x) * zoom, (offset.y() + plan.y()) * zoom, (offset.x() + x) * zoom,
                          (offset.y() + plan.y() + plan.height()) * zoom);
            // Number 0 is left out because the origin line lies there. The range test hides lines
            // created in excess, as fewer may fit when the plan does not start on a multiple of
            // the grid.
            line->setVisible(plan.x() <= x && x <= plan.x() + plan.width() && n != 0 && m_showGrid);
        }
        for (int i = 0; i < m_horizontalGridLines.size(); ++i) {
            QGraphicsLineItem* line = m_horizontalGridLines.at(i);
            if (!grid) {
                line->setVisible(false);
                continue;
            }
            const int n = int(std::ceil(plan.y() / gridSize.height()) + i);
            const double y = n * gridSize.height();
            line->setLine((offset.x() + plan.x()) * zoom, (offset.y() + y) * zoom,
                          (offset.x() + plan.x() + plan.width()) * zoom, (offset.y() + y) * zoom);
            line->setVisible(plan.y() <= y && y <= plan.y() + plan.height() && n != 0 && m_showGrid);
        }

        // Zones offer editing only in the two zone modes, and there only the active ones.
        const bool editing = m_mode == EditZoneMode || m_mode == DrawZoneMode;
        for (ProjectZoneGraphics* graphics : qAsConst(m_zoneGraphics)) {
            graphics->setSceneParams(offset, float(zoom));
            if (m_activeZones.contains(graphics->getProjectZone())) {
                graphics->setSelected(true);
                graphics->setEditMode(editing);
            } else {
                graphics->setSelected(false);
                graphics->setEditMode(false);
            }
        }

        // The group's points are the master data: the frame is set from them on each pass, so
        // undoing a move also brings the frame back.
        if (m_mode == EditGroupMode && m_editedGroup) {
            const QPointF p1 = m_editedGroup->getPoint1();
            const QPointF p2 = m_editedGroup->getPoint2();
            m_resizeFrame->setRect(QRectF(p1, QSizeF(p2.x() - p1.x(), p2.y() - p1.y())));
        }

        // The effect can lose its picture at any time, hence the check on each pass. While it has
        // one, it is told the frame's current area here.
        if (m_mode == EffectMode && m_effect) {
            if (m_effect->getPixmap().isNull()) {
                m_effectItem->setVisible(false);
                m_resizeFrame->setVisible(false);
            } else {
                fitEffectPicture();
                m_effect->setRect(m_resizeFrame->getRect());
            }
        }
    }

    // Stands outside the project block, as it needs only the placed group. Normalizing lets the
    // second point lie on any side of the first.
    if (m_mode == AddGroupMode && m_groupStep == 1 && m_placedGroup) {
        m_resizeFrame->setRect(QRectF(m_placedGroup->getPoint1(), m_placedGroup->getPoint2()).normalized());
        m_resizeFrame->setVisible(true);
    }

    // Both ends are kept in project units, so the band stays on the plan when it is zoomed or
    // moved during the drag.
    m_rubberBandRect = QRectF((m_rubberBandStart + offset) * zoom, (m_rubberBandEnd + offset) * zoom).normalized();
    m_rubberBandItem->setRect(m_rubberBandRect);
    m_rubberBandItem->update();
    // The selection is rebuilt on each pass from the one at the press plus what the band touches
    // now, so devices that the band leaves again return to their earlier state.
    if (m_rubberBandItem->isVisible()) {
        const QList<QSharedPointer<ProjectElement>> before = m_selectedElements;
        clearItemSelection();
        m_selectedElements.clear();
        for (QGraphicsItem* item : qAsConst(m_pressSelection))
            itemSetSelected(item, true);
        for (QGraphicsItem* item : collidingItems(m_rubberBandItem, Qt::IntersectsItemShape)) {
            // With Shift the devices selected at the press are deselected and the others selected.
            // Because each pass starts from the press selection, a device does not flip back and
            // forth as the mouse moves.
            if (m_rubberBandToggles)
                itemSetSelected(item, !item->isSelected());
            else
                itemSetSelected(item, true);
        }
        // Equal length and containment suffice, because the lists hold no duplicates; a change of
        // order alone is not announced.
        bool same = m_selectedElements.size() == before.size();
        for (int i = 0; same && i < before.size(); ++i)
            same = m_selectedElements.contains(before.at(i));
        if (!same)
            emit selectionChanged(m_selectedElements);
    }

    // Devices are placed whether or not they moved, which makes this the one place where element
    // positions turn into item positions.
    for (auto it = m_itemToElement.cbegin(); it != m_itemToElement.cend(); ++it) {
        auto* item = static_cast<DeviceGraphicsItem*>(it.key());
        const QSharedPointer<ProjectElement>& element = it.value();
        item->setPos((offset + element->getPosition()) * zoom);
        item->setRotation(element->getRotation());
        item->setZoom(float(zoom));
    }
    update();
}

// Drag and drop.

void CustomGraphicsScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Drag data without a fixture pointer is refused, and the refusal shows in the drag cursor.
    event->setAccepted(PointerMimeData::pointerFrom(event->mimeData(), kFixtureFormat) != nullptr);
}

void CustomGraphicsScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (PointerMimeData::pointerFrom(event->mimeData(), kFixtureFormat))
        event->accept();
}

void CustomGraphicsScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Only our own drag data carries a pointer; the same format from elsewhere is refused.
    auto* fixture = static_cast<Fixture*>(PointerMimeData::pointerFrom(event->mimeData(), kFixtureFormat));
    if (!fixture) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Copied before addDevice opens its dialog: events are handled while it is open, and the
    // dragged fixture may be gone by the time it closes.
    const Fixture copy(*fixture);
    addDevice(copy, mapToProject(event->scenePos()));
}

// Keyboard.

void CustomGraphicsScene::keyPressEvent(QKeyEvent* event)
{
    // Remembered because leaveGroupPlacement changes m_mode. With the new mode the same Escape
    // would go on to act in the mode just returned to.
    const SceneMode mode = m_mode;
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) {
        // Escape empties the selection in any mode. The slot changes it silently, so the signal is
        // sent separately.
        slotSelectionChanged(QList<QSharedPointer<ProjectElement>>());
        emit selectionChanged(QList<QSharedPointer<ProjectElement>>());
        if (mode == AddGroupMode)
            leaveGroupPlacement();
    } else if (mode == AddGroupMode) {
        QGraphicsScene::keyPressEvent(event);
        return;
    }

    if (mode == AddDeviceMode) {
        if (key == Qt::Key_Escape) {
            m_mode = m_previousMode;
            QGuiApplication::restoreOverrideCursor();
            calculateItems();
        } else if (enter) {
            // Enter places the device at the last pointer position; placing continues until the
            // name dialog is cancelled.
            if (!addDevice(m_fixtureToPlace, m_mousePos)) {
                m_mode = m_previousMode;
                QGuiApplication::restoreOverrideCursor();
                calculateItems();
            }
        }
    } else if (mode == DrawZoneMode && m_activeZone) {
        if (enter) {
            // The same polygons are set again with false, the value used here when drawing ends;
            // points added while drawing pass true.
            m_activeZone->setPolygons(m_activeZone->getPolygons(), false);
            m_mode = EditZoneMode;
            calculateItems();
        } else if (key == Qt::Key_Escape) {
            // Escape drops the whole polygon being drawn, while a right click in mousePressEvent
            // drops just the point that follows the pointer.
            QList<QPolygonF> polygons = m_activeZone->getPolygons();
            if (!polygons.isEmpty())
                polygons.removeLast();
            m_activeZone->setPolygons(polygons, false);
            m_mode = EditZoneMode;
            calculateItems();
        }
    } else if (mode == EditGroupMode) {
        if (key == Qt::Key_Escape)
            setMode(m_previousMode, NoVariant);
    } else if (mode == SelectMoveMode && m_masterScene && m_project) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        if (key == Qt::Key_Delete) {
            DeleteElementsAction(m_project.data(), m_selectedElements, m_undoStack.data(), dialogParent());
        } else if (key == Qt::Key_X && modifiers == Qt::ControlModifier) {
            // A copy, because deleting the elements also takes them out of m_selectedElements. The
            // buffer is replaced only if the deletion went ahead.
            const QList<QSharedPointer<ProjectElement>> elements = m_selectedElements;
            if (DeleteElementsAction(m_project.data(), elements, m_undoStack.data(), dialogParent()))
                m_copyBuffer = elements;
        } else if (key == Qt::Key_C && modifiers == Qt::ControlModifier) {
            // The buffer shares the elements themselves. Pasting therefore uses the position,
            // rotation and name they have at that moment, and elements that were cut stay alive
            // through it.
            m_copyBuffer = m_selectedElements;
        } else if (key == Qt::Key_V && modifiers == Qt::ControlModifier) {
            pasteElements();
        }
    }
    QGraphicsScene::keyPressEvent(event);
}

void CustomGraphicsScene::pasteElements()
{
    // Adds a copy of each buffered element around the pointer, as one undo step, and selects the
    // copies.
    if (m_copyBuffer.isEmpty() || !m_project)
        return;
    const bool layout = m_layoutEnabled;
    // Adding elements asks for layouts; one pass at the end replaces them. The earlier value is
    // restored, not simply true.
    m_layoutEnabled = false;
    m_pastePos = m_mousePos;
    QPointF low = m_copyBuffer.first()->getPosition();
    QPointF high = low;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_copyBuffer)) {
        const QPointF p = element->getPosition();
        low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
    }
    // The middle of the box around the elements goes to the pointer and their distances are kept:
    // positions 0 and 10 pasted at 100 become 95 and 105.
    const QPointF centre = (low + high) / 2;
    if (m_undoStack)
        m_undoStack->beginMacro(tr("paste elements"));
    QList<QSharedPointer<ProjectElement>> pasted;
    for (const QSharedPointer<ProjectElement>& source : qAsConst(m_copyBuffer)) {
        // Fixture, position, rotation and name are set on the new element; group membership is not
        // carried over.
        auto element = QSharedPointer<ProjectElement>::create(nullptr);
        element->setFixture(*source->getFixture());
        element->setPosition(source->getPosition() - centre + m_pastePos);
        element->setRotation(source->getRotation());
        element->setName(source->getName() + tr(" - copy"));
        pushCommand(new AddProjectElementCommand(m_project.data(), element));
        pasted.append(element);
    }
    if (m_undoStack)
        m_undoStack->endMacro();
    // The commands have run by now, so the items of the copies can be looked up; one without an
    // item is skipped.
    clearItemSelection();
    m_selectedElements.clear();
    for (const QSharedPointer<ProjectElement>& element : qAsConst(pasted)) {
        if (QGraphicsItem* item = m_elementToItem.value(element))
            itemSetSelected(item, true);
    }
    emit selectionChanged(pasted);
    m_layoutEnabled = layout;
    calculateItems();
}

QWidget* CustomGraphicsScene::dialogParent() const
{
    // Null while no view shows the scene, which gives a dialog without a parent.
    const QList<QGraphicsView*> sceneViews = views();
    return sceneViews.isEmpty() ? nullptr : sceneViews.first();
}

// Mouse.

void CustomGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Works through the cases in a fixed order: start of a move, drag to another widget, zoom,
    // placing a device, selection, then groups, zones and effects. Several branches return early,
    // so the order decides which mode gets the press.
    const QPointF scenePos = event->scenePos();
    const QPointF p = mapToProject(scenePos);
    const bool left = event->button() == Qt::LeftButton;
    const bool plain = event->modifiers() == Qt::NoModifier;
    // The plan takes every press; nothing beneath it should see one.
    event->accept();

    // Decided anew on each press. A plain left press on a device that is already selected starts a
    // move, unless a selected element belongs to a template group, whose elements are not moved
    // one by one.
    m_movingElements = false;
    if (left && plain && (m_mode == SelectMoveMode || m_mode == EditGroupMode) && !m_selectedElements.isEmpty()) {
        const QSharedPointer<ProjectElement> under = elementAt(scenePos);
        if (under && m_selectedElements.contains(under)) {
            bool inTemplate = false;
            for (const QSharedPointer<ProjectElement>& element : qAsConst(m_selectedElements)) {
                if (element->isInGroup()) {
                    const QSharedPointer<ProjectElementGroup> group = element->getProjectElementGroup();
                    if (group && group->hasTemplate())
                        inTemplate = true;
                }
            }
            m_movingElements = !inTemplate;
        }
    }

    // Outside the master scene devices are not moved; the selection is offered as drag data
    // instead. exec returns only when the drag has ended, so nothing more is left to do for this
    // press.
    if (left && plain && !m_masterScene) {
        const QSharedPointer<ProjectElement> under = elementAt(scenePos);
        if (under && m_selectedElements.contains(under)) {
            auto* data = new NvMimeData;
            data->setVariant(NvMimeData::m_elementMimeType, QVariant::fromValue(m_selectedElements));
            auto* drag = new QDrag(this);
            drag->setMimeData(data);
            drag->exec(Qt::CopyAction);
            return;
        }
    }

    m_rotationMerge = false;
    // Reference point for moving the plan; mouseMoveEvent advances it with each step.
    m_pressPos = scenePos;

    // One click zooms as far as two notches of the wheel.
    const double zoomStep = m_zoomFactor * m_zoomFactor;
    if (m_mode == ZoomInMode || m_mode == ZoomOutMode) {
        // Left zooms in the direction of the mode, right in the opposite one: in ZoomOutMode a
        // right press compares false with false and so zooms in.
        const bool in = (m_mode == ZoomInMode) == (event->button() == Qt::LeftButton);
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
            setMouseZoom(in ? m_zoom * zoomStep : m_zoom / zoomStep, scenePos);
    }

    if (m_mode == AddDeviceMode) {
        // A successful addDevice leaves the mode on, so several devices can be placed one after
        // the other.
        if (left && !addDevice(m_fixtureToPlace, p)) {
            m_mode = m_previousMode;
            QGuiApplication::restoreOverrideCursor();
            calculateItems();
        }
        return;
    }

    bool onFrame = false;
    // A press on the frame belongs to the frame; beside it, the same modes allow selecting.
    if (m_mode == EditGroupMode || m_mode == EffectMode)
        onFrame = m_resizeFrame->containsItem(itemAt(scenePos, QTransform()));

    const bool selecting = m_mode == SelectMode || m_mode == SelectMoveMode || m_mode == RotateMode
        || ((m_mode == EditGroupMode || m_mode == EffectMode) && !onFrame);
    if (selecting && !m_movingElements && (event->buttons() & Qt::LeftButton)) {
        // A further button pressed while a band is open must not move its starting point.
        if (!m_rubberBandItem->isVisible()) {
            m_rubberBandStart = p;
            m_rubberBandEnd = p;
        }
        QGraphicsItem* fixtureItem = nullptr;
        // Unlike elementAt this goes on past items that are not devices, so a device can be
        // clicked through a zone or the frame.
        for (QGraphicsItem* item : items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (m_itemToElement.contains(item)) {
                fixtureItem = item;
                break;
            }
        }
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        // A plain press on empty plan clears the selection, Ctrl on a device toggles it, and a
        // plain press on a device selects it alone. With Shift nothing changes yet; the rubber
        // band then toggles what it touches.
        if (!fixtureItem && !ctrl && !shift) {
            if (!m_selectedElements.isEmpty()) {
                clearItemSelection();
                m_selectedElements.clear();
                emit selectionChanged(m_selectedElements);
            }
        } else if (fixtureItem && ctrl && !shift) {
            itemSetSelected(fixtureItem, !fixtureItem->isSelected());
            emit selectionChanged(m_selectedElements);
        } else if (fixtureItem && !ctrl && !shift) {
            clearItemSelection();
            m_selectedElements.clear();
            itemSetSelected(fixtureItem, true);
            emit selectionChanged(m_selectedElements);
        }
        // The starting point from which the rubber band rebuilds the selection on each layout
        // pass.
        m_pressSelection = selectedItems();
        m_rubberBandToggles = shift;
        calculateItems();
    }
    if (m_mode == SelectMoveMode)
        return;

    if (m_mode == AddGroupMode && left && m_project) {
        if (m_groupStep == 0 && m_groupToPlace) {
            const bool layout = m_layoutEnabled;
            // Adding the elements and the group must not be laid out in between, as the step and
            // m_placedGroup are not consistent until the end of this branch.
            m_layoutEnabled = false;
            emit addGroupBegin();
            m_project->slotNotifyBigChange(true);
            // Both points start at the pointer; this comes before the elements are read, so they
            // enter the project with positions for this place.
            m_groupToPlace->setPos(p, p);
            const QList<QSharedPointer<ProjectElement>> elements = m_groupToPlace->getProjectElements();
            // Ownership passes to the shared pointer. The raw one is cleared right after, so that
            // abandonGroupPlacement does not delete the group a second time.
            m_placedGroup = QSharedPointer<ProjectElementGroup>(m_groupToPlace);
            m_groupToPlace = nullptr;
            // The two commands become children of this one, which owns them. Children are redone
            // in the order of creation and undone in reverse, so the elements are there before the
            // group is added and go after it.
            auto* command = new PlaceGroupCommand(m_placeCommandAlive);
            new AddProjectElementsCommand(m_project.data(), elements, command);
            new ProjectElementGroupCommand(m_project.data(), m_placedGroup, elements, command);
            // Kept only for comparison in leaveGroupPlacement. Without an undo stack pushCommand
            // has deleted the command on return, and the flag says so.
            m_placeCommand = command;
            pushCommand(command);
            m_groupStep = 1;
            m_layoutEnabled = layout;
            calculateItems();
        } else if (m_groupStep == 1 && m_placedGroup) {
            // The second click fixes the other point without a command of its own, so undoing the
            // first click's command takes back the placement as a whole.
            m_placedGroup->setPos(m_placedGroup->getPoint1(), p);
            m_groupStep = 2;
            m_mode = m_previousMode;
            m_previousMode = AddGroupMode;
            emit addGroupEnd();
            m_project->slotNotifyBigChange(false);
            m_resizeFrame->setVisible(false);
            QGuiApplication::restoreOverrideCursor();
            m_placedGroup.clear();
            m_placeCommand = nullptr;
            calculateItems();
        }
        return;
    }

    bool drawPress = false;
    if (m_mode == EditZoneMode) {
        // Ctrl with the left button begins a further polygon; other presses go to Qt's normal
        // handling, which passes them to the items under the pointer.
        if ((event->modifiers() & Qt::ControlModifier) && left) {
            drawPress = true;
        } else {
            QGraphicsScene::mousePressEvent(event);
            calculateItems();
            return;
        }
    }
    // Starts a polygon with one point and continues straight into the drawing branch, which adds
    // the point that follows the pointer.
    if (m_mode == AddZoneMode || drawPress) {
        m_mode = DrawZoneMode;
        if (m_activeZone) {
            QList<QPolygonF> polygons = m_activeZone->getPolygons();
            polygons.append(QPolygonF({p}));
            m_activeZone->setPolygons(polygons, true);
        }
    }
    if (m_mode == DrawZoneMode) {
        if (m_activeZone) {
            QList<QPolygonF> polygons = m_activeZone->getPolygons();
            if (left && !polygons.isEmpty() && !polygons.last().isEmpty()) {
                // The last point always follows the pointer. A first click at A turns {A} into {A,
                // A}, moving to B gives {A, B}, and a click there fixes it as {A, B, B}.
                polygons.last().last() = p;
                polygons.last().append(p);
                m_activeZone->setPolygons(polygons, true);
                calculateItems();
            } else if (event->button() == Qt::RightButton) {
                // Removes the following point, which was never clicked, and ends the drawing with
                // the fixed ones.
                if (!polygons.isEmpty() && !polygons.last().isEmpty())
                    polygons.last().removeLast();
                m_activeZone->setPolygons(polygons, false);
                m_mode = EditZoneMode;
                calculateItems();
            }
        }
        return;
    }

    if (m_mode == EditGroupMode) {
        // Remembered for the following moves: only a press that hit the frame changes the group,
        // others draw a rubber band.
        m_frameDrag = onFrame;
        if (onFrame)
            QGraphicsScene::mousePressEvent(event);
        return;
    }

    if (m_mode == EffectMode)
        pressEffectArea(event, p);
}

void CustomGraphicsScene::pressEffectArea(QGraphicsSceneMouseEvent* event, const QPointF& p)
{
    // Drives the three states of the effect area: the first click sets one corner, the second the
    // opposite one, and later presses are passed on to the frame when they hit it.
    const bool left = event->button() == Qt::LeftButton;
    if (m_effectState == 2) {
        m_frameDrag = m_resizeFrame->containsItem(itemAt(event->scenePos(), QTransform()));
        if (m_frameDrag)
            QGraphicsScene::mousePressEvent(event);
    } else if (left && m_effectState == 0) {
        m_resizeFrame->setRect(QRectF(p, QSizeF(0, 0)));
        m_resizeFrame->setVisible(true);
        m_effectItem->setVisible(true);
        m_effectState = 1;
    } else if (left && m_effectState == 1) {
        // QRectF returns the stored corner even with negative sizes, so the first click stays
        // fixed. From (10, 10) to (4, 20) the size is (-6, 10), and fitEffectPicture mirrors the
        // picture for it.
        const QPointF topLeft = m_resizeFrame->getRect().topLeft();
        m_resizeFrame->setRect(QRectF(topLeft, QSizeF(p.x() - topLeft.x(), p.y() - topLeft.y())));
        m_effectState = 2;
    }
    calculateItems();
}

void CustomGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF scenePos = event->scenePos();
    const QPointF p = mapToProject(scenePos);

    if (m_movingElements && m_project) {
        // Taken at the first move, not at the press, so a click without movement leaves no undo
        // entry on release.
        if (m_dragStartPositions.isEmpty()) {
            for (const QSharedPointer<ProjectElement>& element : qAsConst(m_selectedElements))
                m_dragStartPositions.append(qMakePair(element, element->getPosition()));
        }
        // Measured from the press and added to the start positions, so rounding to the grid does
        // not build up from one move to the next.
        const QPointF delta = p - mapToProject(event->buttonDownScenePos(Qt::LeftButton));
        const bool snap = m_snapToGrid && gridUsable();
        const QSizeF grid = m_project->getGridSize();
        for (const auto& start : qAsConst(m_dragStartPositions)) {
            QPointF position = start.second + delta;
            // Each element snaps by itself. With a grid of 5, 7.4 goes to 5 and 7.5 to 10.
            if (snap) {
                // Rounded in floating point: a long drag over a fine grid counts more grid
                // steps than an int holds.
                position.setX(std::floor(position.x() / grid.width() + 0.5) * grid.width());
                position.setY(std::floor(position.y() / grid.height() + 0.5) * grid.height());
            }
            // The elements move at once without a command; the undo entry is written when the
            // button is released.
            start.first->setPosition(position);
        }
        calculateItems();
    }

    const bool banding = m_mode == SelectMode || m_mode == SelectMoveMode || m_mode == RotateMode
        || ((m_mode == EditGroupMode || m_mode == EffectMode) && !m_frameDrag);
    if (!m_movingElements && banding && (event->buttons() & Qt::LeftButton)) {
        m_rubberBandEnd = p;
        // The band appears only beyond 5 scene units, so a slightly shaky click does not select by
        // band. The rectangle is the one of the last layout pass, so the test lags one move
        // behind.
        if (m_rubberBandRect.width() > 5 || m_rubberBandRect.height() > 5)
            m_rubberBandItem->setVisible(true);
    }

    if (m_mode == AddGroupMode) {
        if (m_groupStep == 0 && m_groupToPlace)
            m_groupToPlace->setPos(p, p);
        else if (m_groupStep == 1 && m_placedGroup)
            m_placedGroup->setPos(m_placedGroup->getPoint1(), p);
        calculateItems();
    }

    // The middle button moves the plan in any mode. The distance is divided by the zoom because
    // the offset is in project units, and the plan thereby keeps up with the pointer.
    if ((event->buttons() & Qt::MiddleButton) || (m_mode == ProjectMoveMode && (event->buttons() & Qt::LeftButton))) {
        const QPointF delta = (scenePos - m_pressPos) / m_zoom;
        m_pressPos = scenePos;
        setOffset(m_offset + delta);
    }

    if (m_mode == EditGroupMode) {
        // Qt's handling comes first, since it lets the frame take its new rectangle, which is read
        // right after.
        QGraphicsScene::mouseMoveEvent(event);
        if (m_frameDrag && m_editedGroup) {
            const QRectF rect = m_resizeFrame->getRect();
            pushCommand(new MoveProjectElementGroup(m_editedGroup, rect.topLeft(), rect.bottomRight()));
        }
    } else if (m_mode == EffectMode) {
        // A finished area is changed by the frame itself; before that, the second corner follows
        // the pointer.
        if (m_effectState == 2) {
            QGraphicsScene::mouseMoveEvent(event);
        } else if (m_effectState == 1) {
            const QPointF topLeft = m_resizeFrame->getRect().topLeft();
            m_resizeFrame->setRect(QRectF(topLeft, QSizeF(p.x() - topLeft.x(), p.y() - topLeft.y())));
        }
        calculateItems();
    } else if (m_mode == EditZoneMode) {
        QGraphicsScene::mouseMoveEvent(event);
    } else if (m_mode == DrawZoneMode && m_activeZone) {
        QList<QPolygonF> polygons = m_activeZone->getPolygons();
        if (!polygons.isEmpty() && !polygons.last().isEmpty()) {
            polygons.last().last() = p;
            m_activeZone->setPolygons(polygons, true);
        }
        calculateItems();
    }

    // Used later by the crosshair, by pasting and by placing with Enter, none of which get a
    // position from their event.
    m_mousePos = p;
    // Runs the layout at once instead of through the timer, so the crosshair, the rubber band and
    // moved devices keep up with the pointer.
    _calculateItems();
}

void CustomGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    m_rotationMerge = false;
    // buttons() lists those still held, so releasing another button during a left drag does not
    // close the band.
    if (!(event->buttons() & Qt::LeftButton)) {
        m_rubberBandItem->setVisible(false);
        m_frameDrag = false;
    }
    m_movingElements = false;
    if (!m_dragStartPositions.isEmpty()) {
        QList<QSharedPointer<ProjectElement>> elements;
        QList<QPointF> positions;
        QList<float> rotations;
        // The command gets the positions from before the drag, while the elements already stand at
        // the new ones. Rotations are the current ones, as a drag does not turn anything.
        for (const auto& start : qAsConst(m_dragStartPositions)) {
            elements.append(start.first);
            positions.append(start.second);
            rotations.append(start.first->getRotation());
        }
        // Cleared before the push, because the command may move elements or change the project,
        // and code run by that must not see a drag still in progress.
        m_dragStartPositions.clear();
        if (m_undoStack)
            m_undoStack->push(new MoveRotateMultipleProjectElement_2(elements, positions, rotations, true));
    }
}

void CustomGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A middle double click fits the plan into the view in any mode; other double clicks matter
    // only to zones being edited.
    if (event->button() == Qt::MiddleButton) {
        recalculateZoom();
    } else if (m_mode == EditZoneMode) {
        QGraphicsScene::mouseDoubleClickEvent(event);
        calculateItems();
    }
}

void CustomGraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Rotation needs a suitable place under the pointer: a selected device for RotateInPlace, any
    // device for RotateAroundElement. If that is missing, the wheel moves or zooms the plan as in
    // other modes.
    if (m_mode == RotateMode && !m_selectedElements.isEmpty()) {
        bool applies = true;
        if (m_variant == RotateInPlace) {
            const QSharedPointer<ProjectElement> under = elementAt(event->scenePos());
            applies = under && m_selectedElements.contains(under);
        } else if (m_variant == RotateAroundElement) {
            applies = !elementAt(event->scenePos()).isNull();
        }
        if (applies) {
            rotateSelection(event);
            event->accept();
            return;
        }
    }

    // Dividing by the zoom keeps the distance on screen equal: a delta of 120 at zoom 2 shifts the
    // offset by 30 units, which is 60 in the scene, the same as at zoom 1.
    const int delta = event->delta();
    const double d = delta * 0.5 / m_zoom;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QPointF offset = m_offset;
    if (modifiers == Qt::NoModifier)
        offset.ry() += d;
    if (modifiers & Qt::ShiftModifier)
        offset.rx() += d;
    setOffset(offset);
    // Ctrl with Shift both shifts and zooms. The zoom comes second, so it keeps the point under
    // the pointer as it is after the shift.
    if (modifiers & Qt::ControlModifier) {
        if (delta > 0)
            setMouseZoom(m_zoom * m_zoomFactor, event->scenePos());
        else if (delta < 0)
            setMouseZoom(m_zoom / m_zoomFactor, event->scenePos());
    }
    calculateItems();
    event->accept();
}

void CustomGraphicsScene::rotateSelection(QGraphicsSceneWheelEvent* event)
{
    // Only the direction of the wheel counts, not the size of delta. Each event turns by 1 degree,
    // or by 15 with Ctrl, and a delta of zero yields no turn.
    const int delta = event->delta();
    const int sign = delta > 0 ? 1 : (delta < 0 ? -1 : 0);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;

    // Stays at the origin for RotateInPlace, which does not use it.
    QPointF pivot(0, 0);
    switch (m_variant) {
    case RotateAroundElement:
        if (const QSharedPointer<ProjectElement> under = elementAt(event->scenePos()))
            pivot = under->getPosition();
        break;
    case RotateAroundCursor:
        pivot = mapToProject(event->scenePos());
        break;
    case RotateAroundCenter: {
        QPointF sum(0, 0);
        for (const QSharedPointer<ProjectElement>& element : qAsConst(m_selectedElements))
            sum += element->getPosition();
        // The average of the positions. The caller has checked that the selection is not empty, so
        // the division is defined.
        pivot = sum / m_selectedElements.size();
        break;
    }
    default:
        break;
    }

    QList<QPointF> positions;
    QList<float> angles;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_selectedElements)) {
        const float r = element->getRotation();
        float angle = r;
        if (!ctrl) {
            angle = r + sign;
        } else if (m_variant == RotateInPlace) {
            // Goes to multiples of 15: 37.5 is cut to 37, lowered to 30, and a step up gives 45.
            // Negative angles are cut towards zero, so -20 becomes -15 and then 0.
            int a = int(r);
            a = a / 15 * 15;
            angle = float(a + 15 * sign);
        } else {
            // Not rounded when turning around a point: each element must turn by the same amount,
            // or the arrangement would lose its shape.
            angle = r + 15 * sign;
        }
        QPointF position = element->getPosition();
        if (m_variant != RotateInPlace) {
            // The position turns by exactly as much as the element itself, so the group moves like
            // a rigid body. An element 10 to the right of the pivot goes to about (9.66, 2.59)
            // from it in a step of 15 degrees.
            const double theta = (angle - r) * kRotationPi / 180.0;
            const double x = position.x() - pivot.x();
            const double y = position.y() - pivot.y();
            position = QPointF(pivot.x() + x * std::cos(theta) - y * std::sin(theta),
                               pivot.y() + y * std::cos(theta) + x * std::sin(theta));
        }
        positions.append(position);
        angles.append(angle);
    }
    // The flag is false for the first turn of a series and true for the following ones, so a run
    // of wheel steps can share one undo entry. A mouse press or release starts a new series.
    pushCommand(new MoveRotateMultipleProjectElement(m_selectedElements, positions, angles, m_rotationMerge));
    m_rotationMerge = true;
    calculateItems();
}
