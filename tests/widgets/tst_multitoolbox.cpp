#include "support/testenv.h"
#include "widgets/multitoolbox.h"
#include "widgets/pagewidget.h"
#include "widgets/tabwidget.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestMultiToolBox : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndFiller()
    {
        MultiToolBox box;
        QCOMPARE(box.itemsCount(), 0);
        auto* scenes = new QLabel(QStringLiteral("scenes"));
        auto* masks = new QLabel(QStringLiteral("masks"));
        box.addItem(scenes, QStringLiteral("Scenes"));
        box.addItem(masks, QStringLiteral("Masks"), QIcon());
        QCOMPARE(box.itemsCount(), 2);
        QCOMPARE(box.count(), 3);
        QVERIFY(!qobject_cast<PageWidget*>(box.widget(2)));
        QCOMPARE(box.widgets(), (QList<QWidget*>{scenes, masks}));

        auto* groups = new QLabel(QStringLiteral("groups"));
        box.insertItem(10, groups, QStringLiteral("Groups"));
        QCOMPARE(box.itemsCount(), 3);
        QVERIFY(!qobject_cast<PageWidget*>(box.widget(3)));
        QCOMPARE(box.itemLabel(2), QStringLiteral("Groups"));
        QCOMPARE(box.itemLabel(-1), QString());
        QCOMPARE(box.itemLabel(3), QString());
        QCOMPARE(box.itemIndex(masks), 1);
        QCOMPARE(box.itemIndex(nullptr), -1);
        QLabel stray;
        QVERIFY(box.isCollapsed(&stray));
        QVERIFY(!box.isExpanded(&stray));

        box.setWidgetLabel(masks, QStringLiteral("Masks 2"));
        QCOMPARE(box.itemLabel(1), QStringLiteral("Masks 2"));

        QPointer<PageWidget> removed = box.pageForWidget(scenes);
        box.removeItem(scenes);
        QCOMPARE(box.itemsCount(), 2);
        QTRY_VERIFY(removed.isNull());
        box.clear();
        QCOMPARE(box.itemsCount(), 0);
        QCOMPARE(box.count(), 1);
        box.addItem(new QLabel, QStringLiteral("Again"));
        QCOMPARE(box.itemsCount(), 1);
    }

    void headerClicksToggle()
    {
        MultiToolBox box;
        auto* content = new QLabel(QStringLiteral("content"));
        box.addItem(content, QStringLiteral("Scenes"));
        box.resize(200, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        PageWidget* page = box.pageAt(0);
        QVERIFY(box.isCollapsed(content));
        QCOMPARE(page->maximumHeight(), 26);

        TabWidget* header = page->header();
        QSignalSpy clicked(header, &TabWidget::clicked);
        QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(1, 10));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(box.isCollapsed(content));
        QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toBool(), true);
        QVERIFY(box.isExpanded(content));
        QCOMPARE(page->maximumHeight(), QWIDGETSIZE_MAX);
        QTest::mouseClick(header, Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(box.isExpanded(content));
        QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(box.isCollapsed(content));
        QCOMPARE(page->maximumHeight(), 26);
        QCOMPARE(header->sizeHint(), QSize(-1, 26));
        header->grab();
    }

    void expandByLabel()
    {
        MultiToolBox box;
        auto* a = new QLabel;
        auto* b = new QLabel;
        auto* c = new QLabel;
        box.addItem(a, QStringLiteral("Inputs"));
        box.addItem(b, QStringLiteral("Inputs"));
        box.addItem(c, QStringLiteral("Outputs"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.expandItem(QStringLiteral("Inputs"));
        QVERIFY(box.isExpanded(a) && box.isExpanded(b) && box.isCollapsed(c));
        box.expandItem(static_cast<QWidget*>(nullptr));
        box.expandAll();
        QVERIFY(box.isExpanded(c));
        box.collapseItem(QStringLiteral("Inputs"));
        QVERIFY(box.isCollapsed(a) && box.isCollapsed(b));
        box.collapseAll();
        QVERIFY(box.isCollapsed(c));
        box.setItemEnabled(c, false);
        QVERIFY(!box.pageForWidget(c)->isEnabled());
        box.setItemEnabled(c);
        QVERIFY(box.pageForWidget(c)->isEnabled());
        box.setItemVisible(b, false);
        QVERIFY(!box.pageForWidget(b)->isVisible());
    }

    void pageWithoutContent()
    {
        PageWidget page(QStringLiteral("Empty"), nullptr, QIcon());
        page.toggleExpanded();
        QVERIFY(page.isCollapsed());
        page.expand();
        QCOMPARE(page.maximumHeight(), QWIDGETSIZE_MAX);
        QVERIFY(page.isCollapsed());
        page.setLabel(QStringLiteral("Renamed"));
        QCOMPARE(page.getLabel(), QStringLiteral("Renamed"));
    }
};

NV_TEST_MAIN(TestMultiToolBox)
#include "tst_multitoolbox.moc"
