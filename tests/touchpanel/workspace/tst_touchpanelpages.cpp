// The page list and the page dialogs of the touch-panel tab over the fixture project:
// adding, renaming, moving, start-up, permissions, background and removal as undo
// commands, and the drop rules of the page previews.

#include "support/widgets/contextmenudriver.h"
#include "touchpanel/workspace/touchpanelgridsettingsdialog.h"
#include "touchpanel/workspace/touchpaneltabfixture.h"
#include "support/testregistry.h"

#include <QClipboard>

#include <algorithm>

using namespace tabtest;

// Drives the page list and the page dialogs as a user would, then checks the page model and the
// undo stack. Tests of the tab build their own TabFixture and act through the QML page list, the
// tab's actions or a dialog. Answers to prompts are queued, and handlers for modal dialogs
// registered, before the call that asks for them. The undo stack is shared by the whole process,
// so steps are counted from an index read beforehand, and the tests that edit through commands
// mostly end by undoing everything and comparing with the snapshot in the fixture. The drop tests
// at the end need no tab: they send drop events straight to a preview's drop area.
class TestTouchpanelPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        // Icons, QML types and the project type are process-wide, so they are set once here,
        // before the first test builds a tab.
        IconLoader::getInstance()->loadIcons();
        TouchpanelQmlTypes::registerTypes();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    // Runs before every test and every data row, so scripted prompts are in place even for a test
    // that queues no answers. Tests that do queue some call install() again for the pointer.
    void init() { ScriptedPrompts::install(); }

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
        // The fixture's own pages come first, so the new pages land at count (B), count + 1 (C)
        // and count + 2 (D).
        const int count = pages->rowCount();

        // Each addEmptyPage() below takes one answer, in this order; four calls with one cancelled
        // add three pages.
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

        // Reads the names from the model at each call, so the same lambda serves before the move,
        // after it and after the undo.
        const auto names = [pages] {
            QStringList n;
            for (int i = 0; i < pages->rowCount(); ++i)
                n << pages->pageAt(i)->name();
            return n.join(QLatin1Char(' '));
        };
        // Compares the end only, so the number of pages in the fixture doesn't matter.
        QVERIFY2(names().endsWith(QStringLiteral("B C D")), qPrintable(names()));

        // B dropped behind D is one undo step.
        list->movePage(count, count + 3);
        // The target of a move is a gap counted before the page is taken out, so count + 3 is the
        // gap behind D. With two fixture pages, B C D are rows 2 to 4 and B moves from 2 to gap 5.
        QVERIFY2(names().endsWith(QStringLiteral("C D B")), qPrintable(names()));
        UndoStack::getUndoStack()->undo();
        QVERIFY2(names().endsWith(QStringLiteral("B C D")), qPrintable(names()));

        // After the undo this row is C again.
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
        // The name takes the current number of users, so added names differ: starting from one
        // user, they are extra1 and extra2.
        while (settings->getUsers().size() < 3)
            settings->addUser(QSharedPointer<User>(new User(QStringLiteral("extra%1").arg(settings->getUsers().size()), QStringLiteral("pass"))));
        const QList<QSharedPointer<User>> users = settings->getUsers();
        // Stored out of the project's order on purpose: the comparison after OK then shows that
        // the dialog sorts the users and doesn't just append the ticked one.
        f.page->setUsers({ users.at(2), users.at(0) });
        f.page->setIsPublic(false);
        // The edits above bypass the undo stack, so the snapshot is taken again; undoing
        // everything can lead back to this state but not to the one before it.
        f.before = ProjectSnapshot::take(*f.project);

        // Registered first because opening the dialog blocks until it is closed, and the handler
        // is what closes it.
        nvtest::whenModalShown<TouchpanelPagePermissionsDialog>([](TouchpanelPagePermissionsDialog* dialog) {
            QAbstractItemModel* model = dialog->table()->model();
            QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
            QVERIFY(dialog->table()->isVisibleTo(dialog));
            const QRect cell = dialog->table()->visualRect(model->index(1, 0));
            // An item view takes its mouse events in the viewport, and visualRect() is in viewport
            // coordinates, so the click must go there and not to the table.
            QTest::mouseClick(dialog->table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            dialog->accept();
        });
        f.tab->openPagePermissionsDialogFor(f.page);
        // Without this a dialog that didn't open would pass unnoticed, since the checks inside the
        // handler wouldn't run.
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(f.page->users(), (QList<QSharedPointer<User>>{ users.at(0), users.at(1), users.at(2) }));
        QVERIFY(!f.page->isPublic());

        // Changes the public flag in the dialog and cancels, so the page must still be restricted
        // afterwards.
        nvtest::whenModalShown<TouchpanelPagePermissionsDialog>([](TouchpanelPagePermissionsDialog* dialog) {
            dialog->publicCheckBox()->setChecked(true);
            dialog->reject();
        });
        f.tab->openPagePermissionsDialogFor(f.page);
        QVERIFY(!f.page->isPublic());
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
        // With a single page, "Set to all pages" couldn't be told from setting one.
        QVERIFY(pages.size() >= 2);
        // Named as a picture but filled with words, so the refusal has to come from reading the
        // contents, not from the file's suffix.
        QFile text(QDir::current().absoluteFilePath(QStringLiteral("notapicture.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just words");
        text.close();

        // Built here and not opened through the tab, so no modal loop runs and the test can click
        // and accept directly.
        TouchpanelPagePropertiesDialog dialog(f.page, f.project.get());
        dialog.setPages(pages);
        // The answer to the file prompt that the open button raises.
        prompts->fileNames.enqueue(text.fileName());
        dialog.openButton()->click();
        // The refused file leaves the dialog without an image, and the last prompt asked is the
        // message about it.
        QVERIFY(!dialog.image());
        QCOMPARE(prompts->asked.last().title, QStringLiteral("Background"));

        dialog.colorView()->setColor(QColor(QStringLiteral("#123456")));
        dialog.setToAllPagesCheckBox()->setChecked(true);
        // Read just before accept(): one command for all pages moves the index by 1, while one per
        // page would move it by at least 2.
        const int steps = UndoStack::getUndoStack()->index();
        dialog.accept();
        QCOMPARE(UndoStack::getUndoStack()->index(), steps + 1);
        for (const QSharedPointer<TpPage>& page : pages)
            QCOMPARE(page->backgroundColor(), QColor(QStringLiteral("#123456")));
        f.undoAllAndCompare();
    }

    // The colour swatches of the tab's dialogs copy and paste through the clipboard: the
    // grid's colour copied in "Grid settings" becomes the page background in "Set
    // background", as one undo step.
    void swatchesCopyAndPasteColours()
    {
        TabFixture f;
        // Writes a text and reads it back, since some platforms accept the write but keep nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
        if (QGuiApplication::clipboard()->text() != QLatin1String("probe"))
            QSKIP("this platform has no clipboard");
        // Finds a tool action by its exact text. The callers trigger the result at once, so the
        // texts they pass must match the tab's.
        const auto action = [&f](const QString& text) {
            for (QAction* action : f.tab->toolActions()) {
                if (action->text() == text)
                    return action;
            }
            // The cast gives both return statements the type QAction*, which the lambda's deduced
            // return type requires.
            return static_cast<QAction*>(nullptr);
        };
        const QColor grid(0x40, 0x80, 0xc0);
        f.workspace()->setGridColor(grid);
        // If the page already had this colour, the paste below would prove nothing.
        QVERIFY(f.page->backgroundColor() != grid);

        nvtest::whenModalShown<TouchpanelGridSettingsDialog>([](TouchpanelGridSettingsDialog* dialog) {
            QVERIFY(nvtest::runContextMenuEntry(dialog->colorView(), QStringLiteral("Copy")));
            // Copying works from a dialog that is then cancelled: the colour is already on the
            // clipboard.
            dialog->reject();
        });
        action(QStringLiteral("Grid settings"))->trigger();
        QVERIFY(nvtest::modalHandled());
        // Alpha comes first, so the opaque colour 40 80 c0 reads ff4080c0.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#ff4080c0"));

        // Read after the grid dialog, so the count covers the paste alone.
        const int steps = UndoStack::getUndoStack()->index();
        nvtest::whenModalShown<TouchpanelPagePropertiesDialog>([grid](TouchpanelPagePropertiesDialog* dialog) {
            QVERIFY(nvtest::runContextMenuEntry(dialog->colorView(), QStringLiteral("Paste")));
            QCOMPARE(dialog->colorView()->color(), grid);
            dialog->accept();
        });
        action(QStringLiteral("Set background"))->trigger();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(f.page->backgroundColor(), grid);
        QCOMPARE(UndoStack::getUndoStack()->index(), steps + 1);

        // Text that names no colour leaves "Paste" disabled.
        QGuiApplication::clipboard()->setText(QStringLiteral("lamp"));
        nvtest::whenModalShown<TouchpanelPagePropertiesDialog>([](TouchpanelPagePropertiesDialog* dialog) {
            // The helper returns false when it can't run the entry, which is what is expected
            // here; the colour then stays as it was pasted before.
            QVERIFY(!nvtest::runContextMenuEntry(dialog->colorView(), QStringLiteral("Paste")));
            dialog->reject();
        });
        action(QStringLiteral("Set background"))->trigger();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(f.page->backgroundColor(), grid);
        f.undoAllAndCompare();
    }

    // Resting the pointer on a page preview shows the page's name 20 pixels below it; on
    // "+" the tool tip says "Add new page".
    void toolTipsBelowThePointer()
    {
        TabFixture f;
        f.tab->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.tab.get()));
        QQuickWidget* view = f.tab->pageListView();
        // The QTRY checks keep the event loop running while they wait, which the view needs in
        // order to load and appear.
        QTRY_VERIFY(view->rootObject());
        // The page list comes once the page is on the screen; the pointer goes to it after.
        QTRY_VERIFY(view->isVisible());
        QQuickWindow* window = view->quickWindow();
        QQuickItem* tile = findItem(view->rootObject(), QStringLiteral("addPageTile"));
        QVERIFY(tile);
        QList<QQuickItem*> pageAreas;
        // Gathers the mouse areas that react to hovering, leaving out those inside the "+" tile.
        // Classes are compared by name because QQuickMouseArea is private to Qt.
        for (QQuickItem* item : descendants(view->rootObject())) {
            if (item->inherits("QQuickMouseArea") && item->property("hoverEnabled").toBool() && !tile->isAncestorOf(item))
                pageAreas.append(item);
        }
        QVERIFY(!pageAreas.isEmpty());
        // The order of the item tree needn't follow the screen. Sorted by scene position, the
        // first area belongs to the leftmost preview, which is compared with page 0.
        std::sort(pageAreas.begin(), pageAreas.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        const QString firstName = f.tab->configProxyModel()->currentConfigPtr()->pageListModel()->pageAt(0)->name();
        QVERIFY(!firstName.isEmpty());

        // Returns the visible item of a tool tip, or null. The popup draws through a
        // QQuickPopupItem whose QObject parent is the QQuickToolTip, so the position is read from
        // the item and the text from its parent.
        const auto shownTip = [window]() -> QQuickItem* {
            for (QQuickItem* item : descendants(window->contentItem())) {
                if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent()
                    && item->parent()->inherits("QQuickToolTip"))
                    return item;
            }
            return nullptr;
        };
        // Moves to a point a third across the area and 12 pixels down, coming from 2 pixels to the
        // left so that the last event is a real change of position. Returns that point in window
        // coordinates, to measure the tip against.
        const auto hover = [window](QQuickItem* area) {
            const QPoint point = area->mapToScene(QPointF(area->width() / 3, 12)).toPoint();
            sendMouse(window, QEvent::MouseMove, point + QPoint(-2, 0), Qt::NoButton, Qt::NoButton);
            sendMouse(window, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
            return point;
        };

        const QPoint onPage = hover(pageAreas.first());
        // The tip may appear with a delay, so this waits for it.
        QTRY_VERIFY(shownTip());
        QCOMPARE(shownTip()->parent()->property("text").toString(), firstName);
        QCOMPARE(shownTip()->mapToScene(QPointF()).toPoint(), onPage + QPoint(0, 20));

        QQuickItem* tileArea = nullptr;
        for (QQuickItem* item : descendants(tile)) {
            if (item->inherits("QQuickMouseArea"))
                tileArea = item;
        }
        QVERIFY(tileArea);
        const QPoint onTile = hover(tileArea);
        // Waits for the text and not just for a tip, because the page's tip may still be showing;
        // the empty string covers the moment when none is.
        QTRY_COMPARE(shownTip() ? shownTip()->parent()->property("text").toString() : QString(), QStringLiteral("Add new page"));
        QCOMPARE(shownTip()->mapToScene(QPointF()).toPoint(), onTile + QPoint(0, 20));
    }

    // An unused page goes after the question, and comes back with one undo.
    void removeUnusedPage()
    {
        TabFixture f;
        auto* prompts = ScriptedPrompts::install();
        auto* list = qobject_cast<TpPageListView*>(f.tab->pageListView()->rootObject());
        TpPageListModel* pages = f.tab->configProxyModel()->currentConfigPtr()->pageListModel();
        // A page added just now has nothing jumping to it, so removing it asks the plain question
        // and not the dependency dialog.
        prompts->texts.enqueue(QStringLiteral("Spare"));
        list->addEmptyPage();
        const int count = pages->rowCount();
        const int row = count - 1;
        QCOMPARE(pages->pageAt(row)->name(), QStringLiteral("Spare"));
        // Cancel first, then Ok on the same row: the first must leave the count alone and the
        // second lower it by one.
        prompts->buttons.enqueue(UserPrompts::Cancel);
        list->runMenuEntry(TpPageListView::RemovePage, row);
        QCOMPARE(pages->rowCount(), count);
        prompts->buttons.enqueue(UserPrompts::Ok);
        list->runMenuEntry(TpPageListView::RemovePage, row);
        QCOMPARE(pages->rowCount(), count - 1);
        QCOMPARE(prompts->asked.last().text, QStringLiteral("Are you sure you want to remove selected page?"));
        f.undoAllAndCompare();
    }

    // A page that another configuration jumps to: the dependency dialog decides, and
    // only "Remove with dependencies" takes it, with the jump, in one undo step.
    void removeUsedPage_data()
    {
        // The first column is the object name of the dialog button to click, the second whether
        // the page is gone afterwards.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("remove unused keeps it") << "removeUnused" << false;
        QTest::newRow("remove with dependencies") << "removeWithDependencies" << true;
    }

    void removeUsedPage()
    {
        QFETCH(QString, button);
        QFETCH(bool, removed);
        TabFixture f;
        TouchpanelConfigListModel* configs = f.project->getTpConfigModel();
        // A copy of the first configuration, whose last page must have at least one widget to
        // carry the jump.
        QSharedPointer<TpConfig> other(configs->configAt(0)->clone());
        other->setName(QStringLiteral("Other"));
        const QSharedPointer<TpWidget> jumper = other->pages().last()->widgetAt(0);
        // A new action replaces whatever the copied widget had, so the jump to the page is known
        // to be there.
        jumper->setAction(QSharedPointer<TpAction>::create());
        jumper->action()->setMoveToPage(f.page);
        configs->addConfig(other);
        // The second configuration was added outside the undo stack, so it must be part of the
        // state that undoing returns to.
        f.before = ProjectSnapshot::take(*f.project);
        auto* list = qobject_cast<TpPageListView*>(f.tab->pageListView()->rootObject());
        TpPageListModel* pages = f.tab->configProxyModel()->currentConfigPtr()->pageListModel();
        const int steps = UndoStack::getUndoStack()->index();

        nvtest::whenModalShown<DependencyDeleteDialog>([button](DependencyDeleteDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        list->runMenuEntry(TpPageListView::RemovePage, pages->indexOfPage(f.page));
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(pages->indexOfPage(f.page) < 0, removed);
        // Cancel and "remove unused" must leave no command behind, not even an empty one.
        QCOMPARE(UndoStack::getUndoStack()->index(), steps + (removed ? 1 : 0));
        // Either outcome counts: the jumper lost its action, or its action no longer leads to the
        // removed page.
        if (removed)
            QVERIFY(!jumper->action() || jumper->action()->page() != f.page);
        f.undoAllAndCompare();
    }

    // Edits of the page list and the page dialogs survive saving and opening again.
    void savedAndOpenedAgainEquals()
    {
        TabFixture f;
        auto* prompts = ScriptedPrompts::install();
        auto* list = qobject_cast<TpPageListView*>(f.tab->pageListView()->rootObject());
        TpConfig* config = f.tab->configProxyModel()->currentConfigPtr();
        TpPageListModel* pages = config->pageListModel();
        // The first answer names the added page, the second renames row 0.
        prompts->texts << QStringLiteral("Extra") << QStringLiteral("Renamed");
        list->addEmptyPage();
        list->runMenuEntry(TpPageListView::RenamePage, 0);
        // Brings "Extra" from the end to the front, which pushes "Renamed" to row 1, the row made
        // the start-up page next.
        list->movePage(pages->rowCount() - 1, 0);
        list->runMenuEntry(TpPageListView::SetStartUp, 1);
        QCOMPARE(pages->pageAt(0)->name(), QStringLiteral("Extra"));

        TouchpanelPagePropertiesDialog dialog(f.page, f.project.get());
        dialog.setPages(pages->pages());
        dialog.colorView()->setColor(QColor(QStringLiteral("#123456")));
        dialog.setToAllPagesCheckBox()->setChecked(true);
        dialog.accept();
        // Nothing is undone here: the edited project itself is saved, read and compared.
        f.compareSavedAndRead();
    }

    // A drop on the right half aims at the gap behind the preview, on the left half at the gap
    // before it. A onto the right of C aims at gap 3 and gives B C A D; D onto the left of B aims
    // at gap 1 and gives A D B C. B onto the left of C aims at gap 2, right behind B itself, so
    // the order stays.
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
        // With a width of 100, the drop points 75 and 25 used below lie clearly in the right and
        // left half.
        area.setSize(QSizeF(100, 60));
        area.setPageIndex(onto);
        area.setPageCount(4);
        // The signal feeds the model directly, so both must count the target in the same way, as a
        // gap before the page is taken out.
        connect(&area, &TpPagePreviewDropArea::movePage, &pages, &TpPageListModel::movePage);
        QMimeData data;
        // The drag carries the row as decimal text under the key "pageIndex".
        data.setData(QStringLiteral("pageIndex"), QByteArray::number(from));
        QDropEvent drop(QPointF(rightHalf ? 75 : 25, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers the drop before it returns, so the new order can be read at once
        // and no real drag is needed.
        QCoreApplication::sendEvent(&area, &drop);
        QStringList names;
        for (int i = 0; i < pages.rowCount(); ++i)
            names << pages.pageAt(i)->name();
        QCOMPARE(names.join(QLatin1Char(' ')), order);
    }

    // With four pages the valid rows are 0 to 3, so "4" is the first one past the end. The huge
    // number exceeds even 64 bits, so it can't be converted at all.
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
        // The point and the preview are valid, so the bytes are the one reason for a refusal.
        QDropEvent drop(QPointF(75, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &drop);
        // Refusing means both: the event isn't accepted and no move is signalled.
        QVERIFY(!drop.isAccepted());
        QCOMPARE(moves.count(), 0);
    }
};

NV_TEST_MAIN(TestTouchpanelPages)
#include "tst_touchpanelpages.moc"
