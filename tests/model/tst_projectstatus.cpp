/*
 * Checks a status object's defaults, its signals and its copy. Two signalling rules stand side by
 * side: setting a name or description signals on every call, even with an equal value, while
 * setting the group signals only when the pointer changes.
 */
#include "model/projectsceneprogramgroup.h"
#include "model/projectstatus.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestProjectStatus : public QObject
{
    Q_OBJECT

private slots:
    void newStatus()
    {
        ProjectStatus status(3);
        QCOMPARE(status.type(), ProjectConfigElement::Status);
        QCOMPARE(status.getNumber(), 3);
        QVERIFY(!status.getProjectSceneProgramGroup());
        QCOMPARE(status.getName(), QString("unnamed"));
        // Labels count from one and numbers from zero, so 3 gives S4. A new status does not take
        // this label by itself, as its name above is still "unnamed".
        QCOMPARE(ProjectStatus::getDefaultName(3), QString("S4"));
        QCOMPARE(ProjectStatus::getDefaultName(0), QString("S1"));
        QVERIFY(status.channelInZone(0, 0));
    }

    void renameAlwaysSignals()
    {
        ProjectStatus status(0);
        QSignalSpy nameSpy(&status, &NamedEntity::nameChanged);
        QSignalSpy descriptionSpy(&status, &NamedEntity::descriptionChanged);
        status.setName(status.getName());
        status.setName("Door");
        status.setName("Door");
        status.setDescription("");
        QCOMPARE(nameSpy.count(), 3);
        QCOMPARE(descriptionSpy.count(), 1);
        QCOMPARE(status.getName(), QString("Door"));
        // Also when called through the base class.
        NamedEntity& base = status;
        // If setName() only hid the base method instead of overriding it, this call would bypass
        // it and the count would stay at 3.
        base.setName("Door");
        QCOMPARE(nameSpy.count(), 4);
    }

    void groupSignalsOnlyChanges()
    {
        ProjectStatus status(1);
        auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
        QCOMPARE(group->type(), ProjectConfigElement::ElementGroup);
        QSignalSpy spy(&status, &ProjectStatus::ProjectSceneProgramGroupChanged);
        status.setProjectSceneProgramGroup(group);
        status.setProjectSceneProgramGroup(group);
        QCOMPARE(spy.count(), 1);
        // A null pointer takes the group away and counts as a change.
        status.setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup>());
        QCOMPARE(spy.count(), 2);

        status.setProjectSceneProgramGroup(group);
        ProjectStatus copy(status);
        QCOMPARE(copy.getNumber(), 1);
        // The copy refers to the same group object, not to a duplicate.
        QCOMPARE(copy.getProjectSceneProgramGroup(), group);
    }
};

NV_TEST_MAIN(TestProjectStatus)
#include "tst_projectstatus.moc"
