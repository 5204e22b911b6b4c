#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelclipboard.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppage.h"
#include "support/testregistry.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A page with static widgets at the given rectangles, in row order.
QSharedPointer<TpPage> pageWith(const QList<QRect>& rects)
{
    auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
    for (const QRect& r : rects) {
        QSharedPointer<TpWidget> w = TpWidget::createShared(TpWidget::StaticWidget);
        w->setRect(r);
        page->addWidget(w);
    }
    return page;
}

void selectRows(TpPage& page, const QList<int>& rows)
{
    page.deselectAllWidgets();
    for (int row : rows) {
        const QRectF r = page.widgetAt(row)->rect();
        // Add one widget by clicking its centre, topmost first, keeping the others.
        QVERIFY(page.selectWidgetsForRect(QRectF(r.center(), QSizeF(0, 0)), false) == 1);
    }
}

QList<int> xs(const TpPage& page)
{
    QList<int> values;
    for (const QSharedPointer<TpWidget>& w : page.widgets())
        values << w->x();
    return values;
}

} // namespace

class TestTpPage : public QObject
{
    Q_OBJECT

private slots:
    void newPage()
    {
        TpPage page;
        QCOMPARE(page.name(), QStringLiteral("Unnamed"));
        QCOMPARE(page.backgroundColor(), QColor(QStringLiteral("#9fa9b0")));
        QVERIFY(page.imageUrl().isEmpty());
        QVERIFY(page.isPublic());
        QCOMPARE(page.imageFillMode(), Qt::IgnoreAspectRatio);
        QCOMPARE(page.rowCount(), 0);
        QVERIFY(!page.data(page.index(0), TpPage::WidgetRole).isValid());
    }

    void rolesAndSetData()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(1, 2, 30, 40) });
        const QModelIndex row = page->index(0);
        QCOMPARE(page->data(row, TpPage::WidgetXRole).toInt(), 1);
        QCOMPARE(page->data(row, TpPage::WidgetTypeRole).toInt(), int(TpWidget::StaticWidget));
        for (int role = TpPage::WidgetLeftMarginRole; role <= TpPage::WidgetBottomMarginRole; ++role)
            QVERIFY(!page->data(row, role).isValid());
        QSignalSpy changed(page.data(), &QAbstractItemModel::dataChanged);
        QVERIFY(!page->setData(row, 1, TpPage::WidgetXRole));
        QVERIFY(page->setData(row, 9, TpPage::WidgetXRole));
        QCOMPARE(page->widgetAt(0)->x(), 9);
        QVERIFY(page->setData(row, true, TpPage::WidgetSelectedRole));
        QCOMPARE(page->selectedWidgetCount(), 0);
        QCOMPARE(changed.count(), 2);
    }

    void insertAppendsOutsideTheRows()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 1, 1) });
        const QSharedPointer<TpWidget> a = TpWidget::createShared(TpWidget::Button);
        const QSharedPointer<TpWidget> b = TpWidget::createShared(TpWidget::Button);
        page->insertWidget(-1, a);
        page->insertWidget(page->rowCount(), b);
        QCOMPARE(page->widgetIndex(a), 1);
        QCOMPARE(page->widgetIndex(b), 2);
    }

    void removedWidgetsLeaveTheSelection()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 10, 10), QRect(20, 0, 10, 10), QRect(40, 0, 10, 10) });
        page->selectAllWidgets();
        QSignalSpy selection(page.data(), &TpPage::widgetSelectionChanged);
        const QSharedPointer<TpWidget> first = page->widgetAt(0);
        page->removeWidget(first);
        QVERIFY(!page->selectedWidgets().contains(first));
        page->removeWidgetAtIndex(0);
        QCOMPARE(page->selectedWidgetCount(), 1);
        QCOMPARE(selection.count(), 2);
        page->removeSelectedWidgets();
        QCOMPARE(page->rowCount(), 0);
        QCOMPARE(page->selectedWidgetCount(), 0);
        // A widget that is not on the page changes nothing.
        page->removeWidget(first);
        QCOMPARE(selection.count(), 3);
    }

    void selectingByRectangle()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 50, 50), QRect(25, 25, 50, 50), QRect(200, 0, 0, 10) });
        QSignalSpy selection(page.data(), &TpPage::widgetSelectionChanged);
        // A click where two widgets overlap takes the upper one only.
        QCOMPARE(page->selectWidgetsForRect(QRectF(30, 30, 0, 0), true), 1);
        QCOMPARE(page->selectedWidgets().first(), page->widgetAt(1));
        QCOMPARE(page->selectWidgetsForRect(QRectF(30, 30, 0, 0), false), 0);
        QCOMPARE(page->selectedWidgetCount(), 1);
        // Touching an edge does not select; a widget of zero width never is.
        QCOMPARE(page->selectWidgetsForRect(QRectF(75, 0, 300, 10), true), 0);
        QCOMPARE(page->selectWidgetsForRect(QRectF(-10, -10, 400, 400), true), 2);
        QCOMPARE(selection.count(), 4);
        page->selectAllWidgets();
        QCOMPARE(page->selectedWidgetCount(), 3);
        QCOMPARE(selection.count(), 4);
    }

    void duplicatePasteAndClone()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 10, 10), QRect(100, 50, 10, 10) });
        page->widgetAt(0)->action()->setDmxChannel(8);
        page->selectAllWidgets();
        page->duplicateSelectedWidgets();
        QCOMPARE(page->rowCount(), 4);
        QCOMPARE(page->widgetAt(2)->position(), QPointF(10, 10));
        QCOMPARE(page->widgetAt(3)->position(), QPointF(110, 60));
        QCOMPARE(page->widgetAt(2)->action()->channel(), 8);
        QCOMPARE(page->selectedWidgetCount(), 2);

        page->copySelectedWidgetsToClipboard();
        const QSharedPointer<TpPage> target = pageWith({});
        target->pasteWidgetsFromClipboard();
        target->pasteWidgetsFromClipboard();
        QCOMPARE(target->rowCount(), 4);
        QVERIFY(target->widgetAt(0) != target->widgetAt(2));
        QVERIFY(!TouchpanelClipboard::getInstance()->widgets().contains(target->widgetAt(0)));
        QCOMPARE(target->widgetAt(0)->action()->channel(), 8);

        page->setName(QStringLiteral("Hall"));
        QScopedPointer<TpPage> shallow(page->clone(false));
        QCOMPARE(shallow->name(), QStringLiteral("Hall"));
        QCOMPARE(shallow->rowCount(), 0);
        QScopedPointer<TpPage> deep(page->clone(true));
        QCOMPARE(deep->rowCount(), 4);
        QVERIFY(deep->widgetAt(0) != page->widgetAt(0));
        QCOMPARE(deep->widgetAt(0)->action()->type(), TpAction::NoneAction);
    }

    void openedImagesAreRegistered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bg.png"));
        QImage image(3, 3, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QVERIFY(image.save(path));
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        prompts->fileNames.enqueue(QString());
        prompts->fileNames.enqueue(path);
        TpPage page;
        page.openImage();
        QVERIFY(!page.image());
        page.openImage();
        QVERIFY(page.image());
        QCOMPARE(page.imageUrl(), page.image()->url());
        QCOMPARE(TouchpanelImageResources::getInstance()->imageResourceFromUrl(page.image()->idUrl().toString()),
                 page.image());
    }

    // Layout --------------------------------------------------------------------------

    void placingOneWidget()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(20, 20, 101, 40) });
        QSignalSpy changed(page.data(), &QAbstractItemModel::dataChanged);
        page->setWidgetX(-1, 5);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(page->widgetX(-1), 0);
        page->setWidgetX(0, 12.7);
        QCOMPARE(page->widgetX(0), 12);
        page->setWidgetX(0, -0.5);
        QCOMPARE(page->widgetX(0), 0);
        page->setWidgetX(0, -0.5);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().at(2).value<QVector<int>>(), QVector<int>({ TpPage::WidgetXRole }));
    }

    void aligning_data()
    {
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("x");
        QTest::addColumn<QList<int>>("y");
        const QList<QRect> two = { QRect(10, 0, 20, 20), QRect(15, 30, 40, 20) };
        QTest::newRow("centre on the page") << QList<QRect>({ QRect(3, 7, 101, 40) }) << QList<int>({ 0 })
                                            << "alignHorizontalCenter" << int(TpPage::AlignToPage)
                                            << QList<int>({ 590 }) << QList<int>({ 7 });
        QTest::newRow("vertical centre on the page") << QList<QRect>({ QRect(3, 7, 101, 41) }) << QList<int>({ 0 })
                                                     << "alignVerticalCenter" << int(TpPage::AlignToPage)
                                                     << QList<int>({ 3 }) << QList<int>({ 380 });
        QTest::newRow("left to the selection centre") << two << QList<int>({ 0, 1 }) << "alignLeft"
                                                      << int(TpPage::AlignToSelectionCenter) << QList<int>({ 12, 12 })
                                                      << QList<int>({ 0, 30 });
        QTest::newRow("first selected needs two") << two.mid(0, 1) << QList<int>({ 0 }) << "alignLeft"
                                                  << int(TpPage::AlignToFirstSelected) << QList<int>({ 10 })
                                                  << QList<int>({ 0 });
        QTest::newRow("left of the page") << two.mid(0, 1) << QList<int>({ 0 }) << "alignLeft"
                                          << int(TpPage::AlignToPage) << QList<int>({ 0 }) << QList<int>({ 0 });
        QTest::newRow("right of the page") << two.mid(0, 1) << QList<int>({ 0 }) << "alignRight"
                                           << int(TpPage::AlignToPage) << QList<int>({ 1260 }) << QList<int>({ 0 });
        QTest::newRow("bottom of the page") << two.mid(0, 1) << QList<int>({ 0 }) << "alignBottom"
                                            << int(TpPage::AlignToPage) << QList<int>({ 10 }) << QList<int>({ 780 });
        QTest::newRow("right to the last selected") << two << QList<int>({ 0, 1 }) << "alignRight"
                                                    << int(TpPage::AlignToLastSelected) << QList<int>({ 35, 15 })
                                                    << QList<int>({ 0, 30 });
        QTest::newRow("top to the first selected") << two << QList<int>({ 1, 0 }) << "alignTop"
                                                   << int(TpPage::AlignToFirstSelected) << QList<int>({ 10, 15 })
                                                   << QList<int>({ 30, 30 });
    }

    void aligning()
    {
        QFETCH(QList<QRect>, rects);
        QFETCH(QList<int>, selection);
        QFETCH(QString, slot);
        QFETCH(int, type);
        QFETCH(QList<int>, x);
        QFETCH(QList<int>, y);
        const QSharedPointer<TpPage> page = pageWith(rects);
        selectRows(*page, selection);
        QVERIFY(QMetaObject::invokeMethod(page.data(), slot.toLatin1().constData(),
                                          Q_ARG(TpPage::AlignType, static_cast<TpPage::AlignType>(type))));
        QCOMPARE(xs(*page), x);
        QList<int> ys;
        for (const QSharedPointer<TpWidget>& w : page->widgets())
            ys << w->y();
        QCOMPARE(ys, y);
    }

    void distributing_data()
    {
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QList<int>>("x");
        QTest::newRow("two change nothing") << QList<QRect>({ QRect(0, 0, 1, 1), QRect(7, 5, 1, 1) })
                                            << "distributeLeft" << QList<int>({ 0, 7 });
        QTest::newRow("three left edges") << QList<QRect>({ QRect(25, 0, 1, 1), QRect(0, 5, 1, 1), QRect(5, 9, 1, 1) })
                                          << "distributeLeft" << QList<int>({ 25, 0, 12 });
        QTest::newRow("four left edges")
            << QList<QRect>({ QRect(0, 0, 1, 1), QRect(7, 5, 1, 1), QRect(10, 9, 1, 1), QRect(30, 13, 1, 1) })
            << "distributeLeft" << QList<int>({ 0, 10, 20, 30 });
        QTest::newRow("right edges") << QList<QRect>({ QRect(0, 0, 10, 1), QRect(20, 5, 7, 1), QRect(30, 9, 10, 1) })
                                     << "distributeRight" << QList<int>({ 0, 18, 30 });
        QTest::newRow("equal keys") << QList<QRect>({ QRect(4, 0, 1, 1), QRect(4, 5, 1, 1), QRect(4, 9, 1, 1) })
                                    << "distributeLeft" << QList<int>({ 4, 4, 4 });
        QTest::newRow("horizontal spacing")
            << QList<QRect>({ QRect(0, 0, 10, 1), QRect(15, 5, 10, 1), QRect(40, 9, 10, 1) }) << "distributeHSpace"
            << QList<int>({ 0, 20, 40 });
        QTest::newRow("horizontal spacing with a remainder")
            << QList<QRect>({ QRect(0, 0, 10, 1), QRect(15, 5, 10, 1), QRect(41, 9, 10, 1) }) << "distributeHSpace"
            << QList<int>({ 0, 20, 40 });
    }

    void distributing()
    {
        QFETCH(QList<QRect>, rects);
        QFETCH(QString, slot);
        QFETCH(QList<int>, x);
        const QSharedPointer<TpPage> page = pageWith(rects);
        page->selectAllWidgets();
        QVERIFY(QMetaObject::invokeMethod(page.data(), slot.toLatin1().constData()));
        QCOMPARE(xs(*page), x);
    }

    void verticalSpacing()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 5, 10), QRect(9, 15, 5, 10), QRect(0, 40, 5, 10) });
        page->selectAllWidgets();
        page->distributeVSpace();
        QCOMPARE(page->widgetAt(1)->y(), 20);
        QCOMPARE(page->widgetAt(2)->y(), 40);
    }

    void boundingBox()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 10, 10), QRect(20, 5, 10, 10), QRect(500, 500, 0, 0) });
        page->selectAllWidgets();
        QCOMPARE(page->selectedWidgetsBoundingBox(), QRect(QPoint(0, 0), QPoint(29, 14)));
        QCOMPARE(page->selectedWidgetsBoundingBox().size(), QSize(30, 15));
        QVERIFY(TpPage::widgetBoundingBox({}).isNull());
    }

    void groupMovesKeepDistances()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 10, 10), QRect(20, 5, 10, 10), QRect(50, 7, 10, 10) });
        page->selectAllWidgets();
        page->setRelativePositions(1);
        page->setWidgetXGroup(1, 100);
        QCOMPARE(xs(*page), QList<int>({ 80, 100, 130 }));
        page->setWidgetPosGroup(1, QPointF(0, 0));
        QCOMPARE(page->widgetAt(2)->position(), QPointF(30, 2));
        page->clearRelativePositions();
        page->setWidgetXGroup(1, 5);
        QCOMPARE(xs(*page), QList<int>({ -20, 5, 30 }));
    }

    void arrowsAndStacking()
    {
        const QSharedPointer<TpPage> page = pageWith({ QRect(0, 0, 10, 10), QRect(20, 5, 10, 10), QRect(50, 7, 10, 10) });
        selectRows(*page, { 0, 2 });
        page->moveLeftSelectedWidgets();
        page->moveDownSelectedWidgets();
        QCOMPARE(xs(*page), QList<int>({ -1, 20, 49 }));
        QCOMPARE(page->widgetAt(1)->y(), 5);
        QCOMPARE(page->widgetAt(2)->y(), 8);

        const QSharedPointer<TpWidget> first = page->widgetAt(0);
        const QSharedPointer<TpWidget> last = page->widgetAt(2);
        page->moveUpWidget(2);
        page->moveDownWidget(0);
        page->moveUpWidget(7);
        QCOMPARE(page->widgetAt(0), first);
        QCOMPARE(page->widgetAt(2), last);
        page->moveUpWidget(0);
        QCOMPARE(page->widgetAt(1), first);
        page->moveDownWidget(2);
        QCOMPARE(page->widgetAt(1), last);
    }
};

NV_TEST_MAIN(TestTpPage)
#include "tst_tppage.moc"
