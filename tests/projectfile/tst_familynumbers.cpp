/*
 * Writes small project databases with one odd number in them, reads each back through
 * ProjectReader and compares the problems it lists with the expected text. Each test function
 * takes its rows from the `_data` function before it: family, table, stored value and expected
 * note, where an empty note means the number is accepted. Most tests go through readMinimal, which
 * applies extra SQL to a minimal project file, while the reference test damages copies of one rich
 * project saved in initTestCase. Because the ranges depend on the controller family, the SQL sets
 * the family first and the tested number after it. All files lie in one temporary folder and take
 * their names from one shared counter.
 */
#include "projectfile/projectreader.h"

#include "model/eventaction.h"
#include "model/hardware/driver.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectfiledb.h"
#include "projectfile/projectsaver.h"
#include "projectfile/projectwalk.h"
#include "support/projectfixture.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The problems of one table, as "column: reason".
QStringList familyNotes(const QList<ProjectReader::Problem>& problems, const QString& table)
{
    // Only the reason text is copied, so the column name has to be part of the reason itself, as
    // in "sourceNumber: 16 outside 0 to 15". The order of the reader's list is kept, and a table
    // without problems gives an empty list, which the tests compare with "no note expected".
    QStringList notes;
    for (const ProjectReader::Problem& problem : problems) {
        if (problem.table == table)
            notes << problem.reason;
    }
    return notes;
}

// What makes the minimal NV515 file another family's.
QStringList familyOf(const QString& family)
{
    // The minimal file is an NV515 already, so that family needs no statement. Callers append
    // their own statements to the returned list, which puts the change of family ahead of the rows
    // under test.
    if (family == QLatin1String("NV515"))
        return {};
    return {QStringLiteral("UPDATE project SET driverType = '%1'").arg(family)};
}

} // namespace

// Numbers a file stores that name something of the controller: the input and keyboard of
// an event, the input, setpoint and output of a PID loop. One the family does not have
// is noted where it is read, with its row, like any stored number out of its range; the
// number stays as stored, for the user to see and mend. And a reference that names
// nothing is refused by the number the file holds.
class TestFamilyNumbers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counted up before each use, so the first file gets the number 1 and each data row works on a
    // file of its own. Nothing a former row stored can then reach the next one.
    int m_files = 0;
    // Path of the rich project saved once in initTestCase. Tests copy it and change the copy,
    // never this file, since later data rows start from it again.
    QString m_rich;

    // Writes the minimal file, runs `extra` on it and reads it. When the file can't be written the
    // result is null and `problems` keeps its former content, so callers check the project before
    // they look at the notes. The caller owns the project.
    std::unique_ptr<Project> readMinimal(const QStringList& extra, QList<ProjectReader::Problem>* problems)
    {
        const QString path = m_dir.filePath(QStringLiteral("numbers%1.nvp").arg(++m_files));
        if (!projectfiledb::writeMinimal(path, extra))
            return nullptr;
        // The reader lives only inside this function, so its problems are handed out through the
        // pointer before it goes.
        ProjectReader reader;
        std::unique_ptr<Project> project(reader.readProject(path));
        *problems = reader.getProblems();
        return project;
    }

    // The minimal file with `extra`, read into `project`: the notes of `table` are `noted`
    // alone (none when empty), each on row `row`.
    void readNoted(const QStringList& extra, const QString& table, const QString& noted, int row,
                   std::unique_ptr<Project>* project)
    {
        QList<ProjectReader::Problem> problems;
        *project = readMinimal(extra, &problems);
        // A failing QVERIFY or QCOMPARE returns from this helper alone, not from the test that
        // called it. A caller that goes on to use the project has to ask
        // QTest::currentTestFailed() first, as diodeNumbers does.
        QVERIFY(*project);
        // The whole list is compared, so a second note for the same table fails the test as surely
        // as a missing one. Problems of other tables don't count here.
        QCOMPARE(familyNotes(problems, table), noted.isEmpty() ? QStringList() : QStringList{noted});
        // With an empty `noted` the comparison above has already shown that the table has no
        // problems, so `row` matters only for rows that expect a note.
        for (const ProjectReader::Problem& problem : problems) {
            if (problem.table == table)
                QCOMPARE(problem.row, row);
        }
    }

private slots:
    // Runs once before the tests. If the folder or the rich file can't be made here, Qt Test runs
    // none of the test functions, so they can rely on both.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Read, not logged: the tests look at the problems themselves.
        QLoggingCategory::setFilterRules(QStringLiteral("projectReader.warning=false\ndeviceLibrary.warning=false"));
        // Saving a project that refers to many kinds of object gives the reference test real rows
        // to damage. The project is needed only until it is saved; its references are released
        // before the pointer deletes it.
        m_rich = m_dir.filePath(QStringLiteral("rich.cfg515"));
        const std::unique_ptr<Project> project = projectwalk::richProject(QStringLiteral("NV515"));
        QVERIFY(ProjectSaver().saveProject(project.get(), m_rich));
        ProjectFixture::releaseReferences(*project);
    }

    // Events store their numbers from 0, so the last valid one is the family's count less one: 16
    // keyboards give 0 to 15. That is why the row named "digital input 17" stores 16. Most kinds
    // of input are tried at the last valid number and at the first one past it, some also at the
    // limits of an int.
    void eventNumbers_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("noted"); // "column: reason"; empty: read without a word
        const QString nv515 = QStringLiteral("NV515");
        const QString nv296 = QStringLiteral("NV296");
        const QString nv517 = QStringLiteral("NV517");
        QTest::newRow("last key of the last keyboard") << nv515 << "KeyboardKey" << 15 << 15 << "";
        // Only one of the two numbers is wrong in such a row: keyboard 16 is refused while key 0
        // is fine. The test expects exactly one note, so a row with both numbers out of range
        // would need a different check.
        QTest::newRow("keyboard past the family's")
            << nv515 << "KeyboardKey" << 16 << 0 << "sourceNumber: 16 outside 0 to 15";
        QTest::newRow("keyboard at int max")
            << nv515 << "KeyboardKey" << 2147483647 << 0 << "sourceNumber: 2147483647 outside 0 to 15";
        QTest::newRow("keyboard 268435455")
            << nv515 << "KeyboardKey" << 268435455 << 0 << "sourceNumber: 268435455 outside 0 to 15";
        QTest::newRow("keyboard -1") << nv515 << "KeyboardKey" << -1 << 0 << "sourceNumber: -1 outside 0 to 15";
        QTest::newRow("key past a keyboard's") << nv515 << "KeyboardKey" << 0 << 16 << "inputNumber: 16 outside 0 to 15";
        // The same keyboard number can be right in one family and wrong in another: 63 is the last
        // keyboard of an NV296, while an NV515 already refuses 16. These rows fail if the reader
        // uses one fixed limit for all families.
        QTest::newRow("NV296 last keyboard") << nv296 << "KeyboardKey" << 63 << 0 << "";
        QTest::newRow("NV296 keyboard past the family's")
            << nv296 << "KeyboardKey" << 64 << 0 << "sourceNumber: 64 outside 0 to 63";
        // A family that lacks the input altogether has no range to quote, so the note takes
        // another form. Even 0, the lowest number there is, must be noted.
        QTest::newRow("NV517 keyboard") << nv517 << "KeyboardKey" << 0 << 0 << "sourceNumber: 0, where an NV517 has none";
        QTest::newRow("last slider of the last keyboard") << nv515 << "KeyboardSlider" << 15 << 3 << "";
        // Written as a subtraction because 2147483648 doesn't fit an int: negating that literal
        // would give a wider type than the int the column was declared with.
        QTest::newRow("slider's keyboard at int min")
            << nv515 << "KeyboardSlider" << (-2147483647 - 1) << 0 << "sourceNumber: -2147483648 outside 0 to 15";
        QTest::newRow("slider past a keyboard's") << nv515 << "KeyboardSlider" << 0 << 4 << "inputNumber: 4 outside 0 to 3";
        // Other inputs are the master's, whatever source they name.
        QTest::newRow("digital input of any source") << nv515 << "DigitalInput" << 2147483647 << 15 << "";
        QTest::newRow("digital input 17") << nv515 << "DigitalInput" << 0 << 16 << "inputNumber: 16 outside 0 to 15";
        QTest::newRow("digital input at int min")
            << nv515 << "DigitalInput" << 0 << (-2147483647 - 1) << "inputNumber: -2147483648 outside 0 to 15";
        QTest::newRow("last external digital input") << nv515 << "ExternalDigitalInput" << 0 << 255 << "";
        QTest::newRow("external digital input past the family's")
            << nv515 << "ExternalDigitalInput" << 0 << 256 << "inputNumber: 256 outside 0 to 255";
        QTest::newRow("NV296 last external digital input") << nv296 << "ExternalDigitalInput" << 0 << 1023 << "";
        QTest::newRow("NV517 external digital input")
            << nv517 << "ExternalDigitalInput" << 0 << 0 << "inputNumber: 0, where an NV517 has none";
        QTest::newRow("analog input 5") << nv515 << "AnalogInput" << 0 << 4 << "inputNumber: 4 outside 0 to 3";
        QTest::newRow("last external analog input") << nv515 << "ExternalAnalogInput" << 0 << 63 << "";
        QTest::newRow("NV296 external analog input past the family's")
            << nv296 << "ExternalAnalogInput" << 0 << 256 << "inputNumber: 256 outside 0 to 255";
        QTest::newRow("last DMX input") << nv515 << "DMXinput" << 0 << 511 << "";
        QTest::newRow("DMX input 513") << nv515 << "DMXinput" << 0 << 512 << "inputNumber: 512 outside 0 to 511";
        QTest::newRow("NV517 DMX input") << nv517 << "DMXinput" << 0 << 3 << "inputNumber: 3, where an NV517 has none";
        // The NV517 has no DMX input but does have Modbus inputs, so the reader must decide per
        // type of input and not refuse everything external for this family.
        QTest::newRow("NV517 last Modbus input") << nv517 << "ModbusInput" << 0 << 511 << "";
        QTest::newRow("Modbus input at int max")
            << nv515 << "ModbusInput" << 0 << 2147483647 << "inputNumber: 2147483647 outside 0 to 511";
        QTest::newRow("last PID output") << nv515 << "ControllerOutput" << 0 << 15 << "";
        QTest::newRow("PID output past the family's")
            << nv515 << "ControllerOutput" << 0 << 16 << "inputNumber: 16 outside 0 to 15";
        // A type that names no input keeps whatever the columns hold.
        QTest::newRow("internal event") << nv515 << "Internal" << -1 << 2147483647 << "";
    }

    void eventNumbers()
    {
        // The fetched names must match the columns added in eventNumbers_data, and their types
        // too, because QFETCH looks a column up by its name when the test runs.
        QFETCH(QString, family);
        QFETCH(QString, type);
        QFETCH(int, source);
        QFETCH(int, input);
        QFETCH(QString, noted);
        QList<ProjectReader::Problem> problems;
        // The event is inserted after the family is set. The three arg() calls fill type, source
        // and input in this order, so a source of 16 and an input of 0 end up as "...,
        // 'KeyboardKey', 16, 0, 'On', ...".
        const std::unique_ptr<Project> project = readMinimal(
            familyOf(family)
                << QStringLiteral("INSERT INTO projectEvent VALUES (0, 'Trigger', '', 'Keyboard', '%1', %2, %3, 'On', "
                                  "'00:00:00.000', '', '', '', '', '', '', 0)")
                       .arg(type)
                       .arg(source)
                       .arg(input),
            &problems);
        QVERIFY(project);
        QCOMPARE(familyNotes(problems, QStringLiteral("projectEvent")), noted.isEmpty() ? QStringList() : QStringList{noted});
        // The row is named to the user by its place, counted from 1, and its name, although the
        // event is stored with number 0.
        for (const ProjectReader::Problem& problem : problems) {
            if (problem.table == QLatin1String("projectEvent"))
                QCOMPARE(ProjectReader::rowText(problem), QStringLiteral("1 \"Trigger\""));
        }
        // Kept as stored, for the user to see; the send refuses the project until it is saved.
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(0);
        // Both numbers are compared, also in rows where one was noted. A reader that clamped 16 to
        // 15, or put 0 in its place, would pass the check of the notes and fail here.
        QCOMPARE(event->getSourceNumber(), source);
        QCOMPARE(event->getInputNumber(), input);
    }

    // A keyboard-diode action's diode, stored from 0: one behind each key of the family's
    // keyboards, in an event's action and in a delay's alike.
    void diodeNumbers_data()
    {
        // The limit follows from the keyboards: an NV515 has 16 of them with 16 keys each, which
        // makes 256 diodes, numbered 0 to 255. An NV296 has 64, so 64 * 16 = 1024 and the last
        // diode is 1023. The action types vary between the rows because each of the keyboard-diode
        // types has to use this limit.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("diode");
        QTest::addColumn<QString>("noted");
        const QString nv515 = QStringLiteral("NV515");
        const QString nv296 = QStringLiteral("NV296");
        const QString nv517 = QStringLiteral("NV517");
        const QString event = QStringLiteral("eventAction");
        const QString delay = QStringLiteral("sequenceDelayAction");
        QTest::newRow("first diode") << nv515 << event << "KEYBOARD_DIODE_ON" << 0 << "";
        QTest::newRow("last diode") << nv515 << event << "KEYBOARD_DIODE_OFF" << 255 << "";
        QTest::newRow("diode past the family's")
            << nv515 << event << "KEYBOARD_DIODE_BLINK_SHORT" << 256 << "panelSignalNumber: 256 outside 0 to 255";
        QTest::newRow("diode 65535")
            << nv515 << event << "KEYBOARD_DIODE_BLINK_LONG" << 65535 << "panelSignalNumber: 65535 outside 0 to 255";
        QTest::newRow("diode -1") << nv515 << event << "KEYBOARD_DIODE_ON" << -1 << "panelSignalNumber: -1 outside 0 to 255";
        // The same number is tried in a delay's action, which is stored in a table of its own. The
        // note must come from that table, with the same column name and range as for an event.
        QTest::newRow("delay's diode past the family's")
            << nv515 << delay << "KEYBOARD_DIODE_ON" << 256 << "panelSignalNumber: 256 outside 0 to 255";
        QTest::newRow("NV296 last diode") << nv296 << event << "KEYBOARD_DIODE_ON" << 1023 << "";
        QTest::newRow("NV296 diode past the family's")
            << nv296 << event << "KEYBOARD_DIODE_ON" << 1024 << "panelSignalNumber: 1024 outside 0 to 1023";
        QTest::newRow("NV296 delay's last diode") << nv296 << delay << "KEYBOARD_DIODE_OFF" << 1023 << "";
        // Without keyboards the NV517 knows the first diode alone, as its editor offers it.
        QTest::newRow("NV517 diode 0") << nv517 << event << "KEYBOARD_DIODE_ON" << 0 << "";
        QTest::newRow("NV517 delay's diode 0") << nv517 << delay << "KEYBOARD_DIODE_BLINK_LONG" << 0 << "";
        // With diode 0 alone allowed, the range reads "0 to 0", unlike the keyboards of this
        // family, which are reported as not there at all.
        QTest::newRow("NV517 diode 1") << nv517 << event << "KEYBOARD_DIODE_ON" << 1 << "panelSignalNumber: 1 outside 0 to 0";
        QTest::newRow("NV517 diode 65535")
            << nv517 << delay << "KEYBOARD_DIODE_ON" << 65535 << "panelSignalNumber: 65535 outside 0 to 0";
        // The column is a panel signal's number in other actions.
        QTest::newRow("panel signal") << nv517 << event << "PANEL_SIGNAL" << 65535 << "";
    }

    void diodeNumbers()
    {
        QFETCH(QString, family);
        QFETCH(QString, table);
        QFETCH(QString, type);
        QFETCH(int, diode);
        QFETCH(QString, noted);
        // The two action tables end in the same columns, so this tail serves both, and only the
        // leading keys differ: "0, 0" for an event's action and "-1, 0, 0" for a delay's. The
        // diode number is the same column in both.
        const QString values = QStringLiteral("-1, '%1', 'None', 'None', '', 0, %2, 0, -1, -1, 0, 100)").arg(type).arg(diode);
        // An action needs its owner in the file, so the event or the delay is inserted ahead of
        // it. The owner's own numbers are valid and the notes are taken from the action's table,
        // so nothing but the diode can cause the expected note.
        const QStringList rows =
            table == QLatin1String("eventAction")
                ? QStringList{QStringLiteral("INSERT INTO projectEvent VALUES (0, 'Trigger', '', 'Driver', 'PowerOn', 0, "
                                             "0, 'On', '00:00:00.000', '', '', '', '', '', '', 0)"),
                              QStringLiteral("INSERT INTO eventAction VALUES (0, 0, ") + values}
                : QStringList{QStringLiteral("INSERT INTO sequenceDelay VALUES (-1, 0, 'Wait', '', '00:00:01.000', 0)"),
                              QStringLiteral("INSERT INTO sequenceDelayAction VALUES (-1, 0, 0, ") + values};
        std::unique_ptr<Project> project;
        // The action is the only row in its table, hence row 1.
        readNoted(familyOf(family) + rows, table, noted, 1, &project);
        if (QTest::currentTestFailed())
            return;
        // Kept as stored, for the user to see and mend.
        const QSharedPointer<ProjectEvent> owner = table == QLatin1String("eventAction")
                                                       ? project->getProjectEventAt(0)
                                                       : QSharedPointer<ProjectEvent>(project->getProjectDelayAt(0));
        // Events and delays are both held as a ProjectEvent here, so the checks below are written
        // once for the two tables.
        QVERIFY(owner);
        // The action must survive a wrong diode number: a note must not make the reader drop the
        // row.
        QCOMPARE(owner->getEventActionsCount(), 1);
        const QSharedPointer<EventAction> action = owner->getEventActionAt(0);
        // One stored column is read through two getters, chosen by the action's type. Asking a
        // panel signal for its keyboard diode would test the wrong one.
        QCOMPARE(type == QLatin1String("PANEL_SIGNAL") ? action->getPanelSignalNumber() : action->getKeyboardDiodeNumber(),
                 diode);
    }

    // An analog output copies one of the family's DMX output channels (from 0, -1 none),
    // and a DMX line sends at most the family's channels.
    void controllerNumbers_data()
    {
        // Two ways of counting meet here. An output's channel is a position from 0, so 512 is
        // already too high for an NV515; a line's channelCount is an amount, so 512 is still right
        // and 513 is the first one refused.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("update"); // the row's new values
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("noted");
        const QString outputs = QStringLiteral("driversAnalogOutputs");
        const QString lines = QStringLiteral("DmxUniverse");
        // Changes a single output. Its outputNo is 1 and the note is expected on row 2, since rows
        // are counted from 1 and outputs from 0.
        const auto output = [](int channel) { return QStringLiteral("channel = %1 WHERE outputNo = 1").arg(channel); };
        // There is no WHERE, so the count is set in each line the table holds. The test expects a
        // single note on row 1, which a second DMX line in the minimal file would upset.
        const auto line = [](int channels) { return QStringLiteral("channelCount = %1").arg(channels); };
        QTest::newRow("no analog output channel") << "NV515" << outputs << output(-1) << 2 << "";
        QTest::newRow("last analog output channel") << "NV515" << outputs << output(511) << 2 << "";
        QTest::newRow("analog output channel past the family's")
            << "NV515" << outputs << output(512) << 2 << "channel: 512 outside 0 to 511";
        // -1 stands for no channel and passes without a note, so the first refused negative number
        // is -2. The range in the note still begins at 0 and leaves -1 out.
        QTest::newRow("analog output channel -2") << "NV515" << outputs << output(-2) << 2 << "channel: -2 outside 0 to 511";
        QTest::newRow("NV296 last analog output channel") << "NV296" << outputs << output(1023) << 2 << "";
        QTest::newRow("NV296 analog output channel past the family's")
            << "NV296" << outputs << output(1024) << 2 << "channel: 1024 outside 0 to 1023";
        QTest::newRow("NV515 line of 512") << "NV515" << lines << line(512) << 1 << "";
        QTest::newRow("NV515 line of 513") << "NV515" << lines << line(513) << 1 << "channelCount: 513 outside 0 to 512";
        QTest::newRow("NV517 line of 128") << "NV517" << lines << line(128) << 1 << "";
        QTest::newRow("NV517 line of 129") << "NV517" << lines << line(129) << 1 << "channelCount: 129 outside 0 to 128";
    }

    void controllerNumbers()
    {
        QFETCH(QString, family);
        QFETCH(QString, table);
        QFETCH(QString, update);
        QFETCH(int, row);
        QFETCH(QString, noted);
        std::unique_ptr<Project> project;
        // The arg() call with two strings fills both places in one pass, so nothing inside
        // `update` can be mistaken for a placeholder.
        readNoted(familyOf(family) << QStringLiteral("UPDATE %1 SET %2").arg(table, update), table, noted, row, &project);
    }

    void pidNumbers_data()
    {
        // PID loops store their numbers from 1, unlike events: DMX input 512 is the last valid one
        // here, where an event's last is 511. The type column decides which range applies, so each
        // row sets type and value together. For an NV515, input type 2 allows 1 to 4 and type 3
        // allows 1 to 64.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("set"); // the columns of PID controller 0
        QTest::addColumn<QString>("noted");
        const QString nv515 = QStringLiteral("NV515");
        const QString nv296 = QStringLiteral("NV296");
        QTest::newRow("last DMX input") << nv515 << "inputType = 0, inputValue = 512" << "";
        QTest::newRow("DMX input 513") << nv515 << "inputType = 0, inputValue = 513" << "inputValue: 513 outside 1 to 512";
        QTest::newRow("DMX input at int min")
            << nv515 << "inputType = 0, inputValue = -2147483648" << "inputValue: -2147483648 outside 1 to 512";
        QTest::newRow("last built-in analog input") << nv515 << "inputType = 2, inputValue = 4" << "";
        QTest::newRow("built-in analog input 5") << nv515 << "inputType = 2, inputValue = 5" << "inputValue: 5 outside 1 to 4";
        QTest::newRow("last external analog input") << nv515 << "inputType = 3, inputValue = 64" << "";
        QTest::newRow("external analog input at int max")
            << nv515 << "inputType = 3, inputValue = 2147483647" << "inputValue: 2147483647 outside 1 to 64";
        QTest::newRow("NV296 last external analog input") << nv296 << "inputType = 3, inputValue = 256" << "";
        QTest::newRow("NV296 external analog input 257")
            << nv296 << "inputType = 3, inputValue = 257" << "inputValue: 257 outside 1 to 256";
        // Zero is refused because these numbers begin at 1. A check borrowed from the events,
        // which begin at 0, would let it through.
        QTest::newRow("Modbus input 0") << nv515 << "inputType = 4, inputValue = 0" << "inputValue: 0 outside 1 to 512";
        QTest::newRow("setpoint, last DMX output") << nv515 << "setpointType = 1, setpointValue = 512" << "";
        QTest::newRow("setpoint, DMX output 513")
            << nv515 << "setpointType = 1, setpointValue = 513" << "setpointValue: 513 outside 1 to 512";
        QTest::newRow("setpoint, NV296 last DMX output") << nv296 << "setpointType = 1, setpointValue = 1024" << "";
        QTest::newRow("setpoint, built-in analog input at int min")
            << nv515 << "setpointType = 2, setpointValue = -2147483648" << "setpointValue: -2147483648 outside 1 to 4";
        // A setpoint of this type is a level and not the number of an input, so its range begins
        // at 0 and is the one exception to counting from 1 in these rows.
        QTest::newRow("setpoint level 255") << nv515 << "setpointType = 5, setpointValue = 255" << "";
        QTest::newRow("setpoint level -1")
            << nv515 << "setpointType = 5, setpointValue = -1" << "setpointValue: -1 outside 0 to 255";
        QTest::newRow("last DMX output") << nv515 << "outputType = 0, outputValue = 512" << "";
        QTest::newRow("DMX output at int min")
            << nv515 << "outputType = 0, outputValue = -2147483648" << "outputValue: -2147483648 outside 1 to 512";
        QTest::newRow("NV296 DMX output 1025")
            << nv296 << "outputType = 0, outputValue = 1025" << "outputValue: 1025 outside 1 to 1024";
        // A control output names no number.
        QTest::newRow("control output") << nv515 << "outputType = 1, outputValue = -2147483648" << "";
    }

    void pidNumbers()
    {
        QFETCH(QString, family);
        QFETCH(QString, set);
        QFETCH(QString, noted);
        std::unique_ptr<Project> project;
        // Only controller 0 is changed, and its note is expected on row 1. The other columns keep
        // the values of the minimal file, so those must be valid for each family used in the rows.
        readNoted(familyOf(family) << QStringLiteral("UPDATE pidController SET %1 WHERE number = 0").arg(set),
                  QStringLiteral("pidController"), noted, 1, &project);
    }

    // A reference column that names nothing, at an int's limits and past them: the
    // refusal names the number the file holds, never the reader's own "no position".
    void referenceRefusalNamesTheStoredNumber_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("said");
        // Each entry pairs a reference column with the words of its refusal, where %1 is the
        // stored number. Some references are merely dropped and the row stays, while others cost
        // the whole row, because it can't stand without what it refers to.
        const struct
        {
            const char* table;
            const char* column;
            const char* said;
        } references[] = {
            {"projectScene", "zoneIndex", "zoneIndex %1 names nothing, dropped"},
            {"projectScene", "groupIndex", "groupIndex %1 names nothing, dropped"},
            {"projectMask", "zoneIndex", "zoneIndex %1 names nothing, dropped"},
            {"projectMask", "groupIndex", "groupIndex %1 names nothing, dropped"},
            {"projectProgram", "zoneIndex", "zoneIndex %1 names nothing, dropped"},
            {"projectProgram", "groupIndex", "groupIndex %1 names nothing, dropped"},
            {"projectProgram", "chain", "chain %1 names nothing, dropped"},
            {"projectMovie", "zoneIndex", "zoneIndex %1 names nothing, dropped"},
            {"projectMovie", "chain", "chain %1 names nothing, dropped"},
            {"projectMovie", "groupIndex", "groupIndex %1 names nothing, dropped"},
            {"projectElement", "fixture_id", "row skipped, no fixture %1 in the library"},
            {"zoneVertex", "zoneIndex", "row skipped, no zone %1"},
            {"maskEntry", "maskIndex", "row skipped, no mask %1, controller"},
            {"sequenceDelay", "sequenceIndex", "row skipped, no sequence %1"},
            {"projectStatus", "groupIndex", "row skipped, no group %1, or status number"},
        };
        for (const auto& reference : references) {
            // The first number is the lowest int, the others lie beyond an int. Cut to 32 bits,
            // both 4294967295 and 9223372036854775807 would turn into -1, so a note made from the
            // cut value would name a number the file doesn't hold. With 15 references this makes
            // 45 rows.
            for (const char* stored : {"-2147483648", "4294967295", "9223372036854775807"}) {
                // The numbers stay text all the way, since no int column could carry them. They
                // are pasted into the SQL and into the expected note unchanged.
                QTest::addRow("%s.%s %s", reference.table, reference.column, stored)
                    << reference.table << reference.column << stored
                    << QString::fromLatin1(reference.said).arg(QLatin1String(stored));
            }
        }
    }

    void referenceRefusalNamesTheStoredNumber()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, said);
        const QString path = m_dir.filePath(QStringLiteral("reference%1.cfg515").arg(++m_files));
        // QFile::copy doesn't overwrite, so it fails if the target is there already. The counter
        // in the name keeps that from happening.
        QVERIFY(QFile::copy(m_rich, path));
        // Only the first row of the table is damaged. If the rich project had no row in that
        // table, the update would change nothing and the search for the note below would fail, so
        // the project has to hold at least one row for each table listed.
        QVERIFY(projectdamage::runSql(path, {QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = (SELECT min(rowid) FROM %1)")
                                                 .arg(table, column, stored)}));
        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        const QStringList notes = familyNotes(reader.getProblems(), table);
        // The expected words need only be part of some note. Other notes for the table are
        // allowed, because a dropped reference may have further effects. On failure the notes are
        // printed, one to a line.
        QVERIFY2(!notes.filter(said).isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
        // Looks for -2 as a number by itself, with a space before it and a space or comma after
        // it. The stored -2147483648 doesn't match, because another digit follows its "-2".
        QVERIFY2(notes.filter(QRegularExpression(QStringLiteral(" -2[ ,]"))).isEmpty(), qPrintable(notes.join(QLatin1Char('\n'))));
        ProjectFixture::releaseReferences(*project);
    }
};

NV_TEST_MAIN(TestFamilyNumbers)
#include "tst_familynumbers.moc"
