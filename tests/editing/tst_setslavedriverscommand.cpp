// The slave controllers set in one step: a removed controller takes its lines out of the
// patch, the scenes and the masks, undo brings all of it back, and a controller added
// again starts empty.

#include "core/preferences.h"
#include "editing/setslavedriverscommand.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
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
    return found;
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
