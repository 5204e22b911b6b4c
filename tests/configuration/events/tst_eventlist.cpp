// The events page: type filter, new, duplicate, deletion with both questions, reorder,
// the Run action against the controller emulator, and the internal-numbers file.

#include "configuration/events/newprojecteventwidget.h"
#include "configuration/events/projecteventlistview.h"
#include "configuration/events/projecteventswidget.h"
#include "configuration/scenes/dmxchannelspinbox.h"
#include "configuration/scenes/labeledsliderspinbox.h"
#include "connection/drivercommunicationguimanager.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "link/linkframe.h"
#include "link/sessionfixture.h"
#include "model/eventaction.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/dependencydeletedialog.h"
#include "support/testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>
#include <QLineEdit>
#include <QtTest>

namespace {
using E = ProjectEvent;

// The trigger callback runs after the name is set, so a test can pick any setter of ProjectEvent
// in place. The event belongs to no project until the caller adds it.
QSharedPointer<ProjectEvent> makeEvent(const QString& name, const std::function<void(ProjectEvent&)>& trigger)
{
    QSharedPointer<ProjectEvent> event(new ProjectEvent);
    event->setName(name);
    trigger(*event);
    return event;
}

// An NV515 emulator with a session logged in to it, working on `project`, behind the
// front-end the page reaches it through.
struct LoggedInController
{
    // Declaration order matters: members are destroyed in reverse, so the front end goes before
    // the session whose raw pointer it was given, and the session goes before the emulator it
    // talks to.
    ControllerEmulator emulator{ControllerEmulator::NV515};
    std::unique_ptr<Upgrader_NV515> session;
    DriverCommunicationGUImanager frontEnd;

    // Reports failure by its return value, since QVERIFY here would leave only this function;
    // callers wrap the call in QVERIFY. The project is passed as a raw pointer and must outlive
    // the session's use of it.
    bool start(Project* project)
    {
        if (!emulator.start())
            return false;
        // The emulator has to be running before a session is made for it, and the front end
        // receives the session only after a successful login, so a page given this front end
        // starts with a logged-in controller.
        session = linktest::makePatientSession<Upgrader_NV515>(emulator);
        if (session->login() != Upgrader::LOGIN_OK)
            return false;
        session->setProject(project);
        frontEnd.setUpgrader(session.get());
        return true;
    }
};
} // namespace

// Each test, and each data row of a test, runs between its own init and cleanup, so it starts with
// a four-event project, a shown page and an empty undo stack. Questions are answered in two ways:
// plain prompts take the answers queued in m_prompts, while real dialogs are handled by a callback
// registered for the next modal. Both must be prepared before the action is triggered, because the
// trigger returns only after the dialog has closed.
class TestEventList : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // Declared before the page so that it is destroyed after it, the same order cleanup uses; the
    // page works on a raw pointer to this project.
    std::unique_ptr<Project> m_project;
    std::unique_ptr<ProjectEventsWidget> m_page;
    // Not owned: this is the stack handed out by UndoStack, which outlives a single test and
    // therefore has to be cleared around each one.
    QUndoStack* m_stack = nullptr;

    ProjectEventListView* view() const { return m_page->eventListView(); }
    // Reads the names through the view's model, so the result reflects the filters and the
    // displayed order. eventNames() reads the project itself and ignores both.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < view()->model()->rowCount(); ++row)
            names << view()->model()->index(row, 0).data(Qt::EditRole).toString();
        return names;
    }
    // A move drag entering the list and dropped at pos, as a window system delivers it;
    // whether the drop was taken.
    bool dragAndDrop(QMimeData* data, const QPoint& pos) const
    {
        // Item views receive drag and drop through their viewport, so events sent to the view
        // itself would not take the usual path.
        QWidget* viewport = view()->viewport();
        QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        // The drop is sent whatever the list answered to the enter and the move, so the result is
        // the answer to the drop alone. The mime data stays with the caller.
        QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    }
    // Names in project order, which is what duplication and reordering change.
    QStringList eventNames() const
    {
        QStringList names;
        for (int i = 0; i < m_project->getProjectEventsCount(); ++i)
            names << m_project->getProjectEventAt(i)->getName();
        return names;
    }
    // Rows are rows of the view. They equal project indexes only while no filter hides anything,
    // which the tests that mix the two rely on.
    void select(const QList<int>& rows)
    {
        view()->clearSelection();
        // Rows are added one at a time with Select, so separate rows such as 0 and 3 can be
        // selected without those between them.
        for (int row : rows)
            view()->selectionModel()->select(view()->model()->index(row, 0), QItemSelectionModel::Select);
    }
    // Takes back exactly one command, so it also proves that the operation was pushed as a single
    // undo step. The caller takes the snapshot after its own setup and before the operation. A
    // failure returns only from this helper, so it is called as the last step of a test.
    void checkUndoRestores(const QStringList& before)
    {
        m_stack->undo();
        const QStringList after = ProjectSnapshot::take(*m_project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

private slots:
    void init()
    {
        m_prompts = ScriptedPrompts::install();
        ProjectFixture::Options options;
        options.events = 4;
        m_project = ProjectFixture::build(options);
        m_stack = UndoStack::getUndoStack();
        // Cleared after the fixture is built, so the counts the tests compare start from zero
        // whatever building the project did to the stack.
        m_stack->clear();
        m_page.reset(new ProjectEventsWidget);
        m_page->setProject(m_project.get());
        // The height leaves free space below the few rows of the list; dragReorders drops there.
        m_page->resize(300, 500);
        m_page->show();
        // Tests read the visibility of the Run action and the height of the viewport, which need a
        // window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    // The page goes first because it works on the project, then the undo commands, which may still
    // hold its events, and the project last. Dropping the modal handlers keeps an unused one from
    // answering a dialog of the next test.
    void cleanup()
    {
        nvtest::clearModalHandlers();
        m_page.reset();
        m_stack->clear();
        m_project.reset();
    }

    // Expected names are in alphabetical order because the test sorts what it reads. Event 1 and
    // Event 4 come from the fixture; the other names are added by the test.
    void typeFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("time events") << "Time events" << QStringList{"Dawn", "Dusk", "Noon"};
        QTest::newRow("internal events") << "Internal events" << QStringList{"Event 1", "Event 4", "Spare"};
        QTest::newRow("range") << "Range" << QStringList{"Level"};
    }
    void typeFilter()
    {
        QFETCH(QString, filter);
        m_project->addProjectEvent(makeEvent(QStringLiteral("Dawn"), [](ProjectEvent& e) { e.setSunrise(); }));
        m_project->addProjectEvent(makeEvent(QStringLiteral("Dusk"), [](ProjectEvent& e) { e.setSunset(); }));
        m_project->addProjectEvent(
            makeEvent(QStringLiteral("Noon"), [](ProjectEvent& e) { e.setTimeEvent(12, 0, -1, -1, -1, -1); }));
        m_project->addProjectEvent(makeEvent(QStringLiteral("Spare"), [](ProjectEvent& e) { e.setInternal(); }));
        m_project->addProjectEvent(makeEvent(QStringLiteral("Level"), [](ProjectEvent& e) {
            e.restoreTrigger(E::Driver, E::Multizone, E::MultizoneIn, 0, 0);
        }));
        QComboBox* box = m_page->typeFilterBox();
        // The count includes the "All" entry, so adding or removing a filter type means changing
        // this number.
        QCOMPARE(box->count(), 11);
        QCOMPARE(box->currentText(), QStringLiteral("All"));
        // The text must match exactly: for an unknown name findText gives -1, which leaves the box
        // with no current entry.
        box->setCurrentIndex(box->findText(filter));
        QStringList shown = shownNames();
        shown.sort();
        QTEST(shown, "shown");
        // The name filter applies on top.
        m_page->filterEdit()->setText(QStringLiteral("D"));
        // With the time events filter, Dawn and Dusk may stay and Noon has to go. In the other
        // rows no name holds a capital D, so an empty list is the right result.
        for (const QString& name : shownNames())
            QVERIFY(name.contains(QLatin1Char('D')));
    }

    void newEvent()
    {
        // The first round rejects the dialog: a cancelled creation must leave no undo step behind.
        nvtest::answerNextModal<NewProjectEventWidget>(false);
        m_page->newAction()->trigger();
        QCOMPARE(m_stack->count(), 0);
        const QVariant selection = m_project->selectedConfigElements();

        // The callback fills in the dialog before it is accepted, finding the type box by its
        // object name.
        nvtest::answerNextModal<NewProjectEventWidget>(true, [](NewProjectEventWidget* dialog) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("eventTypeCombo"));
            types->setCurrentIndex(types->findText(QStringLiteral("Time event")));
        });
        const int count = m_project->getProjectEventsCount();
        m_page->newAction()->trigger();
        QCOMPARE(m_project->getProjectEventsCount(), count + 1);
        // The old count is the index of the new event, because a new event is appended at the end.
        const QSharedPointer<ProjectEvent> added = m_project->getProjectEventAt(count);
        QCOMPARE(added->getEventType(), E::TimeEvent);
        // The new event also becomes the active element. The cast to the base class is there
        // because the project returns that pointer type.
        QCOMPARE(m_project->activeConfigElement(), added.staticCast<ProjectConfigElement>());
        QCOMPARE(m_stack->count(), 1);
        Q_UNUSED(selection)
    }

    // With A and B in rows 1 and 2, the project must read A, A - copy, B, B - copy from index 1
    // on, not A, B followed by both copies.
    void duplicateKeepsEachCopyBehindItsSource()
    {
        const QStringList before = ProjectSnapshot::take(*m_project);
        const QString a = m_project->getProjectEventAt(1)->getName();
        const QString b = m_project->getProjectEventAt(2)->getName();
        select({1, 2});
        m_page->duplicateAction()->trigger();
        QCOMPARE(eventNames().mid(1, 4), (QStringList{a, a + " - copy", b, b + " - copy"}));
        QCOMPARE(m_project->getProjectEventAt(2)->getEventActionsCount(),
                 m_project->getProjectEventAt(1)->getEventActionsCount());
        // The copy needs action objects of its own; with shared ones, editing the copy would
        // change the source too.
        QVERIFY(m_project->getProjectEventAt(2)->getEventActionAt(0) != m_project->getProjectEventAt(1)->getEventActionAt(0));
        // Two events are duplicated but only one command is pushed, so a single undo removes both
        // copies.
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("Duplicating events"));
        checkUndoRestores(before);
    }

    // The choice is the index of the button in the first question. Rows 0 and 3 are selected for
    // deletion each time. With 0 open, choice 0 removes both, while choice 1 skips 0 and removes
    // only 3. With both open, choice 1 leaves nothing to delete, so the second question is not
    // asked.
    void openedEvents_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QList<int>>("open");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("questions");
        QTest::newRow("deselect items") << 0 << QList<int>{0} << 2 << 2;
        QTest::newRow("continue without them") << 1 << QList<int>{0} << 1 << 2;
        QTest::newRow("all open, continue without them") << 1 << QList<int>{0, 3} << 0 << 1;
        QTest::newRow("cancel") << 2 << QList<int>{3} << 0 << 1;
    }
    void openedEvents()
    {
        QFETCH(int, choice);
        QFETCH(QList<int>, open);
        QFETCH(int, removed);
        QFETCH(int, questions);
        // Events 0 and 3 are used by nothing but their own actions.
        QVariantList opened;
        QList<QSharedPointer<ProjectEvent>> openEvents;
        for (int row : open)
            openEvents << m_project->getProjectEventAt(row);
        // An event counts as opened when it is in the project's selected elements. That is
        // separate from the selection in the list, made on the next line.
        m_project->setSelectedConfigElements(QVariant::fromValue(openEvents));
        select({0, 3});
        const int count = m_project->getProjectEventsCount();
        m_prompts->choices << choice;
        // Answers the second question. In the rows that stop after the first one, this queued
        // answer is simply not used.
        m_prompts->buttons << UserPrompts::Ok;
        m_page->deleteAction()->trigger();
        QCOMPARE(m_prompts->asked.constFirst().text, QStringLiteral("Some events are opened to edit. Continue without them?"));
        QCOMPARE(m_prompts->asked.size(), questions);
        if (questions == 2)
            QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Are you sure you want to remove selected events?"));
        // The project's index lookup gives a negative number for an event it no longer holds,
        // which is how the loop below detects a deleted event left in the selection.
        QCOMPARE(m_project->getProjectEventsCount(), count - removed);
        // A deleted event leaves the editors' selection.
        for (const QSharedPointer<ProjectConfigElement>& element :
             Project::selectionElements(m_project->selectedConfigElements()))
            QVERIFY(m_project->getProjectEventIndex(element.objectCast<ProjectEvent>()) >= 0);
    }

    // An event without outside users gets the plain confirmation instead of the dependency dialog;
    // Cancel must leave both the project and the undo stack untouched.
    void unusedQuestionCancelled()
    {
        select({0});
        m_prompts->buttons << UserPrompts::Cancel;
        const int count = m_project->getProjectEventsCount();
        m_page->deleteAction()->trigger();
        QCOMPARE(m_project->getProjectEventsCount(), count);
        QCOMPARE(m_stack->count(), 0);
    }

    void removeWithDependenciesAndUndo()
    {
        const QSharedPointer<ProjectEvent> used = m_project->getProjectEventAt(0);
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(0);
        // Making event 0 the chain event of a program gives it a user, which is what brings up the
        // dependency dialog.
        program->setChainEvent(used);
        // Taken after the chain event is set, because that assignment is setup and must survive
        // the undo.
        const QStringList before = ProjectSnapshot::take(*m_project);
        select({0, 1});
        nvtest::onNextModal<DependencyDeleteDialog>([](DependencyDeleteDialog* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("removeWithDependencies"))->click();
        });
        m_page->deleteAction()->trigger();
        QVERIFY(m_project->getProjectEventIndex(used) < 0);
        // Removing with dependencies also clears the reference in the program. The undo at the end
        // has to bring back both the event and that reference.
        QVERIFY(!program->getChainEvent());
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("remove events with dependencies"));
        checkUndoRestores(before);
    }

    // The same setup as the test above, answered with the other button: event 0 stays because the
    // program uses it and event 1 goes. Both buttons push a command with the same text.
    void removeUnusedKeepsTheUsedOnes()
    {
        const QSharedPointer<ProjectEvent> used = m_project->getProjectEventAt(0);
        const QSharedPointer<ProjectEvent> unused = m_project->getProjectEventAt(1);
        m_project->getProjectProgramAt(0)->setChainEvent(used);
        select({0, 1});
        nvtest::onNextModal<DependencyDeleteDialog>([](DependencyDeleteDialog* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("removeUnused"))->click();
        });
        m_page->deleteAction()->trigger();
        QVERIFY(m_project->getProjectEventIndex(used) >= 0);
        QVERIFY(m_project->getProjectEventIndex(unused) < 0);
        QCOMPARE(m_stack->text(0), QStringLiteral("remove events with dependencies"));
    }

    void dragReorders()
    {
        const QStringList names = eventNames();
        select({0, 1});
        QMimeData* data = view()->model()->mimeData(view()->selectionModel()->selectedIndexes());
        auto* nv = qobject_cast<NvMimeData*>(data);
        QVERIFY(nv);
        // The list accepts a move only from itself, so the source has to be set by hand here,
        // where no real drag is running.
        nv->setDragSource(view());
        // Three pixels above the bottom edge lies below the last row, so the drop means "move to
        // the end": order 0, 1, 2, 3 becomes 2, 3, 0, 1.
        const QPoint empty(10, view()->viewport()->height() - 3);
        QVERIFY(dragAndDrop(data, empty));
        QCOMPARE(eventNames(), (QStringList{names.at(2), names.at(3), names.at(0), names.at(1)}));
        // The selection follows the moved events to their new rows and keeps their order.
        QCOMPARE(view()->selectedEvents().size(), 2);
        QCOMPARE(view()->selectedEvents().at(0)->getName(), names.at(0));
        // mimeData() hands ownership to its caller, and a drop event does not take it over.
        delete data;

        // Events from another list are refused.
        QMimeData foreign;
        // Carries the event mime type but no drag source, so the type alone must not be enough.
        // The undo count of 1 checked below is the earlier move.
        foreign.setData(NvMimeData::m_eventMimeType, QByteArray());
        QVERIFY(!dragAndDrop(&foreign, empty));
        QCOMPARE(m_stack->count(), 1);
    }

    // Row 4 lies past the four fixture events: it is the Noon event the test adds first. The code
    // is what the frame has to carry for that kind of trigger.
    void runOnTheLoggedInController_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        QTest::newRow("power on") << 0 << 16;
        QTest::newRow("digital input") << 1 << 0;
        QTest::newRow("internal") << 3 << 20;
        QTest::newRow("time event") << 4 << 19;
    }
    void runOnTheLoggedInController()
    {
        QFETCH(int, row);
        QFETCH(int, code);
        m_project->addProjectEvent(makeEvent(QStringLiteral("Noon"), [](ProjectEvent& e) { e.setTimeEvent(12, 0, -1, -1, -1, -1); }));
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = linktest::makePatientSession<Upgrader_NV515>(emulator);
        DriverCommunicationGUImanager frontEnd;
        // The front end gets the session before login on purpose, so the test can follow the Run
        // action: hidden without a manager, still hidden with a session that is not logged in, and
        // shown after login.
        frontEnd.setUpgrader(session.get());
        QVERIFY(!m_page->runAction()->isVisible());
        m_page->setDriverManager(&frontEnd);
        QVERIFY(!m_page->runAction()->isVisible());
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        QTRY_VERIFY(m_page->runAction()->isVisible());
        session->setProject(m_project.get());

        select({row});
        QVERIFY(m_page->runAction()->isEnabled());
        // The spy has to exist before the trigger, or an early status message would be missed.
        QSignalSpy text(session.get(), &Upgrader::sendText);
        m_page->runAction()->trigger();
        QTRY_COMPARE(emulator.eventFrames().size(), 1);
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(row);
        // The number in the frame depends on the kind of event: its own input number for the
        // digital input, 0 for power on, and for codes 19 and up its number in the project image
        // built for the session's device.
        int number = event->getInputNumber();
        if (code >= 19) {
            const std::unique_ptr<ProjectStruct> image(
                ProjectStructFactory::createProjectStruct(session->getDeviceType(), m_project.get(), 0, 0, {}));
            number = image->getEventNumber(event);
        } else if (code == 16) {
            number = 0;
        }
        // Code and number are 32-bit values next to each other, at offsets 3 and 7 of the frame.
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 3), code);
        QCOMPARE(LinkFrame::get<qint32>(emulator.eventFrames().last(), 7), number);
        QTRY_COMPARE(text.last().at(0).toString(), QStringLiteral("Event send OK"));

        // Run works on a single event, so selecting two disables the action; logging off hides it.
        select({0, 1});
        QVERIFY(!m_page->runAction()->isEnabled());
        emit session->loggedOff(true);
        QTRY_VERIFY(!m_page->runAction()->isVisible());
    }

    // While a send writes to the controller, Run event is refused at the click with the
    // send's reason, and no event frame reaches the controller.
    void runDuringASendIsRefused()
    {
        LoggedInController controller;
        QVERIFY(controller.start(m_project.get()));
        Upgrader_NV515* session = controller.session.get();
        m_page->setDriverManager(&controller.frontEnd);
        QTRY_VERIFY(m_page->runAction()->isVisible());
        // Puts the session in the state it has during an upload, without running one.
        session->setHeldBySend(true);
        QSignalSpy plain(m_page.get(), &ProjectEventsWidget::runEventSignal);
        select({0});
        m_page->runAction()->trigger();
        QCOMPARE(plain.count(), 0);
        QCOMPARE(m_prompts->timesAsked(QStringLiteral("Run event"),
                                       QStringLiteral("An upload is writing to this device on this connection")),
                 1);
        // The hold is released before waiting, so a run that was only postponed would now reach
        // the emulator and show up in its frames.
        session->setHeldBySend(false);
        QTest::qWait(100);
        QVERIFY(controller.emulator.eventFrames().isEmpty());
    }

    // An event triggered by a value change needs a value to run with, so the page asks for one
    // first. The signals are enough to check this and no controller is involved. A rejected dialog
    // must emit neither signal.
    void valueEventsAskFirst()
    {
        const QSharedPointer<ProjectEvent> dmx =
            makeEvent(QStringLiteral("Fader"), [](ProjectEvent& e) { e.setDMXinput(3, E::ValueChange); });
        m_project->addProjectEvent(dmx);
        QSignalSpy plain(m_page.get(), &ProjectEventsWidget::runEventSignal);
        QSignalSpy valued(m_page.get(), &ProjectEventsWidget::runEventValueSignal);
        select({m_project->getProjectEventIndex(dmx)});
        nvtest::answerNextModal<QDialog>(false);
        m_page->runAction()->trigger();
        QCOMPARE(plain.count() + valued.count(), 0);
        nvtest::onNextModal<QDialog>([](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Event value"));
            dialog->findChild<LabeledSliderSpinBox*>(QStringLiteral("eventValueSlider"))->spinBox()->setValue(200);
            dialog->findChild<QPushButton*>(QStringLiteral("eventValueRun"))->click();
        });
        m_page->runAction()->trigger();
        QCOMPARE(valued.count(), 1);
        // The second argument of the signal carries the value chosen in the dialog.
        QCOMPARE(valued.at(0).at(1).toInt(), 200);
        QCOMPARE(plain.count(), 0);
    }

    void refusedFrameReportsFailure()
    {
        LoggedInController controller;
        QVERIFY(controller.start(m_project.get()));
        Upgrader_NV515* session = controller.session.get();
        ControllerEmulator& emulator = controller.emulator;
        m_page->setDriverManager(&controller.frontEnd);
        QVERIFY(m_page->runAction()->isVisible());
        // Added after start(), so the login goes through undisturbed and the fault applies to what
        // is sent from here on.
        ControllerEmulator::Fault wrong;
        wrong.code = 0x2B;
        wrong.kind = ControllerEmulator::WrongCode;
        emulator.addFault(wrong);
        QSignalSpy text(session, &Upgrader::sendText);
        select({0});
        m_page->runAction()->trigger();
        // The status arrives asynchronously, so the test waits for a first message before it reads
        // the last one.
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text.last().at(0).toString(), QStringLiteral("Event send FAIL"));
    }

    // Builds the expected text independently from the project image: a header, then one line per
    // internal event in project order. The printed number is the image number plus 2, so image
    // number 5 would be written as 7.
    void internalNumbersFile()
    {
        const QString text = ProjectEventsWidget::internalEventsNumbersText(m_project.get(), DEVICE_NV515);
        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(DEVICE_NV515, m_project.get(), 0, 0, {}));
        QStringList expected{QStringLiteral("Internal events numbers for NV953 panel:")};
        for (int i = 0; i < m_project->getProjectEventsCount(); ++i) {
            const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(i);
            if (event->getEventType() == E::Internal)
                expected << QStringLiteral("internal event: %1, name: %2;").arg(image->getEventNumber(event) + 2).arg(event->getName());
        }
        // Makes sure the fixture holds at least one internal event; otherwise the comparison would
        // cover the header alone.
        QVERIFY(expected.size() > 1);
        QCOMPARE(text, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        // A project without events still yields the header and its line break.
        Project empty(QStringLiteral("NV515"));
        QCOMPARE(ProjectEventsWidget::internalEventsNumbersText(&empty, DEVICE_NV515),
                 QStringLiteral("Internal events numbers for NV953 panel:\n"));
    }
};

NV_TEST_MAIN(TestEventList)
#include "tst_eventlist.moc"
