// The program parameters panel and the program list page: the form writes straight into
// the program and follows it, the length, the zone change with its smartphone question,
// drops on the panel, the names proposed for a new program, and the list's new,
// duplicate, delete, copy and reorder as one undo step each.

#include "configuration/programs/programtesthelpers.h"
#include "configuration/programs/projectprogramlistview.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectprogramswidget.h"
#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "core/preferences.h"
#include "editing/projectclipboard.h"
#include "lists/projecteventcombobox.h"
#include "lists/projectzonecombobox.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/nvmimedata.h"
#include "model/projectevent.h"
#include "model/undostack.h"
#include "widgets/movietimeedit.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QLineEdit>
#include <QSpinBox>
#include <QUndoStack>

using programtest::ms;

using programtest::field;
using programtest::StepTimes;

// Exercises the program form and the program list page on a small fixture project, with the
// questions they ask answered from a script. Tests of an undoable gesture share one shape: take a
// snapshot, queue an answer if one is needed, perform the gesture, check the model, then let
// expectOneUndoRestores() undo it and compare with the snapshot. The undo stack is shared by all
// tests and may hold nothing but the gesture's own command at that point, which is why init() and
// cleanup() clear it.
class TestProgramList : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<Project> m_project;

    QUndoStack* stack() const { return UndoStack::getUndoStack(); }
    QStringList programNames() const
    {
        QStringList names;
        for (const QSharedPointer<ProjectProgram>& program : m_project->getProjectProgramList())
            names << program->getName();
        return names;
    }
    // Rows are added to the selection one at a time, hence the clear first: rows left from before
    // would otherwise join the next action.
    static void select(ProjectProgramsWidget& page, const QList<int>& rows)
    {
        QListView* view = page.view();
        view->selectionModel()->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    }
    // count() includes undone commands too, so 1 means that the stack received a single command
    // since it was cleared, however many items the gesture touched. The project is left in its
    // undone state, so checks on the gesture's result belong before this call.
    void expectOneUndoRestores(const QStringList& before)
    {
        QCOMPARE(stack()->count(), 1);
        stack()->undo();
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
    }

private slots:
    // Runs once for all tests. The prompts object stays installed, and init() merely empties its
    // queues.
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        m_prompts = ScriptedPrompts::install();
    }

    void init()
    {
        // Answers left over by a test that stopped early would otherwise be handed to the next
        // one, and the counts of questions asked need an empty start.
        m_prompts->buttons.clear();
        m_prompts->choices.clear();
        m_prompts->asked.clear();
        // Gives six scenes and three programs of four steps with cross references; the row numbers
        // and counts in the tests depend on this.
        m_project = programtest::fixtureProject();
        stack()->clear();
    }

    void cleanup()
    {
        // The stack is cleared first, so that no command made for this project outlives it. The
        // references are released while the project still exists, and then it is destroyed.
        stack()->clear();
        ProjectFixture::releaseReferences(*m_project);
        m_project.reset();
    }

    // The parameters panel.

    void formFollowsTheProgram()
    {
        ProjectProgramParamsWidget panel;
        panel.setProject(m_project.get());
        panel.setUndoStack(stack());
        // A project and a stack alone leave nothing to edit, so the form stays disabled until it
        // gets a program.
        QVERIFY(!panel.isEnabled());
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(1);
        panel.setProjectProgram(program);
        QVERIFY(panel.isEnabled());
        QCOMPARE(field<QLineEdit>(panel, "nameEdit")->text(), program->getName());

        // A typed name renames once committed, as one undo step.
        const int steps = stack()->count();
        // With everything selected, the typed text replaces the old name instead of extending it.
        field<QLineEdit>(panel, "nameEdit")->selectAll();
        QTest::keyClicks(field<QLineEdit>(panel, "nameEdit"), QStringLiteral("Stairs"));
        // Typing alone must leave the program as it was; Return commits the name.
        QVERIFY(program->getName() != QStringLiteral("Stairs"));
        QTest::keyClick(field<QLineEdit>(panel, "nameEdit"), Qt::Key_Return);
        QCOMPARE(program->getName(), QStringLiteral("Stairs"));
        QCOMPARE(stack()->count(), steps + 1);
        // Now the program is changed directly and the form has to follow. These changes, like the
        // two slider moves below, are not among the undo steps counted at the end.
        program->setName(QStringLiteral("Renamed"));
        QCOMPARE(field<QLineEdit>(panel, "nameEdit")->text(), QStringLiteral("Renamed"));
        program->setRepeat(7);
        QCOMPARE(field<QSpinBox>(panel, "repeatSpinBox")->value(), 7);
        field<QSlider>(panel, "masterSlider")->setValue(100);
        QCOMPARE(program->getMasterValue(), 100);
        QCOMPARE(field<QLabel>(panel, "masterLabel1")->text(), QStringLiteral("100"));
        // The two labels differ in form: master 100 reads "100", while speed 150 reads "1.50", a
        // percentage shown as a factor.
        field<QSlider>(panel, "accelSlider")->setValue(150);
        QCOMPARE(field<QLabel>(panel, "accelLabel1")->text(), QStringLiteral("1.50"));
        QCOMPARE(program->getSpeed(), 150);
        field<MovieTimeEdit>(panel, "endTimeEdit")->setTime(ms(2000));
        QCOMPARE(program->getEndTime(), ms(2000));

        // A loop has no repeat, end fade or end event to edit.
        QTest::mouseClick(field<QCheckBox>(panel, "loopCheckBox"), Qt::LeftButton);
        // Read back after the click, so the checks hold whichever state the program started in.
        const bool looped = program->isLooped();
        QCOMPARE(field<QSpinBox>(panel, "repeatSpinBox")->isEnabled(), !looped);
        QCOMPARE(field<MovieTimeEdit>(panel, "endTimeEdit")->isEnabled(), !looped);
        QCOMPARE(field<ProjectEventComboBox>(panel, "triggerComboBox")->isEnabled(), !looped);
        // The name, the end fade and the loop: a step each.
        QCOMPARE(stack()->count(), steps + 3);

        // The repeat box refuses 0 and values above 254.
        QCOMPARE(field<QSpinBox>(panel, "repeatSpinBox")->minimum(), 1);
        QCOMPARE(field<QSpinBox>(panel, "repeatSpinBox")->maximum(), 254);
        QCOMPARE(field<QSpinBox>(panel, "stepsSpinBox")->maximum(), 10000);
    }

    // Expected lengths add up rise and last time of the steps. length() gives each program an end
    // time of 2 s, which counts in some rows only.
    void length_data()
    {
        QTest::addColumn<QList<StepTimes>>("steps");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("length");
        const QList<StepTimes> three = {{1000, 10000}, {1000, 10000}, {1000, 10000}};
        // Three steps of 1 s + 10 s make 33 s, and the end time brings that to 35 s.
        QTest::newRow("with end time") << three << false << 1 << "Length: 00:00:35.000";
        // The second step lasts without limit, so its 10 s drop out while its 1 s rise still
        // counts: 11 + 1 + 11 + 2 = 25 s, shown in brackets after "inf".
        QTest::newRow("infinite step") << QList<StepTimes>{{1000, 10000}, {1000, 10000, true}, {1000, 10000}} << false
                                       << 1 << "Length: inf (00:00:25.000)";
        // A loop does not reach an end, so the end time is left out and one pass of 33 s remains.
        QTest::newRow("looped") << three << true << 1 << "Length: 00:00:33.000";
        // Three repeats still show one pass: 33 s, neither multiplied by 3 nor extended by the end
        // time.
        QTest::newRow("repeated") << three << false << 3 << "Length: 00:00:33.000";
        // 12 h + 12 h + 2 h, with the last step 2 s shorter to make room for the end time. Days
        // are split off, so 26 h reads 1d 02:00:00. The time is spread over several steps because
        // a QTime can't hold 24 hours.
        QTest::newRow("26 hours") << QList<StepTimes>{{0, 43200000}, {0, 43200000}, {0, 7200000 - 2000}} << false << 1
                                  << "Length: 1d 02:00:00.000";
        // With no steps the label ends after its caption and does not show a zero time.
        QTest::newRow("empty looped") << QList<StepTimes>{} << true << 1 << "Length: ";
    }

    void length()
    {
        QFETCH(QList<StepTimes>, steps);
        QFETCH(bool, loop);
        QFETCH(int, repeat);
        QFETCH(QString, length);
        const QSharedPointer<ProjectProgram> program = programtest::timedProgram(m_project.get(), steps);
        program->setLoopProgram(loop);
        program->setRepeat(repeat);
        program->setEndTime(ms(2000));
        ProjectProgramParamsWidget panel;
        panel.setProject(m_project.get());
        panel.setProjectProgram(program);
        QCOMPARE(field<QLabel>(panel, "lengthLabel")->text(), length);
        QCOMPARE(field<QLabel>(panel, "stepsCount")->text(), QString::number(steps.size()));
    }

    // The edits come after the panel has its program, so the label must react to them. Looping
    // keeps the end time out of the sums: 1 + 10 + 1 + 20 = 32 s, then 1 + 20 = 21 s once the
    // first step is gone.
    void lengthFollowsTheSteps()
    {
        const QSharedPointer<ProjectProgram> program =
            programtest::timedProgram(m_project.get(), {{1000, 10000}, {1000, 10000}});
        program->setLoopProgram(true);
        ProjectProgramParamsWidget panel;
        panel.setProject(m_project.get());
        panel.setProjectProgram(program);
        program->getStep(1)->setStepTime(ms(20000));
        QCOMPARE(field<QLabel>(panel, "lengthLabel")->text(), QStringLiteral("Length: 00:00:32.000"));
        program->removeStep(0);
        QCOMPARE(field<QLabel>(panel, "lengthLabel")->text(), QStringLiteral("Length: 00:00:21.000"));
        QCOMPARE(field<QLabel>(panel, "stepsCount")->text(), QStringLiteral("1"));
    }

    void zoneChange_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("changed");
        QTest::newRow("Yes") << int(UserPrompts::Yes) << true;
        QTest::newRow("No") << int(UserPrompts::No) << false;
    }

    void zoneChange()
    {
        QFETCH(int, answer);
        QFETCH(bool, changed);
        // The first program sits on the first zone's smartphone page.
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(0);
        const QSharedPointer<ProjectZone> first = m_project->getProjectZoneAt(0);
        const QSharedPointer<ProjectZone> second = m_project->getProjectZoneAt(1);
        // Counted beforehand, as a confirmed change takes the program off this page and leaves one
        // item less.
        const int items = first->smartphoneZone()->getItemsCount();
        ProjectProgramParamsWidget panel;
        panel.setProject(m_project.get());
        panel.setUndoStack(stack());
        panel.setProjectProgram(program);
        const QStringList before = ProjectSnapshot::take(*m_project);
        // Queued before the index changes, because the question comes up inside setCurrentIndex().
        m_prompts->buttons.enqueue(UserPrompts::Button(answer));
        ProjectZoneComboBox* zones = field<ProjectZoneComboBox>(panel, "zoneComboBox");
        zones->setCurrentIndex(zones->zoneIndexModel(second));
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Warning"));
        QCOMPARE(program->getProjectZone(), changed ? second : first);
        // After No the picker has to return to the first zone, although its index was already
        // moved.
        QCOMPARE(zones->getCurrentProjectZone(), program->getProjectZone());
        // A refusal pushes no command, so the undo check below, which wants exactly one, does not
        // apply.
        if (!changed) {
            QCOMPARE(first->smartphoneZone()->getItemsCount(), items);
            QCOMPARE(stack()->count(), 0);
            return;
        }
        QCOMPARE(first->smartphoneZone()->getItemsCount(), items - 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Set program zone"));
        expectOneUndoRestores(before);
        // The panel is still open while undo changes the program, and its picker must follow.
        QCOMPARE(zones->getCurrentProjectZone(), first);
    }

    void droppedZoneAsksAsThePicker()
    {
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(0);
        ProjectProgramParamsWidget panel;
        panel.setProject(m_project.get());
        panel.setUndoStack(stack());
        panel.setProjectProgram(program);
        panel.show();
        const QStringList before = ProjectSnapshot::take(*m_project);
        NvMimeData zones;
        zones.setZones({m_project->getProjectZoneAt(1)});
        m_prompts->buttons.enqueue(UserPrompts::Yes);
        const QPoint centre = panel.rect().center();
        // The events are built by hand and sent synchronously, which plays a drop without a real
        // drag. As in a real one, enter comes first and has to be accepted. The mime data is a
        // local that outlasts both events.
        QDragEnterEvent enter(centre, Qt::CopyAction, &zones, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &zones, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &drop);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(program->getProjectZone(), m_project->getProjectZoneAt(1));
        expectOneUndoRestores(before);

        // Two zones at once, or a time event, are refused.
        NvMimeData two;
        two.setZones({m_project->getProjectZoneAt(0), m_project->getProjectZoneAt(1)});
        QDragEnterEvent twoEnter(centre, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &twoEnter);
        QVERIFY(!twoEnter.isAccepted());
        QSharedPointer<ProjectEvent> timed(new ProjectEvent);
        timed->setEventType(ProjectEvent::TimeEvent);
        NvMimeData event;
        event.setEvents({timed});
        QDragEnterEvent eventEnter(centre, Qt::CopyAction, &event, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &eventEnter);
        QVERIFY(!eventEnter.isAccepted());
    }

    // The list page.

    void proposedNames_data()
    {
        // The proposal is one above the highest number found after "New program", or 1 if there is
        // none.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("none") << QStringList{} << "New program 1";
        // 7 is the highest, so 8 is proposed; the gaps at 1 and 3 to 6 are not filled.
        QTest::newRow("2, 7 and Stairs") << QStringList{"New program 2", "New program 7", "Stairs"} << "New program 8";
        QTest::newRow("1 and 3") << QStringList{"New program 1", "New program 3"} << "New program 4";
        // A letter glued to the digits rules the name out, whereas the blank in "New program 5 -
        // copy" ends the number and lets it count.
        QTest::newRow("3b not counted") << QStringList{"New program 3b"} << "New program 1";
        QTest::newRow("inside a name") << QStringList{"My New program 4"} << "New program 5";
        QTest::newRow("blank after the number") << QStringList{"New program 5 - copy"} << "New program 6";
        QTest::newRow("no blank before the number") << QStringList{"New program12"} << "New program 13";
        QTest::newRow("case matters") << QStringList{"new program 9"} << "New program 1";
        // 99999999999 does not fit a 32-bit int. The name is passed over, so the proposal is 1 and
        // not a wrapped number.
        QTest::newRow("too many digits") << QStringList{"New program 99999999999"} << "New program 1";
    }

    void proposedNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, proposal);
        QCOMPARE(ProjectProgramsWidget::proposedProgramName(existing), proposal);
    }

    void newProgramWithSteps()
    {
        ProjectProgramsWidget page;
        page.setProject(m_project.get());
        const QStringList before = ProjectSnapshot::take(*m_project);
        const int scenes = m_project->getProjectScenesCount();
        // Registered before the trigger, because the modal dialog holds up the action until it is
        // closed; whatever is done to the dialog has to happen in this callback.
        nvtest::whenModalShown<EmptyDialog>([this](EmptyDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New program"));
            auto* editor = dialog->findChild<ProjectProgramParamsWidget*>();
            QCOMPARE(field<QLineEdit>(*editor, "nameEdit")->text(), QStringLiteral("New program 1"));
            QVERIFY(field<QSpinBox>(*editor, "stepsSpinBox")->isVisible());
            field<QSpinBox>(*editor, "stepsSpinBox")->setValue(3);
            // A zone chosen here goes onto the new program without a command.
            ProjectZoneComboBox* zones = field<ProjectZoneComboBox>(*editor, "zoneComboBox");
            zones->setCurrentIndex(zones->zoneIndexModel(m_project->getProjectZoneAt(1)));
            // While the dialog is open the history stays untouched; the command comes once it is
            // accepted.
            QCOMPARE(stack()->count(), 0);
            QVERIFY(m_prompts->asked.isEmpty());
            dialog->accept();
        });
        page.newAction()->trigger();
        // Guards against a dialog that never appeared, in which case the checks inside the
        // callback would not have run.
        QVERIFY(nvtest::modalHandled());
        const QSharedPointer<ProjectProgram> added = m_project->getProjectProgramList().constLast();
        QCOMPARE(added->getName(), QStringLiteral("New program 1"));
        QCOMPARE(added->getProjectZone(), m_project->getProjectZoneAt(1));
        QCOMPARE(added->getStepCount(), 3);
        // Each of the 3 steps brings a new scene, so 6 become 9. The scenes take the program's
        // zone and are numbered from 1 in their names.
        QCOMPARE(m_project->getProjectScenesCount(), scenes + 3);
        for (int k = 0; k < 3; ++k) {
            const QSharedPointer<ProgramStep> step = added->getStep(k);
            QCOMPARE(step->getProjectScene()->getName(), QStringLiteral("New program 1 step %1").arg(k + 1));
            QCOMPARE(step->getProjectScene()->getProjectZone(), m_project->getProjectZoneAt(1));
            // New steps are infinite, yet carry a step time of one minute as well.
            QVERIFY(step->getInfiniteTime());
            QCOMPARE(step->getStepTime(), ms(60000));
        }
        QCOMPARE(Project::selectionElements(m_project->selectedConfigElements()),
                 QList<QSharedPointer<ProjectConfigElement>>{added});
        // A single undo has to take back the program, its steps and the three scenes together.
        expectOneUndoRestores(before);
    }

    // Nothing enters the project before the dialog is accepted, so rejecting it leaves neither a
    // change nor an undo step.
    void newProgramCancelled()
    {
        ProjectProgramsWidget page;
        page.setProject(m_project.get());
        const QStringList before = ProjectSnapshot::take(*m_project);
        nvtest::whenModalShown<EmptyDialog>([](EmptyDialog* dialog) { dialog->reject(); });
        page.newAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        PROGRAM_COMPARE_SNAPSHOT(before, *m_project);
        QCOMPARE(stack()->count(), 0);
    }

    void duplicateAndCopy()
    {
        ProjectProgramsWidget page;
        page.setProject(m_project.get());
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QStringList names = programNames();
        const int scenes = m_project->getProjectScenesCount();
        select(page, {0, 1});
        // Editing needs a single program; with two rows selected the action is off.
        QVERIFY(!page.editAction()->isEnabled());
        // Copying comes before duplicating, since the duplicates shift the rows: the program at 1
        // moves to 2. The clipboard is expected to hold the very same program objects, as shared
        // pointers compare by address. Copying adds no undo step, so the one checked at the end
        // belongs to the duplication.
        page.copyAction()->trigger();
        QCOMPARE(ProjectClipboard::getInstance()->getPrograms(),
                 (QList<QSharedPointer<ProjectProgram>>{m_project->getProjectProgramAt(0),
                                                        m_project->getProjectProgramAt(1)}));
        page.duplicateAction()->trigger();
        // Each duplicate goes right behind its original: A, A - copy, B, B - copy, and not both at
        // the end.
        QCOMPARE(programNames().mid(0, 4), (QStringList{names.at(0), names.at(0) + QStringLiteral(" - copy"),
                                                        names.at(1), names.at(1) + QStringLiteral(" - copy")}));
        // The duplicate's step points to the original's scene, so the number of scenes does not
        // grow.
        QCOMPARE(m_project->getProjectProgramAt(1)->getStep(0)->getProjectScene(),
                 m_project->getProjectProgramAt(0)->getStep(0)->getProjectScene());
        QCOMPARE(m_project->getProjectScenesCount(), scenes);
        expectOneUndoRestores(before);
    }

    void deleteUnused()
    {
        ProjectProgramsWidget page;
        page.setProject(m_project.get());
        const QSharedPointer<ProjectProgram> spare =
            programtest::timedProgram(m_project.get(), {{0, 1000}}, QStringLiteral("Spare"));
        // Set again now that the spare exists, so that the page lists it, at row 3 behind the
        // fixture's programs.
        page.setProject(m_project.get());
        // Taken with the spare in the project, since that is the state undo has to bring back.
        const QStringList before = ProjectSnapshot::take(*m_project);
        select(page, {m_project->getProjectProgramIndex(spare)});
        QVERIFY(page.editAction()->isEnabled());
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        page.deleteAction()->trigger();
        QCOMPARE(m_prompts->asked.constLast().title, QStringLiteral("Warning"));
        QVERIFY(!m_project->getProjectProgramList().contains(spare));
        QCOMPARE(stack()->text(0), QStringLiteral("removing programs with dependencies"));
        expectOneUndoRestores(before);
    }

    void deleteOpenedContinueWithout()
    {
        ProjectProgramsWidget page;
        page.setProject(m_project.get());
        // Makes the program the project's selected element, which is what counts as opened here.
        // Deleting it then leads to a choice instead of a plain confirmation.
        m_project->setSelectedConfigElements(QSharedPointer<ProjectConfigElement>(m_project->getProjectProgramAt(1)));
        select(page, {1});
        m_prompts->choices.enqueue(1);  // "Continue without them": nothing left to delete
        page.deleteAction()->trigger();
        // The opened program was the only row selected, so leaving it out keeps all 3 programs and
        // pushes no command.
        QCOMPARE(m_project->getProjectProgramsCount(), 3);
        QCOMPARE(stack()->count(), 0);
    }

    void reorderByADrop()
    {
        ProjectProgramsWidget page;
        page.setProject(m_project.get());
        page.resize(300, 400);
        page.show();
        // visualRect() needs a laid out view, so the page gets a size and is shown before the drop
        // position is computed.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QStringList names = programNames();
        select(page, {0});
        ProjectProgramListView* view = page.listView();
        // The test owns the returned data and has to keep it alive until both events are
        // delivered.
        std::unique_ptr<QMimeData> data(view->createDragData());
        const QPoint onLast = view->visualRect(view->model()->index(2, 0)).center();
        QDragEnterEvent enter(onLast, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Item views get their drag events through the viewport, and visualRect() gives positions
        // in its coordinates.
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QDropEvent drop(onLast, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &drop);
        // Dropped on the last row, the program goes behind it: A, B, C becomes B, C, A. The
        // selection moves along, so the program at position 2 is the selected one.
        QCOMPARE(programNames(), (QStringList{names.at(1), names.at(2), names.at(0)}));
        QCOMPARE(view->selectedPrograms(), QList<QSharedPointer<ProjectProgram>>{m_project->getProjectProgramAt(2)});
        expectOneUndoRestores(before);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
NV_TEST_MAIN(TestProgramList)
#include "tst_programlist.moc"
