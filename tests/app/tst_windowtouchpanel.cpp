// The touch-panel tab in the main window: its place, its docks in the View menu, and a
// user's edit of the fixture's page through the window, one undo step that undo reverts.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "configuration/scenes/configtab.h"
#include "configuration/scenes/configurationtoolbox.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "touchpanel/model/touchpanelconfiglistmodel.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpconfigfilterproxymodel.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/touchpanelswidget.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tpparameterswidget.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSpinBox>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>


class TestWindowTouchpanel : public QObject
{
    Q_OBJECT

    // The window point over a page point of the workspace.
    static QPoint workspacePoint(TpWorkspaceQuickWidget* view, QPointF pagePoint)
    {
        auto* target = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("gridTargetItem"));
        return target ? target->mapToScene(pagePoint).toPoint() : QPoint();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        QVERIFY(CommandLine::getInstance()->parse({ QStringLiteral("NvDesigner") }));
        IconLoader::getInstance()->loadIcons();
        ScriptedPrompts::install();
        TouchpanelQmlTypes::registerTypes();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void tabAndDocksInTheWindow()
    {
        Nolvex_Designer window;
        auto* tab = window.findChild<TouchpanelTab*>();
        QVERIFY(tab);
        QCOMPARE(window.mainTabWidget()->widget(Nolvex_Designer::Touchpanel), tab);
        QStringList toggles;
        for (QAction* action : window.viewMenu()->actions())
            toggles << action->text();
        const int parameters = toggles.indexOf(QStringLiteral("Parameters"));
        QVERIFY2(parameters >= 0, qPrintable(toggles.join(QLatin1Char(','))));
        QCOMPARE(toggles.mid(parameters, 3), (QStringList{ "Parameters", "Page manager", "Library" }));
        QCOMPARE(toggles.at(parameters - 1), QStringLiteral("Simulation"));
    }

    // The fixture's page in the workspace: a click selects its button, four Right presses
    // move it four pixels (each an undo step), undo restores the page.
    void editThroughTheWindow()
    {
        Nolvex_Designer window;
        // Room for the workspace beside the tab's docks.
        window.resize(2400, 1400);
        window.show();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*built);
        Project* project = built.release();
        window.projectReadOk(project, QString());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        auto* tab = window.findChild<TouchpanelTab*>();
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Touchpanel);
        QCOMPARE(tab->project(), project);
        // The fixture page is the configuration's last; the page list shows and picks it.
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        QCOMPARE(tab->currentPage(), page.data());

        TpWorkspaceQuickWidget* view = tab->workspaceView();
        QTRY_VERIFY(view->rootObject() && view->rootObject()->isVisible());
        // The whole page in sight, as after zooming out.
        auto* zoom = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("zoomItem"));
        QVERIFY(zoom);
        zoom->setState(QString());
        // Small and below the navigation pad, whatever room the window leaves the workspace.
        zoom->setPosition(QPointF(0, 100));
        zoom->setSize(QSizeF(128, 80));
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int steps = stack->index();

        // The button sits at (40, 40, 200, 80).
        const QPoint point = workspacePoint(view, QPointF(100, 60));
        QVERIFY2(view->rect().contains(point), qPrintable(QStringLiteral("%1,%2 outside %3x%4").arg(point.x()).arg(point.y()).arg(view->width()).arg(view->height())));
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, point, point, view->quickWindow()->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->quickWindow(), &event);
        }
        QTRY_COMPARE(page->selectedWidgetCount(), 1);
        QCOMPARE(page->selectedWidgets().first()->position(), QPointF(40, 40));
        QCOMPARE(tab->parametersWidget()->xSpinBox()->value(), 40);
        QCOMPARE(stack->index(), steps);

        view->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(page->selectedWidgets().first()->position(), QPointF(44, 40));
        QVERIFY(stack->index() > steps);
        QVERIFY(window.isWindowModified() || stack->isClean() == false);

        while (stack->index() > steps && stack->canUndo())
            stack->undo();
        QCOMPARE(page->selectedWidgets().first()->position(), QPointF(40, 40));
        page->deselectAllWidgets();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // The configuration tool box holds the project's touch-panel configurations; a new
    // one made there is one undo step.
    void configurationListInTheToolBox()
    {
        Nolvex_Designer window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        Project* project = built.release();
        window.projectReadOk(project, QString());
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);

        auto* toolBox = window.findChild<ConfigurationToolBox*>();
        QVERIFY(toolBox);
        auto* list = qobject_cast<TouchpanelsWidget*>(toolBox->pageWidget(ConfigurationToolBox::TouchPanels));
        QVERIFY(list);
        QCOMPARE(list->project(), project);
        toolBox->expandItem(list);
        QTRY_VERIFY(list->isVisible());

        TouchpanelConfigListModel* configs = project->getTpConfigModel();
        const int rows = configs->rowCount();
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int steps = stack->index();

        auto* prompts = ScriptedPrompts::install();
        prompts->texts.enqueue(QStringLiteral("Lobby"));
        QWidget* button = list->toolBar()->widgetForAction(list->newAction());
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(configs->rowCount(), rows + 1);
        QCOMPARE(stack->index(), steps + 1);

        stack->undo();
        QCOMPARE(configs->rowCount(), rows);
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

QTEST_MAIN(TestWindowTouchpanel)
#include "tst_windowtouchpanel.moc"
