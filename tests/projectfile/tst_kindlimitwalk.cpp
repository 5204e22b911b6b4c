#include "projectfile/projectreader.h"

#include "core/controllerfamily.h"
#include "images/sendgate.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectsaver.h"
#include "projectfile/projectwalk.h"
#include "support/projectfixture.h"
#include "support/testpart.h"
#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A kind column of a table and the values it may hold.
struct KindColumn
{
    const char* table;
    const char* column;
    QStringList values;
};

QStringList kindKeys(const QMetaEnum& meta)
{
    QStringList keys;
    for (int i = 0; i < meta.keyCount(); ++i)
        keys << QStringLiteral("'%1'").arg(QLatin1String(meta.key(i)));
    return keys;
}

QList<KindColumn> kindColumns()
{
    const QStringList inputTypes{"0", "1", "2", "3", "4", "5"};
    return {
        {"projectEvent", "sourceType", kindKeys(QMetaEnum::fromType<ProjectEvent::SourceType>())},
        {"projectEvent", "eventType", kindKeys(QMetaEnum::fromType<ProjectEvent::EventType>())},
        {"projectEvent", "inputState", kindKeys(QMetaEnum::fromType<ProjectEvent::InputState>())},
        {"pidController", "inputType", inputTypes},
        {"pidController", "setpointType", inputTypes},
        {"pidController", "outputType", {"0", "1"}},
    };
}

// The number columns of each table the walk changes beside a kind.
QStringList numberColumns(const QString& table)
{
    if (table == QLatin1String("projectEvent"))
        return {"sourceNumber", "inputNumber", "timeEventMode"};
    return {"inputValue", "setpointValue", "outputValue", "active", "directValue"};
}

// The event types whose input number names an input of the controller, and those that
// also name a keyboard by their source number.
const QSet<QString> kInputEvents{"'KeyboardKey'", "'KeyboardSlider'", "'DigitalInput'", "'ExternalDigitalInput'",
                                 "'AnalogInput'", "'ExternalAnalogInput'", "'DMXinput'", "'ModbusInput'",
                                 "'ControllerOutput'"};
const QSet<QString> kKeyboardEvents{"'KeyboardKey'", "'KeyboardSlider'"};

} // namespace

// Files with two cells changed at once, as a damaged or hand-made file may hold them: a
// kind column at each of its values, and another number of the row at an int's limits.
// Each goes through the send gate, which builds the image to check it, with no sanitizer
// report; what the reader noted names its table; and a number that names an input, a
// keyboard or a PID loop's input, setpoint or DMX output is refused there.
class TestKindLimitWalk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    nvtest::TestPart m_part;
    QMap<QString, QString> m_clean; // family -> file

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("projectReader.warning=false"));
        // A small project of each family with PID loops and keyboards, as the saver writes
        // it; its first event, whose row the walk changes, a digital input's.
        for (const QString& family : {QStringLiteral("NV515"), QStringLiteral("NV296")}) {
            ProjectFixture::Options options;
            options.family = family;
            options.universes = 1;
            options.scenes = options.programs = options.stepsPerProgram = options.events = options.users = 1;
            options.masks = options.groups = options.statuses = options.zones = options.delays = options.sequences = 0;
            const std::unique_ptr<Project> small = ProjectFixture::build(options);
            small->getProjectEventAt(0)->setDigitalInput(0, ProjectEvent::On);
            // A few DMX and Modbus inputs give the same rows at a fraction of the reading.
            const QSharedPointer<SystemSettings> settings = small->getSystemSettings();
            settings->getMasterDriver()->setDMXinputsCount(2);
            settings->getModbusConfig()->setInputsCount(2);
            const QString path = m_dir.filePath(QStringLiteral("small.") + ControllerFamily::find(family)->suffixes().value(0));
            QVERIFY(ProjectSaver().saveProject(small.get(), path));
            ProjectFixture::releaseReferences(*small);
            ProjectReader reader;
            const std::unique_ptr<Project> clean(reader.readProject(path));
            QVERIFY(clean);
            QVERIFY2(reader.getProblems().isEmpty(), qPrintable(ProjectReader::problemsText(reader.getProblems())));
            QVERIFY(SendGate::check(clean.get()).isClear());
            ProjectFixture::releaseReferences(*clean);
            m_clean.insert(family, path);
        }
    }

    void kindAndLimit_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("limit");
        for (auto it = m_clean.cbegin(); it != m_clean.cend(); ++it) {
            for (const KindColumn& kind : kindColumns()) {
                for (const QString& value : kind.values) {
                    for (const QString& number : numberColumns(QLatin1String(kind.table))) {
                        for (const char* limit : {"-2147483648", "-1", "2147483647", "268435455"}) {
                            if (!m_part.takeCase())
                                continue;
                            QTest::addRow("%s %s.%s=%s %s=%s", qPrintable(it.key()), kind.table, kind.column,
                                          qPrintable(value), qPrintable(number), limit)
                                << it.key() << kind.table << kind.column << value << number << limit;
                        }
                    }
                }
            }
        }
    }

    void kindAndLimit()
    {
        QFETCH(QString, family);
        QFETCH(QString, table);
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, number);
        QFETCH(QString, limit);
        const QString path = m_dir.filePath(QStringLiteral("changed.") + QFileInfo(m_clean.value(family)).suffix());
        QFile::remove(path);
        QVERIFY(QFile::copy(m_clean.value(family), path));
        // The event's row, and PID loop 0.
        QVERIFY(projectdamage::runSql(path, {QStringLiteral("UPDATE %1 SET %2 = %3, %4 = %5 WHERE rowid = (SELECT min(rowid) "
                                                            "FROM %1)")
                                                 .arg(table, kind, value, number, limit)}));
        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        for (const ProjectReader::Problem& problem : reader.getProblems())
            QVERIFY2(!problem.table.isEmpty() && !problem.reason.isEmpty(),
                     qPrintable(ProjectReader::problemsText(reader.getProblems())));
        // What the send asks, with the image it builds to check the project.
        const SendGate::Answer answer = SendGate::check(project.get());
        projectwalk::Outcome built;
        projectwalk::buildFiles(*project, &built);

        // None of the limits is a number of an input, a keyboard or a PID loop's input,
        // setpoint or DMX output.
        bool names = false;
        if (table == QLatin1String("projectEvent")) {
            const QString type = kind == QLatin1String("eventType") ? value : QStringLiteral("'DigitalInput'");
            names = (number == QLatin1String("inputNumber") && kInputEvents.contains(type))
                    || (number == QLatin1String("sourceNumber") && kKeyboardEvents.contains(type));
        } else {
            const bool controlOutput = kind == QLatin1String("outputType") && value == QLatin1String("1");
            names = number == QLatin1String("inputValue") || number == QLatin1String("setpointValue")
                    || (number == QLatin1String("outputValue") && !controlOutput);
        }
        if (names) {
            QVERIFY(!answer.isClear());
            QVERIFY2(!reader.getProblems().isEmpty(), qPrintable(limit));
            // A PID loop's image is refused too, by the number the loop holds. (An event whose
            // input is placed nowhere is the image's own check, tested with the image.)
            if (table == QLatin1String("pidController"))
                QVERIFY2(!built.fieldProblems.filter(limit).isEmpty(), qPrintable(built.fieldProblems.join('\n')));
        }
        ProjectFixture::releaseReferences(*project);
    }
};

NV_TEST_MAIN(TestKindLimitWalk)
#include "tst_kindlimitwalk.moc"
