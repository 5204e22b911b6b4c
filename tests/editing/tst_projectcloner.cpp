#include "support/testenv.h"

#include "editing/projectcloner.h"
#include "editing/projectmap.h"
#include "model/eventaction.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "touchpanel/model/touchpanelconfiglistmodel.h"
#include "touchpanel/model/touchpanelimageresources.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpimageresource.h"
#include "touchpanel/model/tppage.h"

#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<Project> crossReferencedProject(const QString& family)
{
    std::unique_ptr<Project> project = ProjectFixture::build(family);
    ProjectFixture::addCrossReferences(*project);
    project->setDescription(QStringLiteral("A project for the copy"));
    project->setDateCreated(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    project->setDateLastModified(QDateTime(QDate(2024, 3, 2), QTime(11, 30)));
    project->setProjectRect(QRectF(-5, -5, 40, 30));
    project->setGridSize(QSizeF(0.5, 0.5));
    project->addEmbeddedFont(QByteArray("font bytes"));
    return project;
}

void compareSnapshots(const QStringList& expected, const QStringList& actual)
{
    const QString difference = ProjectSnapshot::firstDifference(expected, actual);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

} // namespace

class TestProjectCloner : public QObject
{
    Q_OBJECT

private slots:
    void copiesEverything_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("NV515") << QStringLiteral("NV515");
        QTest::newRow("NV517") << QStringLiteral("NV517");
        QTest::newRow("NV296") << QStringLiteral("NV296");
    }

    // Same content, reference for reference, and nothing of the copy in the source.
    void copiesEverything()
    {
        QFETCH(QString, family);
        std::unique_ptr<Project> source = crossReferencedProject(family);
        const QStringList before = ProjectSnapshot::take(*source);
        QVERIFY(before.filter(QStringLiteral("foreign")).isEmpty());

        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        QVERIFY(copy);
        QVERIFY(!copy->parent());
        QCOMPARE(copy->getDriverType(), family);
        compareSnapshots(before, ProjectSnapshot::take(*copy));
        // Looking things up created nothing in the source.
        compareSnapshots(before, ProjectSnapshot::take(*source));

        const QSet<const void*> sourceObjects = ProjectSnapshot::objects(*source);
        const QSet<const void*> copyObjects = ProjectSnapshot::objects(*copy);
        QVERIFY(!sourceObjects.intersects(copyObjects));
        QSet<const void*> shared = ProjectSnapshot::references(*copy);
        shared.intersect(sourceObjects);
        QVERIFY2(shared.isEmpty(), "an object of the copy refers to an object of the source");
    }

    void keepsEveryAction()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<ProjectEvent> original = source->getProjectEventAt(1);
        const QSharedPointer<ProjectEvent> copied = copy->getProjectEventAt(1);
        QCOMPARE(copied->getEventActionsCount(), original->getEventActionsCount());
        QList<EventAction::ActionType> kinds;
        for (int i = 0; i < copied->getEventActionsCount(); ++i)
            kinds << copied->getEventActionAt(i)->getAction();
        QVERIFY(kinds.contains(EventAction::PANEL_PAGE));
        QVERIFY(kinds.contains(EventAction::PANEL_SIGNAL));
        QVERIFY(kinds.contains(EventAction::KEYBOARD_DIODE_BLINK_SHORT));
        QVERIFY(kinds.contains(EventAction::NoAction));
        for (int i = 0; i < copied->getEventActionsCount(); ++i) {
            const QSharedPointer<EventAction> action = copied->getEventActionAt(i);
            if (action->getAction() != EventAction::PANEL_PAGE)
                continue;
            const QSharedPointer<TpConfig> config = copy->getTpConfigModel()->configAt(0);
            QCOMPARE(action->getConfigElement(), config.staticCast<ProjectConfigElement>());
            QCOMPARE(action->getPage(), config->pageAt(1));
        }
    }

    void copiesPictures()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<TpPage> original = source->getTpConfigModel()->configAt(0)->pageAt(0);
        const QSharedPointer<TpPage> copied = copy->getTpConfigModel()->configAt(0)->pageAt(0);
        QVERIFY(original->image() && copied->image());
        QVERIFY(copied->image() != original->image());
        QCOMPARE(copied->image()->idUrl(), original->image()->idUrl());
        QCOMPARE(copied->image()->fileData(), original->image()->fileData());
        QVERIFY(copy->getImageResources()->images().contains(copied->image()));
        QVERIFY(!copy->getImageResources()->images().contains(original->image()));
    }

    void copyOutlivesSource()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV296"));
        const QStringList before = ProjectSnapshot::take(*source);
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        source.reset();
        compareSnapshots(before, ProjectSnapshot::take(*copy));
    }

    void inputsAboveTheCountStayUntouched()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        const QSharedPointer<DMXModbusModule> dmx = source->getSystemSettings()->getMasterDriver()->getDMXinputs();
        const QList<int> numbers = dmx->storedInputNumbers();
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        QCOMPARE(dmx->storedInputNumbers(), numbers);
        const QSharedPointer<DMXModbusModule> copied = copy->getSystemSettings()->getMasterDriver()->getDMXinputs();
        QCOMPARE(copied->storedInputNumbers(), numbers);
        const int high = numbers.last();
        QCOMPARE(copied->storedInputConfig(high)->getSceneControl(), copy->getProjectSceneAt(0));
    }

    void emptyProject()
    {
        Project source(QStringLiteral("NV517"));
        source.setName(QStringLiteral("Empty"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(&source));
        compareSnapshots(ProjectSnapshot::take(source), ProjectSnapshot::take(*copy));
        QCOMPARE(copy->getProjectScenesCount(), 0);
        QVERIFY(!copy->hasTouchPanelConfig());
    }

    void nullAndLookups()
    {
        QVERIFY(!ProjectCloner::cloned(nullptr));
        Project project(QStringLiteral("NV515"));
        QVERIFY(!ProjectMap(nullptr, &project).valid());
        QVERIFY(!ProjectMap(&project, nullptr).valid());

        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        Project copy(source->getDriverType());
        const ProjectMap map(source.get(), &copy);
        QVERIFY(map.valid());
        QVERIFY(!map.clonedElement(QSharedPointer<ProjectConfigElement>()));
        QVERIFY(!map.clonedElement(source->getProjectSceneProgramGroupAt(0)));
        QVERIFY(!map.clonedElement(source->getProjectProgramAt(0)->getStep(0)));
        const QSharedPointer<TpConfig> config = source->getTpConfigModel()->configAt(0);
        QCOMPARE(map.clonedElement(config), copy.getTpConfigModel()->configAt(0).staticCast<ProjectConfigElement>());
        QCOMPARE(map.sourceElement(copy.getProjectSceneAt(2)), source->getProjectSceneAt(2).staticCast<ProjectConfigElement>());
        // An element of another project has no copy.
        QVERIFY(!map.clonedElement(project.globalZone()));
    }
};

QTEST_MAIN(TestProjectCloner)
#include "tst_projectcloner.moc"
