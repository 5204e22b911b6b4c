/*
 * Tests the undo command that puts a copy of a scene into a project. The copy is made and named
 * when the command is built, redo inserts it right after its source, and undo takes it out again
 * and clears its project. A source that the project does not hold, or none at all, leaves the
 * project unchanged.
 */
#include "model/duplicateprojectscenecommand.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

class TestDuplicateProjectSceneCommand : public QObject
{
    Q_OBJECT

private slots:
    void insertsAfterSourceUnderFreeName()
    {
        Project project(QStringLiteral("NV515"));
        auto first = QSharedPointer<ProjectScene>::create();
        first->setName("Red");
        first->setValue(1, 2, 33);
        auto second = QSharedPointer<ProjectScene>::create();
        // With this name and the next one taken, the copy has to go on to "Red - copy 2".
        second->setName("Red - copy");
        auto third = QSharedPointer<ProjectScene>::create();
        third->setName("Red - copy 1");
        project.addProjectScene(first);
        project.addProjectScene(second);
        project.addProjectScene(third);

        QUndoStack stack;
        auto* command = new DuplicateProjectSceneCommand(&project, first, nullptr);
        const QSharedPointer<ProjectScene> copy = command->getDupScene();
        QCOMPARE(copy->getName(), QString("Red - copy 2"));
        QCOMPARE(copy->getValue(1, 2, true), 33);
        QSignalSpy added(&project, &Project::ProjectSceneAdded);
        // Pushing runs redo at once and hands the command to the stack, so the spy must exist
        // before.
        stack.push(command);
        QCOMPARE(added.count(), 1);
        QCOMPARE(project.getProjectSceneIndex(copy), 1);
        QCOMPARE(copy->project(), &project);
        stack.undo();
        QCOMPARE(project.getProjectSceneIndex(copy), -1);
        QCOMPARE(project.getProjectScenesCount(), 3);
        QVERIFY(!copy->project());

        // The place is looked up again at each redo.
        project.removeProjectSceneAt(0);
        project.addProjectScene(first);
        stack.redo();
        // The order is now second, third, first, so the place after first is 3, not the earlier 1.
        QCOMPARE(project.getProjectSceneIndex(copy), 3);
    }

    void sourceOutsideTheProject()
    {
        Project project(QStringLiteral("NV515"));
        auto loose = QSharedPointer<ProjectScene>::create();
        DuplicateProjectSceneCommand command(&project, loose, nullptr);
        QVERIFY(command.getDupScene());
        command.redo();
        QCOMPARE(project.getProjectScenesCount(), 0);
        // Nothing was inserted, so this undo must have nothing to remove.
        command.undo();

        DuplicateProjectSceneCommand empty(&project, QSharedPointer<ProjectScene>(), nullptr);
        QVERIFY(!empty.getDupScene());
        empty.redo();
        empty.undo();
        QCOMPARE(project.getProjectScenesCount(), 0);
    }
};

NV_TEST_MAIN(TestDuplicateProjectSceneCommand)
#include "tst_duplicateprojectscenecommand.moc"
