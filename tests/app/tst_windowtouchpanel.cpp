// The touch-panel tab in the main window: its place, its docks in the View menu, its views
// rendered ahead while hidden, and a user's edit of the fixture's page through the window,
// one undo step that undo reverts.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "configuration/configurationtoolbox.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/touchpaneleditwidget.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "touchpanel/editors/tpitempreviewcontainer.h"
#include "touchpanel/editors/tpitempreviewwidget.h"
#include "touchpanel/editors/tpwidgetitemeditdialog.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "widgets/nvbutton.h"
#include "widgets/nvcombobox.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tplibwidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/library/tpwidgetlibraryview.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/touchpanelswidget.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tpparameterswidget.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"
#include "widgets/maintabbar.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResizeEvent>
#include <QSpinBox>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

namespace {

// The bound of a wait for the window or its QML workspace: they build and draw on the
// software renderer under the sanitizers, seconds on a loaded machine. A wait ends as soon
// as its event is in, so only a failure takes this long.
constexpr int QmlWaitMs = 60000;

} // namespace

// Notes the resizes of the widgets it watches: class, old and new size.
class ResizeCount : public QObject
{
public:
    QStringList resizes;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            resizes << QStringLiteral("%1 %2x%3 to %4x%5")
                           .arg(QString::fromLatin1(watched->metaObject()->className()))
                           .arg(resize->oldSize().width())
                           .arg(resize->oldSize().height())
                           .arg(resize->size().width())
                           .arg(resize->size().height());
        }
        return QObject::eventFilter(watched, event);
    }
};

class TestWindowTouchpanel : public QObject
{
    Q_OBJECT

    // The window point over a page point of the workspace.
    static QPoint workspacePoint(TpWorkspaceQuickWidget* view, QPointF pagePoint)
    {
        auto* target = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("gridTargetItem"));
        return target ? target->mapToScene(pagePoint).toPoint() : QPoint();
    }

    static void click(TpWorkspaceQuickWidget* view, QPoint point)
    {
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, point, point, view->quickWindow()->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->quickWindow(), &event);
        }
    }

    // Presses OK of the dialog after the user's edit.
    template <typename Dialog>
    static void answer(std::function<void(Dialog*)> edit)
    {
        nvtest::whenModalShown([edit](QWidget* window) {
            auto* dialog = qobject_cast<Dialog*>(window);
            QVERIFY(dialog);
            edit(dialog);
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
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

    // A project opened on another tab: the tab's QML views render once while it is hidden,
    // so that the first switch to the tab finds their contexts made; the tab then shows them.
    // A project closed before that leaves them unrendered; one replaced at once by another
    // renders them for the one that stays.
    void viewsRenderAheadWhileTheTabIsHidden()
    {
        Nolvex_Designer window;
        window.resize(1920, 1080);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, QmlWaitMs));
        auto* tab = window.findChild<TouchpanelTab*>();
        const QList<QQuickWidget*> views = {tab->workspaceView(), tab->pageListView(),
                                            tab->libraryWidget()->libraryView()};
        const auto open = [&window] {
            std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            ProjectFixture::addTouchpanelWidgets(*built);
            window.projectReadOk(built.release(), QString());
        };

        open();
        window.currentProjectChanged(nullptr);
        // Past the moment the closed project's views would have rendered.
        QTest::qWait(1500);
        for (QQuickWidget* view : views)
            QVERIFY2(!view->quickWindow()->openglContext(), view->metaObject()->className());

        open();
        open();
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        for (QQuickWidget* view : views)
            QTRY_VERIFY_WITH_TIMEOUT(view->quickWindow()->openglContext(), QmlWaitMs);
        QVERIFY(!tab->isVisible());

        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Touchpanel);
        QTRY_VERIFY_WITH_TIMEOUT(tab->workspaceView()->rootObject()->isVisible(), QmlWaitMs);
        for (QQuickWidget* view : views) {
            QVERIFY(view->isVisible() && !view->size().isEmpty());
            QVERIFY(view->quickWindow()->openglContext());
        }
        window.currentProjectChanged(nullptr);
    }

    // Rendered ahead from the project tab, whose docks leave the page narrower, the views
    // take the size the tab is shown at and the workspace draws its page: the switch to
    // the tab resizes none of them, so the page shows at once at its size.
    void viewsRenderAheadAtTheShownSize()
    {
        Nolvex_Designer window;
        window.resize(1920, 1080);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, QmlWaitMs));
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addTouchpanelWidgets(*built);
        window.projectReadOk(built.release(), QString());
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        auto* tab = window.findChild<TouchpanelTab*>();
        TpWorkspaceQuickWidget* workspace = tab->workspaceView();
        bool pageInFirstFrame = false;
        bool rendered = false;
        const QMetaObject::Connection firstFrame = connect(workspace->quickWindow(), &QQuickWindow::afterRendering, this, [&] {
            if (!rendered)
                pageInFirstFrame = workspace->rootObject() && workspace->rootObject()->isVisible();
            rendered = true;
        }, Qt::DirectConnection);
        const QList<QQuickWidget*> views = {workspace, tab->pageListView(), tab->libraryWidget()->libraryView()};
        for (QQuickWidget* view : views)
            QTRY_VERIFY_WITH_TIMEOUT(view->quickWindow()->openglContext(), QmlWaitMs);
        disconnect(firstFrame);
        QVERIFY(rendered);
        QVERIFY2(pageInFirstFrame, "the workspace rendered ahead before it showed its page");
        QVERIFY(!tab->isVisible());
        QList<QSize> ahead;
        ResizeCount resizes;
        for (QQuickWidget* view : views) {
            ahead << view->size();
            view->installEventFilter(&resizes);
        }

        // As a click on the tab does.
        window.mainTabWidget()->getTabBar()->setCurrentIndex(Nolvex_Designer::Touchpanel);
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::Touchpanel));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        for (int i = 0; i < views.size(); ++i)
            QCOMPARE(views.at(i)->size(), ahead.at(i));
        QVERIFY2(resizes.resizes.isEmpty(), qPrintable(resizes.resizes.join(QStringLiteral(", "))));
        for (QQuickWidget* view : views)
            view->removeEventFilter(&resizes);
        window.currentProjectChanged(nullptr);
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
        QVERIFY(QTest::qWaitForWindowActive(&window, QmlWaitMs));

        auto* tab = window.findChild<TouchpanelTab*>();
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Touchpanel);
        QCOMPARE(tab->project(), project);
        // The fixture page is the configuration's last; the page list shows and picks it.
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        QCOMPARE(tab->currentPage(), page.data());

        TpWorkspaceQuickWidget* view = tab->workspaceView();
        QTRY_VERIFY_WITH_TIMEOUT(view->rootObject() && view->rootObject()->isVisible(), QmlWaitMs);
        // The whole page in sight, as after zooming out.
        auto* zoom = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("zoomItem"));
        QVERIFY(zoom);
        // Off the start as a first click leaves it.
        QMetaObject::invokeMethod(zoom, "leaveStart");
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
        QTRY_COMPARE_WITH_TIMEOUT(page->selectedWidgetCount(), 1, QmlWaitMs);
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
        QVERIFY(QTest::qWaitForWindowExposed(&window, QmlWaitMs));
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
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), QmlWaitMs);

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

    // The widget dialogs from the tab: "Add widget" places a new widget with a click, F2
    // edits the selected one, the library dock adds and edits a library widget.
    void widgetDialogsThroughTheWindow()
    {
        Nolvex_Designer window;
        window.resize(2400, 1400);
        window.show();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*built);
        Project* project = built.release();
        window.projectReadOk(project, QString());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, QmlWaitMs));
        auto* tab = window.findChild<TouchpanelTab*>();
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Touchpanel);
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        TpWorkspaceQuickWidget* view = tab->workspaceView();
        QTRY_VERIFY_WITH_TIMEOUT(view->rootObject() && view->rootObject()->isVisible(), QmlWaitMs);
        auto* zoom = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("zoomItem"));
        // Off the start as a first click leaves it.
        QMetaObject::invokeMethod(zoom, "leaveStart");
        zoom->setPosition(QPointF(0, 100));
        zoom->setSize(QSizeF(128, 80));
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int steps = stack->index();
        const int widgets = page->rowCount();

        // "Add widget": a slider, then it follows the pointer until a click places it.
        answer<TouchpanelAddWidgetDialog>([](TouchpanelAddWidgetDialog* dialog) {
            auto* type = dialog->findChild<QComboBox*>(QStringLiteral("typeComboBox"));
            const int row = type->findData(int(TpWidget::Slider), Qt::UserRole + 1);
            QTest::keyClick(type, Qt::Key_Home);
            for (int i = 0; i < row; ++i)
                QTest::keyClick(type, Qt::Key_Down);
        });
        auto* toolBar = tab->findChild<QToolBar*>();
        QVERIFY(toolBar);
        QWidget* addButton = toolBar->widgetForAction(tab->toolActions().at(0));
        QVERIFY(addButton);
        QTest::mouseClick(addButton, Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        TpWorkspace* workspace = tab->workspace();
        QCOMPARE(workspace->state(), QStringLiteral("addingWidget"));
        QCOMPARE(workspace->virtualPage()->rowCount(), 1);
        click(view, workspacePoint(view, QPointF(600, 600)));
        QTRY_COMPARE_WITH_TIMEOUT(page->rowCount(), widgets + 1, QmlWaitMs);
        QCOMPARE(page->widgetAt(widgets)->widgetType(), TpWidget::Slider);
        QCOMPARE(stack->index(), steps + 1);
        stack->undo();
        QCOMPARE(page->rowCount(), widgets);

        // F2 on the selected button: three pixels right, one undo step.
        click(view, workspacePoint(view, QPointF(100, 60)));
        QTRY_COMPARE_WITH_TIMEOUT(page->selectedWidgetCount(), 1, QmlWaitMs);
        const QSharedPointer<TpWidget> button = page->selectedWidgets().first();
        answer<TouchpanelEditWidgetDialog>([](TouchpanelEditWidgetDialog* dialog) {
            auto* x = dialog->findChild<QSpinBox*>(QStringLiteral("xSpinBox"));
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(x, Qt::Key_Up);
        });
        // The add dialog took the activation; F2 belongs to the workspace when it has focus.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, QmlWaitMs));
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), QmlWaitMs);
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(button->x(), 43);
        QCOMPARE(stack->index(), steps + 1);
        stack->undo();
        QCOMPARE(button->x(), 40);
        page->deselectAllWidgets();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // The library dock: a new library widget, without action and position, then its edit.
        TouchpanelLibraryWidget* library = tab->libraryWidget();
        TouchpanelLibraryModel* libraryModel = TouchpanelLibraryModel::getInstance();
        const int entries = libraryModel->widgets().size();
        answer<TouchpanelAddWidgetDialog>([](TouchpanelAddWidgetDialog* dialog) {
            QVERIFY(!dialog->findChild<QGroupBox*>(QStringLiteral("actionGroupBox"))->isVisible());
            QVERIFY(!dialog->findChild<QGroupBox*>(QStringLiteral("positionGroupBox"))->isVisible());
        });
        library->addNewWidgetAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(libraryModel->widgets().size(), entries + 1);
        QSharedPointer<TpLibWidget> entry;
        for (const QSharedPointer<TpLibWidget>& candidate : libraryModel->widgets()) {
            if (candidate->editable() && candidate->widget()->widgetType() == TpWidget::Button
                && candidate->widget()->width() == 250)
                entry = candidate;
        }
        QVERIFY(entry);
        library->libraryView()->libraryItem()->setSelectedWidget(entry);
        answer<TouchpanelEditWidgetDialog>([](TouchpanelEditWidgetDialog* dialog) {
            QTest::keyClick(dialog->findChild<QSpinBox*>(QStringLiteral("widthSpinBox")), Qt::Key_Up);
        });
        library->editSelectedWidgetAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(entry->widget()->width(), 251);
        QVERIFY(libraryModel->modified());
        libraryModel->removeWidget(entry);
    }

    // The edit widget dialog's preview strip opens the look dialog of a state; with "The same
    // text in all states" the new label reaches both looks of the button, and the whole edit
    // is one undo step that undo takes back.
    void lookDialogFromTheEditDialog()
    {
        Nolvex_Designer window;
        window.resize(2400, 1400);
        window.show();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*built);
        Project* project = built.release();
        window.projectReadOk(project, QString());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, QmlWaitMs));
        auto* tab = window.findChild<TouchpanelTab*>();
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Touchpanel);
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        TpWorkspaceQuickWidget* view = tab->workspaceView();
        QTRY_VERIFY_WITH_TIMEOUT(view->rootObject() && view->rootObject()->isVisible(), QmlWaitMs);
        auto* zoom = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("zoomItem"));
        // Off the start as a first click leaves it.
        QMetaObject::invokeMethod(zoom, "leaveStart");
        zoom->setPosition(QPointF(0, 100));
        zoom->setSize(QSizeF(128, 80));
        const QStringList before = ProjectSnapshot::take(*project);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int steps = stack->index();

        click(view, workspacePoint(view, QPointF(100, 60)));
        QTRY_COMPARE_WITH_TIMEOUT(page->selectedWidgetCount(), 1, QmlWaitMs);
        const QSharedPointer<TpWidget> button = page->selectedWidgets().first();
        QCOMPARE(button->widgetType(), TpWidget::Button);
        answer<TouchpanelEditWidgetDialog>([](TouchpanelEditWidgetDialog* dialog) {
            TpItemPreviewContainer* strip = dialog->form()->previewContainer();
            nvtest::whenModalShown<TpWidgetItemEditDialog>([](TpWidgetItemEditDialog* look) {
                QVERIFY(look);
                FontTextEdit* text = look->textEditor()->textEdit();
                text->setFocus();
                QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(text, QStringLiteral("Lights"));
                QCheckBox* same = look->textEditor()->theSameTextCheckBox();
                QTest::mouseClick(same, Qt::LeftButton, {}, QPoint(5, same->height() / 2));
                QTest::mouseClick(look->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(strip->itemsPreview().at(0)->editButton(), Qt::LeftButton);
            QVERIFY(nvtest::modalHandled());
        });
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, QmlWaitMs));
        view->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), QmlWaitMs);
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY(nvtest::modalHandled());
        const QList<TpWidgetItem*> looks = button->widgetItems();
        for (TpWidgetItem* look : looks)
            QCOMPARE(static_cast<TpItemRectangle*>(look)->label()->text(), QStringLiteral("Lights"));
        QCOMPARE(stack->index(), steps + 1);
        stack->undo();
        page->deselectAllWidgets();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // Preview from the tab's tool bar: a click on the colour picker opens its editor over
    // the page; back to Edit it closes, and the project is as it was.
    void previewModeThroughTheWindow()
    {
        Nolvex_Designer window;
        window.resize(2400, 1400);
        window.show();
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*built);
        Project* project = built.release();
        window.projectReadOk(project, QString());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, QmlWaitMs));
        auto* tab = window.findChild<TouchpanelTab*>();
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Touchpanel);
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        TpWorkspaceQuickWidget* view = tab->workspaceView();
        QTRY_VERIFY_WITH_TIMEOUT(view->rootObject() && view->rootObject()->isVisible(), QmlWaitMs);
        auto* zoom = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("zoomItem"));
        // Off the start as a first click leaves it.
        QMetaObject::invokeMethod(zoom, "leaveStart");
        zoom->setPosition(QPointF(0, 100));
        zoom->setSize(QSizeF(128, 80));
        const QStringList before = ProjectSnapshot::take(*project);

        // The mode selector of the tab's tool bar (the window may leave the bar too little
        // room to show it; the keys reach it either way).
        QComboBox* mode = tab->modeCombo();
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Down);
        QCOMPARE(mode->currentText(), QStringLiteral("Preview"));
        QCOMPARE(tab->workspace()->mode(), TpWorkspace::PreviewMode);

        // The colour picker sits at (500, 320, 260, 200).
        auto* loader = view->rootObject()->findChild<QQuickItem*>(QStringLiteral("colorPickerEditorLoader"));
        QVERIFY(loader);
        const QPoint point = workspacePoint(view, QPointF(630, 450));
        QVERIFY(view->rect().contains(point));
        click(view, point);
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("active").toBool(), QmlWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(view->rootObject()->findChild<QQuickItem*>(QStringLiteral("colorPickerEditor")), QmlWaitMs);

        QTest::keyClick(mode, Qt::Key_Up);
        QCOMPARE(tab->workspace()->mode(), TpWorkspace::EditMode);
        QVERIFY(!loader->property("active").toBool());
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

NV_TEST_MAIN(TestWindowTouchpanel)
#include "tst_windowtouchpanel.moc"
