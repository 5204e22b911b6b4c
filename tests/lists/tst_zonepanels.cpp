/*
 * Drives the project zone panels through their actions, keys, drops and dialogs, and checks the
 * result in the project's zone list, the scene mode and the undo stack. Most tests wrap a small
 * project in ZonesPanel, which binds project, scene and panel and clears the application-wide undo
 * stack on both ends. Answers to prompts are queued, and handlers for modal dialogs registered,
 * before the action that needs them is triggered. Where a change should be undoable, a snapshot
 * taken before it is compared with one taken after a single undo.
 */
#include "support/testenv.h"

#include "core/randomsource.h"
#include "model/nvmimedata.h"
#include "lists/abstractzonelistview.h"
#include "lists/newprojectzonedialog.h"
#include "lists/projectzonelistview.h"
#include "lists/projectzonesmartphonewidget.h"
#include "lists/projectzoneswidget.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/undostack.h"
#include "plan/customgraphicsscene.h"
#include "support/widgets/modaldriver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "widgets/dependencydeletedialog.h"
#include "support/testregistry.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using ZoneList = QList<QSharedPointer<ProjectZone>>;

namespace {

// Tests count on the default of three zones: rows run from 0 to 2, and an added zone lands at
// index 3. The cross references make some zones used, which decides the kind of question a
// deletion asks.
std::unique_ptr<Project> zoneProject(int zones = 3)
{
    ProjectFixture::Options options;
    options.zones = zones;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    ProjectFixture::addCrossReferences(*project);
    return project;
}

// Names come in project order, so comparing the list shows a changed order as well as a missing
// zone.
QStringList zoneNames(const Project& project)
{
    QStringList names;
    for (const QSharedPointer<ProjectZone>& zone : project.getProjectZoneList())
        names << zone->getName();
    return names;
}

// Rows are counted in the view's own model, so a filter shifts them against the project's indexes.
// Clearing first and then adding row by row lets several rows stay selected, but it also means
// several selection changes for one call.
void selectZones(AbstractZoneListView* view, const QList<int>& rows)
{
    view->selectionModel()->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
}

// The panel with its plan scene and project, on the application's undo stack.
struct ZonesPanel
{
    // Declared first so that it is destroyed last: panel and scene hold a plain pointer to this
    // project.
    std::unique_ptr<Project> project;
    CustomGraphicsScene scene;
    ProjectZonesWidget panel;

    explicit ZonesPanel(std::unique_ptr<Project> bound)
        : project(std::move(bound))
    {
        // Tests compare the stack's count with exactly 0 or 1, so commands left by an earlier test
        // must go first.
        UndoStack::getUndoStack()->clear();
        scene.setProject(project.get());
        panel.setScene(&scene);
        panel.setProject(project.get());
        panel.resize(300, 400);
        panel.show();
    }
    // Unbinds the panel and then the scene while all the members are still alive, and empties the
    // stack before the project is destroyed, so no command outlives the zones it was made for.
    ~ZonesPanel()
    {
        panel.setProject(nullptr);
        scene.setProject(nullptr);
        UndoStack::getUndoStack()->clear();
    }
    AbstractZoneListView* view() const { return panel.zoneView(); }
};

} // namespace

class TestZonePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A signal spy stores arguments as QVariant, so the list type must be known to the
        // meta-type system before selectionIsAnnounced reads it back.
        qRegisterMetaType<ZoneList>();
        m_prompts = ScriptedPrompts::install();
    }

    // Qt Test calls this before every test function and every data row, so an unused answer cannot
    // leak into the next one and the number of asked prompts starts at zero.
    void init()
    {
        m_prompts->buttons.clear();
        m_prompts->choices.clear();
        m_prompts->asked.clear();
    }

    void newZoneThroughTheDialog()
    {
        // Stays installed for this test alone: the last statement takes it out again with nullptr.
        RandomSource::install(new RandomSource(7));
        ZonesPanel zones(zoneProject());
        // A mode with a variant other than the one in editTogglesZoneEditing, so that the checks
        // below show both parts being restored rather than a fixed default.
        zones.scene.setMode(CustomGraphicsScene::RotateMode, CustomGraphicsScene::RotateAroundCenter);
        const QStringList before = ProjectSnapshot::take(*zones.project);
        // The new name, Zone 4, matches this filter, so the new row is visible and can be
        // selected.
        zones.panel.filterEdit()->setText(QStringLiteral("Zone"));
        QColor offered;
        // Registered before the trigger, because the modal dialog holds up the trigger call until
        // it is closed. The offered colour is kept to compare it with the zone that results.
        nvtest::whenModalShown<NewProjectZoneDialog>([&offered](NewProjectZoneDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New zone"));
            offered = dialog->getColor();
            dialog->accept();
        });
        zones.panel.newAction()->trigger();
        // Without this check, a dialog that did not appear would also skip the comparisons inside
        // the handler unnoticed.
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(zones.project->getProjectZonesCount(), 4);
        const QSharedPointer<ProjectZone> added = zones.project->getProjectZoneAt(3);
        QCOMPARE(added->getName(), QStringLiteral("Zone 4"));
        QVERIFY(offered.isValid());
        QCOMPARE(added->getColor(), offered);
        QCOMPARE(added->getColor().hsvSaturation(), 255);
        QCOMPARE(zones.view()->selectedZones(), ZoneList{added});
        // Adding a zone turns Edit on and puts the scene into AddZoneMode. Switching Edit off must
        // bring back the mode and variant that were set before.
        QVERIFY(zones.panel.editAction()->isChecked());
        QCOMPARE(zones.scene.getSceneMode(), CustomGraphicsScene::AddZoneMode);
        zones.panel.editAction()->toggle();
        QCOMPARE(zones.scene.getSceneMode(), CustomGraphicsScene::RotateMode);
        QCOMPARE(zones.scene.getSceneModeVariant(), CustomGraphicsScene::RotateAroundCenter);

        // One undo has to take back the whole addition.
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*zones.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        RandomSource::install(nullptr);
    }

    // With three zones the new one is Zone 4, which the filter text Zone 1 does not match. The
    // zone is still added to the project, but there is no row to select.
    void newZoneHiddenByTheFilterIsNotSelected()
    {
        ZonesPanel zones(zoneProject());
        zones.panel.filterEdit()->setText(QStringLiteral("Zone 1"));
        nvtest::whenModalShown<NewProjectZoneDialog>([](NewProjectZoneDialog* dialog) { dialog->accept(); });
        zones.panel.newAction()->trigger();
        QCOMPARE(zones.project->getProjectZonesCount(), 4);
        QVERIFY(zones.view()->selectedZones().isEmpty());
    }

    // The same steps that leave Edit checked when a scene is present must leave it unchecked here,
    // while the zone is added all the same.
    void newZoneWithoutScene()
    {
        std::unique_ptr<Project> project = zoneProject();
        // ZonesPanel is not used here, so its clearing of the stack and its unbinding are done by
        // hand.
        UndoStack::getUndoStack()->clear();
        ProjectZonesWidget panel;
        panel.setProject(project.get());
        nvtest::whenModalShown<NewProjectZoneDialog>([](NewProjectZoneDialog* dialog) { dialog->accept(); });
        panel.newAction()->trigger();
        QCOMPARE(project->getProjectZonesCount(), 4);
        QVERIFY(!panel.editAction()->isChecked());
        panel.setProject(nullptr);
        UndoStack::getUndoStack()->clear();
    }

    void editTogglesZoneEditing()
    {
        ZonesPanel zones(zoneProject());
        zones.scene.setMode(CustomGraphicsScene::RotateMode, CustomGraphicsScene::RotateInPlace);
        selectZones(zones.view(), {0});
        QVERIFY(zones.panel.editAction()->isEnabled());
        zones.panel.editAction()->trigger();
        QCOMPARE(zones.scene.getSceneMode(), CustomGraphicsScene::EditZoneMode);
        // Clearing the selection disables Edit but leaves it on.
        zones.view()->selectionModel()->clearSelection();
        QVERIFY(!zones.panel.editAction()->isEnabled());
        QVERIFY(zones.panel.editAction()->isChecked());
        QCOMPARE(zones.scene.getSceneMode(), CustomGraphicsScene::EditZoneMode);
        // Qt ignores trigger() on a disabled action, so Edit is enabled by hand to switch editing
        // off with nothing selected.
        zones.panel.editAction()->setEnabled(true);
        zones.panel.editAction()->trigger();
        QCOMPARE(zones.scene.getSceneMode(), CustomGraphicsScene::RotateMode);
        QCOMPARE(zones.scene.getSceneModeVariant(), CustomGraphicsScene::RotateInPlace);
    }

    // Fifteen zones are the limit: the next request ends in one prompt, and the count stays at 15.
    void sixteenthZoneRefused()
    {
        ZonesPanel zones(zoneProject(15));
        zones.panel.newAction()->trigger();
        QCOMPARE(zones.project->getProjectZonesCount(), 15);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Maximum zones number"));
    }

    void reorderByADrop()
    {
        ZonesPanel zones(zoneProject());
        // The drop point is computed from a row's rectangle, so the window must be laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&zones.panel));
        const QStringList before = ProjectSnapshot::take(*zones.project);
        selectZones(zones.view(), {2});
        std::unique_ptr<QMimeData> data(zones.view()->createDragData());
        const QRect first = zones.view()->visualRect(zones.view()->model()->index(0, 0));
        // One pixel below the top edge of the first row means insertion before it, so Zone 3 moves
        // from row 2 to row 0 and the others shift down.
        const QPoint above(first.center().x(), first.top() + 1);
        QDragEnterEvent enter(above, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Item views take drag and drop events through their viewport, and the enter event comes
        // before the drop as in a real drag.
        QCoreApplication::sendEvent(zones.view()->viewport(), &enter);
        QDropEvent drop(above, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zones.view()->viewport(), &drop);
        QCOMPARE(zoneNames(*zones.project), (QStringList{"Zone 3", "Zone 1", "Zone 2"}));
        // The selection follows the moved zone to its new place.
        QCOMPARE(zones.view()->selectedZones(), ZoneList{zones.project->getProjectZoneAt(0)});
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);

        // Zones from another list never land.
        NvMimeData foreign;
        // This zone belongs to the same project, but the data was not made by the view's
        // createDragData(). The order must stay as the first drop left it.
        foreign.setZones({zones.project->getProjectZoneAt(2)});
        QDropEvent foreignDrop(above, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zones.view()->viewport(), &foreignDrop);
        QCOMPARE(zoneNames(*zones.project), (QStringList{"Zone 3", "Zone 1", "Zone 2"}));

        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*zones.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void deletions_data()
    {
        // An empty button name stands for the plain prompt; otherwise it is the object name of the
        // button to click in the dependency dialog. Three names left means that nothing was
        // deleted.
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("left");
        // The first zone is used by the cross references; the third is not.
        QTest::newRow("unused, plain question") << QList<int>{2} << "" << QStringList{"Zone 1", "Zone 2"};
        QTest::newRow("used, with dependencies") << QList<int>{0} << "removeWithDependencies"
                                                 << QStringList{"Zone 2", "Zone 3"};
        // Rows 0 and 2 are selected, but Zone 1 is in use, so Zone 3 alone goes.
        QTest::newRow("mixed, unused only") << QList<int>{0, 2} << "removeUnused" << QStringList{"Zone 1", "Zone 2"};
        QTest::newRow("cancelled") << QList<int>{0} << "cancel" << QStringList{"Zone 1", "Zone 2", "Zone 3"};
    }

    void deletions()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, button);
        QFETCH(QStringList, left);
        ZonesPanel zones(zoneProject());
        const QStringList before = ProjectSnapshot::take(*zones.project);
        selectZones(zones.view(), rows);
        if (button.isEmpty()) {
            m_prompts->buttons.enqueue(UserPrompts::Ok);
        } else {
            // The handler runs later, from inside the key click, and so captures the button name
            // by value.
            nvtest::whenModalShown<DependencyDeleteDialog>([button](DependencyDeleteDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete zones"));
                dialog->findChild<QPushButton*>(button)->click();
            });
        }
        QTest::keyClick(&zones.panel, Qt::Key_Delete);
        QCOMPARE(zoneNames(*zones.project), left);
        if (button.isEmpty())
            QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Are you sure you want to remove selected zones?"));
        // A cancelled deletion must not leave even an empty command on the stack.
        if (left.size() == 3) {
            QCOMPARE(UndoStack::getUndoStack()->count(), 0);
            return;
        }
        // However many zones and dependencies go, they form one command, and one undo restores
        // them.
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*zones.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void openZonesAskFirst()
    {
        ZonesPanel zones(zoneProject());
        // Making the zone the project's selected element is what counts as opened for editing.
        zones.project->setSelectedConfigElements(QVariant::fromValue(ZoneList{zones.project->getProjectZoneAt(2)}));
        selectZones(zones.view(), {2});
        m_prompts->choices.enqueue(1);  // continue without them: nothing left to delete
        zones.panel.deleteAction()->trigger();
        QCOMPARE(zones.project->getProjectZonesCount(), 3);
        // A single prompt: once the opened zone is dropped from the selection, no confirmation
        // follows.
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Some zones are opened to edit. Continue without them?"));
    }

    void selectionIsAnnounced()
    {
        ZonesPanel zones(zoneProject());
        QSignalSpy spy(&zones.panel, &AbstractProjectZoneWidget::ProjectZonesSelectionChanged);
        selectZones(zones.view(), {0, 1});
        // Reads the last signal because selectZones changes the selection in several steps.
        QCOMPARE(spy.last().at(0).value<ZoneList>().size(), 2);
        zones.view()->selectionModel()->clearSelection();
        QVERIFY(spy.last().at(0).value<ZoneList>().isEmpty());
    }

    void mobilePage()
    {
        std::unique_ptr<Project> project = zoneProject();
        ProjectZoneSmartphoneWidget page;
        page.setProject(project.get());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!page.newAction()->isVisible());
        // Two selected rows disable Edit and one enables it.
        selectZones(page.zoneView(), {0, 1});
        QVERIFY(!page.editAction()->isEnabled());
        selectZones(page.zoneView(), {1});
        QVERIFY(page.editAction()->isEnabled());
        // The key press acts on the current row, so that is set along with the focus before Return
        // is sent.
        page.zoneView()->setCurrentIndex(page.zoneView()->model()->index(1, 0));
        page.zoneView()->setFocus();
        QTest::keyClick(page.zoneView(), Qt::Key_Return);
        const auto selected = Project::selectionElements(project->selectedConfigElements());
        QCOMPARE(selected.size(), 1);
        // The zone is converted to its base class pointer because QCOMPARE needs both sides to
        // have the same type.
        QCOMPARE(selected.first(), QSharedPointer<ProjectConfigElement>(project->getProjectZoneAt(1)));
        page.setProject(nullptr);
    }

private:
    // Set once in initTestCase and shared by all tests; init empties its queues but keeps the
    // object.
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestZonePanels)
#include "tst_zonepanels.moc"
