// The CSV scene sheet: its exact text for small projects, reading it back, quoting, rows
// out of range, and the window's commands around it.

#include "app/csvscenesheet.h"
#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMap>
#include <QTime>
#include <QtTest>

#include <memory>

namespace {

// Scenes keep durations as a time of day counted from midnight, so 1500 ms becomes 00:00:01.500.
// QTime wraps after 24 hours, so the arguments must stay below that. With infinite set, lastMs
// plays no part in the sheet, which then holds -1.
QSharedPointer<ProjectScene> makeScene(const QString& name, int riseMs, int lastMs, bool infinite, int fallMs)
{
    auto scene = QSharedPointer<ProjectScene>::create();
    scene->setName(name);
    scene->setRisingTime(QTime(0, 0).addMSecs(riseMs));
    scene->setLastTime(QTime(0, 0).addMSecs(lastMs));
    scene->setInfiniteTime(infinite);
    scene->setFallingTime(QTime(0, 0).addMSecs(fallMs));
    return scene;
}

// The channel rows of a sheet: every channel of the key's controller 0 in both columns
// unless the map gives the two values.
QString channelRows(const QString& keyFormat, int channels, const QMap<int, QPair<int, int>>& values)
{
    // keyFormat holds one %1 for the channel, counted from 1. With "C%1" and {2, {0, 128}} the
    // second row is "C2;0;128"; a channel missing from the map gives "C1;0;0". There are two value
    // columns, so this fits the two-scene projects below.
    QString rows;
    for (int channel = 1; channel <= channels; ++channel) {
        const QPair<int, int> pair = values.value(channel, qMakePair(0, 0));
        rows += keyFormat.arg(channel) + QStringLiteral(";%1;%2\n").arg(pair.first).arg(pair.second);
    }
    return rows;
}

// The values sit at the edges: the first and last of 128 channels, a time that is not a whole
// tenth of a second, and a name holding both the separator and quotes. expectedNv517() is the text
// for exactly this project, so the two change together.
std::unique_ptr<Project> nv517Project()
{
    auto project = std::make_unique<Project>(QStringLiteral("NV517"));
    auto warm = makeScene(QStringLiteral("Warm"), 1500, 0, true, 200);
    warm->setValue(0, 0, 255, false);
    warm->setValue(0, 127, 7, false);
    auto cold = makeScene(QStringLiteral("Cold; \"blue\""), 0, 12345, false, 0);
    cold->setValue(0, 1, 128, false);
    project->addProjectScene(warm);
    project->addProjectScene(cold);
    return project;
}

// The master's second line holds C513 to C1024; the slave's lines come after the master's.
std::unique_ptr<Project> nv296Project()
{
    // Universes 0 and 1 belong to the master, 2 and 3 to the slave. A universe has 512 channels,
    // so (1, 0) is C513, (2, 4) is S1_C5 and (3, 511) is S1_C1024.
    auto project = std::make_unique<Project>(QStringLiteral("NV296"));
    project->getSystemSettings()->addSlaveDriver(QSharedPointer<Driver>(new Driver(QStringLiteral("NV296"), false)));
    auto a = makeScene(QStringLiteral("A"), 100, 2000, false, 300);
    a->setValue(1, 0, 9, false);
    a->setValue(3, 511, 77, false);
    auto b = makeScene(QStringLiteral("B"), 0, 0, true, 0);
    b->setValue(0, 0, 1, false);
    b->setValue(2, 4, 200, false);
    project->addProjectScene(a);
    project->addProjectScene(b);
    return project;
}

QString expectedNv517()
{
    // Times are written in tenths of a second with the rest cut off: 1500 ms gives 15 and 12345 ms
    // gives 123. An infinite last time is written as -1. The name with a semicolon and quotes is
    // enclosed in quotes, with those inside doubled.
    return QStringLiteral("NOLVEX DMX sheet\n"
                          "scene;1;2\n"
                          "Name;Warm;\"Cold; \"\"blue\"\"\"\n"
                          "RiseTime;15;0\n"
                          "LastTime;-1;123\n"
                          "FallTime;2;0\n")
           + channelRows(QStringLiteral("C%1"), 128, {{1, {255, 0}}, {2, {0, 128}}, {128, {7, 0}}});
}

QString expectedNv296()
{
    // The rows list channels and the columns list scenes, so the values of A come first in each
    // pair: {513, {9, 0}} is 9 in A and 0 in B.
    return QStringLiteral("NOLVEX DMX sheet\n"
                          "scene;1;2\n"
                          "Name;A;B\n"
                          "RiseTime;1;0\n"
                          "LastTime;20;-1\n"
                          "FallTime;3;0\n")
           + channelRows(QStringLiteral("C%1"), 1024, {{1, {0, 1}}, {513, {9, 0}}})
           + channelRows(QStringLiteral("S1_C%1"), 1024, {{5, {0, 200}}, {1024, {77, 0}}});
}

// Name, times and every value of every universe of the project.
QStringList describe(const ProjectScene& scene, int universes)
{
    // Times are compared in tenths, the precision of the sheet. A scene of 12345 ms comes back as
    // 12300 ms, and both give 123 here.
    QStringList lines = {scene.getName(), QString::number(scene.getRisingTime().msecsSinceStartOfDay() / 100),
                         scene.getInfiniteTime() ? QStringLiteral("-1")
                                                 : QString::number(scene.getLastTime().msecsSinceStartOfDay() / 100),
                         QString::number(scene.getFallingTime().msecsSinceStartOfDay() / 100)};
    for (int universe = 0; universe < universes; ++universe) {
        for (int channel = 0; channel < 512; ++channel) {
            // Zeros are left out, which keeps a failed comparison short. A value that is zero on
            // one side only still makes the lists differ.
            if (const int value = scene.getValue(universe, channel, false))
                lines << QStringLiteral("%1/%2=%3").arg(universe).arg(channel).arg(value);
        }
    }
    return lines;
}

} // namespace

class TestCsvSceneSheet : public QObject
{
    Q_OBJECT

private slots:
    void exportAndImport_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("NV517") << "NV517" << expectedNv517();
        QTest::newRow("NV296 with a slave") << "NV296" << expectedNv296();
    }

    void exportAndImport()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        // The family text selects the project here and the sheet's type on the next line, so both
        // always match.
        const std::unique_ptr<Project> project = family == QLatin1String("NV517") ? nv517Project() : nv296Project();
        const ProjectType type = ProjectManager::projectTypeFromString(family);
        const QString text = CsvSceneSheet::toText(*project, type);
        QCOMPARE(text, expected);

        // Read into a project of the same family: equal scenes.
        const std::unique_ptr<Project> target = family == QLatin1String("NV517") ? nv517Project() : nv296Project();
        // The target needs the same slave as the source, because S1_ rows have no place in a
        // project without one. The returned scenes are compared with the source project, in order.
        const QList<QSharedPointer<ProjectScene>> scenes = CsvSceneSheet::fromText(text, *target, type);
        QCOMPARE(scenes.size(), project->getProjectScenesCount());
        const int universes = project->getSystemSettings()->getDmxUniverseCount();
        for (int i = 0; i < scenes.size(); ++i)
            QCOMPARE(describe(*scenes.at(i), universes), describe(*project->getProjectSceneAt(i), universes));
    }

    void sheetWithoutNamesOrHeader()
    {
        const std::unique_ptr<Project> project = nv517Project();
        // Neither the title line nor a Name row is required. The names then come from the numbers
        // in the scene row, 4 and 9, and not from the column positions. C3 is channel index 2, and
        // the second scene takes the second value.
        const auto scenes = CsvSceneSheet::fromText(QStringLiteral("scene;4;9\nC3;1;2\n"), *project, PROJECT_NV517);
        QCOMPARE(scenes.size(), 2);
        QCOMPARE(scenes.at(0)->getName(), QStringLiteral("CSV scene 4"));
        QCOMPARE(scenes.at(1)->getName(), QStringLiteral("CSV scene 9"));
        QCOMPARE(scenes.at(1)->getValue(0, 2, false), 2);
    }

    void rowsOutOfRangeAndShortRows()
    {
        // This project has one slave and 1024 channels per controller, which is what decides which
        // keys below are out of range.
        const std::unique_ptr<Project> project = nv296Project();
        const QString sheet = QStringLiteral("scene;1;2\n"
                                             "RiseTime;5\n"        // too few fields: the second stays
                                             "LastTime;-1;x\n"     // not a number counts as 0
                                             "C1025;8;8\n"         // past the family's channels
                                             "C0;8;8\n"
                                             "S2_C1;8;8\n"         // no second slave
                                             "S0_C1;8;8\n"
                                             "S1_C1;300;-1\n"      // a byte: the low eight bits
                                             "X1;8;8\n"
                                             "Name;only\n");
        const auto scenes = CsvSceneSheet::fromText(sheet, *project, PROJECT_NV296);
        QCOMPARE(scenes.size(), 2);
        // The single field goes to the first scene, 5 tenths or 500 ms; the second keeps its
        // starting value of zero.
        QCOMPARE(scenes.at(0)->getRisingTime(), QTime(0, 0).addMSecs(500));
        QCOMPARE(scenes.at(1)->getRisingTime(), QTime(0, 0));
        QVERIFY(scenes.at(0)->getInfiniteTime());
        QVERIFY(!scenes.at(1)->getInfiniteTime());
        QCOMPARE(scenes.at(1)->getLastTime(), QTime(0, 0));
        QCOMPARE(scenes.at(0)->getName(), QStringLiteral("only"));
        // The Name row has one field, so the second scene keeps the name made from its number.
        QCOMPARE(scenes.at(1)->getName(), QStringLiteral("CSV scene 2"));
        for (const auto& scene : scenes) {
            // Universe 2 is left out because the S1_C1 row does write there. Zero everywhere else
            // shows that the rows with unknown keys were skipped and did not land on another
            // channel.
            for (int universe : {0, 1, 3}) {
                for (int channel = 0; channel < 512; ++channel)
                    QCOMPARE(scene->getValue(universe, channel, false), 0);
            }
        }
        // Channel values are cut to a byte: 300 becomes 44, and -1 becomes 255.
        QCOMPARE(scenes.at(0)->getValue(2, 0, false), 300 & 0xFF);
        QCOMPARE(scenes.at(1)->getValue(2, 0, false), 255);
    }

    // A number a row cannot hold refuses the sheet and names its line; the largest time
    // a scene holds (a day less a tenth) is read.
    void numbersOutOfRange_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("error");
        // 2147483648 is 2 to the power of 31, one more than the largest 32-bit int.
        QTest::newRow("rise time past int") << "RiseTime;2147483648;1"
                                            << "Line 3 (RiseTime): the number 2147483648 is out of range.";
        // The number itself fits an int, but 30000000 tenths are 3000000000 ms, which does not.
        QTest::newRow("rise time overflowing milliseconds") << "RiseTime;1;30000000"
                                                            << "Line 3 (RiseTime): the number 30000000 is out of range.";
        // 864000 tenths are exactly 24 hours, the first value that a time of day cannot hold.
        QTest::newRow("last time past a day") << "LastTime;864000;1"
                                              << "Line 3 (LastTime): the number 864000 is out of range.";
        QTest::newRow("fall time far below int") << "FallTime;1;-99999999999"
                                                 << "Line 3 (FallTime): the number -99999999999 is out of range.";
        // 4294967296 is 2 to the power of 32, whose low eight bits are 0. It has to be refused and
        // not cut to a byte as 300 is. The message shows the number without the spaces around it.
        QTest::newRow("channel value past int") << "C2;1; 4294967296 "
                                                << "Line 3 (C2): the number 4294967296 is out of range.";
        // Three sheet rows in one table entry. The empty error text makes numbersOutOfRange()
        // expect success and go on to check the scenes.
        QTest::newRow("largest times") << "RiseTime;863999;863999\nLastTime;863999;-1\nFallTime;0;863999" << "";
    }

    void numbersOutOfRange()
    {
        QFETCH(QString, row);
        QFETCH(QString, error);
        const std::unique_ptr<Project> project = nv517Project();
        const QString sheet = QStringLiteral("NOLVEX DMX sheet\nscene;1;2\n") + row + QStringLiteral("\nC1;5;6\n");
        // Filled beforehand, so that the successful row proves the text is cleared and not merely
        // left alone.
        QString reason = QStringLiteral("left from before");
        const auto scenes = CsvSceneSheet::fromText(sheet, *project, PROJECT_NV517, &reason);
        QCOMPARE(reason, error);
        if (!error.isEmpty()) {
            // The sheet is refused as a whole: the valid C1 row after the bad one does not yield a
            // scene either.
            QVERIFY(scenes.isEmpty());
            return;
        }
        QCOMPARE(scenes.size(), 2);
        // 863999 tenths are 86399900 ms, which is 23:59:59.900.
        const QTime longest = QTime(23, 59, 59, 900);
        QCOMPARE(scenes.at(0)->getRisingTime(), longest);
        QCOMPARE(scenes.at(0)->getLastTime(), longest);
        QVERIFY(scenes.at(1)->getInfiniteTime());
        QCOMPARE(scenes.at(1)->getFallingTime(), longest);
        // The C1 row stands after the inserted ones, so its value shows that reading went on past
        // the largest times.
        QCOMPARE(scenes.at(1)->getValue(0, 0, false), 6);
    }

    void quotedNamesRoundTrip()
    {
        // Quotes are added only where needed: for a separator, a quote or a line break in the
        // name. A line break stays as it is inside the quotes.
        QCOMPARE(CsvSceneSheet::quoted(QStringLiteral("plain")), QStringLiteral("plain"));
        QCOMPARE(CsvSceneSheet::quoted(QStringLiteral("a;b")), QStringLiteral("\"a;b\""));
        QCOMPARE(CsvSceneSheet::quoted(QStringLiteral("say \"hi\"")), QStringLiteral("\"say \"\"hi\"\"\""));
        QCOMPARE(CsvSceneSheet::quoted(QStringLiteral("two\nlines")), QStringLiteral("\"two\nlines\""));

        auto project = std::make_unique<Project>(QStringLiteral("NV515"));
        // The name with a line break spreads the Name row over two lines of text, so the reader
        // must not split rows at a break inside quotes. The plain name behind it shows that the
        // following field is still found.
        for (const QString& name : {QStringLiteral("a;b"), QStringLiteral("say \"hi\""), QStringLiteral("two\nlines"),
                                    QStringLiteral("end")})
            project->addProjectScene(makeScene(name, 0, 0, true, 0));
        const auto scenes =
            CsvSceneSheet::fromText(CsvSceneSheet::toText(*project, PROJECT_NV515), *project, PROJECT_NV515);
        QCOMPARE(scenes.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(scenes.at(i)->getName(), project->getProjectSceneAt(i)->getName());
    }

    // The File commands write and read the sheet; imported scenes follow the existing ones
    // and count as unsaved.
    void windowCommands()
    {
        nvtest::prepareWindowRun(QStringLiteral("NV517"));
        // Installed before the window exists, so that file names and messages go through the
        // script instead of real dialogs.
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        Nolvex_Designer window;
        std::unique_ptr<Project> project = nv517Project();
        Project* open = project.get();
        // The window takes the project over; the pointer kept in open is used only to look at it.
        window.projectReadOk(project.release(), QString());
        QCOMPARE(window.getProject(), open);

        // Finds a File menu entry by its exact text, so renaming an entry in the menu means
        // changing it here as well.
        auto command = [&window](const QString& text) -> QAction* {
            for (QAction* action : window.fileMenu()->actions()) {
                if (action->text() == text)
                    return action;
            }
            return nullptr;
        };
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("scenes.csv"));
        // Queued before the command runs, which takes its file name from this queue.
        prompts->fileNames.enqueue(file);
        command(QStringLiteral("Export CSV"))->trigger();
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file holds the same text as toText() gives for this project, encoded as UTF-8.
        QCOMPARE(QString::fromUtf8(written.readAll()), expectedNv517());

        prompts->fileNames.enqueue(file);
        command(QStringLiteral("Import CSV"))->trigger();
        // Two scenes were there and two are added, so the imported ones are at index 2 and 3. The
        // last is the second scene of the sheet, whose C2 is 128.
        QCOMPARE(open->getProjectScenesCount(), 4);
        QCOMPARE(open->getProjectSceneAt(2)->getName(), QStringLiteral("Warm"));
        QCOMPARE(open->getProjectSceneAt(3)->getValue(0, 1, false), 128);
        QVERIFY(window.windowTitle().endsWith(QLatin1String(" *")));

        // A sheet with a number out of range adds nothing and says where.
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("scene;1\nName;Long\nRiseTime;99999999\n");
        damaged.close();
        prompts->fileNames.enqueue(file);
        command(QStringLiteral("Import CSV"))->trigger();
        // The count stays at 4: the scene named before the bad row is not added either.
        QCOMPARE(open->getProjectScenesCount(), 4);
        QVERIFY(!prompts->asked.isEmpty());
        QCOMPARE(prompts->asked.last().icon, UserPrompts::Icon::Critical);
        QVERIFY2(prompts->asked.last().text.contains(QStringLiteral("Line 3 (RiseTime): the number 99999999 is out of range.")),
                 qPrintable(prompts->asked.last().text));
        // The project type is held by the ProjectManager singleton and would otherwise stay at
        // this test's family for code that runs later in the process.
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }
};

NV_TEST_MAIN(TestCsvSceneSheet)
#include "tst_csvscenesheet.moc"
