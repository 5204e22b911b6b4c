/*
 * Runs the undo commands for touch panel pages through a QUndoStack and compares the page they
 * leave with snapshots taken earlier. The data-driven test fills a page with five buttons, lets a
 * function build the command, and expects undo and redo to toggle between two snapshots. The
 * remaining tests cover what that cycle can't show: rows that shift between undo and redo, merging
 * of moves, and edits whose source object is gone. QUndoStack::push() calls redo() at once, so a
 * pushed command has already run when the next line reads the page.
 */
#include "support/testenv.h"
#include "model/touchpanel/addtppagecommand.h"
#include "model/touchpanel/addtpwidgetcommand.h"
#include "model/touchpanel/addtpwidgetscommand.h"
#include "model/touchpanel/edittpactioncommand.h"
#include "model/touchpanel/edittpwidgetcommand.h"
#include "model/touchpanel/edittpwidgetitems.h"
#include "model/touchpanel/movetpwidgetscommand.h"
#include "model/touchpanel/removetppagecommand.h"
#include "model/touchpanel/removetpwidgetscommand.h"
#include "model/touchpanel/renametppagecommand.h"
#include "model/touchpanel/resizetpwidgetscommand.h"
#include "model/touchpanel/settppagebackgroundcommand.h"
#include "model/touchpanel/settpwidgetrectcommand.h"
#include "model/touchpanel/tpbutton.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "support/testregistry.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// What a page shows: its settings and, row by row, which widget with which geometry,
// action and looks.
QStringList describe(const TpPage& page)
{
    QStringList lines;
    lines << page.name() << page.backgroundColor().name(QColor::HexArgb) << QString::number(page.imageFillMode())
          << QString::number(quintptr(page.image().data()));
    for (const QSharedPointer<TpWidget>& w : page.widgets()) {
        // Widget and action count by address, so undo has to bring back the same objects; equal
        // copies would fail the comparison. The action must not be null, since its type is read as
        // well.
        QString line = QStringLiteral("%1 %2,%3 %4x%5 action %6/%7")
                           .arg(quintptr(w.data()))
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(quintptr(w->action().data()))
                           .arg(w->action()->type());
        // The radius is the only property of the looks in the snapshot. A case that edits looks
        // has to change a radius, or the test sees no difference.
        for (const TpWidgetItem* item : w->widgetItems()) {
            if (const auto* r = qobject_cast<const TpItemRectangle*>(item))
                line += QStringLiteral(" r%1").arg(r->radius());
        }
        lines << line;
    }
    return lines;
}

// Each button gets its own x and y, for example (60, 30) for i = 3, so a move or an alignment
// shows up per widget.
QList<QSharedPointer<TpWidget>> buttons(int n)
{
    QList<QSharedPointer<TpWidget>> list;
    for (int i = 0; i < n; ++i) {
        QSharedPointer<TpWidget> w = TpWidget::createShared(TpWidget::Button);
        w->setRect(QRectF(i * 20, i * 10, 10, 10));
        list << w;
    }
    return list;
}

using Change = std::function<QUndoCommand*(const QSharedPointer<TpPage>&)>;

} // namespace

// Lets QTest keep a Change in a QVariant for addColumn() and QFETCH. It has to stand at global
// scope, outside the unnamed namespace, because it specialises a Qt template.
Q_DECLARE_METATYPE(Change)

class TestTpCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each command, pushed, undone and redone, gives back the page it made.
    void undoAndRedoGiveEqualPages_data()
    {
        QTest::addColumn<Change>("change");
        // Most functions only build the command and leave the page alone until push. "move",
        // "resize" and "rectangle" change the page first and hand over the old geometry.
        QTest::newRow("rename") << Change([](const QSharedPointer<TpPage>& p) {
            return new RenameTpPageCommand(p, QStringLiteral("Hall"));
        });
        QTest::newRow("background") << Change([](const QSharedPointer<TpPage>& p) {
            return new SetTpPageBackgroundCommand(p, Qt::darkCyan, {}, Qt::KeepAspectRatio);
        });
        QTest::newRow("add widget") << Change([](const QSharedPointer<TpPage>& p) {
            return new AddTpWidgetCommand(p, TpWidget::createShared(TpWidget::Slider));
        });
        QTest::newRow("add widgets") << Change([](const QSharedPointer<TpPage>& p) {
            return new AddTpWidgetsCommand(p, buttons(2));
        });
        QTest::newRow("remove widgets") << Change([](const QSharedPointer<TpPage>& p) {
            // The rows come in descending order and the clock was never on this page, so the
            // command has to cope with both and still restore the original order.
            return new RemoveTpWidgetsCommand(p, { p->widgetAt(3), p->widgetAt(1), TpWidget::createShared(TpWidget::Clock) });
        });
        QTest::newRow("move") << Change([](const QSharedPointer<TpPage>& p) {
            p->selectAllWidgets();
            // Positions pair with selectedWidgets() by index. They must be read before the move,
            // and the selection must stay the same until the command is built.
            const QList<QPointF> before = p->selectedWidgetsPositions();
            p->moveRightSelectedWidgets();
            p->alignTop(TpPage::AlignToPage);
            return new MoveTpWidgetsCommand(p, p->selectedWidgets(), before);
        });
        QTest::newRow("resize") << Change([](const QSharedPointer<TpPage>& p) {
            p->selectAllWidgets();
            const QList<QSizeF> before = p->selectedWidgetsSizes();
            // Only row 0 gets a new width and row 4 a new height; the other selected widgets go
            // into the command with equal old and new sizes.
            p->setWidgetWidth(0, 77);
            p->setWidgetHeight(4, 66);
            return new ResizeTpWidgetsCommand(p, p->selectedWidgets(), before);
        });
        QTest::newRow("rectangle") << Change([](const QSharedPointer<TpPage>& p) {
            const QRectF before = p->widgetAt(2)->rect();
            p->setLeft(2, 3.5);
            return new SetTpWidgetRectCommand(p, p->widgetAt(2), before);
        });
        QTest::newRow("action") << Change([](const QSharedPointer<TpPage>& p) {
            auto action = QSharedPointer<TpAction>::create();
            action->setDmxChannel(5);
            return new EditTpActionCommand(p->widgetAt(1), action);
        });
        QTest::newRow("looks") << Change([](const QSharedPointer<TpPage>& p) {
            // This button is destroyed when the lambda returns, before push runs the command, so
            // the command can't rely on its items staying alive.
            TpButton edited;
            edited.pressedState()->setRadius(31);
            return new EditTpWidgetItems(p->widgetAt(0), edited.widgetItems());
        });
        QTest::newRow("looks and action") << Change([](const QSharedPointer<TpPage>& p) {
            TpButton edited;
            edited.normalState()->setRadius(17);
            auto action = QSharedPointer<TpAction>::create();
            action->setReturnToMenu();
            return new EditTpWidgetCommand(p->widgetAt(4), edited.widgetItems(), action);
        });
    }

    void undoAndRedoGiveEqualPages()
    {
        QFETCH(Change, change);
        auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        page->addWidgets(buttons(5));
        QUndoStack stack;
        // Taken before change() runs, because some of the functions already alter the page while
        // building their command.
        const QStringList original = describe(*page);
        QUndoCommand* command = change(page);
        // Commands built after the change read the state they record from the widgets.
        stack.push(command);
        const QStringList changed = describe(*page);
        // Without this check a command that does nothing would pass all the comparisons below.
        QVERIFY(changed != original);
        stack.undo();
        QCOMPARE(describe(*page), original);
        stack.redo();
        QCOMPARE(describe(*page), changed);
        // A second undo shows that redo did not overwrite the old state the command had recorded.
        stack.undo();
        QCOMPARE(describe(*page), original);
    }

    void pagesComeBackWhereTheyWere()
    {
        TpConfig config;
        const QSharedPointer<TpPage> extra = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        const QSharedPointer<TpPage> last = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        QUndoStack stack;
        stack.push(new AddTpPageCommand(&config, extra));
        QCOMPARE(config.indexOfPage(extra), 1);
        // These direct changes bypass the stack on purpose. The list goes from [main, extra, last]
        // to [main, last] on undo and then to [last, main], so redo must put the page at its
        // recorded row 1; appending it would give row 2.
        config.addPage(last);
        stack.undo();
        QCOMPARE(config.pageCount(), 2);
        config.removePage(last);
        config.insertPage(0, last);
        stack.redo();
        QCOMPARE(config.indexOfPage(extra), 1);

        // Row 0 holds the page named last at this point, so undo has to insert at the front and
        // not append.
        stack.push(new RemoveTpPageCommand(&config, config.pageAt(0)));
        QCOMPARE(config.indexOfPage(last), -1);
        stack.undo();
        QCOMPARE(config.indexOfPage(last), 0);
    }

    void removedWidgetsReturnToTheirRows()
    {
        auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        const QList<QSharedPointer<TpWidget>> widgets = buttons(5);
        page->addWidgets(widgets);
        page->selectAllWidgets();
        QUndoStack stack;
        // Listed with the higher row first. Reinserting by original row only works in ascending
        // order: putting 3 back into [0, 2, 4] before 1 would end as [0, 1, 2, 4, 3].
        stack.push(new RemoveTpWidgetsCommand(page, { widgets[3], widgets[1] }));
        QCOMPARE(page->rowCount(), 3);
        // Removed widgets never stay selected.
        QVERIFY(!page->selectedWidgets().contains(widgets[1]));
        QVERIFY(!page->selectedWidgets().contains(widgets[3]));
        stack.undo();
        QCOMPARE(page->widgets(), widgets);
    }

    void addedWidgetsReturnToTheirRowsAfterAnUndo()
    {
        auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        page->addWidgets(buttons(2));
        const QList<QSharedPointer<TpWidget>> added = buttons(2);
        QUndoStack stack;
        auto* command = new AddTpWidgetsCommand(page, added);
        stack.push(command);
        QCOMPARE(command->widgetList(), added);
        QCOMPARE(page->widgetIndex(added[1]), 3);
        // Rearranged: the added widgets now sit in rows 0 and 3.
        page->moveDownWidget(2);
        // The first call took added[0] from row 2 to row 1, so this one has to name the new row to
        // bring it to row 0.
        page->moveDownWidget(1);
        const QList<int> rows = { page->widgetIndex(added[0]), page->widgetIndex(added[1]) };
        const QList<QSharedPointer<TpWidget>> arranged = page->widgets();
        // The rows must be recorded here, at undo time. Rows remembered from the first push would
        // be 2 and 3, and redo would lose the rearrangement.
        stack.undo();
        QCOMPARE(page->rowCount(), 2);
        stack.redo();
        QCOMPARE(page->widgets(), arranged);
        QCOMPARE(QList<int>({ page->widgetIndex(added[0]), page->widgetIndex(added[1]) }), rows);
    }

    void movesMergeOnlyWhenTheyEndAlike()
    {
        auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        page->addWidgets(buttons(3));
        page->selectAllWidgets();
        QUndoStack stack;
        QList<QPointF> before = page->selectedWidgetsPositions();
        page->moveRightSelectedWidgets();
        stack.push(new MoveTpWidgetsCommand(page, page->selectedWidgets(), before));
        // Nothing moved since the previous push, so both commands end at the same positions and
        // the stack folds them into one.
        stack.push(new MoveTpWidgetsCommand(page, page->selectedWidgets(), before));
        QCOMPARE(stack.count(), 1);
        before = page->selectedWidgetsPositions();
        page->moveRightSelectedWidgets();
        // This move ends further on than the one on the stack, so it stays a step of its own and
        // can be undone separately.
        stack.push(new MoveTpWidgetsCommand(page, page->selectedWidgets(), before));
        QCOMPARE(stack.count(), 2);
        // More widgets than positions: only the paired ones are covered.
        QList<QSharedPointer<TpWidget>> three = page->widgets();
        const QPointF third = three[2]->position();
        // Undo writes the positions passed in, not ones the command looked up: the first widget
        // goes to (0, 0) although it has been moved right. The third has no partner in the list
        // and must stay put.
        stack.push(new MoveTpWidgetsCommand(page, three, { QPointF(0, 0), QPointF(1, 1) }));
        stack.undo();
        QCOMPARE(three[0]->position(), QPointF(0, 0));
        QCOMPARE(three[2]->position(), third);
    }

    void editCommandsKeepTheirOwnCopies()
    {
        auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
        page->addWidgets(buttons(1));
        auto* edited = new TpButton;
        edited->pressedState()->setRadius(12);
        QUndoStack stack;
        // Passing the widget's own action keeps the action unchanged, so only the looks differ.
        auto* command = new EditTpWidgetCommand(page->widgetAt(0), edited->widgetItems(), page->widgetAt(0)->action());
        // Changing the source and then deleting it before push proves that the copy is made in the
        // constructor. Reading it during redo would give 99 or touch a deleted object.
        edited->pressedState()->setRadius(99);
        delete edited;
        stack.push(command);
        // The cast holds because buttons() creates widgets of type Button.
        QCOMPARE(static_cast<TpButton*>(page->widgetAt(0).data())->pressedState()->radius(), 12);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
NV_TEST_MAIN(TestTpCommands)
#include "tst_tpcommands.moc"
