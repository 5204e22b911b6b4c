// The dialog that defines what triggers an event: the offered types, default names, the
// red line per input, each kind of event it makes, change mode, and the checks of OK.

#include "configuration/events/newprojecteventwidget.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

using E = ProjectEvent;

// Builds a fixture project with no events, delays or sequences, so that event counts start at 0
// and default names meet only the names a test adds itself. The other options keep the fixture's
// defaults; changeModeMovesARangeEventFromInToOut relies on that when it takes scene 0.
std::unique_ptr<Project> emptyProject(const QString& family)
{
    ProjectFixture::Options options;
    options.family = family;
    options.events = 0;
    options.delays = 0;
    options.sequences = 0;
    return ProjectFixture::build(options);
}

// The trigger runs before the event joins the project, and without one the event becomes internal.
// Range events cannot be set up through the trigger, because setMultizoneIn and setMultizoneOut
// also need the shared pointer of the event. Those tests take the returned pointer and set the
// range afterwards.
QSharedPointer<ProjectEvent> addEvent(Project& project, const QString& name,
                                      const std::function<void(ProjectEvent&)>& trigger = {})
{
    QSharedPointer<ProjectEvent> event(new ProjectEvent);
    event->setName(name);
    if (trigger)
        trigger(*event);
    else
        event->setInternal();
    project.addProjectEvent(event);
    return event;
}

// Switches the input to range mode and appends one named range. Calling it twice on one input
// gives two ranges in call order, which is how the tests get the condition list Low, High. The
// returned pointer lets a test check later which event the range is linked to.
QSharedPointer<AnalogInputZoneConfig> addRange(const QSharedPointer<AnalogInputConfig>& input, const QString& name)
{
    input->setMode(AnalogInputConfig::Multirange);
    QSharedPointer<AnalogInputZoneConfig> range(new AnalogInputZoneConfig);
    range->setName(name);
    input->addMultizone(range);
    return range;
}

// The dialog's controls, found by their names.
struct Form
{
    // Each lookup depends on the object name set in the dialog, and findChild gives null when no
    // child has that name and type, so renaming a control there means renaming it here. The
    // pointers belong to the dialog, so a Form must not be used after its dialog is gone. In the
    // last initializer the argument hides the member, so the address taken is that of the dialog
    // passed in.
    explicit Form(NewProjectEventWidget& dialog)
        : name(dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit")))
        , type(dialog.findChild<QComboBox*>(QStringLiteral("eventTypeCombo")))
        , input(dialog.findChild<QSpinBox*>(QStringLiteral("inputSpinBox")))
        , condition(dialog.findChild<QComboBox*>(QStringLiteral("functionComboBox")))
        , in(dialog.findChild<QRadioButton*>(QStringLiteral("multizoneInRadioButton")))
        , out(dialog.findChild<QRadioButton*>(QStringLiteral("multizoneOutRadioButton")))
        , error(dialog.findChild<QLabel*>(QStringLiteral("configErrorLabel")))
        , description(dialog.findChild<QPlainTextEdit*>(QStringLiteral("descriptionEdit")))
        , buttons(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        , dialog(&dialog)
    {
    }
    QStringList types() const
    {
        QStringList texts;
        for (int i = 0; i < type->count(); ++i)
            texts << type->itemText(i);
        return texts;
    }
    QStringList conditions() const
    {
        QStringList texts;
        for (int i = 0; i < condition->count(); ++i)
            texts << condition->itemText(i);
        return texts;
    }
    // Selects by the exact, case-sensitive text the user sees. An unknown text is recorded as a
    // failure with that text as its message, but the macro returns from this helper only, so the
    // calling test carries on with the old selection.
    void chooseType(const QString& text)
    {
        const int index = type->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        type->setCurrentIndex(index);
    }
    // Types the number as a user would, so the limits of the box and its change signals take part.
    // The number is the shown one, counted from 1, while the model calls in these tests count from
    // 0: shown 3 is input 2.
    void setInput(int shown)
    {
        input->setFocus();
        // Without the selection the digits would be added to the number already there instead of
        // replacing it.
        input->selectAll();
        QTest::keyClicks(input, QString::number(shown));
        // Catches a number the box refuses or cuts down, for example one above its maximum, before
        // later checks fail for a less obvious reason.
        QCOMPARE(input->value(), shown);
    }
    // Gives the empty string when the label is hidden, even if it still holds an old text.
    // isVisibleTo asks whether the label would be visible if the dialog were, so this also works
    // in tests that never show the dialog.
    QString redLine() const { return error->isVisibleTo(dialog) ? error->text() : QString(); }
    // Clicks the real button, so the checks of the dialog and their questions run before it
    // closes. A question takes its answer from the prompts' queue, so answers have to be queued
    // before this call.
    void ok() { QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton); }
    QLineEdit* name;
    QComboBox* type;
    QSpinBox* input;
    QComboBox* condition;
    QRadioButton* in;
    QRadioButton* out;
    QLabel* error;
    QPlainTextEdit* description;
    QDialogButtonBox* buttons;
    NewProjectEventWidget* dialog;
};

} // namespace

// Each test prepares m_project, opens the dialog on it, drives the controls through Form and then
// looks at the event, the project and the questions asked. Questions go to the scripted prompts in
// place of message boxes, so a test can answer them in advance and compare their texts.
class TestNewEventDialog : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // Built anew before every test row and dropped after it. Tests that need another family
    // replace it before they create the dialog, because the dialog is handed a plain pointer to
    // it.
    std::unique_ptr<Project> m_project;

    // Looked up on each call, so it follows when a test puts another project into m_project. A
    // driver pointer kept from before would belong to the old project.
    QSharedPointer<Driver> master() const { return m_project->getSystemSettings()->getMasterDriver(); }
    // Returns the texts in the order they were asked. Tests compare the whole list, so an extra,
    // missing or reordered question fails them.
    QStringList askedTexts() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Asked& asked : m_prompts->asked)
            texts << asked.text;
        return texts;
    }

private slots:
    // Qt Test calls this before every test function and, for data-driven ones, before every row,
    // so neither answers nor project changes are carried from one row to the next.
    void init()
    {
        m_prompts = ScriptedPrompts::install();
        m_project = emptyProject(QStringLiteral("NV515"));
        // With DMX input off the type list leaves out "DMX input", and the tests that choose this
        // type would not find it.
        master()->setUseDMXinput(true);
    }
    // The dialogs are local to the test functions and therefore already destroyed when the project
    // goes.
    void cleanup() { m_project.reset(); }

    void offeredTypes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("dmxInputUsed");
        QTest::addColumn<QStringList>("types");
        // The comparison is between whole lists, so the order of the types in the combo box is
        // checked as well as their presence.
        const QStringList all{"Power on", "Internal", "Time event", "Digital input", "External digital input",
                              "Analog input", "External analog input", "DMX input", "Modbus", "Controller"};
        QStringList withoutDmx = all;
        withoutDmx.removeAll(QStringLiteral("DMX input"));
        // DMX input is switched on here and still not expected: for this family the setting does
        // not bring the type into the list. The external, analog and controller types are absent
        // too.
        QTest::newRow("NV517") << "NV517" << true
                               << QStringList{"Power on", "Internal", "Time event", "Digital input", "Modbus"};
        QTest::newRow("NV515, DMX input used") << "NV515" << true << all;
        QTest::newRow("NV515, DMX input off") << "NV515" << false << withoutDmx;
        QTest::newRow("NV296, DMX input used") << "NV296" << true << all;
        QTest::newRow("NV296, DMX input off") << "NV296" << false << withoutDmx;
    }
    void offeredTypes()
    {
        QFETCH(QString, family);
        QFETCH(bool, dmxInputUsed);
        m_project = emptyProject(family);
        // The project was just replaced, so the setting made in init is gone and has to be made
        // again on the new master driver, before the dialog fills its list.
        master()->setUseDMXinput(dmxInputUsed);
        NewProjectEventWidget dialog(m_project.get());
        Form form(dialog);
        QTEST(form.types(), "types");
        // A new event starts as an internal one, without input controls.
        QCOMPARE(form.type->currentText(), QStringLiteral("Internal"));
        QCOMPARE(form.name->placeholderText(), QStringLiteral("Internal"));
        QVERIFY(!form.input->isVisibleTo(&dialog));
        QVERIFY(!form.condition->isVisibleTo(&dialog));
        // The In choice is preset although its control is not in use yet. checkOfOkTouchesNoRange
        // builds on this and never clicks a radio button.
        QVERIFY(form.in->isChecked());
    }

    // The rows pin down the naming rule: a base name nobody uses is taken as it is; otherwise the
    // highest number found after the base name in any event name is raised by one, starting from 1
    // if there is none.
    void defaultNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        // The bare name is taken and the highest number is 7, so the result is 8. The free numbers
        // 1 to 6 are not filled in.
        QTest::newRow("next after the highest") << QStringList{"Digital input", "Digital input 7"} << int(E::DigitalInput)
                                                << "Digital input 8";
        QTest::newRow("the bare name taken") << QStringList{"Digital input"} << int(E::DigitalInput) << "Digital input 1";
        // The comparison is case-sensitive, so the base name still counts as free and gets no
        // number.
        QTest::newRow("other case does not count") << QStringList{"digital input"} << int(E::DigitalInput)
                                                   << "Digital input";
        // The base name and its number are found in the middle of a longer name too: 12 counts,
        // which gives 13.
        QTest::newRow("number inside a name") << QStringList{"Digital input", "Old Digital input 12 copy"}
                                              << int(E::DigitalInput) << "Digital input 13";
        // "Time3" counts as number 3 although no space separates it, while the new name is written
        // with a space: "Time 4".
        QTest::newRow("no gap needed") << QStringList{"Time", "Time3"} << int(E::TimeEvent) << "Time 4";
        // A numbered name does not block the bare one. With only "Internal 4" present the result
        // is "Internal", not "Internal 5".
        QTest::newRow("free base name") << QStringList{"Internal 4"} << int(E::Internal) << "Internal";
        // Delays are not among the types the dialog offers, but defaultName has a base name for
        // them as well.
        QTest::newRow("delay") << QStringList{} << int(E::TimerDelay) << "Delay";
        QTest::newRow("no type") << QStringList{"New event"} << int(E::None) << "New event 1";
    }
    void defaultNames()
    {
        QFETCH(QStringList, names);
        QFETCH(int, type);
        // All these events are internal, whatever they are called, so the rows also show that the
        // default name depends on the names in the project and not on the types of its events.
        for (const QString& name : names)
            addEvent(*m_project, name);
        NewProjectEventWidget dialog(m_project.get());
        QTEST(dialog.defaultName(E::EventType(type)), "expected");
    }

    // Without a project the dialog must still open. It then has no types to offer, and each name
    // asked for here is "New event 1", even when a type is given.
    void defaultNameWithoutProject()
    {
        NewProjectEventWidget dialog(nullptr);
        QCOMPARE(dialog.defaultName(E::DigitalInput), QStringLiteral("New event 1"));
        QCOMPARE(dialog.defaultName(), QStringLiteral("New event 1"));
        QCOMPARE(Form(dialog).type->count(), 0);
        QCOMPARE(Form(dialog).name->placeholderText(), QStringLiteral("New event 1"));
    }

    void defaultNameEscapesTheBase()
    {
        // A name with pattern characters counts only where it stands literally.
        NewProjectEventWidget dialog(m_project.get());
        // The events are added after the dialog was created, so defaultName has to read the
        // project at the time of the call and not a list kept from the start.
        addEvent(*m_project, QStringLiteral("Time"));
        addEvent(*m_project, QStringLiteral("T.me 9"));
        // "Time" is taken, so a number is needed. The 9 of "T.me 9" must not count, or the result
        // would be "Time 10".
        QCOMPARE(dialog.defaultName(E::TimeEvent), QStringLiteral("Time 1"));
    }

    void redLinePerInput_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("mode");   // analog mode, or -1 for two ranges, -2 for a digital input ignored
        QTest::addColumn<QString>("redLine");
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<bool>("conditionShown");
        QTest::addColumn<bool>("rangeShown");
        QTest::newRow("ignored") << "DMX input" << int(AnalogInputConfig::Ignore) << "Input ignored" << QStringList{}
                                 << false << false;
        QTest::newRow("value") << "DMX input" << int(AnalogInputConfig::Value) << "Value inputs have no events"
                               << QStringList{} << false << false;
        // The condition box stays visible here, but empty, unlike for ignored and value inputs,
        // where it is hidden.
        QTest::newRow("no ranges") << "DMX input" << int(AnalogInputConfig::Multirange)
                                   << "Input does not have any ranges" << QStringList{} << true << false;
        QTest::newRow("on/off") << "DMX input" << int(AnalogInputConfig::OnOff) << "" << QStringList{"On", "Off"}
                                << true << false;
        QTest::newRow("control") << "DMX input" << int(AnalogInputConfig::Control) << "" << QStringList{"Value change"}
                                 << true << false;
        // The conditions are the names of the ranges in the order they were added, and this is the
        // one row where the In and Out choice is shown.
        QTest::newRow("ranges") << "DMX input" << -1 << "" << QStringList{"Low", "High"} << true << true;
        // The mode of this row is not applied: redLinePerInput changes a digital input only for
        // -2. The row therefore checks a digital input as the fixture makes it.
        QTest::newRow("digital input") << "Digital input" << int(DigitalInputConfig::NormalOpen) << ""
                                       << QStringList{"On", "Off"} << true << false;
        QTest::newRow("digital input ignored") << "Digital input" << -2 << "Input ignored" << QStringList{} << false
                                               << false;
        // The mode is not applied here either. No external analog input is added to the project,
        // and the dialog has to treat the missing one as ignored.
        QTest::newRow("unconfigured analog input") << "External analog input" << 0 << "Input ignored" << QStringList{}
                                                   << false << false;
        // Nothing is set on this Modbus input, so the row covers the configuration an untouched
        // input reports.
        QTest::newRow("modbus default") << "Modbus" << 0 << "Input ignored" << QStringList{} << false << false;
    }
    void redLinePerInput()
    {
        QFETCH(QString, type);
        QFETCH(int, mode);
        if (type == QLatin1String("DMX input")) {
            // Index 2 is the input the form later selects as number 3.
            const QSharedPointer<AnalogInputConfig> input = master()->getDMXinput(2);
            if (mode == -1) {
                addRange(input, QStringLiteral("Low"));
                addRange(input, QStringLiteral("High"));
            } else {
                input->setMode(AnalogInputConfig::Mode(mode));
            }
        } else if (type == QLatin1String("Digital input") && mode == -2) {
            master()->getDigitalInput(2)->setConfig(DigitalInputConfig::Ignore);
        }
        // Created after the inputs are configured, so the red line reflects their final state once
        // the type and the number are chosen.
        NewProjectEventWidget dialog(m_project.get());
        Form form(dialog);
        form.chooseType(type);
        QVERIFY(form.input->isVisibleTo(&dialog));
        form.setInput(3);
        QTEST(form.redLine(), "redLine");
        QTEST(form.conditions(), "conditions");
        QTEST(form.condition->isVisibleTo(&dialog), "conditionShown");
        QTEST(dialog.findChild<QWidget*>(QStringLiteral("multizoneWidget"))->isVisibleTo(&dialog), "rangeShown");
    }

    // The maximum is the highest number shown, counted from 1. The value -1 stands for a limit
    // that depends on the project and is worked out in the test.
    void inputRanges_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("maximum");
        QTest::newRow("built-in digital") << "Digital input" << 16;
        QTest::newRow("external digital") << "External digital input" << 256;
        QTest::newRow("external analog") << "External analog input" << 64;
        QTest::newRow("modbus") << "Modbus" << 512;
        QTest::newRow("PID controllers") << "Controller" << -1;
    }
    void inputRanges()
    {
        QFETCH(QString, type);
        QFETCH(int, maximum);
        // A project without PID controllers has a count of 0, but the box starts at 1, so its
        // maximum is expected to be at least 1.
        if (maximum < 0)
            maximum = qMax(1, m_project->getPIDControllerCount());
        NewProjectEventWidget dialog(m_project.get());
        Form form(dialog);
        form.chooseType(type);
        QCOMPARE(form.input->minimum(), 1);
        QCOMPARE(form.input->maximum(), maximum);
        // Reads as "if the type is Controller, the condition box is hidden". For the other types
        // the second half is true and the line checks nothing.
        QVERIFY(!form.condition->isVisibleTo(&dialog) || type != QLatin1String("Controller"));
        QCOMPARE(form.name->placeholderText().isEmpty(), false);
    }

    // What the input box offers for each kind a family's list offers, the reader, the check
    // and the image take: the box counts from 1, and every number it shows, less one, is
    // one of the family's inputs. On the fixture's controllers too, patched and with PID
    // loops.
    void inputRangesFitTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fixture");
        for (const char* family : {"NV515", "NV517", "NV296"}) {
            // addRow builds the row name from a format, which gives every family two distinct
            // rows: one with an empty project and one with the full fixture.
            QTest::addRow("%s", family) << QString::fromLatin1(family) << false;
            QTest::addRow("%s fixture", family) << QString::fromLatin1(family) << true;
        }
    }
    void inputRangesFitTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(bool, fixture);
        m_project = fixture ? ProjectFixture::build(family) : emptyProject(family);
        // Switched on so that the DMX input type is part of the loop wherever the family offers
        // it.
        master()->setUseDMXinput(true);
        NewProjectEventWidget dialog(m_project.get());
        Form form(dialog);
        QStringList checked;
        for (int i = 0; i < form.type->count(); ++i) {
            form.type->setCurrentIndex(i);
            // Types without an input number, such as "Power on" and "Internal", have no range to
            // compare.
            if (!form.input->isVisibleTo(&dialog))
                continue;
            const auto type = form.type->itemData(i).value<ProjectEvent::EventType>();
            // The range counts from 0 and includes both ends. It is optional, and a type that
            // shows the input box but has no range for this family fails the next check.
            const std::optional<QPair<int, int>> inputs = ProjectEvent::inputNumberRange(family, type);
            QVERIFY2(inputs, qPrintable(form.type->itemText(i)));
            // The box must lie within the range of the family but may be narrower. A box from 1 to
            // 16 becomes 0 to 15 and passes for a range of 0 to 15 or wider. Without taking off
            // one, the highest input would seem to be out of range.
            QVERIFY2(form.input->minimum() - 1 >= inputs->first && form.input->maximum() - 1 <= inputs->second,
                     qPrintable(QStringLiteral("%1: the box shows %2 to %3, the family has %4 to %5 (from 1)")
                                    .arg(form.type->itemText(i))
                                    .arg(form.input->minimum())
                                    .arg(form.input->maximum())
                                    .arg(inputs->first + 1)
                                    .arg(inputs->second + 1)));
            checked << form.type->itemText(i);
        }
        // Guards against a loop that passes because it skipped every type.
        QVERIFY(checked.contains(QStringLiteral("Digital input")));
    }

    void createsEachOfferedKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("input");      // shown number, 0 for none
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("eventType");
        QTest::addColumn<int>("state");      // -1: not checked
        QTest::addColumn<QString>("name");
        QTest::newRow("power on") << "Power on" << 0 << "" << int(E::PowerOn) << -1 << "Power on";
        QTest::newRow("internal") << "Internal" << 0 << "" << int(E::Internal) << -1 << "Internal";
        // The name given to the event is not always the text of the type: "Time event" gives
        // "Time", and further down "Modbus" gives "Modbus input".
        QTest::newRow("time") << "Time event" << 0 << "" << int(E::TimeEvent) << -1 << "Time";
        QTest::newRow("digital") << "Digital input" << 4 << "Off" << int(E::DigitalInput) << int(E::Off) << "Digital input";
        QTest::newRow("external digital") << "External digital input" << 200 << "On" << int(E::ExternalDigitalInput)
                                          << int(E::On) << "External digital input";
        QTest::newRow("analog") << "Analog input" << 2 << "Value change" << int(E::AnalogInput) << int(E::ValueChange)
                                << "Analog input";
        QTest::newRow("external analog") << "External analog input" << 1 << "On" << int(E::ExternalAnalogInput)
                                         << int(E::On) << "External analog input";
        QTest::newRow("dmx") << "DMX input" << 12 << "Value change" << int(E::DMXinput) << int(E::ValueChange)
                             << "DMX input";
        QTest::newRow("modbus") << "Modbus" << 6 << "Off" << int(E::ModbusInput) << int(E::Off) << "Modbus input";
        // The same type as in the row above, but input 5 has ranges, so the event becomes a range
        // event and the condition is the name of a range.
        QTest::newRow("dmx range") << "DMX input" << 5 << "High" << int(E::Multizone) << int(E::MultizoneIn)
                                   << "DMX input";
        QTest::newRow("controller") << "Controller" << 1 << "" << int(E::ControllerOutput) << -1 << "Controller output";
    }
    void createsEachOfferedKind()
    {
        QFETCH(QString, type);
        QFETCH(int, input);
        QFETCH(QString, condition);
        QFETCH(int, eventType);
        QFETCH(int, state);
        // Inputs for every kind: a controlled analog input, DMX 12 controlled, DMX 5 with
        // ranges, Modbus 6 and external analog 1 switched on and off, external digital 200
        // wired.
        master()->getAnalogInput(1)->setMode(AnalogInputConfig::Control);
        // Indexes count from 0: 11 here is DMX input 12 in the table, 4 is input 5, Modbus 5 is
        // input 6, and 199 further down is external digital input 200.
        master()->getDMXinput(11)->setMode(AnalogInputConfig::Control);
        addRange(master()->getDMXinput(4), QStringLiteral("Low"));
        const QSharedPointer<AnalogInputZoneConfig> high = addRange(master()->getDMXinput(4), QStringLiteral("High"));
        m_project->getSystemSettings()->getModbusConfig()->getInputConfig(5)->setMode(AnalogInputConfig::OnOff);
        // External inputs exist only once they are added. The first one gets address 0, where the
        // next line picks it up to set its mode.
        master()->getExternalAnalogInputs()->addInput();
        master()->getExternalAnalogInputs()->getInputAtAddress(0)->setMode(AnalogInputConfig::OnOff);
        auto wired = QSharedPointer<DigitalInputConfig>::create();
        wired->setConfig(DigitalInputConfig::NormalOpen);
        master()->getExternalDigitalInputs()->addInput(199, wired);

        NewProjectEventWidget dialog(m_project.get());
        // The test sends keys and a mouse click, and the focus set in setInput takes effect only
        // in a visible window.
        dialog.show();
        Form form(dialog);
        form.chooseType(type);
        if (input > 0)
            form.setInput(input);
        if (!condition.isEmpty())
            form.condition->setCurrentIndex(form.condition->findText(condition));
        // A red line would make OK ask a question. An empty one here, together with no question
        // asked below, shows that the input was prepared correctly for its type.
        QCOMPARE(form.redLine(), QString());
        QTest::keyClicks(form.description, QStringLiteral("made here"));
        form.ok();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_prompts->asked.isEmpty());

        const QSharedPointer<ProjectEvent> event = dialog.getEvent();
        QCOMPARE(int(event->getEventType()), eventType);
        QTEST(event->getName(), "name");
        QCOMPARE(event->getDescription(), QStringLiteral("made here"));
        // A range event is tied to its input through the range and reports number 0. The other
        // kinds store the shown number less one, so DMX input 12 is stored as 11.
        if (input > 0)
            QCOMPARE(event->getInputNumber(), eventType == E::Multizone ? 0 : input - 1);
        if (state >= 0)
            QCOMPARE(int(event->getInputState()), state);
        // The link has to exist on both sides: the event knows its range and the range knows its
        // In event. This is checked before getEvent is called again, since that builds another
        // event for the same range.
        if (eventType == E::Multizone) {
            QCOMPARE(event->getMultizone(), high);
            QCOMPARE(high->getInEvent(), event);
        }
        // Each call in new-event mode makes another event; nothing joined the project.
        QVERIFY(dialog.getEvent() != event);
        QCOMPARE(m_project->getProjectEventsCount(), 0);
    }

    // An internal event holds the name "Power on", so the placeholder gets a number because of the
    // name alone.
    void emptyNameTakesThePlaceholder()
    {
        addEvent(*m_project, QStringLiteral("Power on"), [](ProjectEvent& e) { e.setInternal(); });
        NewProjectEventWidget dialog(m_project.get());
        Form form(dialog);
        form.chooseType(QStringLiteral("Power on"));
        QCOMPARE(form.name->placeholderText(), QStringLiteral("Power on 1"));
        // getEvent reads the form as it stands at the call, without OK being pressed. That is why
        // the second call below gives the name typed in between.
        QCOMPARE(dialog.getEvent()->getName(), QStringLiteral("Power on 1"));
        QTest::keyClicks(form.name, QStringLiteral("Start"));
        QCOMPARE(dialog.getEvent()->getName(), QStringLiteral("Start"));
    }

    void duplicateQuestion_data()
    {
        QTest::addColumn<QString>("existing"); // the trigger of the event already in the project
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("asked");
        QTest::newRow("second power on") << "power on" << "Power on" << 0 << true;
        // Internal and time events may occur more than once without a question, whereas a second
        // "Power on" is asked about.
        QTest::newRow("second internal") << "internal" << "Internal" << 0 << false;
        QTest::newRow("second time event") << "time" << "Time event" << 0 << false;
        QTest::newRow("same PID controller") << "controller 1" << "Controller" << 1 << true;
        QTest::newRow("same digital input") << "digital 3 on" << "Digital input" << 3 << true;
        // The same kind of trigger on another input is no duplicate: stored number 2 against 3.
        QTest::newRow("other digital input") << "digital 3 on" << "Digital input" << 4 << false;
        QTest::newRow("same modbus input") << "modbus 2 on" << "Modbus" << 2 << true;
    }
    void duplicateQuestion()
    {
        QFETCH(QString, existing);
        QFETCH(QString, type);
        QFETCH(int, input);
        QFETCH(bool, asked);
        // Modbus input 2 must be in use. Left ignored it would show a red line, and OK would have
        // a second question about the configuration.
        m_project->getSystemSettings()->getModbusConfig()->getInputConfig(1)->setMode(AnalogInputConfig::OnOff);
        addEvent(*m_project, QStringLiteral("Existing"), [existing](ProjectEvent& e) {
            if (existing == QLatin1String("power on"))
                e.setPowerOn();
            else if (existing == QLatin1String("internal"))
                e.setInternal();
            else if (existing == QLatin1String("time"))
                e.setTimeEvent(-1, -1, -1, -1, -1, -1);
            else if (existing == QLatin1String("controller 1"))
                e.setController(0);
            else if (existing == QLatin1String("digital 3 on"))
                e.setDigitalInput(2, E::On);
            else if (existing == QLatin1String("modbus 2 on"))
                e.setModbusInput(1, E::On);
        });
        NewProjectEventWidget dialog(m_project.get());
        dialog.show();
        Form form(dialog);
        form.chooseType(type);
        if (input > 0)
            form.setInput(input);
        // Queued before it is known whether a question comes. If none does, the answer is still
        // waiting and is cleared in the other branch.
        m_prompts->buttons.enqueue(UserPrompts::No);
        form.ok();
        if (asked) {
            QCOMPARE(askedTexts(), QStringList{"Event already exists! Continue anyway?"});
            QCOMPARE(m_prompts->asked.constFirst().title, QStringLiteral("Config error"));
            // No keeps the dialog open with its contents, so the same form can be confirmed again.
            // The second OK asks again and this time gets a Yes.
            QVERIFY(dialog.isVisible());
            m_prompts->buttons.enqueue(UserPrompts::Yes);
            form.ok();
        } else {
            QVERIFY(m_prompts->asked.isEmpty());
            m_prompts->buttons.clear();
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Still just the event added by the test: accepting the dialog does not put the new event
        // into the project.
        QCOMPARE(m_project->getProjectEventsCount(), 1);
    }

    // The two checks of OK are independent and come in a fixed order, first the duplicate, then
    // the red line. A Yes to the first must not skip the second.
    void yesToTheDuplicateStillAsksAboutTheRedLine()
    {
        addEvent(*m_project, QStringLiteral("Existing"), [](ProjectEvent& e) { e.setDMXinput(2, E::On); });
        master()->getDMXinput(2)->setMode(AnalogInputConfig::Value);
        NewProjectEventWidget dialog(m_project.get());
        dialog.show();
        Form form(dialog);
        form.chooseType(QStringLiteral("DMX input"));
        form.setInput(3);
        QCOMPARE(form.redLine(), QStringLiteral("Value inputs have no events"));
        m_prompts->buttons << UserPrompts::Yes << UserPrompts::No;
        form.ok();
        QCOMPARE(askedTexts(), (QStringList{"Event already exists! Continue anyway?",
                                            "Some configuration in this window is wrong. Continue anyway?"}));
        QVERIFY(dialog.isVisible());
        // Rejected is also the result of a dialog that has not been closed yet. Together with the
        // visible window it shows that OK did not accept.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void rangeInputWithoutRangesLeavesTheTrigger()
    {
        master()->getDMXinput(0)->setMode(AnalogInputConfig::Multirange);
        NewProjectEventWidget dialog(m_project.get());
        dialog.show();
        Form form(dialog);
        form.chooseType(QStringLiteral("DMX input"));
        // No input number is set, so this is the red line of the first input, which the box shows
        // at the start.
        QCOMPARE(form.redLine(), QStringLiteral("Input does not have any ranges"));
        m_prompts->buttons << UserPrompts::Yes;
        form.ok();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The user may accept despite the red line, but there is no range to bind the event to, so
        // it is left without a trigger. Callers of getEvent have to expect the type None.
        QCOMPARE(dialog.getEvent()->getEventType(), E::None);
    }

    void changeModeMovesARangeEventFromInToOut()
    {
        // Index 9 is shown as Modbus input 10 below.
        const QSharedPointer<AnalogInputConfig> input = m_project->getSystemSettings()->getModbusConfig()->getInputConfig(9);
        addRange(input, QStringLiteral("Low"));
        const QSharedPointer<AnalogInputZoneConfig> high = addRange(input, QStringLiteral("High"));
        const QSharedPointer<ProjectEvent> event = addEvent(*m_project, QStringLiteral("Range event"));
        // Replaces the internal trigger set by addEvent. The event is passed to itself as a shared
        // pointer because the range keeps a link back to it.
        event->setMultizoneIn(high, event);
        // The action stands for everything an event carries besides its trigger. It must still be
        // there, as the same object, after the trigger has changed.
        QSharedPointer<EventAction> action(new EventAction);
        action->setAction(m_project->getProjectSceneAt(0), EventAction::SCENE_ON);
        event->addEventAction(action);
        QCOMPARE(high->getInEvent(), event);

        NewProjectEventWidget dialog(m_project.get());
        dialog.setProjectEvent(event);
        dialog.show();
        Form form(dialog);
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(form.type->currentText(), QStringLiteral("Modbus"));
        // The event knows its range, so the dialog has to find the input that owns this range to
        // show the type, the number and the condition.
        QCOMPARE(form.input->value(), 10);
        QCOMPARE(form.condition->currentText(), QStringLiteral("High"));
        QVERIFY(form.in->isChecked());
        QCOMPARE(form.name->text(), QStringLiteral("Range event"));

        QTest::mouseClick(form.out, Qt::LeftButton);
        form.ok();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // In change mode getEvent hands back the event that was passed in, so other objects that
        // refer to it stay valid.
        QCOMPARE(dialog.getEvent(), event);
        QCOMPARE(event->getEventType(), E::Multizone);
        QCOMPARE(event->getInputState(), E::MultizoneOut);
        // Moving from In to Out has two halves: the range gets the event as its Out event and lets
        // go of it as its In event. With the second half missing, one event would be linked to
        // both.
        QCOMPARE(high->getOutEvent(), event);
        QVERIFY(high->getInEvent().isNull());
        QCOMPARE(event->getEventActionsCount(), 1);
        QCOMPARE(event->getEventActionAt(0), action);
    }

    void checkOfOkTouchesNoRange()
    {
        // The comparison event of OK must not claim the range for itself.
        const QSharedPointer<AnalogInputZoneConfig> range = addRange(master()->getDMXinput(0), QStringLiteral("Only"));
        // The owner gets In on the one range of DMX input 1, which is exactly what a fresh form
        // offers once the type is chosen. So OK finds a duplicate without further input.
        const QSharedPointer<ProjectEvent> owner = addEvent(*m_project, QStringLiteral("Owner"));
        owner->setMultizoneIn(range, owner);
        NewProjectEventWidget dialog(m_project.get());
        dialog.show();
        Form form(dialog);
        form.chooseType(QStringLiteral("DMX input"));
        m_prompts->buttons << UserPrompts::No;
        form.ok();
        QCOMPARE(askedTexts(), QStringList{"Event already exists! Continue anyway?"});
        // Read after the answer No: the range must still name its owner, and the owner must still
        // hold the range.
        QCOMPARE(range->getInEvent(), owner);
        QCOMPARE(owner->getMultizone(), range);
    }

    // The event under change is in the project itself and has a trigger that may not be repeated
    // unasked. If OK compared it with the whole project it would find itself, and a question would
    // appear here.
    void changeModeComparesWithOthersOnly()
    {
        const QSharedPointer<ProjectEvent> event = addEvent(*m_project, QStringLiteral("Start"), [](ProjectEvent& e) { e.setPowerOn(); });
        NewProjectEventWidget dialog(m_project.get());
        dialog.setProjectEvent(event);
        dialog.show();
        Form(dialog).ok();
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void changeModeWithATypeNotOffered_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("redLine");
        QTest::newRow("external digital input on NV517") << "NV517" << QStringList{"Some configuration in this event is wrong"}
                                                         << "";
        // The red line names the reason in this row, while the row above has the same message on
        // opening but an empty red line.
        QTest::newRow("DMX input while it is off") << "NV515" << QStringList{"Some configuration in this event is wrong"}
                                                   << "DMX input not used";
    }
    void changeModeWithATypeNotOffered()
    {
        QFETCH(QString, family);
        m_project = emptyProject(family);
        // The trigger is set directly on the event, since the dialog would not offer this type for
        // the project.
        const QSharedPointer<ProjectEvent> event = addEvent(*m_project, QStringLiteral("Old"), [family](ProjectEvent& e) {
            if (family == QLatin1String("NV517"))
                e.setExternalDigitalInput(7, E::Off);
            else
                e.setDMXinput(7, E::Off);
        });
        master()->setUseDMXinput(false);
        const E::EventType type = event->getEventType();

        NewProjectEventWidget dialog(m_project.get());
        dialog.setProjectEvent(event);
        dialog.show();
        Form form(dialog);
        // The warning comes as soon as the event is handed over, before OK is pressed.
        QTEST(askedTexts(), "asked");
        // With no entry selected the form has no type of its own to write, so the old trigger has
        // to survive the change.
        QCOMPARE(form.type->currentIndex(), -1);
        QTEST(form.redLine(), "redLine");
        form.name->setText(QStringLiteral("Renamed"));
        // The number of questions OK asks is not checked here, so two answers are queued to cover
        // both of its checks.
        m_prompts->buttons << UserPrompts::Yes << UserPrompts::Yes;
        form.ok();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Called for its effect on the event: the result is dropped and the lines below read the
        // event itself. The new name must arrive, while type, input number and state stay as they
        // were.
        dialog.getEvent();
        QCOMPARE(event->getName(), QStringLiteral("Renamed"));
        QCOMPARE(event->getEventType(), type);
        QCOMPARE(event->getInputNumber(), 7);
        QCOMPARE(event->getInputState(), E::Off);
    }

    // The range belongs to no input, so the dialog cannot tell which type and number to show and
    // warns. It still takes over whether the event was set to In or Out.
    void changeModeWithALostRange()
    {
        QSharedPointer<AnalogInputZoneConfig> orphan(new AnalogInputZoneConfig);
        const QSharedPointer<ProjectEvent> event = addEvent(*m_project, QStringLiteral("Lost"));
        event->setMultizoneOut(orphan, event);
        NewProjectEventWidget dialog(m_project.get());
        dialog.setProjectEvent(event);
        QCOMPARE(askedTexts(), QStringList{"Some configuration in this event is wrong"});
        QVERIFY(Form(dialog).out->isChecked());
    }

    // A missing event is reported as a critical error, but the dialog stays usable and getEvent
    // still gives an event instead of null.
    void nullEventInChangeMode()
    {
        NewProjectEventWidget dialog(m_project.get());
        dialog.setProjectEvent(QSharedPointer<ProjectEvent>());
        QCOMPARE(askedTexts(), QStringList{"Event does not exist!"});
        QCOMPARE(m_prompts->asked.constFirst().icon, UserPrompts::Icon::Critical);
        QVERIFY(dialog.getEvent());
    }

    // Edits stay in the controls until they are taken over. The snapshot covers the project as a
    // whole, so a change in another place than the event would be noticed too.
    void cancelInChangeModeChangesNothing()
    {
        const QSharedPointer<ProjectEvent> event = addEvent(*m_project, QStringLiteral("Keep"), [](ProjectEvent& e) {
            e.setDigitalInput(1, E::Off);
        });
        const QStringList before = ProjectSnapshot::take(*m_project);
        NewProjectEventWidget dialog(m_project.get());
        dialog.setProjectEvent(event);
        dialog.show();
        Form form(dialog);
        form.chooseType(QStringLiteral("Power on"));
        form.name->setText(QStringLiteral("Other"));
        dialog.reject();
        const QStringList after = ProjectSnapshot::take(*m_project);
        // On failure the message shows the first entry that differs, not just that the snapshots
        // are unequal.
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        QCOMPARE(event->getEventType(), E::DigitalInput);
    }

    void browsingModbusInputsCreatesNothing()
    {
        const QSharedPointer<DMXModbusModule> modbus = m_project->getSystemSettings()->getModbusConfig();
        // Kept apart from the snapshot, because looking at an input could be enough to create an
        // entry for it in the module.
        const QList<int> stored = modbus->storedInputNumbers();
        const QStringList before = ProjectSnapshot::take(*m_project);
        NewProjectEventWidget dialog(m_project.get());
        dialog.show();
        Form form(dialog);
        form.chooseType(QStringLiteral("Modbus"));
        QCOMPARE(form.input->maximum(), 512);
        form.input->setFocus();
        // 511 steps take the box from 1 to 512, so every Modbus input is shown once and its
        // configuration is read.
        for (int shown = 1; shown < 512; ++shown)
            QTest::keyClick(form.input, Qt::Key_Up);
        QCOMPARE(form.input->value(), 512);
        // The default configuration of an input nobody set: ignored.
        QCOMPARE(form.redLine(), QStringLiteral("Input ignored"));
        // The check made by OK looks at the input as well, so it is included before the dialog is
        // cancelled. No keeps the dialog open until then.
        m_prompts->buttons << UserPrompts::No;
        form.ok();
        dialog.reject();
        QCOMPARE(modbus->storedInputNumbers(), stored);
        const QStringList after = ProjectSnapshot::take(*m_project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

NV_TEST_MAIN(TestNewEventDialog)
#include "tst_neweventdialog.moc"
