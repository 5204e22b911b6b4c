/*
 * Checks how the places that use a project item are found, shown, detached and brought back by
 * undo. A query to ProjectDependencyChecker fills a DependencyElements record, the record pushes
 * the commands that detach those places, and a separate command then takes the item itself out of
 * the project. Most tests share one cross-referenced project and compare its snapshots before and
 * after undo and redo. A record reflects the moment of its query, so it is taken before anything
 * is removed, and the query is run again to see the result.
 */
#include "support/testenv.h"

#include "editing/dependencyelements.h"
#include "editing/projectdependencychecker.h"
#include "editing/removeprojectmoviecommand.h"
#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/movielayer.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "model/touchpanel/removetppagecommand.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "support/testregistry.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Selects the item to delete through the matching case in deletionOf(), so a new kind needs a case
// there and a data row.
enum class Kind { Scene, Mask, Program, Movie, Sequence, Delay, Status, Zone, Group, Event, Page };

} // namespace

// Has to stand in the global namespace and before the first use as a test data column, so the
// unnamed namespace is closed for it and opened again below.
Q_DECLARE_METATYPE(Kind)

namespace {

// Removes an item from its project list; undo puts it back at its row.
class RemoveItemCommand : public QUndoCommand
{
public:
    // Both closures are only stored here. The removal happens in redo(), which QUndoStack calls as
    // the command is pushed.
    RemoveItemCommand(std::function<void()> redo, std::function<void()> undo)
        : m_redo(std::move(redo))
        , m_undo(std::move(undo))
    {
    }
    // Does not call the base class, whose redo() runs child commands, so children given to this
    // command would not run.
    void redo() override { m_redo(); }
    void undo() override { m_undo(); }

private:
    std::function<void()> m_redo;
    std::function<void()> m_undo;
};

// The sizes of the record's non-empty lists, in a fixed order.
QString summary(const DependencyElements& record)
{
    QStringList parts;
    // Empty lists are left out, so an expected text names just the lists in use, such as
    // "eventActions=1 tpWidgets=1". A surprise entry in another of these lists adds a word and
    // fails the comparison too.
    const auto add = [&parts](const char* name, int size) {
        if (size > 0)
            parts << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(size);
    };
    add("scenes", record.scenes.size());
    add("masks", record.masks.size());
    add("programSteps", record.programSteps.size());
    add("eventActions", record.eventActions.size());
    add("delayActions", record.delayActions.size());
    add("sequenceStepActions", record.sequenceStepActions.size());
    add("movies", record.movies.size());
    add("movieElements", record.movieElements.size());
    add("smartphoneItems", record.smartphoneItems.size());
    add("statuses", record.statuses.size());
    // Counts pairs of panel and widget, so two widgets on one panel count as 2.
    add("tpWidgets", record.tpWidgets.size());
    add("inputControls", record.inputControls.size());
    add("inputRanges", record.inputRanges.size());
    add("userZones", record.userZones.size());
    add("tpLogEntries", record.tpLogEntries.size());
    return parts.join(QLatin1Char(' '));
}

// The counts in the data rows and the fixed indexes used by the tests depend on this family and
// these two additions; a change here can change them.
std::unique_ptr<Project> referencedProject()
{
    std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    ProjectFixture::addCrossReferences(*project);
    ProjectFixture::addShowsAndGroups(*project);
    return project;
}

QSharedPointer<TpConfig> panel(Project& project)
{
    return project.getTpConfigModel()->configAt(0);
}

// The record of the first item of a kind, and the command that removes that item.
struct Deletion
{
    DependencyElements record;
    // Runs the same query again on the present state, so a test can see the uses disappear and
    // come back.
    std::function<DependencyElements()> check;
    // Unowned until it is pushed; then the stack deletes it.
    QUndoCommand* removal = nullptr;
};

// The two member pointers name the list the item lives in, which lets one body serve the kinds
// that have a remove and an insert call by index. Both the item and the insert pointer fix T, so a
// mismatched pair does not compile.
template <typename T>
Deletion deletionOf(Project& project, const QSharedPointer<T>& item, int index, void (Project::*remove)(int),
                    void (Project::*insert)(int, QSharedPointer<T>))
{
    Deletion deletion;
    Project* p = &project;
    // Holds the item by shared pointer but the project by plain pointer, so the project must
    // outlive the closure.
    deletion.check = [item, p] { return ProjectDependencyChecker::ProjectDependence(item, p); };
    deletion.record = deletion.check();
    // The undo closure keeps the item alive while it is out of the project and puts the same
    // object back, not a copy. The fixed index stays right because undo steps run in reverse
    // order, so the list is then as it was just after the removal.
    deletion.removal = new RemoveItemCommand([p, index, remove] { (p->*remove)(index); },
                                             [p, index, item, insert] { (p->*insert)(index, item); });
    return deletion;
}

// Takes the first item of the kind, at row 0, except for a panel page, where it takes the second.
Deletion deletionOf(Project& project, Kind kind)
{
    switch (kind) {
    case Kind::Scene:
        return deletionOf(project, project.getProjectSceneAt(0), 0, &Project::removeProjectSceneAt,
                          &Project::insertProjectScene);
    case Kind::Mask:
        return deletionOf(project, project.getProjectMaskAt(0), 0, &Project::removeProjectMaskAt,
                          &Project::insertProjectMask);
    case Kind::Program:
        return deletionOf(project, project.getProjectProgramAt(0), 0, &Project::removeProjectProgramAt,
                          &Project::insertProjectProgram);
    case Kind::Movie: {
        // The stream show, played by the editable show; its frames wait in a file.
        Deletion deletion;
        const QSharedPointer<ProjectMovie> stream = project.getProjectMovieAt(0);
        Project* p = &project;
        deletion.check = [stream, p] { return ProjectDependencyChecker::ProjectDependence(stream, p); };
        deletion.record = deletion.check();
        // A show goes out through a command that is given the show itself, in place of the
        // closures on a list index.
        deletion.removal = new RemoveProjectMovieCommand(p, stream);
        return deletion;
    }
    case Kind::Sequence:
        return deletionOf(project, project.getProjectSequenceAt(0), 0, &Project::removeProjectSequenceAt,
                          &Project::insertProjectSequence);
    case Kind::Delay:
        return deletionOf(project, project.getProjectDelayAt(0), 0, &Project::removeProjectDelayAt,
                          &Project::insertProjectDelay);
    case Kind::Status:
        return deletionOf(project, project.getProjectStatusAt(0), 0, &Project::removeProjectStatusAt,
                          &Project::insertProjectStatus);
    case Kind::Zone:
        return deletionOf(project, project.getProjectZoneAt(0), 0, &Project::removeProjectZoneAt,
                          &Project::insertProjectZone);
    case Kind::Group:
        return deletionOf(project, project.getProjectSceneProgramGroupAt(0), 0,
                          &Project::removeProjectSceneProgramGroup, &Project::insertProjectSceneProgramGroup);
    case Kind::Event:
        return deletionOf(project, project.getProjectEventAt(0), 0, &Project::removeProjectEventAt,
                          &Project::insertProjectEvent);
    case Kind::Page: {
        Deletion deletion;
        const QSharedPointer<TpConfig> config = panel(project);
        const QSharedPointer<TpPage> page = config->pageAt(1);
        Project* p = &project;
        deletion.check = [page, p] { return ProjectDependencyChecker::ProjectDependence(page, p); };
        deletion.record = deletion.check();
        // The panel is passed as a plain pointer and the local shared pointer ends here, so the
        // project has to keep the panel alive for undo.
        deletion.removal = new RemoveTpPageCommand(config.data(), page);
        return deletion;
    }
    }
    // Reached only by a value without a case: the query is then empty and calling it would throw.
    return {};
}

// A position without an item gives an empty string, so the result has one entry per row and row
// numbers still match.
QStringList texts(QStandardItem* parent, int column = 0)
{
    QStringList result;
    for (int i = 0; i < parent->rowCount(); ++i)
        result << (parent->child(i, column) ? parent->child(i, column)->text() : QString());
    return result;
}

} // namespace

class TestDependencyElements : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the expected summary and the two flags for removeElements(). clearEvents is
    // set only for the deleted event and clearZones only for the deleted zone. The group row does
    // not use its flags, as groups are cleared by a call of their own.
    void deleteWithDependants_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("clearEvents");
        QTest::addColumn<bool>("clearZones");

        // NV515: the master has no analog input at address 0 unless the family gives it.
        QTest::newRow("scene") << Kind::Scene
                               << QStringLiteral("programSteps=2 eventActions=1 delayActions=2 sequenceStepActions=2 "
                                                 "movies=1 movieElements=2 smartphoneItems=3 tpWidgets=2 "
                                                 "inputControls=%1")
                               << false << false;
        QTest::newRow("mask") << Kind::Mask << QStringLiteral("eventActions=1 tpWidgets=1 inputControls=1") << false
                              << false;
        QTest::newRow("program") << Kind::Program
                                 << QStringLiteral("eventActions=2 movies=1 movieElements=1 smartphoneItems=1 "
                                                   "tpWidgets=1 inputControls=2")
                                 << false << false;
        QTest::newRow("show") << Kind::Movie
                              << QStringLiteral("eventActions=1 movies=1 movieElements=1 smartphoneItems=1 tpWidgets=1")
                              << false << false;
        QTest::newRow("sequence") << Kind::Sequence << QStringLiteral("eventActions=3 tpWidgets=1 inputControls=1")
                                  << false << false;
        QTest::newRow("delay") << Kind::Delay << QStringLiteral("eventActions=1 tpWidgets=1") << false << false;
        QTest::newRow("status") << Kind::Status
                                << QStringLiteral("eventActions=2 sequenceStepActions=1 smartphoneItems=1 tpWidgets=1 "
                                                  "tpLogEntries=1")
                                << false << false;
        QTest::newRow("zone") << Kind::Zone
                              << QStringLiteral("scenes=1 masks=1 programSteps=1 eventActions=1 movies=1 "
                                                "smartphoneItems=4 tpWidgets=1 userZones=2")
                              << false << true;
        QTest::newRow("group") << Kind::Group << QStringLiteral("scenes=4 masks=1 programSteps=1 movies=1 statuses=1") << false
                               << false;
        QTest::newRow("event") << Kind::Event
                               << QStringLiteral("programSteps=2 movies=1 smartphoneItems=2 tpWidgets=1 inputRanges=2")
                               << true
                               << false;
        QTest::newRow("page") << Kind::Page << QStringLiteral("eventActions=1 sequenceStepActions=1 tpWidgets=1")
                              << false << false;
    }

    // Deletes the item with its dependants in one macro: nothing refers to it any more,
    // the project refers to nothing outside itself, and one undo gives the project back.
    void deleteWithDependants()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, expected);
        QFETCH(bool, clearEvents);
        QFETCH(bool, clearZones);

        std::unique_ptr<Project> project = referencedProject();
        // Only the scene row has the placeholder, and arg() warns on a text without one. An analog
        // input on the master makes the count 3, none makes it 2; having more than one does not
        // raise it further.
        if (expected.contains(QLatin1String("%1"))) {
            const int analog = project->getSystemSettings()->getMasterDriver()->getAnalogInputsCount() > 0 ? 1 : 0;
            expected = expected.arg(2 + analog);
        }
        const QStringList before = ProjectSnapshot::take(*project);
        QVERIFY(before.filter(QStringLiteral("foreign")).isEmpty());

        // Run before the macro, while the item is still in the project and its uses are there to
        // be found.
        Deletion deletion = deletionOf(*project, kind);
        QCOMPARE(summary(deletion.record), expected);
        QVERIFY(deletion.record.isUsed());

        QUndoStack stack;
        // Puts the detaching and the removal in one step, so that one undo reverts both.
        stack.beginMacro(QStringLiteral("delete"));
        if (kind == Kind::Group)
            deletion.record.clearProjectSceneProgramGroups(&stack);
        else
            deletion.record.removeElements(&stack, clearEvents, clearZones);
        // Pushed last, after the uses are gone. Undo runs backwards, so the item is in its list
        // again before anything refers to it.
        stack.push(deletion.removal);
        stack.endMacro();
        QCOMPARE(stack.count(), 1);

        // The query is run afresh; the old record still lists the uses it found.
        QVERIFY2(!deletion.check().isUsed(), qPrintable(summary(deletion.check())));
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after.filter(QStringLiteral("foreign")).isEmpty(),
                 qPrintable(after.filter(QStringLiteral("foreign")).join(QLatin1Char('\n'))));

        // Undo must restore both the state and the uses, counted by a new query; redo must then
        // give exactly the state after the first deletion.
        stack.undo();
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*project));
        QCOMPARE(summary(deletion.check()), expected);
        stack.redo();
        ProjectSnapshot::verifySame(after, ProjectSnapshot::take(*project));

        stack.undo();
        // Destroys the commands, and with them the shared pointers to project items held in their
        // closures, before the project's references are released.
        stack.clear();
        ProjectFixture::releaseReferences(*project);
    }

    // A dependant of two deleted items is detached once: the second command would find
    // no position for it.
    void joinedRecordsListEachDependantOnce()
    {
        std::unique_ptr<Project> project = referencedProject();
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        DependencyElements joined = ProjectDependencyChecker::ProjectDependence(scene, project.get());
        const DependencyElements single = joined;
        // The same record again must add nothing: programSteps=2 stays 2.
        joined.append(ProjectDependencyChecker::ProjectDependence(scene, project.get()));
        QCOMPARE(summary(joined), summary(single));
        QCOMPARE(joined.eventActions, single.eventActions);

        // Two scenes: the second one's dependants follow the first one's.
        const DependencyElements second =
            ProjectDependencyChecker::ProjectDependence(project->getProjectSceneAt(1), project.get());
        joined.append(second);
        // The sizes simply add up because the two scenes share no program step; a shared one would
        // be counted once.
        QCOMPARE(joined.programSteps.size(), single.programSteps.size() + second.programSteps.size());
        QCOMPARE(joined.programSteps.mid(0, single.programSteps.size()), single.programSteps);

        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack stack;
        // A single undo follows, so the whole removal may leave only one step on the stack.
        joined.removeElements(&stack, false, false);
        stack.undo();
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*project));
    }

    // An entry that left its list since the check gets no command.
    void noCommandForAGoneEntry()
    {
        std::unique_ptr<Project> project = referencedProject();
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        const DependencyElements record = ProjectDependencyChecker::ProjectDependence(scene, project.get());
        const DependencyElements::EventActionPair gone = record.eventActions.first();
        // Puts the record out of date on purpose: this action and the program step below are taken
        // away directly, without a command.
        gone.first->removeEventAction(gone.second);
        const QSharedPointer<ProjectProgram> program = record.programSteps.first().first;
        program->removeStep(program->getStepIndex(record.programSteps.first().second));
        // Taken after those two are gone, so undo must not bring them back, only what the record's
        // commands detached.
        const QStringList before = ProjectSnapshot::take(*project);

        QUndoStack stack;
        record.removeElements(&stack, false, false);
        QVERIFY(!ProjectDependencyChecker::ProjectDependence(scene, project.get()).isUsed());
        stack.undo();
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*project));
    }

    // A show in a deleted zone, or chained to a deleted event, is detached undoably.
    void showsLoseTheirZoneAndChainEvent()
    {
        std::unique_ptr<Project> project = referencedProject();
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(0);
        QVERIFY(zone && event);
        const auto movie = QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), false);
        movie->setProjectZone(zone);
        movie->setChainEvent(event);
        project->addProjectMovie(movie);

        const DependencyElements byZone = ProjectDependencyChecker::ProjectDependence(zone, project.get());
        const DependencyElements byEvent = ProjectDependencyChecker::ProjectDependence(event, project.get());
        QVERIFY(byZone.movies.contains(movie));
        QVERIFY(byEvent.movies.contains(movie));

        QUndoStack stack;
        // Each call pushes a step of its own, which is why two undos follow.
        byZone.clearProjectZones(&stack);
        byEvent.clearProgramMovieEvents(&stack);
        QVERIFY(!movie->getProjectZone());
        QVERIFY(!movie->getChainEvent());
        stack.undo();
        stack.undo();
        QCOMPARE(movie->getProjectZone(), zone);
        QCOMPARE(movie->getChainEvent(), event);
    }

    // Without a stack the calls differ: removeElements(), clearProjectZones(),
    // clearProgramMovieEvents() and removeProgramSteps() leave the project as it is, while
    // clearProjectSceneProgramGroups() takes effect at once, with no undo.
    void withoutStack()
    {
        std::unique_ptr<Project> project = referencedProject();
        const QStringList before = ProjectSnapshot::take(*project);
        const DependencyElements scene =
            ProjectDependencyChecker::ProjectDependence(project->getProjectSceneAt(0), project.get());
        scene.removeElements(nullptr, false, false);
        scene.clearProjectZones(nullptr);
        scene.clearProgramMovieEvents(nullptr);
        scene.removeProgramSteps(nullptr);
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*project));

        const QSharedPointer<ProjectSceneProgramGroup> group = project->getProjectSceneProgramGroupAt(0);
        ProjectDependencyChecker::ProjectDependence(group, project.get()).clearProjectSceneProgramGroups(nullptr);
        QVERIFY(!ProjectDependencyChecker::ProjectDependence(group, project.get()).isUsed());
    }

    void isUsed()
    {
        DependencyElements record;
        QVERIFY(!record.isUsed());
        QSharedPointer<ProjectZone> zone(new ProjectZone);
        QSharedPointer<SmartphoneZoneConfigItem> item(new SmartphoneZoneConfigItem);
        // A pair counts only when both halves are set; these two lack one half each.
        record.smartphoneItems << qMakePair(zone, QSharedPointer<SmartphoneZoneConfigItem>())
                               << qMakePair(QSharedPointer<ProjectZone>(), item);
        QVERIFY(!record.isUsed());
        record.smartphoneItems << qMakePair(zone, item);
        QVERIFY(record.isUsed());

        DependencyElements panelOnly;
        // A touchpanel widget alone makes a record used. append() must carry it over as well, and
        // appending an empty record must change nothing.
        panelOnly.tpWidgets.insert(QSharedPointer<TpConfig>(new TpConfig), TpWidget::createShared(TpWidget::Button));
        QVERIFY(panelOnly.isUsed());
        DependencyElements appended;
        appended.append(panelOnly);
        QCOMPARE(appended.tpWidgets, panelOnly.tpWidgets);
        appended.append(DependencyElements());
        QCOMPARE(appended.tpWidgets, panelOnly.tpWidgets);
    }

    // Only the places that refer to the item itself count, one level deep.
    void checksLookOneLevelDeep()
    {
        std::unique_ptr<Project> project = referencedProject();
        Project* p = project.get();
        // The chain event comes before the step of the same program that raises it.
        QSharedPointer<ProjectEvent> event = p->getProjectEventAt(0);
        const QSharedPointer<ProjectProgram> program = p->getProjectProgramAt(2);
        // Adds a third use to the two of the event row: now this program refers to the event both
        // as a whole and through its last step.
        program->setChainEvent(event);
        const DependencyElements record = ProjectDependencyChecker::ProjectDependence(event, p);
        QCOMPARE(record.programSteps.size(), 3);
        QCOMPARE(record.programSteps.at(0).first, p->getProjectProgramAt(1));
        QCOMPARE(record.programSteps.at(1).first, program);
        // A null step means that the program itself is the user, here through its chain event.
        QVERIFY(!record.programSteps.at(1).second);
        QCOMPARE(record.programSteps.at(2).first, program);
        QCOMPARE(record.programSteps.at(2).second, program->getStep(program->getStepCount() - 1));

        // A scene shown twice by one program: two entries in step order.
        const DependencyElements scene = ProjectDependencyChecker::ProjectDependence(p->getProjectSceneAt(0), p);
        // Steps 0 and 4 of the same program stay separate entries, because the record names steps
        // and not just programs.
        QCOMPARE(scene.programSteps.at(0).second, p->getProjectProgramAt(0)->getStep(0));
        QCOMPARE(scene.programSteps.at(1).second, p->getProjectProgramAt(0)->getStep(4));

        // The show once, then its elements that play the scene, layer by layer.
        const QSharedPointer<ProjectMovie> show = p->getProjectMovieAt(1);
        // Two of its elements play the scene, yet the show is listed once; the elements have a
        // list of their own.
        QCOMPARE(scene.movies, QList<QSharedPointer<ProjectMovie>>{show});
        QCOMPARE(scene.movieElements,
                 (QList<DependencyElements::MovieElementPair>{
                     qMakePair(show->layer(0), show->layer(0)->elementAtIndex(0)),
                     qMakePair(show->layer(1), show->layer(1)->elementAtIndex(1))}));
        // A stream show is used by the shows that play it, not by itself.
        const DependencyElements stream = ProjectDependencyChecker::ProjectDependence(p->getProjectMovieAt(0), p);
        QCOMPARE(stream.movies, QList<QSharedPointer<ProjectMovie>>{show});

        // Null items and projects.
        QVERIFY(!ProjectDependencyChecker::ProjectDependence(QSharedPointer<ProjectScene>(), p).isUsed());
        QVERIFY(!ProjectDependencyChecker::ProjectDependence(p->getProjectSceneAt(0), nullptr).isUsed());
        // A scene used by nothing.
        QVERIFY(!ProjectDependencyChecker::ProjectDependence(p->getProjectSceneAt(7), p).isUsed());
    }

    void tree()
    {
        QVERIFY(DependencyElements().toStandardTreeItems().isEmpty());

        std::unique_ptr<Project> project = referencedProject();
        Project* p = project.get();
        DependencyElements record = ProjectDependencyChecker::ProjectDependence(p->getProjectSceneAt(0), p);
        // The program as a whole as well as through its steps: one program row.
        record.programSteps.prepend(qMakePair(p->getProjectProgramAt(0), QSharedPointer<ProgramStep>()));
        // The items come back without an owner. appendRow() below gives them to the model, and the
        // pointers in this list stay usable as long as the model keeps the rows.
        const QList<QStandardItem*> groups = record.toStandardTreeItems();
        QStandardItemModel model;
        QStringList groupTexts;
        for (QStandardItem* group : groups) {
            groupTexts << group->text();
            model.appendRow(group);
        }
        // Only groups with entries appear, in this fixed order.
        QCOMPARE(groupTexts, QStringList({QStringLiteral("Programs"), QStringLiteral("Events"), QStringLiteral("Delays"),
                                          QStringLiteral("Sequences"), QStringLiteral("Shows"),
                                          QStringLiteral("Smartphone"), QStringLiteral("Touchpanel configurations"),
                                          QStringLiteral("Inputs")}));
        QStandardItem* programs = groups.at(0);
        QCOMPARE(programs->rowCount(), 1);
        QCOMPARE(texts(programs, 1), QStringList{QStringLiteral("Program")});
        // Two rows, not three: the entry with the null step is the program row itself.
        QCOMPARE(programs->child(0)->rowCount(), 2);
        QCOMPARE(texts(programs->child(0), 1), QStringList({QStringLiteral("Program step"), QStringLiteral("Program step")}));
        // Two actions of one sequence step: one step row.
        QStandardItem* sequences = groups.at(3);
        QCOMPARE(sequences->rowCount(), 1);
        QCOMPARE(sequences->child(0)->rowCount(), 1);
        QCOMPARE(texts(sequences->child(0), 1), QStringList{QStringLiteral("Sequence step")});
        // The show once, its elements not at all.
        QCOMPARE(texts(groups.at(4)), QStringList{QStringLiteral("Show 01")});
        // Smartphone items under their zones.
        QStandardItem* phone = groups.at(5);
        // The three smartphone items of the record lie in three zones, the global one last, so
        // each brings a zone row.
        QCOMPARE(texts(phone), QStringList({p->getProjectZoneAt(0)->getName(), p->getProjectZoneAt(1)->getName(),
                                            p->globalZone()->getName()}));
        QCOMPARE(texts(phone, 1), QStringList({QStringLiteral("Zone"), QStringLiteral("Zone"), QStringLiteral("Zone")}));
        // Both widgets sit on the same panel configuration, which gives one row.
        QCOMPARE(groups.at(6)->rowCount(), 1);

        // Three actions of one event give one event row.
        DependencyElements events;
        const QSharedPointer<ProjectEvent> event = p->getProjectEventAt(1);
        for (int i = 0; i < 3; ++i)
            events.eventActions << qMakePair(event, event->getEventActionAt(i));
        const QList<QStandardItem*> eventGroups = events.toStandardTreeItems();
        QCOMPARE(eventGroups.size(), 1);
        QCOMPARE(texts(eventGroups.first()), QStringList{event->getName()});
        // No model took these items, so the test deletes them; each item deletes its children.
        qDeleteAll(eventGroups);
    }

    void dependencyModels()
    {
        std::unique_ptr<Project> project = referencedProject();
        Project* p = project.get();
        // The first scene is used in many places and the eighth in none, so each model must
        // receive one row.
        const QList<QSharedPointer<ProjectScene>> scenes{p->getProjectSceneAt(0), p->getProjectSceneAt(7)};
        QStandardItemModel used;
        QStandardItemModel unused;
        ProjectDependencyChecker::createDependencyModel(&used, &unused, scenes, p);
        QCOMPARE(used.rowCount(), 1);
        QCOMPARE(used.item(0)->text(), scenes.at(0)->getName());
        QVERIFY(used.item(0)->font().bold());
        QVERIFY(!used.item(0)->isEditable());
        // The item role carries the shared pointer itself, so a row leads back to its scene.
        QCOMPARE(used.item(0)->data(ProjectDependencyChecker::ItemRole).value<QSharedPointer<ProjectScene>>(),
                 scenes.at(0));
        QVERIFY(used.item(0)->rowCount() > 0);
        QCOMPARE(unused.rowCount(), 1);
        QCOMPARE(unused.item(0)->text(), scenes.at(1)->getName());

        QStandardItemModel onlyUnused;
        // A null model is skipped; the other is still filled.
        ProjectDependencyChecker::createDependencyModel(nullptr, &onlyUnused, scenes, p);
        QCOMPARE(onlyUnused.rowCount(), 1);
        // A null project changes nothing: the row from the first call is still there, neither
        // cleared nor doubled.
        ProjectDependencyChecker::createDependencyModel(&used, &unused, scenes, nullptr);
        QCOMPARE(used.rowCount(), 1);
    }
};

NV_TEST_MAIN(TestDependencyElements)
#include "tst_dependencyelements.moc"
