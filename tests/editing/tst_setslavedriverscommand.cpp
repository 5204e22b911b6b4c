// The slave controllers set in one step: a removed controller takes its lines out of the
// patch, the scenes, the masks and the stream frames, undo brings all of it back, and a
// controller added again starts empty. Undoing an added controller takes what its lines
// got meanwhile, and redo brings that back.

#include "core/preferences.h"
#include "editing/removeprojectmoviecommand.h"
#include "editing/setslavedriverscommand.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/movielayer.h"
#include "model/moviescene.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/savedlayout.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

using Slaves = QList<SetSlaveDriversCommand::Slave>;

// An NV296 project with two slaves (universes 0 to 5): scenes and masks with values on
// every universe, whole fixtures on each controller's lines and one split over the master
// and the second slave.
std::unique_ptr<Project> twoSlaves()
{
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    options.slaves = 2;
    options.universes = 6;
    options.scenes = 12;
    options.masks = 6;
    options.fixtures = 6;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    for (int i = 0; i < project->getProjectElementsCount(); ++i)
        project->getProjectElementAt(i)->setAddressing(i, 100);
    ProjectFixture::addSplitMediaPlayer(*project, QStringLiteral("Split"), {{0, 300}, {5, 20}, {1, 7}, {4, 9}});
    return project;
}

// The slaves as they stand, the first `count` of them kept.
Slaves keptSlaves(const Project& project, int count)
{
    Slaves slaves;
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    for (int i = 0; i < count && i < settings->getSlaveDriverCount(); ++i) {
        const QSharedPointer<Driver> driver = settings->getSlaveDriverAt(i);
        slaves.append({driver, driver->getName(), driver->getAddress()});
    }
    return slaves;
}

// Where anything of the project still names a universe from `first` on.
QStringList namedFrom(const Project& project, int first)
{
    QStringList found;
    for (const QSharedPointer<ProjectElement>& element : project.getElementList()) {
        for (int i = 0; i < element->getChannelCount(); ++i) {
            if (element->getChannelAt(i)->getUniverseIndex() >= first)
                found << QStringLiteral("%1 channel %2").arg(element->getName()).arg(i);
        }
    }
    for (const QSharedPointer<ProjectScene>& scene : project.getProjectSceneList()) {
        for (int universe : scene->heldUniverses()) {
            if (universe >= first)
                found << QStringLiteral("%1 universe %2").arg(scene->getName()).arg(universe);
        }
    }
    for (const QSharedPointer<ProjectMask>& mask : project.getProjectMaskList()) {
        for (int universe : mask->definedDrivers()) {
            if (universe >= first)
                found << QStringLiteral("%1 universe %2").arg(mask->getName()).arg(universe);
        }
    }
    for (const QSharedPointer<ProjectMovie>& movie : project.getProjectMovieList()) {
        QSet<int> universes;
        for (int f = 0; f < movie->streamFramesCount(); ++f) {
            for (unsigned char universe : movie->streamFrame(f)->keys()) {
                if (universe >= first)
                    universes.insert(universe);
            }
        }
        for (int universe : universes)
            found << QStringLiteral("%1 frames universe %2").arg(movie->getName()).arg(universe);
    }
    return found;
}

// An NV296 project with one slave (universes 0 to 3), patched fixtures, scenes and masks
// on every line and a show streamed with the slave in place: its frames carry the values
// of scenes on the slave's lines. The stream is sent even when no event starts it.
std::unique_ptr<Project> streamedWithOneSlave(QUndoStack& stack, QSharedPointer<ProjectMovie>* streamed)
{
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    options.slaves = 1;
    options.universes = 4;
    options.scenes = 8;
    options.masks = 4;
    options.fixtures = 8;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    for (int i = 0; i < project->getProjectElementsCount(); ++i)
        project->getProjectElementAt(i)->setAddressing(i % 4, 100 + 10 * i);
    ProjectFixture::addShowsAndGroups(*project);
    const QSharedPointer<ProjectMovie> show = ProjectFixture::addShow(*project, QStringLiteral("Lights"), 200);
    // Scenes 2 and 3 stand on the slave's lines.
    for (int i : {2, 3}) {
        QSharedPointer<AbstractMovieElement> element(new MovieScene(project->getProjectSceneAt(i)));
        element->setTimeParams(0, 0, 200, 0);
        show->layer(i - 1)->addElement(element);
    }
    ScriptedPrompts* prompts = ScriptedPrompts::install();
    prompts->texts.enqueue(QStringLiteral("Lights streamed"));
    *streamed = show->generateStream(&stack, false);
    UserPrompts::install(nullptr);
    if (*streamed)
        (*streamed)->setForceSend(true);
    return project;
}

// The bytes of the stream's show file in the image of controller `configuration`.
QByteArray showFileOf(const Project& project, device_type_e type, int configuration,
                      const QSharedPointer<ProjectMovie>& movie)
{
    const std::unique_ptr<ProjectStruct> image(
        ProjectStructFactory::createProjectStruct(type, &project, configuration, 0x5EED, {}));
    if (!image)
        return QByteArrayLiteral("<no image>");
    const int index = image->getMovieIndex(movie);
    return index < 0 ? QByteArrayLiteral("<not sent>") : image->getMovieFile(index);
}

// The project saved and read back: what the file makes of it.
std::unique_ptr<Project> savedAndRead(Project& project, const QString& path)
{
    ProjectSaver saver;
    if (!saver.saveProject(&project, path))
        return nullptr;
    ProjectReader reader;
    return std::unique_ptr<Project>(reader.readProject(path));
}

// An NV296 project without slaves (universes 0 and 1), with shows and groups.
std::unique_ptr<Project> withoutSlaves()
{
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    options.universes = 2;
    options.fixtures = 4;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    ProjectFixture::addShowsAndGroups(*project);
    return project;
}

Slaves oneNewSlave()
{
    return {{QSharedPointer<Driver>::create(QStringLiteral("NV296"), false), QStringLiteral("Added"), 1}};
}

QStringList names(const QList<QSharedPointer<ProjectElement>>& elements)
{
    QStringList result;
    for (const QSharedPointer<ProjectElement>& element : elements)
        result << element->getName();
    return result;
}

} // namespace

class TestSetSlaveDriversCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Preferences::getInstance(); }

    // One slave of two removed: its universes 4 and 5 leave the patch, the scenes and the
    // masks; what stands on the master and the first slave is untouched.
    void removalTakesTheLinesOut()
    {
        const std::unique_ptr<Project> project = twoSlaves();
        QVERIFY(!namedFrom(*project, 4).isEmpty());
        const QSharedPointer<ProjectElement> split = project->getProjectElementAt(6);
        const QSharedPointer<ProjectScene> kept = project->getProjectSceneAt(3);
        QCOMPARE(kept->getValue(3, 9, true), 255);
        QUndoStack stack;
        auto* command = new SetSlaveDriversCommand(project.get(), keptSlaves(*project, 1));
        QVERIFY(command->removesLines());
        QCOMPARE(names(command->unpatchedElements()), (QStringList{"Fixture 5", "Fixture 6", "Split"}));
        QSignalSpy addressing(project.get(), &Project::addressingUpdated);
        stack.push(command);

        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 4);
        QCOMPARE(namedFrom(*project, 4), QStringList());
        QCOMPARE(addressing.count(), 1);
        // The split fixture keeps its channels on the lines that stay.
        QCOMPARE(split->getChannelAt(0)->getUniverseIndex(), 0);
        QCOMPARE(split->getChannelAt(2)->getAddress(), 7);
        QCOMPARE(split->getChannelAt(1)->getUniverseIndex(), -1);
        QCOMPARE(split->getChannelAt(1)->getAddress(), -1);
        QCOMPARE(project->getProjectElementAt(3)->getChannelAt(0)->getUniverseIndex(), 3);
        QCOMPARE(kept->getValue(3, 9, true), 255);
    }

    // Undo gives back the controller, every channel's place and every value; redo takes
    // them out again.
    void undoRestoresPatchScenesAndMasks()
    {
        const std::unique_ptr<Project> project = twoSlaves();
        const QSharedPointer<Driver> removed = project->getSystemSettings()->getSlaveDriverAt(1);
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack stack;
        stack.push(new SetSlaveDriversCommand(project.get(), keptSlaves(*project, 1)));
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY(ProjectSnapshot::firstDifference(before, after) != QString());
        stack.undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
        QCOMPARE(project->getSystemSettings()->getSlaveDriverAt(1), removed);
        stack.redo();
        QCOMPARE(ProjectSnapshot::firstDifference(after, ProjectSnapshot::take(*project)), QString());
        stack.undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
    }

    // The controller added back after a removal has empty lines: no scene, mask or
    // fixture picks up what stood there before.
    void controllerAddedBackStartsEmpty()
    {
        const std::unique_ptr<Project> project = twoSlaves();
        QUndoStack stack;
        stack.push(new SetSlaveDriversCommand(project.get(), keptSlaves(*project, 1)));
        Slaves again = keptSlaves(*project, 1);
        const auto added = QSharedPointer<Driver>::create(QStringLiteral("NV296"), false);
        again.append({added, QStringLiteral("Back"), 2});
        auto* adding = new SetSlaveDriversCommand(project.get(), again);
        QVERIFY(!adding->removesLines());
        QVERIFY(adding->unpatchedElements().isEmpty());
        stack.push(adding);
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 6);
        QCOMPARE(project->getSystemSettings()->getSlaveDriverAt(1), added);
        QCOMPARE(added->getName(), QStringLiteral("Back"));
        QCOMPARE(added->getAddress(), 2);
        QCOMPARE(namedFrom(*project, 4), QStringList());
        for (const QSharedPointer<ProjectScene>& scene : project->getProjectSceneList())
            QCOMPARE(scene->getValue(4, 511, true) + scene->getValue(5, 511, true), 0);
    }

    // A show streamed with a slave, the slave removed and a new one added: the new slave's
    // image carries none of the old stream's values, and neither does the saved file.
    // Undo brings the frames back with the slave that had them, also into frames the
    // stream read back from a file meanwhile.
    void streamFramesGoWithTheirController()
    {
        QUndoStack stack;
        QSharedPointer<ProjectMovie> streamed;
        const std::unique_ptr<Project> project = streamedWithOneSlave(stack, &streamed);
        QVERIFY(streamed);
        const QByteArray sentBefore = showFileOf(*project, DEVICE_NV296_SLAVE, 1, streamed);
        QVERIFY(sentBefore.count(char(0)) < sentBefore.size());
        const QByteArray masterBefore = showFileOf(*project, DEVICE_NV296_MASTER, 0, streamed);
        const QStringList before = ProjectSnapshot::take(*project);

        stack.push(new SetSlaveDriversCommand(project.get(), {}));
        QCOMPARE(namedFrom(*project, 2), QStringList());
        const QStringList removed = ProjectSnapshot::take(*project);
        // The stream deleted and the deletion undone: its frames come back from a file.
        stack.push(new RemoveProjectMovieCommand(project.get(), streamed));
        stack.undo();
        ProjectSnapshot::verifySame(removed, ProjectSnapshot::take(*project));
        Slaves again;
        again.append({QSharedPointer<Driver>::create(QStringLiteral("NV296"), false), QStringLiteral("New"), 1});
        stack.push(new SetSlaveDriversCommand(project.get(), again));
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 4);
        QCOMPARE(namedFrom(*project, 2), QStringList());
        const QByteArray sent = showFileOf(*project, DEVICE_NV296_SLAVE, 1, streamed);
        QCOMPARE(sent.size(), sentBefore.size());
        QCOMPARE(sent.count(char(0)), sent.size());
        // The master's lines keep what they had.
        QCOMPARE(showFileOf(*project, DEVICE_NV296_MASTER, 0, streamed), masterBefore);

        stack.undo();
        ProjectSnapshot::verifySame(removed, ProjectSnapshot::take(*project));
        stack.undo();
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*project));
        QCOMPARE(showFileOf(*project, DEVICE_NV296_SLAVE, 1, streamed), sentBefore);
        stack.redo();
        ProjectSnapshot::verifySame(removed, ProjectSnapshot::take(*project));
        stack.redo();
        QCOMPARE(showFileOf(*project, DEVICE_NV296_SLAVE, 1, streamed), sent);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("again.cfg296"));
        const std::unique_ptr<Project> read = savedAndRead(*project, path);
        QVERIFY(read);
        QCOMPARE(SavedLayout::universesPast(path, 4), QStringList());
        QSharedPointer<ProjectMovie> reopened;
        for (const QSharedPointer<ProjectMovie>& movie : read->getProjectMovieList()) {
            if (movie->getName() == streamed->getName())
                reopened = movie;
        }
        QVERIFY(reopened);
        QCOMPARE(showFileOf(*read, DEVICE_NV296_SLAVE, 1, reopened), sent);
        QCOMPARE(showFileOf(*read, DEVICE_NV296_MASTER, 0, reopened), masterBefore);
    }

    // A slave added, values put on its lines outside the undo history (as an import of
    // scenes does), the addition undone: nothing holds the lines of the slave that is gone,
    // and the saved file holds two universes a scene. Redo brings the values back.
    void undoOfAnAddedSlaveTakesWhatItsLinesGot()
    {
        const std::unique_ptr<Project> project = withoutSlaves();
        QUndoStack stack;
        stack.push(new SetSlaveDriversCommand(project.get(), oneNewSlave()));
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 4);

        const auto imported = QSharedPointer<ProjectScene>::create();
        imported->setName(QStringLiteral("Imported"));
        imported->setValue(0, 7, 70, true);
        imported->setValue(2, 4, 200, true);
        project->addProjectScene(imported);
        project->getProjectSceneAt(0)->setValue(3, 9, 90, true);
        project->getProjectMaskAt(0)->setValue(3, 10, 0, true);
        project->getProjectMovieAt(0)->streamFrame(0)->getArray(2)[5] = 50;
        QTemporaryDir folder;
        // What a save makes of the project (inputs are made when first asked for).
        QVERIFY(savedAndRead(*project, folder.filePath(QStringLiteral("added.cfg296"))));
        const QStringList meanwhile = ProjectSnapshot::take(*project);

        stack.undo();
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 2);
        QCOMPARE(namedFrom(*project, 2), QStringList());
        QCOMPARE(imported->getValue(0, 7, true), 70);
        const QString path = folder.filePath(QStringLiteral("undone.cfg296"));
        const std::unique_ptr<Project> read = savedAndRead(*project, path);
        QVERIFY(read);
        QCOMPARE(SavedLayout::universesPast(path, 2), QStringList());
        QCOMPARE(namedFrom(*read, 2), QStringList());

        stack.redo();
        ProjectSnapshot::verifySame(meanwhile, ProjectSnapshot::take(*project));
        QCOMPARE(imported->getValue(2, 4, true), 200);
        stack.undo();
        QCOMPARE(namedFrom(*project, 2), QStringList());
    }

    // A file of a project without slaves whose scenes, masks and stream frames hold values
    // on universes 2 and 3 (written elsewhere, or by an older version): a slave added, its
    // lines edited, the addition undone. What the file brought is saved as it was; what
    // the step and the edits put there goes, and comes back with redo.
    void undoOfAnAddedSlaveLeavesWhatAFileBrought()
    {
        const std::unique_ptr<Project> built = withoutSlaves();
        built->getProjectSceneAt(0)->setValue(2, 4, 44, true);
        built->getProjectSceneAt(1)->setValue(3, 511, 255, true);
        built->getProjectMaskAt(0)->setValue(2, 10, 0, true);
        built->getProjectMovieAt(0)->streamFrame(0)->getArray(2)[5] = 50;
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("brought.cfg296"));
        const std::unique_ptr<Project> project = savedAndRead(*built, file);
        QVERIFY(project);
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 2);
        QCOMPARE(project->getProjectSceneAt(0)->getValue(2, 4, true), 44);
        const QStringList brought = SavedLayout::universesPast(file, 2);
        QVERIFY(!brought.isEmpty());
        const QStringList before = ProjectSnapshot::take(*project);

        QUndoStack stack;
        stack.push(new SetSlaveDriversCommand(project.get(), oneNewSlave()));
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 4);
        // The file's values show on the new lines.
        QCOMPARE(project->getProjectSceneAt(0)->getValue(2, 4, true), 44);
        project->getProjectSceneAt(0)->setValue(2, 4, 99, true);
        project->getProjectSceneAt(0)->setValue(2, 8, 88, true);
        project->getProjectSceneAt(2)->setValue(3, 1, 11, true);
        const QStringList edited = ProjectSnapshot::take(*project);

        stack.undo();
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 2);
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*project));
        const QString path = folder.filePath(QStringLiteral("undone.cfg296"));
        const std::unique_ptr<Project> read = savedAndRead(*project, path);
        QVERIFY(read);
        QCOMPARE(SavedLayout::universesPast(path, 2), brought);
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*read));

        stack.redo();
        ProjectSnapshot::verifySame(edited, ProjectSnapshot::take(*project));
        stack.undo();
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*project));
    }

    // Labels and addresses are part of the step; a list that changes nothing is said to.
    void labelsAndAddressesInTheStep()
    {
        const std::unique_ptr<Project> project = twoSlaves();
        QVERIFY(SetSlaveDriversCommand(project.get(), keptSlaves(*project, 2)).changesNothing());
        Slaves renamed = keptSlaves(*project, 2);
        renamed[1].name = QStringLiteral("Pool");
        renamed[1].address = 40;
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack stack;
        auto* command = new SetSlaveDriversCommand(project.get(), renamed);
        QVERIFY(!command->changesNothing());
        QVERIFY(!command->removesLines());
        stack.push(command);
        QCOMPARE(project->getSystemSettings()->getSlaveDriverAt(1)->getName(), QStringLiteral("Pool"));
        QCOMPARE(project->getSystemSettings()->getSlaveDriverAt(1)->getAddress(), 40);
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 6);
        stack.undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
    }
};

NV_TEST_MAIN(TestSetSlaveDriversCommand)
#include "tst_setslavedriverscommand.moc"
