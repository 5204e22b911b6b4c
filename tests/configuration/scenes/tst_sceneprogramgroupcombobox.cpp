// The group picker: filling without announcing, following the project's groups.

#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "model/project.h"
#include "model/projectsceneprogramgroup.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

// Every test starts from a project with exactly three groups, and the combo box puts a "none" row
// ahead of them, so the group at index n of the project sits in row n + 1 of the box.
class TestSceneProgramGroupComboBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;

    QSharedPointer<ProjectSceneProgramGroup> addGroup(Project& project, const QString& name)
    {
        QSharedPointer<ProjectSceneProgramGroup> group(new ProjectSceneProgramGroup);
        group->setName(name);
        project.addProjectSceneProgramGroup(group);
        return group;
    }

private slots:
    void init()
    {
        ProjectFixture::Options options;
        // The fixture itself must add no groups, because the tests rely on fixed counts and rows:
        // Front is index 0, Stage 1 and Bar 2.
        options.groups = 0;
        m_project = ProjectFixture::build(options);
        for (const char* name : {"Front", "Stage", "Bar"})
            addGroup(*m_project, QLatin1String(name));
    }
    void cleanup() { m_project.reset(); }

    void fillingAnnouncesNothing()
    {
        SceneProgramGroupComboBox box;
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.itemText(0), QStringLiteral("none"));
        QVERIFY(box.getCurrentSceneProgramGroup().isNull());
        // The spy is attached before setProject, so a signal sent during the fill would be
        // counted.
        QSignalSpy changed(&box, &SceneProgramGroupComboBox::currentGroupChanged);
        box.setProject(m_project.get());
        QCOMPARE(box.count(), 4);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.itemText(3), QStringLiteral("Bar"));
        QCOMPARE(changed.count(), 0);
    }

    void followsTheGroups()
    {
        SceneProgramGroupComboBox box;
        box.setProject(m_project.get());
        // Index 1 in the project is Stage, shown in row 2 of the box.
        const QSharedPointer<ProjectSceneProgramGroup> stage = m_project->getProjectSceneProgramGroupAt(1);
        stage->setName(QStringLiteral("Main stage"));
        stage->setDescription(QStringLiteral("Behind the curtain"));
        QCOMPARE(box.itemText(2), QStringLiteral("Main stage"));
        QCOMPARE(box.itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("Behind the curtain"));

        box.setSceneProgramGroup(stage);
        QCOMPARE(box.getCurrentSceneProgramGroup(), stage);
        // Created after the selection is made, so only the removal can add to the count.
        QSignalSpy changed(&box, &SceneProgramGroupComboBox::currentGroupChanged);
        m_project->removeProjectSceneProgramGroup(1);
        QCOMPARE(box.count(), 3);
        QCOMPARE(changed.count(), 1);
        // The signal carries the group that is current after the removal, not the removed one.
        QCOMPARE(changed.at(0).at(0).value<QSharedPointer<ProjectSceneProgramGroup>>(), box.getCurrentSceneProgramGroup());
        // The removed group is no longer followed.
        stage->setName(QStringLiteral("Gone"));
        for (int i = 0; i < box.count(); ++i)
            QVERIFY(box.itemText(i) != QStringLiteral("Gone"));

        // The rows are now none, Front and Bar, so an appended group lands in row 3.
        addGroup(*m_project, QStringLiteral("Terrace"));
        QCOMPARE(box.itemText(3), QStringLiteral("Terrace"));
    }

    void groupsOfAnotherProjectSelectNone()
    {
        SceneProgramGroupComboBox box;
        box.setProject(m_project.get());
        // Starts on a real group, so ending on row 0 shows that the unknown group reset the
        // selection.
        box.setCurrentIndex(2);
        // This group is never added to the project, so the box has no row for it.
        QSharedPointer<ProjectSceneProgramGroup> stranger(new ProjectSceneProgramGroup);
        box.setSceneProgramGroup(stranger);
        QCOMPARE(box.currentIndex(), 0);
        box.setProject(nullptr);
        QCOMPARE(box.count(), 1);
        // The group still exists in m_project, but the box no longer shows that project, so "none"
        // stays selected.
        box.setSceneProgramGroup(m_project->getProjectSceneProgramGroupAt(0));
        QCOMPARE(box.currentIndex(), 0);
    }
};

NV_TEST_MAIN(TestSceneProgramGroupComboBox)
#include "tst_sceneprogramgroupcombobox.moc"
