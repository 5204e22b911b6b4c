// The Modbus report over the fixture projects: the lists and tables, and the exported
// "Name;Index" sections, read back from the file.

#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "controller/monitoring/modbusraportdialog.h"
#include "controller/monitoring/modbusraporttablewidget.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Kind = ModbusRaportDialog::ListKind;

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// A project with nothing in it but what each test adds.
std::unique_ptr<Project> emptyProject()
{
    ProjectFixture::Options options;
    options.scenes = options.masks = options.groups = options.programs = options.statuses = 0;
    options.zones = options.delays = options.sequences = options.events = 0;
    return ProjectFixture::build(options);
}

QSharedPointer<ProjectEvent> addEvent(Project& project, const QString& name, int kind)
{
    auto event = QSharedPointer<ProjectEvent>::create();
    event->setName(name);
    switch (kind) {
    case 0:
        event->setTimeEvent(12, 0, -1, -1, -1, -1);
        break;
    case 1:
        event->setInternal();
        break;
    default:
        event->setDigitalInput(0, ProjectEvent::On);
        break;
    }
    project.addProjectEvent(event);
    return event;
}

QSharedPointer<ProjectScene> addScene(Project& project, const QString& name)
{
    auto scene = QSharedPointer<ProjectScene>::create();
    scene->setName(name);
    scene->setValue(0, 0, 255, true);
    project.addProjectScene(scene);
    return scene;
}

// The message boxes shown, without the file dialogs.
QList<ScriptedPrompts::Asked> boxes(const ScriptedPrompts& prompts)
{
    QList<ScriptedPrompts::Asked> shown;
    for (const ScriptedPrompts::Asked& entry : prompts.asked) {
        if (entry.icon != UserPrompts::Icon::NoIcon)
            shown.append(entry);
    }
    return shown;
}

} // namespace

class TestModbusRaport : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void initTestCase() { MetaTypeRegistry::registerAll(); }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void cleanup()
    {
        nvtest::clearModalHandlers();
        UserPrompts::install(nullptr);
    }

    void listsFollowTheImageAndThePositions_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("deviceType");
        QTest::newRow("NV515") << "NV515" << int(DEVICE_NV515);
        QTest::newRow("NV517") << "NV517" << int(DEVICE_NV517);
        QTest::newRow("NV296") << "NV296" << int(DEVICE_NV296_MASTER);
    }

    void listsFollowTheImageAndThePositions()
    {
        QFETCH(QString, family);
        QFETCH(int, deviceType);
        ProjectManager::getInstance()->setProjectType(family);
        std::unique_ptr<Project> project = ProjectFixture::build(family);
        ProjectFixture::addShows(*project);
        // Statuses carry their own numbers, in any order.
        auto high = QSharedPointer<ProjectStatus>::create(200);
        high->setName(QStringLiteral("High"));
        project->addProjectStatus(high);
        // A scene nothing uses has no record in the image.
        addScene(*project, QStringLiteral("Lonely"));

        ModbusRaportDialog dialog;
        dialog.setProject(project.get());
        dialog.createLists();

        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(device_type_e(deviceType), project.get(), 0, 0, {}));
        QVERIFY(image);
        const auto scenes = dialog.list(ModbusRaportDialog::Scenes);
        QCOMPARE(scenes.size(), project->getProjectScenesCount());
        for (int i = 0; i < scenes.size(); ++i) {
            QCOMPARE(scenes.at(i).first, project->getProjectSceneAt(i)->getName());
            QCOMPARE(scenes.at(i).second, image->getSceneIndex(project->getProjectSceneAt(i)));
        }
        QCOMPARE(scenes.last(), qMakePair(QStringLiteral("Lonely"), -1));
        const auto programs = dialog.list(ModbusRaportDialog::Programs);
        QCOMPARE(programs.size(), project->getProjectProgramsCount());
        QVERIFY(programs.first().second >= 0);
        const auto shows = dialog.list(ModbusRaportDialog::Shows);
        QCOMPARE(shows.size(), project->getProjectMoviesCount());
        QVERIFY(!shows.isEmpty());
        for (int i = 0; i < shows.size(); ++i)
            QCOMPARE(shows.at(i).second, image->getMovieIndex(project->getProjectMovieAt(i)));

        // Masks, sequences and delays by position, whatever the image holds.
        for (Kind kind : {ModbusRaportDialog::Masks, ModbusRaportDialog::Sequences, ModbusRaportDialog::Delays}) {
            const auto pairs = dialog.list(kind);
            QCOMPARE(pairs.size(), 2);
            QCOMPARE(pairs.at(0).second, 0);
            QCOMPARE(pairs.at(1).second, 1);
        }
        const auto statuses = dialog.list(ModbusRaportDialog::Statuses);
        QCOMPARE(statuses.size(), project->getProjectStatusCount());
        QCOMPARE(statuses.last(), qMakePair(QStringLiteral("High"), 200));
        // The fixture's fourth event (position 3) is its only internal one.
        QCOMPARE(dialog.list(ModbusRaportDialog::InternalEvents),
                 (ModbusRaportDialog::IndexList{{project->getProjectEventAt(3)->getName(), 3}}));

        dialog.createTablesFromLists();
        ModbusRaportTableWidget* table = dialog.table(ModbusRaportDialog::Scenes);
        QCOMPARE(table->rowCount(), scenes.size());
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("name"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("index"));
        const int last = table->rowCount() - 1;
        QCOMPARE(table->item(last, 1)->text(), QStringLiteral("unused"));
        QCOMPARE(table->item(last, 1)->flags(), Qt::NoItemFlags);
        QCOMPARE(table->item(0, 0)->flags(), Qt::ItemIsEnabled);
        QCOMPARE(table->item(0, 1)->text(), QString::number(scenes.first().second));
    }

    void internalEventsKeepTheirPositionsAndTheExportReadsBack()
    {
        std::unique_ptr<Project> project = emptyProject();
        const QSharedPointer<ProjectScene> used = addScene(*project, QStringLiteral("Used"));
        addScene(*project, QStringLiteral("Spare; second"));
        addEvent(*project, QStringLiteral("Noon"), 0);
        const QSharedPointer<ProjectEvent> a = addEvent(*project, QStringLiteral("A"), 1);
        addEvent(*project, QStringLiteral("Button"), 2);
        addEvent(*project, QStringLiteral("B \"quoted\""), 1);
        auto action = QSharedPointer<EventAction>::create();
        action->setAction(used, EventAction::SCENE_ON);
        a->addEventAction(action);

        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(DEVICE_NV515, project.get(), 0, 0, {}));
        QVERIFY(image);
        const int usedIndex = image->getSceneIndex(used);
        QVERIFY(usedIndex >= 0);

        ModbusRaportDialog dialog;
        dialog.setProject(project.get());
        dialog.createLists();
        dialog.createTablesFromLists();
        QCOMPARE(dialog.list(ModbusRaportDialog::InternalEvents),
                 (ModbusRaportDialog::IndexList{{QStringLiteral("A"), 1}, {QStringLiteral("B \"quoted\""), 3}}));
        // Empty lists hide their table and caption.
        QVERIFY(dialog.table(ModbusRaportDialog::Masks)->isHidden());
        QVERIFY(dialog.caption(ModbusRaportDialog::Masks)->isHidden());
        QVERIFY(!dialog.table(ModbusRaportDialog::Scenes)->isHidden());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.csv"));
        m_prompts->fileNames.enqueue(path);
        QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
        // Names that would break a line's two fields are quoted; "Events" ends the file.
        const QString expected = QStringLiteral("Scenes\n"
                                                "Name;Index\n"
                                                "Used;%1\n"
                                                "\"Spare; second\";unused\n"
                                                "\n"
                                                "Events\n"
                                                "Name;Index\n"
                                                "A;1\n"
                                                "\"B \"\"quoted\"\"\";3\n")
                                     .arg(usedIndex);
        QCOMPARE(readAll(path), expected);
        QVERIFY(boxes(*m_prompts).isEmpty());
    }

    void emptyProjectsCancelsAndUnwritablePaths()
    {
        std::unique_ptr<Project> project = emptyProject();
        ModbusRaportDialog dialog;
        dialog.setProject(project.get());
        dialog.createLists();
        dialog.createTablesFromLists();
        for (int kind = 0; kind < ModbusRaportDialog::ListCount; ++kind)
            QVERIFY(dialog.table(Kind(kind))->isHidden());

        QTemporaryDir dir;
        // A project without items writes an empty file.
        const QString empty = dir.filePath(QStringLiteral("empty.csv"));
        m_prompts->fileNames.enqueue(empty);
        dialog.exportToFile();
        QVERIFY(QFile::exists(empty));
        QCOMPARE(QFileInfo(empty).size(), 0);

        // A cancelled file dialog writes nothing and says nothing.
        m_prompts->fileNames.enqueue(QString());
        dialog.exportToFile();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("empty.csv")});
        QVERIFY(boxes(*m_prompts).isEmpty());

        // A path that cannot be written is reported.
        const QString unwritable = dir.filePath(QStringLiteral("missing/folder/report.csv"));
        m_prompts->fileNames.enqueue(unwritable);
        dialog.exportToFile();
        QCOMPARE(boxes(*m_prompts).size(), 1);
        QCOMPARE(boxes(*m_prompts).first().title, QStringLiteral("Error"));
        QVERIFY(boxes(*m_prompts).first().text.contains(unwritable));
    }

    // A project that opened as damaged, its events naming keyboards and inputs at an int's
    // limits and its PID loops inputs, setpoints and outputs there, of every kind: the
    // report builds its image as for any project, no number worked out past an int.
    void projectOpenedWithNumbersTheFamilyLacks()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("numbers.cfg515"));
        {
            const std::unique_ptr<Project> saved = ProjectFixture::build(QStringLiteral("NV515"));
            QVERIFY(ProjectSaver().saveProject(saved.get(), path));
            ProjectFixture::releaseReferences(*saved);
        }
        QStringList damage;
        const QString event = QStringLiteral(
            "INSERT INTO projectEvent (eventIndex, name, description, sourceType, eventType, sourceNumber, inputNumber, "
            "inputState, delayTime, hour, minute, dayOfWeek, dayOfMonth, month, year, timeEventMode) SELECT "
            "max(eventIndex) + 1, '%1', '', 'Keyboard', '%1', %2, %3, 'On', '00:00:00.000', '', '', '', '', '', '', 0 "
            "FROM projectEvent");
        for (const char* type : {"KeyboardKey", "KeyboardSlider", "DigitalInput", "ExternalDigitalInput", "AnalogInput",
                                 "ExternalAnalogInput", "DMXinput", "ModbusInput", "ControllerOutput"}) {
            damage << event.arg(QLatin1String(type), QStringLiteral("2147483647"), QStringLiteral("2147483647"))
                   << event.arg(QLatin1String(type), QStringLiteral("268435455"), QStringLiteral("-2147483648"))
                   << event.arg(QLatin1String(type), QStringLiteral("-1"), QStringLiteral("-1"));
        }
        for (int kind = 0; kind <= 5; ++kind)
            damage << QStringLiteral("UPDATE pidController SET inputType = %1, inputValue = -2147483648, setpointType = %1, "
                                     "setpointValue = 2147483647, outputType = %2, outputValue = -2147483648 "
                                     "WHERE number = %1")
                          .arg(kind)
                          .arg(kind % 2);
        QVERIFY(projectdamage::runSql(path, damage));
        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        QVERIFY(!reader.getProblems().isEmpty());

        ModbusRaportDialog dialog;
        dialog.setProject(project.get());
        dialog.createLists();
        QCOMPARE(dialog.list(ModbusRaportDialog::Scenes).size(), project->getProjectScenesCount());
        ProjectFixture::releaseReferences(*project);
    }

    void execBuildsFromTheProjectAsItStands()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ModbusRaportDialog dialog;
        dialog.setProject(project.get());
        int scenesShown = -1;
        bool noteShown = false;
        nvtest::onNextModal<ModbusRaportDialog>([&](ModbusRaportDialog* shown) {
            scenesShown = shown->table(ModbusRaportDialog::Scenes)->rowCount();
            noteShown = shown->findChild<QLabel*>(QStringLiteral("ModbusRaportInfo"))->isVisible();
            QTest::mouseClick(shown->findChild<NvButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(scenesShown, project->getProjectScenesCount());
        QVERIFY(noteShown);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Modbus report"));

        // Without a project: only the note and the buttons.
        ModbusRaportDialog bare;
        nvtest::answerNextModal<ModbusRaportDialog>(false);
        QCOMPARE(bare.exec(), int(QDialog::Rejected));
        for (int kind = 0; kind < ModbusRaportDialog::ListCount; ++kind)
            QVERIFY(bare.caption(Kind(kind))->isHidden());
    }
};

NV_TEST_MAIN(TestModbusRaport)
#include "tst_modbusraport.moc"
