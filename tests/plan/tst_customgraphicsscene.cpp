// The plan scene over the shared fixture project: fitting and zooming, selecting,
// dragging, turning, placing, copying and deleting fixtures, drawing zones, placing group
// templates and the effect area, each edit undone back to an equal project.

#include "effects/abstracteffect.h"
#include "editing/planelementcommands.h"
#include "editing/pointermimedata.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/projectscene.h"
#include "plan/devicegraphicsitem.h"
#include "plan/projectzonegraphics.h"
#include "plan/resizeablerectgraphicsitem.h"
#include "plantesthelpers.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>

#include <cmath>

using plantest::Plan;

namespace {

// Serves one fixed picture, so that a test knows which pixels to expect after scaling and
// mirroring. A null pixmap is allowed and stands for an effect without a picture. The area the
// scene assigns is read back through the inherited getRect().
class PictureEffect : public AbstractEffect
{
public:
    explicit PictureEffect(QPixmap picture)
        : m_picture(std::move(picture))
    {
    }
    QPixmap getPixmap() const override { return m_picture; }

    QPixmap m_picture;
};

// False for NaN as well as for infinity. Used where the exact coordinates do not matter, just that
// no division or overflow has spoiled them.
bool finitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: this way a
// difference ends the test itself. It declares a local named actual, so neither argument may use
// that name, and expected is expanded twice, so pass a variable and not a call.
#define COMPARE_SNAPSHOT(project, expected)                                                                            \
    do {                                                                                                               \
        const QStringList actual = ProjectSnapshot::take(project);                                                     \
        QVERIFY2(actual == (expected), qPrintable(ProjectSnapshot::firstDifference((expected), actual)));              \
    } while (false)

// Checks each axis by itself, and a NaN on either side gives false. The default is far below one
// pixel, which is 1/45 = 0.022 m at zoom 45, so tests that compare with a clicked place pass about
// 0.03 instead.
bool near(const QPointF& a, const QPointF& b, double tolerance = 1e-4)
{
    return qAbs(a.x() - b.x()) < tolerance && qAbs(a.y() - b.y()) < tolerance;
}

// The model name counts: the name dialog builds its suggestion "New Lamp" from it.
Fixture lampFixture()
{
    Fixture fixture;
    fixture.setModel(QStringLiteral("Lamp"));
    fixture.setType(Fixture::Light);
    fixture.setShape(Fixture::Circle);
    fixture.setLightDiameter(0.3f);
    auto channel = QSharedPointer<ChannelItem>::create();
    channel->setType(ChannelItem::Dimmer);
    fixture.addChannel(channel);
    return fixture;
}

// A line of three members whose two end points wait to be set by clicks. The result is a bare
// pointer that addElementsGroup() takes over, so a test must not delete it.
ProjectElementGroup* lineTemplate(const QString& name)
{
    return new ProjectElementGroup(lampFixture(), ProjectElementGroup::Line, 3, 1, QPointF(), QPointF(), 0, 0, 0, 0, 0,
                                   0, false, false, 0, false, 0, name, name);
}

} // namespace

// Tests share no plan, so zoom, selection, stack and project start anew in each of them. Edits
// follow one pattern: take a snapshot, act through mouse or keys, check the result and the number
// of stack entries, undo, and compare with the snapshot. The usual project is 10 x 10 m and is
// shown at 45 pixels per metre, so 18 pixels are 0.4 m, 45 are 1 m and 90 are 2 m.
class TestCustomGraphicsScene : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row, so the answers a test queues
    // go to the prompts installed for it.
    void init() { m_prompts = ScriptedPrompts::install(); }

    void fitsPlanIntoView()
    {
        Plan plan(plantest::project(0));
        // The height allows 600 * 0.75 / 10 = 45 and the width 800 * 0.75 / 10 = 60, and the
        // smaller one wins. The offset of -5 moves the middle of the plan, (5, 5), to the origin,
        // and 10 m * 45 = 450 pixels then reach from -225 to 225.
        QCOMPARE(plan.scene.getZoom(), 45.0);
        QCOMPARE(plan.scene.getOffset(), QPointF(-5, -5));
        // The plan's centre stands at the scene origin, 75 % of the tighter direction.
        QCOMPARE(plan.scene.getPlanItem()->rect(), QRectF(-225, -225, 450, 450));

        // Setting the present zoom again, or an offset that differs by rounding noise, must stay
        // silent. An exact comparison of the offset would take 1e-14 for a change and emit
        // zoomChanged.
        QSignalSpy zoom(&plan.scene, &CustomGraphicsScene::zoomChanged);
        plan.scene.setZoom(45.0);
        plan.scene.setOffset(QPointF(-5, -5 + 1e-14));
        QCOMPARE(zoom.count(), 0);
    }

    void fitSkipsViewWithoutSize()
    {
        Plan plan(plantest::project(3));
        plan.view.resize(0, 0);
        // Zoom 7 is a marker: a fit of this project would give another value, so finding 7
        // afterwards shows that recalculateZoom() left the zoom alone. First the view has no size
        // at all, then a width without a height.
        plan.scene.setZoom(7);
        plan.scene.recalculateZoom();
        QCOMPARE(plan.scene.getZoom(), 7.0);
        plan.view.resize(1, 0);
        plan.scene.recalculateZoom();
        QCOMPARE(plan.scene.getZoom(), 7.0);
        // The size is good again here, so being hidden is all that can stop the fit.
        plan.view.hide();
        plan.view.resize(800, 600);
        plan.scene.recalculateZoom();
        QCOMPARE(plan.scene.getZoom(), 7.0);
    }

    void zoomStaysFinite()
    {
        Plan plan(plantest::project(6));
        const QPoint corner(790, 10);
        // Unlimited, 45 * 1.1^1000 would be about 10^43. The cursor sits in a corner, far from the
        // origin, so the offset has to be corrected along with the zoom and could drift off as
        // well.
        for (int i = 0; i < 1000; ++i)
            plan.wheel(corner, 120, Qt::ControlModifier);
        plan.settle();
        QCOMPARE(plan.scene.getZoom(), CustomGraphicsScene::kMaxZoom);
        QVERIFY(finitePoint(plan.scene.getOffset()));
        // Twice as many steps, since the way down starts from the upper limit, and the opposite
        // corner, so that the offset is pulled the other way.
        for (int i = 0; i < 2000; ++i)
            plan.wheel(QPoint(5, 590), -120, Qt::ControlModifier);
        plan.settle();
        QCOMPARE(plan.scene.getZoom(), CustomGraphicsScene::kMinZoom);
        QVERIFY(finitePoint(plan.scene.getOffset()));
        // Item positions depend on zoom and offset, so they are checked too and not just the two
        // numbers.
        for (int i = 0; i < 6; ++i)
            QVERIFY(finitePoint(plan.scene.itemOfElement(plan.element(i))->pos()));
        // None of these may get through. The infinite value further down has to be dropped and not
        // clamped, or the zoom would stand at kMaxZoom afterwards.
        plan.scene.setZoom(std::nan(""));
        plan.scene.setZoom(-1);
        plan.scene.setZoom(0);
        QCOMPARE(plan.scene.getZoom(), CustomGraphicsScene::kMinZoom);
        plan.scene.setMouseZoom(HUGE_VAL, QPointF(1, 1));
        QCOMPARE(plan.scene.getZoom(), CustomGraphicsScene::kMinZoom);
    }

    void wheelScrollsAndZoomsAboutCursor()
    {
        Plan plan(plantest::project(0));
        // (2, 3) lies at (-3 * 45, -2 * 45) = (-135, -90) from the origin, a whole pixel, so
        // rounding the cursor costs nothing and the check below can ask for 1e-9.
        const QPoint pixel = plan.at(QPointF(2, 3));
        plan.wheel(pixel, 120, Qt::ControlModifier);
        QCOMPARE(plan.scene.getZoom(), 45 * 1.1);
        // The place under the cursor must stay there while zooming, which needs the offset to
        // change together with the zoom.
        QVERIFY(near(plan.scene.mapToProject(plan.view.mapToScene(pixel)), QPointF(2, 3), 1e-9));
        const QPointF before = plan.scene.getOffset();
        plan.wheel(pixel, 120);
        // A notch of 120 scrolls by 60 pixels. The offset is kept in metres, so that is 60 / zoom,
        // about 1.21 m at the zoom of 49.5 reached here.
        QVERIFY(near(plan.scene.getOffset(), before + QPointF(0, 60 / plan.scene.getZoom()), 1e-9));
        plan.wheel(pixel, -120, Qt::ShiftModifier);
        // Shift sends the scroll to x. The expected y still carries the step of the scroll before.
        QVERIFY(near(plan.scene.getOffset(), before + QPointF(-60 / plan.scene.getZoom(), 60 / plan.scene.getZoom()), 1e-9));
        // Shift and Ctrl together scroll sideways and zoom.
        const double zoom = plan.scene.getZoom();
        const QPointF offset = plan.scene.getOffset();
        plan.wheel(pixel, 120, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(plan.scene.getZoom(), zoom * 1.1);
        QVERIFY(plan.scene.getOffset().x() != offset.x());
    }

    void snapping_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("snapped");
        QTest::newRow("up") << QPointF(0.6, 1.6) << QPointF(1, 2);
        QTest::newRow("down") << QPointF(0.4, 1.4) << QPointF(0, 1);
        QTest::newRow("negative") << QPointF(-0.6, -1.4) << QPointF(-1, -1);
        // A tie goes to 0 for both signs, where std::round would give 1 and -1.
        QTest::newRow("half goes to zero") << QPointF(0.5, -0.5) << QPointF(0, 0);
    }

    void snapping()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, snapped);
        Plan plan(plantest::project(0));
        QVERIFY(near(plan.scene.snapPointToGrid(point), snapped));
    }

    void clickSelectsAndDragMovesInOneStep()
    {
        Plan plan(plantest::project(3, {QPointF(2.3, 4.6), QPointF(6, 6), QPointF(8, 2)}));
        QSignalSpy selection(&plan.scene, &CustomGraphicsScene::selectionChanged);
        const QStringList start = ProjectSnapshot::take(*plan.project);

        plan.click(QPointF(2.3, 4.6));
        QCOMPARE(plan.scene.selectedProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(0)});
        QCOMPARE(selection.count(), 1);
        // Selecting is no edit: an entry here would make the user's next undo do nothing visible.
        QCOMPARE(plan.stack.count(), 0);

        plan.scene.setSnapToGrid(true);
        const QPoint from = plan.at(QPointF(2.3, 4.6));
        plan.drag(from, from + QPoint(18, 0));  // 0.4 m at zoom 45
        // The target is snapped, not the distance: 2.3 + 0.4 = 2.7 goes to 3, and 4.6 goes to 5
        // although the drag was level.
        QCOMPARE(plan.element(0)->getPosition(), QPointF(3, 5));
        // The drag consists of a press, two moves and a release, and yet one undo has to take it
        // back.
        QCOMPARE(plan.stack.count(), 1);
        QCOMPARE(plan.scene.selectedProjectElements().size(), 1);

        plan.stack.undo();
        QVERIFY(near(plan.element(0)->getPosition(), QPointF(2.3, 4.6)));
        COMPARE_SNAPSHOT(*plan.project, start);
        plan.stack.redo();
        QCOMPARE(plan.element(0)->getPosition(), QPointF(3, 5));
    }

    void dragMovesWholeSelection()
    {
        Plan plan(plantest::project(3, {QPointF(1, 1), QPointF(3, 1), QPointF(8, 8)}));
        plan.click(QPointF(1, 1));
        // Ctrl adds to the selection; a plain click would replace it and leave one element to
        // drag.
        plan.click(QPointF(3, 1), Qt::ControlModifier);
        QCOMPARE(plan.scene.selectedProjectElements().size(), 2);
        const QStringList start = ProjectSnapshot::take(*plan.project);
        const QPoint from = plan.at(QPointF(3, 1));
        // The drag grips the second element, but the distance of (1 m, 2 m) applies to both
        // selected ones: (1, 1) goes to (2, 3) and (3, 1) to (4, 3). The third is not selected and
        // stays.
        plan.drag(from, from + QPoint(45, 90));
        QVERIFY(near(plan.element(0)->getPosition(), QPointF(2, 3)));
        QVERIFY(near(plan.element(1)->getPosition(), QPointF(4, 3)));
        QVERIFY(near(plan.element(2)->getPosition(), QPointF(8, 8)));
        QCOMPARE(plan.stack.count(), 1);
        plan.stack.undo();
        COMPARE_SNAPSHOT(*plan.project, start);
    }

    void templateMembersAreNotDragged()
    {
        Plan plan(plantest::project(6));
        ProjectFixture::addElementGroups(*plan.project);
        // The groups were added after the scene was bound, so the project is bound once more
        // before the test goes on.
        plan.scene.setProject(plan.project.get());
        plan.settle();
        const QPointF place = plan.element(2)->getPosition();
        plan.select({2});
        const QPoint from = plan.at(place);
        // The drag starts right on the selected element. As a member of a group it has its place
        // from the template, so neither its position nor the stack may change.
        plan.drag(from, from + QPoint(40, 0));
        QCOMPARE(plan.element(2)->getPosition(), place);
        QCOMPARE(plan.stack.count(), 0);
    }

    void rubberBand()
    {
        Plan plan(plantest::project(3, {QPointF(1, 1), QPointF(2, 1), QPointF(3, 1)}));
        // The band starts on empty ground, since a press on an element would drag that element
        // instead. It spans x from 0.5 to 2.5 and so takes in the elements at 1 and 2, but not the
        // one at 3.
        plan.drag(plan.at(QPointF(0.5, 0.5)), plan.at(QPointF(2.5, 1.5)));
        QCOMPARE(plan.scene.selectedProjectElements().size(), 2);
        QVERIFY(!plan.scene.getRubberBandItem()->isVisible());
        // With Shift, what the band covers toggles.
        plan.select({0});
        // This band covers all three. Element 0 was selected and drops out, while 1 and 2 come in,
        // which leaves two again. The number alone would not show which ones, hence the check on
        // element 0.
        plan.drag(plan.at(QPointF(0.5, 0.5)), plan.at(QPointF(3.5, 1.5)), Qt::ShiftModifier);
        const auto selected = plan.scene.selectedProjectElements();
        QCOMPARE(selected.size(), 2);
        QVERIFY(!selected.contains(plan.element(0)));
    }

    void wheelTurnsSelectionInOneStep()
    {
        Plan plan(plantest::project(2, {QPointF(0, 0), QPointF(2, 0)}));
        plan.element(0)->setRotation(37);
        plan.element(1)->setRotation(37);
        const QStringList start = ProjectSnapshot::take(*plan.project);
        plan.scene.setMode(CustomGraphicsScene::RotateMode, CustomGraphicsScene::RotateAroundCenter);
        plan.select({0, 1});
        // Without Ctrl a notch turns by one degree: 37 + 5 * 1 = 42. Notches that follow one
        // another join into a single stack entry.
        for (int i = 0; i < 5; ++i)
            plan.wheel(plan.at(QPointF(5, 5)), 120);
        QCOMPARE(plan.stack.count(), 1);
        QCOMPARE(plan.element(0)->getRotation(), 42.0f);
        // A click in between ends the run, so the next notch opens a second entry. With Shift on
        // empty ground the selection survives; a notch without a selection would have nothing to
        // turn.
        plan.click(QPointF(9, 9), Qt::ShiftModifier);
        plan.wheel(plan.at(QPointF(5, 5)), 120);
        QCOMPARE(plan.stack.count(), 2);
        plan.stack.undo();
        plan.stack.undo();
        COMPARE_SNAPSHOT(*plan.project, start);
    }

    void ctrlWheelTurnsAboutCentre()
    {
        Plan plan(plantest::project(2, {QPointF(0, 0), QPointF(2, 0)}));
        plan.element(0)->setRotation(37);
        plan.element(1)->setRotation(37);
        plan.scene.setMode(CustomGraphicsScene::RotateMode, CustomGraphicsScene::RotateAroundCenter);
        plan.select({0, 1});
        plan.wheel(plan.at(QPointF(5, 5)), 120, Qt::ControlModifier);
        // With Ctrl a notch turns by 15 degrees, 37 + 15 = 52, and carries the places round the
        // middle of the selection, here (1, 0), as well.
        QCOMPARE(plan.element(0)->getRotation(), 52.0f);
        QCOMPARE(plan.element(1)->getRotation(), 52.0f);
        // With an angle of 15 * 3.14 / 180 = 0.26167 the distance of 1 m from the middle gives 1 -
        // cos = 0.03404 and sin = 0.25869. The tolerance of 1e-5 is tight enough to tell these
        // from 0.03407 and 0.25882, which a more exact pi would give.
        QVERIFY(near(plan.element(0)->getPosition(), QPointF(0.03404, -0.25869), 1e-5));
        QVERIFY(near(plan.element(1)->getPosition(), QPointF(1.96596, 0.25869), 1e-5));
        // Elsewhere Ctrl and the wheel zoom. While turning, the same input must leave the zoom as
        // it was.
        QCOMPARE(plan.scene.getZoom(), 45.0);
    }

    void pasteCentresOnMouse()
    {
        Plan plan(plantest::project(3, {QPointF(1, 1), QPointF(2, 1), QPointF(5, 1)}));
        const QStringList start = ProjectSnapshot::take(*plan.project);
        plan.select({0, 1, 2});
        plan.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(plan.scene.getCopyBuffer().size(), 3);
        // Paste needs to know where the mouse is, so a move without buttons comes first.
        plan.move(plan.at(QPointF(10, 1)));
        // Ctrl+Shift+V is no paste: the count stays at 3 until V comes with Ctrl alone.
        plan.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(plan.project->getProjectElementsCount(), 3);
        plan.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(plan.project->getProjectElementsCount(), 6);
        // The middle of the copied area, (1 + 5) / 2 = 3, goes to the mouse at 10, a shift of 7:
        // 1, 2 and 5 become 8, 9 and 12. The mean of the three places would be 2.67 and give other
        // results.
        const QList<double> expected = {8, 9, 12};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(near(plan.element(3 + i)->getPosition(), QPointF(expected.at(i), 1), 1e-6));
            QCOMPARE(plan.element(3 + i)->getName(), plan.element(i)->getName() + QStringLiteral(" - copy"));
        }
        // The copies become the selection in place of the originals, ready to be dragged.
        QCOMPARE(plan.scene.selectedProjectElements().size(), 3);
        QCOMPARE(plan.stack.count(), 1);
        plan.stack.undo();
        COMPARE_SNAPSHOT(*plan.project, start);
    }

    void deleteAndCutAskFirst()
    {
        Plan plan(plantest::project(3, {QPointF(1, 1), QPointF(2, 1), QPointF(5, 1)}));
        const QStringList start = ProjectSnapshot::take(*plan.project);
        plan.select({1});
        // The answer must be queued before the key goes in, because the dialog is asked while the
        // key is being handled.
        m_prompts->buttons.enqueue(UserPrompts::Cancel);
        plan.key(Qt::Key_Delete);
        QCOMPARE(plan.project->getProjectElementsCount(), 3);
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        plan.key(Qt::Key_Delete);
        QCOMPARE(plan.project->getProjectElementsCount(), 2);
        QVERIFY(plan.scene.selectedProjectElements().isEmpty());
        // The delete is the one entry on the stack: the cancelled attempt has left none, or this
        // undo would not bring the element back.
        plan.stack.undo();
        COMPARE_SNAPSHOT(*plan.project, start);

        plan.select({2});
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        // Cut asks the same question as delete and also fills the copy buffer. Undo gives the
        // element back to the project.
        plan.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(plan.project->getProjectElementsCount(), 2);
        QCOMPARE(plan.scene.getCopyBuffer().size(), 1);
        plan.stack.undo();
        COMPARE_SNAPSHOT(*plan.project, start);
    }

    void keysActOnlyInMasterSelectMoveMode_data()
    {
        QTest::addColumn<bool>("master");
        // The mode travels as an int, since a test data column needs a type known to Qt's meta
        // type system. The test casts it back.
        QTest::addColumn<int>("mode");
        QTest::newRow("master, select") << true << int(CustomGraphicsScene::SelectMode);
        QTest::newRow("master, rotate") << true << int(CustomGraphicsScene::RotateMode);
        QTest::newRow("other plan, select-move") << false << int(CustomGraphicsScene::SelectMoveMode);
    }

    void keysActOnlyInMasterSelectMoveMode()
    {
        QFETCH(bool, master);
        QFETCH(int, mode);
        Plan plan(plantest::project(3), master);
        plan.scene.setMode(CustomGraphicsScene::SceneMode(mode));
        plan.select({0});
        // An Ok lies ready on purpose: if one of the keys did get through, its deletion would go
        // ahead and show up in the count. Here nothing may even ask for it.
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        plan.key(Qt::Key_Delete);
        plan.key(Qt::Key_X, Qt::ControlModifier);
        plan.key(Qt::Key_C, Qt::ControlModifier);
        plan.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(plan.project->getProjectElementsCount(), 3);
        QVERIFY(m_prompts->asked.isEmpty());
        // Still empty, so neither cut nor copy has run, and the paste after them had nothing it
        // could insert.
        QVERIFY(plan.scene.getCopyBuffer().isEmpty());
    }

    void escapeClearsSelection()
    {
        Plan plan(plantest::project(3));
        plan.select({0, 1});
        // Created after select(), so what it counts comes from Escape: one signal for the whole
        // selection, not one for each element.
        QSignalSpy selection(&plan.scene, &CustomGraphicsScene::selectionChanged);
        plan.key(Qt::Key_Escape);
        QVERIFY(plan.scene.selectedProjectElements().isEmpty());
        QCOMPARE(selection.count(), 1);
    }

    void selectionFromOutsideEmitsNothing()
    {
        Plan plan(plantest::project(3));
        QSignalSpy selection(&plan.scene, &CustomGraphicsScene::selectionChanged);
        plan.select({2, 0});
        // The order given is kept, 2 before 0, and is not sorted by index.
        QCOMPARE(plan.scene.selectedProjectElements(),
                 (QList<QSharedPointer<ProjectElement>>{plan.element(2), plan.element(0)}));
        // A selection handed in from outside must not be reported back, or two parties that keep
        // each other up to date would answer each other.
        QCOMPARE(selection.count(), 0);
    }

    void elementOutsideSceneZoneCannotBeSelected()
    {
        Plan plan(plantest::project(2, {QPointF(2, 2), QPointF(6, 2)}));
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        // A square from (1, 1) to (3, 3): the element at (2, 2) is inside, the one at (6, 2) is
        // not.
        zone->setPolygons({QPolygonF({QPointF(1, 1), QPointF(3, 1), QPointF(3, 3), QPointF(1, 3)})});
        QCOMPARE(zone->getProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(0)});
        auto shown = QSharedPointer<ProjectScene>::create();
        shown->setProjectZone(zone);
        plan.scene.setActiveScene(shown);
        plan.settle();

        // Four ways to select are tried on the outer element: click, Ctrl+click, rubber band and
        // the slot for outside selections. Each has to respect the zone.
        plan.click(QPointF(6, 2));
        QVERIFY(plan.scene.selectedProjectElements().isEmpty());
        plan.click(QPointF(6, 2), Qt::ControlModifier);
        QVERIFY(plan.scene.selectedProjectElements().isEmpty());
        // The band covers both elements, so what keeps the second one out is the zone and not the
        // geometry.
        plan.drag(plan.at(QPointF(0.5, 0.5)), plan.at(QPointF(7, 3)));
        QCOMPARE(plan.scene.selectedProjectElements(), QList<QSharedPointer<ProjectElement>>{plan.element(0)});
        plan.select({1});
        QVERIFY(plan.scene.selectedProjectElements().isEmpty());
        // The graphics item has its own selected flag, which must agree with the scene's list.
        QVERIFY(!plan.scene.itemOfElement(plan.element(1))->isSelected());
        QCOMPARE(plan.scene.itemOfElement(plan.element(1))->opacity(), 0.5);
        // An empty pointer ends the limit to the zone before the local scene object goes out of
        // scope.
        plan.scene.setActiveScene(QSharedPointer<ProjectScene>());
    }

    // The library's new fixture type comes and goes with the element: undone, or the name
    // not given, the project and its library are as before.
    void dropPlacesFixture()
    {
        Plan plan(plantest::project(2));
        // takeWhole() and not take(), because a drop also adds a fixture type to the library, and
        // undo has to remove that too.
        const QStringList start = ProjectSnapshot::takeWhole(*plan.project);
        Fixture fixture = lampFixture();
        PointerMimeData data;
        // The mime data carries the address of the local fixture, so the fixture must live until
        // the last drop has been handled.
        data.setPointerData(QStringLiteral("Fixture*"), &fixture);
        const QPoint pixel = plan.at(QPointF(4, 7));
        QDragEnterEvent enter(pixel, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        m_prompts->texts.enqueue(QStringLiteral("Spot"));
        QDropEvent drop(pixel, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(m_prompts->offeredTexts, QStringList{QStringLiteral("New Lamp")});
        QCOMPARE(plan.project->getProjectElementsCount(), 3);
        QCOMPARE(plan.element(2)->getName(), QStringLiteral("Spot"));
        // The drop point is a whole pixel, hence a tolerance of a little more than one pixel.
        QVERIFY(near(plan.element(2)->getPosition(), QPointF(4, 7), 0.03));
        QCOMPARE(plan.stack.count(), 1);
        plan.stack.undo();
        ProjectSnapshot::verifySame(start, ProjectSnapshot::takeWhole(*plan.project));

        // No text is queued for this second drop, which the scripted dialog treats as cancelled.
        // The offered texts still grow to two, so the question was asked and the project stayed
        // unchanged because of the answer.
        QDragEnterEvent again(pixel, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &again);
        QDropEvent cancelled(pixel, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &cancelled);
        QCOMPARE(m_prompts->offeredTexts.size(), 2);
        ProjectSnapshot::verifySame(start, ProjectSnapshot::takeWhole(*plan.project));
    }

    void foreignDropRefused()
    {
        Plan plan(plantest::project(2));
        // Another program can offer the same format; its bytes are never taken as a pointer.
        QMimeData foreign;
        const quint64 bogus = 0xdeadbeef;
        // The eight bytes have the size of a 64-bit pointer, so a check of the length alone would
        // let them pass.
        foreign.setData(QStringLiteral("Fixture*"), QByteArray(reinterpret_cast<const char*>(&bogus), 8));
        const QPoint pixel = plan.at(QPointF(4, 7));
        QDragEnterEvent enter(pixel, Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        // The drop is sent although the enter was refused, so that its handler has to decide for
        // itself and cannot lean on the earlier answer.
        QDropEvent drop(pixel, Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan.viewport(), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(plan.project->getProjectElementsCount(), 2);
        QVERIFY(m_prompts->asked.isEmpty());
    }

    void addDeviceMode()
    {
        Plan plan(plantest::project(1));
        const QStringList start = ProjectSnapshot::takeWhole(*plan.project);
        // Handing over the fixture switches the mode by itself; from then on a click places one
        // and asks for its name.
        plan.scene.addElement(lampFixture());
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::AddDeviceMode);

        m_prompts->texts.enqueue(QStringLiteral("Lamp A"));
        plan.click(QPointF(3, 3));
        QCOMPARE(plan.project->getProjectElementsCount(), 2);
        QCOMPARE(plan.element(1)->getName(), QStringLiteral("Lamp A"));
        QVERIFY(near(plan.element(1)->getPosition(), QPointF(3, 3), 0.03));

        m_prompts->texts.enqueue(QStringLiteral(""));
        plan.click(QPointF(4, 4));
        QCOMPARE(plan.project->getProjectElementsCount(), 2);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::AddDeviceMode);

        m_prompts->texts.enqueue(QStringLiteral("Lamp B"));
        // Return places at the last known mouse position, so the move has to come before the key.
        plan.move(plan.at(QPointF(6, 2)));
        plan.key(Qt::Key_Return);
        QCOMPARE(plan.project->getProjectElementsCount(), 3);
        QVERIFY(near(plan.element(2)->getPosition(), QPointF(6, 2), 0.03));

        plan.click(QPointF(5, 5));  // the dialog cancelled
        QCOMPARE(plan.project->getProjectElementsCount(), 3);
        // A cancelled dialog ends the mode, whereas a placed lamp leaves it on for the next one.
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::SelectMoveMode);
        // Four attempts, two lamps: the ones that placed nothing have left no entry, so two undos
        // lead back to the start.
        QCOMPARE(plan.stack.count(), 2);
        plan.stack.undo();
        plan.stack.undo();
        ProjectSnapshot::verifySame(start, ProjectSnapshot::takeWhole(*plan.project));

        // Escape leaves the mode without a click and without a dialog.
        plan.scene.addElement(lampFixture());
        plan.key(Qt::Key_Escape);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::SelectMoveMode);
    }

    void zonePolygonDrawn()
    {
        Plan plan(plantest::project(0));
        const QSharedPointer<ProjectZone> zone = plan.project->getProjectZoneAt(0);
        plan.scene.setActiveProjectZones({zone});
        plan.scene.setMode(CustomGraphicsScene::AddZoneMode);
        plan.click(QPointF(1, 1));
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::DrawZoneMode);
        // The first click gives two points: the fixed corner and one that follows the mouse.
        // value() yields an empty polygon if there is none, so a failure shows as a wrong size and
        // not as an access out of range.
        QCOMPARE(zone->getPolygons().value(0).size(), 2);
        plan.click(QPointF(5, 1));
        plan.click(QPointF(5, 5));
        plan.move(plan.at(QPointF(1, 5)));
        // The following point becomes a real corner on Return. The clicks fix (1, 1), (5, 1) and
        // (5, 5), the mouse stands at (1, 5), and so the polygon closes with four points.
        plan.key(Qt::Key_Return);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::EditZoneMode);
        QCOMPARE(zone->getPolygons().size(), 1);
        const QPolygonF polygon = zone->getPolygons().first();
        QCOMPARE(polygon.size(), 4);
        QVERIFY(near(polygon.last(), QPointF(1, 5), 0.03));
        plan.settle();
        QCOMPARE(plan.scene.getZoneGraphics().first()->getPolygonItems().size(), 1);

        // Ctrl+click starts another, Escape takes it away.
        plan.click(QPointF(6, 6), Qt::ControlModifier);
        // The second polygon is stored in the zone while it is still being drawn, so Escape has to
        // remove it there and leave the finished one.
        plan.click(QPointF(8, 6));
        QCOMPARE(zone->getPolygons().size(), 2);
        plan.key(Qt::Key_Escape);
        QCOMPARE(zone->getPolygons().size(), 1);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::EditZoneMode);

        // A right click after a single click leaves no polygon.
        plan.scene.setMode(CustomGraphicsScene::AddZoneMode);
        // One click leaves a corner and the following point, too few for an area, so the polygon
        // must not stay in the zone when the right click ends the drawing.
        plan.click(QPointF(7, 7));
        plan.click(QPointF(7, 8), Qt::NoModifier, Qt::RightButton);
        QCOMPARE(zone->getPolygons().size(), 1);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::EditZoneMode);
    }

    void zoneRemovedFromProject()
    {
        Plan plan(plantest::project(0));
        const QSharedPointer<ProjectZone> first = plan.project->getProjectZoneAt(0);
        const QSharedPointer<ProjectZone> second = plan.project->getProjectZoneAt(1);
        // The active zone is the first one of the project, although it is given last.
        plan.scene.setActiveProjectZones({second, first});
        QCOMPARE(plan.scene.getActiveZone(), first);
        // The active zone goes away while the scene still shows it. Its graphics and its entry
        // must go with it, and the other zone stays listed but does not move up to be the active
        // one.
        plan.project->removeProjectZoneAt(0);
        QCOMPARE(plan.scene.getZoneGraphics().size(), 1);
        QVERIFY(!plan.scene.getActiveZone());
        QCOMPARE(plan.scene.getActiveZones(), QList<QSharedPointer<ProjectZone>>{second});
    }

    void templatePlacedWithTwoClicks()
    {
        Plan plan(plantest::project(2));
        QSignalSpy bigChange(plan.project.get(), &Project::notifyBigChange);
        const QStringList start = ProjectSnapshot::take(*plan.project);
        plan.scene.addElementsGroup(lineTemplate(QStringLiteral("Truss")));
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::AddGroupMode);
        // The first click already puts the three members into the project, 2 + 3 = 5, with a
        // single entry. The second click then sets the far end of the line.
        plan.click(QPointF(1, 1));
        QCOMPARE(plan.stack.count(), 1);
        QCOMPARE(plan.project->getProjectElementsCount(), 5);
        plan.move(plan.at(QPointF(3, 1)));
        plan.settle();
        // Between the clicks the frame shows the line that the mouse is pulling out.
        QVERIFY(plan.scene.getResizeFrame()->isVisible());
        plan.click(QPointF(5, 1));
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::SelectMoveMode);
        QCOMPARE(plan.project->getProjectElementGroupsCount(), 1);
        const QSharedPointer<ProjectElementGroup> group = plan.project->getProjectElementGroupAt(0);
        QVERIFY(near(group->getPoint1(), QPointF(1, 1), 0.03));
        QVERIFY(near(group->getPoint2(), QPointF(5, 1), 0.03));
        // The new members have the indexes 2, 3 and 4. The middle one stands halfway between the
        // ends, at (1 + 5) / 2 = 3.
        QVERIFY(near(plan.element(3)->getPosition(), QPointF(3, 1), 0.03));
        // The signal brackets the placement, true at its start and false at its end. A missing
        // second one would leave listeners waiting in the midst of a change.
        QCOMPARE(bigChange.count(), 2);
        QCOMPARE(bigChange.at(0).at(0).toBool(), true);
        QCOMPARE(bigChange.at(1).at(0).toBool(), false);
        // One undo takes back both clicks together.
        plan.stack.undo();
        COMPARE_SNAPSHOT(*plan.project, start);
    }

    void templateEscapedAfterFirstClick_data()
    {
        QTest::addColumn<int>("meanwhile");
        QTest::newRow("nothing meanwhile") << 0;
        QTest::newRow("placement undone") << 1;
        QTest::newRow("placement undone, then another edit") << 2;
    }

    void templateEscapedAfterFirstClick()
    {
        QFETCH(int, meanwhile);
        // The loose elements stand well away from the clicks, so that no click lands on one of
        // them.
        Plan plan(plantest::project(2, {QPointF(8, 8), QPointF(9, 9)}));
        plan.scene.addElementsGroup(lineTemplate(QStringLiteral("First")));
        plan.click(QPointF(1, 1));
        plan.click(QPointF(5, 1));
        // The state with the first template in place is what Escape has to come back to. The spy
        // is created after it, so it counts the signals of the second placement alone.
        const QStringList placed = ProjectSnapshot::take(*plan.project);
        QSignalSpy bigChange(plan.project.get(), &Project::notifyBigChange);

        plan.scene.addElementsGroup(lineTemplate(QStringLiteral("Second")));
        plan.click(QPointF(2, 6));
        QCOMPARE(plan.stack.count(), 2);
        QStringList expected = placed;
        // Undoing by hand takes the half-placed template away while the scene is still waiting for
        // the second click.
        if (meanwhile >= 1)
            plan.stack.undo();
        if (meanwhile == 2) {
            // Another edit drops the undone placement from the stack.
            plan.stack.push(new MoveRotateProjectElement(plan.element(0), QPointF(7, 8), 0));
            // Taken anew, because the other edit is meant to survive Escape.
            expected = ProjectSnapshot::take(*plan.project);
        }
        const int index = plan.stack.index();
        plan.key(Qt::Key_Escape);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::SelectMoveMode);
        // Escape may undo just its own placement. With nothing in between the index goes from 2 to
        // 1. In the other rows the top entry is the first template or the move, and an undo
        // without looking would take back one of those.
        QCOMPARE(plan.stack.index(), meanwhile == 0 ? index - 1 : index);
        COMPARE_SNAPSHOT(*plan.project, expected);
        // The closing signal must come in all three cases, also when the placement itself was
        // undone before.
        QCOMPARE(bigChange.count(), 2);
        QCOMPARE(bigChange.last().at(0).toBool(), false);
        QCOMPARE(plan.project->getProjectElementGroupsCount(), 1);
    }

    void templateNeverPlacedIsFreed()
    {
        Plan plan(plantest::project(0));
        // A QPointer turns null when its object is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<ProjectElementGroup> group = lineTemplate(QStringLiteral("Unused"));
        plan.scene.addElementsGroup(group.data());
        plan.key(Qt::Key_Escape);
        // Checked without running the event loop, so the template has to be deleted at once and
        // not through deleteLater().
        QVERIFY(group.isNull());
        QCOMPARE(plan.stack.count(), 0);
        group = lineTemplate(QStringLiteral("Left by a tool"));
        plan.scene.addElementsGroup(group.data());
        // Leaving by a change of mode has to free the template just as Escape does.
        plan.scene.setMode(CustomGraphicsScene::SelectMoveMode);
        QVERIFY(group.isNull());
    }

    void gridLines()
    {
        Plan plan(plantest::project(0));
        // The plan reaches from x = -1 to 9, so the origin lies inside it and not on its edge.
        plan.project->setProjectRect(QRectF(-1, 0, 10, 10));
        plan.scene.setProject(plan.project.get());
        plan.scene.setShowGrid(true);
        plan.settle();
        QList<double> visible;
        for (QGraphicsLineItem* line : plan.scene.getVerticalGridLines()) {
            if (line->isVisible())
                visible.append(plan.scene.mapToProject(line->line().p1()).x());
        }
        // From -1 to 9 there are 11 positions in steps of 1 m. The one at 0 has its own origin
        // line and is not in the list, which leaves 10.
        QCOMPARE(visible.size(), 10);
        for (int i = 0; i < visible.size(); ++i)
            QVERIFY(qAbs(visible.at(i) - (i == 0 ? -1 : i)) < 1e-9);
        QVERIFY(plan.scene.getVerticalOriginLine()->isVisible());
    }

    void gridWithoutStepBindsAndSnapsNothing_data()
    {
        QTest::addColumn<QSizeF>("grid");
        QTest::newRow("zero") << QSizeF(0, 0);
        QTest::newRow("negative") << QSizeF(-1, 1);
        QTest::newRow("not a number") << QSizeF(std::nan(""), 1);
        // A positive step, so the grid counts as valid, but 10 m / 1e-12 would ask for 10^13
        // lines. The limit kMaxGridLines is what keeps this from running out of memory.
        QTest::newRow("tiny") << QSizeF(1e-12, 1e-12);
    }

    void gridWithoutStepBindsAndSnapsNothing()
    {
        QFETCH(QSizeF, grid);
        auto project = plantest::project(1, {QPointF(2.3, 4.6)});
        // Set before the scene is bound, so that the very first layout has to cope with it. After
        // the move into Plan the local pointer is null, and the project is reached through plan.
        project->setGridSize(grid);
        Plan plan(std::move(project));
        plan.scene.setShowGrid(true);
        plan.scene.setSnapToGrid(true);
        plan.settle();
        QVERIFY(plan.scene.getVerticalGridLines().size() <= CustomGraphicsScene::kMaxGridLines);
        QVERIFY(plan.scene.getHorizontalGridLines().size() <= CustomGraphicsScene::kMaxGridLines);
        // Written as a negation so that NaN is covered: each comparison with NaN is false, and a
        // test for width <= 0 would miss it.
        if (!(grid.width() > 0 && grid.height() > 0)) {
            QVERIFY(plan.scene.getVerticalGridLines().isEmpty());
            QCOMPARE(plan.scene.snapPointToGrid(QPointF(2.3, 4.6)), QPointF(2.3, 4.6));
        }
        plan.click(QPointF(2.3, 4.6));
        const QPoint from = plan.at(QPointF(2.3, 4.6));
        plan.drag(from, from + QPoint(18, 0));
        // The place itself depends on the grid, so the check asks only that no division by the
        // step has reached the element.
        QVERIFY(finitePoint(plan.element(0)->getPosition()));
    }

    void effectPictureFitsArea()
    {
        auto project = plantest::project(0);
        // 4 m wide and 1 m high, another shape than the picture of 100 x 50, so that fitting
        // really has to stretch it.
        project->setProjectRect(QRectF(0, 0, 4, 1));
        Plan plan(std::move(project), false);
        QImage picture(100, 50, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        // The left half turns red and the right half stays blue, so the pixel at the left edge
        // tells whether the picture was mirrored.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                picture.setPixel(x, y, qRgb(255, 0, 0));
        PictureEffect effect{QPixmap::fromImage(picture)};
        plan.scene.setAbstractEffect(&effect, true);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::EffectMode);
        // With a picture the area is complete from the start and covers the whole plan.
        QCOMPARE(plan.scene.getEffectAreaState(), 2);
        QCOMPARE(effect.getRect(), QRectF(0, 0, 4, 1));
        // The picture takes on the 4 : 1 shape of the area at a width of 800 pixels, 800 / 4 = 200
        // high.
        QCOMPARE(plan.scene.getEffectItem()->pixmap().size(), QSize(800, 200));
        // The item is scaled from picture pixels to metres and then by the zoom. The plan is
        // fitted at 800 * 0.75 / 4 = 150, so the scale is 4 / 800 * 150 = 0.75 and the picture 600
        // scene pixels wide.
        QCOMPARE(plan.scene.getEffectItem()->scale(), 4.0 / 800 * plan.scene.getZoom());

        // Drawn from right to left: negative width, the picture mirrored.
        plan.scene.getResizeFrame()->setRect(QRectF(4, 0, -4, 1));
        plan.scene.calculateItems();
        plan.settle();
        const QImage mirrored = plan.scene.getEffectItem()->pixmap().toImage();
        QCOMPARE(QColor(mirrored.pixel(0, 0)), QColor(Qt::blue));
        // The effect gets the rectangle with its sign. A normalized one, (0, 0, 4, 1), would lose
        // the direction.
        QCOMPARE(effect.getRect(), QRectF(4, 0, -4, 1));

        // An area without size: nothing is fitted, nothing becomes infinite.
        plan.scene.getResizeFrame()->setRect(QRectF(2, 0.5, 0, 0));
        plan.scene.calculateItems();
        plan.settle();
        QVERIFY(std::isfinite(plan.scene.getEffectItem()->scale()));
        QVERIFY(finitePoint(plan.scene.getEffectItem()->pos()));

        // The scene was given the address of a local that is destroyed before plan, so the effect
        // is taken off while both still exist.
        plan.scene.setAbstractEffect(nullptr, false);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::SelectMoveMode);
        QVERIFY(!plan.scene.getResizeFrame()->isVisible());
    }

    void effectAreaDrawnWithMouse()
    {
        Plan plan(plantest::project(0), false);
        // Without a picture, unlike in the test before, the area starts at state 0 and has to be
        // drawn: the first click makes it 1, the second 2.
        PictureEffect effect{QPixmap()};
        plan.scene.setAbstractEffect(&effect, true);
        QCOMPARE(plan.scene.getEffectAreaState(), 0);
        plan.click(QPointF(6, 2));
        QCOMPARE(plan.scene.getEffectAreaState(), 1);
        plan.move(plan.at(QPointF(2, 4)));
        plan.click(QPointF(2, 4));
        QCOMPARE(plan.scene.getEffectAreaState(), 2);
        const QRectF area = plan.scene.getResizeFrame()->getRect();
        QVERIFY(near(area.topLeft(), QPointF(6, 2), 0.03));
        // Drawn from (6, 2) to (2, 4): the width 2 - 6 = -4 keeps its sign. Both ends are rounded
        // to pixels and the size is their difference, hence the wider tolerance.
        QVERIFY(near(QPointF(area.width(), area.height()), QPointF(-4, 2), 0.05));
        plan.scene.setAbstractEffect(nullptr, false);
    }

    void templateGroupFitsEffectOnOtherPlans()
    {
        auto project = plantest::project(6);
        ProjectFixture::addElementGroups(*project);
        Plan plan(std::move(project), false);
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        PictureEffect effect{QPixmap::fromImage(picture)};
        plan.scene.setAbstractEffect(&effect, true);
        const QSharedPointer<ProjectElementGroup> truss = plan.project->getProjectElementGroupAt(1);
        plan.scene.setProjectElementGroup(truss);
        // Points (1, 2) and (11, 2): 0.5 % added on each side.
        QVERIFY(near(effect.getRect().topLeft(), QPointF(0.95, 2)));
        // 0.5 % of the 10 m is 0.05 m, so the area starts at 0.95 and is 10 + 2 * 0.05 = 10.1
        // wide. The height of a level line is 0, and a percentage of it stays 0.
        QVERIFY(near(QPointF(effect.getRect().width(), effect.getRect().height()), QPointF(10.1, 0)));
        // On a plan that is not the master the group serves as an area for the effect and is not
        // opened for editing.
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::EffectMode);
        plan.scene.setAbstractEffect(nullptr, false);
    }

    void templateGroupEditedOnMasterPlan()
    {
        auto project = plantest::project(6);
        ProjectFixture::addElementGroups(*project);
        Plan plan(std::move(project));
        const QSharedPointer<ProjectElementGroup> truss = plan.project->getProjectElementGroupAt(1);
        // Members where the template puts them, as a placed template has them.
        truss->setPos(QPointF(1, 2), QPointF(11, 3));
        // The group already has these two points. Moving the second one to (11, 3) and back makes
        // this call a real change.
        truss->setPos(QPointF(1, 2), QPointF(11, 2));
        // Taken after the calls to setPos(), which are preparation and not on the undo stack.
        const QStringList start = ProjectSnapshot::take(*plan.project);
        plan.scene.setProjectElementGroup(truss);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::EditGroupMode);
        plan.settle();
        QCOMPARE(plan.scene.getResizeFrame()->getRect(), QRectF(1, 2, 10, 0));
        // Drag the right handle by one metre.
        const QPoint from = plan.view.mapFromScene(plan.scene.mapFromProject(QPointF(11, 2)));
        // The frame is 10 m wide and starts at 1, so its right edge is at 11. 45 pixels to the
        // right take it to 12.
        plan.drag(from, from + QPoint(45, 0));
        QVERIFY(near(truss->getPoint2(), QPointF(12, 2), 0.03));
        // Both moves of the drag end up in one entry, and undoing it restores the members along
        // with the end point.
        QCOMPARE(plan.stack.count(), 1);
        plan.stack.undo();
        COMPARE_SNAPSHOT(*plan.project, start);
        plan.key(Qt::Key_Escape);
        QCOMPARE(plan.scene.getSceneMode(), CustomGraphicsScene::SelectMoveMode);
    }

    void elementsFollowProject()
    {
        Plan plan(plantest::project(3));
        plan.select({1});
        QSignalSpy selection(&plan.scene, &CustomGraphicsScene::selectionChanged);
        // Holds the element beyond its removal, so that the lookup below gets a valid key.
        const QSharedPointer<ProjectElement> removed = plan.element(1);
        plan.project->removeProjectElementAt(1);
        QVERIFY(!plan.scene.itemOfElement(removed));
        QVERIFY(plan.scene.selectedProjectElements().isEmpty());
        // A selected element that disappears changes the selection, and that has to be reported
        // once.
        QCOMPARE(selection.count(), 1);
        int items = 0;
        // The scene also contains the plan, grid lines and other items, so the device items are
        // picked out by type.
        for (QGraphicsItem* item : plan.scene.items()) {
            if (dynamic_cast<DeviceGraphicsItem*>(item))
                ++items;
        }
        QCOMPARE(items, 2);

        // Removing an unselected element keeps the selection and says nothing: a hidden
        // plan's host would otherwise lose the selection it keeps for later.
        plan.select({0});
        selection.clear();
        const QSharedPointer<ProjectElement> kept = plan.element(0);
        // After the first removal index 1 is the element that was the third, and it is not
        // selected.
        plan.project->removeProjectElementAt(1);
        QCOMPARE(selection.count(), 0);
        QCOMPARE(plan.scene.selectedProjectElements(), QList<QSharedPointer<ProjectElement>>{kept});
    }

    void projectDestroyedWhileBound()
    {
        auto project = plantest::project(4);
        // A bare scene, because Plan owns its project and lets go of it in a fixed order. Here the
        // project has to die first.
        CustomGraphicsScene scene;
        scene.setProject(project.get());
        project.reset();
        // The scene has to have noticed the destruction: detaching now must not reach for the old
        // project, and the plan item must be hidden.
        scene.setProject(nullptr);
        QVERIFY(!scene.getPlanItem()->isVisible());
    }

private:
    // Set by init() for the test to come and not deleted by this class.
    ScriptedPrompts* m_prompts = nullptr;
};

// The include after it is needed because a class with Q_OBJECT is defined in a .cpp file: its meta
// object code has to be compiled in the same unit.
NV_TEST_MAIN(TestCustomGraphicsScene)
#include "tst_customgraphicsscene.moc"
