// The project marks itself modified when its content changes outside the undo stack (a
// form or slider writing straight into it), and only then: commands, undo back to the
// saved state, a view's selection and what happened before the project was handed over
// leave it unmodified.

#include "model/eventaction.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using Edit = std::function<void(Project&)>;
Q_DECLARE_METATYPE(Edit)

namespace {

// A command that runs an edit and takes it back by a second one, as the program's do.
class EditCommand : public QUndoCommand
{
public:
    EditCommand(Project& project, Edit redo, Edit undo) : m_project(project), m_redo(std::move(redo)), m_undo(std::move(undo)) {}
    void redo() override { m_redo(m_project); }
    void undo() override { m_undo(m_project); }

private:
    Project& m_project;
    Edit m_redo;
    Edit m_undo;
};

// Lets the queued settling run.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestProjectChangeListener : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;

    Project& listening()
    {
        ProjectFixture::Options options;
        options.fixtures = 4;
        m_project = ProjectFixture::build(options);
        m_project->listenForChanges();
        settle();
        return *m_project;
    }

private slots:
    void init() { UndoStack::getUndoStack()->clear(); }

    void cleanup()
    {
        UndoStack::getUndoStack()->clear();
        m_project.reset();
    }

    void directEditsMarkTheProject_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("scene value") << Edit([](Project& p) { p.getProjectSceneAt(1)->setValue(0, 3, 77); });
        QTest::newRow("scene value written quietly") << Edit([](Project& p) {
            const QSharedPointer<ProjectScene> scene = p.getProjectSceneAt(1);
            {
                const QSignalBlocker quiet(scene.data());
                scene->setValue(0, 3, 78);
            }
            scene->notifyBigChange();
        });
        QTest::newRow("scene master") << Edit([](Project& p) { p.getProjectSceneAt(0)->setMasterValue(3); });
        QTest::newRow("scene force send") << Edit([](Project& p) { p.getProjectSceneAt(0)->setForceSend(true); });
        QTest::newRow("mask type") << Edit([](Project& p) { p.getProjectMaskAt(0)->setMaskType(ProjectMask::Maximal); });
        QTest::newRow("program repeat") << Edit([](Project& p) { p.getProjectProgramAt(0)->setRepeat(9); });
        QTest::newRow("program force send") << Edit([](Project& p) { p.getProjectProgramAt(0)->setForceSend(true); });
        QTest::newRow("program sound file") << Edit([](Project& p) { p.getProjectProgramAt(0)->setAudioFileName("a.wav"); });
        QTest::newRow("step time") << Edit([](Project& p) {
            p.getProjectProgramAt(1)->getStep(2)->setStepTime(QTime(0, 0, 42));
        });
        QTest::newRow("sequence loop") << Edit([](Project& p) {
            const QSharedPointer<ProjectSequence> sequence = p.getProjectSequenceAt(0);
            sequence->setLooped(!sequence->isLooped());
        });
        QTest::newRow("sequence step time") << Edit([](Project& p) {
            p.getProjectSequenceAt(0)->getSequenceStepAt(0)->setDelayTime(QTime(0, 0, 7));
        });
        QTest::newRow("delay time") << Edit([](Project& p) { p.getProjectDelayAt(0)->setDelayTime(QTime(0, 0, 9)); });
        QTest::newRow("event name") << Edit([](Project& p) { p.getProjectEventAt(0)->setName("renamed"); });
        QTest::newRow("zone colour") << Edit([](Project& p) { p.getProjectZoneAt(0)->setColor(QColor(1, 2, 3)); });
        QTest::newRow("plan element position") << Edit([](Project& p) {
            p.getProjectElementAt(0)->setPosition(QPointF(3.25, 4.5));
        });
        QTest::newRow("plan grid") << Edit([](Project& p) { p.setGridSize(QSizeF(0.25, 0.5)); });
        QTest::newRow("plan background") << Edit([](Project& p) {
            p.setBackground({}, Qt::IgnoreAspectRatio, Qt::AlignTop, QColor(9, 9, 9));
        });
        QTest::newRow("transition time") << Edit([](Project& p) {
            p.getSystemSettings()->driverTransitionTimes()->setSceneMasterSmooth(QTime(0, 0, 3));
        });
        QTest::newRow("scene added") << Edit([](Project& p) { p.addProjectScene(QSharedPointer<ProjectScene>::create()); });
        QTest::newRow("program removed") << Edit([](Project& p) { p.removeProjectProgramAt(2); });
    }

    void directEditsMarkTheProject()
    {
        QFETCH(Edit, edit);
        Project& project = listening();
        QSignalSpy marked(&project, &Project::modifiedChanged);
        edit(project);
        // Settled once control is back in the event loop, once for a burst of changes.
        QVERIFY(!project.isModified());
        settle();
        QVERIFY(project.isModified());
        QCOMPARE(marked.count(), 1);
        project.setModified(false);
    }

    // A new element, a new step and a new action are heard as soon as they are in.
    void elementsAddedLaterAreHeard()
    {
        Project& project = listening();
        const auto scene = QSharedPointer<ProjectScene>::create();
        const auto step = QSharedPointer<ProgramStep>::create();
        const auto action = QSharedPointer<EventAction>::create();
        project.addProjectScene(scene);
        project.getProjectProgramAt(0)->addStep(step);
        project.getProjectEventAt(0)->addEventAction(action);
        settle();
        project.setModified(false);
        for (const Edit& edit : {Edit([&](Project&) { scene->setMasterValue(1); }),
                                 Edit([&](Project&) { step->setSwitchInTime(QTime(0, 0, 4)); }),
                                 Edit([&](Project&) { action->setAction(EventAction::MOVIE_STOP); })}) {
            edit(project);
            settle();
            QVERIFY(project.isModified());
            project.setModified(false);
        }
    }

    // What the undo stack does is the stack's: undoing back to the saved state leaves
    // nothing to save. A direct edit after a command still counts.
    void commandsLeaveTheMarkToTheStack()
    {
        Project& project = listening();
        QUndoStack* stack = UndoStack::getUndoStack();
        const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(0);
        const int master = scene->getMasterValue();
        stack->push(new EditCommand(project, [scene](Project&) { scene->setMasterValue(11); },
                                    [scene, master](Project&) { scene->setMasterValue(master); }));
        settle();
        QVERIFY(!project.isModified());
        stack->undo();
        stack->redo();
        stack->undo();
        settle();
        QVERIFY(!project.isModified());
        QVERIFY(stack->isClean());

        stack->redo();
        scene->setMasterValue(12);
        settle();
        QVERIFY(project.isModified());
    }

    // Reading or building the project, the selection, the preview and the active element
    // are no edits.
    void whatIsNoEdit()
    {
        ProjectFixture::Options options;
        options.fixtures = 2;
        m_project = ProjectFixture::build(options);
        Project& project = *m_project;
        project.getProjectSceneAt(0)->setMasterValue(5);
        project.listenForChanges();
        settle();
        QVERIFY(!project.isModified());

        project.setSelectedConfigElements(
            QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{project.getProjectSceneAt(1)}));
        project.setActiveConfigElement(project.getProjectMaskAt(0));
        project.setPreviewScene(project.getProjectSceneAt(2));
        project.recalculateAllZones();
        settle();
        QVERIFY(!project.isModified());

        // Saving (the mark set back) drops an edit not yet settled: it is in the file.
        project.getProjectSceneAt(0)->setMasterValue(6);
        project.setModified(false);
        settle();
        QVERIFY(!project.isModified());
    }
};

NV_TEST_MAIN(TestProjectChangeListener)
#include "tst_projectchangelistener.moc"
