#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/pidcontroller.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

class TestPidController : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        PIDController pid;
        QVERIFY(!pid.active());
        QCOMPARE(pid.kp(), 0.1);
        QCOMPARE(pid.ki(), 0.2);
        QCOMPARE(pid.kd(), 0.05);
        QCOMPARE(pid.inputType(), PIDController::DMX_In_Input);
        QCOMPARE(pid.setpointType(), PIDController::DMX_In_Input);
        QCOMPARE(pid.outputType(), PIDController::DMX_Output);
        QCOMPARE(pid.inputValue(), 1);
        QCOMPARE(pid.setpointValue(), 2);
        QCOMPARE(pid.outputValue(), 1);
        QVERIFY(!pid.directValue());
        QCOMPARE(pid.antiWindupLow(), 0.0);
        QCOMPARE(pid.antiWindupHi(), 255.0);
    }

    void changeSignals()
    {
        PIDController pid;
        QSignalSpy kp(&pid, &PIDController::kpChanged);
        QSignalSpy hi(&pid, &PIDController::antiWindupHiChanged);
        QSignalSpy low(&pid, &PIDController::antiWindupLowChanged);
        QSignalSpy input(&pid, &PIDController::inputTypeChanged);

        pid.setKp(0.1);
        QCOMPARE(kp.count(), 0);
        pid.setKp(0.1 + 1e-15); // gains compare exactly
        QCOMPARE(kp.count(), 1);
        pid.setKp(std::numeric_limits<double>::quiet_NaN());
        pid.setKp(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(kp.count(), 3);

        pid.setAntiWindupHi(255.0 + 1e-13); // limits compare loosely
        QCOMPARE(hi.count(), 0);
        pid.setAntiWindupLow(1e-20);
        QCOMPARE(low.count(), 1);
        QCOMPARE(pid.antiWindupLow(), 1e-20);

        pid.setInputType(PIDController::DMX_In_Input);
        pid.setInputType(PIDController::Modbus_Input);
        QCOMPARE(input.count(), 1);
    }

    void copyAndAssignment()
    {
        PIDController source;
        source.setName("Loop");
        source.setKd(3.0);
        source.setOutputType(PIDController::Control_Output);
        PIDController copy(source);
        QCOMPARE(copy.getName(), QString("Loop"));
        QCOMPARE(copy.kd(), 3.0);

        PIDController target;
        target.setName("Other");
        QSignalSpy kd(&target, &PIDController::kdChanged);
        target = source;
        QCOMPARE(target.getName(), QString("Other"));
        QCOMPARE(target.outputType(), PIDController::Control_Output);
        QCOMPARE(kd.count(), 0);
    }

    void transitionTimes()
    {
        DriverTransitionTimes times;
        QCOMPARE(times.sceneMasterSmooth(), QTime(0, 0, 2));
        QCOMPARE(times.zoneMasterSmoothMs(), 2000);
        QCOMPARE(times.programSpeedSmooth(), QTime(0, 0, 1));
        QCOMPARE(times.showSpeedSmoothMs(), 1000);

        QSignalSpy scene(&times, &DriverTransitionTimes::sceneMasterSmoothChanged);
        times.setSceneMasterSmoothMs(2000);
        QCOMPARE(scene.count(), 0);
        times.setSceneMasterSmoothMs(0);
        QCOMPARE(scene.count(), 1);
        QCOMPARE(times.sceneMasterSmooth(), QTime(0, 0));

        times.setShowSpeedSmooth(QTime());
        QCOMPARE(times.showSpeedSmoothMs(), 0);

        DriverTransitionTimes other;
        other.setMaskMasterSmoothMs(4500);
        QSignalSpy mask(&times, &DriverTransitionTimes::maskMasterSmoothChanged);
        times = other;
        QCOMPARE(times.maskMasterSmoothMs(), 4500);
        QCOMPARE(times.showSpeedSmoothMs(), 1000);
        QCOMPARE(mask.count(), 0);
    }
};

NV_TEST_MAIN(TestPidController)
#include "tst_pidcontroller.moc"
