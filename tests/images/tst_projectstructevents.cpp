/*
 * Checks, byte for byte, how a project's events, actions, conditions, delays, sequences, inputs
 * and PID loops are laid out in the controller's configuration image. A test fills a Project in
 * memory, turns it into an image with build(), and compares slices taken by bytesAt() with hex
 * literals whose multi-byte numbers are little-endian. Most tables are chained by references: an
 * event entry holds the number of its first action and a count, and an action holds the number of
 * its first condition and a count. The order in which records are appended therefore decides the
 * numbers expected here. Numbers a controller family does not have must leave their field or entry
 * empty and appear in fieldProblems(), which the configuration check repeats as its message.
 */
#include "images/projectstruct.h"
#include "images/projectstructtesthelpers.h"
#include "images/projectstruct515.h"
#include "images/projectstructfactory.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

#include <climits>
#include <memory>

using namespace projectstructtest;

namespace {

// Puts the actions into a power-on event before handing it to the project. The returned pointer is
// shared with the project, so a caller can still change the event, as the keyboard tests do with
// setName(), as long as that happens before build(). With a single such event its actions are
// numbered from 0.
QSharedPointer<ProjectEvent> addEvent(Project& project, const QList<QSharedPointer<EventAction>>& actions = {})
{
    QSharedPointer<ProjectEvent> event(new ProjectEvent);
    event->setPowerOn();
    for (const auto& action : actions)
        event->addEventAction(action);
    project.addProjectEvent(event);
    return event;
}

// The position in the returned list is also the scene's position in the project, provided the
// project had no scenes before. That is what lets parameterAction() expect record 5 for scenes[5].
QList<QSharedPointer<ProjectScene>> addEditableScenes(Project& project, int count)
{
    QList<QSharedPointer<ProjectScene>> scenes;
    for (int i = 0; i < count; ++i) {
        scenes.append(QSharedPointer<ProjectScene>(new ProjectScene));
        scenes.last()->setEditable(true);
        project.addProjectScene(scenes.last());
    }
    return scenes;
}

// The scene has to belong to the project as well if the action is to name a record: a scene that
// was never added leaves the target at FFFFFFFF, as the "scene without record" row of
// actionTargets() shows.
QSharedPointer<EventAction> sceneAction(const QSharedPointer<ProjectScene>& scene, EventAction::ActionType type)
{
    QSharedPointer<EventAction> action(new EventAction);
    action->setAction(scene, type);
    return action;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row. Each test builds its own
// Project, so no test depends on what another left behind or on the order they run in.
class TestProjectStructEvents : public QObject
{
    Q_OBJECT

private slots:
    // An action record takes 9 bytes: type, four bytes of target, first condition, condition
    // count. A parameter shares the target's four bytes: the scene number keeps the low 16 bits,
    // and the high half carries the parameter byte and a presence flag. Without the flag a reader
    // could not tell a parameter of 0 from no parameter.
    void parameterAction()
    {
        Project project(QStringLiteral("NV515"));
        // Six scenes are added so that the target is the last of them, number 5. With a single
        // scene the expected number would be 0, which could not be told from a field left at zero.
        const auto scenes = addEditableScenes(project, 6);
        const auto action = sceneAction(scenes[5], EventAction::SCENE_SET_V);
        action->setParameterEnabled(true);
        action->setParameter(200);
        addEvent(project, {action});
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kActions, 9), hex("07"     // SCENE_SET_V
                                                 "0500"   // scene record 5, low half
                                                 "C8"     // parameter 200
                                                 "01"     // parameter present
                                                 "0000"   // first condition
                                                 "0000")); // no condition
        // An event reference takes 8 bytes: first action number, action count and four more bytes
        // that are zero here. This one reads first action 0, count 1.
        QCOMPARE(bytesAt(*b, kPowerOnEvent, 8), hex("0000 0100 00000000"));
    }

    // Each row pairs a kind, which the switch in actionTargets() turns into an action, with the
    // full 9-byte record it must give. An action with nothing to point at has FFFFFFFF as its
    // target, since 0 would be the number of the first record.
    void actionTargets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("record");
        // The low half of the target is the signal and the high half the panel. Addressing all
        // panels writes FFFF as the panel, so the panel 5 passed by case 0 leaves no trace; signal
        // 3 gives 0300.
        QTest::newRow("panel signal to all panels") << 0 << hex("2C 0300FFFF 0000 0000");
        QTest::newRow("panel signal to panel 2") << 1 << hex("2C 07000200 0000 0000");
        // Low half diode 4, high half the mode: 3 for a long blink. The type byte is 44 whatever
        // the mode is, so the mode has to be read from the target.
        QTest::newRow("keyboard diode blink long") << 2 << hex("44 04000300 0000 0000");
        QTest::newRow("scene without record") << 3 << hex("01 FFFFFFFF 0000 0000");
        QTest::newRow("program dec master") << 4 << hex("1B FFFFFFFF 0000 0000");
        QTest::newRow("status without status") << 5 << hex("27 FFFFFFFF 0000 0000");
        QTest::newRow("DMX transmit off") << 6 << hex("2B FFFFFFFF 0000 0000");
        QTest::newRow("no action") << 7 << hex("00 FFFFFFFF 0000 0000");
    }

    void actionTargets()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, record);
        Project project(QStringLiteral("NV515"));
        QSharedPointer<EventAction> action(new EventAction);
        switch (kind) {
        case 0:
            action->setPanelAction(5, 3, true);
            break;
        case 1:
            action->setPanelAction(2, 7, false);
            break;
        case 2:
            action->setKeyboardAction(4, EventAction::KEYBOARD_DIODE_BLINK_LONG);
            break;
        case 3:
            // This scene is created on the spot and never added to the project, so it has no
            // number to write. The action type is still stored as 01.
            action->setAction(QSharedPointer<ProjectScene>(new ProjectScene), EventAction::SCENE_ON);
            break;
        case 4:
            // The typed null pointer selects the overload for programs. The action keeps its type,
            // 1B, and its target stays FFFFFFFF.
            action->setAction(QSharedPointer<ProjectProgram>(), EventAction::PROGRAM_DEC_MASTER);
            break;
        case 5:
            action->setAction(EventAction::STATUS_ON);
            break;
        case 6:
            action->setAction(EventAction::DMX_TRANSMIT_OFF);
            break;
        // Kind 7 leaves the action as constructed: type 00 and an empty target. It still takes up
        // a record in the table.
        default:
            break;
        }
        addEvent(project, {action});
        QCOMPARE(bytesAt(*build(project), kActions, 9), record);
    }

    // A keyboard diode is one the family has, counted from 0: the last is written with its
    // mode, one past it is named by the event and the number as the editor shows it (from
    // 1) beside the stored one, and the action's target stays empty. A family without
    // keyboards has the first diode alone, as its editor offers it.
    void keyboardDiodesOfTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("diode");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("named");
        using A = EventAction;
        const QString nv515 = QStringLiteral("NV515");
        const QString nv296 = QStringLiteral("NV296");
        const QString nv517 = QStringLiteral("NV517");
        const QByteArray none = hex("FFFFFFFF");
        // Builds the expected message from the stored diode, counted from 0, and the family's last
        // diode. Adding 1 is done in 64 bits because the rows go to the limits of an int; diode -1
        // is shown as 0, and last 255 becomes "1 to 256".
        const auto refused = [](int diode, const char* family, int last) {
            return QStringLiteral("event \"Keys\": action's diode number %1 (stored %2) names no keyboard diode of an "
                                  "%3 (1 to %4)")
                .arg(qint64(diode) + 1)
                .arg(diode)
                .arg(QLatin1String(family))
                .arg(last + 1);
        };
        QTest::newRow("first diode on") << nv515 << int(A::KEYBOARD_DIODE_ON) << 0 << hex("0000 0100") << "";
        // The highest diode an NV515 accepts: 255 is written FF00, and the off mode is 0000. The
        // next row goes one past it.
        QTest::newRow("last diode off") << nv515 << int(A::KEYBOARD_DIODE_OFF) << 255 << hex("FF00 0000") << "";
        QTest::newRow("diode past the family's")
            << nv515 << int(A::KEYBOARD_DIODE_BLINK_SHORT) << 256 << none << refused(256, "NV515", 255);
        // 65535 would still fit the 16-bit diode field, so a check of the field's width alone
        // would let it through. The limit has to be the family's.
        QTest::newRow("diode 65535") << nv515 << int(A::KEYBOARD_DIODE_ON) << 65535 << none << refused(65535, "NV515", 255);
        // Cut to 16 bits, 65536 would become 0 and switch the first diode. INT_MIN has the same
        // low half, and -1 would turn into 65535, so the range has to be checked on the full int
        // before the number is narrowed.
        QTest::newRow("diode 65536") << nv515 << int(A::KEYBOARD_DIODE_ON) << 65536 << none << refused(65536, "NV515", 255);
        QTest::newRow("diode -1") << nv515 << int(A::KEYBOARD_DIODE_ON) << -1 << none << refused(-1, "NV515", 255);
        QTest::newRow("diode at int min") << nv515 << int(A::KEYBOARD_DIODE_ON) << INT_MIN << none
                                          << refused(INT_MIN, "NV515", 255);
        // The last diode depends on the family: 1023 on an NV296, written FF03, while an NV515
        // stops at 255.
        QTest::newRow("NV296 last diode") << nv296 << int(A::KEYBOARD_DIODE_BLINK_LONG) << 1023 << hex("FF03 0300")
            << "";
        QTest::newRow("NV296 diode past the family's")
            << nv296 << int(A::KEYBOARD_DIODE_ON) << 1024 << none << refused(1024, "NV296", 1023);
        QTest::newRow("NV517 diode") << nv517 << int(A::KEYBOARD_DIODE_BLINK_LONG) << 0 << hex("0000 0300") << "";
        // With one diode on the NV517, number 1 is already past the end, and the message reads "(1
        // to 1)".
        for (const int diode : {1, 65535})
            QTest::addRow("NV517 diode %d", diode)
                << nv517 << int(A::KEYBOARD_DIODE_ON) << diode << none << refused(diode, "NV517", 0);
    }

    // The project's family and the device passed to build() have to agree, because the limits and
    // the table offsets differ between families. The action table is found through layout() for
    // that reason, not through the fixed offset used by the tests that run on the NV515 alone.
    void keyboardDiodesOfTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(int, diode);
        QFETCH(QByteArray, target);
        QFETCH(QString, named);
        Project project(family);
        QSharedPointer<EventAction> action(new EventAction);
        action->setKeyboardAction(diode, EventAction::ActionType(type));
        // The name is set after the event was added, which works because the project shares the
        // object. The refusal message quotes this name.
        addEvent(project, {action})->setName(QStringLiteral("Keys"));
        const auto b = build(project, family == QLatin1String("NV296")   ? DEVICE_NV296_MASTER
                                      : family == QLatin1String("NV517") ? DEVICE_NV517
                                                                         : DEVICE_NV515);
        QCOMPARE(b->fieldProblems(), named.isEmpty() ? QStringList() : QStringList{named});
        // The type byte 44 is expected for refused rows too: a refusal empties the target and
        // leaves the action in its place, so the numbers of the actions after it do not move.
        QCOMPARE(bytesAt(*b, b->layout().actions, 5), hex("44") + target);
        // The window's check says it as the send refuses it.
        const QString message = ProjectStruct::checkConfigurationMessage(b->checkConfiguration(nullptr), b->fieldProblems());
        QCOMPARE(message, named.isEmpty() ? QStringLiteral("Configuration verified successfully.")
                                          : QStringLiteral("Configuration verification failed.\n-") + named);
    }

    // A refusal is said once in the check, however many records carry the number: the
    // same diode in the actions of one event, one of each mode.
    void eachRefusalIsSaidOnce()
    {
        // The four actions are four separate records that differ in their mode, yet the text of
        // their refusal is the same: event, shown number 257, stored number 256 and family.
        // fieldProblems() itself must hold that line once, not just the message composed from it.
        Project project(QStringLiteral("NV515"));
        QList<QSharedPointer<EventAction>> actions;
        for (const auto type : {EventAction::KEYBOARD_DIODE_ON, EventAction::KEYBOARD_DIODE_OFF,
                                EventAction::KEYBOARD_DIODE_BLINK_SHORT, EventAction::KEYBOARD_DIODE_BLINK_LONG}) {
            actions.append(QSharedPointer<EventAction>(new EventAction));
            actions.last()->setKeyboardAction(256, type);
        }
        addEvent(project, actions)->setName(QStringLiteral("Keys"));
        const auto b = build(project);
        const QString line = QStringLiteral("event \"Keys\": action's diode number 257 (stored 256) names no keyboard "
                                            "diode of an NV515 (1 to 256)");
        QCOMPARE(b->fieldProblems(), QStringList{line});
        QCOMPARE(ProjectStruct::checkConfigurationMessage(b->checkConfiguration(nullptr), b->fieldProblems()),
                 QStringLiteral("Configuration verification failed.\n-") + line);
    }

    // A condition record takes 5 bytes: a kind and four bytes of data. The three actions give one,
    // two and no conditions, so the first-condition numbers of the actions must run 0, 1, 3.
    void conditions()
    {
        Project project(QStringLiteral("NV515"));
        QList<QSharedPointer<ProjectStatus>> statuses;
        // The numbers are neither sorted nor equal to the positions in the list, so the test tells
        // them apart: the status at position 0 must be written as 4. Status 9 has no action
        // referring to it and so gives no condition.
        for (int n : {4, 9, 2}) {
            statuses.append(QSharedPointer<ProjectStatus>(new ProjectStatus(n)));
            project.addProjectStatus(statuses.last());
        }
        const auto scenes = addEditableScenes(project, 1);
        const auto first = sceneAction(scenes[0], EventAction::SCENE_ON);
        first->setTimeFrom(EventAction::Sunrise, QTime(6, 0));
        first->setTimeTo(EventAction::Time, QTime(22, 30));
        const auto second = sceneAction(scenes[0], EventAction::SCENE_OFF);
        // The statuses are set in the opposite order to the project's list. The image must follow
        // the list, so 4 comes before 2 in the bytes below.
        second->setStatus(statuses[2], EventAction::WhenUnset);
        second->setStatus(statuses[0], EventAction::WhenSet);
        const auto third = sceneAction(scenes[0], EventAction::SCENE_TOGGLE);
        third->setTimeFrom(EventAction::Time, QTime(8, 5));
        third->setTimeTo(EventAction::None, QTime());
        addEvent(project, {first, second, third});
        const auto b = build(project);
        // Sunrise to a time: kind 2, the start time the model does not keep packs as FF.
        QCOMPARE(bytesAt(*b, kConditions, 5), hex("02 FF FF 16 1E"));
        // Statuses in the project's list order: 4 set, then 2 unset.
        QCOMPARE(bytesAt(*b, kConditions + 5, 10), hex("07 04000000 08 02000000"));
        // First condition 0, count 1, for the time window. The next action starts at 1 with a
        // count of 2, its two status conditions.
        QCOMPARE(bytesAt(*b, kActions + 5, 4), hex("0000 0100"));
        QCOMPARE(bytesAt(*b, kActions + 9 + 5, 4), hex("0100 0200"));
        // A one-sided window gives no condition; the first index still moves on.
        QCOMPARE(bytesAt(*b, kActions + 18 + 5, 4), hex("0300 0000"));
    }

    // Follows the action numbering across several kinds of event. The two power-on events take
    // actions 0 and 1, the internal event none, digital input 3 takes action 2 and the held input
    // action 3. An event table entry is right only if this running number is right, so adding an
    // event in the middle changes the bytes expected after it.
    void eventTablesAndCounters()
    {
        Project project(QStringLiteral("NV515"));
        const auto scenes = addEditableScenes(project, 1);
        const auto powerOn1 = addEvent(project, {sceneAction(scenes[0], EventAction::SCENE_ON)});
        const auto powerOn2 = addEvent(project, {sceneAction(scenes[0], EventAction::SCENE_OFF)});
        QSharedPointer<ProjectEvent> internal(new ProjectEvent);
        // The internal event is left without actions on purpose: its entry must be written all the
        // same, with first number 2 and count 0, and must not use up an action number.
        internal->setInternal();
        project.addProjectEvent(internal);
        QSharedPointer<ProjectEvent> input(new ProjectEvent);
        // An entry of the digital table takes 16 bytes, two references of 8 bytes: the first for
        // the input going on, the second for off. Here the first half stays FF, which marks it as
        // empty.
        input->setDigitalInput(3, ProjectEvent::Off);
        input->addEventAction(sceneAction(scenes[0], EventAction::SCENE_SOLO));
        project.addProjectEvent(input);
        QSharedPointer<ProjectEvent> held(new ProjectEvent);
        // The entry has halves for on and off but none for a continuing input, so the 16 bytes of
        // entry 4 stay FF while the actions are still numbered and stored.
        held->setDigitalInput(4, ProjectEvent::Continue);
        held->addEventAction(sceneAction(scenes[0], EventAction::SCENE_SOLO));
        project.addProjectEvent(held);
        const auto b = build(project);
        Q_UNUSED(powerOn1)
        Q_UNUSED(powerOn2)
        // Both power-on events get action records; the entry names the second.
        QCOMPARE(bytesAt(*b, kPowerOnEvent, 8), hex("0100 0100 00000000"));
        // An event without actions: the index the next action would get, count 0.
        QCOMPARE(bytesAt(*b, kInternalEventRefs, 8), hex("0200 0000 00000000"));
        // Digital input 3 off: second half of entry 3.
        QCOMPARE(bytesAt(*b, kDigitalEvents + 16 * 3, 16), hex("FFFFFFFFFFFFFFFF 0200 0100 00000000"));
        // A held input gets its actions but no entry.
        QCOMPARE(bytesAt(*b, kDigitalEvents + 16 * 4, 16), QByteArray(16, char(0xFF)));
        // Record 3 is the held input's action, type 03 for SCENE_SOLO. This shows that it was
        // written even though no entry refers to it.
        QCOMPARE(bytesAt(*b, kActions + 9 * 3, 1), hex("03"));
    }

    // A time event takes 23 bytes. Minutes, hours, days and months are bit sets in which value n
    // is bit n % 8 of byte n / 8: minute 59 is bit 3 of byte 7, so 08. The year is a plain 16-bit
    // number, 2031 = 07EF, and the last two bytes are flags saying which lists are in use.
    void timeEventRecords()
    {
        Project project(QStringLiteral("NV515"));
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setTimeEventHours(QList<int>{0, 23});
        event->setTimeEventMinutes(QList<int>{59});
        // Weekdays use the same rule within one byte: bits 1 and 7 give 02 + 80 = 82. Months count
        // from 0, so 0 and 11 are the first and the last of the year.
        event->setTimeEventDaysOfWeek(QList<int>{1, 7});
        event->setTimeEventDaysOfMonth(QList<int>{31});
        event->setTimeEventMonths(QList<int>{0, 11});
        event->setTimeEventYears(QList<int>{2031});
        event->setSunset();
        project.addProjectEvent(event);
        QSharedPointer<ProjectEvent> plain(new ProjectEvent);
        // -1 means the field is not given. Its bits stay zero and its flag stays clear, so the
        // event is not tied to any value of that field.
        plain->setTimeEvent(12, -1, -1, -1, -1, -1);
        project.addProjectEvent(plain);
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kTimeEvents, 23), hex("0000000000000008"  // minute 59
                                                     "01008000"          // hours 0 and 23
                                                     "00000080"          // day 31
                                                     "0108"              // months 0 and 11
                                                     "EF07"              // year 2031
                                                     "82"                // weekdays 1 and 7
                                                     "7F01"));           // all lists, year, in use, sunset
        // Hour 12 is bit 4 of the second hour byte, hence 0010. The flags are 42: one bit for the
        // hours list and one that marks the record as in use.
        QCOMPARE(bytesAt(*b, kTimeEvents + 23, 23), hex("0000000000000000 00100000 00000000 0000 0000 00 4200"));
        // The third record belongs to no event. Its flag bytes must be zero, since the in-use bit
        // is what separates a free record from a filled one.
        QCOMPARE(bytesAt(*b, kTimeEvents + 46 + 21, 2), hex("0000"));
        // The second time event has no actions, and neither has the first, so its reference is
        // first action 0, count 0. Its event number, 1, is its position among the time events.
        QCOMPARE(bytesAt(*b, kTimeEventRefs + 8, 8), hex("0000 0000 00000000"));
        QCOMPARE(b->getEventNumber(plain), 1);
    }

    // The delay, added here before the sequence, takes action 0, and the three steps take actions
    // 1 to 3. Times are 32-bit milliseconds: 1.5 s is 1500 = 05DC, stored DC050000.
    void delaysAndSequences()
    {
        Project project(QStringLiteral("NV515"));
        const auto scenes = addEditableScenes(project, 1);
        QSharedPointer<ProjectDelay> delay(new ProjectDelay);
        delay->setDelayTime(QTime(0, 0, 1, 500));
        delay->addEventAction(sceneAction(scenes[0], EventAction::SCENE_ON));
        project.addProjectDelay(delay);
        QSharedPointer<ProjectSequence> sequence(new ProjectSequence);
        sequence->setLooped(true);
        // A step's delay is written into the record of the step after it, as a wait before that
        // step, and the first record waits 0. The steps' 1000, 2000 and 3000 ms so become waits of
        // 0, 1000 and 2000, and the last step's 3000 appears in none of the three.
        for (int ms : {1000, 2000, 3000}) {
            QSharedPointer<ProjectSequenceStep> step(new ProjectSequenceStep);
            step->setDelayTime(QTime::fromMSecsSinceStartOfDay(ms));
            step->addEventAction(sceneAction(scenes[0], EventAction::SCENE_OFF));
            sequence->addSequenceStep(step);
        }
        project.addProjectSequence(sequence);
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kDelayTimes, 4), hex("DC050000"));
        QCOMPARE(bytesAt(*b, kDelayEvents, 8), hex("0000 0100 00000000"));
        // A sequence record refers to its steps as an event refers to its actions: first step 0,
        // count 3, followed by the loop flag.
        QCOMPARE(bytesAt(*b, kSequences, 5), hex("0000 0300 01"));
        QCOMPARE(bytesAt(*b, kSequenceSteps, 24), hex("00000000 0100 0100"    // waits 0
                                                        "E8030000 0200 0100"    // then 1000
                                                        "D0070000 0300 0100")); // then 2000
    }

    // One event with one action is used in three places: as the event of a program step, in the
    // project's event list and as the program's chain event. Its action is written anew for each
    // use, so the three references name actions 0, 1 and 2. Sharing one run between them, or
    // writing them in another order, would change these bytes.
    void chainAndStepEvents()
    {
        Project project(QStringLiteral("NV515"));
        const auto scenes = addEditableScenes(project, 1);
        QSharedPointer<ProjectEvent> chain(new ProjectEvent);
        chain->setInternal();
        chain->addEventAction(sceneAction(scenes[0], EventAction::SCENE_ON));
        project.addProjectEvent(chain);
        QSharedPointer<ProjectProgram> program(new ProjectProgram);
        program->setForceSend(true);
        program->setChainEvent(chain);
        QSharedPointer<ProgramStep> step(new ProgramStep);
        step->setProjectEvent(chain);
        program->addStep(step);
        project.addProjectProgram(program);
        const auto b = build(project);
        // The step's event comes first, then the event list, then the chain: three runs.
        const QByteArray steps(b->getProgramSteps(), b->getProgramStepsSize());
        // The step's event reference lies 522 bytes into the step's record. It has the same 8-byte
        // form as the references in the event tables.
        QCOMPARE(steps.mid(512 + 10, 8), hex("0000 0100 00000000"));
        QCOMPARE(bytesAt(*b, kInternalEventRefs, 8), hex("0100 0100 00000000"));
        QCOMPARE(bytesAt(*b, kProgramChains, 8), hex("0200 0100 00000000"));
    }

    // Covers the records of the controller's own inputs: digital settings in 4 bytes, analog
    // settings in 5, analog filters in 9, and the ranges of an analog input in tables of their
    // own. The inputs set up here are the master driver's, which the project already owns.
    void inputRecords()
    {
        Project project(QStringLiteral("NV515"));
        const QSharedPointer<Driver> master = project.getSystemSettings()->getMasterDriver();
        // Digital input 0 ignored without repeat; 1 normally closed repeating every 500 ms.
        master->getDigitalInput(0)->setConfig(DigitalInputConfig::Ignore);
        master->getDigitalInput(0)->setPressRepeat(false);
        master->getDigitalInput(1)->setConfig(DigitalInputConfig::NormalClose);
        master->getDigitalInput(1)->setPressRepeat(true);
        master->getDigitalInput(1)->setPressRepeatTime(500);
        // Analog input 0: on/off with the defaults; 1: a value on line 1, address 10.
        master->getAnalogInput(0)->setMode(AnalogInputConfig::OnOff);
        master->getAnalogInput(1)->setMode(AnalogInputConfig::Value);
        master->getAnalogInput(1)->setOutDmxLine(1);
        master->getAnalogInput(1)->setOutAddress(10);
        master->getAnalogInput(1)->setMergeMode(AnalogInputConfig::LastWins);
        // Analog input 2: three ranges, the second without events.
        const QSharedPointer<AnalogInputConfig> ranges = master->getAnalogInput(2);
        ranges->setMode(AnalogInputConfig::Multirange);
        QSharedPointer<ProjectEvent> in(new ProjectEvent);
        in->setInternal();
        // The event is attached to the first range and is not passed to addProjectEvent() in this
        // test. Its action is still written, as action 0, because the range refers to it.
        in->addEventAction(QSharedPointer<EventAction>(new EventAction));
        for (int r = 0; r < 3; ++r) {
            QSharedPointer<AnalogInputZoneConfig> range(new AnalogInputZoneConfig);
            // The ranges are 0 to 50, 80 to 130 and 160 to 210. Written as pairs of low and high
            // bytes they give 00 32, 50 82 and A0 D2.
            range->setRange(r * 80, r * 80 + 50);
            if (r == 0)
                range->setInEvent(in);
            ranges->addMultizone(range);
        }
        // Analog input 3 is taken out of the module.
        master->getAnalogInputs()->removeInput();
        // The removal above leaves three built-in analog inputs. The fourth must keep its place in
        // the tables and read as unused, so that records found by input number do not shift.
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kDigitalInputs, 8), hex("02 00 FA00"    // ignored, no repeat, 250 ms
                                                       "00 01 F401")); // normally closed, repeat, 500 ms
        QCOMPARE(bytesAt(*b, kAnalogInputs, 5), hex("01 55 AA 00 00"));
        QCOMPARE(bytesAt(*b, kAnalogInputs + 5, 4), hex("04 0A02 00"));
        // For an input with ranges, the bytes after the mode refer to the range table: first range
        // 0, count 3.
        QCOMPARE(bytesAt(*b, kAnalogInputs + 10, 4), hex("02 00 03 00"));
        QCOMPARE(bytesAt(*b, kMultizoneRanges, 6), hex("00 32 50 82 A0 D2"));
        // A range has two references of 8 bytes, for entering and for leaving it. The first range
        // has an event for entering; a side without an event has first action FFFF and count 0,
        // since 0 alone would name a real action.
        QCOMPARE(bytesAt(*b, kMultizoneEvents, 16), hex("0000 0100 00000000 FFFF 0000 00000000"));
        QCOMPARE(bytesAt(*b, kMultizoneEvents + 16, 16), hex("FFFF 0000 00000000 FFFF 0000 00000000"));
        QCOMPARE(b->getEventNumber(in), 0); // its internal-event number comes first
        // Absent built-in input: only the use byte of the filter, and mode 0.
        QCOMPARE(bytesAt(*b, kAnalogFilters + 27, 9), hex("FFFFFFFFFFFFFFFF 00"));
        QCOMPARE(bytesAt(*b, kAnalogInputs + 15, 1), hex("00"));
        // A present input's filter: 10 ms, one sample, no filter, in use.
        QCOMPARE(bytesAt(*b, kAnalogFilters, 9), hex("0A000000 0100 00 FF 01"));
    }

    // A loop's record takes 30 bytes. Input, output and setpoint each have a type byte followed by
    // a 16-bit number, then come five 32-bit floats. Numbers are counted from 1 in the model and
    // from 0 in the image, so default input 1 is written 0000 and setpoint 2 is written 0100.
    void pidRecords_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("defaults") << 0
                                  << hex("00"         // inactive
                                         "00"         // input: DMX input
                                         "0000"       // input 1
                                         "01"         // DMX output, not direct
                                         "0000"       // output 1
                                         "00"         // setpoint: DMX input
                                         "0100"       // setpoint 2
                                         "CDCCCC3D"   // kp 0.1
                                         "CDCC4C3E"   // ki 0.2
                                         "CDCC4C3D"   // kd 0.05
                                         "00007F43"   // anti-windup high 255
                                         "00000000"); // anti-windup low 0
        // External analog input 1 follows the four built-in ones, so it is written as 1 - 1 + 4 =
        // 4. The constant setpoint is a level, not a number to count from 0, and so 200 stays C8.
        // The control output drops the 9 that the loop holds and writes 0000.
        QTest::newRow("external input, constant, control")
            << 1 << hex("01 01 0400 02 0000 04 C800 CDCCCC3D CDCC4C3E CDCC4C3D 00007F43 00000000");
    }

    void pidRecords()
    {
        QFETCH(int, variant);
        QFETCH(QByteArray, record);
        Project project(QStringLiteral("NV515"));
        QVERIFY(project.getPIDControllerCount() > 0);
        const QSharedPointer<PIDController> pid = project.getPIDControllerAt(0);
        if (variant == 1) {
            pid->setActive(true);
            pid->setInputType(PIDController::ExternalAnalog_Input);
            pid->setInputValue(1);
            pid->setSetpointType(PIDController::Constant);
            pid->setSetpointValue(200);
            pid->setOutputType(PIDController::Control_Output);
            pid->setOutputValue(9);
        }
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kPid, 30), record);
        controllerConfig_t direct;
        // The static function that fills a single record must give the same 30 bytes as the whole
        // image, so the two ways of writing a loop cannot drift apart.
        ProjectStruct515NS::genControllerConfig(&direct, pid, &project);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&direct), 30), record);
    }

    // Sixteen records of 30 bytes stay at the fill value FF in an NV517 image, rather than being
    // written with the defaults of the project's loops.
    void pidRecordsOfTheNV517StayFilled()
    {
        Project project(QStringLiteral("NV517"));
        QCOMPARE(bytesAt(*build(project, DEVICE_NV517), 0x94DCF, 30 * 16), QByteArray(30 * 16, char(0xFF)));
    }

    // An input event is placed at the slot of the input it names, and only of an input (and
    // keyboard) the family has: a number at an int's limits, or one past the family's, gives
    // no entry anywhere (never another input's, never a wrapped one) and the check says so.
    void inputEventSlots_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("slot"); // the entry of the type's table; -1: none
        QTest::addColumn<QString>("named"); // the refusal, after the event's name; empty: none
        using E = ProjectEvent;
        const QString nv515 = QStringLiteral("NV515");
        const QString nv296 = QStringLiteral("NV296");
        const QString nv517 = QStringLiteral("NV517");
        QTest::newRow("keyboard 0, key 0") << nv515 << int(E::KeyboardKey) << 0 << 0 << 16 << "";
        QTest::newRow("keyboard 3, key 0") << nv515 << int(E::KeyboardKey) << 3 << 0 << 64 << "";
        QTest::newRow("last key of the last keyboard") << nv515 << int(E::KeyboardKey) << 15 << 15 << 271 << "";
        // Wrapped in 32 bits these would land on the controller's own digital input 1.
        QTest::newRow("keyboard at int max") << nv515 << int(E::KeyboardKey) << INT_MAX << 0 << -1
            << "source number 2147483647 names no keyboard of an NV515 (0 to 15)";
        // The smallest positive keyboard number that wraps round: 16 + 16 * 268435455 is exactly 2
        // to the power of 32, so slot 0 in 32 bits. The range has to be checked before the slot is
        // computed, as the result alone looks valid.
        QTest::newRow("keyboard 268435455") << nv515 << int(E::KeyboardKey) << 268435455 << 0 << -1
            << "source number 268435455 names no keyboard of an NV515 (0 to 15)";
        QTest::newRow("keyboard -1") << nv515 << int(E::KeyboardKey) << -1 << 0 << -1
            << "source number -1 names no keyboard of an NV515 (0 to 15)";
        QTest::newRow("keyboard at int min") << nv515 << int(E::KeyboardKey) << INT_MIN << 15 << -1
            << "source number -2147483648 names no keyboard of an NV515 (0 to 15)";
        QTest::newRow("keyboard past the family's") << nv515 << int(E::KeyboardKey) << 16 << 0 << -1
            << "source number 16 names no keyboard of an NV515 (0 to 15)";
        // Key 16 of keyboard 0 would be key 0 of keyboard 1.
        QTest::newRow("key past a keyboard's") << nv515 << int(E::KeyboardKey) << 0 << 16 << -1
            << "input number 17 (stored 16) names no key of a keyboard of an NV515 (1 to 16)";
        // The message shows the number counted from 1 beside the stored one. Here the shown
        // number, 2147483648, no longer fits an int, so adding the 1 takes a wider type. Keyboards
        // are shown as stored, counted from 0, and have no second number.
        QTest::newRow("key at int max") << nv515 << int(E::KeyboardKey) << 0 << INT_MAX << -1
            << "input number 2147483648 (stored 2147483647) names no key of a keyboard of an NV515 (1 to 16)";
        QTest::newRow("NV296 last keyboard") << nv296 << int(E::KeyboardKey) << 63 << 15 << 1039 << "";
        QTest::newRow("NV296 keyboard past the family's") << nv296 << int(E::KeyboardKey) << 64 << 0 << -1
            << "source number 64 names no keyboard of an NV296 (0 to 63)";
        QTest::newRow("NV517 has no keyboard") << nv517 << int(E::KeyboardKey) << 0 << 0 << -1
            << "source number 0 names no keyboard: an NV517 has none";
        QTest::newRow("last slider of the last keyboard") << nv515 << int(E::KeyboardSlider) << 15 << 3 << 67 << "";
        QTest::newRow("slider's keyboard -1") << nv515 << int(E::KeyboardSlider) << -1 << 0 << -1
            << "source number -1 names no keyboard of an NV515 (0 to 15)";
        // Wrapped in 32 bits, 4 + 4 * INT_MAX + 3 comes to 3, the slot of built-in analog input 4.
        QTest::newRow("slider's keyboard at int max") << nv515 << int(E::KeyboardSlider) << INT_MAX << 3 << -1
            << "source number 2147483647 names no keyboard of an NV515 (0 to 15)";
        QTest::newRow("slider past a keyboard's") << nv515 << int(E::KeyboardSlider) << 0 << 4 << -1
            << "input number 5 (stored 4) names no slider of a keyboard of an NV515 (1 to 4)";
        QTest::newRow("digital input 16") << nv515 << int(E::DigitalInput) << 0 << 15 << 15 << "";
        QTest::newRow("digital input 17") << nv515 << int(E::DigitalInput) << 0 << 16 << -1
            << "input number 17 (stored 16) names no built-in digital input of an NV515 (1 to 16)";
        QTest::newRow("digital input at int min") << nv515 << int(E::DigitalInput) << 0 << INT_MIN << -1
            << "input number -2147483647 (stored -2147483648) names no built-in digital input of an NV515 (1 to 16)";
        QTest::newRow("last external digital input") << nv515 << int(E::ExternalDigitalInput) << 0 << 255 << 271 << "";
        QTest::newRow("external digital input at int max") << nv515 << int(E::ExternalDigitalInput) << 0 << INT_MAX << -1
            << "input number 2147483648 (stored 2147483647) names no external digital input of an NV515 (1 to 256)";
        // Counted from the start of the external inputs at 16, -16 would give slot 0, the first
        // built-in input. The row for external analog input -4 does the same with the 4 built-in
        // analog inputs.
        QTest::newRow("external digital input -16") << nv515 << int(E::ExternalDigitalInput) << 0 << -16 << -1
            << "input number -15 (stored -16) names no external digital input of an NV515 (1 to 256)";
        QTest::newRow("analog input 4") << nv515 << int(E::AnalogInput) << 0 << 3 << 3 << "";
        QTest::newRow("analog input 5") << nv515 << int(E::AnalogInput) << 0 << 4 << -1
            << "input number 5 (stored 4) names no built-in analog input of an NV515 (1 to 4)";
        QTest::newRow("last external analog input") << nv515 << int(E::ExternalAnalogInput) << 0 << 63 << 67 << "";
        QTest::newRow("external analog input at int max") << nv515 << int(E::ExternalAnalogInput) << 0 << INT_MAX << -1
            << "input number 2147483648 (stored 2147483647) names no external analog input of an NV515 (1 to 64)";
        QTest::newRow("external analog input -4") << nv515 << int(E::ExternalAnalogInput) << 0 << -4 << -1
            << "input number -3 (stored -4) names no external analog input of an NV515 (1 to 64)";
        QTest::newRow("NV296 last external analog input") << nv296 << int(E::ExternalAnalogInput) << 0 << 255 << 259
            << "";
        QTest::newRow("last DMX input") << nv515 << int(E::DMXinput) << 0 << 511 << 511 << "";
        QTest::newRow("Modbus input at int max") << nv515 << int(E::ModbusInput) << 0 << INT_MAX << -1
            << "input number 2147483648 (stored 2147483647) names no Modbus input of an NV515 (1 to 512)";
        // The NV517's one input table: a DMX input would fire as the Modbus input of its number.
        QTest::newRow("NV517 Modbus input") << nv517 << int(E::ModbusInput) << 0 << 5 << 5 << "";
        QTest::newRow("NV517 has no DMX input") << nv517 << int(E::DMXinput) << 0 << 5 << -1
            << "input number 6 (stored 5) names no DMX input channel: an NV517 has none";
        QTest::newRow("NV517 has no external analog input") << nv517 << int(E::ExternalAnalogInput) << 0 << 5 << -1
            << "input number 6 (stored 5) names no external analog input: an NV517 has none";
    }

    // Writes one event with one action and checks all the input tables at once, so an entry in the
    // wrong table or slot fails as surely as an absent one.
    void inputEventSlots()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(int, input);
        QFETCH(int, slot);
        QFETCH(QString, named);
        Project project(family);
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(QStringLiteral("Trigger"));
        // Sets type, state, source and input in one call, which lets the rows supply numbers far
        // outside any family's range. The state is On, so the entry expected is the first half of
        // its slot.
        event->restoreTrigger(ProjectEvent::Driver, ProjectEvent::EventType(type), ProjectEvent::On, source, input);
        event->addEventAction(QSharedPointer<EventAction>(new EventAction));
        project.addProjectEvent(event);
        const device_type_e device = family == QLatin1String("NV296")   ? DEVICE_NV296_MASTER
                                     : family == QLatin1String("NV517") ? DEVICE_NV517
                                                                        : DEVICE_NV515;
        const auto b = build(project, device);
        const ProjectStructLayout& layout = b->layout();
        // The digital table serves built-in inputs, external inputs and keyboard keys alike, and
        // so is the default. The switch changes it for the types kept in another table.
        int table = layout.digitalEvents;
        int entries = layout.digitalEventCount;
        switch (ProjectEvent::EventType(type)) {
        case ProjectEvent::AnalogInput:
        case ProjectEvent::ExternalAnalogInput:
        case ProjectEvent::KeyboardSlider:
            table = layout.analogEvents;
            entries = layout.analogEventCount;
            break;
        case ProjectEvent::DMXinput:
            table = layout.dmxEvents;
            entries = layout.dmxEventCount;
            break;
        case ProjectEvent::ModbusInput:
            table = layout.modbusEvents;
            entries = layout.modbusEventCount;
            break;
        default:
            break;
        }
        // Every input table of the image: the event's one entry, or none at all.
        const int inputTables = layout.digitalEvents;
        const int inputTablesEnd = layout.programChainEvents;
        // Taking the real slice first gives an array of the right length for this family; the fill
        // then replaces its content, so nothing of the built image is left in the expected value.
        QByteArray expected = bytesAt(*b, inputTables, inputTablesEnd - inputTables);
        expected.fill(char(0xFF));
        if (slot >= 0) {
            // Confirms that the slot lies inside the table of its type. Without it a slot past the
            // end would place the expected bytes in the table that follows.
            QVERIFY(slot < entries);
            expected.replace(table - inputTables + 16 * slot, 8, hex("0000 0100 00000000"));
        }
        QCOMPARE(bytesAt(*b, inputTables, inputTablesEnd - inputTables), expected);
        // Refused by the event's name and the number it holds, as the window's check says it.
        QCOMPARE(b->fieldProblems(), named.isEmpty() ? QStringList() : QStringList{QStringLiteral("event \"Trigger\": ") + named});
        QCOMPARE(ProjectStruct::checkConfigurationMessage(b->checkConfiguration(nullptr), b->fieldProblems()),
                 named.isEmpty() ? QStringLiteral("Configuration verified successfully.")
                                 : QStringLiteral("Configuration verification failed.\n-event \"Trigger\": ") + named);
        // Its action is written wherever the event goes.
        QCOMPARE(bytesAt(*b, layout.actions, 1), hex("00"));
    }

    // The output event of a PID loop is one of the family's loops: the last gets its entry,
    // one past it, or any on a family without loops, is named.
    void pidOutputEventsOfTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("loop");
        QTest::addColumn<QString>("named");
        QTest::newRow("last loop") << "NV515" << 15 << "";
        QTest::newRow("loop past the family's") << "NV515" << 16
            << "input number 17 (stored 16) names no PID controller of an NV515 (1 to 16)";
        QTest::newRow("loop -1") << "NV515" << -1
            << "input number 0 (stored -1) names no PID controller of an NV515 (1 to 16)";
        QTest::newRow("NV517 has no loop") << "NV517" << 0
            << "input number 1 (stored 0) names no PID controller: an NV517 has none";
    }

    // Entries for loop outputs take 8 bytes, a single reference, unlike the two-part entries of
    // the input tables. The event holds the loop counted from 0 and the message shows it from 1. A
    // refused row checks the whole table, so an entry at another loop's place would be noticed.
    void pidOutputEventsOfTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, loop);
        QFETCH(QString, named);
        Project project(family);
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(QStringLiteral("Loop"));
        event->restoreTrigger(ProjectEvent::Driver, ProjectEvent::ControllerOutput, ProjectEvent::On, 0, loop);
        event->addEventAction(QSharedPointer<EventAction>(new EventAction));
        project.addProjectEvent(event);
        const auto b = build(project, family == QLatin1String("NV517") ? DEVICE_NV517 : DEVICE_NV515);
        QCOMPARE(b->fieldProblems(), named.isEmpty() ? QStringList() : QStringList{QStringLiteral("event \"Loop\": ") + named});
        const ProjectStructLayout& layout = b->layout();
        if (named.isEmpty())
            QCOMPARE(bytesAt(*b, layout.controllerEvents + 8 * loop, 8), hex("0000 0100 00000000"));
        else
            QCOMPARE(bytesAt(*b, layout.controllerEvents, 8 * ProjectStructLayout::kControllerEvents),
                     QByteArray(8 * ProjectStructLayout::kControllerEvents, char(0xFF)));
    }

    // A PID loop's numbers are the family's, counted from 1, whatever the file held: at an
    // int's limits, below 1 or one past the family's they are named, by the number the
    // loop holds, and their field stays 0; the last of each kind is written.
    void pidNumbersOfTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("field"); // 0 input, 1 setpoint, 2 output
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("written"); // the field's bytes
        QTest::addColumn<QString>("named");      // the problem; empty: none
        using P = PIDController;
        const QString nv515 = QStringLiteral("NV515");
        const QString nv296 = QStringLiteral("NV296");
        // These numbers are already counted from 1 in the model, so the message shows the value as
        // the loop holds it, without the second, stored number that the event messages carry.
        const auto refused = [](const char* what, int value, const char* kind, const char* family, int last) {
            return QStringLiteral("PID controller 1: %1 %2 names no %3 of an %4 (1 to %5)")
                .arg(QLatin1String(what))
                .arg(value)
                .arg(QLatin1String(kind), QLatin1String(family))
                .arg(last);
        };
        // A refused number leaves 0000, and so does a valid 1. The bytes cannot tell the two
        // apart, so the problem text is the part that proves the refusal.
        const QByteArray zero = hex("0000");
        struct Kind
        {
            int type;
            const char* kind;
            int last515;
        };
        const Kind inputs[] = {{P::DMX_In_Input, "DMX input channel", 512},
                               {P::Analog_Input, "built-in analog input", 4},
                               {P::ExternalAnalog_Input, "external analog input", 64},
                               {P::Modbus_Input, "Modbus input", 512}};
        for (const Kind& input : inputs) {
            // For each kind the values just outside both ends are tried, 0 and last + 1, together
            // with -1 and the limits of an int. Input and setpoint accept the same kinds and get
            // the same rows; the wording of the message differs.
            for (const int value : {INT_MIN, -1, 0, input.last515 + 1, INT_MAX}) {
                QTest::addRow("input %s %d", input.kind, value)
                    << nv515 << 0 << input.type << value << zero << refused("input number", value, input.kind, "NV515", input.last515);
                QTest::addRow("setpoint %s %d", input.kind, value)
                    << nv515 << 1 << input.type << value << zero << refused("setpoint", value, input.kind, "NV515", input.last515);
            }
        }
        QTest::newRow("last DMX input") << nv515 << 0 << int(P::DMX_In_Input) << 512 << hex("FF01") << "";
        QTest::newRow("last built-in analog input") << nv515 << 0 << int(P::Analog_Input) << 4 << hex("0300") << "";
        // External inputs follow the four built-in ones.
        QTest::newRow("last external analog input") << nv515 << 0 << int(P::ExternalAnalog_Input) << 64 << hex("4300")
            << "";
        // The larger family takes 256 external inputs: 4 + 256 - 1 = 259 = 0x0103, which needs
        // both bytes of the field.
        QTest::newRow("NV296 last external analog input")
            << nv296 << 0 << int(P::ExternalAnalog_Input) << 256 << hex("0301") << "";
        QTest::newRow("NV296 external analog input 257")
            << nv296 << 0 << int(P::ExternalAnalog_Input) << 257 << zero
            << refused("input number", 257, "external analog input", "NV296", 256);
        QTest::newRow("setpoint, last DMX output") << nv515 << 1 << int(P::DMX_Out_Input) << 512 << hex("FF01") << "";
        QTest::newRow("setpoint, DMX output 513") << nv515 << 1 << int(P::DMX_Out_Input) << 513 << zero
                                                  << refused("setpoint", 513, "DMX output channel", "NV515", 512);
        QTest::newRow("setpoint, NV296 last DMX output") << nv296 << 1 << int(P::DMX_Out_Input) << 1024 << hex("FF03")
            << "";
        // A constant setpoint is a level from 0 to 255, so 0 is not among the refused values here,
        // unlike in the numbered kinds. Its message speaks of the field's range because no input
        // or channel is named.
        for (const int value : {INT_MIN, -1, 256, INT_MAX})
            QTest::addRow("setpoint level %d", value)
                << nv515 << 1 << int(P::Constant) << value << zero
                << QStringLiteral("PID controller 1: setpoint %1 does not fit its field of the configuration image (0 to 255)")
                       .arg(value);
        for (const int value : {INT_MIN, 0, 513, INT_MAX})
            QTest::addRow("output %d", value) << nv515 << 2 << int(P::DMX_Output) << value << zero
                                              << refused("output number", value, "DMX output channel", "NV515", 512);
        QTest::newRow("last DMX output") << nv515 << 2 << int(P::DMX_Output) << 512 << hex("FF01") << "";
        // A control output names no number, whatever the loop holds.
        QTest::newRow("control output") << nv515 << 2 << int(P::Control_Output) << INT_MIN << zero << "";
    }

    // The same body serves input, setpoint and output. The offset is the place of the 16-bit
    // number in the loop's record, behind its type byte: input at 2, output at 5, setpoint at 8.
    void pidNumbersOfTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, field);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(QByteArray, written);
        QFETCH(QString, named);
        Project project(family);
        const QSharedPointer<PIDController> pid = project.getPIDControllerAt(0);
        QVERIFY(pid);
        int offset = 2;
        if (field == 0) {
            pid->setInputType(PIDController::InputType(type));
            pid->setInputValue(value);
        } else if (field == 1) {
            pid->setSetpointType(PIDController::InputType(type));
            pid->setSetpointValue(value);
            offset = 8;
        } else {
            pid->setOutputType(PIDController::OutputType(type));
            pid->setOutputValue(value);
            offset = 5;
        }
        const auto b = build(project, family == QLatin1String("NV296") ? DEVICE_NV296_MASTER : DEVICE_NV515);
        const QStringList problems = b->fieldProblems();
        QCOMPARE(problems, named.isEmpty() ? QStringList() : QStringList{named});
        QCOMPARE(bytesAt(*b, b->layout().pidRecords + offset, 2), written);
    }

    // Records past a region's capacity are left out and reported, never written beyond.
    void capacities()
    {
        Project project(QStringLiteral("NV515"));
        // The numbers go just past the capacity of each table: 390 delays for 384 places, 130
        // sequences for 128 and 386 time events for 384. The check reports the kind together with
        // the capacity, not the number of records left out.
        for (int d = 0; d < 390; ++d)
            project.addProjectDelay(QSharedPointer<ProjectDelay>(new ProjectDelay));
        for (int q = 0; q < 130; ++q)
            project.addProjectSequence(QSharedPointer<ProjectSequence>(new ProjectSequence));
        for (int t = 0; t < 386; ++t) {
            QSharedPointer<ProjectEvent> event(new ProjectEvent);
            event->setTimeEvent(t % 24, -1, -1, -1, -1, -1);
            project.addProjectEvent(event);
        }
        QSharedPointer<ProjectEvent> farInput(new ProjectEvent);
        // Digital input 300 is far beyond the 16 built-in ones. It is reported as a field problem
        // by number, not as an overfull table.
        farInput->setDigitalInput(300, ProjectEvent::On);
        project.addProjectEvent(farInput);
        const auto b = build(project);
        const ProjectStruct::CheckResult checks = b->checkConfiguration(nullptr);
        QVERIFY(checks.contains({ProjectStruct::TooManyDelays, 384}));
        QVERIFY(checks.contains({ProjectStruct::TooManySequences, 128}));
        QVERIFY(checks.contains({ProjectStruct::TooManyTimeEvents, 384}));
        QVERIFY2(!b->fieldProblems().filter(QStringLiteral("input number 301 (stored 300)"
                                                           " names no built-in digital input")).isEmpty(),
                 qPrintable(b->fieldProblems().join(QLatin1Char('\n'))));
        // The tables after the full regions are untouched: no delay entry spills into the
        // power-on entry, no sequence into the global zone, no time event into the
        // internal events or the DMX line records.
        Project empty(QStringLiteral("NV515"));
        // An image of an empty project supplies the expected bytes where the region after a table
        // is not simply FF. The power-on and internal entries are compared with FF directly, since
        // this project has no event of those kinds.
        const auto plain = build(empty);
        QCOMPARE(bytesAt(*b, kPowerOnEvent, 8), QByteArray(8, char(0xFF)));
        QCOMPARE(bytesAt(*b, kSequences + 5 * 128, 6), bytesAt(*plain, kSequences + 5 * 128, 6));
        QCOMPARE(bytesAt(*b, kInternalEventRefs, 8), QByteArray(8, char(0xFF)));
        QCOMPARE(bytesAt(*b, kTimeEvents + 23 * 384, 4), bytesAt(*plain, kTimeEvents + 23 * 384, 4));
        QVERIFY(ProjectStruct::checkConfigurationMessage(checks).contains(QStringLiteral("384 index of delay")));
    }

    // One event holds one action more than the table's 30000 places. The surplus action is
    // dropped, and the event's count is cut to match: 30000 = 0x7530, stored 3075. A count of
    // 30001 would send a reader past the end of the action table.
    void actionCapacity()
    {
        Project project(QStringLiteral("NV515"));
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setInternal();
        for (int i = 0; i < 30001; ++i)
            event->addEventAction(QSharedPointer<EventAction>(new EventAction));
        project.addProjectEvent(event);
        const auto b = build(project);
        QVERIFY(b->checkConfiguration(nullptr).contains({ProjectStruct::TooManyActions, 30000}));
        // The table ends where the event reference tables begin; those keep their entry.
        QCOMPARE(bytesAt(*b, kDigitalEvents, 16), QByteArray(16, char(0xFF)));
        QCOMPARE(bytesAt(*b, kInternalEventRefs, 8), hex("0000 3075 00000000"));
    }
};

// Supplies the program's main function for this test class. The include after it is needed because
// a class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// compiled together with it.
NV_TEST_MAIN(TestProjectStructEvents)
#include "tst_projectstructevents.moc"
