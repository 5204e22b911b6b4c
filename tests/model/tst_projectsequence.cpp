/*
 * Checks the default values of delays, steps and sequences, the signals their setters send, the
 * step list's handling of indices, and how deep a copy goes. Signals are counted with QSignalSpy,
 * which sees only what is emitted after it is created, so each spy stands before the calls it
 * counts. A sequence holds steps by shared pointer, a step holds event actions, and an action
 * points to a scene. The copy tests follow that chain down: steps and actions are duplicated,
 * while the scene stays one shared object.
 */
#include "model/projectdelay.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Makes a new action on every call, so two events holding the same action pointer can only come
// from a copy that shared it. The scene is the caller's and is meant to be shared.
QSharedPointer<EventAction> sceneAction(QSharedPointer<ProjectScene> scene, EventAction::ActionType type)
{
    auto action = QSharedPointer<EventAction>::create();
    action->setAction(scene, type);
    return action;
}

} // namespace

class TestProjectSequence : public QObject
{
    Q_OBJECT

private slots:
    void newDelayAndStep()
    {
        ProjectDelay delay;
        QCOMPARE(delay.type(), ProjectConfigElement::Delay);
        QCOMPARE(delay.getEventType(), ProjectEvent::TimerDelay);
        QCOMPARE(delay.getName(), QString("unnamed delay"));
        // QTime takes hours first, so this is one minute, which the 60 seconds below confirm.
        QCOMPARE(delay.getDelayTime(), QTime(0, 1));
        QCOMPARE(delay.getSecDelayTime(), 60.0f);
        QVERIFY(delay.getAllowAccel());
        QVERIFY(!delay.getProjectZone());

        // The first call sets the value already held and must stay silent; the two real changes
        // after it bring the count to 2.
        QSignalSpy spy(&delay, &ProjectDelay::delayTimeChanged);
        delay.setDelayTime(QTime(0, 1));
        QCOMPARE(spy.count(), 0);
        delay.setDelayTime(QTime(0, 0, 1, 500));
        QCOMPARE(delay.getSecDelayTime(), 1.5f);
        // A default QTime is null, yet it is taken as a change and reads back as zero seconds.
        delay.setDelayTime(QTime());
        QCOMPARE(delay.getSecDelayTime(), 0.0f);
        QCOMPARE(spy.count(), 2);
        // The flag is already true, so only the second call changes it.
        QSignalSpy accelSpy(&delay, &ProjectDelay::allowAccelChanged);
        delay.setAllowAccel(true);
        delay.setAllowAccel(false);
        QCOMPARE(accelSpy.count(), 1);

        // A new step shares the delay's event type, default name and default time; type() is what
        // tells the two apart here.
        ProjectSequenceStep step;
        QCOMPARE(step.type(), ProjectConfigElement::SeqStep);
        QCOMPARE(step.getEventType(), ProjectEvent::TimerDelay);
        QCOMPARE(step.getName(), QString("unnamed delay"));
        QCOMPARE(step.getDelayTime(), QTime(0, 1));
    }

    void delayCopies()
    {
        auto scene = QSharedPointer<ProjectScene>::create();
        ProjectDelay source;
        source.setDelayTime(QTime(0, 0, 5));
        source.setAllowAccel(false);
        source.addEventAction(sceneAction(scene, EventAction::SCENE_ON));

        ProjectDelay copy(source);
        QCOMPARE(copy.getEventType(), ProjectEvent::TimerDelay);
        QCOMPARE(copy.getDelayTime(), QTime(0, 0, 5));
        QVERIFY(!copy.getAllowAccel());
        QCOMPARE(copy.getEventActionsCount(), 1);
        // Shared pointers compare by address, so this shows that the action was duplicated. The
        // next check shows that the duplicate still refers to the same scene object.
        QVERIFY(copy.getEventActionAt(0) != source.getEventActionAt(0));
        QCOMPARE(copy.getEventActionAt(0)->getProjectScene(), scene);

        // Any event made a delay keeps its name, lists and actions.
        ProjectEvent timed;
        timed.setName("Morning");
        timed.setTimeEvent(7, 0, -1, -1, -1, -1);
        timed.addEventAction(sceneAction(scene, EventAction::SCENE_OFF));
        // A plain event has no delay time or accel flag to hand over, so both start at the
        // defaults of a new delay, one minute and true, and the event type becomes TimerDelay.
        const ProjectDelay made(timed);
        QCOMPARE(made.getName(), QString("Morning"));
        QCOMPARE(made.getEventType(), ProjectEvent::TimerDelay);
        QCOMPARE(made.getDelayTime(), QTime(0, 1));
        QVERIFY(made.getAllowAccel());
        QCOMPARE(made.getTimeEventHours(), QList<int>{7});
        QCOMPARE(made.getEventActionsCount(), 1);
        QCOMPARE(made.getEventActionAt(0)->getAction(), EventAction::SCENE_OFF);
    }

    void newSequence()
    {
        ProjectSequence sequence;
        QCOMPARE(sequence.type(), ProjectConfigElement::Sequence);
        QCOMPARE(sequence.getName(), QString("unnamed sequence"));
        QCOMPARE(sequence.getSequenceStepsCount(), 0);
        QCOMPARE(sequence.getAccel(), 1.0f);
        QVERIFY(!sequence.isLooped());
        // Index 0 is already past the end of an empty sequence and gives a null pointer.
        QVERIFY(!sequence.getSequenceStepAt(0));

        QSignalSpy accelSpy(&sequence, &ProjectSequence::accelChanged);
        // 1.0 is the starting value, so setting it again must not signal.
        sequence.setAccel(1.0f);
        QCOMPARE(accelSpy.count(), 0);
        sequence.setAccel(0.5f);
        QCOMPARE(accelSpy.count(), 1);
        QCOMPARE(accelSpy.first().at(0).toFloat(), 0.5f);
        // NaN never equals itself, so it always counts as a change.
        sequence.setAccel(std::numeric_limits<float>::quiet_NaN());
        sequence.setAccel(std::numeric_limits<float>::quiet_NaN());
        // One signal for 0.5 and one for each of the two NaN calls make three.
        QCOMPARE(accelSpy.count(), 3);
        QSignalSpy loopSpy(&sequence, &ProjectSequence::loopedChanged);
        sequence.setLooped(true);
        sequence.setLooped(true);
        QCOMPARE(loopSpy.count(), 1);
    }

    void stepList()
    {
        ProjectSequence sequence;
        QSignalSpy added(&sequence, &ProjectSequence::sequenceStepAdded);
        QSignalSpy removed(&sequence, &ProjectSequence::sequenceStepRemoved);
        auto a = QSharedPointer<ProjectSequenceStep>::create();
        auto b = QSharedPointer<ProjectSequenceStep>::create();
        auto c = QSharedPointer<ProjectSequenceStep>::create();
        sequence.addSequenceStep(a);
        sequence.addSequenceStep(b);
        sequence.addSequenceStep(c);
        // The signal carries the index where the step landed, so the third append reports 2.
        QCOMPARE(added.last().at(0).toInt(), 2);
        // With three steps the valid indices are 0 to 2. Both calls miss by one, at either end,
        // and must neither remove a step nor signal.
        sequence.removeSequenceStepAt(-1);
        sequence.removeSequenceStepAt(3);
        QCOMPARE(removed.count(), 0);
        sequence.removeSequenceStepAt(0);
        QCOMPARE(removed.last().at(0).toInt(), 0);
        // The list is now b, c. The negative index is raised to 0, and the signal reports the
        // index used, not the one asked for.
        sequence.insertSequenceStep(-4, a);
        QCOMPARE(added.last().at(0).toInt(), 0);
        QCOMPARE(sequence.getSequenceStepIndex(a), 0);
        // A new step with the same default values is not found, so the search goes by pointer and
        // not by content.
        QCOMPARE(sequence.getSequenceStepIndex(QSharedPointer<ProjectSequenceStep>::create()), -1);

        // Removing a and putting it back in front has restored the order a, b, c, which both
        // iterator directions must agree on.
        QList<QSharedPointer<ProjectSequenceStep>> forward(sequence.begin(), sequence.end());
        QCOMPARE(forward, (QList<QSharedPointer<ProjectSequenceStep>>{a, b, c}));
        QList<QSharedPointer<ProjectSequenceStep>> backward(sequence.rbegin(), sequence.rend());
        QCOMPARE(backward, (QList<QSharedPointer<ProjectSequenceStep>>{c, b, a}));
    }

    void deepCopyKeepsActions()
    {
        auto scene = QSharedPointer<ProjectScene>::create();
        ProjectSequence source;
        source.setName("Walk");
        source.setAccel(2.0f);
        source.setLooped(true);
        // The steps differ on purpose, one second with accel and two seconds without, so a copy
        // that swapped or repeated them would fail. The two action types do the same for the order
        // of actions.
        for (int i = 0; i < 2; ++i) {
            auto step = QSharedPointer<ProjectSequenceStep>::create();
            step->setDelayTime(QTime(0, 0, i + 1));
            step->setAllowAccel(i == 0);
            step->addEventAction(sceneAction(scene, EventAction::SCENE_ON));
            step->addEventAction(sceneAction(scene, EventAction::SCENE_SET_V));
            source.addSequenceStep(step);
        }

        ProjectSequence copy(source);
        QCOMPARE(copy.getName(), QString("Walk"));
        QCOMPARE(copy.getAccel(), 2.0f);
        QVERIFY(copy.isLooped());
        QCOMPARE(copy.getSequenceStepsCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const auto original = source.getSequenceStepAt(i);
            const auto step = copy.getSequenceStepAt(i);
            QVERIFY(step != original);
            // Fails if the copy had been filled with plain delays instead of steps.
            QCOMPARE(step->type(), ProjectConfigElement::SeqStep);
            QCOMPARE(step->getDelayTime(), original->getDelayTime());
            QCOMPARE(step->getAllowAccel(), original->getAllowAccel());
            QCOMPARE(step->getEventActionsCount(), 2);
            for (int a = 0; a < 2; ++a) {
                QVERIFY(step->getEventActionAt(a) != original->getEventActionAt(a));
                QCOMPARE(step->getEventActionAt(a)->getAction(), original->getEventActionAt(a)->getAction());
                QCOMPARE(step->getEventActionAt(a)->getProjectScene(), scene);
            }
        }
        // Changes the copy after all comparisons are done: the source's first step must still last
        // one second and hold both its actions.
        copy.getSequenceStepAt(0)->setDelayTime(QTime(0, 5));
        copy.getSequenceStepAt(0)->clearActions();
        QCOMPARE(source.getSequenceStepAt(0)->getDelayTime(), QTime(0, 0, 1));
        QCOMPARE(source.getSequenceStepAt(0)->getEventActionsCount(), 2);
    }
};

NV_TEST_MAIN(TestProjectSequence)
#include "tst_projectsequence.moc"
