// The small editors of the action table: target, several actions at once, time window,
// and the helpers of its cells.

#include "configuration/events/eventactioncheckbox.h"
#include "configuration/events/eventactioneditdialog.h"
#include "configuration/events/eventactionelementwidget.h"
#include "configuration/events/eventactionstatuslimitdelegate.h"
#include "configuration/events/letterspinbox.h"
#include "configuration/events/statuslayoutitem.h"
#include "configuration/events/timefromtorestrwidget.h"
#include "configuration/events/timerestrwidget.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

namespace {

using A = EventAction;

// The setup function runs on the action before anyone else holds it, so a test can build one in a
// single const line. With an empty function the action stays as its constructor leaves it. A
// shared pointer is returned because the editors and events under test take actions in that form.
QSharedPointer<EventAction> newAction(const std::function<void(EventAction&)>& setup)
{
    QSharedPointer<EventAction> action(new EventAction);
    setup(*action);
    return action;
}

// The letter spin box's conversions, reached from outside.
class OpenLetterSpinBox : public LetterSpinBox
{
public:
    using LetterSpinBox::textFromValue;
    using LetterSpinBox::valueFromText;
};

} // namespace

// The editors are tested as plain widgets that are never shown, without a table or an undo stack.
// Each test gets its own NV515 project. The editors receive it as a raw pointer and are locals of
// the test function, so they are destroyed before cleanup() deletes the project.
class TestEventActionEditors : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;

private slots:
    void init()
    {
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*m_project);
    }
    void cleanup() { m_project.reset(); }

    // Visibility is asked relative to the editor with isVisibleTo(), because isVisible() is false
    // for every child of a window that was never shown.
    void elementWidgetShowsTheControlsOfItsKind()
    {
        EventActionElementWidget editor;
        editor.setProject(m_project.get());
        QComboBox* kinds = editor.kindComboBox();
        QCOMPARE(kinds->count(), 12);
        QCOMPARE(kinds->currentText(), QStringLiteral("Scene"));
        QVERIFY(editor.elementComboBox()->isVisibleTo(&editor));
        QCOMPARE(editor.elementComboBox()->count(), m_project->getProjectScenesCount());
        QCOMPARE(editor.diodeSpinBox()->maximum(), 256);

        // Kinds are looked up by their data and not by position, since the list differs between
        // families: 12 entries for NV515, 11 for NV517.
        kinds->setCurrentIndex(kinds->findData(QVariant::fromValue(A::PanelSignalElement)));
        QVERIFY(!editor.elementComboBox()->isVisibleTo(&editor));
        QVERIFY(editor.panelNumberSpinBox()->isVisibleTo(&editor));
        QVERIFY(editor.allPanelsCheckBox()->isVisibleTo(&editor));
        QCOMPARE(editor.panelNumberSpinBox()->minimum(), 1);
        QCOMPARE(editor.panelNumberSpinBox()->maximum(), 14);
        // Each change of kind has to hide the controls of the kind before it, so the panel box is
        // checked as well as the diode box.
        kinds->setCurrentIndex(kinds->findData(QVariant::fromValue(A::KeyboardDiodeElement)));
        QVERIFY(editor.diodeSpinBox()->isVisibleTo(&editor));
        QVERIFY(!editor.panelNumberSpinBox()->isVisibleTo(&editor));
        QVERIFY(!editor.elementComboBox()->isVisibleTo(&editor));
        kinds->setCurrentIndex(kinds->findData(QVariant::fromValue(A::DMXoutputElement)));
        QVERIFY(!editor.diodeSpinBox()->isVisibleTo(&editor));
        QVERIFY(!editor.elementComboBox()->isVisibleTo(&editor));

        std::unique_ptr<Project> nv517 = ProjectFixture::build(QStringLiteral("NV517"));
        EventActionElementWidget small;
        small.setProject(nv517.get());
        QCOMPARE(small.kindComboBox()->count(), 11);
        // findData() gives -1 for a value that is not in the list, so the show kind is the one
        // that NV517 lacks.
        QCOMPARE(small.kindComboBox()->findData(QVariant::fromValue(A::ProjectMovieElement)), -1);
        QCOMPARE(small.diodeSpinBox()->maximum(), 1);
    }

    // The diode box offers the family's diodes only: its last is one the image takes, and
    // a number past it is not kept.
    void elementWidgetOffersTheFamilysDiodes_data()
    {
        // Qt Test calls this function first and then runs the test once per row. QFETCH finds a
        // column by its name and needs the same type as declared here.
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("last"); // as shown, from 1
        QTest::newRow("NV515") << "NV515" << int(DEVICE_NV515) << 256;
        QTest::newRow("NV296") << "NV296" << int(DEVICE_NV296_MASTER) << 1024;
        // No keyboard, yet the first diode.
        QTest::newRow("NV517") << "NV517" << int(DEVICE_NV517) << 1;
    }

    // This follows a diode number the whole way from the spin box to the action, the event, the
    // project and the device image. For NV515, 257 is typed, 256 is kept, 255 is stored in the
    // action, and the image must report no problem with its fields.
    void elementWidgetOffersTheFamilysDiodes()
    {
        QFETCH(QString, family);
        QFETCH(int, device);
        QFETCH(int, last);
        std::unique_ptr<Project> project = ProjectFixture::build(family);
        EventActionElementWidget editor;
        editor.setProject(project.get());
        editor.kindComboBox()->setCurrentIndex(editor.kindComboBox()->findData(QVariant::fromValue(A::KeyboardDiodeElement)));
        QCOMPARE(editor.diodeSpinBox()->minimum(), 1);
        // A spin box clamps a value to its range, so one past the last must come back as the last:
        // 1025 becomes 1024 for NV296 and 2 becomes 1 for NV517.
        editor.diodeSpinBox()->setValue(last + 1);
        QCOMPARE(editor.diodeSpinBox()->value(), last);
        const auto diode = newAction([](EventAction&) {});
        editor.updateEventAction(diode, false);
        // The action counts diodes from 0 while the box counts from 1, hence the difference of
        // one.
        QCOMPARE(diode->getKeyboardDiodeNumber(), last - 1);
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setPowerOn();
        event->addEventAction(diode);
        // The image is built from the project, so the action has to be reachable through one of
        // its events before the image is created.
        project->addProjectEvent(event);
        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(device_type_e(device), project.get(), 0, 0, {}));
        // The factory hands over a pointer that may be null. QVERIFY leaves the test here in that
        // case, before the pointer is used.
        QVERIFY(image);
        QCOMPARE(image->fieldProblems(), QStringList());
    }

    // The second argument of updateEventAction() decides what happens to the type. With false, a
    // type that fits the chosen kind stays, so SCENE_OFF survives the change from scene 1 to scene
    // 4. With true, it is replaced by the kind's default, here SCENE_ON.
    void elementWidgetWritesItsChoice()
    {
        EventActionElementWidget editor;
        editor.setProject(m_project.get());
        const auto off = newAction([this](EventAction& a) { a.setAction(m_project->getProjectSceneAt(1), A::SCENE_OFF); });
        editor.setEventAction(off);
        QCOMPARE(editor.elementComboBox()->currentIndex(), 1);
        editor.elementComboBox()->setCurrentIndex(4);
        editor.updateEventAction(off, false);
        QCOMPARE(off->getAction(), A::SCENE_OFF);
        QCOMPARE(off->getProjectScene(), m_project->getProjectSceneAt(4));
        editor.updateEventAction(off, true);
        QCOMPARE(off->getAction(), A::SCENE_ON);
        // SCENE_OFF does not belong to masks, so even with false the action ends up with a mask
        // type and with the first mask of the list.
        editor.kindComboBox()->setCurrentIndex(editor.kindComboBox()->findData(QVariant::fromValue(A::ProjectMaskElement)));
        editor.updateEventAction(off, false);
        QCOMPARE(off->getAction(), A::MASK_ON);
        QCOMPARE(off->getProjectMask(), m_project->getProjectMaskAt(0));

        // The global zone is a zone action without a zone, both ways.
        const auto zone = newAction([](EventAction& a) { a.setAction(QSharedPointer<ProjectZone>(), A::ZONE_ALL_OFF); });
        editor.setEventAction(zone);
        QCOMPARE(editor.elementComboBox()->currentIndex(), 0);
        QCOMPARE(editor.configElement(), m_project->globalZone().staticCast<ProjectConfigElement>());
        // The global zone takes entry 0 and moves the project's zones down by one, so entry 2 is
        // getProjectZoneAt(1).
        editor.elementComboBox()->setCurrentIndex(2);
        editor.updateEventAction(zone, false);
        QCOMPARE(zone->getProjectZone(), m_project->getProjectZoneAt(1));
        // Going back to entry 0 must clear the zone of the action again, and the type ZONE_ALL_OFF
        // has to survive both changes.
        editor.elementComboBox()->setCurrentIndex(0);
        editor.updateEventAction(zone, false);
        QVERIFY(!zone->getConfigElement());
        QCOMPARE(zone->getAction(), A::ZONE_ALL_OFF);

        // Diode numbers are shown from 1.
        const auto diode = newAction([](EventAction& a) { a.setKeyboardAction(0, A::KEYBOARD_DIODE_OFF); });
        editor.setEventAction(diode);
        QCOMPARE(editor.diodeSpinBox()->value(), 1);
        // Writing without a change must give back the same number: stored 0 is shown as 1 and
        // stored as 0 again. A missing step in one direction would shift the diode at each edit.
        editor.updateEventAction(diode, false);
        QCOMPARE(diode->getKeyboardDiodeNumber(), 0);
        QCOMPARE(diode->getAction(), A::KEYBOARD_DIODE_OFF);

        // A transmission leaves no element of the former kind behind.
        editor.kindComboBox()->setCurrentIndex(editor.kindComboBox()->findData(QVariant::fromValue(A::DMXoutputElement)));
        const auto scene = newAction([this](EventAction& a) { a.setAction(m_project->getProjectSceneAt(0), A::SCENE_ON); });
        editor.updateEventAction(scene, false);
        QCOMPARE(scene->getAction(), A::DMX_TRANSMIT_ON);
        QVERIFY(!scene->getConfigElement());

        // A panel without pages, or none, leaves no page action.
        QSharedPointer<TpConfig> empty(new TpConfig);
        // Pages are taken from the front until none is left, so the loop does not depend on how
        // many pages a new configuration starts with.
        while (empty->pageCount() > 0)
            empty->removePage(empty->pageAt(0));
        m_project->getTpConfigModel()->addConfig(empty);
        // This editor is made after the empty configuration has joined the project, so its list
        // has both: entry 0 is the fixture's configuration and entry 1 the empty one.
        EventActionElementWidget panels;
        panels.setProject(m_project.get());
        panels.kindComboBox()->setCurrentIndex(panels.kindComboBox()->findData(QVariant::fromValue(A::PanelElement)));
        panels.elementComboBox()->setCurrentIndex(1);
        const auto page = newAction([this](EventAction& a) { a.setAction(m_project->getProjectSceneAt(0), A::SCENE_ON); });
        panels.updateEventAction(page, true);
        QCOMPARE(page->getAction(), A::NoAction);
        panels.elementComboBox()->setCurrentIndex(0);
        // The same action is written again after it was reduced to NoAction, which shows that it
        // can still take a page: the first one of the chosen configuration.
        panels.updateEventAction(page, true);
        QCOMPARE(page->getAction(), A::PANEL_PAGE);
        QCOMPARE(page->getPage(), m_project->getTpConfigModel()->configAt(0)->pageAt(0));
    }

    // Two actions of one kind but with different types share the list of types and no current
    // type. The dialog therefore offers every scene type and reports NoAction.
    void editDialogShowsWhatTheActionsShare()
    {
        EventActionEditDialog dialog;
        // The spy is connected before the first setActions(), so the count of 1 means that the
        // first call signalled and the second, with the same actions, did not.
        QSignalSpy changed(&dialog, &EventActionEditDialog::actionsChanged);
        const auto on = newAction([this](EventAction& a) { a.setAction(m_project->getProjectSceneAt(0), A::SCENE_ON); });
        const auto off = newAction([this](EventAction& a) { a.setAction(m_project->getProjectSceneAt(1), A::SCENE_OFF); });
        dialog.setActions({on, off});
        dialog.setActions({on, off});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dialog.actionType(), A::NoAction);
        QCOMPARE(dialog.actionComboBox()->count(), A::getAvailableActions(A::ProjectSceneElement).size());
        QVERIFY(!dialog.parameterRow()->isVisibleTo(&dialog));
        QCOMPARE(dialog.parameterState(), Qt::Unchecked);
        QVERIFY(!dialog.parameterSpinBox()->isEnabled());

        // Choosing a type that takes a value shows the row; another hides it again, and
        // a value entered before stays in effect.
        dialog.actionComboBox()->setCurrentIndex(6);
        // The entry is chosen by position, so this check also ties position 6 of the scene types
        // to SCENE_SET_V.
        QCOMPARE(dialog.actionType(), A::SCENE_SET_V);
        QVERIFY(dialog.parameterRow()->isVisibleTo(&dialog));
        dialog.parameterSpinBox()->setValue(12);
        dialog.actionComboBox()->setCurrentIndex(0);
        QVERIFY(!dialog.parameterRow()->isVisibleTo(&dialog));
        QCOMPARE(dialog.parameterValue(), 12);

        // The partial state is never reached by clicking.
        EventActionCheckBox box(QStringLiteral("value"));
        box.setCheckState(Qt::PartiallyChecked);
        box.click();
        QCOMPARE(box.checkState(), Qt::Checked);
        box.click();
        QCOMPARE(box.checkState(), Qt::Unchecked);
        // A plain check box with three states would go from unchecked to partial on this click.
        // Here the sequence is partial, checked, unchecked, checked.
        box.click();
        QCOMPARE(box.checkState(), Qt::Checked);

        // Masks take their value in the table only.
        EventActionEditDialog masks;
        const auto m1 = newAction([this](EventAction& a) { a.setAction(m_project->getProjectMaskAt(0), A::MASK_SET_V); });
        const auto m2 = newAction([this](EventAction& a) { a.setAction(m_project->getProjectMaskAt(1), A::MASK_SET_V); });
        masks.setActions({m1, m2});
        QVERIFY(!masks.parameterRow()->isVisibleTo(&masks));
        QCOMPARE(masks.actionType(), A::MASK_SET_V);

        // Different kinds leave the dialog as it was.
        const auto program = newAction([this](EventAction& a) { a.setAction(m_project->getProjectProgramAt(0), A::PROGRAM_ON); });
        // A mask and a program have no common list of types. The call is ignored, and the dialog
        // still reports the type that m1 and m2 share.
        masks.setActions({m1, program});
        QCOMPARE(masks.actionType(), A::MASK_SET_V);
    }

    // TimeRestrWidget is one side of a window, and TimeFromToRestrWidget joins two of them. A side
    // keeps its time while another button is chosen, so 8:15 is back when the time button is
    // checked again.
    void timeWindow()
    {
        TimeRestrWidget side;
        QCOMPARE(side.getTimeRestr(), A::None);
        QVERIFY(!side.timeEdit()->isEnabled());
        side.timeButton()->setChecked(true);
        QVERIFY(side.timeEdit()->isEnabled());
        side.setTime(QTime(8, 15));
        side.sunriseButton()->setChecked(true);
        QVERIFY(!side.timeEdit()->isEnabled());
        side.timeButton()->setChecked(true);
        QCOMPARE(side.time(), QTime(8, 15));
        // A null QTime is invalid and must not overwrite the time that is set.
        side.setTime(QTime());
        QCOMPARE(side.time(), QTime(8, 15));

        TimeFromToRestrWidget window;
        window.setData(A::Sunset, QTime(), A::Time, QTime(6, 30));
        // Swapping turns "sunset to 6:30" into "6:30 to sunset". The kind, the time and the
        // enabled state of the time edit must all move together.
        window.swapButton()->click();
        QCOMPARE(window.fromWidget()->getTimeRestr(), A::Time);
        QCOMPARE(window.fromWidget()->time(), QTime(6, 30));
        QVERIFY(window.fromWidget()->timeEdit()->isEnabled());
        QCOMPARE(window.toWidget()->getTimeRestr(), A::Sunset);

        // Null is a permitted argument and equals no window.
        QVERIFY(!window.compare(nullptr));
        EventAction action;
        action.setTimeFrom(A::Time, QTime(6, 30));
        action.setTimeTo(A::Sunset, QTime());
        QVERIFY(window.compare(&action));
        // Times of sides that are no time of day do not count.
        window.toWidget()->setTime(QTime(23, 0));
        QVERIFY(window.compare(&action));
        // The from side is a time of day, so a single minute, 6:31 against 6:30, makes the window
        // differ.
        window.fromWidget()->setTime(QTime(6, 31));
        QVERIFY(!window.compare(&action));
        TimeFromToRestrWidget fresh;
        EventAction plain;
        // A new widget and a new action both have no limits, so they are equal before anything is
        // loaded and must stay equal after setData().
        QVERIFY(fresh.compare(&plain));
        fresh.setData(&plain);
        QVERIFY(fresh.compare(&plain));
    }

    void cellHelpers()
    {
        // The arguments are the cell height, the line height and the number of lines, and the
        // results are the centres of the lines. Two lines leave 60 - 48 = 12 pixels in three gaps
        // of 4, so the centres are 4 + 12 = 16 and 4 + 24 + 4 + 12 = 44. One line sits at 30.
        EventActionStatusLimitDelegate delegate;
        QCOMPARE(delegate.calcVerticalPositions(60, 24, 0), QList<int>());
        QCOMPARE(delegate.calcVerticalPositions(60, 24, 1), QList<int>{30});
        // Gaps of 4 above, between and below two lines of 24.
        QCOMPARE(delegate.calcVerticalPositions(60, 24, 2), (QList<int>{16, 44}));

        // A value is the distance of its letter from A, so the range 0 to 9 covers the ten letters
        // A to J.
        OpenLetterSpinBox letters;
        QCOMPARE(letters.minimum(), 0);
        QCOMPARE(letters.maximum(), 9);
        QCOMPARE(letters.textFromValue(0), QStringLiteral("A"));
        QCOMPARE(letters.textFromValue(9), QStringLiteral("J"));
        QCOMPARE(letters.valueFromText(QStringLiteral("C")), 2);
        // This letter has no Latin-1 form and counts as 0, and 0 minus 65, the code of A, gives
        // -65. The conversion itself does not limit its result to the range.
        QCOMPARE(letters.valueFromText(QString(QChar(0x416))), -65);

        // Hint, minimum and maximum are the same size, so a layout can neither stretch nor shrink
        // the item.
        StatusLayoutItem item(QSize(30, 12));
        QCOMPARE(item.sizeHint(), QSize(30, 12));
        QCOMPARE(item.minimumSize(), QSize(30, 12));
        QCOMPARE(item.maximumSize(), QSize(30, 12));
    }
};

NV_TEST_MAIN(TestEventActionEditors)
#include "tst_eventactioneditors.moc"
