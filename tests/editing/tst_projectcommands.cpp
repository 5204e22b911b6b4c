/*
 * Runs undoable edits of a project through a QUndoStack and checks what push, undo and redo leave
 * behind. The table-driven tests hold functions that build a command, because a command needs
 * objects of a project that exists only once the row runs; roundTrip makes that project, calls the
 * function and compares snapshots. The other tests build a small project or a few loose objects by
 * hand and check one rule at a time, such as merging, free names, index lookup or doing nothing.
 * Tests share no state. Where a test has both a project and a stack, the stack is declared later,
 * so its commands are destroyed while the project still exists.
 */
#include "editing/childlistcommands.h"
#include "editing/duplicateprojectprogramcommamd.h"
#include "editing/elementpropertycommands.h"
#include "editing/planelementcommands.h"
#include "editing/programstepscommands.h"
#include "editing/projectstatuscommands.h"
#include "editing/projectzonecommands.h"
#include "editing/removeprojectmoviecommand.h"
#include "editing/setchannelsvaluesinscenes.h"
#include "model/duplicateprojectscenecommand.h"
#include "model/eventaction.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectlistcommands.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using CommandMaker = std::function<QUndoCommand*(Project&)>;
// Lets Qt Test keep a CommandMaker as a column value, which addColumn and QFETCH need. The macro
// specialises a Qt template, so it has to stay at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(CommandMaker)

namespace {

// A zone's smartphone items and the elements assigned to the zone hold each other, so
// the test project lets go of the items before it is deleted.
struct CommandsTestProjectDeleter
{
    // unique_ptr calls its deleter only for a pointer that is not null, so project needs no check
    // here.
    void operator()(Project* project) const
    {
        for (const auto& zone : project->getProjectZoneList()) {
            // Index 0 is taken out until the count reaches zero. Walking an index upwards instead
            // would skip items, because each removal moves the rest down by one.
            while (zone->smartphoneZone()->getItemsCount() > 0)
                zone->smartphoneZone()->removeItem(0);
        }
        delete project;
    }
};
using CommandsTestProject = std::unique_ptr<Project, CommandsTestProjectDeleter>;

// The fixture project with a few zone assignments and smartphone items, so that the
// zone commands have dependants to detach.
CommandsTestProject commandsTestProject()
{
    // The plan tests fetch project elements by index, up to getProjectElementAt(5), so this number
    // and those indexes have to be changed together.
    ProjectFixture::Options options;
    options.fixtures = 6;
    // release() gives up the ownership held by the builder's smart pointer, so that this one, with
    // its own deleter, becomes the sole owner. Without it two smart pointers would delete the same
    // project.
    CommandsTestProject project(ProjectFixture::build(options).release());
    ProjectFixture::addShowsAndGroups(*project);
    const auto zone = project->getProjectZoneAt(0);
    // Scene 0, mask 0 and program 0 now depend on zone 0. Rows rely on this: "scene zone cleared"
    // changes something only because scene 0 has a zone, and zoneRemovalDetachesAndRestores
    // expects all three to lose it and get it back.
    project->getProjectSceneAt(0)->setProjectZone(zone);
    project->getProjectMaskAt(0)->setProjectZone(zone);
    project->getProjectProgramAt(0)->setProjectZone(zone);
    // Three items join whatever the zone already has. zoneRemovalDetachesAndRestores counts four
    // in this zone, and other rows use the items at indexes 1 and 2, so adding or dropping one
    // here affects those tests.
    zone->smartphoneZone()->addItem(QSharedPointer<SmartphoneZoneConfigItem>::create(project->getProjectSceneAt(0)));
    zone->smartphoneZone()->addItem(
        QSharedPointer<SmartphoneZoneConfigItem>::create(project->getProjectProgramAt(0)));
    zone->smartphoneZone()->addItem(QSharedPointer<SmartphoneZoneConfigItem>::create(project->getProjectSceneAt(1)));
    return project;
}

// Works for types that can be created without arguments and have setName. ProjectProgram and
// ProjectStatus are created with an argument in this file, so the tests make those directly.
template <typename T>
QSharedPointer<T> named(const QString& name)
{
    auto item = QSharedPointer<T>::create();
    item->setName(name);
    return item;
}

// Turns indexes into step pointers before a command touches the program, keeping the order of the
// list: {3, 0, 2} gives the fourth, first and third step. Callers use this to hand over a
// selection that is not sorted.
QList<QSharedPointer<ProgramStep>> stepsOf(const Project& project, int program, const QList<int>& indexes)
{
    QList<QSharedPointer<ProgramStep>> steps;
    for (int index : indexes)
        steps.append(project.getProjectProgramAt(program)->getStep(index));
    return steps;
}

// Labels each step with its place in the given list, not its place in the program, so the result
// shows how the program was rearranged. With steps made as s0 to s4 and the fourth moved to the
// front it reads s3, s0, s1, s2, s4. A step that is not in the list would show as s-1.
QStringList stepOrder(const QSharedPointer<ProjectProgram>& program, const QList<QSharedPointer<ProgramStep>>& steps)
{
    QStringList order;
    for (int i = 0; i < program->getStepCount(); ++i)
        order.append(QStringLiteral("s%1").arg(steps.indexOf(program->getStep(i))));
    return order;
}

// Sets nothing but the name. patchedDimmer builds on this and adds a fixture and an address.
QSharedPointer<ProjectElement> planElement(const QString& name)
{
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setName(name);
    return element;
}

// A dimmer patched at the address, 16 bits wide when asked.
QSharedPointer<ProjectElement> patchedDimmer(const QString& name, int universe, int address, bool wide = false)
{
    Fixture fixture;
    fixture.setModel(name);
    auto channel = QSharedPointer<ChannelItem>::create();
    channel->setType(ChannelItem::Dimmer);
    // A wide channel takes two slots, the given address and the one after it: at address 10 it
    // uses 10 and 11.
    channel->setDouble(wide);
    fixture.addChannel(channel);
    QSharedPointer<ProjectElement> element = planElement(name);
    element->setFixture(fixture);
    // A negative address means no patch at all: setAddressing is not called, and the element keeps
    // the addressing it was created with.
    if (address >= 0)
        element->setAddressing(universe, address);
    return element;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. The class has no fields, so a test can't depend on what an earlier one
// left. roundTrip and addRow sit outside the slots section so that they are not run as tests
// themselves.
class TestProjectCommands : public QObject
{
    Q_OBJECT

private:
    // Pushing changes the project; undo gives back an equal project made of the very
    // same objects; redo gives the changed one again. `whole`: the project's device library
    // too, as the saved file holds it.
    void roundTrip(bool whole = false)
    {
        // The name must match the "make" column that the calling test's _data slot adds. The
        // checks below return from this function only, not from the slot that called it, so a slot
        // should do nothing after calling roundTrip.
        QFETCH(CommandMaker, make);
        const auto snapshot = whole ? &ProjectSnapshot::takeWhole : &ProjectSnapshot::take;
        CommandsTestProject project = commandsTestProject();
        const QStringList before = snapshot(*project);
        // Equal text can't tell an object from a copy of it. Comparing addresses as well catches
        // an undo that rebuilds an object, which would leave other commands on a stack pointing at
        // the one that was replaced.
        const QSet<const void*> objectsBefore = ProjectSnapshot::objects(*project);
        QUndoStack stack;
        // The function runs after the first snapshot was taken, so changes it makes while building
        // the command count as part of the edit; "record a drag" depends on that. push() then
        // takes ownership of the command and calls its redo.
        stack.push(make(*project));
        const QStringList after = snapshot(*project);
        // Without this check a row that sets a value the project already has would pass, since
        // undoing nothing also gives equal snapshots. Each row must therefore choose a value that
        // differs from what the test project holds.
        QVERIFY2(after != before, "the command changed nothing");
        stack.undo();
        QVERIFY2(snapshot(*project) == before, qPrintable(ProjectSnapshot::firstDifference(before, snapshot(*project))));
        QCOMPARE(ProjectSnapshot::objects(*project), objectsBefore);
        stack.redo();
        QVERIFY2(snapshot(*project) == after, qPrintable(ProjectSnapshot::firstDifference(after, snapshot(*project))));
        // A second undo shows that redo recorded the old state again, or kept it, and that the
        // first undo did not use up what the command had saved.
        stack.undo();
        QCOMPARE(snapshot(*project), before);
    }

    // The parameter type turns each lambda into a CommandMaker before it is stored. Streaming the
    // lambda itself would store its own closure type, which does not match the column.
    static void addRow(const char* name, const CommandMaker& make) { QTest::newRow(name) << make; }

private slots:
    // Rows pick their objects by index, so they depend on how many of each kind the test project
    // has: "remove event", for instance, needs at least four events.
    void listCommands_data()
    {
        QTest::addColumn<CommandMaker>("make");
        // The last argument asks for a free name, a rule that addRenamesToFreeName checks in
        // detail. Here it matters only that undo and redo agree on whatever name was chosen.
        addRow("add scene", [](Project& p) { return new AddProjectSceneCommand(&p, named<ProjectScene>("Scene 01"), true); });
        addRow("add mask", [](Project& p) { return new AddProjectMaskCommand(&p, named<ProjectMask>("New"), false); });
        addRow("add program", [](Project& p) {
            return new AddProjectProgramCommand(&p, QSharedPointer<ProjectProgram>::create("NV515"), true);
        });
        addRow("add sequence", [](Project& p) { return new AddProjectSequenceCommand(&p, named<ProjectSequence>("S"), true); });
        addRow("add delay", [](Project& p) { return new AddProjectDelayCommand(&p, named<ProjectDelay>("D"), true); });
        addRow("add event", [](Project& p) { return new AddProjectEventCommand(&p, named<ProjectEvent>("E"), true); });
        addRow("add group", [](Project& p) {
            return new AddProjectSceneProgramGroupCommand(&p, named<ProjectSceneProgramGroup>("G"));
        });
        // The insert rows use the front (0) and places further in (1 and 2), so undo has to take
        // the object out of the middle of a list without disturbing its neighbours.
        addRow("insert mask", [](Project& p) { return new InsertProjectMaskCommand(&p, named<ProjectMask>("M"), 1); });
        addRow("insert program", [](Project& p) {
            return new InsertProjectProgramCommand(&p, QSharedPointer<ProjectProgram>::create("NV515"), 0);
        });
        addRow("insert sequence", [](Project& p) { return new InsertProjectSequenceCommand(&p, named<ProjectSequence>("S"), 1); });
        addRow("insert delay", [](Project& p) { return new InsertProjectDelayCommand(&p, named<ProjectDelay>("D"), 0); });
        addRow("insert event", [](Project& p) { return new InsertProjectEventCommand(&p, named<ProjectEvent>("E"), 2); });
        addRow("insert group", [](Project& p) {
            return new InsertProjectSceneProgramGroupCommand(&p, named<ProjectSceneProgramGroup>("G"), 1);
        });
        addRow("remove scene", [](Project& p) { return new RemoveProjectSceneCommand(&p, p.getProjectSceneAt(2)); });
        addRow("remove mask", [](Project& p) { return new RemoveProjectMaskCommand(&p, p.getProjectMaskAt(0)); });
        addRow("remove program", [](Project& p) { return new RemoveProjectProgramCommand(&p, p.getProjectProgramAt(1)); });
        addRow("remove sequence", [](Project& p) { return new RemoveProjectSequenceCommand(&p, p.getProjectSequenceAt(0)); });
        addRow("remove delay", [](Project& p) { return new RemoveProjectDelayCommand(&p, p.getProjectDelayAt(1)); });
        addRow("remove event", [](Project& p) { return new RemoveProjectEventCommand(&p, p.getProjectEventAt(3)); });
        addRow("remove group", [](Project& p) {
            return new RemoveProjectSceneProgramGroupCommand(&p, p.getProjectSceneProgramGroupAt(0));
        });
        // This status is not in the project yet, so the command has to add it as well as name it,
        // and undo has to take it out again. setStatusKeepsNameOfUndo follows the same case with
        // later edits.
        addRow("set status", [](Project& p) {
            return new SetProjectStatusCommand(&p, QSharedPointer<ProjectStatus>::create(9), "Nine", "ninth");
        });
        addRow("remove status", [](Project& p) { return new RemoveProjectStatusCommand(&p, p.getProjectStatusAt(1)); });
        addRow("duplicate status", [](Project& p) { return new DuplicateProjectStatusCommand(&p, p.getProjectStatusAt(0)); });
        addRow("duplicate scene", [](Project& p) { return new DuplicateProjectSceneCommand(&p, p.getProjectSceneAt(3)); });
        addRow("duplicate program", [](Project& p) {
            return new DuplicateProjectProgramCommamd(&p, p.getProjectProgramAt(0), false);
        });
        // With true the scenes used by the steps are duplicated too, so one undo has to remove
        // those scenes along with the program. duplicateProgramCopiesScenesInOneStep shows where
        // they end up.
        addRow("duplicate program with scenes", [](Project& p) {
            return new DuplicateProjectProgramCommamd(&p, p.getProjectProgramAt(1), true);
        });
        addRow("duplicate program frozen", [](Project& p) {
            return new DuplicateProjectProgramCommamd2(&p, p.getProjectProgramAt(2), true);
        });
    }
    void listCommands() { roundTrip(); }

    void stepCommands_data()
    {
        QTest::addColumn<CommandMaker>("make");
        // An index of -1 stands for the end of the program;
        // insertProgramStepAtEndIsFixedAtConstruction shows it becoming 3 in a program of three
        // steps.
        addRow("insert program step at end", [](Project& p) {
            return new InsertProjectProgramStep(p.getProjectProgramAt(0), QSharedPointer<ProgramStep>::create(), -1);
        });
        addRow("insert program step", [](Project& p) {
            return new InsertProjectProgramStep(p.getProjectProgramAt(1), QSharedPointer<ProgramStep>::create(), 1);
        });
        addRow("remove program step", [](Project& p) {
            return new RemoveProjectProgramStep(p.getProjectProgramAt(0), p.getProjectProgramAt(0)->getStep(2));
        });
        addRow("remove program step at", [](Project& p) { return new RemoveProjectProgramStep(p.getProjectProgramAt(2), 0); });
        addRow("insert program steps", [](Project& p) {
            return new InsertProjectProgramSteps(
                p.getProjectProgramAt(0),
                {QSharedPointer<ProgramStep>::create(), QSharedPointer<ProgramStep>::create()}, 1);
        });
        // The steps are neither sorted nor adjacent: 3, 0 and 2 go while 1 stays. Undo must return
        // each to its own index, which fails if the steps are put back in list order at indexes
        // noted during a different order of removal.
        addRow("remove program steps", [](Project& p) {
            return new RemoveProjectProgramSteps(p.getProjectProgramAt(1), stepsOf(p, 1, {3, 0, 2}));
        });
        // The order of the list decides the result, so the step at 3 comes before the step at 1
        // once both are at the front. moveProgramSteps checks the exact order for this kind of
        // move.
        addRow("move program steps", [](Project& p) {
            return new MoveProjectProgramSteps(p.getProjectProgramAt(0), stepsOf(p, 0, {3, 1}), 0);
        });
        addRow("add sequence step", [](Project& p) {
            return new AddProjectSequenceStepCommand(p.getProjectSequenceAt(0), named<ProjectSequenceStep>("new"));
        });
        addRow("insert sequence step", [](Project& p) {
            return new InsertProjectSequenceStepCommand(p.getProjectSequenceAt(1), named<ProjectSequenceStep>("new"), 0);
        });
        addRow("remove sequence step", [](Project& p) {
            const auto sequence = p.getProjectSequenceAt(0);
            return new RemoveProjectSequenceStepCommand(sequence, sequence->getSequenceStepAt(1));
        });
        // The action is given a target and a type before it is added, so the snapshots also cover
        // an action that refers to another object of the project.
        addRow("add event action", [](Project& p) {
            auto action = QSharedPointer<EventAction>::create();
            action->setAction(p.getProjectMaskAt(1), EventAction::MASK_ON);
            return new AddProjectEventActionCommand(p.getProjectEventAt(0), action);
        });
        addRow("insert event action", [](Project& p) {
            return new InsertProjectEventActionCommand(p.getProjectEventAt(1), QSharedPointer<EventAction>::create(), 0);
        });
        addRow("remove event action", [](Project& p) {
            const auto event = p.getProjectEventAt(2);
            return new RemoveProjectEventActionCommand(event, event->getEventActionAt(0));
        });
        // The delay is held through a ProjectEvent pointer, which lets the command written for
        // event actions work on a delay's actions as well.
        addRow("remove delay action", [](Project& p) {
            const QSharedPointer<ProjectEvent> delay = p.getProjectDelayAt(0);
            return new RemoveProjectEventActionCommand(delay, delay->getEventActionAt(0));
        });
    }
    void stepCommands() { roundTrip(); }

    // These commands change one property of an object that stays in its list. roundTrip rejects a
    // row that changes nothing, so a value here must not equal the one the test project gives the
    // object.
    void propertyCommands_data()
    {
        QTest::addColumn<CommandMaker>("make");
        addRow("scene zone", [](Project& p) { return new SetProjectSceneZoneCommand(p.getProjectSceneAt(2), p.getProjectZoneAt(1)); });
        // Scene 0 is used because commandsTestProject puts it in a zone. On a scene without a
        // zone, clearing would change nothing and the row would fail.
        addRow("scene zone cleared", [](Project& p) { return new SetProjectSceneZoneCommand(p.getProjectSceneAt(0), nullptr); });
        addRow("mask zone", [](Project& p) { return new SetProjectMaskZoneCommand(p.getProjectMaskAt(1), p.getProjectZoneAt(0)); });
        addRow("program zone", [](Project& p) {
            return new SetProjectProgramZoneCommand(p.getProjectProgramAt(0), p.getProjectZoneAt(1));
        });
        addRow("program chain event", [](Project& p) {
            return new SetProjectProgramEndEventCommand(p.getProjectProgramAt(1), p.getProjectEventAt(3));
        });
        addRow("step event", [](Project& p) {
            return new SetProgramStepEventCommand(p.getProjectProgramAt(1)->getStep(1), p.getProjectEventAt(3));
        });
        // The same command sets the group of scenes, programs, statuses and, in showCommands_data,
        // shows. There is a row for each of these kinds.
        addRow("scene group", [](Project& p) {
            return new SetProjectSceneProgramGroupCommand(p.getProjectSceneAt(0), p.getProjectSceneProgramGroupAt(1));
        });
        addRow("program group", [](Project& p) {
            return new SetProjectSceneProgramGroupCommand(p.getProjectProgramAt(2), p.getProjectSceneProgramGroupAt(0));
        });
        addRow("status group", [](Project& p) {
            return new SetProjectSceneProgramGroupCommand(p.getProjectStatusAt(2), p.getProjectSceneProgramGroupAt(1));
        });
        addRow("action type", [](Project& p) {
            return new SetEventActionCommand(p.getProjectEventAt(1)->getEventActionAt(0), EventAction::SCENE_OFF);
        });
        addRow("action parameter", [](Project& p) {
            return new SetEventActionParameterCommand(p.getProjectEventAt(1)->getEventActionAt(0), 77);
        });
        addRow("action parameter enabled", [](Project& p) {
            return new SetEventActionParameterEnabledCommand(p.getProjectEventAt(1)->getEventActionAt(0), true);
        });
        // The two ends of the time window get different kinds, Time and Sunset, so a command that
        // mixed up the start and the end would not restore an equal project.
        addRow("action time", [](Project& p) {
            return new SetEventActionTimeCommand(p.getProjectEventAt(0)->getEventActionAt(0), QTime(8, 0), QTime(9, 30),
                                                 EventAction::Time, EventAction::Sunset);
        });
        // Only the type and the target are filled in; the other members of Data keep their
        // defaults and are applied with them.
        addRow("action target", [](Project& p) {
            SetEventActionTypeCommand::Data data;
            data.type = EventAction::MASK_ON;
            data.element = p.getProjectMaskAt(1);
            return new SetEventActionTypeCommand(p.getProjectEventAt(0)->getEventActionAt(0), data);
        });
        // The map is keyed by the status object, not its number. One limit of each sort is used,
        // so both WhenSet and WhenUnset pass through undo and redo.
        addRow("action status limits", [](Project& p) {
            EventAction::StatusMap limits;
            limits.insert(p.getProjectStatusAt(0), EventAction::WhenSet);
            limits.insert(p.getProjectStatusAt(3), EventAction::WhenUnset);
            return new SetEventActionStatusLimitsCommand(p.getProjectEventAt(2)->getEventActionAt(0), limits);
        });
    }
    void propertyCommands() { roundTrip(); }

    void channelCommands_data()
    {
        QTest::addColumn<CommandMaker>("make");
        // Channels are pairs of universe and address, and the values run in parallel with them:
        // slot 10 of universe 0 gets 200 and slot 511 of universe 1 gets 7, in both scenes. The
        // two lists must have the same length.
        addRow("values in scenes", [](Project& p) {
            return new SetChannelsValuesInScenes({p.getProjectSceneAt(1), p.getProjectSceneAt(3)},
                                                 {{0, 10}, {1, 511}}, {200, 7}, false);
        });
        addRow("copy scene values", [](Project& p) {
            return new CopyProjectSceneValues(p.getProjectSceneAt(1), p.getProjectSceneAt(2));
        });
    }
    void channelCommands() { roundTrip(); }

    void zoneCommands_data()
    {
        QTest::addColumn<CommandMaker>("make");
        addRow("add zone", [](Project& p) { return new AddProjectZone(&p, named<ProjectZone>("Zone 01"), true); });
        // Zone 0 is the one commandsTestProject fills with assignments and smartphone items, so
        // undo has to restore these links as well as the zone's place in the list. The next row
        // removes zone 1, which gets none of them there.
        addRow("remove zone with dependants", [](Project& p) { return new RemoveProjectZone(&p, p.getProjectZoneAt(0)); });
        addRow("remove zone", [](Project& p) { return new RemoveProjectZone(&p, p.getProjectZoneAt(1)); });
        addRow("add smartphone item", [](Project& p) {
            return new AddSmartphoneZoneConfigItem(
                p.getProjectZoneAt(1), QSharedPointer<SmartphoneZoneConfigItem>::create(p.getProjectSceneAt(4)));
        });
        addRow("insert smartphone item", [](Project& p) {
            return new InsertSmartphoneZoneConfigItem(
                p.getProjectZoneAt(0), QSharedPointer<SmartphoneZoneConfigItem>::create(p.getProjectStatusAt(0)), 1);
        });
        // This row names the item by pointer and "remove smartphone item at" names it by index.
        // Both ways must put the item back where it stood.
        addRow("remove smartphone item", [](Project& p) {
            const auto zone = p.getProjectZoneAt(0);
            return new RemoveSmartphoneZoneConfigItem(zone, zone->smartphoneZone()->getItemAt(1));
        });
        addRow("remove smartphone item at", [](Project& p) { return new RemoveSmartphoneZoneConfigItem(p.getProjectZoneAt(0), 2); });
    }
    void zoneCommands() { roundTrip(); }

    void planCommands_data()
    {
        QTest::addColumn<CommandMaker>("make");
        addRow("move and turn element", [](Project& p) {
            return new MoveRotateProjectElement(p.getProjectElementAt(2), QPointF(7.5, -2), 45.f);
        });
        addRow("move and turn elements", [](Project& p) {
            return new MoveRotateMultipleProjectElement({p.getProjectElementAt(3), p.getProjectElementAt(4)},
                                                        {QPointF(1, 1), QPointF(2, 2)}, {10.f, 20.f}, false);
        });
        // The element is moved first and the command is built afterwards with the old position and
        // angle, as at the end of a drag. roundTrip took its first snapshot before this function
        // ran, so undo must return to the place before the drag, not to (30, 40) at 90 degrees.
        addRow("record a drag", [](Project& p) {
            const QSharedPointer<ProjectElement> element = p.getProjectElementAt(5);
            const QPointF before = element->getPosition();
            const float angle = element->getRotation();
            element->setPosition(QPointF(30, 40));
            element->setRotation(90.f);
            return new MoveRotateMultipleProjectElement_2({element}, {before}, {angle});
        });
        addRow("move group", [](Project& p) {
            return new MoveProjectElementGroup(p.getProjectElementGroupAt(0), QPointF(0, 0), QPointF(50, 50));
        });
        addRow("group elements", [](Project& p) {
            auto group = QSharedPointer<ProjectElementGroup>::create();
            group->setName(QStringLiteral("New group"));
            return new ProjectElementGroupCommand(&p, group, {p.getProjectElementAt(3), p.getProjectElementAt(4)});
        });
        addRow("ungroup", [](Project& p) { return new ProjectElementUngroupCommand(&p, p.getProjectElementGroupAt(0)); });
        addRow("delete group", [](Project& p) {
            return new ProjectElementDeleteGroupCommand(&p, p.getProjectElementGroupAt(0));
        });
        // Index 1 puts the element among those the group already has, whereas -1 in the next row
        // adds to the end.
        addRow("add element to group", [](Project& p) {
            return new AddProjectElementToGroupCommand(&p, p.getProjectElementAt(4), p.getProjectElementGroupAt(0), 1);
        });
        addRow("add elements to group at end", [](Project& p) {
            return new AddProjectElementsToGroupCommand(&p, {p.getProjectElementAt(3), p.getProjectElementAt(5)},
                                                        p.getProjectElementGroupAt(0), -1);
        });
        addRow("add element", [](Project& p) { return new AddProjectElementCommand(&p, planElement("Added")); });
        addRow("add elements", [](Project& p) {
            return new AddProjectElementsCommand(&p, {planElement("One"), planElement("Two")});
        });
        addRow("delete element keeping values", [](Project& p) {
            return new DeleteProjectElementCommand(&p, p.getProjectElementAt(3), false);
        });
        // With true the values that scenes hold for the element's channels are cleared too, so
        // undo must bring back both the element and those values. deletedElementClearsItsOwnSlots
        // checks which slots this touches.
        addRow("delete element clearing values", [](Project& p) {
            return new DeleteProjectElementCommand(&p, p.getProjectElementAt(2), true);
        });
        // The higher index comes first and the two are not adjacent. Undo must return each element
        // to its own place whatever the order in which they were handed over.
        addRow("delete elements", [](Project& p) {
            return new DeleteProjectElementsCommand(&p, {p.getProjectElementAt(5), p.getProjectElementAt(2)}, true);
        });
    }
    // An added element's new fixture type leaves the library again with the element.
    void planCommands() { roundTrip(true); }

    void showCommands_data()
    {
        QTest::addColumn<CommandMaker>("make");
        addRow("add show", [](Project& p) {
            return new AddProjectMovieCommand(&p, QSharedPointer<ProjectMovie>::create(p.getDriverType(), false), true);
        });
        addRow("insert show", [](Project& p) {
            return new InsertProjectMovieCommand(&p, QSharedPointer<ProjectMovie>::create(p.getDriverType(), true), 1);
        });
        // Show 0 is the stream show. Its frames leave memory on removal, so the snapshot after
        // undo matches only if they were read back; removedStreamParksItsFrames looks at the file
        // itself.
        addRow("remove stream show", [](Project& p) { return new RemoveProjectMovieCommand(&p, p.getProjectMovieAt(0)); });
        addRow("remove show", [](Project& p) { return new RemoveProjectMovieCommand(&p, p.getProjectMovieAt(1)); });
        addRow("show zone", [](Project& p) { return new SetProjectMovieZoneCommand(p.getProjectMovieAt(1), p.getProjectZoneAt(1)); });
        addRow("show end event", [](Project& p) {
            return new SetProjectMovieEndEventCommand(p.getProjectMovieAt(1), p.getProjectEventAt(2));
        });
        addRow("show group", [](Project& p) {
            return new SetProjectSceneProgramGroupCommand(p.getProjectMovieAt(1), p.getProjectSceneProgramGroupAt(1));
        });
    }
    void showCommands() { roundTrip(); }

    // A removed stream show's frames wait in a file of this process's own stream folder
    // and come back with the show.
    void removedStreamParksItsFrames()
    {
        CommandsTestProject project = commandsTestProject();
        const QSharedPointer<ProjectMovie> stream = project->getProjectMovieAt(0);
        // Confirms the starting point. With no frames to begin with, the zero after removal would
        // prove nothing.
        QCOMPARE(stream->streamFramesCount(), 3);
        QUndoStack stack;
        stack.push(new RemoveProjectMovieCommand(project.get(), stream));
        QCOMPARE(stream->streamFramesCount(), 0);
        // Only the folder of the template path is used, because the part of the name after the
        // prefix is not known in advance and has to be matched with a wildcard.
        const QString folder = QFileInfo(ProjectMovie::streamTmpFileTemplate()).path();
        const QStringList parked = QDir(folder).entryList({QStringLiteral("NvDesigner_Stream_*")}, QDir::Files);
        // Exactly one file is expected, so a test that left a parked stream behind in the same
        // process would make this fail. Commands remove their file when they are destroyed, as the
        // last check of this test shows.
        QCOMPARE(parked.size(), 1);
        stack.undo();
        QCOMPARE(stream->streamFramesCount(), 3);
        // The count alone would not show damaged contents, so one value inside the second frame is
        // read too. The same value is read again after another redo and undo, which parks the
        // frames and loads them a second time.
        QCOMPARE(int(stream->streamFrame(1)->getArray(0)[4]), 200);
        stack.redo();
        stack.undo();
        QCOMPARE(int(stream->streamFrame(1)->getArray(0)[4]), 200);
        // The undone command is still on the stack at this point. clear() destroys it, and with it
        // the parked file has to go.
        stack.clear();
        QVERIFY(QDir(folder).entryList({QStringLiteral("NvDesigner_Stream_*")}, QDir::Files).isEmpty());
    }

    // Clearing values touches only slots that no other element uses, both halves of a
    // 16-bit channel, values outside a scene's zone too, and no unaddressed channel.
    void deletedElementClearsItsOwnSlots()
    {
        // A plain Project on the stack is enough because no smartphone items are made here. The
        // link between scene and zone is undone by hand in the last lines.
        Project project(QStringLiteral("NV515"));
        const auto scene = QSharedPointer<ProjectScene>::create();
        // Each slot gets a value that can be recognised later: 10 becomes 110, 11 becomes 111, 20
        // becomes 120, and 511 becomes 100 + 11 = 111. None is 0, so a cleared slot stands out.
        for (int address : {10, 11, 20, 21, 511})
            scene->setValue(0, address, 100 + address % 100, true);
        project.addProjectScene(scene);
        // Five cases side by side: a wide dimmer on slots 10 and 11, two dimmers on the same slot
        // 20, a wide one at 511 whose second half would fall on 512, and one without an address.
        // The last must not cause a slot to be cleared.
        const auto wide = patchedDimmer(QStringLiteral("Wide"), 0, 10, true);
        const auto shared = patchedDimmer(QStringLiteral("Shared"), 0, 20);
        const auto other = patchedDimmer(QStringLiteral("Other"), 0, 20);
        const auto last = patchedDimmer(QStringLiteral("Last"), 0, 511, true);
        const auto loose = patchedDimmer(QStringLiteral("Loose"), 0, -1);
        project.addProjectElements({wide, shared, other, last, loose});
        // A zone that leaves out the wide dimmer's slots.
        const auto zone = QSharedPointer<ProjectZone>::create();
        project.addProjectZone(zone);
        scene->setProjectZone(zone);

        QUndoStack stack;
        // One of the two dimmers on slot 20 is left out of the deletion. It is the single element
        // that remains, and because it still uses slot 20 the value there has to stay 120.
        stack.push(new DeleteProjectElementsCommand(&project, {wide, shared, last, loose}, true));
        QCOMPARE(project.getProjectElementsCount(), 1);
        // The last argument makes the scene report the slot even though its zone leaves it out.
        // Without it the test could not tell a cleared value from one hidden by the zone.
        QCOMPARE(scene->getValue(0, 10, true), 0);
        QCOMPARE(scene->getValue(0, 11, true), 0);
        QCOMPARE(scene->getValue(0, 20, true), 120);
        QCOMPARE(scene->getValue(0, 511, true), 0);
        stack.undo();
        QCOMPARE(scene->getValue(0, 10, true), 110);
        QCOMPARE(scene->getValue(0, 11, true), 111);
        QCOMPARE(scene->getValue(0, 511, true), 111);
        // The unaddressed dimmer was added fifth, so it must come back at index 4 and not merely
        // somewhere in the list.
        QCOMPARE(project.getProjectElementIndex(loose), 4);
        // A scene and its zone hold each other, so the scene lets go of the zone before the zone
        // leaves the project.
        scene->setProjectZone({});
        project.removeProjectZoneAt(0);
    }

    void deleteElementsAsks_data()
    {
        // The answer is carried as an int and turned back into a UserPrompts::Button in the test,
        // which saves registering the enum as a column type.
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("confirmed") << false << int(UserPrompts::Ok) << true;
        QTest::newRow("cancelled") << false << int(UserPrompts::Cancel) << false;
        // Ok is queued here too, yet nothing may be deleted: the prompt for a grouped element is a
        // refusal, and its answer doesn't matter.
        QTest::newRow("grouped element") << true << int(UserPrompts::Ok) << false;
    }
    void deleteElementsAsks()
    {
        QFETCH(bool, grouped);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        CommandsTestProject project = commandsTestProject();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        prompts->buttons.enqueue(UserPrompts::Button(answer));
        // Element 0 belongs to a group and element 4 does not. Element 5 is in the selection
        // either way, so the grouped row also shows that one grouped element stops the deletion of
        // the whole selection.
        const auto element = project->getProjectElementAt(grouped ? 0 : 4);
        QUndoStack stack;
        QCOMPARE(DeleteElementsAction(project.get(), {project->getProjectElementAt(5), element}, &stack, nullptr),
                 deleted);
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().title,
                 grouped ? QStringLiteral("Cannot delete elements") : QStringLiteral("Confirm delete device"));
        // The return value, the number of undo steps and the element's index must all agree: a
        // cancelled deletion leaves no empty step on the stack.
        QCOMPARE(stack.count(), deleted ? 1 : 0);
        QCOMPARE(project->getProjectElementIndex(element) < 0, deleted);
        // An empty selection returns false without asking. The count of prompts is still 1 from
        // the first call.
        QVERIFY(!DeleteElementsAction(project.get(), {}, &stack, nullptr));
        QCOMPARE(prompts->asked.size(), 1);
        // install() is static, so what it sets outlasts the locals of this test; the scripted
        // prompts are replaced here so that they don't answer for later tests.
        UserPrompts::install(nullptr);
    }

    // Two moves become one undo step only if both conditions hold: the same set of elements, in
    // any order, and the merge flag on the second command. Each of the last two rows breaks one of
    // them.
    void planMovesMerge_data()
    {
        QTest::addColumn<bool>("sameElements");
        QTest::addColumn<bool>("mergeFlag");
        QTest::addColumn<int>("steps");
        QTest::newRow("same elements, other order") << true << true << 1;
        QTest::newRow("first of a run") << true << false << 2;
        QTest::newRow("one element more") << false << true << 2;
    }
    void planMovesMerge()
    {
        QFETCH(bool, sameElements);
        QFETCH(bool, mergeFlag);
        QFETCH(int, steps);
        CommandsTestProject project = commandsTestProject();
        const auto a = project->getProjectElementAt(3);
        const auto b = project->getProjectElementAt(4);
        const float angleA = a->getRotation();
        QUndoStack stack;
        // The positions are passed unchanged, so only the angles matter: a turns to 10 and b to
        // 20.
        stack.push(new MoveRotateMultipleProjectElement({a, b}, {a->getPosition(), b->getPosition()}, {10.f, 20.f}, false));
        QList<QSharedPointer<ProjectElement>> next{b, a};
        if (!sameElements)
            next.append(project->getProjectElementAt(5));
        QList<QPointF> positions;
        QList<float> angles;
        // The second list starts with b, so b gets 30 and a gets 31. Merging by position in the
        // list would swap the two, which the angle checks below would reveal.
        for (int i = 0; i < next.size(); ++i) {
            positions.append(next.at(i)->getPosition());
            angles.append(30.f + i);
        }
        stack.push(new MoveRotateMultipleProjectElement(next, positions, angles, mergeFlag));
        QCOMPARE(stack.count(), steps);
        QCOMPARE(a->getRotation(), 31.f);
        QCOMPARE(b->getRotation(), 30.f);
        stack.undo();
        // A merged step goes back to the angle from before the first move. Two separate steps go
        // back only to the 10 set by the first.
        if (steps == 1)
            QCOMPARE(a->getRotation(), angleA);
        else
            QCOMPARE(a->getRotation(), 10.f);
    }

    // A group's drag is one step; a move of another group is a step of its own.
    void groupMovesMergeOnlyForTheSameGroup()
    {
        CommandsTestProject project = commandsTestProject();
        const auto first = project->getProjectElementGroupAt(0);
        const auto second = QSharedPointer<ProjectElementGroup>::create();
        project->addProjectElementGroup(second);
        QUndoStack stack;
        stack.push(new MoveProjectElementGroup(first, QPointF(1, 1), QPointF(2, 2)));
        // There is no merge flag here: a second move of the same group is enough to join the step
        // already on the stack.
        stack.push(new MoveProjectElementGroup(first, QPointF(3, 3), QPointF(4, 4)));
        QCOMPARE(stack.count(), 1);
        stack.push(new MoveProjectElementGroup(second, QPointF(5, 5), QPointF(6, 6)));
        QCOMPARE(stack.count(), 2);
        QCOMPARE(first->getPoint1(), QPointF(3, 3));
        stack.undo();
        QCOMPARE(first->getPoint1(), QPointF(3, 3));
        stack.undo();
        // (10, 20) is where the test project places the group. The merged step must keep the start
        // of the first move and the end of the second, so this one undo goes from (3, 3) past (1,
        // 1) to the beginning.
        QCOMPARE(first->getPoint1(), QPointF(10, 20));
    }

    void addRenamesToFreeName_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("expected");
        // A name without a number gets 1 appended, and the number rises until the name is free:
        // "Scene 1" is taken as well, so the result is "Scene 2".
        QTest::newRow("appends 1 then counts") << QStringList{"Scene", "Scene 1"} << "Scene" << true << "Scene 2";
        // A number at the end is counted up instead of gaining a second one, and it may grow a
        // digit: 9 becomes 10, not "Red 9 1".
        QTest::newRow("trailing 9") << QStringList{"Red 9"} << "Red 9" << true << "Red 10";
        QTest::newRow("free keeps") << QStringList{"Scene"} << "Blue" << true << "Blue";
        QTest::newRow("no flag keeps") << QStringList{"Scene"} << "Scene" << false << "Scene";
    }
    void addRenamesToFreeName()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        QFETCH(bool, rename);
        QFETCH(QString, expected);
        Project project(QStringLiteral("NV515"));
        for (const QString& n : taken)
            project.addProjectScene(named<ProjectScene>(n));
        const auto scene = named<ProjectScene>(name);
        // The command is never pushed. The name is settled in the constructor, on the very object
        // passed in, so a caller can read it before the edit runs.
        AddProjectSceneCommand command(&project, scene, rename);
        QCOMPARE(scene->getName(), expected);

        // Zones are checked in a project of their own, against the same table, because their
        // command must follow the same naming rule as that for scenes.
        Project zones(QStringLiteral("NV515"));
        for (const QString& n : taken)
            zones.addProjectZone(named<ProjectZone>(n));
        const auto zone = named<ProjectZone>(name);
        AddProjectZone zoneCommand(&zones, zone, rename);
        QCOMPARE(zone->getName(), expected);
    }

    // A removal built before another edit takes the element from where it stands at
    // redo and puts it back there.
    void removeLooksUpIndexAtRedo()
    {
        Project project(QStringLiteral("NV515"));
        for (int i = 0; i < 5; ++i)
            project.addProjectMask(named<ProjectMask>(QString::number(i)));
        const auto third = project.getProjectMaskAt(2);
        QUndoStack stack;
        // Built while the mask is at index 2. The insertion at the front then moves it to 3 before
        // the command runs, so an index saved in the constructor would take out the wrong mask.
        auto* remove = new RemoveProjectMaskCommand(&project, third);
        project.insertProjectMask(0, named<ProjectMask>("x"));
        stack.push(remove);
        // The pointer may still be used because the stack keeps the command after push. The index
        // it reports is the one found during redo, 3, and undo uses that same index.
        QCOMPARE(remove->removedIndex(), 3);
        QCOMPARE(project.getProjectMaskIndex(third), -1);
        stack.undo();
        QCOMPARE(project.getProjectMaskAt(3), third);
    }

    // An element that left its list in the meantime is not taken out again, and undo
    // does not put it back.
    void removeOfAbsentElementDoesNothing_data()
    {
        // These rows can't go through roundTrip, which fails when a command changes nothing. Here
        // an unchanged project is the expected result.
        QTest::addColumn<CommandMaker>("make");
        addRow("scene", [](Project& p) { return new RemoveProjectSceneCommand(&p, named<ProjectScene>("gone")); });
        addRow("group", [](Project& p) {
            return new RemoveProjectSceneProgramGroupCommand(&p, named<ProjectSceneProgramGroup>("gone"));
        });
        addRow("status", [](Project& p) { return new RemoveProjectStatusCommand(&p, QSharedPointer<ProjectStatus>::create(40)); });
        addRow("zone", [](Project& p) { return new RemoveProjectZone(&p, named<ProjectZone>("gone")); });
        addRow("program step", [](Project& p) {
            return new RemoveProjectProgramStep(p.getProjectProgramAt(0), QSharedPointer<ProgramStep>::create());
        });
        // Removal by index follows the same rule as removal by pointer: an index beyond the end,
        // 99 here, leaves the program as it is.
        addRow("program step out of range", [](Project& p) { return new RemoveProjectProgramStep(p.getProjectProgramAt(0), 99); });
        addRow("event action", [](Project& p) {
            return new RemoveProjectEventActionCommand(p.getProjectEventAt(0), QSharedPointer<EventAction>::create());
        });
        // The smartphone items of the test project are added to zone 0, so index 0 of zone 1
        // refers to no item.
        addRow("smartphone item", [](Project& p) { return new RemoveSmartphoneZoneConfigItem(p.getProjectZoneAt(1), 0); });
    }
    void removeOfAbsentElementDoesNothing()
    {
        QFETCH(CommandMaker, make);
        CommandsTestProject project = commandsTestProject();
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack stack;
        stack.push(make(*project));
        QCOMPARE(ProjectSnapshot::take(*project), before);
        // Undo is the more delicate half: a command that inserted its object without checking
        // whether it had removed it would add something the project never had.
        stack.undo();
        QCOMPARE(ProjectSnapshot::take(*project), before);
    }

    // The same element removed twice in a row (two commands): the second finds nothing.
    void secondRemovalOfSameElementIsHarmless()
    {
        CommandsTestProject project = commandsTestProject();
        const auto scene = project->getProjectSceneAt(1);
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack stack;
        stack.push(new RemoveProjectSceneCommand(project.get(), scene));
        const QStringList removed = ProjectSnapshot::take(*project);
        stack.push(new RemoveProjectSceneCommand(project.get(), scene));
        QCOMPARE(ProjectSnapshot::take(*project), removed);
        // The second command is undone first and must not insert the scene, or the next undo would
        // put it in twice.
        stack.undo();
        stack.undo();
        QCOMPARE(ProjectSnapshot::take(*project), before);
    }

    void duplicatesNameCopies()
    {
        Project project(QStringLiteral("NV515"));
        project.addProjectScene(named<ProjectScene>("Intro"));
        project.addProjectScene(named<ProjectScene>("Outro"));
        QUndoStack stack;
        auto* first = new DuplicateProjectSceneCommand(&project, project.getProjectSceneAt(0));
        stack.push(first);
        auto* second = new DuplicateProjectSceneCommand(&project, project.getProjectSceneAt(0));
        stack.push(second);
        // The suffix "- copy" comes first, and the free-name rule then adds a number when that is
        // taken. Both duplicates are made from "Intro", so the second becomes "Intro - copy 1".
        QCOMPARE(first->getDupScene()->getName(), QString("Intro - copy"));
        QCOMPARE(second->getDupScene()->getName(), QString("Intro - copy 1"));
        // A copy goes directly after its source, so the later copy pushes the earlier one down.
        // The list ends up as Intro, Intro - copy 1, Intro - copy, Outro.
        QCOMPARE(project.getProjectSceneAt(1), second->getDupScene());
        QCOMPARE(project.getProjectSceneAt(2), first->getDupScene());
    }

    void duplicateStatusTakesFreeNumberDescriptionAndGroup()
    {
        Project project(QStringLiteral("NV515"));
        const auto group = named<ProjectSceneProgramGroup>("G");
        // Numbers 0, 1, 2 and 5 are taken, which leaves 3 as the lowest free one. The gap shows
        // that the copy does not simply get the highest number plus one, which would be 6.
        for (int number : {0, 1, 2, 5})
            project.addProjectStatus(QSharedPointer<ProjectStatus>::create(number));
        const auto source = project.getProjectStatusAt(1);
        source->setName("Open");
        source->setDescription("door open");
        source->setProjectSceneProgramGroup(group);
        QUndoStack stack;
        auto* command = new DuplicateProjectStatusCommand(&project, source);
        stack.push(command);
        const auto copy = command->getDupStatus();
        QCOMPARE(copy->getNumber(), 3);
        QCOMPARE(copy->getName(), QString("Open - copy"));
        QCOMPARE(copy->getDescription(), QString("door open"));
        QCOMPARE(copy->getProjectSceneProgramGroup(), group);
        // The copy stands right after its source at index 1, although its number 3 is higher than
        // the 2 of the status that now follows it. The list is not sorted by number.
        QCOMPARE(project.getProjectStatusIndex(copy), 2);
    }

    void statusRemovalRestoresNameAndDescription()
    {
        Project project(QStringLiteral("NV515"));
        auto status = QSharedPointer<ProjectStatus>::create(4);
        status->setName("Night");
        status->setDescription("after dark");
        project.addProjectStatus(status);
        QUndoStack stack;
        stack.push(new RemoveProjectStatusCommand(&project, status));
        // The status is edited while it is out of the project. Undo puts back the name and
        // description it had when it was removed, so these edits are lost on purpose.
        status->setName("Renamed");
        status->setDescription("changed");
        stack.undo();
        QCOMPARE(status->getName(), QString("Night"));
        QCOMPARE(status->getDescription(), QString("after dark"));
        QCOMPARE(project.getProjectStatusIndex(status), 0);
    }

    void setStatusKeepsNameOfUndo()
    {
        Project project(QStringLiteral("NV515"));
        auto status = QSharedPointer<ProjectStatus>::create(7);
        QUndoStack stack;
        stack.push(new SetProjectStatusCommand(&project, status, "Seven", "desc"));
        QCOMPARE(status->getName(), QString("Seven"));
        // Edited while the command is applied. Undo takes the status out and remembers the current
        // name, so redo brings back "Edited" and not the "Seven" given to the constructor.
        status->setName("Edited");
        stack.undo();
        QCOMPARE(project.getProjectStatusIndex(status), -1);
        stack.redo();
        QCOMPARE(status->getName(), QString("Edited"));
    }

    void duplicateProgramCopiesScenesInOneStep()
    {
        Project project(QStringLiteral("NV515"));
        const auto a = named<ProjectScene>("A");
        const auto b = named<ProjectScene>("B");
        project.addProjectScene(a);
        project.addProjectScene(b);
        auto program = QSharedPointer<ProjectProgram>::create("NV515");
        program->setName("Show");
        // Scene A is used by two steps. That is what separates one copy for each step from one
        // copy for each scene.
        for (const auto& scene : {a, b, a}) {
            auto step = QSharedPointer<ProgramStep>::create();
            step->setProjectScene(scene);
            program->addStep(step);
        }
        project.addProjectProgram(program);
        QUndoStack stack;
        auto* command = new DuplicateProjectProgramCommamd(&project, program, true);
        stack.push(command);
        const auto copy = command->getDupProgram();
        QCOMPARE(copy->getName(), QString("Show - copy"));
        QCOMPARE(project.getProjectProgramIndex(copy), 1);
        QStringList names;
        for (const auto& scene : project.getProjectSceneList())
            names.append(scene->getName());
        // Three steps give three copies, each placed after its source scene. Both copies of A
        // carry the same name, so scenes copied along with a program do not get the extra number
        // that DuplicateProjectSceneCommand gives.
        QCOMPARE(names, (QStringList{"A", "A - copy", "A - copy", "B", "B - copy"}));
        QVERIFY(copy->getStep(0)->getProjectScene() != a);
        // The first and third step shared scene A in the source program; in the copy each has a
        // scene of its own, so editing one no longer changes the other.
        QVERIFY(copy->getStep(0)->getProjectScene() != copy->getStep(2)->getProjectScene());
        // One undo takes away the program and all three scene copies, leaving scenes A and B and
        // the source program.
        stack.undo();
        QCOMPARE(project.getProjectScenesCount(), 2);
        QCOMPARE(project.getProjectProgramsCount(), 1);
    }

    void frozenDuplicateMakesScenesFixed()
    {
        Project project(QStringLiteral("NV515"));
        const auto a = named<ProjectScene>("A");
        a->setForceSend(true);
        a->setEditable(true);
        project.addProjectScene(a);
        auto program = QSharedPointer<ProjectProgram>::create("NV515");
        auto step = QSharedPointer<ProgramStep>::create();
        step->setProjectScene(a);
        program->addStep(step);
        project.addProjectProgram(program);
        // The command is not run. The duplicate and its scenes already exist after construction,
        // so their flags can be checked without changing the project.
        DuplicateProjectProgramCommamd2 command(&project, program, true);
        const auto copyScene = command.getDupProgram()->getStep(0)->getProjectScene();
        QVERIFY(!copyScene->isEditable());
        QVERIFY(!copyScene->getForceSend());
        // Only the copies become fixed; the source scene keeps its flag.
        QVERIFY(a->isEditable());
    }

    void moveProgramSteps_data()
    {
        QTest::addColumn<QList<int>>("moved");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("adjusted");
        QTest::addColumn<QStringList>("order");
        // The target counts positions before the steps are lifted out. Two of the moved steps
        // stand before 4, so it becomes 4 - 2 = 2, and s1 and s3 go into s0, s2, s4 at index 2.
        QTest::newRow("two to before s4") << QList<int>{1, 3} << 4 << 2 << QStringList{"s0", "s2", "s1", "s3", "s4"};
        QTest::newRow("s3 to front") << QList<int>{3} << 0 << 0 << QStringList{"s3", "s0", "s1", "s2", "s4"};
        // A target equal to the step count means the end. The moved step stood before it, so 5
        // becomes 4, the end of the remaining four steps.
        QTest::newRow("s0 to end") << QList<int>{0} << 5 << 4 << QStringList{"s1", "s2", "s3", "s4", "s0"};
        // The moved steps arrive in the order of the list, not in the order they had in the
        // program: s3 comes before s1.
        QTest::newRow("list order wins") << QList<int>{3, 1} << 0 << 0 << QStringList{"s3", "s1", "s0", "s2", "s4"};
    }
    void moveProgramSteps()
    {
        QFETCH(QList<int>, moved);
        QFETCH(int, target);
        QFETCH(int, adjusted);
        QFETCH(QStringList, order);
        auto program = QSharedPointer<ProjectProgram>::create("NV515");
        QList<QSharedPointer<ProgramStep>> steps;
        for (int i = 0; i < 5; ++i) {
            steps.append(QSharedPointer<ProgramStep>::create());
            program->addStep(steps.last());
        }
        QList<QSharedPointer<ProgramStep>> list;
        for (int i : moved)
            list.append(steps.at(i));
        QUndoStack stack;
        auto* command = new MoveProjectProgramSteps(program, list, target);
        // The adjusted target is known before the command is pushed, so a caller can use it to
        // select the steps at their new place.
        QCOMPARE(command->getTgtIndex(), adjusted);
        stack.push(command);
        QCOMPARE(stepOrder(program, steps), order);
        stack.undo();
        QCOMPARE(stepOrder(program, steps), (QStringList{"s0", "s1", "s2", "s3", "s4"}));
    }

    void insertProgramStepAtEndIsFixedAtConstruction()
    {
        auto program = QSharedPointer<ProjectProgram>::create("NV515");
        for (int i = 0; i < 3; ++i)
            program->addStep(QSharedPointer<ProgramStep>::create());
        const auto step = QSharedPointer<ProgramStep>::create();
        QUndoStack stack;
        stack.push(new InsertProjectProgramStep(program, step, -1));
        // Indexes count from 0, so the end of a program with three steps is index 3.
        QCOMPARE(program->getStepIndex(step), 3);
        stack.undo();
        QCOMPARE(program->getStepCount(), 3);
    }

    // Several appends built before any runs (children of one parent) keep their order.
    void appendChildrenKeepOrder()
    {
        auto event = QSharedPointer<ProjectEvent>::create();
        QUndoStack stack;
        auto* parent = new QUndoCommand;
        QList<QSharedPointer<EventAction>> actions;
        for (int i = 0; i < 3; ++i) {
            actions.append(QSharedPointer<EventAction>::create());
            // The parent owns the child and runs its children in the order they were created. All
            // three are built while the event is still empty, so an append position fixed at that
            // moment would be 0 for each and the actions would come out reversed.
            new AddProjectEventActionCommand(event, actions.last(), parent);
        }
        stack.push(parent);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(event->getEventActionAt(i), actions.at(i));
        stack.undo();
        QCOMPARE(event->getEventActionsCount(), 0);
    }

    void addActionUndoRemovesItsOwnAction()
    {
        auto event = QSharedPointer<ProjectEvent>::create();
        const auto mine = QSharedPointer<EventAction>::create();
        const auto other = QSharedPointer<EventAction>::create();
        QUndoStack stack;
        stack.push(new AddProjectEventActionCommand(event, mine));
        // Another action is added after the command ran, without the stack knowing. Undo must look
        // for its own action; taking the last one would remove the wrong one.
        event->addEventAction(other);
        stack.undo();
        QCOMPARE(event->getEventActionsCount(), 1);
        QCOMPARE(event->getEventActionAt(0), other);
    }

    void editableFlag()
    {
        auto scene = QSharedPointer<ProjectScene>::create();
        QUndoStack stack;
        stack.push(new SetProjectSceneEditableCommand(scene, true));
        QVERIFY(scene->isEditable());
        stack.undo();
        // A new scene is not editable, so false is the value from before the command and not just
        // a reset.
        QVERIFY(!scene->isEditable());
    }

    // Values set in a mask define its channels; undo leaves the mask as it was: a channel
    // the command defined is undefined again, one defined before keeps its old value.
    void maskChannelsUndoAsTheyWere()
    {
        auto mask = QSharedPointer<ProjectMask>::create();
        // Channel 6 is defined beforehand and channel 5 is not, so one command covers both cases
        // that undo has to tell apart.
        mask->setValue(0, 6, 40);
        QVERIFY(!mask->isChannelModified(0, 5));
        // The value an undefined channel reports is read instead of assumed. Comparing with it
        // later shows that undo restores this value too, in addition to the undefined state.
        const int initial = mask->getValue(0, 5, true);
        QUndoStack stack;
        stack.push(new SetChannelsValuesInScenes({mask}, {{0, 5}, {0, 6}}, {99, 98}, false));
        QCOMPARE(mask->getValue(0, 5, true), 99);
        QVERIFY(mask->isChannelModified(0, 5));
        stack.undo();
        QCOMPARE(mask->getValue(0, 5, true), initial);
        QVERIFY(!mask->isChannelModified(0, 5));
        QCOMPARE(mask->getValue(0, 6, true), 40);
        QVERIFY(mask->isChannelModified(0, 6));
        // Only channel 6 may be listed. Writing the old value back into channel 5 would restore
        // its number but leave it defined, and it would then appear here as well.
        QCOMPARE(mask->definedChannels(0), QList<short>{6});
        stack.redo();
        QCOMPARE(mask->getValue(0, 5, true), 99);
        QVERIFY(mask->isChannelModified(0, 5));
    }

    void editableCommandWithSameFlagEmitsNothing()
    {
        auto scene = QSharedPointer<ProjectScene>::create();
        QSignalSpy spy(scene.data(), &ProjectScene::editableChanged);
        QUndoStack stack;
        stack.push(new SetProjectSceneEditableCommand(scene, scene->isEditable()));
        // Both directions have to be silent, since a signal would make listeners react to a change
        // that did not happen.
        stack.undo();
        QCOMPARE(spy.count(), 0);
    }

    void actionTargetDataCompares()
    {
        const auto mask = named<ProjectMask>("M");
        SetEventActionTypeCommand::Data a;
        SetEventActionTypeCommand::Data b;
        // Data is compared with !=, so equality is checked by negating it. Two default objects
        // count as equal.
        QVERIFY(!(a != b));
        b.element = mask;
        QVERIFY(a != b);
        // The targets are made equal again so that allPanels is the only difference left; the
        // comparison must include it.
        a.element = mask;
        a.allPanels = 1;
        QVERIFY(a != b);
    }

    void actionTimeUndoRestoresUnsetWindow()
    {
        const auto action = QSharedPointer<EventAction>::create();
        QUndoStack stack;
        stack.push(new SetEventActionTimeCommand(action, QTime(6, 0), QTime(7, 0), EventAction::Time, EventAction::Time));
        QCOMPARE(action->getTimeFrom(), QTime(6, 0));
        stack.undo();
        // The action had no time window at first. Undo must return to null times and None, because
        // a midnight time would be a valid QTime and would count as a window.
        QVERIFY(action->getTimeFrom().isNull());
        QVERIFY(action->getTimeTo().isNull());
        QCOMPARE(action->getTimeFromRestr(), EventAction::None);
        QCOMPARE(action->getTimeToRestr(), EventAction::None);
    }

    void nullElementDoesNothing()
    {
        QUndoStack stack;
        // There are no comparisons here: the test passes if neither redo nor undo touches the
        // missing object. Four commands are pushed and each is undone once.
        stack.push(new SetProjectSceneZoneCommand(nullptr, named<ProjectZone>("Z")));
        stack.push(new SetEventActionParameterCommand(nullptr, 5));
        stack.push(new SetProjectSceneProgramGroupCommand(QSharedPointer<ProjectStatus>(), nullptr));
        stack.push(new CopyProjectSceneValues(QSharedPointer<ProjectScene>::create(), nullptr));
        stack.undo();
        stack.undo();
        stack.undo();
        stack.undo();
    }

    void channelEditsMerge_data()
    {
        QTest::addColumn<bool>("sameScenes");
        QTest::addColumn<bool>("sameChannels");
        QTest::addColumn<bool>("mergeFlag");
        QTest::addColumn<int>("steps");
        // As with moves on the plan, the set of scenes and the set of channels must both match and
        // the flag must be on. The order inside the lists does not matter.
        QTest::newRow("same, reordered") << true << true << true << 1;
        QTest::newRow("flag off") << true << true << false << 2;
        QTest::newRow("one channel more") << true << false << true << 2;
        QTest::newRow("one scene fewer") << false << true << true << 2;
    }
    void channelEditsMerge()
    {
        QFETCH(bool, sameScenes);
        QFETCH(bool, sameChannels);
        QFETCH(bool, mergeFlag);
        QFETCH(int, steps);
        const auto s1 = QSharedPointer<ProjectScene>::create();
        const auto s2 = QSharedPointer<ProjectScene>::create();
        s1->setValue(0, 1, 11, true);
        s2->setValue(1, 2, 22, true);
        QUndoStack stack;
        // Both scenes get both channels, so the first command also writes channels that had no
        // value set in that scene.
        stack.push(new SetChannelsValuesInScenes({s1, s2}, {{0, 1}, {1, 2}}, {100, 101}, false));
        QList<QSharedPointer<ProjectScene>> scenes = sameScenes ? QList<QSharedPointer<ProjectScene>>{s2, s1}
                                                                : QList<QSharedPointer<ProjectScene>>{s2};
        QList<QPair<int, int>> channels{{1, 2}, {0, 1}};
        // The values follow the reversed channel list: 201 belongs to slot 2 of universe 1 and 200
        // to slot 1 of universe 0.
        QList<int> values{201, 200};
        if (!sameChannels) {
            channels.append({0, 3});
            values.append(5);
        }
        stack.push(new SetChannelsValuesInScenes(scenes, channels, values, mergeFlag));
        QCOMPARE(stack.count(), steps);
        QCOMPARE(s2->getValue(1, 2, true), 201);
        if (steps == 1) {
            // Matched by channel, not by position.
            QCOMPARE(s1->getValue(0, 1, true), 200);
            stack.undo();
            // The merged step keeps the old values of the first command, 11 and 22, and not the
            // 100 and 101 that the second one found.
            QCOMPARE(s1->getValue(0, 1, true), 11);
            QCOMPARE(s2->getValue(1, 2, true), 22);
            stack.redo();
            QCOMPARE(s1->getValue(0, 1, true), 200);
            QCOMPARE(s2->getValue(1, 2, true), 201);
        }
    }

    void sliderRunIsOneStep()
    {
        const auto scene = QSharedPointer<ProjectScene>::create();
        QUndoStack stack;
        // The first change of a run starts a step of its own, so it can't merge with whatever edit
        // came before. The changes from 20 to 50 then join it.
        bool merge = false;
        for (int value = 10; value <= 50; value += 10) {
            stack.push(new SetChannelsValuesInScenes({scene}, {{0, 7}}, {value}, merge));
            merge = true;
        }
        QCOMPARE(stack.count(), 1);
        QCOMPARE(scene->getValue(0, 7, true), 50);
        stack.undo();
        // One undo goes from 50 straight to 0 and skips 10 to 40.
        QCOMPARE(scene->getValue(0, 7, true), 0);
        stack.redo();
        QCOMPARE(scene->getValue(0, 7, true), 50);
    }

    // Each channel written is named, so a view redraws what uses it; nothing announces
    // the whole scene.
    void channelEditsNameEachChannel()
    {
        const auto scene = QSharedPointer<ProjectScene>::create();
        // Slot 2 already holds the value that the command will write there. Three channels are
        // written, but only two change, so two signals are expected.
        scene->setValue(0, 2, 2);
        QSignalSpy spy(scene.data(), &ProjectScene::valueChanged);
        QSignalSpy whole(scene.data(), &ProjectScene::allValuesChanged);
        QUndoStack stack;
        stack.push(new SetChannelsValuesInScenes({scene}, {{0, 1}, {0, 2}, {1, 3}}, {1, 2, 3}, false));
        QCOMPARE(spy.count(), 2);
        // The signal carries the universe, the address and the new value. After undo the same two
        // channels are named again, this time with their old value 0.
        QCOMPARE(spy.at(0), (QList<QVariant>{0, 1, 1}));
        QCOMPARE(spy.at(1), (QList<QVariant>{1, 3, 3}));
        spy.clear();
        stack.undo();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0), (QList<QVariant>{0, 1, 0}));
        QCOMPARE(spy.at(1), (QList<QVariant>{1, 3, 0}));
        QCOMPARE(whole.count(), 0);
    }

    void channelOutsideZoneIsLeftAlone()
    {
        const auto zone = named<ProjectZone>("Z");
        const auto scene = QSharedPointer<ProjectScene>::create();
        scene->setProjectZone(zone);
        // A new zone contains no channels. This is checked first because the test would mean
        // nothing if the slot were inside the zone.
        QVERIFY(!zone->containsChannel(0, 9));
        // The last argument writes the slot despite the zone. The command has no such override, so
        // its 99 must not replace this 40.
        scene->setValue(0, 9, 40, true);
        QUndoStack stack;
        stack.push(new SetChannelsValuesInScenes({scene}, {{0, 9}}, {99}, false));
        QCOMPARE(scene->getValue(0, 9, true), 40);
        stack.undo();
        QCOMPARE(scene->getValue(0, 9, true), 40);
    }

    void zoneRemovalDetachesAndRestores()
    {
        CommandsTestProject project = commandsTestProject();
        const auto zone = project->getProjectZoneAt(0);
        const auto scene = project->getProjectSceneAt(0);
        const auto mask = project->getProjectMaskAt(0);
        const auto program = project->getProjectProgramAt(0);
        QUndoStack stack;
        stack.push(new RemoveProjectZone(project.get(), zone));
        QVERIFY(!scene->getProjectZone());
        QVERIFY(!mask->getProjectZone());
        QVERIFY(!program->getProjectZone());
        // The show at index 1 belongs to the zone too, although commandsTestProject does not
        // assign it itself.
        const auto show = project->getProjectMovieAt(1);
        QVERIFY(!show->getProjectZone());
        // The removed zone keeps its smartphone items; only the objects assigned to it are
        // detached. They are therefore still there when undo brings the zone back.
        QCOMPARE(zone->smartphoneZone()->getItemsCount(), 4);
        stack.undo();
        QCOMPARE(project->getProjectZoneIndex(zone), 0);
        QCOMPARE(scene->getProjectZone(), zone);
        QCOMPARE(mask->getProjectZone(), zone);
        QCOMPARE(program->getProjectZone(), zone);
        QCOMPARE(show->getProjectZone(), zone);
    }

    void twoZoneRemovalsInOneMacroUndo()
    {
        CommandsTestProject project = commandsTestProject();
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack stack;
        stack.beginMacro("removing zones with dependencies");
        stack.push(new RemoveProjectZone(project.get(), project->getProjectZoneAt(0)));
        // Index 0 is right both times. push() runs the first removal at once, even inside a macro,
        // so the second zone has moved up to 0 when this line looks it up.
        stack.push(new RemoveProjectZone(project.get(), project->getProjectZoneAt(0)));
        stack.endMacro();
        QCOMPARE(project->getProjectZonesCount(), 0);
        // The macro is undone as one step, in reverse order: the second zone returns first, then
        // the other takes index 0 again.
        stack.undo();
        QCOMPARE(ProjectSnapshot::take(*project), before);
    }

    void smartphoneItemMovesUp()
    {
        CommandsTestProject project = commandsTestProject();
        const auto zone = project->getProjectZoneAt(0);
        const auto item = zone->smartphoneZone()->getItemAt(2);
        const auto before = zone->smartphoneZone()->items();
        QUndoStack stack;
        stack.beginMacro("move smartphone items");
        // A move is made of a removal and an insertion of the same item, wrapped in a macro so
        // that the user undoes both at once. The local pointer keeps the item alive between the
        // two.
        stack.push(new RemoveSmartphoneZoneConfigItem(zone, item));
        stack.push(new InsertSmartphoneZoneConfigItem(zone, item, 1));
        stack.endMacro();
        // The item goes from index 2 to 1. Comparing the full list after undo also shows that its
        // neighbours are back in their order.
        QCOMPARE(zone->smartphoneZone()->getItemIndex(item), 1);
        stack.undo();
        QCOMPARE(zone->smartphoneZone()->items(), before);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc include below is required and must come
// after the class.
NV_TEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
