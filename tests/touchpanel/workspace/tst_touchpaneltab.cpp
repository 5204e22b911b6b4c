// The touch-panel tab over the fixture project: configurations, the workspace (drops,
// keys, frame drags and handles), the parameters panel and the page list, each edit an
// undo command that undo reverts to an equal project.

#include "editing/pointermimedata.h"
#include "effects/colorview.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "touchpanel/model/touchpanelconfiglistmodel.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpconfigfilterproxymodel.h"
#include "touchpanel/model/tpcurrentpagemodel.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/model/tppagelistmodel.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "touchpanel/workspace/selectedwidgetframe.h"
#include "touchpanel/workspace/touchpanelpagepermissionsdialog.h"
#include "touchpanel/workspace/touchpanelpagepropertiesdialog.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tpconfigcombobox.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tppagelistview.h"
#include "touchpanel/workspace/tppagepreviewdroparea.h"
#include "touchpanel/workspace/tpparameterswidget.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

QList<QQuickItem*> descendants(QQuickItem* root)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems()) {
        items.append(child);
        items += descendants(child);
    }
    return items;
}

QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    for (QQuickItem* item : descendants(root)) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

// Mouse events into the workspace's scene at page points, as the pointer makes them.
void sendMouse(QQuickWindow* window, QEvent::Type type, const QPoint& scene, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, scene, scene, window->mapToGlobal(scene), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// The tab over a fresh fixture project whose touch-panel page holds the ten widget types,
// with that page current.
struct TabFixture
{
    std::unique_ptr<Project> project;
    QSharedPointer<TpPage> page;
    std::unique_ptr<TouchpanelTab> tab;
    QStringList before;

    TabFixture()
    {
        project = ProjectFixture::build(QStringLiteral("NV515"));
        page = ProjectFixture::addTouchpanelWidgets(*project);
        before = ProjectSnapshot::take(*project);
        tab = std::make_unique<TouchpanelTab>();
        // Wide enough to show the page at zoom 1 beside the docks.
        tab->resize(2300, 1300);
        tab->setProject(project.get());
        tab->configProxyModel()->currentConfigPtr()->setCurrentPage(page);
        tab->setCurrentConfigIndex(0);
        tab->show();
    }

    ~TabFixture()
    {
        tab.reset();
        UndoStack::getUndoStack()->clear();
    }

    TpWorkspace* workspace() const { return tab->workspace(); }
    TpWorkspaceQuickWidget* view() const { return tab->workspaceView(); }

    // The whole page in sight: the zoom item leaves the centre and fills the view's width.
    bool ready() const
    {
        tab->activateWindow();
        if (!QTest::qWaitForWindowActive(tab.get()) || !view()->rootObject()
            || !QTest::qWaitFor([this] { return view()->rootObject()->isVisible(); }, 5000))
            return false;
        QQuickItem* zoom = findItem(view()->rootObject(), QStringLiteral("zoomItem"));
        zoom->setState(QString());
        zoom->setPosition(QPointF(5, 5));
        zoom->setSize(QSizeF(1280, 800));
        return view()->width() >= 1290 && view()->height() >= 810;
    }

    QPoint at(QPointF pagePoint) const
    {
        auto* target = findItem(view()->rootObject(), QStringLiteral("gridTargetItem"));
        return target->mapToScene(pagePoint).toPoint();
    }

    void press(QPointF pagePoint) const
    {
        sendMouse(view()->quickWindow(), QEvent::MouseButtonPress, at(pagePoint), Qt::LeftButton, Qt::LeftButton);
    }
    void move(QPointF pagePoint) const
    {
        sendMouse(view()->quickWindow(), QEvent::MouseMove, at(pagePoint), Qt::NoButton, Qt::LeftButton);
    }
    void release(QPointF pagePoint) const
    {
        sendMouse(view()->quickWindow(), QEvent::MouseButtonRelease, at(pagePoint), Qt::LeftButton, Qt::NoButton);
    }
    void click(QPointF pagePoint) const
    {
        press(pagePoint);
        release(pagePoint);
    }

    void select(const QList<int>& rows)
    {
        page->deselectAllWidgets();
        for (int row : rows)
            page->selectWidgetsForRect(QRectF(page->widgetAt(row)->rect()).adjusted(1, 1, -1, -1), false);
    }

    // Undoes everything and checks the project is what it was.
    void undoAllAndCompare()
    {
        QUndoStack* stack = UndoStack::getUndoStack();
        while (stack->canUndo())
            stack->undo();
        page->deselectAllWidgets();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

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
        TpWorkspaceQuickWidget* view = f.view();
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
        TpWorkspaceQuickWidget* view = f.view();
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

    void pageListAddsRenamesAndMoves()
    {
        TabFixture f;
        auto* prompts = ScriptedPrompts::install();
        TpConfig* config = f.tab->configProxyModel()->currentConfigPtr();
        TpPageListModel* pages = config->pageListModel();
        QQuickItem* root = f.tab->pageListView()->rootObject();
        QVERIFY(root);
        auto* list = qobject_cast<TpPageListView*>(root);
        QVERIFY(list);
        const int count = pages->rowCount();

        prompts->texts.enqueue(QStringLiteral("B"));
        prompts->texts.enqueue(QString());  // cancelled: nothing added
        prompts->texts.enqueue(QStringLiteral("C"));
        prompts->texts.enqueue(QStringLiteral("D"));
        list->addEmptyPage();
        list->addEmptyPage();
        list->addEmptyPage();
        list->addEmptyPage();
        QCOMPARE(pages->rowCount(), count + 3);
        prompts->texts.enqueue(QStringLiteral("A"));
        list->runMenuEntry(TpPageListView::RenamePage, 0);
        QCOMPARE(pages->pageAt(0)->name(), QStringLiteral("A"));

        const auto names = [pages] {
            QStringList n;
            for (int i = 0; i < pages->rowCount(); ++i)
                n << pages->pageAt(i)->name();
            return n.join(QLatin1Char(' '));
        };
        QVERIFY2(names().endsWith(QStringLiteral("B C D")), qPrintable(names()));

        // B dropped behind D is one undo step.
        list->movePage(count, count + 3);
        QVERIFY2(names().endsWith(QStringLiteral("C D B")), qPrintable(names()));
        UndoStack::getUndoStack()->undo();
        QVERIFY2(names().endsWith(QStringLiteral("B C D")), qPrintable(names()));

        list->runMenuEntry(TpPageListView::SetStartUp, count + 1);
        QCOMPARE(pages->startUpPageIndex(), count + 1);
        f.undoAllAndCompare();
    }

    // Users 0 and 2 allowed; ticking user 1 and OK stores all three in the project's
    // order, one undo step; Cancel changes nothing.
    void pagePermissions()
    {
        TabFixture f;
        QSharedPointer<SystemSettings> settings = f.project->getSystemSettings();
        while (settings->getUsers().size() < 3)
            settings->addUser(QSharedPointer<User>(new User(QStringLiteral("extra%1").arg(settings->getUsers().size()), QStringLiteral("pass"))));
        const QList<QSharedPointer<User>> users = settings->getUsers();
        f.page->setUsers({ users.at(2), users.at(0) });
        f.page->setIsPublic(false);
        f.before = ProjectSnapshot::take(*f.project);

        nvtest::whenModalShown<TouchpanelPagePermissionsDialog>([](TouchpanelPagePermissionsDialog* dialog) {
            QAbstractItemModel* model = dialog->table()->model();
            QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
            QVERIFY(dialog->table()->isVisibleTo(dialog));
            const QRect cell = dialog->table()->visualRect(model->index(1, 0));
            QTest::mouseClick(dialog->table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            dialog->accept();
        });
        f.tab->openPagePermissionsDialogFor(f.page);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(f.page->users(), (QList<QSharedPointer<User>>{ users.at(0), users.at(1), users.at(2) }));
        QVERIFY(!f.page->isPublic());

        nvtest::whenModalShown<TouchpanelPagePermissionsDialog>([](TouchpanelPagePermissionsDialog* dialog) {
            dialog->publicCheckBox()->setChecked(true);
            dialog->reject();
        });
        f.tab->openPagePermissionsDialogFor(f.page);
        QVERIFY(!f.page->isPublic());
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

    // "Set to all pages" is one undo step over every page; a file that is no picture is
    // refused with a message.
    void pageBackground()
    {
        TabFixture f;
        auto* prompts = ScriptedPrompts::install();
        TpConfig* config = f.tab->configProxyModel()->currentConfigPtr();
        const QList<QSharedPointer<TpPage>> pages = config->pageListModel()->pages();
        QVERIFY(pages.size() >= 2);
        QFile text(QDir::current().absoluteFilePath(QStringLiteral("notapicture.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just words");
        text.close();

        TouchpanelPagePropertiesDialog dialog(f.page, f.project.get());
        dialog.setPages(pages);
        prompts->fileNames.enqueue(text.fileName());
        dialog.openButton()->click();
        QVERIFY(!dialog.image());
        QCOMPARE(prompts->asked.last().title, QStringLiteral("Background"));

        dialog.colorView()->setColor(QColor(QStringLiteral("#123456")));
        dialog.setToAllPagesCheckBox()->setChecked(true);
        const int steps = UndoStack::getUndoStack()->index();
        dialog.accept();
        QCOMPARE(UndoStack::getUndoStack()->index(), steps + 1);
        for (const QSharedPointer<TpPage>& page : pages)
            QCOMPARE(page->backgroundColor(), QColor(QStringLiteral("#123456")));
        f.undoAllAndCompare();
    }

    // An unused page goes after the question, and comes back with one undo.
    void removeUnusedPage()
    {
        TabFixture f;
        auto* prompts = ScriptedPrompts::install();
        auto* list = qobject_cast<TpPageListView*>(f.tab->pageListView()->rootObject());
        TpPageListModel* pages = f.tab->configProxyModel()->currentConfigPtr()->pageListModel();
        prompts->texts.enqueue(QStringLiteral("Spare"));
        list->addEmptyPage();
        const int count = pages->rowCount();
        const int row = count - 1;
        QCOMPARE(pages->pageAt(row)->name(), QStringLiteral("Spare"));
        prompts->buttons.enqueue(UserPrompts::Cancel);
        list->runMenuEntry(TpPageListView::RemovePage, row);
        QCOMPARE(pages->rowCount(), count);
        prompts->buttons.enqueue(UserPrompts::Ok);
        list->runMenuEntry(TpPageListView::RemovePage, row);
        QCOMPARE(pages->rowCount(), count - 1);
        QCOMPARE(prompts->asked.last().text, QStringLiteral("Are you sure you want to remove selected page?"));
        f.undoAllAndCompare();
    }

    void pageDropTargets_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<QString>("order");
        QTest::newRow("A onto right of C") << 0 << 2 << true << "B C A D";
        QTest::newRow("D onto left of B") << 3 << 1 << false << "A D B C";
        QTest::newRow("B onto left of C") << 1 << 2 << false << "A B C D";
        QTest::newRow("C onto right of B") << 2 << 1 << true << "A B C D";
        QTest::newRow("onto itself") << 1 << 1 << true << "A B C D";
    }

    void pageDropTargets()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(bool, rightHalf);
        QFETCH(QString, order);
        TpPageListModel pages;
        QList<QSharedPointer<TpPage>> list;
        for (const char* name : { "A", "B", "C", "D" }) {
            list.append(QSharedPointer<TpPage>(new TpPage));
            list.last()->setName(QLatin1String(name));
        }
        pages.setPages(list);
        TpPagePreviewDropArea area;
        area.setSize(QSizeF(100, 60));
        area.setPageIndex(onto);
        area.setPageCount(4);
        connect(&area, &TpPagePreviewDropArea::movePage, &pages, &TpPageListModel::movePage);
        QMimeData data;
        data.setData(QStringLiteral("pageIndex"), QByteArray::number(from));
        QDropEvent drop(QPointF(rightHalf ? 75 : 25, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &drop);
        QStringList names;
        for (int i = 0; i < pages.rowCount(); ++i)
            names << pages.pageAt(i)->name();
        QCOMPARE(names.join(QLatin1Char(' ')), order);
    }

    void pageDropRefusesBadData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a number") << QByteArray("x1");
        QTest::newRow("negative") << QByteArray("-1");
        QTest::newRow("past the end") << QByteArray("4");
        QTest::newRow("huge") << QByteArray("99999999999999999999");
    }

    void pageDropRefusesBadData()
    {
        QFETCH(QByteArray, bytes);
        TpPagePreviewDropArea area;
        area.setSize(QSizeF(100, 60));
        area.setPageIndex(1);
        area.setPageCount(4);
        QSignalSpy moves(&area, &TpPagePreviewDropArea::movePage);
        QMimeData data;
        data.setData(QStringLiteral("pageIndex"), bytes);
        QDropEvent drop(QPointF(75, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(moves.count(), 0);
    }
};

QTEST_MAIN(TestTouchpanelTab)
#include "tst_touchpaneltab.moc"
