/*
 * Exercises a table view that sizes itself to its cells and turns mouse events into signals, a
 * grid delegate with square cells, and a proxy model that puts one extra row above its source's
 * rows. View tests follow one order: delegate, then model, then show and wait for exposure, then
 * events sent to the viewport. Click timing is read from a manual clock which is replaced around
 * every test, so nothing sleeps. Proxy tests change the source model and check what the proxy
 * reports, with its rows one higher than the source's.
 */
#include "core/clock.h"
#include "support/testenv.h"
#include "widgets/customgriddelegate.h"
#include "widgets/customtableview.h"
#include "widgets/identityproxymodel.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QtTest>

namespace {

// Gives cells a constant 30 by 20 hint whatever the style, font or data, so the sizes expected
// below can be worked out by hand.
class FixedDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(30, 20); }
};

// The result is in viewport coordinates, because that is what visualRect returns, so events using
// it must go to view.viewport(). The view needs its model and delegate first: an index outside the
// model has an empty rectangle and no useful centre.
QPoint cellCentre(CustomTableView& view, int row, int column)
{
    return view.visualRect(view.model()->index(row, column)).center();
}

} // namespace

class TestCustomTableView : public QObject
{
    Q_OBJECT

private:
    // Points at the clock installed for the running test; use it only between init() and
    // cleanup().
    ManualClock* m_clock = nullptr;

private slots:
    // Qt Test runs this before every test function and again for each data row, so time advanced
    // in one case does not carry over to the next.
    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
    }

    void cleanup() { Clock::install(nullptr); }

    // Minimum and maximum are both checked, since the view pins itself to one size: the sum of the
    // cells plus one pixel in each direction.
    void sizeFollowsTheModel()
    {
        QStandardItemModel model(4, 8);
        CustomTableView view;
        // The view is made the delegate's parent because setItemDelegate takes no ownership.
        view.setItemDelegate(new FixedDelegate(&view));
        view.setModel(&model);
        QCOMPARE(view.frameWidth(), 0);
        // 8 columns of 30 plus 1 give 241, and 4 rows of 20 plus 1 give 81. The frame width of 0
        // checked above means that no border enters the sum.
        QCOMPARE(view.minimumSize(), QSize(241, 81));
        QCOMPARE(view.maximumSize(), QSize(241, 81));

        model.removeRows(0, 4);
        // A model without rows hides the view and shrinks it to nothing, although its 8 columns
        // are still there. The first inserted row must bring it back, with height 20 + 1 = 21.
        QVERIFY(view.isHidden());
        QCOMPARE(view.maximumSize(), QSize(0, 0));
        model.insertRow(0);
        QVERIFY(!view.isHidden());
        QCOMPARE(view.maximumSize(), QSize(241, 21));
        model.insertColumn(8);
        // The ninth column adds 30 to the width, 241 to 271, so the view must follow column
        // changes as well as row changes.
        QCOMPARE(view.maximumSize(), QSize(271, 21));
    }

    // Modifiers must match exactly: Ctrl with Shift is neither the Ctrl nor the Shift case, and it
    // expects no press or click signal, just as Alt does. The flags travel as int and are cast
    // back when the events are sent.
    void pressesAndClicksByModifier_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("click");
        QTest::newRow("none") << int(Qt::NoModifier) << "Pressed" << "Clicked";
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << "CtrlPressed" << "CtrlClicked";
        QTest::newRow("shift") << int(Qt::ShiftModifier) << "ShiftPressed" << "ShiftClicked";
        QTest::newRow("ctrl and shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << "" << "";
        QTest::newRow("alt") << int(Qt::AltModifier) << "" << "";
    }

    void pressesAndClicksByModifier()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, press);
        QFETCH(QString, click);
        QStandardItemModel model(3, 3);
        CustomTableView view;
        view.setItemDelegate(new FixedDelegate(&view));
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QStringList heard;
        QModelIndex lastIndex;
        // Builds one slot per signal. The log and the last index are captured by reference and so
        // shared, while name is captured by value because the parameter is gone once record
        // returns.
        const auto record = [&](const char* name) {
            return [&heard, &lastIndex, name](const QModelIndex& index) {
                heard << QLatin1String(name);
                lastIndex = index;
            };
        };
        connect(&view, &CustomTableView::Pressed, this, record("Pressed"));
        connect(&view, &CustomTableView::CtrlPressed, this, record("CtrlPressed"));
        connect(&view, &CustomTableView::ShiftPressed, this, record("ShiftPressed"));
        connect(&view, &CustomTableView::Clicked, this, record("Clicked"));
        connect(&view, &CustomTableView::CtrlClicked, this, record("CtrlClicked"));
        connect(&view, &CustomTableView::ShiftClicked, this, record("ShiftClicked"));
        connect(&view, &CustomTableView::released, this, record("released"));

        // Row and column differ here, so swapped coordinates would show up in the index comparison
        // at the end.
        const QPoint at = cellCentre(view, 1, 2);
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        // 749 ms is the longest hold in these tests that still counts as a click;
        // slowReleaseIsNoClick covers 750.
        m_clock->advance(749);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        QStringList expected;
        if (!press.isEmpty())
            expected << press << click;
        // The released signal is expected for every modifier and comes after the click. The list
        // comparison checks order as well as content, so a stray extra signal fails too.
        expected << "released";
        QCOMPARE(heard, expected);
        // When no press or click is expected, only released can have set this index, so that
        // signal must carry the cell as well.
        QCOMPARE(lastIndex, model.index(1, 2));
    }

    // Counts accumulate over the whole test: the lone release gives the single click, and the
    // later slow and right button releases raise only the released count.
    void slowReleaseIsNoClick()
    {
        QStandardItemModel model(2, 2);
        CustomTableView view;
        view.setItemDelegate(new FixedDelegate(&view));
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy pressed(&view, &CustomTableView::Pressed);
        QSignalSpy clicked(&view, &CustomTableView::Clicked);
        QSignalSpy released(&view, &CustomTableView::released);

        // A release with no press before it counts as quick.
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 0, 0));
        QCOMPARE(clicked.count(), 1);

        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 0, 0));
        // One millisecond beyond the quick case: a hold of exactly 750 ms is already too long, so
        // clicked stays at 1 while released goes to 2.
        m_clock->advance(750);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 0, 0));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(released.count(), 2);

        // Right button: a request to scroll, and a release but no click.
        QSignalSpy scroll(&view, &CustomTableView::requestScrolling);
        QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(view, 1, 1));
        QCOMPARE(scroll.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(released.count(), 3);
    }

    // The view remembers the cell last moved over and signals only when a left button move reaches
    // a different one.
    void dragEntersCells()
    {
        QStandardItemModel model(1, 4);
        CustomTableView view;
        view.setItemDelegate(new FixedDelegate(&view));
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy entered(&view, &CustomTableView::mousePressedEntered);

        // The event is built by hand because QTest::mouseMove has no argument for held buttons.
        // sendEvent delivers it at once, so the counts can be read straight after.
        const auto move = [&](int column, Qt::MouseButtons buttons) {
            QMouseEvent event(QEvent::MouseMove, cellCentre(view, 0, column), Qt::NoButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(view.viewport(), &event);
        };
        // Moves without a button reach an untracked view only with a button held.
        move(0, Qt::LeftButton);
        move(1, Qt::LeftButton);
        move(2, Qt::LeftButton);
        move(2, Qt::LeftButton);
        // Four moves give three signals, since the second move over column 2 stays in the
        // remembered cell.
        QCOMPARE(entered.count(), 3);
        QCOMPARE(entered.at(0).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(entered.at(1).at(0).toModelIndex(), model.index(0, 1));
        QCOMPARE(entered.at(2).at(0).toModelIndex(), model.index(0, 2));

        // Other buttons emit nothing but still move the remembered cell.
        move(3, Qt::RightButton);
        // Left and right held together count as another button: nothing is emitted, but column 2
        // becomes the remembered cell. The plain left move to column 2 is therefore no change, and
        // the one to column 3 is the fourth signal.
        move(2, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(entered.count(), 3);
        move(2, Qt::LeftButton);
        QCOMPARE(entered.count(), 3);
        move(3, Qt::LeftButton);
        QCOMPARE(entered.count(), 4);
    }

    void gridDelegateCells()
    {
        QStandardItemModel model(2, 2);
        model.setData(model.index(0, 0), QStringLiteral("DI 1"), Qt::UserRole + 1);
        model.setData(model.index(0, 0), QStringLiteral("Scene"), Qt::UserRole + 2);
        model.setData(model.index(0, 0), QColor(Qt::darkGreen), Qt::BackgroundRole);
        // Lives on the stack ahead of the view, so it is destroyed after the view that uses it.
        CustomGridDelegate delegate;
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(55, 55));
        CustomTableView view;
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        // Two cells of 55 plus the one extra pixel make 111 each way.
        QCOMPARE(view.maximumSize(), QSize(111, 111));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grab().toImage();
        // The first cell covers pixels 0 to 54, so (27, 50) lies in its middle near the lower
        // edge, where the model's background colour must show.
        QCOMPARE(image.pixelColor(27, 50), QColor(Qt::darkGreen));
    }

    // --- IdentityProxyModel

    void proxyPassesTheModelTester()
    {
        QStringListModel source({"a", "b", "c"});
        IdentityProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&source);
        source.insertRows(1, 2);
        source.setData(source.index(1), "x");
        source.removeRows(0, 2);
        source.sort(0, Qt::DescendingOrder);
        source.setStringList({"p", "q"});
        // The destination counts positions before the move, so 2 puts the first of two rows behind
        // the second.
        source.moveRows(QModelIndex(), 0, 1, QModelIndex(), 2);
        proxy.setEmptyItemDescription(QStringLiteral("global"));
        proxy.setSourceModel(nullptr);
        // A second source with two columns takes the proxy through column changes, which a string
        // list cannot produce.
        QStandardItemModel table(3, 2);
        proxy.setSourceModel(&table);
        table.insertColumn(1);
        table.removeColumn(0);
        table.insertRows(3, 1);
    }

    // With no source the extra row remains, holding its default text, and it maps to an invalid
    // source index.
    void proxyWithoutSource()
    {
        IdentityProxyModel proxy;
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.columnCount(), 1);
        QCOMPARE(proxy.data(proxy.index(0, 0)).toString(), QStringLiteral("-----"));
        QVERIFY(!proxy.mapToSource(proxy.index(0, 0)).isValid());
    }

    // Proxy row 0 is the extra row and proxy row n is source row n - 1, so proxy row 2 shows "b",
    // source row 1.
    void proxyMapping()
    {
        QStandardItemModel source;
        for (const char* text : {"a", "b", "c"}) {
            auto* item = new QStandardItem(QLatin1String(text));
            item->setCheckable(true);
            item->setDragEnabled(true);
            source.appendRow(item);
        }
        IdentityProxyModel proxy;
        proxy.setSourceModel(&source);
        QCOMPARE(proxy.rowCount(), 4);
        QCOMPARE(proxy.data(proxy.index(2, 0)).toString(), QStringLiteral("b"));
        QCOMPARE(proxy.mapFromSource(source.index(0, 0)).row(), 1);
        QCOMPARE(proxy.mapToSource(proxy.index(3, 0)), source.index(2, 0));
        // 33 is ItemIsSelectable (1) plus ItemIsEnabled (32): the extra row gains neither the
        // check box nor the dragging of the source items.
        QCOMPARE(int(proxy.flags(proxy.index(0, 0))), 33);
        QVERIFY(proxy.flags(proxy.index(1, 0)) & Qt::ItemIsUserCheckable);
        QVERIFY(!proxy.data(proxy.index(0, 0), Qt::CheckStateRole).isValid());
        QVERIFY(!proxy.index(4, 0).isValid());
    }

    // The proxy must announce a change before its own row count moves, and finish it afterwards,
    // with row numbers shifted by one.
    void proxyAnnouncesChangesInStep()
    {
        QStringListModel source({"a", "b"});
        IdentityProxyModel proxy;
        proxy.setSourceModel(&source);
        QSignalSpy aboutToInsert(&proxy, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
        QSignalSpy aboutToRemove(&proxy, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);

        // Before the insertion the proxy still counts the old rows.
        int rowsWhenAnnounced = -1;
        connect(&proxy, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [&]() { rowsWhenAnnounced = proxy.rowCount(); });
        source.insertRows(2, 2);
        QCOMPARE(rowsWhenAnnounced, 3);
        QCOMPARE(aboutToInsert.count(), 1);
        // Arguments 1 and 2 are the first and last new row. Source rows 2 and 3 become proxy rows
        // 3 and 4, and the count goes from 3 to 5.
        QCOMPARE(aboutToInsert.at(0).at(1).toInt(), 3);
        QCOMPARE(aboutToInsert.at(0).at(2).toInt(), 4);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(proxy.rowCount(), 5);

        // A rename reaches pickers showing the proxy.
        source.setData(source.index(0), QStringLiteral("renamed"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), proxy.index(1, 0));
        QCOMPARE(proxy.data(proxy.index(1, 0)).toString(), QStringLiteral("renamed"));

        int rowsWhenRemoving = -1;
        connect(&proxy, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&]() { rowsWhenRemoving = proxy.rowCount(); });
        source.removeRows(0, 1);
        // During the announcement the doomed row still counts, giving 5. Source row 0 is reported
        // as proxy row 1, and 4 rows remain.
        QCOMPARE(rowsWhenRemoving, 5);
        QCOMPARE(aboutToRemove.at(0).at(1).toInt(), 1);
        QCOMPARE(proxy.rowCount(), 4);
    }

    void proxyEmptyItemText()
    {
        IdentityProxyModel proxy;
        QSignalSpy spy(&proxy, &IdentityProxyModel::emptyItemDescriptionChanged);
        // Setting the text it already has must not emit the change signal.
        proxy.setEmptyItemDescription(QStringLiteral("-----"));
        QCOMPARE(spy.count(), 0);
        proxy.setEmptyItemDescription(QStringLiteral("global"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(proxy.data(proxy.index(0, 0)).toString(), QStringLiteral("global"));
        QCOMPARE(proxy.property("emptyItemDescription").toString(), QStringLiteral("global"));
    }

    void proxyInAComboBox()
    {
        QStringListModel zones({"Hall", "Stage"});
        IdentityProxyModel proxy;
        proxy.setEmptyItemDescription(QStringLiteral("global"));
        proxy.setSourceModel(&zones);
        QComboBox combo;
        combo.setModel(&proxy);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        // The combo box starts on row 0, the extra row, so one Down key reaches the first zone.
        QCOMPARE(combo.currentText(), QStringLiteral("global"));
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.currentText(), QStringLiteral("Hall"));
        zones.setData(zones.index(0), QStringLiteral("Foyer"));
        // The combo box shows the new name without a new selection, which works only if the proxy
        // passes the source's dataChanged on with the shifted row.
        QCOMPARE(combo.currentText(), QStringLiteral("Foyer"));
    }
};

NV_TEST_MAIN(TestCustomTableView)
#include "tst_customtableview.moc"
