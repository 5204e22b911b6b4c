/*
 * Drives the PID controller settings page with simulated clicks and typed values, then checks what
 * reaches the bound loop objects, the project and an emulated controller. Each test builds its own
 * project and page, binds them with setProject and looks up an editor by zero-based loop index and
 * its child widgets by object name. Binding has to be silent, while user edits have to be written
 * through. The last test adds an emulator, a session and a driver manager to follow a send from
 * button click to wire frame to user prompt. The installed prompt object is shared global state,
 * replaced around each test.
 */
#include "connection/drivercommunicationguimanager.h"
#include "link/linkframe.h"
#include "link/sessionfixture.h"
#include "controller/settings/pidcontrollerssubtab.h"
#include "controller/settings/pidcontrollerwidget.h"
#include "model/hardware/pidcontroller.h"
#include "settingstest.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

using namespace settingstest;

namespace {

// A missing text marks the test as failed but returns only from this helper, so the calling test
// carries on with the old selection. Choosing the entry that is already current emits no index
// change.
void choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// One spy per change signal of a loop.
std::vector<std::unique_ptr<QSignalSpy>> spyOnChanges(PIDController* loop)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = loop->metaObject();
    // Starting at propertyOffset skips properties inherited from base classes, such as objectName.
    // The spies are made per property, so two properties sharing one notify signal would be
    // counted twice.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).hasNotifySignal())
            spies.push_back(std::make_unique<QSignalSpy>(loop, meta->property(i).notifySignal()));
    }
    return spies;
}

int emitted(const std::vector<std::unique_ptr<QSignalSpy>>& spies)
{
    int total = 0;
    for (const auto& spy : spies)
        total += spy->count();
    return total;
}

} // namespace

class TestPidControllers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so every run starts with
    // fresh scripted prompts and no answers left from the one before.
    void init() { ScriptedPrompts::install(); }
    void cleanup() { UserPrompts::install(nullptr); }

    void pageBindsOneEditorPerLoop()
    {
        PIDControllersSubTab page;
        // isVisible is false for any child of a window that is not shown, so without this call the
        // hidden-row check below would pass whatever the page did.
        page.show();
        QCOMPARE(page.editors().size(), 16);
        QCOMPARE(page.editors().at(15)->controllerNumber(), 15);
        QCOMPARE(child<QGroupBox>(page.editors().at(15), "groupBox")->title(), QStringLiteral("PID Controller 16"));
        // Outside developer mode the anti-windup rows are hidden.
        QVERIFY(!child<QDoubleSpinBox>(page.editors().at(0), "antiWindupHiSpinBox")->isVisible());

        for (const QString& family : families()) {
            auto built = project(family);
            // Taken before binding, so any value the editors write back while loading shows up as
            // a difference afterwards. The same page is rebound for every family, which also
            // covers switching between projects.
            const QStringList before = ProjectSnapshot::take(*built);
            page.setProject(built.get());
            for (int i = 0; i < 16; ++i)
                QCOMPARE(page.editors().at(i)->pidController(), built->getPIDControllerAt(i));
            QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
        }
        page.setProject(nullptr);
        QCOMPARE(page.editors().at(0)->project(), nullptr);
    }

    void bindingWritesNothing()
    {
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<PIDController> loop = built->getPIDControllerAt(2);
        loop->setActive(true);
        loop->setKp(123.4567);           // above the box's range, more decimals than it shows
        loop->setAntiWindupHi(100);
        loop->setAntiWindupLow(200);     // above High
        loop->setSetpointType(PIDController::Constant);
        loop->setSetpointValue(300);     // above the constant's range
        loop->setInputValue(9999);
        // The spies and the snapshot come after the setters above, so only changes caused by the
        // page are counted.
        const auto spies = spyOnChanges(loop.data());
        // Fixes the number of notifying properties. If one loses its signal or a new one is added,
        // this fails instead of letting the zero count below cover a different set.
        QCOMPARE(int(spies.size()), 13);
        const QStringList before = ProjectSnapshot::take(*built);

        PIDControllersSubTab page;
        page.show();
        page.setProject(built.get());
        PIDControllerWidget* editor = page.editors().at(2);
        QCOMPARE(emitted(spies), 0);
        QCOMPARE(loop->kp(), 123.4567);
        QCOMPARE(loop->antiWindupLow(), 200.0);
        QCOMPARE(loop->setpointValue(), 300);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
        // The box can only show its maximum, 255, while the loop still holds 300. Loading must
        // therefore not pass the clamped display value back to the loop.
        QCOMPARE(child<QSpinBox>(editor, "setpointSpinBox")->value(), 255);
        QCOMPARE(child<QComboBox>(editor, "setpointCombo")->currentText(), QStringLiteral("Constant"));
    }

    void constantSetpointClampsAndWrites()
    {
        auto built = project(QStringLiteral("NV296"));
        const QSharedPointer<PIDController> loop = built->getPIDControllerAt(0);
        loop->setActive(true);
        PIDControllersSubTab page;
        page.show();
        page.setProject(built.get());
        PIDControllerWidget* editor = page.editors().at(0);
        auto* setpoint = child<QSpinBox>(editor, "setpointSpinBox");
        QCOMPARE(setpoint->maximum(), 512); // DMX input channels of the master
        typeValue(setpoint, QStringLiteral("300"));
        QCOMPARE(loop->setpointValue(), 300);
        choose(child<QComboBox>(editor, "setpointCombo"), QStringLiteral("Constant"));
        QCOMPARE(loop->setpointType(), PIDController::Constant);
        QCOMPARE(setpoint->minimum(), 0);
        QCOMPARE(setpoint->maximum(), 255);
        // Unlike binding, a type change made by the user does write. The 300 typed under the 512
        // limit no longer fits once Constant narrows the range to 0..255, so the loop gets 255.
        QCOMPARE(loop->setpointValue(), 255);

        choose(child<QComboBox>(editor, "setpointCombo"), QStringLiteral("DMX output channel"));
        QCOMPARE(setpoint->maximum(), built->getSystemSettings()->getMasterDriver()->getDMXoutputsCount());

        auto* output = child<QSpinBox>(editor, "outputSpinBox");
        choose(child<QComboBox>(editor, "outputCombo"), QStringLiteral("Control"));
        QVERIFY(!output->isVisible());
        QCOMPARE(loop->outputType(), PIDController::Control_Output);
        choose(child<QComboBox>(editor, "outputCombo"), QStringLiteral("DMX channel"));
        QVERIFY(output->isVisible());
        QCOMPARE(output->maximum(), 1024);
    }

    void editsReachTheLoop_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        // Each expected value is nonzero on purpose of the check: a misspelled property name
        // yields an invalid QVariant, which converts to 0 and so fails the comparison.
        QTest::newRow("input") << "inputSpinBox" << "17" << "inputValue" << QVariant(17);
        QTest::newRow("output") << "outputSpinBox" << "33" << "outputValue" << QVariant(33);
        QTest::newRow("P") << "pSpinBox" << "1.25" << "kp" << QVariant(1.25);
        QTest::newRow("I") << "iSpinBox" << "0.5" << "ki" << QVariant(0.5);
        QTest::newRow("D") << "dSpinBox" << "2.125" << "kd" << QVariant(2.125);
    }

    void editsReachTheLoop()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<PIDController> loop = built->getPIDControllerAt(5);
        // Set before binding because the editor of an inactive loop has its inputs disabled, as
        // activeEnablesTheEditor shows.
        loop->setActive(true);
        PIDControllersSubTab page;
        page.show();
        page.setProject(built.get());
        // The common base class finds both the integer and the floating-point boxes, so one test
        // body serves all rows.
        auto* spin = page.editors().at(5)->findChild<QAbstractSpinBox*>(box);
        QVERIFY(spin);
        typeValue(spin, typed);
        QCOMPARE(loop->property(qPrintable(property)).toDouble(), expected.toDouble());
    }

    void activeEnablesTheEditor()
    {
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<PIDController> loop = built->getPIDControllerAt(1);
        loop->setActive(true);
        PIDControllersSubTab page;
        page.show();
        page.setProject(built.get());
        PIDControllerWidget* editor = page.editors().at(1);
        auto* active = child<QCheckBox>(editor, "activeCheckBox");
        QVERIFY(active->isChecked());
        clickBox(active);
        QVERIFY(!loop->active());
        QVERIFY(!child<QComboBox>(editor, "inputCombo")->isEnabled());
        QVERIFY(!child<QPushButton>(editor, "setParamsButton")->isEnabled());
        // The check box must stay usable while the rest is disabled, otherwise a loop switched off
        // could not be switched on again.
        QVERIFY(active->isEnabled());
        clickBox(child<QCheckBox>(editor, "directValueCheckBox"));
        QVERIFY(!loop->directValue()); // disabled: the click goes nowhere
        clickBox(active);
        QVERIFY(loop->active());
        QVERIFY(child<QComboBox>(editor, "inputCombo")->isEnabled());
        clickBox(child<QCheckBox>(editor, "directValueCheckBox"));
        QVERIFY(loop->directValue());
    }

    void setParametersReportsTheResult()
    {
        // Declaration order matters here: locals are destroyed in reverse, so the page goes before
        // the manager it uses, the manager before the session, and the session before the
        // emulator.
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = linktest::makePatientSession<Upgrader_NV515>(emulator);
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(session.get());
        auto built = project(QStringLiteral("NV515"));
        built->getPIDControllerAt(15)->setActive(true);
        PIDControllersSubTab page;
        page.show();
        page.setProject(built.get());
        page.setDriverManager(&manager);
        PIDControllerWidget* editor = page.editors().at(15);
        // The cast holds only because init installed a ScriptedPrompts. Its asked list grows
        // through the whole test, hence the expected sizes 1, 2, 3 and 4.
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        auto* send = child<QPushButton>(editor, "setParamsButton");

        // Not logged in: nothing goes out and the user is told why.
        QTest::mouseClick(send, Qt::LeftButton);
        // The refusal to send is reported within the click itself, so a plain compare is enough.
        // The later sends need QTRY_COMPARE, which runs the event loop until the answer has
        // arrived.
        QCOMPARE(prompts->asked.size(), 1);
        QVERIFY(prompts->asked.last().text.startsWith(QStringLiteral("Not connected")));
        QCOMPARE(emulator.receivedCount(0x35), 0);

        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        typeValue(child<QDoubleSpinBox>(editor, "pSpinBox"), QStringLiteral("1.5"));
        typeValue(child<QDoubleSpinBox>(editor, "iSpinBox"), QStringLiteral("0.25"));
        typeValue(child<QDoubleSpinBox>(editor, "dSpinBox"), QStringLiteral("0"));
        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_COMPARE(prompts->asked.size(), 2);
        QCOMPARE(prompts->asked.last().icon, UserPrompts::Icon::Information);
        // The user sees the one-based number 16, while the frame below carries the zero-based
        // index 15.
        QVERIFY(prompts->asked.last().text.contains(QStringLiteral("16")));
        const QByteArray frame = emulator.received().last();
        QCOMPARE(LinkFrame::code(frame), quint8(0x35));
        // The index takes four bytes from offset 3, so the floats follow at 7, 11, 15, 19 and 23:
        // P, I, D and then the two limits.
        QCOMPARE(LinkFrame::get<qint32>(frame, 3), 15);
        QCOMPARE(LinkFrame::get<float>(frame, 7), 1.5f);
        QCOMPARE(LinkFrame::get<float>(frame, 11), 0.25f);
        QCOMPARE(LinkFrame::get<float>(frame, 15), 0.0f);
        QCOMPARE(LinkFrame::get<float>(frame, 19), 255.0f); // the hidden limits go too
        QCOMPARE(LinkFrame::get<float>(frame, 23), 0.0f);

        // Refused: not done, with the reason.
        ControllerEmulator::Fault refusal;
        // The fault is tied to the command code checked above, and its param comes back as the
        // reason number in the prompt text.
        refusal.code = 0x35;
        refusal.kind = ControllerEmulator::Refuse;
        refusal.param = 3;
        emulator.addFault(refusal);
        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_COMPARE(prompts->asked.size(), 3);
        QCOMPARE(prompts->asked.last().icon, UserPrompts::Icon::Critical);
        QCOMPARE(prompts->asked.last().text,
                 QStringLiteral("The controller did not take the parameters of PID controller 16: the controller refused "
                                "it (reason 3: NACK_REASON_DATA_OUT_OF_RANGE)."));

        // Its answer lost after the request: whether the controller took them is not known.
        emulator.clearFaults();
        // The earlier refusal is cleared first so that this click meets only the dropped
        // connection.
        emulator.addFault({0x35, ControllerEmulator::DropConnection, 0, 0, 1});
        QTest::mouseClick(send, Qt::LeftButton);
        QTRY_COMPARE(prompts->asked.size(), 4);
        // The icon separates three outcomes: Information for done, Critical for refused, Warning
        // for unknown. A lost answer must not be reported as a failure, since the controller may
        // already have applied the values.
        QCOMPARE(prompts->asked.last().icon, UserPrompts::Icon::Warning);
        QCOMPARE(prompts->asked.last().text,
                 QStringLiteral("Whether the parameters of PID controller 16 were set is unknown: the controller stopped "
                                "answering after it got the command (the connection to the controller was lost). Log in "
                                "again and look."));
    }
};

// Q_OBJECT is used in a .cpp file, so the moc code for the class has to be included below, after
// the class definition.
NV_TEST_MAIN(TestPidControllers)
#include "tst_pidcontrollers.moc"
