// Imports NV862 configuration files written by tests/legacy/make_cfg862.py, a writer
// of our own, into fixture projects.

#include "legacy/cfg862files.h"
#include "legacy/nv862_reader.h"
#include "model/eventaction.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QMetaEnum>
#include <QTextCodec>
#include <QUndoStack>
#include <QtTest>

namespace {

// The files are looked up in "cfg" under the working directory, the folder that initTestCase() has
// filled, and not in the source tree.
QString cfg(const QString& name)
{
    return QDir::current().absoluteFilePath(QStringLiteral("cfg/") + name);
}

// Turns milliseconds into the QTime the model's getters return, so ms(6553500) is 01:49:13.500. It
// suits values below one day; the end of the day is spelled out as QTime(23, 59, 59, 999) in the
// tests.
QTime ms(int value)
{
    return QTime::fromMSecsSinceStartOfDay(value);
}

// Tells how many items of each kind a project holds. Equality compares the numbers alone, so a
// changed item goes unnoticed; zeroImage() takes a full snapshot for that.
struct Counts
{
    int scenes, masks, programs, groups, events, delays, sequences;
    explicit Counts(const Project& p)
        : scenes(p.getProjectScenesCount())
        , masks(p.getProjectMasksCount())
        , programs(p.getProjectProgramsCount())
        , groups(p.getProjectSceneProgramGroupsCount())
        , events(p.getProjectEventsCount())
        , delays(p.getProjectDelaysCount())
        , sequences(p.getProjectSequencesCount())
    {
    }
    bool operator==(const Counts& o) const
    {
        return scenes == o.scenes && masks == o.masks && programs == o.programs && groups == o.groups
               && events == o.events && delays == o.delays && sequences == o.sequences;
    }
};

// A fixture project with an import on its undo stack, as the window runs it.
struct Imported
{
    // The order of these members matters. The project must exist before `before` counts it, and,
    // as members are destroyed in reverse, the stack with its commands goes before the project.
    std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    QUndoStack stack;
    // Taken once, before the first import. The accessors below add these counts to their index to
    // skip the fixture's own items, so scene(0) is the first imported scene, even after a second
    // import.
    Counts before{*project};
    bool ok = false;
    QString error;

    // Runs the add calls even when reading failed. damagedFilesAddNothing() depends on this: a
    // reader that refused a file must have nothing left to add. The order of the calls is also the
    // order of the undo commands that the tests expect.
    bool import(const QString& file)
    {
        Nv862_Reader reader;
        // Set before the file is read, so that it is in place whenever names are decoded. The
        // expected names hold Polish letters, which ISO-8859-2 can encode.
        reader.setTextCodec(QTextCodec::codecForName("ISO-8859-2"));
        ok = reader.readConfig(cfg(file), project.get());
        // Saved right after reading, because the reader is gone once this method returns.
        error = reader.errorString();
        reader.addScenesToProject(project.get(), &stack);
        reader.addProgramsToProject(project.get(), &stack);
        reader.addMasksToProject(project.get(), &stack);
        reader.addGroupsToProject(project.get(), &stack);
        reader.addEventsToProject(project.get(), &stack);
        reader.addDelaysToProject(project.get(), &stack);
        reader.addSequencesToProject(project.get(), &stack);
        return ok;
    }
    QSharedPointer<ProjectScene> scene(int i) const { return project->getProjectSceneAt(before.scenes + i); }
    QSharedPointer<ProjectMask> mask(int i) const { return project->getProjectMaskAt(before.masks + i); }
    QSharedPointer<ProjectProgram> program(int i) const { return project->getProjectProgramAt(before.programs + i); }
    QSharedPointer<ProjectSceneProgramGroup> group(int i) const
    {
        return project->getProjectSceneProgramGroupAt(before.groups + i);
    }
    QSharedPointer<ProjectEvent> event(int i) const { return project->getProjectEventAt(before.events + i); }
    QSharedPointer<ProjectDelay> delay(int i) const { return project->getProjectDelayAt(before.delays + i); }
    QSharedPointer<ProjectSequence> sequence(int i) const { return project->getProjectSequenceAt(before.sequences + i); }
    // Lists the commands on the stack from the oldest on, undone ones included, since count() does
    // not depend on the current index. A kind that came in as several commands would show up as
    // several texts.
    QStringList undoTexts() const
    {
        QStringList texts;
        for (int i = 0; i < stack.count(); ++i)
            texts << stack.text(i);
        return texts;
    }
};

// Gives one line for each action, its enum key and its target's name, such as "DELAY_ON
// Nv862_delay_1", with "-" for a missing target. Sequence steps are passed here as well, as they
// convert to ProjectEvent.
QStringList actionSummary(const QSharedPointer<ProjectEvent>& event)
{
    QStringList lines;
    for (int i = 0; i < event->getEventActionsCount(); ++i) {
        const QSharedPointer<EventAction> action = event->getEventActionAt(i);
        const QSharedPointer<ProjectConfigElement> target = action->getConfigElement();
        const char* type = QMetaEnum::fromType<EventAction::ActionType>().valueToKey(action->getAction());
        lines << QStringLiteral("%1 %2").arg(QLatin1String(type), target ? target->getName() : QStringLiteral("-"));
    }
    return lines;
}

} // namespace

class TestNv862Reader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt runs this once before the tests and skips them all if it fails, so a Python that
        // cannot be started is reported here and not as a row of files that cannot be opened.
        QVERIFY(writeCfg862Files(QDir::current().absoluteFilePath(QStringLiteral("cfg"))));
    }

    void checksumIsX25()
    {
        // The writer's own CRC checks itself against the same value.
        QCOMPARE(qChecksum("123456789", 9, Qt::ChecksumIso3309), quint16(0x906E));
        // Step records lie 8 bytes apart from 0x621A0000: 0x621AFFF8 is 0xFFF8 = 65528 bytes in,
        // and 65528 / 8 = 8191, the last of 8192. An address past that record or below the first
        // one gives -1.
        QCOMPARE(Nv862_Reader::programStepIndex(0x621A0000u), 0);
        QCOMPARE(Nv862_Reader::programStepIndex(0x621AFFF8u), 8191);
        QCOMPARE(Nv862_Reader::programStepIndex(0x621AFFF9u), -1);
        QCOMPARE(Nv862_Reader::programStepIndex(0x6219FFF8u), -1);
    }

    void zeroImage_data()
    {
        QTest::addColumn<QString>("file");
        // Both file generations must lead to the same project, so the checks below do not depend
        // on the row.
        QTest::newRow("generation 3") << "zero3.cfg862";
        QTest::newRow("generation 2") << "plain2.cfg862";
    }
    void zeroImage()
    {
        QFETCH(QString, file);
        Imported in;
        const QStringList snapshot = ProjectSnapshot::take(*in.project);
        QVERIFY2(in.import(file), qPrintable(in.error));
        // No programs, delays or sequences come from these files, and a kind with nothing to add
        // puts no command on the stack. An empty command would be an undo step that does nothing.
        QCOMPARE(in.undoTexts(), (QStringList{"Add scenes", "Add masks", "Add groups", "Add events"}));

        const Counts after(*in.project);
        QCOMPARE(after.scenes - in.before.scenes, 3072);
        QCOMPARE(after.masks - in.before.masks, 256);
        QCOMPARE(after.groups - in.before.groups, 1);
        QCOMPARE(after.events - in.before.events, 1);
        QCOMPARE(after.programs, in.before.programs);
        QCOMPARE(after.delays, in.before.delays);
        QCOMPARE(after.sequences, in.before.sequences);
        // Names count from 1 while the accessors count from 0. An item without a text of its own
        // gets just the prefix and the number.
        QCOMPARE(in.scene(0)->getName(), QStringLiteral("Nv862_s_1"));
        QCOMPARE(in.scene(3071)->getName(), QStringLiteral("Nv862_s_3072"));
        QVERIFY(in.scene(0)->definedDriversChannels().isEmpty());
        QCOMPARE(in.scene(0)->getLastTime(), ms(0));
        QVERIFY(!in.scene(0)->getInfiniteTime());
        QCOMPARE(in.mask(255)->getName(), QStringLiteral("Nv862_m_256"));
        QCOMPARE(in.group(0)->getName(), QStringLiteral("Nv862_sg_1"));
        // The group holds the first scene and not the second. This agrees with group entries that
        // are all 0x0000, by the split into group and scene digits shown in
        // scenesMasksAndGroups().
        QCOMPARE(in.scene(0)->getProjectSceneProgramGroup(), in.group(0));
        QVERIFY(!in.scene(1)->getProjectSceneProgramGroup());

        const QSharedPointer<ProjectEvent> event = in.event(0);
        QCOMPARE(event->getName(), QStringLiteral("Nv862_dmx_1_On"));
        QCOMPARE(event->getEventType(), ProjectEvent::DMXinput);
        QCOMPARE(event->getInputNumber(), 0);
        QCOMPARE(event->getInputState(), ProjectEvent::On);
        // All 8192 actions hang on this one event, and the last is checked to show that the list
        // is read to its end.
        QCOMPARE(event->getEventActionsCount(), 8192);
        const QSharedPointer<EventAction> action = event->getEventActionAt(8191);
        QCOMPARE(action->getAction(), EventAction::SCENE_ON);
        // QCOMPARE needs the same type on both sides, hence the cast to the base class pointer
        // that the action returns.
        QCOMPARE(action->getConfigElement(), in.scene(0).staticCast<ProjectConfigElement>());
        // From 0 to 0 stays a pair of time limits. It is neither "no restriction" nor a full day,
        // two cases that events() covers.
        QCOMPARE(action->getTimeFromRestr(), EventAction::Time);
        QCOMPARE(action->getTimeFrom(), ms(0));
        QCOMPARE(action->getTimeToRestr(), EventAction::Time);
        QCOMPARE(action->getTimeTo(), ms(0));

        // Each kind undoes in one step; all of it restores the project.
        in.stack.undo();
        QCOMPARE(in.project->getProjectEventsCount(), in.before.events);
        // Commands undo from the newest back: events, groups, masks, scenes. After each step the
        // kind below must still be there, which shows that no command takes away more than its own
        // kind.
        QCOMPARE(in.project->getProjectSceneProgramGroupsCount(), after.groups);
        in.stack.undo();
        QCOMPARE(in.project->getProjectSceneProgramGroupsCount(), in.before.groups);
        in.stack.undo();
        QCOMPARE(in.project->getProjectMasksCount(), in.before.masks);
        QCOMPARE(in.project->getProjectScenesCount(), after.scenes);
        in.stack.undo();
        // Compares with the snapshot taken before the import, so a change to one of the fixture's
        // own items would be found too, not just a wrong count.
        QCOMPARE(ProjectSnapshot::firstDifference(snapshot, ProjectSnapshot::take(*in.project)), QString());

        // Importing again adds a second set under the same names.
        in.stack.redo();
        in.stack.redo();
        in.stack.redo();
        in.stack.redo();
        QVERIFY(in.import(file));
        QCOMPARE(in.stack.count(), 8);
        QCOMPARE(in.project->getProjectScenesCount(), in.before.scenes + 2 * 3072);
        // The second set starts 3072 scenes after the first, and its names are not made unique.
        QCOMPARE(in.project->getProjectSceneAt(in.before.scenes + 3072)->getName(), QStringLiteral("Nv862_s_1"));
    }

    void scenesMasksAndGroups()
    {
        Imported in;
        QVERIFY2(in.import(QStringLiteral("full3.cfg862")), qPrintable(in.error));

        const QSharedPointer<ProjectScene> first = in.scene(0);
        QCOMPARE(first->getName(), QStringLiteral("Nv862_s_1_A<B"));
        QCOMPARE(first->getValue(0, 0, true), 10);
        QCOMPARE(first->getValue(0, 5, true), 255);
        // Channels without a value in the file must stay undefined rather than become 0; the two
        // defined ones hold 10 and 255.
        QCOMPARE(first->definedDriversChannels().size(), 2);
        QCOMPARE(first->getRisingTime(), ms(1000));
        // The time is 65535 tenths of a second, the largest 16-bit number. It marks the scene as
        // infinite, and the time itself is kept beside the flag; the second scene's 5000 ms stays
        // finite.
        QCOMPARE(first->getLastTime(), ms(6553500));
        QVERIFY(first->getInfiniteTime());
        QCOMPARE(first->getFallingTime(), ms(2000));

        const QSharedPointer<ProjectScene> second = in.scene(1);
        QCOMPARE(second->getName(), QStringLiteral("Nv862_s_2_second"));
        QCOMPARE(second->getValue(0, 2, true), 7);
        QCOMPARE(second->definedDriversChannels().size(), 1);
        QCOMPARE(second->getLastTime(), ms(5000));
        QVERIFY(!second->getInfiniteTime());
        QCOMPARE(in.scene(2)->getName(), QStringLiteral("Nv862_s_3"));
        QCOMPARE(in.scene(3)->getName(), QStringLiteral("Nv862_s_4_\u017b\u00f3\u0142w"));

        // Entries 0x2005, 0x0003, 0xFFFF (empty) and 0x2001.
        QCOMPARE(in.project->getProjectSceneProgramGroupsCount() - in.before.groups, 2);
        // In an entry the top hex digit is the group and the other three are the scene, both from
        // 0: 0x2005 puts scene(5) into group 2, named Nv862_sg_3, and 0x0003 puts scene(3) into
        // Nv862_sg_1. No entry names group 1, so there is no Nv862_sg_2, and group(1) is the third
        // group.
        QCOMPARE(in.group(0)->getName(), QStringLiteral("Nv862_sg_1"));
        QCOMPARE(in.group(1)->getName(), QStringLiteral("Nv862_sg_3"));
        QCOMPARE(in.scene(3)->getProjectSceneProgramGroup(), in.group(0));
        QCOMPARE(in.scene(5)->getProjectSceneProgramGroup(), in.group(1));
        QCOMPARE(in.scene(1)->getProjectSceneProgramGroup(), in.group(1));
        QVERIFY(!in.scene(0)->getProjectSceneProgramGroup());

        const QSharedPointer<ProjectMask> mask = in.mask(0);
        QCOMPARE(mask->getName(), QStringLiteral("Nv862_m_1"));
        QCOMPARE(mask->getValue(0, 3, true), 100);
        QCOMPARE(mask->getRisingTime(), ms(500));
        QCOMPARE(mask->getLastTime(), ms(1500));
        QCOMPARE(mask->getFallingTime(), ms(2500));
        QCOMPARE(in.mask(128)->getName(), QStringLiteral("Nv862_m_129_Max"));
        // The type follows from the mask's position: 0 to 127 proportional, 128 to 191 maximal,
        // 192 to 255 minimal. The pairs are the first and last mask of each range, where an index
        // wrong by one would show.
        const QList<QPair<int, ProjectMask::ProjectMaskType>> types{{0, ProjectMask::Proportional},
                                                                    {127, ProjectMask::Proportional},
                                                                    {128, ProjectMask::Maximal},
                                                                    {191, ProjectMask::Maximal},
                                                                    {192, ProjectMask::Minimal},
                                                                    {255, ProjectMask::Minimal}};
        for (const auto& type : types)
            QCOMPARE(in.mask(type.first)->getMaskType(), type.second);
    }

    void programs()
    {
        Imported in;
        QVERIFY(in.import(QStringLiteral("full3.cfg862")));
        // Of programs 1..7 only those with 1..999 steps inside the step area come in.
        QCOMPARE(in.project->getProjectProgramsCount() - in.before.programs, 3);

        const QSharedPointer<ProjectProgram> looped = in.program(0);
        // The number in a name is the program's place in the file, not in the project. Programs 1,
        // 6 and 7 come in, so program(1) is Nv862_p_6 and program(2) is Nv862_p_7.
        QCOMPARE(looped->getName(), QStringLiteral("Nv862_p_1_Prog&One"));
        QCOMPARE(looped->getStepCount(), 2);
        // Steps keep the file's order and point to the imported scene objects, not to copies or to
        // fixture scenes.
        QCOMPARE(looped->getStep(0)->getProjectScene(), in.scene(1));
        QCOMPARE(looped->getStep(0)->getSwitchInTime(), ms(500));
        QCOMPARE(looped->getStep(0)->getStepTime(), ms(6553500));
        // The same 65535 tenths that make a scene infinite make a step infinite.
        QVERIFY(looped->getStep(0)->getInfiniteTime());
        QCOMPARE(looped->getStep(1)->getProjectScene(), in.scene(0));
        QCOMPARE(looped->getStep(1)->getStepTime(), ms(3000));
        QVERIFY(!looped->getStep(1)->getInfiniteTime());
        QVERIFY(looped->isLooped());
        QCOMPARE(looped->getBrkTime(), ms(0));

        // The last step record, naming scene 3072, which does not exist.
        const QSharedPointer<ProjectProgram> last = in.program(1);
        QCOMPARE(last->getName(), QStringLiteral("Nv862_p_6"));
        QCOMPARE(last->getStepCount(), 1);
        // The step is kept with a null scene instead of being dropped, so whoever walks imported
        // programs must expect steps without a scene.
        QVERIFY(!last->getStep(0)->getProjectScene());
        QVERIFY(!last->isLooped());
        QCOMPARE(last->getEndTime(), ms(0));

        const QSharedPointer<ProjectProgram> timed = in.program(2);
        QCOMPARE(timed->getName(), QStringLiteral("Nv862_p_7"));
        QCOMPARE(timed->getEndTime(), ms(2500));
        QCOMPARE(timed->getBrkTime(), ms(4000));

        // Undoing the programs takes all of them at once; the scenes stay.
        const int scenes = in.project->getProjectScenesCount();
        QCOMPARE(in.stack.text(1), QStringLiteral("Add programs"));
        // An index of 1 leaves just "Add scenes" applied. From 7 commands this takes six undos:
        // sequences, delays, events, groups, masks and, last, programs.
        while (in.stack.index() > 1)
            in.stack.undo();
        QCOMPARE(in.project->getProjectProgramsCount(), in.before.programs);
        QCOMPARE(in.project->getProjectScenesCount(), scenes);
    }

    void events()
    {
        Imported in;
        QVERIFY(in.import(QStringLiteral("full3.cfg862")));
        // Names all seven kinds in the order in which import() adds them; zeroImage() sees just
        // the four that have items there.
        QCOMPARE(in.undoTexts(), (QStringList{"Add scenes", "Add programs", "Add masks", "Add groups", "Add events",
                                              "Add Delays", "Add Sequences"}));

        QStringList names;
        for (int i = in.before.events; i < in.project->getProjectEventsCount(); ++i)
            names << in.project->getProjectEventAt(i)->getName();
        // Positions and numbers drift apart here as well: there is no Nv862_tim_2, so event(3) is
        // Nv862_tim_3. The "rc" numbers start at 0, the others at 1. The checks below use
        // positions in this list.
        QCOMPARE(names, (QStringList{"Nv862_dmx_1_On", "Nv862_dmx_1_Off", "Nv862_tim_1", "Nv862_tim_3", "Nv862_tim_4",
                                     "Nv862_rc_0_pressed", "Nv862_rc_0_released", "Nv862_rc_1_pressed",
                                     "Nv862_input_1_On", "Nv862_input_17_On"}));

        // The sequence start of event 0 is no event action.
        QCOMPARE(actionSummary(in.event(0)), QStringList{"SCENE_ON Nv862_s_1_A<B"});
        const QSharedPointer<EventAction> allDay = in.event(0)->getEventActionAt(0);
        QCOMPARE(allDay->getTimeFrom(), ms(0));
        // QTime cannot hold 24:00, so a window that lasts all day ends at the last millisecond.
        QCOMPARE(allDay->getTimeTo(), QTime(23, 59, 59, 999));

        // Operation 1 of a scene has no type but keeps its target; scene 3072 gives nothing.
        QCOMPARE(in.event(1)->getEventType(), ProjectEvent::DMXinput);
        QCOMPARE(in.event(1)->getInputState(), ProjectEvent::Off);
        QCOMPARE(actionSummary(in.event(1)).size(), 1);
        const QSharedPointer<EventAction> noType = in.event(1)->getEventActionAt(0);
        QCOMPARE(noType->getAction(), EventAction::NoAction);
        QCOMPARE(noType->getConfigElement(), in.scene(1).staticCast<ProjectConfigElement>());
        // The sunrise and sunset limits survive even on an action whose type could not be
        // converted.
        QCOMPARE(noType->getTimeFromRestr(), EventAction::Sunrise);
        QCOMPARE(noType->getTimeToRestr(), EventAction::Sunset);

        // Timers: 2048 has no record and is a sunrise event; 2050 has record 0 with year
        // and month 0xFF; 2051 takes the last record.
        const QSharedPointer<ProjectEvent> sunrise = in.event(2);
        QCOMPARE(sunrise->getEventType(), ProjectEvent::TimeEvent);
        QCOMPARE(sunrise->timeEventMode(), ProjectEvent::SunriseMode);
        const QSharedPointer<ProjectEvent> timer = in.event(3);
        QCOMPARE(timer->getTimeEventHours(), QList<int>{12});
        QCOMPARE(timer->getTimeEventMinutes(), QList<int>{30});
        QCOMPARE(timer->getTimeEventDaysOfWeek(), QList<int>{3});
        QCOMPARE(timer->getTimeEventDaysOfMonth(), QList<int>{15});
        // A field of 0xFF sets no value, and an empty list is how the event holds that; the
        // record's other fields still come in.
        QVERIFY(timer->getTimeEventMonths().isEmpty());
        QVERIFY(timer->getTimeEventYears().isEmpty());
        const QSharedPointer<ProjectEvent> fallback = in.event(4);
        QCOMPARE(fallback->getTimeEventHours(), QList<int>{7});
        QCOMPARE(fallback->getTimeEventMinutes(), QList<int>{45});
        QCOMPARE(fallback->getTimeEventDaysOfWeek(), QList<int>{5});
        QCOMPARE(fallback->getTimeEventDaysOfMonth(), QList<int>{1});
        QCOMPARE(fallback->getTimeEventMonths(), QList<int>{2});
        // The year comes back as the two-digit number 24, with no century added.
        QCOMPARE(fallback->getTimeEventYears(), QList<int>{24});

        QCOMPARE(in.event(5)->getEventType(), ProjectEvent::Internal);
        QCOMPARE(actionSummary(in.event(5)), QStringList{"MASK_ON Nv862_m_1"});
        // Without a time window both ends are None, unlike the pair of Time limits at 0 seen in
        // zeroImage().
        QCOMPARE(in.event(5)->getEventActionAt(0)->getTimeFromRestr(), EventAction::None);
        QCOMPARE(in.event(5)->getEventActionAt(0)->getTimeToRestr(), EventAction::None);
        QCOMPARE(actionSummary(in.event(6)), QStringList{"PROGRAM_ON Nv862_p_1_Prog&One"});
        const QSharedPointer<EventAction> fromMorning = in.event(6)->getEventActionAt(0);
        QCOMPARE(fromMorning->getTimeFromRestr(), EventAction::Time);
        // The two ends are independent: this action starts at 6000000 ms, which is 01:40, and has
        // no end limit.
        QCOMPARE(fromMorning->getTimeFrom(), ms(6000000));
        QCOMPARE(fromMorning->getTimeToRestr(), EventAction::None);
        // An event whose actions all fall away is still imported, so the later events keep their
        // positions.
        QCOMPARE(in.event(7)->getEventActionsCount(), 0);  // its program was not imported

        const QSharedPointer<ProjectEvent> input = in.event(8);
        QCOMPARE(input->getEventType(), ProjectEvent::DigitalInput);
        QCOMPARE(input->getInputNumber(), 0);
        QCOMPARE(input->getSourceType(), ProjectEvent::Driver);
        QCOMPARE(actionSummary(input), QStringList{"DELAY_ON Nv862_delay_1"});
        // import() adds events before delays, yet the action holds the same object that the
        // project gets later. An import that made new delays at the adding step would break this
        // link.
        QCOMPARE(input->getEventActionAt(0)->getConfigElement(), in.delay(0).staticCast<ProjectConfigElement>());
        // Input 1 is a digital input of the driver, number 0; input 17 becomes an internal event
        // instead, though its name has the same form.
        QCOMPARE(in.event(9)->getEventType(), ProjectEvent::Internal);
        QCOMPARE(actionSummary(in.event(9)), QStringList{"SCENE_RESUME Nv862_s_1_A<B"});
        // The window runs from sunset to sunrise, across midnight, and the ends must not be
        // swapped into the order of event 1.
        QCOMPARE(in.event(9)->getEventActionAt(0)->getTimeFromRestr(), EventAction::Sunset);
        QCOMPARE(in.event(9)->getEventActionAt(0)->getTimeToRestr(), EventAction::Sunrise);
    }

    void delaysAndSequences()
    {
        Imported in;
        QVERIFY(in.import(QStringLiteral("full3.cfg862")));

        // Plain delays only: entries 0xFFF0012C, 0x080FFFFF and 0x08000000. The
        // sequence steps (entries below 0x08000000) stay inside their sequences.
        QCOMPARE(in.project->getProjectDelaysCount() - in.before.delays, 3);
        QCOMPARE(in.delay(0)->getName(), QStringLiteral("Nv862_delay_1"));
        // The low 20 bits are tenths of a second: 0x0012C is 300, so 30000 ms.
        QCOMPARE(in.delay(0)->getDelayTime(), ms(30000));
        QCOMPARE(in.delay(1)->getName(), QStringLiteral("Nv862_delay_2"));
        // 0xFFFFF is 1048575 tenths, more than 29 hours. A QTime ends at one day, so the delay is
        // cut to its last millisecond; wrapping round would give a much shorter delay.
        QCOMPARE(in.delay(1)->getDelayTime(), QTime(23, 59, 59, 999));
        // Numbers 3 to 8 are not among the plain delays, so the third plain delay is named
        // Nv862_delay_9.
        QCOMPARE(in.delay(2)->getName(), QStringLiteral("Nv862_delay_9"));
        QCOMPARE(in.delay(2)->getDelayTime(), ms(0));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(in.delay(i)->getEventActionsCount(), 0);

        QCOMPARE(in.project->getProjectSequencesCount() - in.before.sequences, 2);
        const QSharedPointer<ProjectSequence> chain = in.sequence(0);
        QCOMPARE(chain->getName(), QStringLiteral("Nv862_seq_1"));
        QCOMPARE(chain->getSequenceStepsCount(), 3);
        // The first step is named "Start" and the steps after it bear the names of their delay
        // entries.
        const QStringList stepNames{"Start", "Nv862_delay_4", "Nv862_delay_5"};
        const QList<int> stepTimes{5000, 8000, 8000};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(chain->getSequenceStepAt(i)->getName(), stepNames.at(i));
            QCOMPARE(chain->getSequenceStepAt(i)->getDelayTime(), ms(stepTimes.at(i)));
        }
        // The start's link to its first step is no action; its action on a plain delay is.
        QCOMPARE(actionSummary(chain->getSequenceStepAt(0)), QStringList{"DELAY_ON Nv862_delay_9"});
        QCOMPARE(actionSummary(chain->getSequenceStepAt(1)), QStringList());
        QCOMPARE(actionSummary(chain->getSequenceStepAt(2)), QStringList{"SCENE_ON Nv862_s_3"});

        // Delay 6 -> 7 -> 6 loops: the chain stops before the repeat.
        const QSharedPointer<ProjectSequence> loop = in.sequence(1);
        QCOMPARE(loop->getName(), QStringLiteral("Nv862_seq_2"));
        QCOMPARE(loop->getSequenceStepsCount(), 3);
        QCOMPARE(loop->getSequenceStepAt(0)->getDelayTime(), ms(6000));
        // The loop counts entries from 0 and the names count from 1: entry 6 is Nv862_delay_7 and
        // entry 7 is Nv862_delay_8. Entry 7 leads back to 6, so the sequence ends with the start
        // and two steps. Without that stop the reader would follow the links forever.
        QCOMPARE(loop->getSequenceStepAt(1)->getName(), QStringLiteral("Nv862_delay_7"));
        QCOMPARE(loop->getSequenceStepAt(2)->getName(), QStringLiteral("Nv862_delay_8"));
        QCOMPARE(loop->getSequenceStepAt(2)->getDelayTime(), ms(7000));
    }

    void convertActionType_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation");
        QTest::addColumn<EventAction::ActionType>("type");
        // The operation means something only together with its kind: 2 toggles a scene but gives
        // no action for a program. Pairs without a counterpart, such as kind 15, become NoAction.
        QTest::newRow("scene toggle") << 0 << 2 << EventAction::SCENE_TOGGLE;
        QTest::newRow("scene 7") << 0 << 7 << EventAction::NoAction;
        QTest::newRow("program 5") << 1 << 5 << EventAction::PROGRAM_ON;
        QTest::newRow("program 2") << 1 << 2 << EventAction::NoAction;
        QTest::newRow("state off") << 3 << 4 << EventAction::STATUS_OFF;
        QTest::newRow("delay off") << 5 << 4 << EventAction::DELAY_OFF;
        QTest::newRow("sequence start") << 6 << 0 << EventAction::SEQUENCE_START;
        QTest::newRow("mask set") << 7 << 10 << EventAction::MASK_SET_V;
        QTest::newRow("dmx off") << 8 << 4 << EventAction::DMX_TRANSMIT_OFF;
        QTest::newRow("panel any") << 9 << 13 << EventAction::PANEL_SIGNAL;
        QTest::newRow("control") << 2 << 0 << EventAction::NoAction;
        QTest::newRow("kind 15") << 15 << 0 << EventAction::NoAction;
    }
    void convertActionType()
    {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(EventAction::ActionType, type);
        QCOMPARE(Nv862_Reader::convertActionType(uchar(kind), uchar(operation)), type);
    }

    void generation2Names_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("maskName");
        // The three files differ in which texts they carry; a mask gets a text from the third
        // alone and otherwise keeps its bare number.
        QTest::newRow("scenes and programs") << "names2a.cfg862" << "Nv862_m_1";
        QTest::newRow("and sequence events") << "names2b.cfg862" << "Nv862_m_1";
        QTest::newRow("and masks") << "names2c.cfg862" << "Nv862_m_1_Maske";
    }
    void generation2Names()
    {
        QFETCH(QString, file);
        QFETCH(QString, maskName);
        Imported in;
        QVERIFY2(in.import(file), qPrintable(in.error));
        QCOMPARE(in.scene(0)->getName(), QStringLiteral("Nv862_s_1_\u017b\u00f3\u0142w"));
        // Such a record costs its own scene the text but not the one after it: scene 3 still gets
        // "Third".
        QCOMPARE(in.scene(1)->getName(), QStringLiteral("Nv862_s_2"));  // a record without NUL
        QCOMPARE(in.scene(2)->getName(), QStringLiteral("Nv862_s_3_Third"));
        QCOMPARE(in.mask(0)->getName(), maskName);
    }

    // Numbers at the limits of their fields, and names numbered at an int's limits, at -1
    // and at 0: the file imports, the names that number no item are left out.
    void numbersAtTheirLimits()
    {
        Imported in;
        QVERIFY2(in.import(QStringLiteral("limits3.cfg862")), qPrintable(in.error));
        // The first and last scenes stay without a text and the count is exactly 3072, so a name
        // with a number out of range neither lands on an item at the edge nor creates one.
        QCOMPARE(in.scene(0)->getName(), QStringLiteral("Nv862_s_1"));
        QCOMPARE(in.scene(3071)->getName(), QStringLiteral("Nv862_s_3072"));
        QCOMPARE(in.project->getProjectScenesCount() - in.before.scenes, 3072);
    }

    void unreadableNamesKeepTheImage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("report");
        QTest::newRow("not valid") << "badtext3.cfg862" << true;
        QTest::newRow("tag on the last line") << "lastline3.cfg862" << false;
    }
    void unreadableNamesKeepTheImage()
    {
        QFETCH(QString, file);
        QFETCH(bool, report);
        // A log left by an earlier row or run would make the check for its existence meaningless.
        QFile::remove(QStringLiteral("xml_report.log"));
        Imported in;
        QVERIFY2(in.import(file), qPrintable(in.error));
        // The names are an extra to the image: when their text cannot be read, the import still
        // succeeds and the items have bare numbers.
        QCOMPARE(in.scene(0)->getName(), QStringLiteral("Nv862_s_1"));
        QCOMPARE(QFile::exists(QStringLiteral("xml_report.log")), report);
        if (report) {
            QFile log(QStringLiteral("xml_report.log"));
            QVERIFY(log.open(QIODevice::ReadOnly));
            QVERIFY(log.readAll().contains("@error=\"unclosed\""));
        }
    }

    void damagedFilesAddNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // Each text is a part of the expected message, so every kind of damage must be told apart
        // by its own reason.
        QTest::newRow("missing") << "missing.cfg862" << "Couldn't open";
        QTest::newRow("empty") << "empty.cfg862" << "too short";
        QTest::newRow("one byte") << "onebyte.cfg862" << "too short";
        QTest::newRow("another head") << "otherhead.cfg862" << "is not an NV862 configuration";
        QTest::newRow("generation 1") << "generation1.cfg862" << "first generation";
        QTest::newRow("misaligned header") << "misaligned3.cfg862" << "not where it belongs";
        QTest::newRow("no header") << "nosub3.cfg862" << "header of nosub3.cfg862 is missing";
        QTest::newRow("ends in the run") << "runtoend3.cfg862" << "too short";
        QTest::newRow("wrong CRC 3") << "badcrc3.cfg862" << "checksum";
        QTest::newRow("wrong CRC 2") << "badcrc2.cfg862" << "checksum";
        QTest::newRow("truncated") << "truncated3.cfg862" << "beyond its end";
        QTest::newRow("length past the end") << "pastend3.cfg862" << "beyond its end";
        QTest::newRow("text past the end") << "textpastend3.cfg862" << "beyond its end";
        // 2147483647 is the largest signed 32-bit number. The message speaks of the announced
        // size, not of the data found.
        QTest::newRow("huge size 3") << "hugesize3.cfg862" << "announces 2147483647 bytes";
        QTest::newRow("huge size 2") << "hugesize2.cfg862" << "announces 2147483647 bytes";
        QTest::newRow("short image") << "shortimage3.cfg862" << "uncompresses to 1048576 bytes";
        // 2097252 is 2 MiB (2097152) plus 100 bytes.
        QTest::newRow("unknown size 2") << "wrongsize2.cfg862" << "uncompresses to 2097252 bytes";
        QTest::newRow("not zlib") << "notzlib3.cfg862" << "cannot be uncompressed";
        QTest::newRow("no NUL") << "nonul2.cfg862" << "header of nonul2.cfg862 is missing";
    }
    void damagedFilesAddNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        Imported in;
        QVERIFY(!in.import(file));
        QVERIFY2(in.error.contains(message), qPrintable(in.error));
        QVERIFY(Counts(*in.project) == in.before);
        // The stack must be empty as well: equal counts alone would not reveal a command that adds
        // nothing.
        QCOMPARE(in.stack.count(), 0);
    }

    void addingNeedsProjectAndStack()
    {
        Imported in;
        Nv862_Reader reader;
        // Reading works without a project; one is needed only when items are added.
        QVERIFY(reader.readConfig(cfg(QStringLiteral("zero3.cfg862")), nullptr));
        reader.addScenesToProject(nullptr, &in.stack);
        reader.addScenesToProject(in.project.get(), nullptr);
        // Project and stack are both given here, but the file has no delays, so again nothing may
        // be pushed.
        reader.addDelaysToProject(in.project.get(), &in.stack);
        QCOMPARE(in.stack.count(), 0);
        QVERIFY(Counts(*in.project) == in.before);
    }
};

NV_TEST_MAIN(TestNv862Reader)
#include "tst_nv862reader.moc"
