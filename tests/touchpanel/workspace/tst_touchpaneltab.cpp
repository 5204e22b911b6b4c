// The touch-panel tab over the fixture project: configurations, the workspace (drops,
// keys, frame drags and handles, menus) and the parameters panel, each edit an undo
// command that undo reverts to an equal project.

#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbook.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tptimer.h"
#include "model/touchpanel/tptimeredititem.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/workspace/touchpaneltabfixture.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace tabtest;

namespace {

// The mouse areas that would take a click, inside a page rectangle, top to bottom.
QList<QQuickItem*> clickAreas(QQuickItem* root, QQuickItem* page, const QRectF& pageRect)
{
    QList<QQuickItem*> areas;
    for (QQuickItem* item : descendants(root)) {
        if (!item->inherits("QQuickMouseArea") || !item->isVisible() || !item->isEnabled())
            continue;
        const QPointF centre = page->mapFromItem(item, QPointF(item->width() / 2, item->height() / 2));
        if (pageRect.contains(centre))
            areas.append(item);
    }
    const auto top = [page](QQuickItem* item) { return page->mapFromItem(item, QPointF()).y(); };
    std::sort(areas.begin(), areas.end(), [top](QQuickItem* a, QQuickItem* b) { return top(a) < top(b); });
    // A look drawn twice, one copy over the other, counts once.
    areas.erase(std::unique(areas.begin(), areas.end(),
                            [top](QQuickItem* a, QQuickItem* b) { return qAbs(top(a) - top(b)) < 0.5; }),
                areas.end());
    return areas;
}

QPointF pageCentre(QQuickItem* page, QQuickItem* item)
{
    return page->mapFromItem(item, QPointF(item->width() / 2, item->height() / 2));
}

// The widgets it watches, in the order they are shown.
class ShowOrder : public QObject
{
public:
    QList<QObject*> shown;
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown.append(watched);
        return false;
    }
};

// Calls back when the widget it filters is shown.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(std::function<void()> shown)
        : m_shown(std::move(shown))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

QList<QQuickItem*> pictures(QQuickItem* root)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> items = {root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        if (item->inherits("QQuickImageBase") && item->property("source").toUrl().scheme() == QLatin1String("image"))
            found.append(item);
        items.append(item->childItems());
    }
    return found;
}

int picturesOnPage(QQuickItem* root) { return pictures(root).size(); }

bool picturesLoading(QQuickItem* root)
{
    const QList<QQuickItem*> found = pictures(root);
    return std::any_of(found.begin(), found.end(), [](QQuickItem* item) { return item->property("status").toInt() == 2; });
}

bool editorOpen(QQuickItem* loader)
{
    return loader->property("active").toBool() && loader->property("status").toInt() == 1;
}

} // namespace

class TestTouchpanelTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        IconLoader::getInstance()->loadIcons();
        TouchpanelQmlTypes::registerTypes();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void init() { ScriptedPrompts::install(); }

    // Made ahead, the views come over several turns of the event loop, none in the call
    // itself; a tab shown before they are all there makes what the page needs at once and
    // shows its page with it, not a moment later: the page's first render has it visible.
    void viewsMadeAheadAndShownEarly()
    {
        TpBaseQuickWidget::setSamples(0);
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addTouchpanelWidgets(*project);
        const auto made = [](const TouchpanelTab& tab) {
            return int(tab.findChild<TpWorkspaceQuickWidget*>() != nullptr)
                   + int(tab.findChild<TpPageListQuickWidget*>() != nullptr)
                   + int(tab.libraryWidget()->findChild<TpWidgetLibraryQuickWidget*>() != nullptr);
        };
        {
            TouchpanelTab hidden;
            hidden.resize(1600, 1000);
            hidden.setProject(project.get());
            hidden.makeViewsAhead();
            QCOMPARE(made(hidden), 0);
            QTRY_COMPARE(made(hidden), 3);
            QVERIFY(!hidden.isVisible());
            QCOMPARE(hidden.workspaceView()->project(), project.get());
        }
        TouchpanelTab tab;
        tab.resize(1600, 1000);
        tab.setProject(project.get());
        tab.makeViewsAhead();
        QTRY_VERIFY(made(tab) >= 1);
        auto* workspaceView = tab.findChild<TpWorkspaceQuickWidget*>();
        QList<bool> pageShownInRender;
        connect(workspaceView->quickWindow(), &QQuickWindow::beforeRendering, workspaceView,
                [&] { pageShownInRender.append(workspaceView->rootObject()->isVisible()); }, Qt::DirectConnection);
        tab.show();
        QVERIFY(!pageShownInRender.isEmpty());
        QVERIFY(!pageShownInRender.contains(false));
        QVERIFY(tab.findChild<TpPageListQuickWidget*>());
        QCOMPARE(tab.currentPageModel()->currentPage(), project->getTpConfigModel()->configAt(0)->pageAt(0));
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QTRY_COMPARE(made(tab), 3);
        QCOMPARE(tab.pageListView()->project(), project.get());
    }

    // Shown before its views have ever rendered, the tab renders the page first; the
    // docks' views come in later turns, the page list and then the library, and the docks
    // keep their sizes meanwhile, so the page is not laid out again when they come.
    void pageFirstThenDocks()
    {
        TpBaseQuickWidget::setSamples(0);
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addTouchpanelWidgets(*project);
        for (const bool madeAhead : {false, true}) {
            TouchpanelTab tab;
            tab.resize(1600, 1000);
            tab.setProject(project.get());
            if (madeAhead) {
                tab.makeViewsAhead();
                QTRY_VERIFY(tab.libraryWidget()->findChild<TpWidgetLibraryQuickWidget*>());
            }
            tab.show();
            auto* workspaceView = tab.findChild<TpWorkspaceQuickWidget*>();
            auto* pageList = tab.findChild<TpPageListQuickWidget*>();
            QVERIFY(workspaceView && pageList);
            QVERIFY(workspaceView->isVisible());
            QVERIFY(workspaceView->quickWindow()->openglContext());
            QVERIFY(!pageList->isVisible());
            QVERIFY(!tab.libraryWidget()->isVisible());
            const QSize page = workspaceView->size();
            const QSize pageListSize = pageList->size();
            const QSize librarySize = tab.libraryWidget()->size();
            QVERIFY(!pageListSize.isEmpty() && !librarySize.isEmpty());
            ShowOrder order;
            order.watch(pageList);
            order.watch(tab.libraryWidget());

            QTRY_VERIFY(tab.libraryWidget()->isVisible());
            QCOMPARE(order.shown, (QList<QObject*>{pageList, tab.libraryWidget()}));
            TpWidgetLibraryQuickWidget* library = tab.libraryWidget()->libraryView();
            QVERIFY(library->isVisible());
            QVERIFY(library->quickWindow()->openglContext());
            QCOMPARE(workspaceView->size(), page);
            QCOMPARE(pageList->size(), pageListSize);
            QCOMPARE(tab.libraryWidget()->size(), librarySize);

            // Rendered once, the views are shown with the page from then on.
            tab.hide();
            tab.show();
            QVERIFY(pageList->isVisible());
            QVERIFY(tab.libraryWidget()->isVisible());
        }
    }

    // The page's pictures come from the texture provider's pool a moment after its first
    // render: the docks wait until a render of the page has them, so the page is whole on
    // the screen before the first dock's view is made.
    void docksWaitForThePagesPictures()
    {
        TpBaseQuickWidget::setSamples(0);
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*project);
        TouchpanelTab tab;
        tab.resize(1600, 1000);
        tab.setProject(project.get());
        tab.configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab.setCurrentConfigIndex(0);
        auto* workspaceView = tab.workspaceView();
        auto* pageList = tab.pageListView();
        int wholeRenders = 0;
        connect(workspaceView->quickWindow(), &QQuickWindow::afterRendering, workspaceView, [&] {
            QQuickItem* root = workspaceView->rootObject();
            wholeRenders += picturesOnPage(root) > 0 && !picturesLoading(root) ? 1 : 0;
        }, Qt::DirectConnection);
        int wholeRendersAtPageList = -1;
        int picturesAtPageList = 0;
        bool loadingAtPageList = true;
        ShowWatch atShow([&] {
            wholeRendersAtPageList = wholeRenders;
            picturesAtPageList = picturesOnPage(workspaceView->rootObject());
            loadingAtPageList = picturesLoading(workspaceView->rootObject());
        });
        pageList->installEventFilter(&atShow);

        tab.show();
        QTRY_VERIFY(pageList->isVisible());
        QVERIFY(picturesAtPageList > 0);
        QVERIFY(!loadingAtPageList);
        QVERIFY(wholeRendersAtPageList >= 1);
    }

    void projectAndConfigurations()
    {
        TabFixture f;
        QCOMPARE(f.tab->configCombo()->count(), f.project->getTpConfigModel()->rowCount());
        QCOMPARE(f.tab->currentPageModel()->currentPage(), f.page);

        // A configuration without pages shows no page at all.
        QSharedPointer<TpConfig> empty(new TpConfig);
        empty->setName(QStringLiteral("Empty"));
        empty->pageListModel()->setPages({});
        f.project->getTpConfigModel()->addConfig(empty);
        QSignalSpy indexes(f.tab.get(), &TouchpanelTab::currentConfigIndexChanged);
        f.tab->configCombo()->setCurrentIndex(f.project->getTpConfigModel()->rowCount() - 1);
        QCOMPARE(indexes.count(), 1);
        QVERIFY(!f.tab->currentPageModel()->currentPage());
        f.tab->configCombo()->setCurrentIndex(0);
        QCOMPARE(f.tab->currentPageModel()->currentPage(), f.page);
        f.project->getTpConfigModel()->removeConfig(empty);

        f.tab->setProject(nullptr);
        QCOMPARE(f.tab->configCombo()->count(), 0);
        QVERIFY(!f.tab->currentPageModel()->currentPage());
        QVERIFY(!f.tab->workspace()->currentPage());
    }

    void libraryDrops()
    {
        TabFixture f;
        QVERIFY(f.ready());
        TpWorkspace* workspace = f.workspace();
        const int rows = f.page->rowCount();
        const QSharedPointer<TpWidget> source = f.page->widgetAt(0);

        // Another process's object, or plain bytes naming an address, are refused.
        QMimeData foreign;
        QByteArray address;
        QDataStream(&address, QIODevice::WriteOnly) << qint64(quintptr(source.data()));
        foreign.setData(QStringLiteral("TpWidget"), address);
        QVERIFY(!workspace->dropLibraryWidget(&foreign, QPointF(10, 10)));
        QCOMPARE(f.page->rowCount(), rows);

        PointerMimeData own;
        own.setPointerData(QStringLiteral("TpWidget"), source.data());
        QVERIFY(workspace->dropLibraryWidget(&own, QPointF(10.7, 20.2)));
        QVERIFY(workspace->dropLibraryWidget(&own, QPointF(-3.5, 5)));
        QCOMPARE(f.page->rowCount(), rows + 2);
        QCOMPARE(f.page->widgetAt(rows)->position(), QPointF(10, 20));
        QCOMPARE(f.page->widgetAt(rows + 1)->position(), QPointF(-3, 5));
        QVERIFY(f.page->widgetAt(rows) != f.page->widgetAt(rows + 1));
        f.undoAllAndCompare();
    }

    void keyboardMovesAndRemoval()
    {
        TabFixture f;
        QVERIFY(f.ready());
        TpWorkspaceQuickWidget* view = f.view();
        f.click(QPointF(100, 60));
        QTRY_COMPARE(f.page->selectedWidgetCount(), 1);
        const QSharedPointer<TpWidget> button = f.page->selectedWidgets().first();
        view->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(button->position(), QPointF(44, 41));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(f.page->widgetIndex(button), -1);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(f.page->widgetIndex(button), 0);
        f.undoAllAndCompare();
    }

    // The Parameters panel shows the selected widget, and nothing once it is deleted: its
    // fields are empty and take no value; the widget's undo shows it again.
    void parametersPanelForgetsADeletedWidget()
    {
        TabFixture f;
        QVERIFY(f.ready());
        TpParametersWidget* panel = f.tab->parametersWidget();
        const QList<QSpinBox*> fields = {panel->xSpinBox(), panel->ySpinBox(), panel->widthSpinBox(),
                                         panel->heightSpinBox()};
        f.click(QPointF(100, 60));
        QTRY_COMPARE(f.page->selectedWidgetCount(), 1);
        const QSharedPointer<TpWidget> button = f.page->selectedWidgets().first();
        QCOMPARE(panel->xSpinBox()->text(), QStringLiteral("40 px"));
        QCOMPARE(panel->widthSpinBox()->text(), QStringLiteral("200 px"));
        for (QSpinBox* field : fields)
            QVERIFY(field->isEnabled());

        f.view()->setFocus();
        QTest::keyClick(f.view(), Qt::Key_Delete);
        QCOMPARE(f.page->widgetIndex(button), -1);
        const int steps = UndoStack::getUndoStack()->index();
        for (QSpinBox* field : fields) {
            QCOMPARE(field->text(), QString());
            QVERIFY(!field->isEnabled());
        }
        QCOMPARE(UndoStack::getUndoStack()->index(), steps);

        UndoStack::getUndoStack()->undo();
        QCOMPARE(f.page->widgetIndex(button), 0);
        f.select({0});
        QCOMPARE(panel->xSpinBox()->text(), QStringLiteral("40 px"));
        QVERIFY(panel->xSpinBox()->isEnabled());
        f.undoAllAndCompare();
    }

    void frameDragSnapsToTheGrid_data()
    {
        QTest::addColumn<int>("targetX");
        QTest::addColumn<int>("expectedX");
        QTest::newRow("29 snaps down") << 29 << 20;
        QTest::newRow("30 snaps up") << 30 << 40;
    }

    void frameDragSnapsToTheGrid()
    {
        QFETCH(int, targetX);
        QFETCH(int, expectedX);
        TabFixture f;
        QVERIFY(f.ready());
        f.workspace()->setSnapToGrid(true);
        // The button at (40, 40), grabbed 60 pixels right of its corner.
        f.click(QPointF(100, 60));
        QTRY_COMPARE(f.page->selectedWidgetCount(), 1);
        const QSharedPointer<TpWidget> button = f.page->selectedWidgets().first();
        const int steps = UndoStack::getUndoStack()->index();
        f.press(QPointF(100, 60));
        for (int i = 1; i <= 8; ++i)
            f.move(QPointF(100 + (targetX - 40) * i / 8.0, 60));
        f.release(QPointF(100 + targetX - 40, 60));
        QCOMPARE(button->x(), expectedX);
        QCOMPARE(button->y(), 40);
        QCOMPARE(UndoStack::getUndoStack()->index(), steps + 1);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(button->position(), QPointF(40, 40));
        f.undoAllAndCompare();
    }

    void topLeftHandleResizes()
    {
        TabFixture f;
        QVERIFY(f.ready());
        const QSharedPointer<TpWidget> button = f.page->widgetAt(0);
        f.page->setWidgetRect(0, QRectF(0, 0, 100, 40));
        UndoStack::getUndoStack()->clear();
        f.before = ProjectSnapshot::take(*f.project);
        f.select({ 0 });
        const int steps = UndoStack::getUndoStack()->index();
        // A press and release without moving records nothing.
        f.click(QPointF(0, 0));
        QCOMPARE(UndoStack::getUndoStack()->index(), steps);
        f.press(QPointF(0, 0));
        for (int i = 1; i <= 5; ++i)
            f.move(QPointF(2.0 * i, 1.0 * i));
        f.release(QPointF(10, 5));
        QCOMPARE(button->rect(), QRect(10, 5, 90, 35));
        QCOMPARE(UndoStack::getUndoStack()->index(), steps + 1);

        // Pulled past the opposite edge, the widget keeps one pixel.
        f.press(QPointF(10, 5));
        for (int i = 1; i <= 10; ++i)
            f.move(QPointF(10 + 20.0 * i, 5 + 10.0 * i));
        f.release(QPointF(210, 105));
        QCOMPARE(button->width(), 1);
        QCOMPARE(button->height(), 1);
        f.undoAllAndCompare();
    }

    void parametersPanelAlignsAndDistributes()
    {
        TabFixture f;
        QVERIFY(f.ready());
        TpParametersWidget* panel = f.tab->parametersWidget();
        // Button (40, 40, 200 x 80) and bistable button (280, 40, 200 x 80).
        f.select({ 0, 1 });
        QCOMPARE(panel->xSpinBox()->value(), 280);
        QCOMPARE(panel->widthSpinBox()->value(), 200);
        const int steps = UndoStack::getUndoStack()->index();
        panel->xSpinBox()->setValue(30);
        QCOMPARE(f.page->widgetAt(0)->x(), 30);
        QCOMPARE(f.page->widgetAt(1)->x(), 30);
        QCOMPARE(UndoStack::getUndoStack()->index(), steps + 1);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(f.page->widgetAt(0)->x(), 40);
        QCOMPARE(f.page->widgetAt(1)->x(), 280);

        panel->widthSpinBox()->setValue(0);
        QCOMPARE(f.page->widgetAt(0)->width(), 1);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(f.page->widgetAt(0)->width(), 200);

        // Align the tops to the page, then distribute three horizontally: one step each.
        f.select({ 0, 1, 3 });
        panel->alignmentCombo()->setCurrentIndex(panel->alignmentCombo()->findData(int(TpPage::AlignToPage)));
        const int beforeAlign = UndoStack::getUndoStack()->index();
        QTest::mouseClick(panel->button(QStringLiteral("alignTop")), Qt::LeftButton);
        QCOMPARE(f.page->widgetAt(3)->y(), 0);
        QCOMPARE(UndoStack::getUndoStack()->index(), beforeAlign + 1);
        f.page->setWidgetX(3, 1000);
        QTest::mouseClick(panel->button(QStringLiteral("distributeLeft")), Qt::LeftButton);
        UndoStack::getUndoStack()->undo();
        UndoStack::getUndoStack()->undo();
        QCOMPARE(f.page->widgetAt(0)->y(), 40);
        f.page->setWidgetX(3, 800);
        f.undoAllAndCompare();
    }

    // The frame menu's duplicate and order entries, and the workspace menu's alignment,
    // are undo steps; cancelling "Copy widget to library" adds nothing.
    void menusRecordUndoSteps()
    {
        TabFixture f;
        QVERIFY(f.ready());
        auto* prompts = ScriptedPrompts::install();
        QQuickItem* frameItem = findItem(f.view()->rootObject(), QStringLiteral("frame0"));
        auto* frame = qobject_cast<SelectedWidgetFrame*>(frameItem);
        QVERIFY(frame);
        const auto entry = [](QMenu* menu, const QString& text) -> QAction* {
            for (QAction* action : menu->actions()) {
                if (action->text() == text)
                    return action;
                if (action->menu())
                    for (QAction* inner : action->menu()->actions())
                        if (inner->text() == text)
                            return inner;
            }
            return nullptr;
        };
        QUndoStack* stack = UndoStack::getUndoStack();
        const QSharedPointer<TpWidget> button = f.page->widgetAt(0);
        const int rows = f.page->rowCount();
        f.page->setWidgetY(1, 100);
        f.before = ProjectSnapshot::take(*f.project);
        f.select({ 0, 1 });

        std::unique_ptr<QMenu> menu(frame->createMenu(0));
        QVERIFY(!entry(menu.get(), QStringLiteral("Move widget to page"))->isEnabled());
        entry(menu.get(), QStringLiteral("Duplicate"))->trigger();
        QCOMPARE(f.page->rowCount(), rows + 2);
        QCOMPARE(f.page->widgetAt(rows)->position(), button->position() + QPointF(10, 10));
        stack->undo();
        QCOMPARE(f.page->rowCount(), rows);

        entry(menu.get(), QStringLiteral("Move up"))->trigger();
        QCOMPARE(f.page->widgetIndex(button), 1);
        stack->undo();
        QCOMPARE(f.page->widgetIndex(button), 0);

        const int libraryRows = TouchpanelLibraryModel::getInstance()->widgets().size();
        prompts->texts.enqueue(QString());
        entry(menu.get(), QStringLiteral("Copy widget to library"))->trigger();
        QCOMPARE(TouchpanelLibraryModel::getInstance()->widgets().size(), libraryRows);

        const int steps = stack->index();
        std::unique_ptr<QMenu> pageMenu(f.workspace()->createContextMenu(QPointF(), f.page));
        entry(pageMenu.get(), QStringLiteral("Align top"))->trigger();
        QCOMPARE(button->y(), 100);
        QCOMPARE(stack->index(), steps + 1);
        stack->undo();
        QCOMPARE(button->y(), 40);

        // Spacings below a pixel are refused.
        f.workspace()->setHorizotnalGridSpacing(0);
        f.workspace()->setVerticalGridSpacing(-5);
        QCOMPARE(f.workspace()->horizontalGridSpacing(), 20);
        QCOMPARE(f.workspace()->verticalGridSpacing(), 20);
        f.undoAllAndCompare();
    }

    // The page keeps to the middle of the workspace while it changes size, until the pointer
    // first comes in; from then on it stays where it is. Meanwhile it takes the size that
    // fits the workspace at once (a tab shown at another size than it was drawn at), not
    // the old size first and then gliding.
    void pageLeavesTheCentreWhenThePointerComesIn()
    {
        TabFixture f;
        QQuickItem* zoom = f.pageAtTheStart();
        QVERIFY(zoom);
        QCOMPARE(zoom->state(), QStringLiteral("initState"));
        const auto centred = [zoom] {
            return qAbs(zoom->x() + zoom->width() / 2 - zoom->parentItem()->width() / 2) < 1;
        };
        QVERIFY(centred());
        const int width = f.view()->width();
        const qreal wide = zoom->width();
        f.tab->resize(f.tab->width() - 1700, f.tab->height());
        QTRY_VERIFY(f.view()->width() < width);
        const QQuickItem* container = zoom->parentItem();
        const qreal fitting = qMin(container->width() * 0.95, container->height() * 0.95 * 1024 / 640);
        QVERIFY2(fitting < wide - 50, qPrintable(QString::number(fitting)));
        QVERIFY2(qAbs(zoom->width() - fitting) < 1, qPrintable(QString::number(zoom->width())));
        QVERIFY(qAbs(zoom->height() - fitting * 640 / 1024) < 1);
        QTRY_VERIFY(centred());

        sendMouse(f.view()->quickWindow(), QEvent::MouseMove, QPoint(20, 200), Qt::NoButton, Qt::NoButton);
        QTRY_COMPARE(zoom->state(), QString());
        const QPointF position = zoom->position();
        f.tab->resize(f.tab->width() + 1700, f.tab->height());
        QTRY_VERIFY(f.view()->width() >= width);
        QCoreApplication::processEvents();
        QCOMPARE(zoom->position(), position);
        QVERIFY(!centred());
    }

    // The first click or drag on the page leaves the page where it is: the widget under
    // the pointer stays under it.
    void firstClickLeavesThePageWhereItIs_data()
    {
        QTest::addColumn<bool>("drag");
        QTest::newRow("click") << false;
        QTest::newRow("drag") << true;
    }

    void firstClickLeavesThePageWhereItIs()
    {
        QFETCH(bool, drag);
        TabFixture f;
        QQuickItem* zoom = f.pageAtTheStart();
        QVERIFY(zoom);
        QCOMPARE(zoom->state(), QStringLiteral("initState"));
        QQuickWindow* window = f.view()->quickWindow();
        const QRectF shown(zoom->mapToScene(QPointF(0, 0)), zoom->size());
        // The button (40, 40, 200 x 80) under the pointer, as the user sees it.
        const QPoint point = f.at(QPointF(100, 60));
        sendMouse(window, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
        if (drag)
            sendMouse(window, QEvent::MouseMove, point + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        sendMouse(window, QEvent::MouseButtonRelease, drag ? point + QPoint(30, 20) : point, Qt::LeftButton,
                  Qt::NoButton);
        QTRY_COMPARE(zoom->state(), QString());
        // Past any glide.
        QTest::qWait(400);
        const QRectF now(zoom->mapToScene(QPointF(0, 0)), zoom->size());
        QVERIFY2(qAbs(now.x() - shown.x()) < 0.5 && qAbs(now.y() - shown.y()) < 0.5
                     && qAbs(now.width() - shown.width()) < 0.5,
                 qPrintable(QStringLiteral("%1,%2 %3 wide, was %4,%5 %6 wide")
                                .arg(now.x()).arg(now.y()).arg(now.width())
                                .arg(shown.x()).arg(shown.y()).arg(shown.width())));
    }

    // Zooming and centring glide to their end over a quarter second, and zooms given while
    // one glides add up in full; the pad's moves follow at once.
    void zoomAndCentreGlide()
    {
        // A glide lasts a quarter second, but on a loaded machine its frames come slowly; the
        // bound only keeps a broken glide from hanging.
        constexpr int GlideBoundMs = 60000;
        TabFixture f;
        f.tab->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.tab.get()));
        QTRY_VERIFY(f.view()->rootObject() && f.view()->rootObject()->isVisible());
        QQuickWindow* window = f.view()->quickWindow();
        QQuickItem* zoom = findItem(f.view()->rootObject(), QStringLiteral("zoomItem"));
        QQuickItem* pad = findItem(f.view()->rootObject(), QStringLiteral("navigationPad"));
        QVERIFY(zoom && pad);
        const auto button = [pad](const char* icon) -> QQuickItem* {
            for (QQuickItem* child : pad->childItems()) {
                if (child->property("icon").toString() == QLatin1String(icon))
                    return child;
            }
            return nullptr;
        };
        const auto centreOf = [](QQuickItem* item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        const auto press = [&](const char* icon) {
            QQuickItem* item = button(icon);
            QVERIFY2(item, icon);
            sendMouse(window, QEvent::MouseButtonPress, centreOf(item), Qt::LeftButton, Qt::LeftButton);
        };
        const auto release = [&](const char* icon) {
            sendMouse(window, QEvent::MouseButtonRelease, centreOf(button(icon)), Qt::LeftButton, Qt::NoButton);
        };
        sendMouse(window, QEvent::MouseMove, QPoint(20, 200), Qt::NoButton, Qt::NoButton);
        QTRY_COMPARE(zoom->state(), QString());
        const qreal width = zoom->width();

        // Zoom in: on its way, not there at once.
        press("nav_zoomin");
        release("nav_zoomin");
        QVERIFY2(zoom->width() < width * 1.1 - 1, qPrintable(QString::number(zoom->width())));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(zoom->width() - width * 1.1) < 0.5, GlideBoundMs);
        // Two zooms at once: the second starts where the first ends.
        press("nav_zoomin");
        release("nav_zoomin");
        press("nav_zoomin");
        release("nav_zoomin");
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(zoom->width() - width * 1.1 * 1.1 * 1.1) < 1,
                                  qPrintable(QString::number(zoom->width())), GlideBoundMs);

        // A move of the pad: the page follows at once, by whole steps of 20 pixels.
        const auto gliding = [zoom](const char* behavior) {
            auto* animation = qvariant_cast<QObject*>(
                qvariant_cast<QObject*>(zoom->property(behavior))->property("animation"));
            return animation->property("running").toBool();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!gliding("xBehaviorId") && !gliding("yBehaviorId"), GlideBoundMs);
        const qreal x = zoom->x();
        press("nav_rt");
        QTRY_VERIFY(zoom->x() > x);
        release("nav_rt");
        const qreal moved = zoom->x() - x;
        QVERIFY2(qAbs(moved / 20 - qRound(moved / 20)) < 0.001, qPrintable(QString::number(moved)));

        // The centre: back to 1024 x 640 in the middle, gliding there.
        press("nav_center");
        release("nav_center");
        QVERIFY(zoom->width() > 1025);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(zoom->width() - 1024) < 0.5, GlideBoundMs);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(zoom->x() + zoom->width() / 2 - zoom->parentItem()->width() / 2) < 1,
                                 GlideBoundMs);
    }

    // The wireframe switch: with its slot on the quick window's before-rendering signal,
    // toggling steps from filled drawing to points, lines and back to filled.
    void renderModeToggle()
    {
        TabFixture f(true);
        QVERIFY(f.ready());
        TpWorkspaceQuickWidget* view = f.view();
        QVERIFY(connect(view->quickWindow(), SIGNAL(beforeRendering()), view, SLOT(beforeRendering()), Qt::DirectConnection));
        // Page background between the widgets, off the grid lines.
        const QPoint point = f.at(QPointF(625, 305));
        const QColor background = f.page->backgroundColor();
        const auto pixel = [view, point] { return view->grabFramebuffer().pixelColor(point); };
        QVERIFY2(tptest::closeTo(pixel(), background, 8), qPrintable(tptest::describe(pixel())));
        QVERIFY(QMetaObject::invokeMethod(view, "toggleRenderMode"));
        QVERIFY(QMetaObject::invokeMethod(view, "toggleRenderMode"));
        // Lines only: the background rectangle is an outline, its inside shows what lies below.
        QVERIFY2(!tptest::closeTo(pixel(), background, 8), qPrintable(tptest::describe(pixel())));
        QVERIFY(QMetaObject::invokeMethod(view, "toggleRenderMode"));
        QVERIFY2(tptest::closeTo(pixel(), background, 8), qPrintable(tptest::describe(pixel())));
    }

    // In preview mode the timer, the colour picker and the log book open their panel
    // editors over the page, each on a copy of its look; Escape, the editors' own buttons
    // and a change of mode close them, and nothing reaches the project.
    void previewModeEditors()
    {
        TabFixture f;
        QVERIFY(f.ready());
        QQuickItem* root = f.view()->rootObject();
        QQuickItem* page = findItem(root, QStringLiteral("gridTargetItem"));
        QQuickItem* timerLoader = findItem(root, QStringLiteral("timerEditorLoader"));
        QQuickItem* colourLoader = findItem(root, QStringLiteral("colorPickerEditorLoader"));
        QQuickItem* logBookLoader = findItem(root, QStringLiteral("logBookEditorLoader"));
        QVERIFY(page && timerLoader && colourLoader && logBookLoader);
        const int steps = UndoStack::getUndoStack()->index();
        const QRectF timerRect(40, 320, 420, 440);
        const QSharedPointer<TpWidget> timerWidget = f.page->widgetAt(7);
        const QSharedPointer<TpWidget> pickerWidget = f.page->widgetAt(8);
        QCOMPARE(timerWidget->rect(), timerRect.toRect());
        QCOMPARE(timerWidget->widgetType(), TpWidget::Timer);
        QCOMPARE(pickerWidget->widgetType(), TpWidget::ColorPicker);

        // In edit mode a click on a timer section selects the timer and opens nothing.
        const QList<QQuickItem*> sections = clickAreas(findItem(root, QStringLiteral("pageView")), page, timerRect);
        QVERIFY2(sections.size() >= 2, "the timer shows its sections");
        const QPointF daysOfWeek = pageCentre(page, sections.at(1));
        f.click(daysOfWeek);
        QTRY_COMPARE(f.page->selectedWidgetCount(), 1);
        QVERIFY(!timerLoader->property("active").toBool());

        f.tab->modeCombo()->setCurrentIndex(1);
        QCOMPARE(f.workspace()->mode(), TpWorkspace::PreviewMode);

        // The keys still act on the widget selected before the switch; F2 edits nothing.
        QCOMPARE(f.page->selectedWidgets().first(), timerWidget);
        bool dialogShown = false;
        QTimer::singleShot(0, f.tab.get(), [&dialogShown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        f.view()->setFocus();
        QTest::keyClick(f.view(), Qt::Key_F2);
        QCoreApplication::processEvents();
        QVERIFY(!dialogShown);
        QTest::keyClick(f.view(), Qt::Key_Right);
        QCOMPARE(timerWidget->x(), 41);
        UndoStack::getUndoStack()->undo();
        QCOMPARE(timerWidget->x(), 40);

        // The second section opens the timer editor at its page.
        f.click(daysOfWeek);
        QTRY_VERIFY(editorOpen(timerLoader));
        QCOMPARE(timerLoader->property("timerEditMode").toInt(), 1);
        auto* timerCopy = timerLoader->property("editItem").value<TpTimerEditItem*>();
        TpTimerEditItem* timerLook = timerWidget.dynamicCast<TpTimer>()->editItem();
        QVERIFY(timerCopy && timerCopy != timerLook);
        QCOMPARE(timerCopy->label()->text(), QStringLiteral("Garden lights"));
        QCOMPARE(timerCopy->buttonColor(), timerLook->buttonColor());
        QQuickItem* timerEditor = findItem(root, QStringLiteral("timerEditor"));
        QVERIFY(timerEditor && timerEditor->isVisible());
        QCOMPARE(timerEditor->property("timerMode").toInt(), 1);

        // A click on the editor where it has no control stays off the page: the log book
        // beneath does not open.
        const QPointF overLogBook(1220, 400);
        f.click(overLogBook);
        QVERIFY(!logBookLoader->property("active").toBool());
        QVERIFY(editorOpen(timerLoader));

        f.view()->setFocus();
        QTest::keyClick(f.view(), Qt::Key_Escape);
        QVERIFY(!timerLoader->property("active").toBool());

        // The colour picker: a copy of its dialog look; its cancel button closes it.
        f.click(QPointF(630, 450));
        QTRY_VERIFY(editorOpen(colourLoader));
        auto* colourCopy = colourLoader->property("editItem").value<TpColorPickerEditItem*>();
        TpColorPickerEditItem* colourLook = pickerWidget.dynamicCast<TpColorPicker>()->editItem();
        QVERIFY(colourCopy && colourCopy != colourLook);
        QCOMPARE(colourCopy->label()->text(), QStringLiteral("Mood colour"));
        QCOMPARE(colourCopy->background()->color(), colourLook->background()->color());
        QQuickItem* colourEditor = findItem(root, QStringLiteral("colorPickerEditor"));
        QVERIFY(colourEditor);
        // Its backing area keeps a click on empty editor space from the page beneath.
        f.click(overLogBook);
        QVERIFY(editorOpen(colourLoader));
        QVERIFY(!logBookLoader->property("active").toBool());
        const QList<QQuickItem*> colourAreas = clickAreas(colourEditor, page, QRectF(0, 600, 400, 200));
        QVERIFY2(!colourAreas.isEmpty(), "the cancel button sits at the bottom left");
        f.click(pageCentre(page, colourAreas.first()));
        QTRY_VERIFY(!colourLoader->property("active").toBool());
        f.click(QPointF(630, 450));
        QTRY_VERIFY(editorOpen(colourLoader));
        f.view()->setFocus();
        QTest::keyClick(f.view(), Qt::Key_Escape);
        QVERIFY(!colourLoader->property("active").toBool());

        // The log book: its full view, named after the preview; Escape leaves it open, its
        // close icon at the top right closes it.
        f.click(QPointF(1000, 500));
        QTRY_VERIFY(editorOpen(logBookLoader));
        auto* logCopy = logBookLoader->property("editItem").value<TpLogBookFullItem*>();
        QVERIFY(logCopy);
        QCOMPARE(logCopy->nameLabel()->text(), QStringLiteral("Events"));
        QCOMPARE(logCopy->fontSize(), 20);
        // Named on the copy only: the widget's own look is left as it was.
        TpLogBookFullItem* logLook = f.page->widgetAt(9).dynamicCast<TpLogBook>()->logBookFullItem();
        QVERIFY(logCopy != logLook);
        QVERIFY(logLook->nameLabel()->text() != QLatin1String("Events"));
        f.view()->setFocus();
        QTest::keyClick(f.view(), Qt::Key_Escape);
        QVERIFY(editorOpen(logBookLoader));
        QQuickItem* logEditor = findItem(root, QStringLiteral("logBookEditor"));
        QVERIFY(logEditor);
        const QList<QQuickItem*> topBar = clickAreas(logEditor, page, QRectF(1100, 0, 180, 100));
        QVERIFY2(!topBar.isEmpty(), "the close icon sits at the top right");
        f.click(pageCentre(page, topBar.first()));
        QTRY_VERIFY(!logBookLoader->property("active").toBool());

        // Back to edit mode with an editor open: it closes.
        f.click(daysOfWeek);
        QTRY_VERIFY(editorOpen(timerLoader));
        f.tab->modeCombo()->setCurrentIndex(0);
        QVERIFY(!timerLoader->property("active").toBool());
        QVERIFY(!colourLoader->property("active").toBool());
        QVERIFY(!logBookLoader->property("active").toBool());

        QCOMPARE(UndoStack::getUndoStack()->index(), steps);
        f.undoAllAndCompare();
    }

};

NV_TEST_MAIN(TestTouchpanelTab)
#include "tst_touchpaneltab.moc"
