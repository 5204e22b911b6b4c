// The sequence and delay parameter panels and the tool box's sequence and delay pages:
// the forms write straight into the element and follow it, showing a delay writes nothing
// into it, the proposed names, and the pages' new, duplicate, edit, copy and delete, each
// structural change one undo step.

#include "configuration/programs/programtesthelpers.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectdelayswidget.h"
#include "configuration/programs/projectsequenceparamswidget.h"
#include "configuration/programs/projectsequenceswidget.h"
#include "configuration/programs/sequencetesthelpers.h"
#include "editing/childlistcommands.h"
#include "editing/projectclipboard.h"
#include "model/projectdelay.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using sequencetest::addAction;
using sequencetest::actionTexts;
using sequencetest::ms;

using programtest::field;

// Drives the sequence and delay forms and their list pages against a freshly built project, and
// checks the effects on the elements, the undo stack and the project's selection. The tests act
// through child widgets looked up by object name and through the pages' actions, much as a user
// would. Structural tests take a snapshot first, trigger an action, check the result, then undo
// and compare with the snapshot. The undo stack, the clipboard and the scripted prompts are shared
// by all tests, so init() empties the stack and the prompt queues before each one. Dialog handlers
// and prompt answers have to be in place before the action that opens the dialog is triggered.
class TestSequenceList : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // Rebuilt by init() for each test. Pages and panels receive only the raw pointer, so they are
    // locals of the test functions and are gone before cleanup() resets this.
    std::unique_ptr<Project> m_project;

    // The application-wide stack, not one owned by the project, which is why both init() and
    // cleanup() clear it.
    QUndoStack* stack() const { return UndoStack::getUndoStack(); }
    QStringList sequenceNames() const
    {
        // The names come in project order, so comparing the list checks the positions as well as
        // the names, including repeated names.
        QStringList names;
        for (int i = 0; i < m_project->getProjectSequencesCount(); ++i)
            names << m_project->getProjectSequenceAt(i)->getName();
        return names;
    }
    QStringList delayNames() const
    {
        QStringList names;
        for (int i = 0; i < m_project->getProjectDelaysCount(); ++i)
            names << m_project->getProjectDelayAt(i)->getName();
        return names;
    }
    static void select(ProjectConfigElementWidget& page, const QList<int>& rows)
    {
        // Rows are those of the view's model. The old selection is dropped first and each row is
        // then added with the plain Select flag, which does not replace earlier rows, so {0, 1}
        // ends with both selected.
        QListView* view = page.view();
        view->selectionModel()->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    }
    void expectOneUndoRestores(const QStringList& before)
    {
        // Needs a stack that held nothing before the tested action and a snapshot taken before it.
        // The count is checked first, because a change split over two commands would not be
        // restored by a single undo. A failed comparison here returns only from this helper, so
        // tests call it as their last step.
        QCOMPARE(stack()->count(), 1);
        stack()->undo();
        COMPARE_SNAPSHOT(before, *m_project);
    }

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        m_prompts = ScriptedPrompts::install();
    }

    void init()
    {
        // Leftover answers would be handed to the next test's prompts, and old entries in asked
        // would break the checks on its first() and size().
        m_prompts->buttons.clear();
        m_prompts->choices.clear();
        m_prompts->asked.clear();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        // Cleared after the project is built, so that count() and text(0) in a test speak only of
        // commands that the test itself caused.
        stack()->clear();
    }

    void cleanup()
    {
        // Commands are given shared pointers to project elements, so the stack is emptied while
        // the project still exists. The fixture then releases references between elements before
        // the project itself goes.
        stack()->clear();
        ProjectFixture::releaseReferences(*m_project);
        m_project.reset();
    }

    // The parameter panels.

    void sequenceFormFollowsTheSequence()
    {
        // With true the panel shows the number of steps in a label and hides the spin box;
        // sequenceFormInTheNewDialog() passes false and gets the reverse.
        ProjectSequenceParamsWidget panel(true);
        panel.setProject(m_project.get());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Having a project is not enough: the form stays disabled until a sequence is set, and
        // setting a null sequence at the end of the test disables it again.
        QVERIFY(!panel.isEnabled());
        QVERIFY(!field<QPlainTextEdit>(panel, "descriptionTextEdit")->isVisible());
        QVERIFY(!field<QSpinBox>(panel, "stepsSpinBox")->isVisible());
        QVERIFY(field<QCheckBox>(panel, "loopCheckBox")->isVisible());
        // Two delays give two steps, hence the "2" expected in the count label below.
        const QSharedPointer<ProjectSequence> sequence = sequencetest::timedSequence(m_project.get(), {1000, 2000});
        sequence->setLooped(true);
        panel.setProjectSequence(sequence);
        QVERIFY(panel.isEnabled());
        QCOMPARE(field<QLineEdit>(panel, "nameEdit")->text(), QStringLiteral("Timed"));
        QCOMPARE(field<QLabel>(panel, "stepsCountLabel")->text(), QStringLiteral("2"));
        QVERIFY(field<QCheckBox>(panel, "loopCheckBox")->isChecked());

        // A sequence the window's project does not hold takes committed edits straight,
        // without undo commands: the name on Return, the description when left.
        panel.activateWindow();
        // Keyboard focus reaches the children only while their window is active, and the
        // description is committed by losing focus, so the test waits for activation before
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        field<QLineEdit>(panel, "nameEdit")->selectAll();
        QTest::keyClicks(field<QLineEdit>(panel, "nameEdit"), QStringLiteral("Night"));
        // Typing alone leaves the element untouched; the name is still "Timed" until Return
        // commits it.
        QCOMPARE(sequence->getName(), QStringLiteral("Timed"));
        QTest::keyClick(field<QLineEdit>(panel, "nameEdit"), Qt::Key_Return);
        QCOMPARE(sequence->getName(), QStringLiteral("Night"));
        // Unlike the texts, the check box has no commit step: one click turns the looped sequence
        // into an unlooped one immediately.
        QTest::mouseClick(field<QCheckBox>(panel, "loopCheckBox"), Qt::LeftButton);
        QVERIFY(!sequence->isLooped());
        // The button toggles the description editor, which starts hidden. It has to be visible
        // before it can take focus and keys.
        QTest::mouseClick(field<QPushButton>(panel, "pushButton"), Qt::LeftButton);
        QVERIFY(field<QPlainTextEdit>(panel, "descriptionTextEdit")->isVisible());
        field<QPlainTextEdit>(panel, "descriptionTextEdit")->setFocus();
        QTest::keyClicks(field<QPlainTextEdit>(panel, "descriptionTextEdit"), QStringLiteral("late"));
        // Moving the focus to another child is what makes the description editor lose it and write
        // "late" into the sequence.
        field<QLineEdit>(panel, "nameEdit")->setFocus();
        QCOMPARE(sequence->getDescription(), QStringLiteral("late"));
        QTest::mouseClick(field<QPushButton>(panel, "pushButton"), Qt::LeftButton);
        QVERIFY(!field<QPlainTextEdit>(panel, "descriptionTextEdit")->isVisible());
        QCOMPARE(stack()->count(), 0);

        // Changes made elsewhere reach the form.
        sequence->setLooped(true);
        QVERIFY(field<QCheckBox>(panel, "loopCheckBox")->isChecked());
        sequence->setName(QStringLiteral("Renamed"));
        QCOMPARE(field<QLineEdit>(panel, "nameEdit")->text(), QStringLiteral("Renamed"));
        // Pushing runs the command's redo at once, so the label goes from 2 to 3 here and back to
        // 2 on undo. The form follows the sequence itself and needs no call from the test.
        stack()->push(new AddProjectSequenceStepCommand(sequence, QSharedPointer<ProjectSequenceStep>::create()));
        QCOMPARE(field<QLabel>(panel, "stepsCountLabel")->text(), QStringLiteral("3"));
        stack()->undo();
        QCOMPARE(field<QLabel>(panel, "stepsCountLabel")->text(), QStringLiteral("2"));

        // Another sequence: the first is no longer written.
        const QSharedPointer<ProjectSequence> other = m_project->getProjectSequenceAt(0);
        // Read before the form switches over, so the later comparison shows that the text
        // "Renamed", still in the form from the first sequence, was not written into the second.
        const QString otherName = other->getName();
        panel.setProjectSequence(other);
        QTest::mouseClick(field<QCheckBox>(panel, "loopCheckBox"), Qt::LeftButton);
        QVERIFY(sequence->isLooped());
        QCOMPARE(other->getName(), otherName);
        panel.setProjectSequence(nullptr);
        QVERIFY(!panel.isEnabled());
    }

    void sequenceFormInTheNewDialog()
    {
        ProjectSequenceParamsWidget panel(false);
        panel.setInit();
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Here the number of steps is an input, because the sequence does not exist yet.
        QSpinBox* steps = field<QSpinBox>(panel, "stepsSpinBox");
        QVERIFY(steps->isVisible());
        QVERIFY(!field<QLabel>(panel, "stepsCountLabel")->isVisible());
        QCOMPARE(steps->minimum(), 0);
        QCOMPARE(steps->maximum(), 128);
        // QSpinBox clamps to its range, so 200 becomes the maximum of 128, and getStepsCount()
        // reports the clamped value rather than the one asked for.
        steps->setValue(200);
        QCOMPARE(panel.getStepsCount(), 128);
        panel.setName(QStringLiteral("Given"));
        QCOMPARE(panel.getName(), QStringLiteral("Given"));
    }

    void delayFormFollowsTheDelay()
    {
        ProjectDelayParamsWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(!panel.isEnabled());
        const QSharedPointer<ProjectDelay> delay = m_project->getProjectDelayAt(0);
        // QTime(0, 1) is zero hours and one minute, shown as "00:01:00.000" with milliseconds.
        delay->setDelayTime(QTime(0, 1));
        panel.setProjectDelay(delay);
        QTimeEdit* time = field<QTimeEdit>(panel, "timeEdit");
        QCOMPARE(time->text(), QStringLiteral("00:01:00.000"));
        QCOMPARE(field<QLineEdit>(panel, "nameEdit")->text(), delay->getName());
        // The time needs no Return: a change of the edit's value goes straight into the delay. The
        // reverse direction is checked just after, with two minutes set on the element.
        time->setTime(QTime(0, 0, 30));
        QCOMPARE(delay->getDelayTime(), QTime(0, 0, 30));
        delay->setDelayTime(QTime(0, 2));
        QCOMPARE(time->time(), QTime(0, 2));
        // Committed: the name on Return, the description when left.
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        field<QLineEdit>(panel, "nameEdit")->selectAll();
        QTest::keyClicks(field<QLineEdit>(panel, "nameEdit"), QStringLiteral("Pause"));
        QTest::keyClick(field<QLineEdit>(panel, "nameEdit"), Qt::Key_Return);
        QCOMPARE(delay->getName(), QStringLiteral("Pause"));
        QTest::mouseClick(field<QPushButton>(panel, "descriptionButton"), Qt::LeftButton);
        QVERIFY(field<QPlainTextEdit>(panel, "descriptionEdit")->isVisible());
        field<QPlainTextEdit>(panel, "descriptionEdit")->setFocus();
        QTest::keyClicks(field<QPlainTextEdit>(panel, "descriptionEdit"), QStringLiteral("between"));
        // Taking the focus away from the description editor commits its text, as in the sequence
        // form.
        field<QLineEdit>(panel, "nameEdit")->setFocus();
        QCOMPARE(delay->getDescription(), QStringLiteral("between"));
        // None of the edits above, neither time, name nor description, produced an undo command.
        QCOMPARE(stack()->count(), 0);
    }

    void showingAShortDelayWritesNothing()
    {
        ProjectDelayParamsWidget panel;
        const QSharedPointer<ProjectDelay> delay = m_project->getProjectDelayAt(1);
        delay->setDelayTime(ms(40));
        // The spy starts after the 40 ms were set, so it counts only what happens from showing the
        // delay onwards.
        QSignalSpy written(delay.data(), &ProjectDelay::delayTimeChanged);
        panel.setProjectDelay(delay);
        // The form displays 100 ms for a delay of 40 ms. That difference must stay in the display;
        // the element keeps its own value until the user edits it.
        QCOMPARE(field<QTimeEdit>(panel, "timeEdit")->time(), ms(100));
        QCOMPARE(delay->getDelayTime(), ms(40));
        // Nor does a short time set elsewhere while it is shown.
        delay->setDelayTime(ms(20));
        QCOMPARE(delay->getDelayTime(), ms(20));
        // The single change is the test's own step from 40 to 20 ms. Had the form written its
        // displayed 100 ms back, the count would be higher.
        QCOMPARE(written.count(), 1);
    }

    // The pages.

    void proposedNames_data()
    {
        // One list of existing names serves both functions, so a row can also show that sequence
        // names do not influence the delay proposal and the other way round.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("delay");
        QTest::newRow("none") << QStringList{} << QStringLiteral("New sequence 1") << QStringLiteral("New delay 1");
        // "New sequence 2" leads to 3 and "New delay 7" to 8, while "Daily" has no numbered form
        // and is ignored.
        QTest::newRow("one numbered") << QStringList{"New sequence 2", "Daily", "New delay 7"}
                                      << QStringLiteral("New sequence 3") << QStringLiteral("New delay 8");
        // A number counts only when it ends the name: "New sequence 4b" is passed over and the
        // proposal starts at 1 instead of 5.
        QTest::newRow("text after the number") << QStringList{"New sequence 4b", "New delay 3x"}
                                               << QStringLiteral("New sequence 1") << QStringLiteral("New delay 1");
    }

    void proposedNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, sequence);
        QFETCH(QString, delay);
        // Both functions are static and work on a plain list of names, so no page or project takes
        // part.
        QCOMPARE(ProjectSequencesWidget::proposedSequenceName(existing), sequence);
        QCOMPARE(ProjectDelaysWidget::proposedDelayName(existing), delay);
    }

    void newSequenceWithSteps()
    {
        ProjectSequencesWidget page;
        page.setProject(m_project.get());
        QVERIFY(!page.scriptAction()->isEnabled());
        // An existing "New sequence 2" without steps makes the dialog propose number 3. It is
        // added before the snapshot, so it belongs to the state that undo must restore.
        sequencetest::timedSequence(m_project.get(), {}, QStringLiteral("New sequence 2"));
        const QStringList before = ProjectSnapshot::take(*m_project);
        // Registered before the trigger because the action does not return until the modal dialog
        // is closed. The handler runs while the dialog is open and closes it itself.
        nvtest::whenModalShown<EmptyDialog>([](EmptyDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New sequence"));
            auto* editor = dialog->findChild<ProjectSequenceParamsWidget*>();
            QCOMPARE(field<QLineEdit>(*editor, "nameEdit")->text(), QStringLiteral("New sequence 3"));
            QVERIFY(field<QSpinBox>(*editor, "stepsSpinBox")->isVisible());
            field<QSpinBox>(*editor, "stepsSpinBox")->setValue(4);
            dialog->accept();
        });
        page.newAction()->trigger();
        // Without this check a dialog that never appeared would go unnoticed, along with all the
        // comparisons inside the handler.
        QVERIFY(nvtest::modalHandled());
        // A new sequence is appended, so it is looked up at the last index.
        const QSharedPointer<ProjectSequence> added =
            m_project->getProjectSequenceAt(m_project->getProjectSequencesCount() - 1);
        QCOMPARE(added->getName(), QStringLiteral("New sequence 3"));
        QCOMPARE(added->getSequenceStepsCount(), 4);
        // The four requested steps are named from 1, "step 1" to "step 4", and each starts with a
        // delay of one minute and no actions.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(added->getSequenceStepAt(i)->getName(), QStringLiteral("step %1").arg(i + 1));
            QCOMPARE(added->getSequenceStepAt(i)->getDelayTime(), QTime(0, 1));
            QCOMPARE(added->getSequenceStepAt(i)->getEventActionsCount(), 0);
        }
        // The page also opens the new sequence by making it the project's selected element.
        QCOMPARE(Project::selectionElements(m_project->selectedConfigElements()),
                 QList<QSharedPointer<ProjectConfigElement>>{added});
        // The selection still points at the new sequence, which the undo is about to take out of
        // the project, so it is cleared first.
        m_project->setSelectedConfigElements(QVariant());
        expectOneUndoRestores(before);
    }

    void newDelay()
    {
        ProjectDelaysWidget page;
        page.setProject(m_project.get());
        const QStringList before = ProjectSnapshot::take(*m_project);
        nvtest::whenModalShown<EmptyDialog>([](EmptyDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New delay"));
            auto* editor = dialog->findChild<ProjectDelayParamsWidget*>();
            QCOMPARE(field<QLineEdit>(*editor, "nameEdit")->text(), QStringLiteral("New delay 1"));
            // Changed inside the dialog to show that the accepted form's time reaches the new
            // delay.
            field<QTimeEdit>(*editor, "timeEdit")->setTime(QTime(0, 0, 5));
            dialog->accept();
        });
        page.newAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        // Like sequences, new delays go to the end of the list.
        const QSharedPointer<ProjectDelay> added = m_project->getProjectDelayAt(m_project->getProjectDelaysCount() - 1);
        QCOMPARE(added->getName(), QStringLiteral("New delay 1"));
        QCOMPARE(added->getDelayTime(), QTime(0, 0, 5));
        QCOMPARE(Project::selectionElements(m_project->selectedConfigElements()),
                 QList<QSharedPointer<ProjectConfigElement>>{added});
        // The new delay is selected as well and must be deselected before the undo removes it.
        m_project->setSelectedConfigElements(QVariant());
        expectOneUndoRestores(before);
    }

    void cancelledDialogsChangeNothing()
    {
        const QStringList before = ProjectSnapshot::take(*m_project);
        ProjectSequencesWidget sequences;
        sequences.setProject(m_project.get());
        // A handler serves one dialog, so each page gets its own, registered just before its
        // trigger.
        nvtest::whenModalShown<EmptyDialog>([](EmptyDialog* dialog) { dialog->reject(); });
        sequences.newAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        ProjectDelaysWidget delays;
        delays.setProject(m_project.get());
        nvtest::whenModalShown<EmptyDialog>([](EmptyDialog* dialog) { dialog->reject(); });
        delays.newAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        COMPARE_SNAPSHOT(before, *m_project);
        // The snapshot shows that the project is unchanged; the empty stack adds that no command
        // without effect was left for the user to undo.
        QCOMPARE(stack()->count(), 0);
    }

    void duplicatesLandAfterTheirSources()
    {
        const QSharedPointer<ProjectSequence> night = m_project->getProjectSequenceAt(0);
        night->setName(QStringLiteral("Night"));
        ProjectSequencesWidget page;
        page.setProject(m_project.get());
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QString second = m_project->getProjectSequenceAt(1)->getName();
        // Row 0 is selected anew for each run, so both copies come from "Night" and not from a
        // copy. The second copy is inserted directly after the source and pushes the first one
        // down to index 2.
        select(page, {0});
        page.duplicateAction()->trigger();
        select(page, {0});
        page.duplicateAction()->trigger();
        // Names need not be unique: the second copy gets the same " - copy" suffix and no number.
        QCOMPARE(sequenceNames(), (QStringList{"Night", "Night - copy", "Night - copy", second}));
        const QSharedPointer<ProjectSequence> copy = m_project->getProjectSequenceAt(1);
        QCOMPARE(copy->getSequenceStepsCount(), night->getSequenceStepsCount());
        // Different pointers for the first step show that steps are copied too, and that source
        // and copy do not share them.
        QVERIFY(copy->getSequenceStepAt(0) != night->getSequenceStepAt(0));
        QCOMPARE(stack()->text(0), QStringLiteral("Duplicate sequences"));
        QCOMPARE(stack()->count(), 2);
        // Two runs made two commands, so two undos are needed to get back to the snapshot.
        stack()->undo();
        stack()->undo();
        COMPARE_SNAPSHOT(before, *m_project);
    }

    void duplicatedDelaysCopyActionsAndTime()
    {
        ProjectDelaysWidget page;
        page.setProject(m_project.get());
        const QStringList names = delayNames();
        const QSharedPointer<ProjectDelay> source = m_project->getProjectDelayAt(0);
        const QStringList before = ProjectSnapshot::take(*m_project);
        // Both rows go into one run. Each copy follows its own source, so sources 0 and 1 end at 0
        // and 2, with the copies at 1 and 3.
        select(page, {0, 1});
        page.duplicateAction()->trigger();
        QCOMPARE(delayNames(), (QStringList{names.at(0), names.at(0) + " - copy", names.at(1), names.at(1) + " - copy"}));
        const QSharedPointer<ProjectDelay> copy = m_project->getProjectDelayAt(1);
        QCOMPARE(copy->getDelayTime(), source->getDelayTime());
        QCOMPARE(actionTexts(copy), actionTexts(source));
        // The action texts are equal but the objects differ, so the copy owns its own actions.
        QVERIFY(copy->getEventActionAt(0) != source->getEventActionAt(0));
        QCOMPARE(stack()->text(0), QStringLiteral("Duplicating delays"));
        expectOneUndoRestores(before);
    }

    void editAndCopyFollowTheSelection()
    {
        ProjectDelaysWidget delays;
        delays.setProject(m_project.get());
        // Editing needs exactly one row: it is disabled with none and with two, and enabled with
        // one. Copying also accepts several.
        QVERIFY(!delays.editAction()->isEnabled());
        select(delays, {0, 1});
        QVERIFY(!delays.editAction()->isEnabled());
        QVERIFY(delays.copyAction()->isEnabled());
        delays.copyAction()->trigger();
        // Shared pointers are compared, so the clipboard is expected to return the project's own
        // delays, in row order.
        QCOMPARE(ProjectClipboard::getInstance()->getDelays(),
                 (QList<QSharedPointer<ProjectDelay>>{m_project->getProjectDelayAt(0), m_project->getProjectDelayAt(1)}));
        select(delays, {1});
        QVERIFY(delays.editAction()->isEnabled());
        delays.editAction()->trigger();
        QCOMPARE(Project::selectionElements(m_project->selectedConfigElements()),
                 QList<QSharedPointer<ProjectConfigElement>>{m_project->getProjectDelayAt(1)});

        ProjectSequencesWidget sequences;
        sequences.setProject(m_project.get());
        select(sequences, {0});
        sequences.copyAction()->trigger();
        QCOMPARE(ProjectClipboard::getInstance()->getSequences(),
                 QList<QSharedPointer<ProjectSequence>>{m_project->getProjectSequenceAt(0)});
        // Activating a row in the list opens that sequence just as the edit action does, whichever
        // row is selected: here row 0 is selected and row 1 is activated.
        emit sequences.listView()->activated(sequences.listView()->model()->index(1, 0));
        QCOMPARE(Project::selectionElements(m_project->selectedConfigElements()),
                 QList<QSharedPointer<ProjectConfigElement>>{m_project->getProjectSequenceAt(1)});
        m_project->setSelectedConfigElements(QVariant());
    }

    void deletingAnOpenedSequenceWarnsFirst()
    {
        ProjectSequencesWidget page;
        page.setProject(m_project.get());
        // An extra sequence gives the test something to open and delete without touching those of
        // the fixture.
        const QSharedPointer<ProjectSequence> spare = sequencetest::timedSequence(m_project.get(), {1000});
        const QStringList before = ProjectSnapshot::take(*m_project);
        // Being among the project's selected elements is what makes a sequence count as opened to
        // edit.
        m_project->setSelectedConfigElements(QSharedPointer<ProjectConfigElement>(spare));
        select(page, {m_project->getProjectSequenceIndex(spare)});
        // The trigger runs through both prompts before it returns, so both answers are queued
        // beforehand: a choice for the warning and a button for the question that follows.
        m_prompts->choices.enqueue(0);  // "Deselect items"
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        page.deleteAction()->trigger();
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Some sequences are opened to edit. Continue without them?"));
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Warning"));
        QCOMPARE(m_prompts->asked.size(), 2);
        // An index of -1 means the project no longer holds the sequence; the local shared pointer
        // keeps the object alive for the lookup.
        QCOMPARE(m_project->getProjectSequenceIndex(spare), -1);
        QVERIFY(Project::selectionElements(m_project->selectedConfigElements()).isEmpty());
        QCOMPARE(stack()->text(0), QStringLiteral("removing sequences with dependencies"));
        expectOneUndoRestores(before);
    }

    void deletingAUsedDelayWithItsDependencies()
    {
        ProjectDelaysWidget page;
        page.setProject(m_project.get());
        // Makes other elements refer to the delay, so that deleting it brings up the dependency
        // dialog. Done before the snapshot, because undo has to bring these references back too.
        ProjectFixture::addCrossReferences(*m_project);
        const QSharedPointer<ProjectDelay> used = m_project->getProjectDelayAt(0);
        const QStringList before = ProjectSnapshot::take(*m_project);
        select(page, {0});
        nvtest::whenModalShown<DependencyDeleteDialog>([](DependencyDeleteDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete delays"));
            // The button is found by its object name, so the test does not depend on its caption.
            dialog->findChild<QPushButton*>(QStringLiteral("removeWithDependencies"))->click();
        });
        page.deleteAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(m_project->getProjectDelayIndex(used), -1);
        QCOMPARE(stack()->text(0), QStringLiteral("removing delays with dependencies"));
        // The delay and everything removed along with it form one command, so a single undo
        // restores them together with the references.
        expectOneUndoRestores(before);
    }
};

NV_TEST_MAIN(TestSequenceList)
#include "tst_sequencelist.moc"
