// Zone polygons on the plan (which elements lie inside, reshaping with the mouse) and
// the resize frame with its nine handles.

#include "effects/abstracteffect.h"
#include "model/hardware/projectzone.h"
#include "plan/pointgraphicsellipseitem.h"
#include "plan/projectzonegraphics.h"
#include "plan/resizeablerectgraphicsitem.h"
#include "plan/resizeboxitem.h"
#include "plan/zonegraphicspolygonitem.h"
#include "plantesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QGraphicsSceneMouseEvent>

using plantest::Plan;

namespace {

// Four corners starting at (x, y), without repeating the first, so the closing edge runs from (x,
// y + side) back to (x, y). The vertex indexes in the drag test rely on this order.
QPolygonF square(double x, double y, double side)
{
    return QPolygonF({QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side), QPointF(x, y + side)});
}

// Gives the resize frame an effect with a picture. The pixmap is filled because a new QPixmap has
// undefined content.
class FilledPictureEffect : public AbstractEffect
{
public:
    QPixmap getPixmap() const override
    {
        QPixmap pixmap(20, 20);
        pixmap.fill(Qt::yellow);
        return pixmap;
    }
};

// Mouse positions are whole pixels. At the 45 pixels per metre used in these tests, one pixel is
// about 0.022 m, so the default tolerance allows a little more than one pixel on each axis.
bool nearPoint(const QPointF& a, const QPointF& b, double tolerance = 0.03)
{
    return qAbs(a.x() - b.x()) < tolerance && qAbs(a.y() - b.y()) < tolerance;
}

} // namespace

class TestPlanZones : public QObject
{
    Q_OBJECT

private slots:
    void membership()
    {
        // Inside one square, inside the overlap of both, outside both.
        Plan plan(plantest::project(3, {QPointF(1, 1), QPointF(3, 3), QPointF(8, 8)}));
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        // The element at (3, 3) lies in both squares and is still listed once; the one at (8, 8)
        // lies in neither.
        zone->setPolygons({square(0, 0, 4), square(2, 2, 4)});
        QCOMPARE(zone->getProjectElements(),
                 (QList<QSharedPointer<ProjectElement>>{plan.element(0), plan.element(1)}));
        // A bow tie: the odd-even rule, each polygon on its own.
        zone->setPolygons({QPolygonF({QPointF(6, 6), QPointF(10, 10), QPointF(10, 6), QPointF(6, 10)})});
        // The edges cross at (8, 8), exactly where the third element stands, and it counts as
        // inside.
        QCOMPARE(zone->getProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(2)});

        // (9.5, 8) is in the right half of the bow tie, between the crossing and the edge at x =
        // 10. The move alone updates the list, with no new call to setPolygons.
        plan.element(0)->setPosition(QPointF(9.5, 8));
        QCOMPARE(zone->getProjectElements().size(), 2);
        // Removing an element from the project also takes it out of the zone.
        plan.project->removeProjectElementAt(2);
        QCOMPARE(zone->getProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(0)});
    }

    void membershipFollowsMovesOnlyWhileMaster()
    {
        // The scene is made the master after it got the project, as the window does.
        Plan plan(plantest::project(3, {QPointF(8, 8), QPointF(8, 9), QPointF(9, 8)}), false);
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        zone->setPolygons({square(0, 0, 4)});
        // All three elements start outside the square, so the list is empty at this point and
        // later entries can only come from the moves that follow.
        plan.scene.setMasterGraphicsScene(true);
        QVERIFY(zone->getProjectElements().isEmpty());
        plan.element(0)->setPosition(QPointF(1, 1));
        QCOMPARE(zone->getProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(0)});

        // An element removed and added again is followed again; while it is out, its
        // moves count for nothing.
        const QSharedPointer<ProjectElement> later = plan.element(2);
        plan.project->removeProjectElementAt(2);
        // (2, 2) is inside the square, but the element is not in the project at this moment, so
        // the zone must not list it.
        later->setPosition(QPointF(2, 2));
        QCOMPARE(zone->getProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(0)});
        // It is moved outside before it is added again. Its later membership then comes from the
        // move to (3, 3), not from the adding itself.
        later->setPosition(QPointF(9, 9));
        plan.project->addProjectElement(later);
        later->setPosition(QPointF(3, 3));
        QCOMPARE(zone->getProjectElements(), (QList<QSharedPointer<ProjectElement>>{plan.element(0), later}));

        // No longer the master: moves leave the zone's list as it is.
        plan.scene.setMasterGraphicsScene(false);
        plan.element(1)->setPosition(QPointF(1, 2));
        QCOMPARE(zone->getProjectElements(), (QList<QSharedPointer<ProjectElement>>{plan.element(0), later}));
    }

    void otherPlansLeaveMembershipAlone()
    {
        Plan plan(plantest::project(2, {QPointF(1, 1), QPointF(3, 3)}), false);
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        // The list is set by hand to contradict the geometry: the square holds (1, 1) but not (3,
        // 3). If this plan worked out the membership, element 0 would replace element 1.
        zone->setProjectElements({plan.element(1)});
        zone->setPolygons({square(0, 0, 2)});
        QCOMPARE(zone->getProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(1)});
        // Without a master scene, even removing an element from the project leaves the zone's list
        // as it was.
        plan.project->removeProjectElementAt(1);
        QCOMPARE(zone->getProjectElements().size(), 1);
    }

    void newDrawingStartsAtSceneZoom()
    {
        Plan plan(plantest::project(0));
        auto zone = QSharedPointer<ProjectZone>::create();
        // The polygon is set before the zone joins the project, so its drawing has a shape to
        // place as soon as it is created.
        zone->setPolygons({square(1, 1, 2)});
        plan.project->addProjectZone(zone);
        ProjectZoneGraphics* drawing = plan.scene.getZoneGraphics().last();
        // Placed at once where the plan stands, before any layout pass.
        QCOMPARE(drawing->getPolygonItems().first()->polygon().first(), plan.scene.mapFromProject(QPointF(1, 1)));
        // A new drawing starts in edit mode with its handles visible. Settling the plan brings it
        // in line with the scene, which is not editing zones here, so both go off.
        QVERIFY(drawing->isEditMode());
        QVERIFY(drawing->getPointItems().first()->isVisible());
        plan.settle();
        QVERIFY(!drawing->isEditMode());
        QVERIFY(!drawing->getPointItems().first()->isVisible());
    }

    void insertDeleteAndDragVertices()
    {
        Plan plan(plantest::project(1, {QPointF(5, 6.5)}));
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        // The element at (5, 6.5) lies half a metre below the square, whose lower edge is at y =
        // 6.
        zone->setPolygons({square(1, 1, 5)});
        // Both the active zone and the mode are needed: gesturesNeedEditMode sets the mode alone,
        // and the same double click changes nothing there.
        plan.scene.setActiveProjectZones({zone});
        plan.scene.setMode(CustomGraphicsScene::EditZoneMode);
        plan.settle();
        QVERIFY(zone->getProjectElements().isEmpty());

        // Near the closing edge (last vertex to first): the new vertex goes first.
        plan.doubleClick(QPointF(1.5, 3));
        // The click at (1.5, 3) is projected onto the edge at x = 1, giving (1, 3). The old
        // vertices move up by one index, so the corner (6, 6) is now number 3.
        QPolygonF polygon = zone->getPolygons().first();
        QCOMPARE(polygon.size(), 5);
        QVERIFY(nearPoint(polygon.first(), QPointF(1, 3)));
        QCOMPARE(polygon.at(1), QPointF(1, 1));

        // Dragging a handle moves its vertex; the element joins the zone during the drag.
        plan.settle();
        const QPoint handle = plan.at(QPointF(6, 6));
        plan.press(handle);
        // 23 pixels take the corner to about y = 6.51. The lower edge then passes x = 5 at about
        // 6.41, still above the element at 6.5. With 45 pixels, a full metre, it passes at 6.8 and
        // the element is inside.
        plan.move(handle + QPoint(0, 23), Qt::LeftButton);
        QVERIFY(zone->getProjectElements().isEmpty());
        plan.move(handle + QPoint(0, 45), Qt::LeftButton);
        QCOMPARE(zone->getProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(0)});
        plan.release(handle + QPoint(0, 45));
        // The polygon is fetched again because the local copy still holds the shape from before
        // the drag.
        polygon = zone->getPolygons().first();
        QVERIFY(nearPoint(polygon.at(3), QPointF(6, 7)));

        // A double click on a handle deletes its vertex, whatever the modifiers.
        plan.settle();
        plan.doubleClick(QPointF(1, 3), Qt::AltModifier);
        QCOMPARE(zone->getPolygons().first().size(), 4);
        QCOMPARE(plan.scene.getZoneGraphics().first()->getPointItems().size(), 4);

        // With another modifier nothing is inserted; with Shift the polygon goes.
        plan.settle();
        // The point is only 0.3 m from the upper edge, so it is the Alt modifier and not the
        // distance that prevents a new vertex.
        plan.doubleClick(QPointF(3.5, 1.3), Qt::AltModifier);
        QCOMPARE(zone->getPolygons().first().size(), 4);
        plan.doubleClick(QPointF(3.5, 3.5), Qt::ShiftModifier);
        QVERIFY(zone->getPolygons().isEmpty());
        QVERIFY(plan.scene.getZoneGraphics().first()->getPolygonItems().isEmpty());
    }

    void deletingTriangleVertexDropsPolygon()
    {
        Plan plan(plantest::project(0));
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        zone->setPolygons({QPolygonF({QPointF(1, 1), QPointF(5, 1), QPointF(3, 4)})});
        plan.scene.setActiveProjectZones({zone});
        plan.scene.setMode(CustomGraphicsScene::EditZoneMode);
        plan.settle();
        // Taking a corner from a triangle leaves two points, which enclose no area, so the whole
        // polygon goes instead of just the vertex.
        plan.doubleClick(QPointF(3, 4));
        QVERIFY(zone->getPolygons().isEmpty());
    }

    void gesturesNeedEditMode()
    {
        Plan plan(plantest::project(0));
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        zone->setPolygons({square(1, 1, 5)});
        // The mode is switched on but no zone is made active, so the double click that inserts a
        // vertex in insertDeleteAndDragVertices leaves the four corners alone.
        plan.scene.setMode(CustomGraphicsScene::EditZoneMode);
        plan.settle();
        plan.doubleClick(QPointF(1.5, 3));
        QCOMPARE(zone->getPolygons().first().size(), 4);
    }

    void lineHelpers()
    {
        const auto line = qMakePair(QPointF(0, 0), QPointF(4, 0));
        // The line lies on the X axis, so the point (2, 3) is 3 away and its foot is (2, 0).
        QCOMPARE(distFromLine(line, QPointF(2, 3)), 3.0f);
        QCOMPARE(projectOntoLine(line, QPointF(2, 3)), QPointF(2, 0));
        // A line whose ends coincide has no direction, and the distance comes out as NaN. A test
        // such as "distance < limit" is false for NaN, and NaN does not equal itself, hence
        // qIsNaN.
        QVERIFY(qIsNaN(distFromLine(qMakePair(QPointF(1, 1), QPointF(1, 1)), QPointF(2, 3))));
    }

    void frameHandles()
    {
        Plan plan(plantest::project(0), false);
        RsizeableRectGraphicsItem frame(&plan.scene);
        QCOMPARE(frame.getRect(), QRectF(0, 0, 100, 200));
        frame.setRect(QRectF(1, 2, 4, 6));
        frame.setSceneParams(plan.scene.getOffset(), float(plan.scene.getZoom()));
        // Handles are numbered from 1, row by row from the top left. For x = 1 and width 4 the
        // columns are 1, 3 and 5; for y = 2 and height 6 the rows are 2, 5 and 8. Number 5 is the
        // centre.
        const QList<QPointF> expected = {QPointF(1, 2), QPointF(3, 2), QPointF(5, 2), QPointF(1, 5), QPointF(3, 5),
                                         QPointF(5, 5), QPointF(1, 8), QPointF(3, 8), QPointF(5, 8)};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(frame.handle(i + 1)->pos(), plan.scene.mapFromProject(expected.at(i)));
        QVERIFY(frame.containsItem(frame.handle(5)));
        QVERIFY(!frame.containsItem(nullptr));
        // Hiding the frame must hide its nine handles too.
        frame.setVisible(false);
        QVERIFY(!frame.isVisible());
        for (int i = 1; i <= 9; ++i)
            QVERIFY(!frame.handle(i)->isVisible());
    }

    void frameDraggedPastItsSide()
    {
        Plan plan(plantest::project(0), false);
        FilledPictureEffect effect;
        plan.scene.setAbstractEffect(&effect, true);
        plan.settle();
        RsizeableRectGraphicsItem* frame = plan.scene.getResizeFrame();
        QCOMPARE(frame->getRect(), QRectF(0, 0, 10, 10));

        // A drag with the right button leaves it.
        const QPoint right = plan.at(QPointF(10, 5));
        plan.press(right, Qt::RightButton);
        // With the left button, 90 pixels would make the frame 2 m narrower.
        plan.move(right - QPoint(90, 0), Qt::RightButton);
        plan.release(right - QPoint(90, 0), Qt::RightButton);
        QCOMPARE(frame->getRect(), QRectF(0, 0, 10, 10));

        // The right handle dragged 12 m to the left: width -2, handles swap sides.
        plan.drag(right, right - QPoint(12 * 45, 0));
        // The width becomes 10 - 12 = -2 and is kept negative instead of being normalised.
        // nearPoint serves here to compare width and height in one go.
        QVERIFY(nearPoint(QPointF(frame->getRect().width(), frame->getRect().height()), QPointF(-2, 10)));
        // Handle 6 follows the edge it belongs to, at x = 0 - 2 = -2, and so ends up to the left
        // of handle 4 at x = 0.
        QVERIFY(frame->handle(6)->pos().x() < frame->handle(4)->pos().x());
        QVERIFY(nearPoint(QPointF(effect.getRect().width(), 0), QPointF(-2, 0)));

        // Mirrored: the top-left handle shows the other diagonal.
        plan.settle();
        // A move without a button only hovers. Handle 1 is still at x = 0, which is now the right
        // end of the frame, so the cursor has to show the diagonal of a top-right corner.
        plan.move(plan.view.mapFromScene(frame->handle(1)->pos()));
        QCOMPARE(frame->getActiveItem(), 1);
        QCOMPARE(plan.view.cursor().shape(), Qt::SizeBDiagCursor);
        // This point lies away from the mirrored frame, and 0 stands for no active handle.
        plan.move(plan.at(QPointF(5, 8)));
        QCOMPARE(frame->getActiveItem(), 0);
        // The effect is declared after the plan and so is destroyed first. Taking it out of the
        // scene here keeps the scene from holding a pointer to it during its own destruction.
        plan.scene.setAbstractEffect(nullptr, false);
    }
};

NV_TEST_MAIN(TestPlanZones)
#include "tst_planzones.moc"
