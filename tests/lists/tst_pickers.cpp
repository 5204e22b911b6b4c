/*
 * Runs one set of tests over the scene, program, show and event pickers, then tests the zone box,
 * the status box and the models and boxes for the phone pages. Each picker is reached through a
 * Kind, a table of functions that hides its own setter names, signal and element type; kindNamed()
 * finds it from the data rows made by addKindRows(). Spies are started or cleared just before the
 * step they measure, so earlier announcements do not count. pickerProject() and phoneProject()
 * build the contents that the expected rows refer to.
 */
#include "support/testenv.h"

#include "lists/projecteventcombobox.h"
#include "lists/projectmoviecombobox.h"
#include "lists/projectprogramcombobox.h"
#include "lists/projectscenecombobox.h"
#include "lists/projectstatuscombobox.h"
#include "lists/projectzonecombobox.h"
#include "lists/smartphoneelementcombobox.h"
#include "lists/smartphoneelementmodel.h"
#include "lists/smartphoneeventcombobox.h"
#include "lists/smartphonescenecombobox.h"
#include "lists/smartphonestateelementcombobox.h"
#include "lists/smartphonestateelementmodel.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Element = QSharedPointer<ProjectConfigElement>;

namespace {

// What the four list pickers differ in, for tests that run over all of them.
struct Kind
{
    std::function<ProjectConfigElementComboBox*(bool none)> make;
    std::function<int(Project&)> count;
    std::function<Element(Project&, int)> at;
    std::function<void(Project&, int, const QString&)> insert;
    std::function<void(Project&, int)> remove;
    std::function<void(ProjectConfigElementComboBox*, bool)> setNone;
    std::function<void(ProjectConfigElementComboBox*, Element)> setCurrent;
    // Turns the argument of the box's own signal into an Element. Null stands for no item chosen,
    // be it the "none" row or no current row.
    std::function<Element(const QVariant&)> announced;
    // Kept as SIGNAL() text, since the four signals have different argument types and share no
    // member pointer type. A misspelt name is not caught when compiling; the spy is then invalid
    // and counts nothing.
    const char* signal;
    // Puts the box's filter on, then makes an element pass it or not.
    std::function<void(ProjectConfigElementComboBox*, Project&)> filterOn;
    // filterOn and setPasses have to use the same criterion: the zone for scenes, programs and
    // shows, the type for events.
    std::function<void(Project&, const Element&, bool)> setPasses;
};

// The variant holds a pointer to the concrete type, so it has to be read as exactly that type; the
// return then converts it to the base pointer. Read with another T the result is null, which a
// test would take for no choice.
template <typename T>
Element announcedAs(const QVariant& value)
{
    return value.value<QSharedPointer<T>>();
}

// Scenes, programs and shows filter by zone: the filter zone is the project's first zone.
template <typename T>
void setZoneOf(Project& project, const Element& element, bool inFilterZone)
{
    // T has to be the element's real type, as objectCast() returns null otherwise. The project
    // needs at least two zones, since an element that should fail the filter is moved to the
    // second one and not left without a zone.
    element.objectCast<T>()->setProjectZone(inFilterZone ? project.getProjectZoneAt(0) : project.getProjectZoneAt(1));
}

Kind sceneKind()
{
    Kind kind;
    kind.make = [](bool none) { return new ProjectSceneComboBox(none); };
    kind.count = [](Project& p) { return p.getProjectScenesCount(); };
    kind.at = [](Project& p, int i) { return p.getProjectSceneAt(i); };
    kind.insert = [](Project& p, int i, const QString& name) {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        scene->setName(name);
        p.insertProjectScene(i, scene);
    };
    kind.remove = [](Project& p, int i) { p.removeProjectSceneAt(i); };
    kind.setNone = [](ProjectConfigElementComboBox* b, bool on) { static_cast<ProjectSceneComboBox*>(b)->setNoneScene(on); };
    kind.setCurrent = [](ProjectConfigElementComboBox* b, Element e) {
        static_cast<ProjectSceneComboBox*>(b)->setCurrentProjectScene(e.objectCast<ProjectScene>());
    };
    kind.announced = announcedAs<ProjectScene>;
    kind.signal = SIGNAL(ProjectSceneChanged(QSharedPointer<ProjectScene>));
    kind.filterOn = [](ProjectConfigElementComboBox* b, Project& p) {
        static_cast<ProjectSceneComboBox*>(b)->setProjectZone(p.getProjectZoneAt(0));
    };
    kind.setPasses = setZoneOf<ProjectScene>;
    return kind;
}

Kind programKind()
{
    Kind kind;
    kind.make = [](bool none) { return new ProjectProgramComboBox(none); };
    kind.count = [](Project& p) { return p.getProjectProgramsCount(); };
    kind.at = [](Project& p, int i) { return p.getProjectProgramAt(i); };
    kind.insert = [](Project& p, int i, const QString& name) {
        QSharedPointer<ProjectProgram> program(new ProjectProgram(p.getDriverType()));
        program->setName(name);
        p.insertProjectProgram(i, program);
    };
    kind.remove = [](Project& p, int i) { p.removeProjectProgramAt(i); };
    kind.setNone = [](ProjectConfigElementComboBox* b, bool on) {
        static_cast<ProjectProgramComboBox*>(b)->setNoneProgram(on);
    };
    kind.setCurrent = [](ProjectConfigElementComboBox* b, Element e) {
        static_cast<ProjectProgramComboBox*>(b)->setCurrentProjectProgram(e.objectCast<ProjectProgram>());
    };
    kind.announced = announcedAs<ProjectProgram>;
    kind.signal = SIGNAL(ProjectProgramChanged(QSharedPointer<ProjectProgram>));
    kind.filterOn = [](ProjectConfigElementComboBox* b, Project& p) {
        static_cast<ProjectProgramComboBox*>(b)->setProjectZone(p.getProjectZoneAt(0));
    };
    kind.setPasses = setZoneOf<ProjectProgram>;
    return kind;
}

Kind movieKind()
{
    Kind kind;
    kind.make = [](bool none) { return new ProjectMovieComboBox(none); };
    kind.count = [](Project& p) { return p.getProjectMoviesCount(); };
    kind.at = [](Project& p, int i) { return p.getProjectMovieAt(i); };
    kind.insert = [](Project& p, int i, const QString& name) {
        QSharedPointer<ProjectMovie> movie(new ProjectMovie(p.getDriverType(), false));
        movie->setName(name);
        p.insertProjectMovie(i, movie);
    };
    kind.remove = [](Project& p, int i) { p.removeProjectMovieAt(i); };
    kind.setNone = [](ProjectConfigElementComboBox* b, bool on) { static_cast<ProjectMovieComboBox*>(b)->setNoneMovie(on); };
    kind.setCurrent = [](ProjectConfigElementComboBox* b, Element e) {
        static_cast<ProjectMovieComboBox*>(b)->setCurrentProjectMovie(e.objectCast<ProjectMovie>());
    };
    kind.announced = announcedAs<ProjectMovie>;
    kind.signal = SIGNAL(ProjectMovieChanged(QSharedPointer<ProjectMovie>));
    kind.filterOn = [](ProjectConfigElementComboBox* b, Project& p) {
        static_cast<ProjectMovieComboBox*>(b)->setProjectZone(p.getProjectZoneAt(0));
    };
    kind.setPasses = setZoneOf<ProjectMovie>;
    return kind;
}

Kind eventKind()
{
    Kind kind;
    kind.make = [](bool none) { return new ProjectEventComboBox(none); };
    kind.count = [](Project& p) { return p.getProjectEventsCount(); };
    kind.at = [](Project& p, int i) { return p.getProjectEventAt(i); };
    kind.insert = [](Project& p, int i, const QString& name) {
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(name);
        // Internal is the type that filterOn lets through, so an inserted event passes like the
        // ones of pickerProject().
        event->setInternal();
        p.insertProjectEvent(i, event);
    };
    kind.remove = [](Project& p, int i) { p.removeProjectEventAt(i); };
    kind.setNone = [](ProjectConfigElementComboBox* b, bool on) { static_cast<ProjectEventComboBox*>(b)->setNoneEvent(on); };
    kind.setCurrent = [](ProjectConfigElementComboBox* b, Element e) {
        static_cast<ProjectEventComboBox*>(b)->setCurrentProjectEvent(e.objectCast<ProjectEvent>());
    };
    kind.announced = announcedAs<ProjectEvent>;
    kind.signal = SIGNAL(ProjectEventChanged(QSharedPointer<ProjectEvent>));
    // Events are filtered by type and not by zone, so the project argument stays unnamed here and
    // in setPasses; it is there only to fit the signature shared with the other kinds.
    kind.filterOn = [](ProjectConfigElementComboBox* b, Project&) {
        static_cast<ProjectEventComboBox*>(b)->setEventTypes({ProjectEvent::Internal});
    };
    kind.setPasses = [](Project&, const Element& e, bool pass) {
        e.objectCast<ProjectEvent>()->setEventType(pass ? ProjectEvent::Internal : ProjectEvent::PowerOn);
    };
    return kind;
}

// An unknown name falls through to the scene picker without a message, so a new kind needs its own
// branch here as well as its row in addKindRows().
Kind kindNamed(const QString& name)
{
    if (name == QLatin1String("program"))
        return programKind();
    if (name == QLatin1String("show"))
        return movieKind();
    if (name == QLatin1String("event"))
        return eventKind();
    return sceneKind();
}

// A project with five items of every picked kind, named "<kind> 1" to "<kind> 5", all
// passing the filters of eventKind() and in the first zone.
std::unique_ptr<Project> pickerProject()
{
    ProjectFixture::Options options;
    options.scenes = 5;
    options.programs = 5;
    // The fixture is asked for no events, because the loop below adds five with known names and
    // the Internal type.
    options.events = 0;
    options.zones = 2;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    for (int i = 0; i < 5; ++i) {
        ProjectFixture::addShow(*project, QStringLiteral("Show %1").arg(i + 1), 1000);
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(QStringLiteral("Event %1").arg(i + 1));
        event->setInternal();
        project->addProjectEvent(event);
    }
    // All elements go into zone 0, so they pass the zone filter at first. setZoneOf() moves single
    // ones to zone 1, which is why two zones are requested.
    for (int i = 0; i < 5; ++i) {
        project->getProjectSceneAt(i)->setProjectZone(project->getProjectZoneAt(0));
        project->getProjectProgramAt(i)->setProjectZone(project->getProjectZoneAt(0));
        project->getProjectMovieAt(i)->setProjectZone(project->getProjectZoneAt(0));
    }
    return project;
}

QStringList rowTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// Reads the names from the project at the time of the call, so expected lists follow renames and
// insertions. The indexes count elements of the project, not rows: with a "none" row, and no
// filter, element 2 stands in row 3.
QStringList names(Project& project, const Kind& kind, QList<int> indexes)
{
    QStringList result;
    for (int i : indexes)
        result << kind.at(project, i)->getName();
    return result;
}

void addKindRows()
{
    QTest::addColumn<QString>("kind");
    for (const char* name : {"scene", "program", "show", "event"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

// QtTest pairs a slot with the slot of the same name plus _data and runs it once per data row, so
// the tests whose data comes from addKindRows() run four times, once for each picker.
class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QSharedPointer<ProjectScene>>();
        qRegisterMetaType<QSharedPointer<ProjectProgram>>();
        qRegisterMetaType<QSharedPointer<ProjectMovie>>();
        qRegisterMetaType<QSharedPointer<ProjectEvent>>();
        qRegisterMetaType<QSharedPointer<ProjectZone>>();
    }

    void emptyProject_data() { addKindRows(); }
    void emptyProject()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        Project project(QStringLiteral("NV515"));
        std::unique_ptr<ProjectConfigElementComboBox> plain(k.make(false));
        QSignalSpy plainSpy(plain.get(), k.signal);
        // There are no rows, so there is no choice and no announcement: the index is -1 before and
        // after.
        plain->setProject(&project);
        QCOMPARE(plain->count(), 0);
        QCOMPARE(plain->currentIndex(), -1);
        QCOMPARE(plainSpy.count(), 0);

        // The "none" row is there before a project is set. Setting the empty project then
        // announces the choice once, and "none" arrives as a null element.
        std::unique_ptr<ProjectConfigElementComboBox> withNone(k.make(true));
        QCOMPARE(rowTexts(*withNone), QStringList{QStringLiteral("none")});
        QSignalSpy noneSpy(withNone.get(), k.signal);
        withNone->setProject(&project);
        QCOMPARE(withNone->currentIndex(), 0);
        QCOMPARE(noneSpy.count(), 1);
        QVERIFY(!k.announced(noneSpy.last().at(0)));
    }

    void fillsInProjectOrderAndChoosesFirst_data() { addKindRows(); }
    void fillsInProjectOrderAndChoosesFirst()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        std::unique_ptr<Project> project = pickerProject();
        // Both variants make row 0 current and announce once, however many rows were filled in.
        // Without "none", row 0 is the first element; with it, the announced element is null and
        // the first element stands in row 1.
        for (bool none : {false, true}) {
            std::unique_ptr<ProjectConfigElementComboBox> box(k.make(none));
            QSignalSpy spy(box.get(), k.signal);
            box->setProject(project.get());
            QStringList expected = names(*project, k, {0, 1, 2, 3, 4});
            if (none)
                expected.prepend(QStringLiteral("none"));
            QCOMPARE(rowTexts(*box), expected);
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(k.announced(spy.last().at(0)), none ? Element() : k.at(*project, 0));
        }
    }

    void renameKeepsChoiceSilently_data() { addKindRows(); }
    void renameKeepsChoiceSilently()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        std::unique_ptr<Project> project = pickerProject();
        std::unique_ptr<ProjectConfigElementComboBox> box(k.make(true));
        box->setProject(project.get());
        const Element chosen = k.at(*project, 2);
        k.setCurrent(box.get(), chosen);
        QSignalSpy spy(box.get(), k.signal);
        // The tool tip is the description, or the name when the description is empty: first "the
        // third", then "Renamed". Neither a rename nor a new description is a new choice, so
        // nothing is announced.
        chosen->setDescription(QStringLiteral("the third"));
        chosen->setName(QStringLiteral("Renamed"));
        QCOMPARE(box->itemText(3), QStringLiteral("Renamed"));
        QCOMPARE(box->itemData(3, Qt::ToolTipRole).toString(), QStringLiteral("the third"));
        chosen->setDescription(QString());
        QCOMPARE(box->itemData(3, Qt::ToolTipRole).toString(), QStringLiteral("Renamed"));
        QCOMPARE(box->currentElement(), chosen);
        QCOMPARE(spy.count(), 0);
    }

    void addedItemTakesItsPlace_data() { addKindRows(); }
    void addedItemTakesItsPlace()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        std::unique_ptr<Project> project = pickerProject();
        std::unique_ptr<ProjectConfigElementComboBox> box(k.make(false));
        box->setProject(project.get());
        const Element chosen = k.at(*project, 3);
        k.setCurrent(box.get(), chosen);
        QSignalSpy spy(box.get(), k.signal);
        // Inserting at 1 moves the chosen element from row 3 to row 4. The choice is tied to the
        // element and not to the row number, so currentElement() has to stay the same while the
        // index changes.
        k.insert(*project, 1, QStringLiteral("Inserted"));
        QCOMPARE(box->itemText(1), QStringLiteral("Inserted"));
        QCOMPARE(box->count(), 6);
        QCOMPARE(box->currentElement(), chosen);
        // A moved row may be announced again, never with another item.
        for (const QList<QVariant>& arguments : qAsConst(spy))
            QCOMPARE(k.announced(arguments.at(0)), chosen);
    }

    void removingTheChoiceMovesToTheNextRow_data() { addKindRows(); }
    void removingTheChoiceMovesToTheNextRow()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        std::unique_ptr<Project> project = pickerProject();
        std::unique_ptr<ProjectConfigElementComboBox> box(k.make(false));
        box->setProject(project.get());
        k.setCurrent(box.get(), k.at(*project, 1));
        QSignalSpy spy(box.get(), k.signal);
        // Fetched before the removal, since this element moves from index 2 to index 1 with it.
        const Element next = k.at(*project, 2);
        k.remove(*project, 1);
        QCOMPARE(box->currentElement(), next);
        QCOMPARE(k.announced(spy.last().at(0)), next);

        // The last row chosen and removed: the new last row.
        const Element last = k.at(*project, k.count(*project) - 1);
        const Element beforeLast = k.at(*project, k.count(*project) - 2);
        // Four elements are left here, so last has index 3 and beforeLast index 2. setCurrent()
        // announces last; if the removal were silent, spy.last() would still hold that
        // announcement and the check below would fail.
        k.setCurrent(box.get(), last);
        k.remove(*project, k.count(*project) - 1);
        QCOMPARE(box->currentElement(), beforeLast);
        QCOMPARE(k.announced(spy.last().at(0)), beforeLast);
        QCOMPARE(box->count(), k.count(*project));
    }

    void noneRowOnAndOff_data() { addKindRows(); }
    void noneRowOnAndOff()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        std::unique_ptr<Project> project = pickerProject();
        std::unique_ptr<ProjectConfigElementComboBox> box(k.make(false));
        box->setProject(project.get());
        // setProject() has made row 0 current, and a chosen element would keep its place when
        // "none" is added. Clearing the choice first shows that a box without one moves to the new
        // "none" row.
        box->setCurrentIndex(-1);
        QSignalSpy spy(box.get(), k.signal);
        k.setNone(box.get(), true);
        QCOMPARE(box->itemText(0), QStringLiteral("none"));
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(spy.count() >= 1);
        QVERIFY(!k.announced(spy.last().at(0)));

        // "none" chosen and taken away: no row is current.
        spy.clear();
        k.setNone(box.get(), false);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->count(), 5);
        QVERIFY(spy.count() >= 1);
        QVERIFY(!k.announced(spy.last().at(0)));

        // A chosen item survives both.
        k.setCurrent(box.get(), k.at(*project, 4));
        k.setNone(box.get(), true);
        k.setNone(box.get(), false);
        QCOMPARE(box->currentElement(), k.at(*project, 4));
    }

    void filterFollowsItems_data() { addKindRows(); }
    void filterFollowsItems()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        std::unique_ptr<Project> project = pickerProject();
        // Set before the box is filled, so filterOn has to take out an element that is already
        // listed.
        k.setPasses(*project, k.at(*project, 2), false);
        std::unique_ptr<ProjectConfigElementComboBox> box(k.make(true));
        box->setProject(project.get());
        k.filterOn(box.get(), *project);
        QCOMPARE(rowTexts(*box).mid(1), names(*project, k, {0, 1, 3, 4}));

        // The choice leaves the filter: cleared and announced once.
        k.setCurrent(box.get(), k.at(*project, 3));
        QSignalSpy spy(box.get(), k.signal);
        // A choice that stops passing leaves no current row: the box goes neither to a neighbour,
        // as it does after a removal, nor to the "none" row.
        k.setPasses(*project, k.at(*project, 3), false);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!k.announced(spy.last().at(0)));

        // An item that starts to pass shows up between its neighbours, silently.
        k.setCurrent(box.get(), k.at(*project, 4));
        spy.clear();
        // The rows go from none, 0, 1, 4 to none, 0, 1, 2, 4, so the chosen element 4 moves from
        // row 3 to row 4. Unlike after an insertion, no announcement is accepted here.
        k.setPasses(*project, k.at(*project, 2), true);
        QCOMPARE(rowTexts(*box).mid(1), names(*project, k, {0, 1, 2, 4}));
        QCOMPARE(box->currentElement(), k.at(*project, 4));
        QCOMPARE(spy.count(), 0);
    }

    void projectDeletedUnderTheBox_data() { addKindRows(); }
    void projectDeletedUnderTheBox()
    {
        QFETCH(QString, kind);
        const Kind k = kindNamed(kind);
        std::unique_ptr<Project> project = pickerProject();
        std::unique_ptr<ProjectConfigElementComboBox> box(k.make(true));
        box->setProject(project.get());
        k.setCurrent(box.get(), k.at(*project, 1));
        // Weak, so the test itself does not keep the element alive. If the box held a strong
        // reference, the pointer would still be set after the project is gone.
        const QWeakPointer<ProjectConfigElement> item = k.at(*project, 1).toWeakRef();
        // The box has to notice the end of the project by itself and drop both its project pointer
        // and the element rows. The later setProject(nullptr) then changes nothing more: "none" is
        // still the one row.
        project.reset();
        QCOMPARE(rowTexts(*box), QStringList{QStringLiteral("none")});
        QVERIFY(!box->getProject());
        QVERIFY(item.isNull());
        box->setProject(nullptr);
        QCOMPARE(box->count(), 1);
    }

    void zoneFilterWithoutGlobalZone()
    {
        std::unique_ptr<Project> project = pickerProject();
        project->getProjectSceneAt(1)->setProjectZone({});
        ProjectSceneComboBox box(true);
        box.setProject(project.get());
        // A null zone with the filter on stands for the elements that have no zone, here only
        // "Scene 2". Setting the third argument leaves these out too, so only "none" remains. With
        // the second argument false the zone does not matter: "none" and five scenes make 6 rows.
        box.setProjectZone({}, true);
        QCOMPARE(rowTexts(box), (QStringList{QStringLiteral("none"), QStringLiteral("Scene 2")}));
        box.setProjectZone({}, true, true);
        QCOMPARE(rowTexts(box), QStringList{QStringLiteral("none")});
        box.setProjectZone({}, false);
        QCOMPARE(box.count(), 6);
    }

    void defaultEventBoxLeavesOutDelaysAndOutputs()
    {
        std::unique_ptr<Project> project = pickerProject();
        const QList<ProjectEvent::EventType> hidden{ProjectEvent::TimerDelay, ProjectEvent::ControllerOutput,
                                                    ProjectEvent::None};
        // The first three events get the types that a box leaves out when setEventTypes() was not
        // called, so "Event 4" and "Event 5" remain.
        for (int i = 0; i < hidden.size(); ++i)
            project->getProjectEventAt(i)->setEventType(hidden.at(i));
        ProjectEventComboBox box;
        box.setProject(project.get());
        QCOMPARE(rowTexts(box), (QStringList{QStringLiteral("Event 4"), QStringLiteral("Event 5")}));
        // Changed to an allowed type, an event shows up at its place.
        project->getProjectEventAt(1)->setEventType(ProjectEvent::Sunset);
        QCOMPARE(rowTexts(box), (QStringList{QStringLiteral("Event 2"), QStringLiteral("Event 4"),
                                             QStringLiteral("Event 5")}));
    }

    void setEventTypesAnnouncesOnlyTheFinalChoice()
    {
        std::unique_ptr<Project> project = pickerProject();
        // "Event 1" becomes the one that the Internal filter drops, and later the only one that
        // PowerOn lets through. The chosen "Event 4" stands in row 4 at first and in row 3 once
        // "Event 1" is gone.
        project->getProjectEventAt(0)->setEventType(ProjectEvent::PowerOn);
        ProjectEventComboBox box(true);
        box.setProject(project.get());
        box.setCurrentProjectEvent(project->getProjectEventAt(3));

        // Still listed: the choice stays; its row moved, so it may be announced, as itself.
        QSignalSpy spy(&box, SIGNAL(ProjectEventChanged(QSharedPointer<ProjectEvent>)));
        box.setEventTypes({ProjectEvent::Internal});
        QCOMPARE(box.getCurrentProjectEvent(), project->getProjectEventAt(3));
        QVERIFY(spy.count() <= 1);
        for (const QList<QVariant>& arguments : qAsConst(spy))
            QCOMPARE(arguments.at(0).value<QSharedPointer<ProjectEvent>>(), project->getProjectEventAt(3));

        // No longer listed: one announcement, of no event.
        spy.clear();
        // Although the "none" row is there, the box ends with no current row. The single signal
        // means that no choice made in passing is announced while the rows change.
        box.setEventTypes({ProjectEvent::PowerOn});
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!spy.last().at(0).value<QSharedPointer<ProjectEvent>>());
        QCOMPARE(rowTexts(box), (QStringList{QStringLiteral("none"), QStringLiteral("Event 1")}));
    }

    void zoneBox()
    {
        std::unique_ptr<Project> project = pickerProject();
        ProjectZoneComboBox box;
        // "global" takes row 0 with or without a project, so zone i of the project stands in row i
        // + 1. Setting a project keeps "global" current, which is no change and therefore not
        // announced.
        QCOMPARE(rowTexts(box), QStringList{QStringLiteral("global")});
        QCOMPARE(box.currentIndex(), 0);
        QSignalSpy spy(&box, &ProjectZoneComboBox::currentZoneChanged);
        box.setProject(project.get());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(rowTexts(box), (QStringList{QStringLiteral("global"), QStringLiteral("Zone 1"),
                                             QStringLiteral("Zone 2")}));
        box.setProjectZone(project->getProjectZoneAt(1));
        QCOMPARE(box.getCurrentProjectZone(), project->getProjectZoneAt(1));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(box.zoneIndexModel(project->getProjectZoneAt(0)), 1);

        // A zone the project does not hold: no row, announced as no zone.
        QSharedPointer<ProjectZone> foreign(new ProjectZone);
        QCOMPARE(box.zoneIndexModel(foreign), -1);
        box.setProjectZone(foreign);
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!spy.last().at(0).value<QSharedPointer<ProjectZone>>());

        // Every box shows a new zone at once, after "global".
        ProjectZoneComboBox second;
        second.setProject(project.get());
        QSharedPointer<ProjectZone> added(new ProjectZone);
        added->setName(QStringLiteral("Balcony"));
        // Inserted at index 0 of the project, the zone goes to row 1 and pushes "Zone 1" to row 2.
        project->insertProjectZone(0, added);
        QCOMPARE(box.itemText(1), QStringLiteral("Balcony"));
        QCOMPARE(second.itemText(1), QStringLiteral("Balcony"));

        // Without a project only "global" is left.
        box.setProject(nullptr);
        QCOMPARE(rowTexts(box), QStringList{QStringLiteral("global")});
        QCOMPARE(box.currentIndex(), 0);
        // The second box is still attached when the project goes, so it has to fall back to
        // "global" by itself; the first one was detached above.
        project.reset();
        QCOMPARE(rowTexts(second), QStringList{QStringLiteral("global")});
    }

    void statusBox()
    {
        std::unique_ptr<Project> project = pickerProject();
        ProjectStatusComboBox box;
        QVERIFY(!box.project());
        box.setProject(project.get());
        QCOMPARE(box.project(), project.get());
        // The box adds no row of its own, so status index and row are equal. The project has to
        // hold at least three statuses for index 2 below.
        QCOMPARE(box.count(), project->getProjectStatusCount());
        box.setCurrentStatus(project->getProjectStatusAt(2));
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.currentStatus(), project->getProjectStatusAt(2));
        box.setCurrentStatus(QSharedPointer<ProjectStatus>(new ProjectStatus(7)));
        QCOMPARE(box.currentIndex(), -1);
        box.setProject(nullptr);
        QCOMPARE(box.count(), 0);
    }

    // The phone-page models

    void elementModelOffersWhatThePageDoesNotHave_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("edited");  // index of the edited item on the page; -1: a new item
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("offered");
        const QStringList allScenes{QStringLiteral("Scene 1"), QStringLiteral("Scene 2"), QStringLiteral("Scene 3")};
        // Page items: "A" scene 1, "B" scene 2, "V" value event Event 1, "W" value event Event 2.
        QTest::newRow("other item's scene left out") << "AB" << 1 << int(SmartphoneZoneConfigItem::Scene)
                                                     << QStringList{QStringLiteral("Scene 2"), QStringLiteral("Scene 3")};
        // The item being edited does not block its own scene; otherwise its present value would be
        // missing from the choices.
        QTest::newRow("own scene offered") << "A" << 0 << int(SmartphoneZoneConfigItem::Scene) << allScenes;
        // All three scenes of the zone are taken by other items and a new item has none of its
        // own, so nothing is left. "Scene 4" has no zone and is not offered either.
        QTest::newRow("new item on a full page") << "ABC" << -1 << int(SmartphoneZoneConfigItem::Scene) << QStringList();
        // Item 0 is "V" with "Event 1", which stays offered because it is the edited one; "W"
        // holds "Event 2", which goes.
        QTest::newRow("two value events") << "VW" << 0 << int(SmartphoneZoneConfigItem::EventValue)
                                          << QStringList{QStringLiteral("Event 1"), QStringLiteral("Event 3")};
        QTest::newRow("programs of the zone") << "" << -1 << int(SmartphoneZoneConfigItem::Program)
                                              << QStringList{QStringLiteral("Program 1"), QStringLiteral("Program 2")};
        QTest::newRow("statuses") << "" << -1 << int(SmartphoneZoneConfigItem::Status)
                                  << QStringList{QStringLiteral("Status 1"), QStringLiteral("Status 2")};
    }

    void elementModelOffersWhatThePageDoesNotHave()
    {
        QFETCH(QString, setup);
        QFETCH(int, edited);
        QFETCH(int, type);
        QFETCH(QStringList, offered);
        std::unique_ptr<Project> project = phoneProject();
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        QList<QSharedPointer<SmartphoneZoneConfigItem>> items;
        for (QChar c : setup) {
            QSharedPointer<SmartphoneZoneConfigItem> item;
            // A to C give scene items, with the letter's distance from A as the scene index: B is
            // 1, which is "Scene 2". Any other letter gives a value event, and all but V take
            // "Event 2".
            if (c >= QLatin1Char('A') && c <= QLatin1Char('C')) {
                item.reset(new SmartphoneZoneConfigItem(project->getProjectSceneAt(c.unicode() - 'A')));
            } else {
                item.reset(new SmartphoneZoneConfigItem);
                item->setType(SmartphoneZoneConfigItem::EventValue,
                              project->getProjectEventAt(c == QLatin1Char('V') ? 0 : 1));
            }
            zone->smartphoneZone()->addItem(item);
            items << item;
        }
        const QSharedPointer<SmartphoneZoneConfigItem> item =
            edited >= 0 ? items.at(edited) : QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem);
        SmartphoneElementModel model(project.get(), zone, item);
        // The tester is attached before setType(), so it also watches the change of rows, and it
        // reports a broken model rule as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setType(SmartphoneZoneConfigItem::Type(type));
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.data(model.index(row, 0)).toString();
        QCOMPARE(shown, offered);
        if (!offered.isEmpty()) {
            const auto element =
                model.data(model.index(0, 0), SmartphoneElementModel::ElementRole).value<QSharedPointer<ProjectConfigElement>>();
            QCOMPARE(element->getName(), offered.first());
            QCOMPARE(model.configElementIndex(element), 0);
        }

        SmartphoneElementComboBox box;
        box.setModel(&model);
        QCOMPARE(box.count(), offered.size());
        // setModel() makes the first row of a filled model current, so a null element has to clear
        // it. A show is not among the rows of the types tested here and gives -1 as well.
        box.setCurrentElemnt(QSharedPointer<ProjectConfigElement>());
        QCOMPARE(box.currentIndex(), -1);
        box.setCurrentElemnt(project->getProjectMovieAt(0));
        QCOMPARE(box.currentIndex(), -1);
    }

    void elementModelTypeSwitches()
    {
        std::unique_ptr<Project> project = phoneProject();
        SmartphoneElementModel model(project.get(), project->getProjectZoneAt(0), {});
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy types(&model, &SmartphoneElementModel::typeChanged);
        QCOMPARE(model.type(), SmartphoneZoneConfigItem::Scene);
        QCOMPARE(model.rowCount(), 3);
        model.setType(SmartphoneZoneConfigItem::Event);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        // Event and EventValue list the same events: the type change is announced, but there is no
        // second reset, which would cost attached views their current row.
        model.setType(SmartphoneZoneConfigItem::EventValue);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(types.count(), 2);
        // None keeps the rows that are there, so row 0 is still "Event 1", while getFirstElement()
        // gives the first scene.
        model.setType(SmartphoneZoneConfigItem::None);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Event 1"));
        QCOMPARE(types.count(), 3);
        QCOMPARE(model.getFirstElement(), Element(project->getProjectSceneAt(0)));

        // A null zone: the items without zone, nothing left out.
        SmartphoneElementModel global(project.get(), {}, {});
        QCOMPARE(global.rowCount(), 1);
        QCOMPARE(global.data(global.index(0, 0)).toString(), QStringLiteral("Scene 4"));
    }

    void stateModel()
    {
        std::unique_ptr<Project> project = phoneProject();
        SmartphoneStateElementModel model(project.get(), project->getProjectZoneAt(0));
        // Unlike SmartphoneElementModel, which starts with Scene, this model starts with None and
        // stays empty until a type is set.
        QCOMPARE(model.type(), SmartphoneZoneConfigItem::None);
        QCOMPARE(model.rowCount(), 0);
        model.setType(SmartphoneZoneConfigItem::Scene);
        // All four scenes are listed, although the zone given to the constructor holds only three
        // of them.
        QCOMPARE(model.rowCount(), project->getProjectScenesCount());
        model.setType(SmartphoneZoneConfigItem::Event);
        // The project has four scenes and three events, so the count shows that setting Event
        // leaves the scene rows in place.
        QCOMPARE(model.rowCount(), project->getProjectScenesCount());
        model.setType(SmartphoneZoneConfigItem::Status);
        QCOMPARE(model.rowCount(), project->getProjectStatusCount());
        SmartphoneStateElementComboBox box;
        box.setModel(&model);
        box.setCurrentElemnt(project->getProjectStatusAt(1));
        QCOMPARE(box.currentIndex(), 1);
    }

    void modelsWithoutProject()
    {
        // ignoreMessage() covers one message and fails the test when it does not come, so it is
        // needed before each constructor: both report the missing project.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("project == nullptr")));
        SmartphoneElementModel model(nullptr, {}, {});
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.getFirstElement());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("project == nullptr")));
        SmartphoneStateElementModel state(nullptr, {});
        state.setType(SmartphoneZoneConfigItem::Scene);
        QCOMPARE(state.rowCount(), 0);
    }

    void modelReleasesWhatItHolds()
    {
        std::unique_ptr<Project> project = phoneProject();
        QWeakPointer<ProjectZone> zone = project->getProjectZoneAt(0).toWeakRef();
        {
            SmartphoneElementModel model(project.get(), project->getProjectZoneAt(0), {});
            project.reset();
            // The project and the temporary pointer passed to the constructor are gone, so the
            // model's own strong reference keeps the zone alive. The inner scope destroys the
            // model before the last check, and the zone has to go with it.
            QVERIFY(!zone.isNull());
        }
        QVERIFY(zone.isNull());
    }

    void pageSceneBoxOffersTheZonesFreeScenes()
    {
        std::unique_ptr<Project> project = phoneProject();
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        QSharedPointer<SmartphoneZoneConfigItem> first(new SmartphoneZoneConfigItem(project->getProjectSceneAt(0)));
        QSharedPointer<SmartphoneZoneConfigItem> second(new SmartphoneZoneConfigItem(project->getProjectSceneAt(1)));
        zone->smartphoneZone()->addItem(first);
        zone->smartphoneZone()->addItem(second);
        SmartphoneSceneComboBox box;
        box.setProject(project.get());
        QCOMPARE(box.count(), 4);
        // "Scene 1" belongs to the other item and is left out, "Scene 2" is the edited item's own,
        // "Scene 3" is free, and "Scene 4" is in no zone. That leaves two rows once the zone is
        // set.
        box.setItemConfig(second);
        box.setProjectZone(zone, true);
        QCOMPARE(rowTexts(box), (QStringList{QStringLiteral("Scene 2"), QStringLiteral("Scene 3")}));

        SmartphoneEventComboBox events;
        events.setProject(project.get());
        QSharedPointer<SmartphoneZoneConfigItem> eventItem(new SmartphoneZoneConfigItem(project->getProjectEventAt(2)));
        zone->smartphoneZone()->addItem(eventItem);
        // The edited item is a scene item here, so "Event 3" counts as taken by eventItem. Once
        // eventItem is the edited one, its own event is offered again. The zone is set again after
        // each change of the item, before the rows are read.
        events.setItemConfig(second);
        events.setProjectZone(zone, true);
        QCOMPARE(rowTexts(events), (QStringList{QStringLiteral("Event 1"), QStringLiteral("Event 2")}));
        events.setItemConfig(eventItem);
        events.setProjectZone(zone, true);
        QCOMPARE(rowTexts(events), (QStringList{QStringLiteral("Event 1"), QStringLiteral("Event 2"),
                                                QStringLiteral("Event 3")}));
    }

private:
    // Scenes 1-3 and programs 1-2 in the first zone, scene 4 without zone; three internal
    // events; two statuses.
    static std::unique_ptr<Project> phoneProject()
    {
        ProjectFixture::Options options;
        options.scenes = 4;
        options.programs = 3;
        options.events = 0;
        options.statuses = 2;
        options.zones = 2;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        // Scene index 3 is left as the fixture made it; the tests depend on it having no zone.
        for (int i = 0; i < 3; ++i)
            project->getProjectSceneAt(i)->setProjectZone(zone);
        project->getProjectProgramAt(0)->setProjectZone(zone);
        project->getProjectProgramAt(1)->setProjectZone(zone);
        project->getProjectProgramAt(2)->setProjectZone(project->getProjectZoneAt(1));
        for (int i = 0; i < 3; ++i) {
            QSharedPointer<ProjectEvent> event(new ProjectEvent);
            event->setName(QStringLiteral("Event %1").arg(i + 1));
            event->setInternal();
            project->addProjectEvent(event);
        }
        return project;
    }
};

NV_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"
