/*
 * Drives a Project through its element lists and checks the signals, indexes, selection, default
 * names and pick-list models that follow from them. One template runs the same add, insert, look
 * up and remove sequence for ten kinds of element, taking Project's member functions and signals
 * as arguments. Slots that need elements at known indexes start from the fixture's filled project;
 * the others start from an empty one and add what they need. Elements are held by shared pointers,
 * so a test can still inspect one after the project has let it go.
 */
#include "model/eventaction.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectscenemodel.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "model/projectzonemodel.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>


namespace {

// Works for types that can be built without arguments. Movies and statuses are built with
// arguments in these tests and so get their own helper or lambda. The returned pointer is the
// first owner of the element.
template <typename T>
QSharedPointer<T> named(const QString& name)
{
    QSharedPointer<T> element(new T);
    element->setName(name);
    return element;
}

// The number belongs to the status itself and need not match its place in the project's list.
QSharedPointer<ProjectStatus> status(int number)
{
    return QSharedPointer<ProjectStatus>(new ProjectStatus(number));
}

} // namespace

class TestProject : public QObject
{
    Q_OBJECT

private:
    // Runs add, insert, remove and lookups for one kind through the project.
    template <typename T, typename Add, typename Insert, typename Remove, typename At, typename Count, typename Index,
              typename Added, typename Removed>
    void exerciseKind(Project& project, std::function<QSharedPointer<T>()> make, Add add, Insert insert, Remove remove,
                      At at, Count count, Index indexOf, Added added, Removed removed)
    {
        // Both spies are created inside the call and watch signals of this kind, so the counts
        // start at zero even when the project already holds elements of other kinds.
        QSignalSpy addedSpy(&project, added);
        QSignalSpy removedSpy(&project, removed);
        // make() has to return a new object on every call, because the lookups below tell elements
        // apart by pointer.
        const QSharedPointer<T> a = make(), b = make(), c = make();
        (project.*add)(a);
        (project.*add)(b);
        (project.*insert)(1, c);
        // The list is now a, c, b. The signal carries the index at which the element was placed: 0
        // for a, 1 for b, then 1 again for c, which pushed b to 2.
        QCOMPARE(addedSpy.count(), 3);
        QCOMPARE(addedSpy.at(0).at(0).toInt(), 0);
        QCOMPARE(addedSpy.at(1).at(0).toInt(), 1);
        QCOMPARE(addedSpy.at(2).at(0).toInt(), 1);
        QCOMPARE((project.*count)(), 3);
        QCOMPARE((project.*at)(1), c);
        QCOMPARE((project.*indexOf)(b), 2);
        // The index just past the end gives a null pointer.
        QVERIFY(!(project.*at)(3));
        // The new element has the same name or number as the listed ones but is a different
        // object, so it is not found.
        QCOMPARE((project.*indexOf)(make()), -1);
        (project.*remove)(1);
        QCOMPARE(removedSpy.count(), 1);
        QCOMPARE(removedSpy.first().at(0).toInt(), 1);
        // The signal hands over the element along with its old index, so a receiver can still use
        // it after it has left the list. The signal's pointer type must be exactly this one for
        // value() to return it.
        QCOMPARE(removedSpy.first().at(1).value<QSharedPointer<T>>(), c);
        QCOMPARE((project.*count)(), 2);
        // With c gone, b moves back from 2 to 1.
        QCOMPARE((project.*at)(1), b);
    }

private slots:
    void newProject_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pids");
        QTest::addColumn<bool>("rdm");
        QTest::newRow("NV515") << "NV515" << 16 << true;
        QTest::newRow("NV517") << "NV517" << 0 << false;
        QTest::newRow("NV296") << "NV296" << 16 << true;
        // An unknown family is accepted and stored; it just comes without PID controllers and RDM.
        QTest::newRow("unknown") << "XX" << 0 << false;
    }

    void newProject()
    {
        QFETCH(QString, family);
        QFETCH(int, pids);
        QFETCH(bool, rdm);
        Project project(family);
        QCOMPARE(project.getDriverType(), family);
        QCOMPARE(project.getPIDControllerCount(), pids);
        QCOMPARE(project.hasRdm(), rdm);
        QVERIFY(project.globalZone());
        QCOMPARE(project.globalZone()->getName(), QStringLiteral("Global zone"));
        // The global zone exists from the start but is kept apart from the zone list, so the count
        // is still 0.
        QCOMPARE(project.getProjectZonesCount(), 0);
        QVERIFY(project.getSystemSettings());
        // Adding up the counts checks nine lists at once: the sum is zero when all of them are
        // empty.
        QCOMPARE(project.getProjectScenesCount() + project.getProjectMasksCount() + project.getProjectProgramsCount()
                     + project.getProjectMoviesCount() + project.getProjectSequencesCount()
                     + project.getProjectDelaysCount() + project.getProjectEventsCount()
                     + project.getProjectStatusCount() + project.getProjectSceneProgramGroupsCount(),
                 0);
        QVERIFY(!project.hasTouchPanelConfig());
        QVERIFY(project.getImageResources());
        // With nothing selected the stored value is an invalid QVariant, not an empty list. The
        // active element is then null and the type Unknown.
        QVERIFY(!project.selectedConfigElements().isValid());
        QVERIFY(!project.activeConfigElement());
        QCOMPARE(project.selectedElementsType(), ProjectConfigElement::Unknown);
        QCOMPARE(project.getProjectRect(), QRectF(0, 0, 10, 10));
        QCOMPARE(project.getBackgroundColor(), QColor(33, 40, 48));
        // For zones, index -1 stands for the global zone.
        QCOMPARE(project.getProjectConfigElementAt(-1, ProjectConfigElement::Zone), project.globalZone());
        if (pids > 0) {
            // A PID controller's number is its index, counted from 0, so with 16 controllers index
            // 16 is already out of range.
            QCOMPARE(project.getPIDControllerNumber(project.getPIDControllerAt(3)), 3);
            QVERIFY(!project.getPIDControllerAt(pids));
        }
    }

    void everyKind()
    {
        // The kinds share one project and each run leaves two elements behind, so later kinds also
        // show that the lists do not disturb each other.
        Project project(QStringLiteral("NV515"));
        // The kind is written out because a std::function parameter cannot be deduced from a
        // lambda. The remaining template arguments follow from the member pointers.
        exerciseKind<ProjectScene>(project, [] { return named<ProjectScene>("s"); }, &Project::addProjectScene,
                                   &Project::insertProjectScene, &Project::removeProjectSceneAt,
                                   &Project::getProjectSceneAt, &Project::getProjectScenesCount,
                                   &Project::getProjectSceneIndex, &Project::ProjectSceneAdded,
                                   &Project::ProjectSceneRemoved);
        exerciseKind<ProjectMask>(project, [] { return named<ProjectMask>("m"); }, &Project::addProjectMask,
                                  &Project::insertProjectMask, &Project::removeProjectMaskAt, &Project::getProjectMaskAt,
                                  &Project::getProjectMasksCount, &Project::getProjectMaskIndex,
                                  &Project::ProjectMaskAdded, &Project::ProjectMaskRemoved);
        exerciseKind<ProjectProgram>(project, [] { return named<ProjectProgram>("p"); }, &Project::addProjectProgram,
                                     &Project::insertProjectProgram, &Project::removeProjectProgramAt,
                                     &Project::getProjectProgramAt, &Project::getProjectProgramsCount,
                                     &Project::getProjectProgramIndex, &Project::ProjectProgramAdded,
                                     &Project::ProjectProgramRemoved);
        // ProjectMovie is built from a family and a flag here, so named() does not fit and the
        // lambda calls the constructor itself.
        exerciseKind<ProjectMovie>(
            project, [] { return QSharedPointer<ProjectMovie>(new ProjectMovie(QStringLiteral("NV515"), false)); },
            &Project::addProjectMovie, &Project::insertProjectMovie, &Project::removeProjectMovieAt,
            &Project::getProjectMovieAt, &Project::getProjectMoviesCount, &Project::getProjectMovieIndex,
            &Project::ProjectMovieAdded, &Project::ProjectMovieRemoved);
        // The remove function for groups takes an index like the others, although its name does
        // not end in At.
        exerciseKind<ProjectSceneProgramGroup>(
            project, [] { return named<ProjectSceneProgramGroup>("g"); }, &Project::addProjectSceneProgramGroup,
            &Project::insertProjectSceneProgramGroup, &Project::removeProjectSceneProgramGroup,
            &Project::getProjectSceneProgramGroupAt, &Project::getProjectSceneProgramGroupsCount,
            &Project::getProjectSceneProgramGroupIndex, &Project::ProjectSceneProgramGroupAdded,
            &Project::ProjectSceneProgramGroupRemoved);
        exerciseKind<ProjectSequence>(project, [] { return named<ProjectSequence>("q"); },
                                      &Project::addProjectSequence, &Project::insertProjectSequence,
                                      &Project::removeProjectSequenceAt, &Project::getProjectSequenceAt,
                                      &Project::getProjectSequencesCount, &Project::getProjectSequenceIndex,
                                      &Project::ProjectSequenceAdded, &Project::ProjectSequenceRemoved);
        exerciseKind<ProjectDelay>(project, [] { return named<ProjectDelay>("d"); }, &Project::addProjectDelay,
                                   &Project::insertProjectDelay, &Project::removeProjectDelayAt,
                                   &Project::getProjectDelayAt, &Project::getProjectDelaysCount,
                                   &Project::getProjectDelayIndex, &Project::ProjectDelayAdded,
                                   &Project::ProjectDelayRemoved);
        exerciseKind<ProjectEvent>(project, [] { return named<ProjectEvent>("e"); }, &Project::addProjectEvent,
                                   &Project::insertProjectEvent, &Project::removeProjectEventAt,
                                   &Project::getProjectEventAt, &Project::getProjectEventsCount,
                                   &Project::getProjectEventIndex, &Project::ProjectEventAdded,
                                   &Project::ProjectEventRemoved);
        exerciseKind<ProjectZone>(project, [] { return named<ProjectZone>("z"); }, &Project::addProjectZone,
                                  &Project::insertProjectZone, &Project::removeProjectZoneAt, &Project::getProjectZoneAt,
                                  &Project::getProjectZonesCount, &Project::getProjectZoneIndex,
                                  &Project::ProjectZoneAdded, &Project::ProjectZoneRemoved);
        // All three statuses carry number 1. The list accepts the duplicates, and
        // getProjectStatusIndex() still tells them apart by pointer.
        exerciseKind<ProjectStatus>(project, [] { return status(1); }, &Project::addProjectStatus,
                                    &Project::insertProjectStatus, &Project::removeProjectStatusAt,
                                    &Project::getProjectStatusAt, &Project::getProjectStatusCount,
                                    &Project::getProjectStatusIndex, &Project::projectStatusAdded,
                                    &Project::projectStatusRemoved);
    }

    void projectPointers()
    {
        Project project(QStringLiteral("NV515"));
        auto scene = named<ProjectScene>("s");
        auto zone = named<ProjectZone>("z");
        auto mask = named<ProjectMask>("m");
        QSharedPointer<ProjectMovie> movie(new ProjectMovie(QStringLiteral("NV515"), false));
        project.addProjectScene(scene);
        project.addProjectZone(zone);
        project.addProjectMask(mask);
        project.addProjectMovie(movie);
        QCOMPARE(scene->project(), &project);
        QCOMPARE(zone->project(), &project);
        // Scenes and zones learn which project they belong to when they are added; a mask does
        // not.
        QCOMPARE(mask->project(), nullptr);
        project.removeProjectSceneAt(0);
        project.removeProjectZoneAt(0);
        // The local pointers keep both elements alive after removal, so the link must be cleared
        // or it could outlast the project.
        QCOMPARE(scene->project(), nullptr);
        QCOMPARE(zone->project(), nullptr);
    }

    void zoneRemovalKeepsTheOthers()
    {
        Project project(QStringLiteral("NV515"));
        auto a = named<ProjectZone>("a"), b = named<ProjectZone>("b"), c = named<ProjectZone>("c");
        project.setProjectZoneList({a, b, c});
        project.removeProjectZoneAt(1);
        // The list getter returns only the listed zones; the global zone is not among them.
        QCOMPARE(project.getProjectZoneList(), (QList<QSharedPointer<ProjectZone>>{a, c}));
    }

    void statusesByNumber()
    {
        Project project(QStringLiteral("NV515"));
        auto five = status(5), big = status(256), two = status(2);
        // The statuses sit at 0, 1 and 2 but carry the numbers 5, 256 and 2, which keeps place and
        // number apart in the checks below.
        project.addProjectStatus(five);
        project.addProjectStatus(big);
        project.addProjectStatus(two);
        QCOMPARE(project.getProjectStatusByNumber(5), five);
        // 256 is in the list, yet the lookup by number does not return it; 7 is simply not there.
        QVERIFY(!project.getProjectStatusByNumber(256));
        QVERIFY(!project.getProjectStatusByNumber(7));
        // For a status the second half of the reference is its number, not its place: this one
        // sits at 0 and gives 5.
        QCOMPARE(project.getProjectConfigElementIndex(five), qMakePair(ProjectConfigElement::Status, 5));
        QCOMPARE(project.getProjectConfigElementAt(2, ProjectConfigElement::Status),
                 QSharedPointer<ProjectConfigElement>(two));
        // Removing the middle one renumbers nothing.
        project.removeProjectStatusAt(1);
        QCOMPARE(five->getNumber(), 5);
        QCOMPARE(two->getNumber(), 2);
        // The spy is attached after the removal by index, so it counts only the removal by
        // pointer. That one shortens the list without sending projectStatusRemoved.
        QSignalSpy removed(&project, &Project::projectStatusRemoved);
        project.removeProjectStatus(five);
        QCOMPARE(project.getProjectStatusCount(), 1);
        QCOMPARE(removed.count(), 0);
    }

    void elementReferences()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        Project& p = *project;
        // Pairs an element with the type and index that refer to it. An index of -1 has more than
        // one meaning, so the type has to be read with it: Unknown for a null pointer or a program
        // group, Scene for a scene that is not in the project, and Zone for the global zone.
        const QList<QPair<QSharedPointer<ProjectConfigElement>, QPair<ProjectConfigElement::Type, int>>> cases{
            {{}, {ProjectConfigElement::Unknown, -1}},
            {p.getProjectSceneAt(3), {ProjectConfigElement::Scene, 3}},
            {p.getProjectMaskAt(1), {ProjectConfigElement::Mask, 1}},
            {p.getProjectProgramAt(2), {ProjectConfigElement::Program, 2}},
            {p.getProjectSequenceAt(1), {ProjectConfigElement::Sequence, 1}},
            {p.getProjectEventAt(4), {ProjectConfigElement::Event, 4}},
            {p.getProjectDelayAt(1), {ProjectConfigElement::Delay, 1}},
            {p.getProjectZoneAt(1), {ProjectConfigElement::Zone, 1}},
            {p.globalZone(), {ProjectConfigElement::Zone, -1}},
            {p.getProjectSceneProgramGroupAt(0), {ProjectConfigElement::Unknown, -1}},
            {named<ProjectScene>("stranger"), {ProjectConfigElement::Scene, -1}},
        };
        for (const auto& c : cases) {
            QCOMPARE(p.getProjectConfigElementIndex(c.first), c.second);
            // Only real list places are looked up in reverse, because -1 does not name one element
            // for all types.
            if (c.second.second >= 0)
                QCOMPARE(p.getProjectConfigElementAt(c.second.second, c.second.first), c.first);
        }
        // The global zone also answers to the index just past the last zone, so it can be reached
        // by -1 and by the zone count.
        QCOMPARE(p.getProjectConfigElementAt(p.getProjectZonesCount(), ProjectConfigElement::Zone),
                 QSharedPointer<ProjectConfigElement>(p.globalZone()));
        QVERIFY(!p.getProjectConfigElementAt(0, ProjectConfigElement::Touchpanel));
    }

    void selection()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        Project& p = *project;
        // The signal has two overloads, one with the new active element and one with the new and
        // the previous one, so qOverload has to pick which is meant.
        QSignalSpy active(&p, qOverload<QSharedPointer<ProjectConfigElement>>(&Project::activeConfigElementChanged));
        QSignalSpy activeOld(&p, qOverload<QSharedPointer<ProjectConfigElement>, QSharedPointer<ProjectConfigElement>>(
                                     &Project::activeConfigElementChanged));
        QSignalSpy selected(&p, &Project::selectedConfigElementsChanged);
        // The spies count signals but do not show how different signals follow one another, so the
        // lambdas below write that down.
        QStringList fired;
        connect(&p, qOverload<QSharedPointer<ProjectConfigElement>>(&Project::activeConfigElementChanged), this,
                [&] { fired << "active"; });
        connect(&p, qOverload<QSharedPointer<ProjectConfigElement>, QSharedPointer<ProjectConfigElement>>(
                        &Project::activeConfigElementChanged),
                this, [&] { fired << "active2"; });
        connect(&p, &Project::selectedConfigElementsChanged, this, [&] { fired << "selected"; });

        const QVariant mixed = QVariant::fromValue(QList<QSharedPointer<ProjectConfigElement>>{
            p.getProjectSceneAt(0), p.getProjectProgramAt(0)});
        p.setSelectedConfigElements(mixed);
        // Both active signals come before the selection signal. A receiver that relies on the
        // order depends on this.
        QCOMPARE(fired, (QStringList{"active", "active2", "selected"}));
        // In a mixed selection the type comes from the first element, here a scene, while the
        // active element is the last one, here a program.
        QCOMPARE(p.selectedElementsType(), ProjectConfigElement::Scene);
        QCOMPARE(p.activeConfigElement(), QSharedPointer<ProjectConfigElement>(p.getProjectProgramAt(0)));
        // The second argument is the previously active element, which is null because nothing was
        // selected before.
        QCOMPARE(activeOld.first().at(1).value<QSharedPointer<ProjectConfigElement>>(),
                 QSharedPointer<ProjectConfigElement>());

        // A copy of the stored value changes nothing; a new list with the same items does.
        p.setSelectedConfigElements(p.selectedConfigElements());
        QCOMPARE(selected.count(), 1);
        p.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectConfigElement>>{
            p.getProjectSceneAt(0), p.getProjectProgramAt(0)}));
        QCOMPARE(selected.count(), 2);
        p.setActiveConfigElement(p.getProjectSceneAt(1));
        p.setActiveConfigElement(p.getProjectSceneAt(1));
        // The four are the first list, the rebuilt list and the two calls just above. Setting the
        // element that is already active is not filtered out; only the copied value stayed silent.
        QCOMPARE(active.count(), 4);
    }

    // Taking items out keeps the order of the rest, so the active element stays.
    void removingFromSelectionKeepsOrder()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        Project& p = *project;
        // This list is typed for scenes rather than for the common base, and the setter and the
        // remove function accept it that way too.
        p.setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{
            p.getProjectSceneAt(0), p.getProjectSceneAt(1), p.getProjectSceneAt(2), p.getProjectSceneAt(3)}));
        p.removeFromSelectedConfigElements(QList<QSharedPointer<ProjectScene>>{p.getProjectSceneAt(1)});
        // The stored value keeps the list type it was given, so selectionElements() is used to get
        // base pointers that can be compared whatever the type.
        const auto kept = Project::selectionElements(p.selectedConfigElements());
        QCOMPARE(kept, (QList<QSharedPointer<ProjectConfigElement>>{p.getProjectSceneAt(0), p.getProjectSceneAt(2),
                                                                    p.getProjectSceneAt(3)}));
        // The active element is the last of the selection, scene 3 both before and after, because
        // the rest keep their order.
        QCOMPARE(p.activeConfigElement(), QSharedPointer<ProjectConfigElement>(p.getProjectSceneAt(3)));
    }

    void removingSelectedSceneEmptiesSelectionFirst()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        Project& p = *project;
        p.setActiveConfigElement(p.getProjectSceneAt(2));
        // Starts as false, so the test also fails if the removal signal never arrives.
        bool emptyWhenRemoved = false;
        // The check sits inside the receiver because afterwards the selection would be empty in
        // either order. Only during the signal can one see that it was emptied first.
        connect(&p, &Project::ProjectSceneRemoved, this, [&] { emptyWhenRemoved = !p.activeConfigElement(); });
        p.removeProjectSceneAt(2);
        QVERIFY(emptyWhenRemoved);
        // Other kinds leave the selection alone.
        p.setActiveConfigElement(p.getProjectMaskAt(0));
        p.removeProjectMaskAt(0);
        // The mask has left the project's list but stays active, kept alive by the selection's own
        // shared pointer.
        QVERIFY(p.activeConfigElement());
    }

    void settersAndRelays()
    {
        Project p(QStringLiteral("NV515"));
        QSignalSpy rect(&p, &Project::projectRectChanged);
        p.setProjectRect(QRectF(0, 0, 10, 10));
        // QRectF compares its values with a small tolerance, so a difference this far behind the
        // decimal point counts as no change.
        p.setProjectRect(QRectF(0, 0, 10.0000000000001, 10));
        QCOMPARE(rect.count(), 0);
        p.setProjectRect(QRectF(0, 0, 20, 10));
        QCOMPARE(rect.count(), 1);

        QSignalSpy preview(&p, &Project::previewSceneChanged);
        auto scene = named<ProjectScene>("s");
        p.setPreviewScene(scene);
        p.setPreviewScene(scene);
        // Unlike the rectangle, setting the same preview scene again sends the signal again.
        QCOMPARE(preview.count(), 2);

        QSignalSpy background(&p, &Project::backgroundChanged);
        // Data that is not an image still sends the signal and still sets the colour, but the
        // pixmap is null and the bytes are not kept.
        p.setBackground(QByteArray("not an image"), Qt::IgnoreAspectRatio, Qt::AlignLeft, Qt::red);
        QCOMPARE(background.count(), 1);
        QVERIFY(p.getBackgroundPixmap().isNull());
        QVERIFY(p.getImageData().isEmpty());
        QCOMPARE(p.getBackgroundColor(), QColor(Qt::red));
        // A small PNG is made in memory, so the test needs no image file.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer need not be opened first: Qt's image writer opens a closed device for
        // writing. After this call png holds the encoded bytes.
        image.save(&buffer, "PNG");
        p.setBackground(png, Qt::KeepAspectRatio, Qt::AlignCenter, Qt::black);
        QCOMPARE(p.getBackgroundPixmap().size(), QSize(4, 3));
        // The project returns the bytes exactly as given, not a new encoding of the pixmap.
        QCOMPARE(p.getImageData(), png);

        p.addFontId(7);
        p.addFontId(7);
        // A font id is stored once however often it is added, while embedded fonts keep their
        // duplicates.
        QCOMPARE(p.fontIds(), QList<int>{7});
        p.addEmbeddedFont("font");
        p.addEmbeddedFont("font");
        QCOMPARE(p.embeddedFonts().size(), 2);

        QSignalSpy modbus(&p, &Project::modbusCountChanged);
        // The settings object's signal is sent by hand, so this checks only how the project passes
        // it on. The count becomes a yes or no: 4 gives true and 0 gives false.
        emit p.getSystemSettings()->modbusCountChanged(4);
        emit p.getSystemSettings()->modbusCountChanged(0);
        QCOMPARE(modbus.count(), 2);
        QCOMPARE(modbus.at(0).at(0).toBool(), true);
        QCOMPARE(modbus.at(1).at(0).toBool(), false);

        p.setDriverType(QStringLiteral("NV517"));
        QVERIFY(p.isNV517());
        QCOMPARE(p.getSystemSettings()->getDriverType(), QStringLiteral("NV517"));
        // The new type reaches the system settings, but the PID controllers stay as the
        // constructor made them: the 16 of NV515, although a project created as NV517 has none.
        QCOMPARE(p.getPIDControllerCount(), 16);
    }

    void defaultNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList() << "New scene 1";
        // The result is one above the largest number in use and gaps are not filled: 1 and 3 give
        // 4, not 2.
        QTest::newRow("largest plus one") << QStringList{"New scene 1", "New scene 3"} << "New scene 4";
        // Upper and lower case are treated alike, and the base text may stand anywhere in the
        // name, so the 7 counts and gives 8.
        QTest::newRow("case and position") << QStringList{"new scene 2", "My New Scene 7"} << "New scene 8";
        // A letter directly after the digits keeps the number from counting, so the numbering
        // starts at 1.
        QTest::newRow("glued suffix") << QStringList{"New scene 5b"} << "New scene 1";
        // Text set off by a space does not hide the number: the 5 counts and gives 6.
        QTest::newRow("suffix after space") << QStringList{"New scene 5 copy", "New scene5"} << "New scene 6";
    }

    void defaultNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        Project p(QStringLiteral("NV515"));
        for (const QString& name : names)
            p.addProjectScene(named<ProjectScene>(name));
        QCOMPARE(p.defaultNewElementName(ProjectConfigElement::Scene), expected);
    }

    void defaultNameBaseIsLiteral()
    {
        // A translation holding pattern characters must not act as a pattern.
        QCOMPARE(Project::nextNumberedName({"Scene (a) 4", "Scene a 9"}, QStringLiteral("Scene (a)")),
                 QStringLiteral("Scene (a) 5"));
        // As a pattern the dot would match the x and give 4; as plain text nothing matches and the
        // numbering starts at 1.
        QCOMPARE(Project::nextNumberedName({"Sx 3"}, QStringLiteral("S.")), QStringLiteral("S. 1"));
        Project p(QStringLiteral("NV515"));
        // Types without a default name give a null string, not just an empty one. Unknown, below,
        // gives a fixed word without a number.
        QVERIFY(p.defaultNewElementName(ProjectConfigElement::Touchpanel).isNull());
        QVERIFY(p.defaultNewElementName(ProjectConfigElement::Effect).isNull());
        QCOMPARE(p.defaultNewElementName(ProjectConfigElement::Unknown), QStringLiteral("Unknown"));
        QCOMPARE(p.defaultNewElementName(ProjectConfigElement::Zone), QStringLiteral("New zone 1"));
    }

    void freeStatusNumber_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QList<int>{} << 0;
        // The search returns the first number missing after the run: 0, 1 and 2 are taken, so 3 is
        // free, and the 5 does not matter.
        QTest::newRow("gap") << QList<int>{0, 1, 2, 5} << 3;
        // The search starts at the lowest number in use, not at 0, and the order of adding plays
        // no part: 1 and 2 are taken, so 3 follows although 0 is free.
        QTest::newRow("run from one") << QList<int>{2, 1} << 3;
        QTest::newRow("run from three") << QList<int>{3, 4} << 5;
        QTest::newRow("first gap") << QList<int>{0, 2} << 1;
    }

    void freeStatusNumber()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, expected);
        Project p(QStringLiteral("NV515"));
        for (int number : numbers)
            p.addProjectStatus(status(number));
        QCOMPARE(p.findFreeStatusNumber(), expected);
    }

    void pickLists()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        Project& p = *project;
        QObject owner;
        // The model gets owner as its parent and is deleted with it, so the test does not free it.
        QStandardItemModel* scenes = p.createStandardSceneModel(&owner);
        QCOMPARE(scenes->parent(), &owner);
        QCOMPARE(scenes->rowCount(), p.getProjectScenesCount());
        const QModelIndex row = scenes->index(2, 0);
        QCOMPARE(row.data().toString(), p.getProjectSceneAt(2)->getName());
        // Three roles hold the same scene in different forms: a typed shared pointer, a raw
        // pointer and a shared pointer to the base class. A reader has to ask for the type that
        // belongs to the role.
        QCOMPARE(row.data(Qt::UserRole + 1).value<QSharedPointer<ProjectScene>>(), p.getProjectSceneAt(2));
        QCOMPARE(row.data(Qt::UserRole + 2).value<ProjectScene*>(), p.getProjectSceneAt(2).data());
        QCOMPARE(row.data(Qt::UserRole + 3).value<QSharedPointer<ProjectConfigElement>>(),
                 QSharedPointer<ProjectConfigElement>(p.getProjectSceneAt(2)));

        Project empty(QStringLiteral("NV515"));
        QStandardItemModel* zones = empty.createStandardZoneModel(&owner);
        // The zone model also lists the global zone, so even a project without zones of its own
        // offers one row.
        QCOMPARE(zones->rowCount(), 1);
        QCOMPARE(zones->index(0, 0).data(Qt::UserRole + 1).value<QSharedPointer<ProjectZone>>(), empty.globalZone());

        QStandardItemModel* internal = p.createStandardInternalEventModel(&owner);
        int expected = 0;
        for (const auto& event : p.getEventList())
            expected += event->isInternal() ? 1 : 0;
        // Without this check, a fixture that has no internal events would let the comparison below
        // pass with 0 against 0.
        QVERIFY(expected > 0);
        QCOMPARE(internal->rowCount(), expected);
    }

    void recordableMovies()
    {
        Project p(QStringLiteral("NV515"));
        QSharedPointer<ProjectMovie> beta(new ProjectMovie(QStringLiteral("NV515"), true));
        beta->setName(QStringLiteral("beta"));
        QSharedPointer<ProjectMovie> alpha(new ProjectMovie(QStringLiteral("NV515"), true));
        alpha->setName(QStringLiteral("Alpha"));
        QSharedPointer<ProjectMovie> played(new ProjectMovie(QStringLiteral("NV515"), true));
        p.addProjectMovie(beta);
        p.addProjectMovie(alpha);
        p.addProjectMovie(played);
        // Puts one action into an event of its own and adds that event to the project, so a movie
        // can be referred to by several events.
        auto eventWith = [&](QSharedPointer<ProjectMovie> movie, EventAction::ActionType type) {
            QSharedPointer<ProjectEvent> event(new ProjectEvent);
            QSharedPointer<EventAction> action(new EventAction);
            action->setAction(movie, type);
            event->addEventAction(action);
            p.addProjectEvent(event);
        };
        eventWith(beta, EventAction::MOVIE_RECORD_START);
        eventWith(alpha, EventAction::MOVIE_RECORD_START);
        // A second event that starts recording the same movie, to show that the result lists beta
        // once.
        eventWith(beta, EventAction::MOVIE_RECORD_START);
        eventWith(played, EventAction::MOVIE_PLAY);
        eventWith(played, EventAction::MOVIE_RECORD_STOP);
        // An action without a movie must be skipped and leave no null entry in the result.
        eventWith({}, EventAction::MOVIE_RECORD_START);
        // Only movies with a record start action appear, so played, with just play and record
        // stop, is left out. The result follows the names and not the order of adding, in which
        // beta came first.
        QCOMPARE(p.recordableMovies(), (QList<QSharedPointer<ProjectMovie>>{alpha, beta}));
    }
};

// As the class is declared in this .cpp, the moc output included next must be compiled together
// with it.
NV_TEST_MAIN(TestProject)
#include "tst_project.moc"
