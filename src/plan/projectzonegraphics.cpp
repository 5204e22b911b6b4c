/*
 * Draws a zone on a scene and turns mouse gestures on the drawing into new polygon data. The zone
 * keeps the polygons in plan coordinates, and refresh lays the items out from them with the
 * scene's offset and zoom. An edit runs the other way: a slot finds its item through sender(),
 * changes a copy of the zone's polygons and hands it back with setPolygons. Note that m_polygons
 * changes meaning: it holds plan coordinates just after being read from the zone and scene
 * coordinates after refresh.
 */
#include "plan/projectzonegraphics.h"

#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "plan/customgraphicsscene.h"
#include "plan/pointgraphicsellipseitem.h"
#include "plan/zonegraphicspolygonitem.h"

#include <QBrush>
#include <QPen>

#include <cmath>

namespace {

// A line through two points and a point, in single precision as both helpers compute.
struct LineAndPoint
{
    LineAndPoint(const QPair<QPointF, QPointF>& line, const QPointF& p)
        : x1(float(line.first.x()))
        , y1(float(line.first.y()))
        , x2(float(line.second.x()))
        , y2(float(line.second.y()))
        , px(float(p.x()))
        , py(float(p.y()))
        , dx(x2 - x1)
        , dy(y2 - y1)
    {
    }
    // Members are initialised in the order declared here, so dx and dy must stay behind the
    // coordinates they are computed from.
    float x1, y1, x2, y2, px, py, dx, dy;
};

} // namespace

// The cross product of the line's direction with p, divided by the line's length: for (0,0)-(10,0)
// and p (3,4) it is 40 / 10 = 4. Two equal points give 0 / 0, which fails any < test, so
// slotDoubleClicked passes over such an edge.
float distFromLine(QPair<QPointF, QPointF> line, QPointF p)
{
    const LineAndPoint l(line, p);
    return std::fabs(l.dx * l.py - l.dy * l.px + l.x1 * l.y2 - l.x2 * l.y1) / std::sqrt(l.dx * l.dx + l.dy * l.dy);
}

// Needs two distinct points, since the squared length g is the divisor. For (0,0)-(10,0) and
// (3,4), e = -30, f = 0 and g = 100 give (3,0).
QPointF projectOntoLine(QPair<QPointF, QPointF> line, QPointF p)
{
    const LineAndPoint l(line, p);
    const float e = -(l.dx * l.px + l.dy * l.py);
    const float f = l.x1 * l.y2 - l.x2 * l.y1;
    const float g = l.dx * l.dx + l.dy * l.dy;
    return QPointF((l.dy * f - l.dx * e) / g, (-l.dy * e - l.dx * f) / g);
}

// The zone starts selected and in edit mode; the items are built before both flags are set and
// restyled after each. Without a scene the items are still built, but stand in none.
ProjectZoneGraphics::ProjectZoneGraphics(QSharedPointer<ProjectZone> zone, CustomGraphicsScene* scene,
                                         QObject* parent)
    : QObject(parent)
    , m_zone(zone)
    , m_scene(scene)
{
    m_polygons = m_zone ? m_zone->getPolygons() : QList<QPolygonF>();
    // Drawn where the plan stands now, not at some zoom of its own until the next layout.
    if (m_scene) {
        m_offset = m_scene->getOffset();
        m_zoom = float(m_scene->getZoom());
    }
    // Holds back slotElementsAdded and slotProjectElementsAdded until the one calculateElements
    // call at the end has run.
    m_constructing = true;
    if (m_zone) {
        connect(m_zone.data(), &ProjectZone::polygonsChanged, this, &ProjectZoneGraphics::slotNumberOfPolygonsChanged);
        connect(m_zone.data(), &ProjectZone::polygonsSet, this, &ProjectZoneGraphics::calculateElements);
        connect(m_zone.data(), &ProjectZone::colorChanged, this, &ProjectZoneGraphics::setColorsVisibility);
    }
    Project* project = m_scene ? m_scene->getProject() : nullptr;
    if (project) {
        connect(project, &Project::ProjectElementAdded, this, &ProjectZoneGraphics::slotElementsAdded);
        connect(project, &Project::ProjectElementsAdded, this, &ProjectZoneGraphics::slotProjectElementsAdded);
        connect(project, &Project::ProjectElementRemoved, this, &ProjectZoneGraphics::slotElementsRemoved);
    }
    setZvalue(-0.25f);
    slotNumberOfPolygonsChanged();
    m_selected = true;
    setColorsVisibility();
    m_editMode = true;
    setColorsVisibility();
    calculateElements();
    m_constructing = false;
}

// Must run while the items still exist: a QGraphicsScene deletes its items when destroyed, and
// clearItems would then touch them again.
ProjectZoneGraphics::~ProjectZoneGraphics()
{
    clearItems();
}

// Both point maps are emptied together, because an entry left in m_pointAt would let pointItem
// return a deleted handle.
void ProjectZoneGraphics::clearItems()
{
    for (ZoneGraphicsPolygonItem* item : qAsConst(m_polygonItems)) {
        if (item->scene())
            item->scene()->removeItem(item);
        item->disconnect();
        delete item;
    }
    m_polygonItems.clear();
    for (auto it = m_pointItems.cbegin(); it != m_pointItems.cend(); ++it) {
        PointGraphicsEllipseItem* item = it.key();
        if (item->scene())
            item->scene()->removeItem(item);
        item->disconnect();
        delete item;
    }
    m_pointItems.clear();
    m_pointAt.clear();
}

void ProjectZoneGraphics::setSceneParams(QPointF offset, float zoom)
{
    m_offset = offset;
    m_zoom = zoom;
    refresh();
}

void ProjectZoneGraphics::setSelected(bool selected)
{
    m_selected = selected;
    setColorsVisibility();
}

void ProjectZoneGraphics::setEditMode(bool editMode)
{
    m_editMode = editMode;
    setColorsVisibility();
}

void ProjectZoneGraphics::setZvalue(float z)
{
    m_zValue = z;
    for (ZoneGraphicsPolygonItem* item : qAsConst(m_polygonItems))
        item->setZValue(z);
    // Handles lie 1.5 above the polygons, so they are not covered by the fill: with polygons at
    // -0.25 they stand at 1.25.
    for (auto it = m_pointItems.cbegin(); it != m_pointItems.cend(); ++it)
        it.key()->setZValue(z + 1.5);
}

// Compares counts only, so a moved vertex is no change here. That lets refresh follow a drag
// without deleting the handle being dragged.
bool ProjectZoneGraphics::checkPolygonsChanged() const
{
    if (!m_zone)
        return false;
    const QList<QPolygonF> polygons = m_zone->getPolygons();
    if (polygons.size() != m_polygons.size())
        return true;
    for (int k = 0; k < polygons.size(); ++k) {
        if (polygons.at(k).size() != m_polygons.at(k).size())
            return true;
    }
    return false;
}

bool ProjectZoneGraphics::containsItem(const QGraphicsItem* item) const
{
    if (!item)
        return false;
    for (ZoneGraphicsPolygonItem* polygon : m_polygonItems) {
        if (polygon == item)
            return true;
    }
    for (auto it = m_pointItems.cbegin(); it != m_pointItems.cend(); ++it) {
        if (it.key() == item)
            return true;
    }
    return false;
}

PointGraphicsEllipseItem* ProjectZoneGraphics::pointItem(int polygon, int vertex) const
{
    return m_pointAt.value(qMakePair(polygon, vertex), nullptr);
}

// Deletes and rebuilds all items, so pointers fetched earlier from pointItem or the list getters
// become invalid. New items start at plan coordinates; the refresh inside setColorsVisibility
// moves them to their scene positions.
void ProjectZoneGraphics::slotNumberOfPolygonsChanged()
{
    clearItems();
    // Has to be read before setColorsVisibility: refresh compares its counts with the zone's, and
    // a stale copy would lead back here endlessly.
    m_polygons = m_zone ? m_zone->getPolygons() : QList<QPolygonF>();
    const qreal side = 2 * m_pointRadius;
    for (int k = 0; k < m_polygons.size(); ++k) {
        auto* polygonItem = new ZoneGraphicsPolygonItem(m_polygons.at(k));
        m_polygonItems.append(polygonItem);
        if (m_scene)
            m_scene->addItem(polygonItem);
        const QPolygonF& polygon = m_polygons.at(k);
        for (int j = 0; j < polygon.size(); ++j) {
            auto* handle = new PointGraphicsEllipseItem(
                QRectF(polygon.at(j).x() - m_pointRadius, polygon.at(j).y() - m_pointRadius, side, side));
            connect(handle, &PointGraphicsEllipseItem::moveOffset, this, &ProjectZoneGraphics::slotCircleMoved);
            connect(handle, &PointGraphicsEllipseItem::doubleClicked, this,
                    &ProjectZoneGraphics::slotCircleDoubleClicked);
            connect(handle, &PointGraphicsEllipseItem::pressed, this, &ProjectZoneGraphics::slotSetActiveZone);
            m_pointItems.insert(handle, qMakePair(k, j));
            m_pointAt.insert(qMakePair(k, j), handle);
            if (m_scene)
                m_scene->addItem(handle);
        }
        connect(polygonItem, &ZoneGraphicsPolygonItem::doubleClicked, this, &ProjectZoneGraphics::slotDoubleClicked);
        connect(polygonItem, &ZoneGraphicsPolygonItem::shiftDoubleClick, this,
                &ProjectZoneGraphics::slotShiftDoubleClicked);
        connect(polygonItem, &ZoneGraphicsPolygonItem::pressed, this, &ProjectZoneGraphics::slotSetActiveZone);
    }
    setZvalue(m_zValue);
    setColorsVisibility();
    emit polygonsChanged();
    if (m_scene)
        m_scene->update();
}

void ProjectZoneGraphics::refresh()
{
    if (checkPolygonsChanged())
        slotNumberOfPolygonsChanged();
    if (!m_zone)
        return;
    const QList<QPolygonF> zonePolygons = m_zone->getPolygons();
    const qreal side = 2 * m_pointRadius;
    for (int k = 0; k < zonePolygons.size() && k < m_polygons.size(); ++k) {
        const QPolygonF& source = zonePolygons.at(k);
        QPolygonF& working = m_polygons[k];
        for (int j = 0; j < source.size() && j < working.size(); ++j) {
            // Vertex (10,20) with offset (5,0) and zoom 2 lands at (30,40), and its handle's
            // rectangle starts at (22.5,32.5). The radius is not multiplied by the zoom, so
            // handles keep their size.
            working[j] = (source.at(j) + m_offset) * m_zoom;
            if (PointGraphicsEllipseItem* handle = pointItem(k, j)) {
                handle->setRect(QRectF(working.at(j).x() - m_pointRadius, working.at(j).y() - m_pointRadius, side,
                                       side));
                handle->update();
            }
        }
        if (k < m_polygonItems.size()) {
            m_polygonItems.at(k)->setPolygon(working);
            m_polygonItems.at(k)->update();
        }
    }
}

// Selection doubles the opacity and edit mode decides whether handles show. It ends in refresh, so
// a call also repositions the items and rebuilds them when the counts differ.
void ProjectZoneGraphics::setColorsVisibility()
{
    const QColor c = m_zone ? m_zone->getColor() : QColor();
    auto withAlpha = [](QColor color, int alpha) {
        color.setAlpha(alpha);
        return color;
    };
    const QColor dark = c.darker(200);
    for (ZoneGraphicsPolygonItem* item : qAsConst(m_polygonItems)) {
        item->setPen(QPen(QBrush(withAlpha(c, m_selected ? 255 : 128)), 1));
        item->setBrush(QBrush(withAlpha(c, m_selected ? 128 : 64)));
    }
    for (auto it = m_pointItems.cbegin(); it != m_pointItems.cend(); ++it) {
        PointGraphicsEllipseItem* handle = it.key();
        handle->setPen(QPen(QBrush(withAlpha(dark, m_selected ? 255 : 128)), 1));
        handle->setBrush(QBrush(withAlpha(c, m_selected ? 255 : 128)));
        handle->setVisible(m_editMode);
    }
    refresh();
}

// Replaces the zone's whole list, in project order. The test uses the zone's own polygons, since
// m_polygons may hold scene coordinates. On a scene that is not the master the list stays as it
// was.
void ProjectZoneGraphics::calculateElements()
{
    if (!m_scene || !m_scene->isMasterGraphicsScene() || !m_zone)
        return;
    Project* project = m_scene->getProject();
    if (!project)
        return;
    const QList<QPolygonF> polygons = m_zone->getPolygons();
    QList<QSharedPointer<ProjectElement>> inside;
    for (int i = 0; i < project->getProjectElementsCount(); ++i) {
        const QSharedPointer<ProjectElement> element = project->getProjectElementAt(i);
        if (!element)
            continue;
        const QPointF position = element->getPosition();
        for (const QPolygonF& polygon : polygons) {
            // Under the odd-even rule, a spot that one outline encloses twice counts as outside.
            // The break keeps an element within two overlapping polygons from being listed twice.
            if (polygon.containsPoint(position, Qt::OddEvenFill)) {
                inside.append(element);
                break;
            }
        }
    }
    m_zone->setProjectElements(inside);
}

void ProjectZoneGraphics::slotElementsAdded(int index)
{
    // Moves of the elements reach the zone drawings through their scene, which follows them.
    Q_UNUSED(index)
    if (!m_constructing)
        calculateElements();
}

void ProjectZoneGraphics::slotProjectElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements)
{
    Q_UNUSED(index)
    Q_UNUSED(elements)
    if (!m_constructing)
        calculateElements();
}

// Takes out just this element; its removal cannot change whether the others are inside, so nothing
// is tested again.
void ProjectZoneGraphics::slotElementsRemoved(int index, QSharedPointer<ProjectElement> element)
{
    Q_UNUSED(index)
    if (!element)
        return;
    if (!m_scene || !m_scene->isMasterGraphicsScene() || !m_zone)
        return;
    QList<QSharedPointer<ProjectElement>> elements = m_zone->getProjectElements();
    elements.removeAll(element);
    m_zone->setProjectElements(elements);
}

void ProjectZoneGraphics::slotSetActiveZone()
{
    if (!m_editMode || !m_scene)
        return;
    m_scene->setActiveProjectZone(m_zone);
}

void ProjectZoneGraphics::slotCircleMoved(QPointF pointOffset)
{
    if (!m_editMode || !m_zone)
        return;
    auto* handle = qobject_cast<PointGraphicsEllipseItem*>(sender());
    if (!handle || !m_pointItems.contains(handle))
        return;
    const QPair<int, int> at = m_pointItems.value(handle);
    QList<QPolygonF> polygons = m_zone->getPolygons();
    // The indexes date from the last rebuild of the handles, and the zone's polygons may have
    // become shorter since.
    if (at.first >= polygons.size() || at.second >= polygons.at(at.first).size())
        return;
    // The step arrives in scene units, and the scene offset cancels out in a difference. At zoom 2
    // a step of (10,0) moves the vertex by (5,0).
    polygons[at.first][at.second] += pointOffset / m_zoom;
    m_zone->setPolygons(polygons, false);
    refresh();
}

void ProjectZoneGraphics::slotCircleDoubleClicked()
{
    if (!m_editMode || !m_zone)
        return;
    auto* handle = qobject_cast<PointGraphicsEllipseItem*>(sender());
    if (!handle || !m_pointItems.contains(handle))
        return;
    const QPair<int, int> at = m_pointItems.value(handle);
    // Read afresh because refresh leaves scene coordinates in m_polygons; writing those back would
    // shift and scale the whole zone.
    m_polygons = m_zone->getPolygons();
    if (at.first >= m_polygons.size() || at.second >= m_polygons.at(at.first).size())
        return;
    m_polygons[at.first].remove(at.second);
    m_zone->setPolygons(m_polygons, false);
}

void ProjectZoneGraphics::slotShiftDoubleClicked()
{
    if (!m_editMode || !m_zone)
        return;
    auto* item = qobject_cast<ZoneGraphicsPolygonItem*>(sender());
    const int k = m_polygonItems.indexOf(item);
    m_polygons = m_zone->getPolygons();
    if (k < 0 || k >= m_polygons.size())
        return;
    m_polygons.removeAt(k);
    m_zone->setPolygons(m_polygons, false);
}

// Splits the edge nearest the click. In the square (0,0), (100,0), (100,100), (0,100) a click at
// plan point (40,3) picks the edge ending at vertex 1, and (40,0) is inserted at index 1. With no
// edge near enough, the zone is left alone.
void ProjectZoneGraphics::slotDoubleClicked(QPointF pos)
{
    if (!m_editMode || !m_zone)
        return;
    auto* item = qobject_cast<ZoneGraphicsPolygonItem*>(sender());
    const int k = m_polygonItems.indexOf(item);
    m_polygons = m_zone->getPolygons();
    if (k < 0 || k >= m_polygons.size())
        return;
    const QPolygonF& polygon = m_polygons.at(k);
    const int n = polygon.size();
    if (n < 2)
        return;
    // Undoes the layout of refresh, so the tolerance below is in plan units: scene (30,40) at zoom
    // 2 and offset (5,0) becomes (10,20).
    const QPointF q(pos.x() / m_zoom - m_offset.x(), pos.y() / m_zoom - m_offset.y());
    constexpr float tolerance = 7.5f;
    auto nearEdge = [&](const QPointF& a, const QPointF& b, float limit, float* distance) {
        const float d = distFromLine(qMakePair(a, b), q);
        // The distance is to the endless line, so the box confines the match to the edge itself.
        // For (0,0)-(100,0) a click at (200,2) is only 2 away, but the box ends at x = 107.5.
        const QRectF box = QRectF(a, b).normalized().adjusted(-tolerance, -tolerance, tolerance, tolerance);
        *distance = d;
        return d < limit && box.contains(q);
    };
    int best = -1;
    float bestDistance = tolerance;
    float d = 0;
    // The closing edge, from the last vertex to the first, takes its new vertex at index 0.
    if (nearEdge(polygon.at(n - 1), polygon.at(0), tolerance, &d)) {
        best = 0;
        bestDistance = d;
    }
    for (int i = 1; i < n; ++i) {
        // The limit shrinks to the best distance so far, and the strict comparison keeps the
        // earlier edge on a tie.
        if (nearEdge(polygon.at(i - 1), polygon.at(i), bestDistance, &d)) {
            best = i;
            bestDistance = d;
        }
    }
    if (best < 0)
        return;
    // Copied out before the insert, because polygon refers to the list entry about to change.
    const QPair<QPointF, QPointF> edge =
        best == 0 ? qMakePair(polygon.at(n - 1), polygon.at(0)) : qMakePair(polygon.at(best - 1), polygon.at(best));
    m_polygons[k].insert(best, projectOntoLine(edge, q));
    m_zone->setPolygons(m_polygons, false);
}
