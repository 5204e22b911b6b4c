#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPolygonF>
#include <QSharedPointer>

class CustomGraphicsScene;
class PointGraphicsEllipseItem;
class ProjectElement;
class ProjectZone;
class QGraphicsItem;
class ZoneGraphicsPolygonItem;

// Distance from p to the infinite line through the pair's points (single precision);
// not a number for two equal points.
float distFromLine(QPair<QPointF, QPointF> line, QPointF p);
// The foot of the perpendicular from p onto the line through the pair's points.
QPointF projectOntoLine(QPair<QPointF, QPointF> line, QPointF p);

// One zone on the plan: a filled item per polygon and a handle per vertex. In edit mode
// the handles move, insert and delete vertices; on the master plan it keeps the zone's
// list of the elements that stand inside its polygons.
class ProjectZoneGraphics : public QObject
{
    Q_OBJECT

public:
    ProjectZoneGraphics(QSharedPointer<ProjectZone> zone, CustomGraphicsScene* scene, QObject* parent = nullptr);
    ~ProjectZoneGraphics() override;

    QSharedPointer<ProjectZone> getProjectZone() const { return m_zone; }
    void setSceneParams(QPointF offset, float zoom);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setEditMode(bool editMode);
    bool isEditMode() const { return m_editMode; }
    void setZvalue(float z);
    void refresh();
    bool checkPolygonsChanged() const;
    bool containsItem(const QGraphicsItem* item) const;
    void setScene(CustomGraphicsScene* scene) { m_scene = scene; }

    QList<ZoneGraphicsPolygonItem*> getPolygonItems() const { return m_polygonItems; }
    QList<PointGraphicsEllipseItem*> getPointItems() const { return m_pointItems.keys(); }
    // The handle of a vertex; null when there is none.
    PointGraphicsEllipseItem* pointItem(int polygon, int vertex) const;

signals:
    void polygonsChanged();

public slots:
    void calculateElements();

private slots:
    void slotCircleMoved(QPointF pointOffset);
    void slotDoubleClicked(QPointF pos);
    void slotShiftDoubleClicked();
    void slotCircleDoubleClicked();
    void slotNumberOfPolygonsChanged();
    void slotSetActiveZone();
    void slotElementsAdded(int index);
    void slotProjectElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements);
    void slotElementsRemoved(int index, QSharedPointer<ProjectElement> element);
    void setColorsVisibility();

private:
    void clearItems();

    QSharedPointer<ProjectZone> m_zone;
    QList<ZoneGraphicsPolygonItem*> m_polygonItems;
    QMap<PointGraphicsEllipseItem*, QPair<int, int>> m_pointItems;
    QHash<QPair<int, int>, PointGraphicsEllipseItem*> m_pointAt;
    QPointF m_offset;
    float m_zoom = 1;
    float m_pointRadius = 7.5f;
    QList<QPolygonF> m_polygons;
    float m_zValue = 0;
    bool m_selected = false;
    bool m_editMode = false;
    CustomGraphicsScene* m_scene;
    bool m_constructing = true;
};
