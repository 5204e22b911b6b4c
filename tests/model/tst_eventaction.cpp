/*
 * Tests EventAction, which pairs an action type with its target, a parameter, a time window and
 * status conditions. actionTable_data is the reference: it gives each type's number, key, kind,
 * display word and complement, and actionTable drives one real action per row through the setter
 * for its kind. The other tests cover the rules of the setters, which differ: typed ones leave the
 * old action alone when they refuse a type, the generic one clears it first. Signal counts are
 * part of what is checked, so an extra or missing changed signal can fail a test.
 */
#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "support/testenv.h"
#include "model/touchpanel/tpconfig.h"
#include "support/testregistry.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

using A = EventAction;
using TypeList = QList<EventAction::ActionType>;

// QFETCH and addColumn need the enumerations as metatypes. Qt then knows QList of them by itself,
// which is why TypeList can be a column without a declaration.
Q_DECLARE_METATYPE(EventAction::ActionType)
Q_DECLARE_METATYPE(EventAction::ActionElement)

namespace {

// A fresh element of the class an action kind targets; null for kinds without one.
QSharedPointer<ProjectConfigElement> targetFor(A::ActionElement kind)
{
    // Kinds without a project element, such as outputs, keyboard diodes and panel signals, fall to
    // the default and give null; actionTable relies on that to pick the setter.
    switch (kind) {
    case A::ProjectSceneElement:
        return QSharedPointer<ProjectScene>::create();
    case A::ProjectMaskElement:
        return QSharedPointer<ProjectMask>::create();
    case A::ProjectProgramElement:
        return QSharedPointer<ProjectProgram>::create();
    case A::ProjectSequenceElement:
        return QSharedPointer<ProjectSequence>::create();
    case A::ProjectDelayElement:
        return QSharedPointer<ProjectDelay>::create();
    case A::ProjectMovieElement:
        // Made with true, the kind of show for which the record types are offered; see
        // showRecordingNeedsAStream.
        return QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), true);
    case A::ProjectStatusElement:
        return QSharedPointer<ProjectStatus>::create(0);
    case A::ProjectZoneElement:
        return QSharedPointer<ProjectZone>::create();
    case A::PanelElement:
        return QSharedPointer<TpConfig>::create();
    default:
        return QSharedPointer<ProjectConfigElement>();
    }
}

// Both ends count, so codes(0, 8) gives nine types. It suits types whose codes lie side by side;
// the later ones have to be appended by hand.
TypeList codes(int from, int to)
{
    TypeList types;
    for (int code = from; code <= to; ++code)
        types << A::ActionType(code);
    return types;
}

} // namespace

class TestEventAction : public QObject
{
    Q_OBJECT

private slots:
    // Every action type: its stored key, its kind, its display word and its complement
    // (NoAction where there is none).
    void actionTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<EventAction::ActionElement>("kind");
        QTest::addColumn<QString>("word");
        QTest::addColumn<EventAction::ActionType>("complement");
        auto row = [](int code, const char* key, A::ActionElement kind, const char* word, A::ActionType complement) {
            QTest::newRow(key) << code << QString(key) << kind << QString(word) << complement;
        };
        row(0, "SCENE_ON", A::ProjectSceneElement, "ON", A::SCENE_OFF);
        row(1, "SCENE_OFF", A::ProjectSceneElement, "OFF", A::NoAction);
        row(2, "SCENE_SOLO", A::ProjectSceneElement, "SOLO", A::SCENE_OFF);
        row(3, "SCENE_TOGGLE", A::ProjectSceneElement, "TOGGLE", A::NoAction);
        row(4, "SCENE_PAUSE", A::ProjectSceneElement, "PAUSE", A::NoAction);
        row(5, "SCENE_RESUME", A::ProjectSceneElement, "RESUME", A::SCENE_OFF);
        row(6, "SCENE_SET_V", A::ProjectSceneElement, "SET MASTER", A::SCENE_OFF);
        row(7, "SCENE_INC_V", A::ProjectSceneElement, "INCR. MASTER", A::NoAction);
        row(8, "SCENE_DEC_V", A::ProjectSceneElement, "DECR. MASTER", A::NoAction);
        row(9, "MASK_ON", A::ProjectMaskElement, "ON", A::MASK_OFF);
        row(10, "MASK_OFF", A::ProjectMaskElement, "OFF", A::NoAction);
        // Unlike a scene or program solo, a mask solo has no complement.
        row(11, "MASK_SOLO", A::ProjectMaskElement, "SOLO", A::NoAction);
        row(12, "MASK_TOGGLE", A::ProjectMaskElement, "TOGGLE", A::NoAction);
        row(13, "MASK_PAUSE", A::ProjectMaskElement, "PAUSE", A::NoAction);
        row(14, "MASK_RESUME", A::ProjectMaskElement, "RESUME", A::MASK_OFF);
        row(15, "MASK_SET_V", A::ProjectMaskElement, "SET MASTER", A::MASK_OFF);
        row(16, "MASK_INC_V", A::ProjectMaskElement, "INCR. MASTER", A::NoAction);
        row(17, "MASK_DEC_V", A::ProjectMaskElement, "DECR. MASTER", A::NoAction);
        row(18, "PROGRAM_ON", A::ProjectProgramElement, "ON", A::PROGRAM_OFF);
        row(19, "PROGRAM_OFF", A::ProjectProgramElement, "OFF", A::NoAction);
        row(20, "PROGRAM_TOGGLE", A::ProjectProgramElement, "TOGGLE", A::NoAction);
        row(21, "PROGRAM_PAUSE", A::ProjectProgramElement, "PAUSE", A::NoAction);
        row(22, "PROGRAM_SOLO", A::ProjectProgramElement, "SOLO", A::PROGRAM_OFF);
        row(23, "PROGRAM_RESTART", A::ProjectProgramElement, "RESTART", A::PROGRAM_OFF);
        // Setting a master has a complement for scenes and masks, but none for programs, movies or
        // zones.
        row(24, "PROGRAM_SET_MASTER", A::ProjectProgramElement, "SET MASTER", A::NoAction);
        row(25, "PROGRAM_DEC_MASTER", A::ProjectProgramElement, "DECR. MASTER", A::NoAction);
        row(26, "PROGRAM_INC_MASTER", A::ProjectProgramElement, "INCR. MASTER", A::NoAction);
        row(27, "PROGRAM_SET_ACCEL", A::ProjectProgramElement, "SET SPEED", A::NoAction);
        row(28, "PROGRAM_INC_ACCEL", A::ProjectProgramElement, "INCR. SPEED", A::NoAction);
        row(29, "PROGRAM_DEC_ACCEL", A::ProjectProgramElement, "DECR. SPEED", A::NoAction);
        row(30, "PROGRAM_NEXT_STEP", A::ProjectProgramElement, "NEXT STEP", A::PROGRAM_OFF);
        row(31, "PROGRAM_PREV_STEP", A::ProjectProgramElement, "PREV. STEP", A::PROGRAM_OFF);
        row(32, "SEQUENCE_START", A::ProjectSequenceElement, "START", A::SEQUENCE_OFF);
        // Keys and display words cross over in these two rows: SEQUENCE_STOP shows OFF and
        // SEQUENCE_OFF shows STOP. SEQUENCE_START is undone by the latter.
        row(33, "SEQUENCE_STOP", A::ProjectSequenceElement, "OFF", A::NoAction);
        row(34, "SEQUENCE_OFF", A::ProjectSequenceElement, "STOP", A::NoAction);
        row(35, "DELAY_ON", A::ProjectDelayElement, "ON", A::DELAY_OFF);
        // This row names itself as complement, so complementaryAction returns an action where the
        // other OFF rows give null.
        row(36, "DELAY_OFF", A::ProjectDelayElement, "OFF", A::DELAY_OFF);
        row(37, "DELAY_RESTART", A::ProjectDelayElement, "RESTART", A::NoAction);
        row(38, "STATUS_ON", A::ProjectStatusElement, "ON", A::STATUS_OFF);
        row(39, "STATUS_OFF", A::ProjectStatusElement, "OFF", A::NoAction);
        row(40, "STATUS_TOGGLE", A::ProjectStatusElement, "TOGGLE", A::NoAction);
        row(41, "MOVIE_PLAY", A::ProjectMovieElement, "PLAY", A::MOVIE_STOP);
        row(42, "MOVIE_PAUSE", A::ProjectMovieElement, "PAUSE", A::NoAction);
        row(43, "MOVIE_STOP", A::ProjectMovieElement, "STOP", A::NoAction);
        row(44, "MOVIE_SOLO", A::ProjectMovieElement, "SOLO", A::MOVIE_STOP);
        row(45, "MOVIE_TOGGLE", A::ProjectMovieElement, "TOGGLE", A::NoAction);
        row(46, "MOVIE_RESTART", A::ProjectMovieElement, "RESTART", A::MOVIE_STOP);
        row(47, "MOVIE_SET_MASTER", A::ProjectMovieElement, "SET MASTER", A::NoAction);
        row(48, "MOVIE_DEC_MASTER", A::ProjectMovieElement, "DECR. MASTER", A::NoAction);
        row(49, "MOVIE_INC_MASTER", A::ProjectMovieElement, "INCR. MASTER", A::NoAction);
        row(50, "MOVIE_SET_ACCEL", A::ProjectMovieElement, "SET SPEED", A::NoAction);
        row(51, "MOVIE_INC_ACCEL", A::ProjectMovieElement, "INCR. SPEED", A::NoAction);
        row(52, "MOVIE_DEC_ACCEL", A::ProjectMovieElement, "DECR. SPEED", A::NoAction);
        row(53, "MOVIE_RECORD_START", A::ProjectMovieElement, "RECORD PLAY", A::MOVIE_RECORD_STOP);
        row(54, "MOVIE_RECORD_RESUME", A::ProjectMovieElement, "RECORD RESUME", A::MOVIE_RECORD_STOP);
        row(55, "MOVIE_RECORD_STOP", A::ProjectMovieElement, "RECORD STOP", A::NoAction);
        row(56, "DMX_TRANSMIT_ON", A::DMXoutputElement, "DMX ON", A::DMX_TRANSMIT_OFF);
        row(57, "DMX_TRANSMIT_OFF", A::DMXoutputElement, "DMX OFF", A::NoAction);
        row(58, "ANALOG_TRANSMIT_ON", A::DMXoutputElement, "ANALOG ON", A::ANALOG_TRANSMIT_OFF);
        row(59, "ANALOG_TRANSMIT_OFF", A::DMXoutputElement, "ANALOG OFF", A::NoAction);
        row(60, "MODBUS_TRANSMIT_ON", A::DMXoutputElement, "MODBUS ON", A::MODBUS_TRANSMIT_OFF);
        row(61, "MODBUS_TRANSMIT_OFF", A::DMXoutputElement, "MODBUS OFF", A::NoAction);
        row(62, "PANEL_SIGNAL", A::PanelSignalElement, "??", A::NoAction);
        row(63, "SELF_PROGRAMMING_ON", A::SelfProgrammingElement, "ON", A::SELF_PROGRAMMING_OFF);
        row(64, "SELF_PROGRAMMING_OFF", A::SelfProgrammingElement, "OFF", A::NoAction);
        row(65, "ZONE_SET_MASTER", A::ProjectZoneElement, "SET MASTER", A::NoAction);
        row(66, "ZONE_INC_MASTER", A::ProjectZoneElement, "INCR. MASTER", A::NoAction);
        row(67, "ZONE_DEC_MASTER", A::ProjectZoneElement, "DECR. MASTER", A::NoAction);
        row(68, "ZONE_ALL_OFF", A::ProjectZoneElement, "ALL OFF", A::NoAction);
        row(69, "KEYBOARD_DIODE_ON", A::KeyboardDiodeElement, "ON", A::KEYBOARD_DIODE_OFF);
        row(70, "KEYBOARD_DIODE_OFF", A::KeyboardDiodeElement, "OFF", A::NoAction);
        row(71, "KEYBOARD_DIODE_BLINK_SHORT", A::KeyboardDiodeElement, "BLINK SHORT", A::NoAction);
        row(72, "KEYBOARD_DIODE_BLINK_LONG", A::KeyboardDiodeElement, "BLINK LONG", A::NoAction);
        // From here on the codes no longer run kind by kind: the two PID types belong with codes
        // 56 to 61, and the save types with kinds listed far above. A single range of codes
        // therefore does not cover each kind.
        row(73, "PID_TRANSMIT_ON", A::DMXoutputElement, "PID ON", A::PID_TRANSMIT_OFF);
        row(74, "PID_TRANSMIT_OFF", A::DMXoutputElement, "PID OFF", A::NoAction);
        row(75, "SCENE_MASTER_SAVE", A::ProjectSceneElement, "SAVE MASTER", A::NoAction);
        row(76, "MASK_MASTER_SAVE", A::ProjectMaskElement, "SAVE MASTER", A::NoAction);
        row(77, "PROGRAM_MASTER_SAVE", A::ProjectProgramElement, "SAVE MASTER", A::NoAction);
        row(78, "PROGRAM_SPEED_SAVE", A::ProjectProgramElement, "SAVE SPEED", A::NoAction);
        row(79, "ZONE_MASTER_SAVE", A::ProjectZoneElement, "SAVE MASTER", A::NoAction);
        row(80, "MOVIE_MASTER_SAVE", A::ProjectMovieElement, "SAVE MASTER", A::NoAction);
        row(81, "MOVIE_SPEED_SAVE", A::ProjectMovieElement, "SAVE SPEED", A::NoAction);
        row(82, "STATUS_SOLO", A::ProjectStatusElement, "SOLO", A::STATUS_OFF);
        row(83, "SEQUENCE_NEXT", A::ProjectSequenceElement, "NEXT STEP", A::NoAction);
        row(84, "SEQUENCE_PREVOIUS", A::ProjectSequenceElement, "PREV. STEP", A::NoAction);
        row(85, "PANEL_PAGE", A::PanelElement, "PANEL PAGE", A::NoAction);
        // NoAction lies far outside the table's numbers and has no kind and an empty word. As a
        // complement it stands for none.
        row(65535, "NoAction", A::NoElement, "", A::NoAction);
    }

    // Checks one type in three steps: number and key against the meta-enumeration in both
    // directions, then the static lookups, then a real action of this type and its complement.
    void actionTable()
    {
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(EventAction::ActionElement, kind);
        QFETCH(QString, word);
        QFETCH(EventAction::ActionType, complement);
        const auto type = A::ActionType(code);

        const QMetaEnum meta = QMetaEnum::fromType<A::ActionType>();
        QCOMPARE(QString(meta.valueToKey(code)), key);
        bool ok = false;
        QCOMPARE(meta.keyToValue(key.toLatin1().constData(), &ok), code);
        QVERIFY(ok);

        QCOMPARE(A::elementFromAction(type), kind);
        QCOMPARE(A::getActionString(type), word);
        // NoAction belongs to NoElement, whose list of available types is empty.
        if (type != A::NoAction)
            QVERIFY(A::getAvailableActions(kind).contains(type));

        // The complement of an action on a target of its kind.
        auto action = QSharedPointer<EventAction>::create();
        const QSharedPointer<ProjectConfigElement> target = targetFor(kind);
        // Each branch uses the setter meant for its kind. A panel configuration has a target too,
        // so it must be caught before the general target branch, whose setter refuses a TpConfig.
        // Kinds without a target or a setter of their own take the type alone.
        if (kind == A::KeyboardDiodeElement)
            action->setKeyboardAction(4, type);
        else if (kind == A::PanelSignalElement)
            action->setPanelAction(1, 2, false);
        else if (kind == A::PanelElement)
            action->setAction(target.objectCast<TpConfig>(), QSharedPointer<TpPage>());
        else if (target)
            action->setAction(target, type);
        else
            action->setAction(type);
        // A setter that refused the type would leave NoAction, so this is settled before the
        // complement is judged.
        QCOMPARE(action->getAction(), type);
        QCOMPARE(action->getConfigElement(), target);

        const QSharedPointer<EventAction> undo = complementaryAction(action);
        // The lack of a complement is told by a null pointer, not by an action with NoAction.
        if (complement == A::NoAction) {
            QVERIFY(!undo);
            return;
        }
        QVERIFY(undo);
        QCOMPARE(undo->getAction(), complement);
        // Also a show stop names its show.
        QCOMPARE(undo->getConfigElement(), target);
        // The diode number is the target of a keyboard action, so turning the diode off has to
        // name number 4 again.
        if (kind == A::KeyboardDiodeElement)
            QCOMPARE(undo->getKeyboardDiodeNumber(), 4);
    }

    // The order within a list matters: the lists are compared entry by entry and the first entry
    // is the kind's default action.
    void kindLists_data()
    {
        QTest::addColumn<EventAction::ActionElement>("kind");
        QTest::addColumn<TypeList>("types");
        QTest::newRow("scene") << A::ProjectSceneElement << (codes(0, 8) << A::SCENE_MASTER_SAVE);
        QTest::newRow("mask") << A::ProjectMaskElement << (codes(9, 17) << A::MASK_MASTER_SAVE);
        QTest::newRow("program") << A::ProjectProgramElement << (codes(18, 31) << A::PROGRAM_MASTER_SAVE << A::PROGRAM_SPEED_SAVE);
        QTest::newRow("sequence") << A::ProjectSequenceElement
                                  << TypeList{A::SEQUENCE_START, A::SEQUENCE_STOP, A::SEQUENCE_OFF, A::SEQUENCE_NEXT, A::SEQUENCE_PREVOIUS};
        QTest::newRow("delay") << A::ProjectDelayElement << TypeList{A::DELAY_ON, A::DELAY_OFF, A::DELAY_RESTART};
        // Fifteen codes and two save types make the 17 that showRecordingNeedsAStream counts.
        QTest::newRow("movie") << A::ProjectMovieElement << (codes(41, 55) << A::MOVIE_MASTER_SAVE << A::MOVIE_SPEED_SAVE);
        QTest::newRow("status") << A::ProjectStatusElement << TypeList{A::STATUS_ON, A::STATUS_OFF, A::STATUS_TOGGLE, A::STATUS_SOLO};
        QTest::newRow("outputs") << A::DMXoutputElement << (codes(56, 61) << A::PID_TRANSMIT_ON << A::PID_TRANSMIT_OFF);
        QTest::newRow("panel signal") << A::PanelSignalElement << TypeList{A::PANEL_SIGNAL};
        QTest::newRow("zone") << A::ProjectZoneElement << (codes(65, 68) << A::ZONE_MASTER_SAVE);
        QTest::newRow("self programming") << A::SelfProgrammingElement << TypeList{A::SELF_PROGRAMMING_ON, A::SELF_PROGRAMMING_OFF};
        // Long blink (72) stands before short blink (71), so codes() would give a different order.
        QTest::newRow("keyboard: long blink first") << A::KeyboardDiodeElement
                                                    << TypeList{A::KEYBOARD_DIODE_ON, A::KEYBOARD_DIODE_OFF,
                                                                A::KEYBOARD_DIODE_BLINK_LONG, A::KEYBOARD_DIODE_BLINK_SHORT};
        QTest::newRow("panel page") << A::PanelElement << TypeList{A::PANEL_PAGE};
        QTest::newRow("controller") << A::ControllerElement << TypeList{};
        QTest::newRow("none") << A::NoElement << TypeList{};
    }

    void kindLists()
    {
        QFETCH(EventAction::ActionElement, kind);
        QFETCH(TypeList, types);
        QCOMPARE(A::getAvailableActions(kind), types);
        // A kind without types still gets a default, SCENE_ON, so the default does not tell
        // whether the kind has types.
        QCOMPARE(A::getDefaultAction(kind), types.isEmpty() ? A::SCENE_ON : types.first());
        for (A::ActionType type : types)
            QCOMPARE(A::elementFromAction(type), kind);
    }

    // Codes 0 to 85 make 86 types. A new type needs a row in actionTable_data, a place in
    // kindLists_data and new counts here, also in the two checks that use 86 as the first unknown
    // number.
    void tableCoversEveryTypeOnce()
    {
        QCOMPARE(A::m_actionTypeMap.size(), 86);
        QSet<int> seen;
        // Putting the values into a set drops repeats, so equal sizes mean that no type occurs
        // twice.
        for (auto type : A::m_actionTypeMap)
            seen.insert(type);
        QCOMPARE(seen.size(), 86);
        // An unknown number is answered with an empty text and no kind, not with a failure.
        QCOMPARE(A::getActionString(A::ActionType(86)), QString());
        QCOMPARE(A::elementFromAction(A::ActionType(86)), A::NoElement);
    }

    // Fixes the state of an untouched action. Unset panel and signal numbers are -1, while the
    // diode number starts at 0 and the parameter at 255, the top of its range.
    void newAction()
    {
        EventAction action;
        QCOMPARE(action.getAction(), A::NoAction);
        QCOMPARE(action.getElementType(), A::NoElement);
        QCOMPARE(action.getActionString(), QString());
        QCOMPARE(action.parameter(), 255);
        QVERIFY(!action.parameterEnabled());
        QVERIFY(!action.hasTimeLimits());
        QCOMPARE(action.getPanelNumber(), -1);
        QCOMPARE(action.getPanelSignalNumber(), -1);
        QCOMPARE(action.getKeyboardDiodeNumber(), 0);
        QVERIFY(!action.isAllPanels());
        QVERIFY(!action.getConfigElement());
        QVERIFY(!action.getProjectScene());
        QVERIFY(!action.getProjectMovie());
        QVERIFY(!action.getTpConfig());
        QVERIFY(action.getAvailableActions().isEmpty());
        QVERIFY(action.getStatuses().isEmpty());
    }

    // A typed setter checks that the type fits the class of the target. On a misfit it emits
    // nothing and keeps the earlier action whole, unlike the generic setter tested below.
    void typedSetterRejectsOtherKinds()
    {
        EventAction action;
        auto program = QSharedPointer<ProjectProgram>::create();
        action.setAction(program, A::PROGRAM_ON);
        action.setTouchPanelPage(QSharedPointer<TpPage>());
        QSignalSpy spy(&action, &EventAction::changed);
        auto scene = QSharedPointer<ProjectScene>::create();
        action.setAction(scene, A::MASK_ON);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(action.getAction(), A::PROGRAM_ON);
        QCOMPARE(action.getProjectProgram(), program);
        QVERIFY(!action.getProjectScene());

        // NoAction passes the check, so the scene is stored and the program is gone.
        action.setAction(scene, A::NoAction);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(action.getAction(), A::NoAction);
        QCOMPARE(action.getProjectScene(), scene);
        QVERIFY(action.isConfigElementUsed(scene));
        QVERIFY(!action.isConfigElementUsed(program));
        QVERIFY(!action.isConfigElementUsed(QSharedPointer<ProjectConfigElement>()));

        // SCENE_ON is no keyboard type, so the call is refused and the count stays.
        action.setKeyboardAction(3, A::SCENE_ON);
        QCOMPARE(spy.count(), 1);
        action.setKeyboardAction(3, A::KEYBOARD_DIODE_BLINK_SHORT);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(action.getKeyboardDiodeNumber(), 3);
        // A keyboard action has no project element, so the scene set before is dropped.
        QVERIFY(!action.getConfigElement());
    }

    // Targets are given by a word and made in genericSetter. The last column tells whether the
    // pair is accepted.
    void genericSetter_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<EventAction::ActionType>("type");
        QTest::addColumn<bool>("stored");
        QTest::newRow("mask as a scene") << "mask" << A::SCENE_ON << false;
        QTest::newRow("mask solo") << "mask" << A::MASK_SOLO << true;
        QTest::newRow("mask without type") << "mask" << A::NoAction << true;
        QTest::newRow("null") << "null" << A::SCENE_ON << false;
        // Right type, but refused: a panel configuration is set through the overload that also
        // takes a page.
        QTest::newRow("panel configuration") << "panel" << A::PANEL_PAGE << false;
        // A delay type needs a ProjectDelay; neither a plain event nor a sequence step passes for
        // one.
        QTest::newRow("plain event") << "event" << A::DELAY_ON << false;
        QTest::newRow("sequence step") << "step" << A::DELAY_ON << false;
        QTest::newRow("delay") << "delay" << A::DELAY_RESTART << true;
        QTest::newRow("show") << "show" << A::MOVIE_PLAY << true;
        QTest::newRow("zone") << "zone" << A::ZONE_ALL_OFF << true;
        QTest::newRow("status") << "status" << A::STATUS_SOLO << true;
    }

    // The pointer has the base type throughout, so the call picks the generic overload, which
    // looks at the object behind it.
    void genericSetter()
    {
        QFETCH(QString, element);
        QFETCH(EventAction::ActionType, type);
        QFETCH(bool, stored);
        QSharedPointer<ProjectConfigElement> target;
        if (element == "mask")
            target = QSharedPointer<ProjectMask>::create();
        else if (element == "panel")
            target = QSharedPointer<TpConfig>::create();
        else if (element == "event")
            target = QSharedPointer<ProjectEvent>::create();
        else if (element == "step")
            target = QSharedPointer<ProjectSequenceStep>::create();
        else if (element == "delay")
            target = QSharedPointer<ProjectDelay>::create();
        else if (element == "show")
            target = QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), false);
        else if (element == "zone")
            target = QSharedPointer<ProjectZone>::create();
        else if (element == "status")
            target = QSharedPointer<ProjectStatus>::create(2);

        EventAction action;
        // Leaves a panel signal behind, so that the checks can see it being cleared.
        action.setPanelAction(2, 7, true);
        QSignalSpy spy(&action, &EventAction::changed);
        action.setAction(target, type);
        // Either way the earlier panel signal is gone.
        QCOMPARE(action.getPanelNumber(), -1);
        QVERIFY(!action.isAllPanels());
        // A refused call emits nothing, yet the action has lost its panel signal and stands at
        // NoAction with no element.
        QCOMPARE(spy.count(), stored ? 1 : 0);
        QCOMPARE(action.getAction(), stored ? type : A::NoAction);
        QCOMPARE(action.getConfigElement(), stored ? target : QSharedPointer<ProjectConfigElement>());
    }

    // Walks one action through the setters for a panel page, a panel signal and the whole target,
    // checking what each one clears or keeps from the one before.
    void panelActions()
    {
        EventAction action;
        auto scene = QSharedPointer<ProjectScene>::create();
        auto config = QSharedPointer<TpConfig>::create();
        // The page is only declared here; an action never looks into it.
        QSharedPointer<TpPage> page;
        // This overload takes no type; the pair of configuration and page implies PANEL_PAGE.
        action.setAction(config, page);
        QCOMPARE(action.getAction(), A::PANEL_PAGE);
        QCOMPARE(action.getTpConfig(), config);
        QCOMPARE(action.getElementType(), A::PanelElement);

        action.setAction(scene, A::SCENE_ON);
        QSignalSpy spy(&action, &EventAction::changed);
        action.setPanelAction(2, 7, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(action.getAction(), A::PANEL_SIGNAL);
        QVERIFY(!action.getConfigElement());
        QCOMPARE(action.getPanelNumber(), 2);
        QCOMPARE(action.getPanelSignalNumber(), 7);
        QVERIFY(!action.isAllPanels());

        // The whole target at once, unchecked.
        action.setAction(scene, A::MASK_OFF, page, 3, 4, 5, 6);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(action.getAction(), A::MASK_OFF);
        QCOMPARE(action.getConfigElement(), scene.staticCast<ProjectConfigElement>());
        QCOMPARE(action.getPanelNumber(), 3);
        QCOMPARE(action.getPanelSignalNumber(), 4);
        // The 5 arrives in a yes-or-no argument, so it counts as true; 3, 4 and 6 are panel,
        // signal and diode.
        QVERIFY(action.isAllPanels());
        QCOMPARE(action.getKeyboardDiodeNumber(), 6);
        // A mask type on a scene: the typed view of a mask is null.
        QVERIFY(!action.getProjectMask());
        // The typed getters go by the class of the stored object and not by the action type, so
        // the scene is found under a mask type.
        QCOMPARE(action.getProjectScene(), scene);
    }

    // The list of an action depends on its show as well as on its kind. A show made with false
    // lacks the three record types, 17 - 3 = 14; without a show nothing narrows the list and all
    // 17 are offered.
    void showRecordingNeedsAStream()
    {
        EventAction action;
        auto layered = QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), false);
        action.setAction(layered, A::MOVIE_PLAY);
        QCOMPARE(action.getAvailableActions().size(), 14);
        QVERIFY(!action.getAvailableActions().contains(A::MOVIE_RECORD_STOP));
        auto stream = QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), true);
        action.setAction(stream, A::MOVIE_PLAY);
        QCOMPARE(action.getAvailableActions().size(), 17);
        action.setAction(QSharedPointer<ProjectMovie>(), A::MOVIE_PLAY);
        QCOMPARE(action.getAvailableActions().size(), 17);
    }

    // A value is stored as given and brought into 0 to 255 when validateParameter is called, so
    // 300 and -5 are held until then. Signals follow real changes: setting 255 again or validating
    // a good value emits none.
    void parameter()
    {
        EventAction action;
        QSignalSpy parameterSpy(&action, &EventAction::parameterChanged);
        QSignalSpy enabledSpy(&action, &EventAction::parameterEnabledChanged);
        QSignalSpy changedSpy(&action, &EventAction::changed);
        action.setParameter(255);
        QCOMPARE(parameterSpy.count(), 0);
        action.setParameter(300);
        action.validateParameter();
        QCOMPARE(action.parameter(), 255);
        // One signal for 255 to 300, one for 300 back to 255; changed goes along with both.
        QCOMPARE(parameterSpy.count(), 2);
        QCOMPARE(changedSpy.count(), 2);
        action.validateParameter();
        QCOMPARE(parameterSpy.count(), 2);
        action.setParameter(-5);
        action.validateParameter();
        QCOMPARE(action.parameter(), 0);
        QCOMPARE(A::parameterRange(A::MOVIE_SET_ACCEL), qMakePair(0, 255));

        // setProperty returns true just for a declared property, so this also checks the name
        // known to Qt's property system.
        QVERIFY(action.setProperty("parameterEnabled", true));
        QCOMPARE(enabledSpy.count(), 1);
        QCOMPARE(enabledSpy.first().at(0).toBool(), true);
        QVERIFY(action.property("parameterEnabled").toBool());
        action.setParameterEnabled(true);
        QCOMPARE(enabledSpy.count(), 1);
    }

    // Each end of the window has a kind and a clock time. The time is taken over with kind Time:
    // Sunrise with 8:00 leaves the stored 7:00 as it was. Kind None lifts the limit.
    void timeWindow()
    {
        EventAction action;
        QSignalSpy spy(&action, &EventAction::changed);
        action.setTimeFrom(A::Time, QTime(7, 0));
        action.setTimeFrom(A::Sunrise, QTime(8, 0));
        QCOMPARE(action.getTimeFromRestr(), A::Sunrise);
        QCOMPARE(action.getTimeFrom(), QTime(7, 0));
        QVERIFY(action.hasTimeLimits());
        action.setTimeFrom(A::Time, QTime(8, 0));
        QCOMPARE(action.getTimeFrom(), QTime(8, 0));
        action.setTimeFrom(A::None, QTime());
        QVERIFY(!action.hasTimeLimits());
        // A sunset limit holds without a clock time, and one end is enough for hasTimeLimits.
        action.setTimeTo(A::Sunset, QTime());
        QVERIFY(action.hasTimeLimits());
        QVERIFY(!action.getTimeTo().isValid());
        // Five setter calls, five signals, also for the call whose time was not taken.
        QCOMPARE(spy.count(), 5);
    }

    // Conditions are kept per status object, and a status without an entry counts as Ignore.
    // Ignored ones can therefore be listed only with the project at hand, and such lists follow
    // the project's order, not the order of the calls.
    void statuses()
    {
        Project project(QStringLiteral("NV515"));
        auto s0 = QSharedPointer<ProjectStatus>::create(0);
        auto s1 = QSharedPointer<ProjectStatus>::create(1);
        auto s2 = QSharedPointer<ProjectStatus>::create(2);
        project.addProjectStatus(s0);
        project.addProjectStatus(s1);
        project.addProjectStatus(s2);

        EventAction action;
        QSignalSpy spy(&action, &EventAction::changed);
        action.setStatus(s1, A::WhenSet);
        // Setting Ignore takes the entry out, so the map is empty again.
        action.setStatus(s1, A::Ignore);
        QVERIFY(action.getStatuses().isEmpty());
        QCOMPARE(action.getStatuses(A::Ignore, &project), (QList<QSharedPointer<ProjectStatus>>{s0, s1, s2}));
        // A null status is not stored, but the call still emits changed, the third signal.
        action.setStatus(QSharedPointer<ProjectStatus>(), A::WhenSet);
        QCOMPARE(spy.count(), 3);

        action.setStatus(s2, A::WhenUnset);
        action.setStatus(s0, A::WhenSet);
        QCOMPARE(action.getStatus(s2), A::WhenUnset);
        QCOMPARE(action.getStatus(s1), A::Ignore);
        QCOMPARE(action.getStatuses(A::WhenSet), (QList<QSharedPointer<ProjectStatus>>{s0}));
        QCOMPARE(action.getStatuses(A::Ignore, &project), (QList<QSharedPointer<ProjectStatus>>{s1}));
        QCOMPARE(action.getStatuses(A::WhenUnset, nullptr), (QList<QSharedPointer<ProjectStatus>>{s2}));
        const A::StatusList all = action.getStatuses(&project);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0), qMakePair(s0, A::WhenSet));
        QCOMPARE(all.at(1), qMakePair(s1, A::Ignore));
        QCOMPARE(all.at(2), qMakePair(s2, A::WhenUnset));
        // Without a project the full list is empty, though s0 and s2 have conditions.
        QVERIFY(action.getStatuses(static_cast<Project*>(nullptr)).isEmpty());

        // A whole map is kept as given, Ignore entries included.
        A::StatusMap map;
        map.insert(s1, A::Ignore);
        action.setStatuses(map);
        // The given map replaces the old one: the entries of s0 and s2 are gone.
        QCOMPARE(action.getStatuses(), map);
    }

    // The copy takes over name, target, parameter, time window and conditions. A later change to
    // the copy's parameter does not reach the source, but both point to the same scene.
    void copyIsIndependentButSharesTarget()
    {
        auto scene = QSharedPointer<ProjectScene>::create();
        auto status = QSharedPointer<ProjectStatus>::create(0);
        EventAction source;
        source.setName("Lights");
        source.setAction(scene, A::SCENE_SET_V);
        source.setParameter(40);
        source.setParameterEnabled(true);
        source.setTimeFrom(A::Time, QTime(6, 30));
        source.setTimeTo(A::Sunset, QTime());
        source.setStatus(status, A::WhenUnset);

        EventAction copy(source);
        QCOMPARE(copy.getName(), QString("Lights"));
        QCOMPARE(copy.getAction(), A::SCENE_SET_V);
        QCOMPARE(copy.getProjectScene(), scene);
        QCOMPARE(copy.parameter(), 40);
        QVERIFY(copy.parameterEnabled());
        QCOMPARE(copy.getTimeFromRestr(), A::Time);
        QCOMPARE(copy.getTimeFrom(), QTime(6, 30));
        QCOMPARE(copy.getTimeToRestr(), A::Sunset);
        QCOMPARE(copy.getStatus(status), A::WhenUnset);
        copy.setParameter(41);
        QCOMPARE(source.parameter(), 40);

        // The complement takes the target only.
        const QSharedPointer<EventAction> off = complementaryAction(QSharedPointer<EventAction>::create(source));
        QCOMPARE(off->getAction(), A::SCENE_OFF);
        QCOMPARE(off->getProjectScene(), scene);
        // Not the 40 of the source: parameter, time window and conditions of the complement are
        // those of a new action.
        QCOMPARE(off->parameter(), 255);
        QVERIFY(!off->parameterEnabled());
        QVERIFY(!off->hasTimeLimits());
        QVERIFY(off->getStatuses().isEmpty());
        // A null action has a null complement, so a caller need not check first.
        QVERIFY(!complementaryAction(QSharedPointer<EventAction>()));
    }
};

NV_TEST_MAIN(TestEventAction)
#include "tst_eventaction.moc"
