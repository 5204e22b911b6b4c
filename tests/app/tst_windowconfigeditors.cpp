// The configuration tool box, the scene and mask editors and the device control panel in
// the main window.

#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/events/projecteventswidget.h"
#include "configuration/events/projectstatuseswidget.h"
#include "configuration/scenes/configtab.h"
#include "configuration/scenes/configurationtoolbox.h"
#include "configuration/scenes/devicecontrolwidget.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/scenes/projectsceneswidget.h"
#include "lists/projectzonecombobox.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/gradientsliderspinboxlabel.h"
#include "widgets/iconloader.h"
#include "widgets/pagewidget.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QDockWidget>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUndoStack>
#include <QGraphicsItem>
#include <QtTest>

namespace {

// Looks a dock up by its exact window title and gives null when there is none. The tests call
// widget() on the result without a check, so the title must be one the window has:
// "Configuration", "Params" or "Control".
QDockWidget* dock(const Nolvex_Designer& window, const QString& title)
{
    for (DockWidgetParams* params : window.dockParams()) {
        if (params->dock()->windowTitle() == title)
            return params->dock();
    }
    return nullptr;
}

} // namespace

// Each test builds its own window, hands it a project, opens a scene or mask and checks which
// editor the docks then hold. The two tests that edit follow one pattern: clear the undo stack,
// take a snapshot, make one change through a widget, expect one undo step, undo it and compare a
// second snapshot with the first.
class TestWindowConfigEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void toolBoxSceneOpensItsEditorAndAnEditIsOneUndoStep()
    {
        Nolvex_Designer window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        // The window takes the project over on the next line, so the tests keep this plain pointer
        // to reach it and never delete it.
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);

        auto* toolBox = window.findChild<ConfigurationToolBox*>();
        QVERIFY(toolBox);
        // The dock holds a scroll area and the tool box sits inside it, so the check goes one
        // level deeper than for the other docks.
        QCOMPARE(qobject_cast<QScrollArea*>(dock(window, QStringLiteral("Configuration"))->widget())->widget(),
                 toolBox);
        QCOMPARE(toolBox->scenesWidget()->getProject(), project);

        // The user opens the second scene from the tool box's scene list.
        toolBox->expandItem(toolBox->scenesWidget());
        QListView* list = toolBox->scenesWidget()->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex row = list->model()->index(1, 0);
        // visualRect() is given in viewport coordinates and changes with scrolling, so the row is
        // brought into view first.
        list->scrollTo(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(row).center());
        QCOMPARE(list->currentIndex(), row);
        // The click only makes the row current; it is Return that opens the scene. Row 1 of the
        // list has to be scene 1 of the project for the comparison below to hold.
        QTest::keyClick(list, Qt::Key_Return);
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(1);
        QTRY_COMPARE(project->activeConfigElement(), QSharedPointer<ProjectConfigElement>(scene));

        auto* editor = window.findChild<ProjectSceneParamsWidget*>();
        QVERIFY(editor);
        // The Params dock holds the editor that fits the opened element: the scene editor here,
        // the mask editor in maskSelectionShowsTheMaskEditor.
        QCOMPARE(dock(window, QStringLiteral("Params"))->widget(), editor);
        QCOMPARE(editor->shownElement(), scene);
        QVERIFY(editor->isVisible());
        QCOMPARE(dock(window, QStringLiteral("Control"))->widget(), window.findChild<DeviceControlWidget*>());

        // A zone chosen in the editor is one undo step; undo gives the project back.
        UndoStack::getUndoStack()->clear();
        const QStringList before = ProjectSnapshot::take(*project);
        ProjectZoneComboBox* zones = editor->zoneComboBox();
        // Chooses an entry other than the current one, because setting the same index again emits
        // no change and would make no undo step: from 1 it goes to 2, from anything else to 1.
        const int target = zones->currentIndex() == 1 ? 2 : 1;
        zones->setFocus();
        zones->setCurrentIndex(target);
        QCOMPARE(scene->getProjectZone(), zones->getCurrentProjectZone());
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        // Undo must reach the open editor too: the combo box shows the scene's zone again without
        // the scene being reopened.
        QCOMPARE(zones->getCurrentProjectZone(), scene->getProjectZone());
    }

    // The tool box holds the window's Config tab and the Events and Statuses pages; a
    // fixture clicked on the Config tab's plan reaches the control panel, whose edit of the
    // opened scene is one undo step.
    void configPlanSelectionDrivesTheControlPanel()
    {
        Nolvex_Designer window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ProjectFixture::Options options;
        options.fixtures = 8;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);

        auto* toolBox = window.findChild<ConfigurationToolBox*>();
        auto* tab = window.findChild<ConfigTab*>();
        QVERIFY(toolBox && tab);
        QCOMPARE(toolBox->configTab(), tab);
        QCOMPARE(toolBox->eventsWidget()->getProject(), project);
        QCOMPARE(toolBox->statusesWidget()->getProject(), project);
        QVERIFY(toolBox->pageForWidget(toolBox->eventsWidget())->isVisible());
        QVERIFY(toolBox->pageForWidget(toolBox->statusesWidget())->isVisible());

        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        // Done before the scene is opened, and before the stack is cleared and the snapshot taken,
        // so the missing zone belongs to the state that undo has to restore.
        scene->setProjectZone({});
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        auto* panel = window.findChild<DeviceControlWidget*>();
        QCOMPARE(dock(window, QStringLiteral("Control"))->widget(), panel);
        GraphicProjectWidget* plan = tab->getGraphicProject();
        QTRY_VERIFY(plan->isVisible());
        // With a scene open but no fixture selected the panel stands on page 1; the click on the
        // plan below has to turn it to page 0, which holds the type sliders.
        QCOMPARE(panel->pages()->currentIndex(), 1);

        const QSharedPointer<ProjectElement> dimmer = project->getProjectElementAt(3);
        // The plan places its fixtures once the event loop runs; then the user scrolls to one.
        QGraphicsItem* item = plan->getScene()->itemOfElement(dimmer);
        QVERIFY(item);
        // This is where the item's centre belongs, worked out from the fixture's position in the
        // project. Waiting until the item is there keeps the click from aiming at a spot it is
        // about to leave.
        const QPointF onPlan = plan->getScene()->mapFromProject(dimmer->getPosition());
        QTRY_COMPARE(item->sceneBoundingRect().center(), onPlan);
        plan->getView()->ensureVisible(item);
        // Worked out only after ensureVisible(), since scrolling moves the item within the
        // viewport.
        const QPoint at = plan->getView()->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(plan->getView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(panel->pages()->currentIndex(), 0);
        QVERIFY(panel->typeSlider(ChannelItem::Dimmer)->isVisible());

        UndoStack::getUndoStack()->clear();
        const QStringList before = ProjectSnapshot::take(*project);
        // A spin box signals only a real change, so the single undo step relies on the dimmer not
        // standing at 200 already.
        panel->typeSlider(ChannelItem::Dimmer)->getSpinBox()->setValue(200);
        // Read back from the fixture's first channel for this scene, which shows that the edit
        // landed in the opened scene and not only in the panel.
        QCOMPARE(dimmer->getChannelAt(0)->getValue(scene), 200);
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void maskSelectionShowsTheMaskEditor()
    {
        // This window is never shown: the test asks only which widget the dock holds, which mask
        // it has and its size hint, and none of these needs a window on screen.
        Nolvex_Designer window;
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        const QSharedPointer<ProjectMask> mask = project->getProjectMaskAt(1);
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMask>>{mask}));
        auto* editor = window.findChild<ProjectMaskParamsWidget*>();
        QCOMPARE(dock(window, QStringLiteral("Params"))->widget(), editor);
        QCOMPARE(editor->shownMask(), mask);
        QCOMPARE(editor->sizeHint().width(), 1000);
    }
};

NV_TEST_MAIN(TestWindowConfigEditors)
#include "tst_windowconfigeditors.moc"
