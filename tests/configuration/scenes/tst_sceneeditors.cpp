/*
 * Drives the parameter forms for scenes and masks, and the dialogs that create them, through their
 * real widgets, and checks what reaches the model, the undo stack and the screen. Many tests start
 * from SceneEditor, which edits three scenes at once and shows the third, so that an edit of every
 * scene can be told from one of the shown scene. Questions to the user go to one ScriptedPrompts
 * object: a test queues the button, makes the edit and then reads what was asked. The two capture
 * tests with an emulated controller build a session on it, hand that to a manager, and give the
 * manager to the form.
 */
#include "support/testenv.h"

#include "configuration/scenes/projectmaskdialog.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectscenedialog.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "connection/drivercommunicationguimanager.h"
#include "link/linkframe.h"
#include "link/sessionfixture.h"
#include "editing/projectdependencychecker.h"
#include "lists/projectzonecombobox.h"
#include "model/hardware/projectzone.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QThread>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using SceneList = QList<QSharedPointer<ProjectScene>>;
using MaskList = QList<QSharedPointer<ProjectMask>>;

namespace {

// Sets only the zone and group counts, so the number of scenes and masks is the fixture's default.
// The tests here read scenes 0 to 2 and masks 0 and 1 and depend on those existing. Cross
// references are added only on request, because a scene with smartphone items makes a zone change
// ask first.
std::unique_ptr<Project> fixtureProject(bool references = false)
{
    ProjectFixture::Options options;
    options.zones = 3;
    options.groups = 2;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    if (references)
        ProjectFixture::addCrossReferences(*project);
    return project;
}

// Counts from midnight, so ms(9) is 00:00:00.009. QTime wraps around after 24 hours, which the
// small values used here never reach.
QTime ms(int milliseconds)
{
    return QTime(0, 0).addMSecs(milliseconds);
}

// Sends a drag enter and a drop of the data to the widget; true when the drop was taken.
bool dropOn(QWidget* widget, QMimeData* data, bool* entered = nullptr)
{
    // The enter goes first, as in a real drag, and its answer is stored before the drop is sent,
    // so a caller can check both answers separately. Neither event takes ownership of the data; it
    // must stay alive until this returns.
    const QPoint point = widget->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    if (entered)
        *entered = enter.isAccepted();
    QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

// The scene editor over three scenes of the fixture project.
struct SceneEditor
{
    // The project and the stack are declared before the form because members are destroyed in
    // reverse order: the form goes while both still exist.
    std::unique_ptr<Project> project;
    QUndoStack stack;
    ProjectSceneParamsWidget editor;
    SceneList scenes;

    explicit SceneEditor(bool references = false)
        : project(fixtureProject(references))
    {
        editor.setUndoStack(&stack);
        editor.setProject(project.get());
        scenes = {project->getProjectSceneAt(0), project->getProjectSceneAt(1), project->getProjectSceneAt(2)};
        editor.setProjectScenes(scenes);
        // The last of the three is the shown scene; the other two are only edited along with it.
        editor.setActiveProjectScene(scenes.at(2));
        // Needed by the visibility checks: isVisible() is false for a child widget as long as its
        // window is hidden.
        editor.show();
    }
    // The form lets go of the project before any member is destroyed.
    ~SceneEditor() { editor.setProject(nullptr); }
};

} // namespace

// Each test builds its own project and widgets. Only the prompt script is shared between them.
class TestSceneEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_prompts = ScriptedPrompts::install(); }

    // QtTest calls this before every test and every data row. The tests compare asked.size() with
    // fixed numbers such as 1, so prompts recorded earlier, or an answer nobody used, must not
    // carry over.
    void init()
    {
        m_prompts->buttons.clear();
        m_prompts->asked.clear();
    }

    // The rows put the limit at 10 ms for the sum of rise, last and fall: 9 warns, 10 does not,
    // and 3 + 3 + 3 = 9 warns although it is spread over three fields. An infinite scene is exempt
    // even with a sum of 0, and a form without a project does not warn at all.
    void timesWarning_data()
    {
        QTest::addColumn<int>("rise");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("fall");
        QTest::addColumn<bool>("infinite");
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<bool>("warned");
        QTest::newRow("9 ms") << 0 << 0 << 9 << false << true << true;
        QTest::newRow("10 ms") << 0 << 0 << 10 << false << true << false;
        QTest::newRow("summed 3+3+3") << 3 << 3 << 3 << false << true << true;
        QTest::newRow("infinite") << 0 << 0 << 0 << true << true << false;
        QTest::newRow("no project") << 0 << 0 << 0 << false << false << false;
    }

    void timesWarning()
    {
        QFETCH(int, rise);
        QFETCH(int, last);
        QFETCH(int, fall);
        QFETCH(bool, infinite);
        QFETCH(bool, withProject);
        QFETCH(bool, warned);
        std::unique_ptr<Project> project = fixtureProject();
        auto scene = QSharedPointer<ProjectScene>::create();
        scene->setRisingTime(ms(rise));
        scene->setLastTime(ms(last));
        scene->setFallingTime(ms(fall));
        scene->setInfiniteTime(infinite);
        ProjectSceneParamsWidget editor;
        // Left out in the "no project" row. Its times add up to 0 and are not infinite, so the
        // missing project is the only reason for the label to stay hidden.
        if (withProject)
            editor.setProject(project.get());
        editor.setActiveProjectScene(scene);
        editor.show();
        // Valid only after show(): in a hidden window the label is never visible, and the rows
        // that expect no warning would pass without proving anything.
        QCOMPARE(editor.timesErrorLabel()->isVisible(), warned);

        // The same rule for the mask form.
        ProjectMaskParamsWidget maskEditor;
        if (withProject)
            maskEditor.setProject(project.get());
        auto mask = QSharedPointer<ProjectMask>::create();
        mask->setRisingTime(ms(rise));
        mask->setLastTime(ms(last));
        mask->setFallingTime(ms(fall));
        mask->setInfiniteTime(infinite);
        maskEditor.setActiveProjectMask(mask);
        maskEditor.show();
        QCOMPARE(maskEditor.timesErrorLabel()->isVisible(), warned);
        editor.setProject(nullptr);
    }

    void showingLongTimesHidesTheWarning()
    {
        SceneEditor fixture;
        auto shortScene = QSharedPointer<ProjectScene>::create();
        shortScene->setInfiniteTime(false);
        // Rise and fall keep the defaults of a new scene, so the warning expected below also needs
        // those to add up to less than 10 ms.
        shortScene->setLastTime(ms(0));
        fixture.editor.setActiveProjectScene(shortScene);
        // The warning has to be up first; only then does its absence for the long scene show that
        // the label was worked out again.
        QVERIFY(fixture.editor.timesErrorLabel()->isVisible());
        auto longScene = QSharedPointer<ProjectScene>::create();
        longScene->setInfiniteTime(false);
        longScene->setLastTime(QTime(0, 0, 5));
        fixture.editor.setActiveProjectScene(longScene);
        QVERIFY(!fixture.editor.timesErrorLabel()->isVisible());
    }

    // Each committed edit is one undo step, over every edited scene or, for the name, the
    // shown one only.
    void editsReachEveryEditedSceneAndTheNameOnlyTheShownOne()
    {
        SceneEditor fixture;
        const QStringList names = {fixture.scenes.at(0)->getName(), fixture.scenes.at(1)->getName(),
                                   fixture.scenes.at(2)->getName()};
        // Kept for each scene, since undo must give every scene its own old value back and the
        // three need not agree.
        QList<bool> editableBefore;
        for (const QSharedPointer<ProjectScene>& scene : qAsConst(fixture.scenes))
            editableBefore << scene->isEditable();
        fixture.editor.fallTimeEdit()->setTime(QTime(0, 0, 7));
        // The click flips whatever the shown scene had, so the new state is read back from the box
        // and then expected in all three scenes.
        fixture.editor.editableCheckBox()->click();
        const bool editable = fixture.editor.editableCheckBox()->isChecked();
        for (const QSharedPointer<ProjectScene>& scene : qAsConst(fixture.scenes)) {
            QCOMPARE(scene->getFallingTime(), QTime(0, 0, 7));
            QCOMPARE(scene->isEditable(), editable);
        }
        // Two edits over three scenes make two undo steps, not six.
        QCOMPARE(fixture.stack.count(), 2);
        fixture.editor.nameEdit()->selectAll();
        // Typing replaces the selected text in the field only. The scene keeps its old name until
        // Return commits the edit, which is why the name is compared on both sides of that key.
        QTest::keyClicks(fixture.editor.nameEdit(), QStringLiteral("Sunset"));
        QCOMPARE(fixture.scenes.at(2)->getName(), names.at(2));
        QTest::keyClick(fixture.editor.nameEdit(), Qt::Key_Return);
        QCOMPARE(fixture.scenes.at(2)->getName(), QStringLiteral("Sunset"));
        QCOMPARE(fixture.scenes.at(0)->getName(), names.at(0));
        QCOMPARE(fixture.scenes.at(1)->getName(), names.at(1));
        QCOMPARE(fixture.stack.count(), 3);

        // Steps come off in reverse order: this one takes back the name and the next one the
        // editable flag. The fall time step stays applied.
        fixture.stack.undo();
        QCOMPARE(fixture.scenes.at(2)->getName(), names.at(2));
        QCOMPARE(fixture.editor.nameEdit()->text(), names.at(2));
        fixture.stack.undo();
        for (int i = 0; i < fixture.scenes.size(); ++i)
            QCOMPARE(fixture.scenes.at(i)->isEditable(), editableBefore.at(i));
        QCOMPARE(fixture.editor.editableCheckBox()->isChecked(), editableBefore.at(2));
    }

    // A value reaching the form from the model is shown, never copied to the other
    // edited scenes and never turned into a command.
    void refreshFromTheModelIsQuiet()
    {
        SceneEditor fixture;
        const QTime otherFall = fixture.scenes.at(0)->getFallingTime();
        // Set on the model and not in the form, so the form meets it as a change from outside.
        // Scene 0 must keep the time saved above.
        fixture.scenes.at(2)->setFallingTime(QTime(0, 0, 3));
        QCOMPARE(fixture.editor.fallTimeEdit()->time(), QTime(0, 0, 3));
        QCOMPARE(fixture.scenes.at(0)->getFallingTime(), otherFall);

        fixture.scenes.at(2)->setMasterValue(17);
        QCOMPARE(fixture.editor.masterSlider()->value(), 17);
        QCOMPARE(fixture.editor.masterValueLabel()->text(), QStringLiteral("17"));
        // Tells something only because the fixture does not give scene 0 the master value 17.
        QVERIFY(fixture.scenes.at(0)->getMasterValue() != 17);

        // An undone zone change shows the old zone and pushes nothing new.
        const QSharedPointer<ProjectZone> zone = fixture.project->getProjectZoneAt(1);
        const QSharedPointer<ProjectZone> before = fixture.scenes.at(2)->getProjectZone();
        // Narrowed to one scene, because a zone change pushes one command for each scene it
        // changes. With a single scene the count below is 1.
        fixture.editor.setProjectScenes({fixture.scenes.at(2)});
        fixture.editor.zoneComboBox()->setProjectZone(zone);
        QCOMPARE(fixture.scenes.at(2)->getProjectZone(), zone);
        QCOMPARE(fixture.stack.count(), 1);
        fixture.stack.undo();
        QCOMPARE(fixture.scenes.at(2)->getProjectZone(), before);
        QCOMPARE(fixture.editor.zoneComboBox()->getCurrentProjectZone(), before);
        // undo() moves the index and leaves the command on the stack, so the count stays 1 while
        // the index returns to 0. If the form had answered the refresh with a command of its own,
        // the index would be 1 again.
        QCOMPARE(fixture.stack.count(), 1);
        QCOMPARE(fixture.stack.index(), 0);
    }

    void zoneChangeSkipsScenesAlreadyInTheZone()
    {
        SceneEditor fixture;
        const QSharedPointer<ProjectZone> zone = fixture.project->getProjectZoneAt(2);
        // Scene 0 is already in the target zone and the other two are in none, so exactly two
        // scenes have something to change.
        fixture.scenes.at(0)->setProjectZone(zone);
        fixture.scenes.at(1)->setProjectZone({});
        fixture.scenes.at(2)->setProjectZone({});
        fixture.editor.setActiveProjectScene(fixture.scenes.at(2));
        // The row is looked up in the box's own model and not taken to be the zone's index in the
        // project.
        const int index = fixture.editor.zoneComboBox()->zoneIndexModel(zone);
        fixture.editor.zoneComboBox()->setCurrentIndex(index);
        for (const QSharedPointer<ProjectScene>& scene : qAsConst(fixture.scenes))
            QCOMPARE(scene->getProjectZone(), zone);
        // One command for each changed scene: 2 here, not 3, because scene 0 needs none, and not 1
        // as with the time and check box edits. It takes two undos to get back to the start.
        QCOMPARE(fixture.stack.count(), 2);
        QCOMPARE(fixture.stack.text(0), QStringLiteral("Set scene zone"));
        fixture.stack.undo();
        fixture.stack.undo();
        // Scene 0 was in the zone before the edit, so undoing must leave it there, while the other
        // two return to no zone.
        QCOMPARE(fixture.scenes.at(0)->getProjectZone(), zone);
        QVERIFY(!fixture.scenes.at(1)->getProjectZone());
        QVERIFY(!fixture.scenes.at(2)->getProjectZone());
    }

    void zoneChangeOfASmartphoneScene()
    {
        SceneEditor fixture(true);
        const QSharedPointer<ProjectScene> scene = fixture.project->getProjectSceneAt(0);
        // The test depends on the fixture linking this scene to smartphone items. Without them
        // there would be no question to answer.
        QVERIFY(!ProjectDependencyChecker::ProjectSceneDependence(scene, fixture.project.get()).smartphoneItems.isEmpty());
        fixture.editor.setProjectScenes({scene});
        fixture.editor.setActiveProjectScene(scene);
        const QSharedPointer<ProjectZone> before = scene->getProjectZone();
        QSharedPointer<ProjectZone> target = fixture.project->getProjectZoneAt(2);
        QVERIFY(target != before);
        // Taken before the first attempt, so the undo at the end is measured against the project
        // and not just against the scene's zone.
        const QStringList snapshot = ProjectSnapshot::take(*fixture.project);

        // The answer has to be queued before the zone is set: the question is asked and answered
        // while setProjectZone() runs.
        m_prompts->buttons.enqueue(UserPrompts::No);
        fixture.editor.zoneComboBox()->setProjectZone(target);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Warning"));
        QVERIFY(m_prompts->asked.first().text.contains(scene->getName()));
        QCOMPARE(scene->getProjectZone(), before);
        // After No the box must show the old zone again, in step with the scene, and no command
        // may be left on the stack.
        QCOMPARE(fixture.editor.zoneComboBox()->getCurrentProjectZone(), before);
        QCOMPARE(fixture.stack.count(), 0);

        m_prompts->buttons.enqueue(UserPrompts::Yes);
        fixture.editor.zoneComboBox()->setProjectZone(target);
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(scene->getProjectZone(), target);
        QVERIFY(ProjectDependencyChecker::ProjectSceneDependence(scene, fixture.project.get()).smartphoneItems.isEmpty());
        // Moving the scene and removing its smartphone items are one command, so a single undo has
        // to bring back both.
        QCOMPARE(fixture.stack.count(), 1);
        fixture.stack.undo();
        const QStringList after = ProjectSnapshot::take(*fixture.project);
        QVERIFY2(after == snapshot, qPrintable(ProjectSnapshot::firstDifference(snapshot, after)));
    }

    void drops()
    {
        SceneEditor fixture;
        const QSharedPointer<ProjectZone> zone = fixture.project->getProjectZoneAt(1);
        const QSharedPointer<ProjectSceneProgramGroup> group = fixture.project->getProjectSceneProgramGroupAt(1);
        // All scenes start without zone and group, so whatever they hold later came from a drop.
        // These direct calls push nothing on the stack, as the count of 0 below confirms.
        for (const QSharedPointer<ProjectScene>& scene : qAsConst(fixture.scenes)) {
            scene->setProjectZone({});
            scene->setProjectSceneProgramGroup({});
        }

        // With two zones the form refuses the whole drop, and the group carried along is not taken
        // either.
        auto twoZones = new NvMimeData;
        twoZones->setZones({zone, fixture.project->getProjectZoneAt(0)});
        twoZones->setConfigElementGroups({group});
        // Starts as true, so the false expected below can only have been written by dropOn().
        bool entered = true;
        QVERIFY(!dropOn(&fixture.editor, twoZones, &entered));
        QVERIFY(!entered);
        QCOMPARE(fixture.stack.count(), 0);

        // One zone together with a group: the zone wins and reaches all three scenes, and the
        // group is ignored.
        auto zoneAndGroup = new NvMimeData;
        zoneAndGroup->setZones({zone});
        zoneAndGroup->setConfigElementGroups({group});
        QVERIFY(dropOn(&fixture.editor, zoneAndGroup));
        for (const QSharedPointer<ProjectScene>& scene : qAsConst(fixture.scenes)) {
            QCOMPARE(scene->getProjectZone(), zone);
            QVERIFY(!scene->getProjectSceneProgramGroup());
        }

        // With no zone in the data the group is taken, again for every edited scene.
        auto groupOnly = new NvMimeData;
        groupOnly->setConfigElementGroups({group});
        QVERIFY(dropOn(&fixture.editor, groupOnly));
        for (const QSharedPointer<ProjectScene>& scene : qAsConst(fixture.scenes))
            QCOMPARE(scene->getProjectSceneProgramGroup(), group);
        QCOMPARE(fixture.editor.groupComboBox()->getCurrentSceneProgramGroup(), group);

        // The mask form takes one zone and never a group.
        ProjectMaskParamsWidget maskEditor;
        maskEditor.setProject(fixture.project.get());
        const QSharedPointer<ProjectMask> mask = fixture.project->getProjectMaskAt(0);
        // Cleared so that the zone compared at the end can only come from the drop.
        mask->setProjectZone({});
        maskEditor.setActiveProjectMask(mask);
        auto maskGroup = new NvMimeData;
        maskGroup->setConfigElementGroups({group});
        QVERIFY(!dropOn(&maskEditor, maskGroup));
        auto maskZone = new NvMimeData;
        maskZone->setZones({zone});
        QVERIFY(dropOn(&maskEditor, maskZone));
        QCOMPARE(mask->getProjectZone(), zone);
        maskEditor.setProject(nullptr);
        // A drop event only points at its data, so these objects still belong to the test.
        delete twoZones;
        delete zoneAndGroup;
        delete groupOnly;
        delete maskGroup;
        delete maskZone;
    }

    void captureWithoutLoginOrManager()
    {
        SceneEditor fixture;
        QVERIFY(!fixture.editor.captureDmxInputButton()->isVisible());
        // Called directly, since a hidden button cannot be clicked. Without a manager the call has
        // to return without asking anything.
        fixture.editor.captureDmxInput();
        QVERIFY(m_prompts->asked.isEmpty());

        // NV517 controllers have no DMX input: the button stays hidden with a manager.
        DriverCommunicationGUImanager manager;
        std::unique_ptr<Project> nv517 = ProjectFixture::build(QStringLiteral("NV517"));
        ProjectSceneParamsWidget editor;
        editor.setDriverManager(&manager);
        editor.setProject(nv517.get());
        editor.show();
        QVERIFY(!editor.captureDmxInputButton()->isVisible());
        // Same form and same manager with another project: whether the button shows depends on the
        // project's controller and is decided again when the project changes.
        editor.setProject(fixture.project.get());
        QVERIFY(editor.captureDmxInputButton()->isVisible());
        editor.setProject(nullptr);
    }

    // The controller's DMX input lands in universe 0 of the shown scene only, and not
    // before the user is logged in.
    void captureFromTheControllerInput()
    {
        ControllerEmulator emulator{ControllerEmulator::NV515};
        QVERIFY(emulator.start());
        // The layout is 512 channel bytes, a two-byte count at offset 512 and one signal byte at
        // offset 514, which makes 515 bytes.
        QByteArray payload(515, '\0');
        // Neighbouring channels differ, so a capture shifted by one would be noticed: channel 0
        // holds 3, channel 1 holds 10, channel 200 holds 1403 % 256 = 123 and channel 511 holds
        // 3580 % 256 = 252. Values above 127 must come back unsigned, as 252 and not as -4.
        for (int i = 0; i < 512; ++i)
            payload[i] = char((i * 7 + 3) % 256);
        LinkFrame::put<quint16>(payload, 512, quint16(512)); // channels received
        payload[514] = 1;                                     // an input signal is present
        emulator.setPayload(0x10, payload);
        std::unique_ptr<Upgrader_NV515> session = linktest::makePatientSession<Upgrader_NV515>(emulator);
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(session.get());

        SceneEditor fixture;
        // Recorded before the first click, to show that a capture refused for want of a login
        // leaves the project as it was.
        const QStringList others = {ProjectSnapshot::take(*fixture.project)};
        fixture.editor.setDriverManager(&manager);
        QVERIFY(fixture.editor.captureDmxInputButton()->isVisible());
        // The manager has a session but nobody has logged in, so this click must end in the
        // message alone.
        QTest::mouseClick(fixture.editor.captureDmxInputButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("You must be logged in to driver."));
        QCOMPARE(ProjectSnapshot::take(*fixture.project), others);

        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // Polled while events run, since the manager may learn of the login only after login() has
        // returned.
        QTRY_VERIFY(manager.isLoggedIn());
        const QSharedPointer<ProjectScene> shown = fixture.scenes.at(2);
        // If the capture reached the other edited scenes, channel 3 would turn into 3 * 7 + 3 =
        // 24.
        const int otherValue = fixture.scenes.at(0)->getValue(0, 3, true);
        QTest::mouseClick(fixture.editor.captureDmxInputButton(), Qt::LeftButton);
        // The answer comes after the click, so the last channel is polled until it holds 252. The
        // other channels are then compared at once, which relies on the scene being filled in one
        // go.
        QTRY_COMPARE(shown->getValue(0, 511, true), (511 * 7 + 3) % 256);
        // Still the one prompt from before the login; a successful capture asks nothing.
        QCOMPARE(m_prompts->asked.size(), 1);
        for (int channel : {0, 1, 200, 511})
            QCOMPARE(shown->getValue(0, channel, true), (channel * 7 + 3) % 256);
        QCOMPARE(fixture.scenes.at(0)->getValue(0, 3, true), otherValue);
        QVERIFY(fixture.editor.captureDmxInputButton()->isEnabled());

        // No signal: the scene stays as it is.
        payload[514] = 0;
        emulator.setPayload(0x10, payload);
        // A marker that the pattern does not give, as channel 1 would be 10. A capture that wrote
        // in spite of the missing signal would replace it.
        shown->setValue(0, 1, 99, true);
        QTest::mouseClick(fixture.editor.captureDmxInputButton(), Qt::LeftButton);
        // The message also tells that the answer has been dealt with, so the scene can be checked
        // right after it.
        QTRY_COMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("There is no DMX input signal."));
        QCOMPARE(shown->getValue(0, 1, true), 99);
        session->logoff();
        fixture.editor.setDriverManager(nullptr);
    }

    // The controller is asked from its session's thread: the editor shows that it waits
    // and stays usable, fills the scene when the answer comes, and a controller that keeps
    // silent ends the wait with a message.
    void captureWaitsOffTheWindowsThread()
    {
        ControllerEmulator emulator{ControllerEmulator::NV515};
        QVERIFY(emulator.start());
        QByteArray payload(515, '\0');
        for (int i = 0; i < 512; ++i)
            payload[i] = char((i * 5 + 1) % 256);
        LinkFrame::put<quint16>(payload, 512, quint16(512));
        payload[514] = 1;
        emulator.setPayload(0x10, payload);
        std::unique_ptr<Upgrader_NV515> owned = linktest::makeSession<Upgrader_NV515>(emulator);
        // The slow answer below must stay inside the reply wait on a loaded machine.
        Upgrader_515_517_296::Timings timings = linktest::fastTimings();
        timings.replyWaitFactor = 5;
        owned->setTimings(timings);
        QThread thread;
        // Ownership leaves the unique_ptr here, because the session has to be deleted in its own
        // thread, which the guard below takes care of.
        Upgrader_NV515* session = owned.release();
        // An object can be moved to another thread only from the thread it lives in, so this comes
        // before any call is sent to the session there.
        session->moveToThread(&thread);
        thread.start();
        // Runs on every way out, a failed check included, since that returns from the test at
        // once. The session is deleted while its thread's event loop still runs; after quit() the
        // blocking call could wait forever. wait() is needed because a QThread must not be
        // destroyed while it runs. Objects declared after the guard, such as the manager and the
        // form, are destroyed before it acts.
        const auto stop = qScopeGuard([&] {
            QMetaObject::invokeMethod(session, [session] { delete session; }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        });
        // Logged in on its own thread, as the window does: the socket is made there, and
        // this thread's event loop must never read the session's replies.
        Upgrader::LOGIN_RESULT login = Upgrader::LOGIN_UNKNOWN_ERROR;
        // Blocks until login() has returned in the session's thread and stores its result. A plain
        // queued call could not hand a return value back.
        QMetaObject::invokeMethod(session, [session] { return session->login(); }, Qt::BlockingQueuedConnection, &login);
        QCOMPARE(login, Upgrader::LOGIN_OK);
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(session);
        QTRY_VERIFY(manager.isLoggedIn());

        SceneEditor fixture;
        fixture.editor.setDriverManager(&manager);
        fixture.editor.show();
        QPushButton* button = fixture.editor.captureDmxInputButton();
        const QSharedPointer<ProjectScene> shown = fixture.scenes.at(2);

        // A slow answer: the click returns at once and the button says it waits.
        ControllerEmulator::Fault slow;
        slow.code = 0x10;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 600;
        slow.count = 1;
        emulator.addFault(slow);
        // Channel 200 carries 1001 % 256 = 233. The scene must not hold that value already, or its
        // arrival could not be told from the old state.
        const int captured = (200 * 5 + 1) % 256;
        QVERIFY(shown->getValue(0, 200, true) != captured);
        QTest::mouseClick(button, Qt::LeftButton);
        // The click returned before the answer came: the value is not there yet.
        QVERIFY(shown->getValue(0, 200, true) != captured);
        // A disabled button takes no clicks, so no second request can be started from it during
        // the wait.
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->text(), QString::fromUtf8("Waiting for the DMX input…"));
        // Polling lets this thread's events run, which the answer needs to reach the form. It ends
        // as soon as the value is there; 10000 ms is only the upper bound.
        QTRY_COMPARE_WITH_TIMEOUT(shown->getValue(0, 200, true), captured, 10000);
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Copy value from DMX input"));
        QVERIFY(m_prompts->asked.isEmpty());

        // A silent controller: the wait ends with a message and the scene stays.
        ControllerEmulator::Fault silence;
        silence.code = 0x10;
        silence.kind = ControllerEmulator::Silence;
        emulator.addFault(silence);
        // The slow capture left 1 * 5 + 1 = 6 in channel 1, so 99 shows whether the silent request
        // wrote anything.
        shown->setValue(0, 1, 99, true);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        // The bound is larger than for the slow answer, as the message comes only once the wait
        // for a reply has been given up.
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->asked.size(), 1, 20000);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("The controller did not answer."));
        QVERIFY(button->isEnabled());
        QCOMPARE(shown->getValue(0, 1, true), 99);
        // The form lets go of the manager and the manager of the session before the guard deletes
        // the session.
        fixture.editor.setDriverManager(nullptr);
        manager.setUpgrader(nullptr);
    }

    void newSceneDialog()
    {
        std::unique_ptr<Project> project = fixtureProject();
        QUndoStack stack;
        // With an empty second argument the dialog makes a scene of its own. It is not in the
        // project yet, hence the index -1 below.
        ProjectSceneDialog dialog(project.get(), {}, &stack);
        const QSharedPointer<ProjectScene> scene = dialog.getNewScene();
        QVERIFY(scene);
        QVERIFY(scene->getName().isEmpty());
        QVERIFY(scene->getForceSend());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New scene"));
        QCOMPARE(project->getProjectSceneIndex(scene), -1);
        const QString proposed = project->defaultNewElementName(ProjectConfigElement::Scene);
        QVERIFY(proposed.startsWith(QStringLiteral("New scene ")));
        // The scene's own name is still empty. The proposal appears as placeholder text, and
        // getName() falls back to it until a name is entered.
        QCOMPARE(dialog.getName(), proposed);
        QCOMPARE(dialog.form()->nameEdit()->placeholderText(), proposed);
        QTest::keyClicks(dialog.form()->nameEdit(), QStringLiteral("Blue"));
        // Committed by Return; a scene no project holds yet takes it with no undo step.
        QTest::keyClick(dialog.form()->nameEdit(), Qt::Key_Return);
        QCOMPARE(dialog.getName(), QStringLiteral("Blue"));
        QCOMPARE(stack.count(), 0);
    }

    void maskEditorFollowsTheSelection()
    {
        std::unique_ptr<Project> project = fixtureProject();
        ProjectMaskParamsWidget editor;
        editor.setProject(project.get());
        editor.show();
        QVERIFY(!editor.isEnabled());
        QVERIFY(!editor.groupComboBox()->isVisible());
        const QSharedPointer<ProjectMask> a = project->getProjectMaskAt(0);
        const QSharedPointer<ProjectMask> b = project->getProjectMaskAt(1);
        // A mixed selection: the scene is passed over, both masks are edited, and the last one, b,
        // is shown.
        const QList<QSharedPointer<ProjectConfigElement>> selection = {project->getProjectSceneAt(0), a, b};
        project->setSelectedConfigElements(QVariant::fromValue(selection));
        QCOMPARE(editor.shownMask(), b);
        // The edited masks come back as a list of scene pointers, so the expected list is built as
        // a SceneList too.
        QCOMPARE(editor.editedElements(), SceneList({a, b}));
        QVERIFY(editor.isEnabled());

        // Type and zone reach every edited mask, straight into the model.
        editor.typeComboBox()->setCurrentIndex(1);
        QCOMPARE(a->getMaskType(), ProjectMask::Maximal);
        QCOMPARE(b->getMaskType(), ProjectMask::Maximal);
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(1);
        editor.zoneComboBox()->setProjectZone(zone);
        QCOMPARE(a->getProjectZone(), zone);
        QCOMPARE(b->getProjectZone(), zone);
        // A model change of the shown mask's type is shown, not copied to the other.
        b->setMaskType(ProjectMask::Minimal);
        QCOMPARE(editor.typeComboBox()->currentIndex(), 2);
        QCOMPARE(a->getMaskType(), ProjectMask::Maximal);

        // A selection without any mask empties and disables the form.
        project->setSelectedConfigElements(
            QVariant::fromValue(QList<QSharedPointer<ProjectConfigElement>>{project->getProjectSceneAt(1)}));
        QVERIFY(!editor.shownMask());
        QVERIFY(editor.editedElements().isEmpty());
        QVERIFY(!editor.isEnabled());

        // The same project again keeps the form; another project shows nothing.
        project->setSelectedConfigElements(QVariant::fromValue(MaskList{a}));
        editor.setProject(project.get());
        QCOMPARE(editor.shownMask(), a);
        std::unique_ptr<Project> other = fixtureProject();
        editor.setProject(other.get());
        QVERIFY(!editor.shownMask());
        // The second project is declared after the form and is destroyed before it, so the form
        // has to let go of it here.
        editor.setProject(nullptr);
    }

    void newMaskDialog()
    {
        std::unique_ptr<Project> project = fixtureProject();
        ProjectMaskDialog dialog(project.get(), {});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New mask"));
        const QSharedPointer<ProjectMask> mask = dialog.getMask();
        QVERIFY(mask->getName().isEmpty());
        QCOMPARE(dialog.getName(), project->defaultNewElementName(ProjectConfigElement::Mask));
        // The form works on the new mask itself, so each change can be read from the mask without
        // accepting the dialog.
        dialog.form()->typeComboBox()->setCurrentIndex(2);
        dialog.form()->riseTimeEdit()->setTime(QTime(0, 0, 2));
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        dialog.form()->zoneComboBox()->setProjectZone(zone);
        QCOMPARE(mask->getMaskType(), ProjectMask::Minimal);
        QCOMPARE(mask->getRisingTime(), QTime(0, 0, 2));
        QCOMPARE(mask->getProjectZone(), zone);
    }

private:
    // Set once in initTestCase() and then used by every test that reads or answers prompts.
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestSceneEditors)
#include "tst_sceneeditors.moc"
