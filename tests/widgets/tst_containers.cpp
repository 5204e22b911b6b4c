/*
 * Checks the container widgets: a tab widget whose bar sits apart from its pages, the main tab
 * bar, a wrapping layout, a layout item that reserves space, scroll areas and a stacked widget.
 * The tests build small widget trees, act on them through their methods or simulated clicks, and
 * compare indexes, geometry and signal counts. Tests that need exact positions use widgets with a
 * fixed size hint, so fonts do not matter. The one state shared between tests is the Preferences
 * singleton, which is put back after every test function.
 */
#include "core/preferences.h"
#include "support/testenv.h"
#include "widgets/flowlayout.h"
#include "widgets/maintabbar.h"
#include "widgets/nvlayoutitem.h"
#include "widgets/nvscrollarea.h"
#include "widgets/nvstackedwidget.h"
#include "widgets/separatetabwidget.h"
#include "widgets/widgetutils.h"
#include "support/testregistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A filled pixmap makes the icon non-null, so isNull() on a tab's icon tells whether icons are
// hidden.
QIcon colourIcon(const QColor& colour)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Reports one size as both hint and minimum, so the positions expected from a layout can be worked
// out by hand.
class FixedWidget : public QWidget
{
public:
    explicit FixedWidget(QSize hint, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_hint(hint)
    {
    }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

} // namespace

class TestContainers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, also after a failed one, so slim tabs or the
    // light skin cannot leak into the next test. tabBarColoursBySkin() relies on it for its first
    // bar.
    void cleanup()
    {
        Preferences::getInstance()->setTabsSlim(false);
        Preferences::getInstance()->setSkinName(QStringLiteral("default"));
    }

    // The bar is placed in the window's layout beside the pages, so the two must be kept in step
    // by signals. Both directions are tried: a click on the bar and a switch from code.
    void tabsSwitchPages()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        SeparateTabWidget tabs;
        auto* a = new QLabel(QStringLiteral("Project"));
        auto* b = new QLabel(QStringLiteral("Plan"));
        QCOMPARE(tabs.insertTab(0, a, colourIcon(Qt::red), QStringLiteral("Project")), 0);
        QCOMPARE(tabs.insertTab(1, b, colourIcon(Qt::green), QStringLiteral("Plan")), 1);
        // Without a page nothing is inserted: the result is -1 and the count stays at 2.
        QCOMPARE(tabs.insertTab(2, nullptr, QIcon(), QStringLiteral("None")), -1);
        QCOMPARE(tabs.count(), 2);
        layout->addWidget(tabs.getTabBar());
        layout->addWidget(&tabs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(tabs.currentWidget(), a);

        // A click on the detached tab bar shows the page; no signal loops back.
        QSignalSpy barChanged(tabs.getTabBar(), &QTabBar::currentChanged);
        // tabRect() is in the bar's own coordinates and has its final value only after the window
        // is laid out, hence the wait above.
        QTest::mouseClick(tabs.getTabBar(), Qt::LeftButton, Qt::NoModifier, tabs.getTabBar()->tabRect(1).center());
        QCOMPARE(tabs.currentWidget(), b);
        QCOMPARE(tabs.storedCurrentIndex(), 1);
        QCOMPARE(barChanged.count(), 1);
        tabs.setCurrentIndex(0);
        QCOMPARE(tabs.currentIndex(), 0);
        // The count is still 1: a switch from code moves the bar without a currentChanged from it.
        QCOMPARE(barChanged.count(), 1);

        tabs.setCurrentWidget(b);
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(tabs.currentWidget(), b);
        // The layout made the window the parent of this stack object. Taking it out and clearing
        // the parent ends that ownership before the locals are destroyed.
        layout->removeWidget(&tabs);
        tabs.setParent(nullptr);
    }

    // The stored index follows the page, not the position. With A current, inserting C in front
    // moves the index from 0 to 1. Removing A leaves C, B and index 0.
    void insertAndRemoveKeepTheCurrentIndex()
    {
        SeparateTabWidget tabs;
        QWidget a, b, c;
        tabs.insertTab(0, &a, QIcon(), "A");
        tabs.insertTab(1, &b, QIcon(), "B");
        QCOMPARE(tabs.storedCurrentIndex(), 0);
        tabs.insertTab(0, &c, QIcon(), "C");
        QCOMPARE(tabs.storedCurrentIndex(), 1);
        tabs.removeTab(1);
        QCOMPARE(tabs.storedCurrentIndex(), 0);
        tabs.removeTab(0);
        // Removing the current first tab gives -1, although B is still there at index 0.
        QCOMPARE(tabs.storedCurrentIndex(), -1);
        QCOMPARE(tabs.getTabBar()->count(), 1);
        QCOMPARE(tabs.widget(0), &b);

        QWidget d;
        // Replacing with a null page changes nothing, so the tab keeps its text B.
        tabs.replaceTab(0, nullptr, QIcon(), "X");
        QCOMPARE(tabs.getTabBar()->tabText(0), QStringLiteral("B"));
        tabs.replaceTab(0, &d, QIcon(), "D");
        QCOMPARE(tabs.widget(0), &d);
        QCOMPARE(tabs.getTabBar()->tabText(0), QStringLiteral("D"));
        tabs.removeTab(0);
    }

    // A page put into a tab leaves the tab as it was and takes its enabled state; no tab
    // becomes current. A switch says which tab comes before its page shows.
    void replacedPagesAndSwitches()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* tabs = new SeparateTabWidget(&window);
        auto* a = new QLabel(QStringLiteral("A"));
        auto* placeholder = new QWidget;
        tabs->insertTab(0, a, colourIcon(Qt::red), QStringLiteral("A"));
        tabs->insertTab(1, placeholder, colourIcon(Qt::green), QStringLiteral("B"));
        // The tab is disabled and hidden before its page is replaced, to show that the new page
        // takes over both.
        tabs->setTabEnabled(1, false);
        tabs->setTabVisible(1, false);
        layout->addWidget(tabs->getTabBar());
        layout->addWidget(tabs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy changed(tabs, &QStackedWidget::currentChanged);
        auto* b = new QLabel(QStringLiteral("B"));
        // The old page goes back to the caller, who has to delete it.
        QCOMPARE(tabs->replacePage(1, b), placeholder);
        delete placeholder;
        // Putting in the page that is already there returns null, so a caller who deletes the
        // result does not delete the page in use.
        QCOMPARE(tabs->replacePage(1, b), nullptr);
        QCOMPARE(tabs->widget(1), b);
        QCOMPARE(tabs->count(), 2);
        QVERIFY(!b->isEnabled());
        QVERIFY(!b->isVisible());
        QCOMPARE(tabs->getTabBar()->tabText(1), QStringLiteral("B"));
        QVERIFY(!tabs->getTabBar()->isTabEnabled(1));
        QVERIFY(!tabs->getTabBar()->isTabVisible(1));
        QCOMPARE(tabs->currentWidget(), a);
        QCOMPARE(changed.count(), 0);

        // The current page replaced stays current.
        auto* c = new QLabel(QStringLiteral("C"));
        // The page returned here is the current one, and the new one takes its place without a
        // currentChanged.
        delete tabs->replacePage(0, c);
        QCOMPARE(tabs->currentWidget(), c);
        QVERIFY(c->isVisible());
        QCOMPARE(changed.count(), 0);

        // A disabled or hidden tab cannot be clicked, so both states are undone before the click.
        tabs->setTabEnabled(1, true);
        tabs->setTabVisible(1, true);
        QList<bool> shownWhenAnnounced;
        // Records whether the coming page is already visible at the moment of the signal. False
        // means that a listener can still prepare the page before it shows.
        connect(tabs, &SeparateTabWidget::currentAboutToChange, this,
                [&](int index) { shownWhenAnnounced << tabs->widget(index)->isVisible(); });
        QTest::mouseClick(tabs->getTabBar(), Qt::LeftButton, Qt::NoModifier, tabs->getTabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentWidget(), b);
        QCOMPARE(shownWhenAnnounced, QList<bool>{false});
        // The tab is already current, so nothing is announced.
        tabs->setCurrentIndex(1);
        QCOMPARE(shownWhenAnnounced.size(), 1);
    }

    // Hiding takes the icons off the bar, and showing brings them back, so the tab widget has to
    // remember them. Slim tabs take precedence: setHideUpper(false) leaves the icons hidden then,
    // and a tab inserted later gets none either.
    void hidingIcons()
    {
        SeparateTabWidget tabs;
        QWidget a, b;
        tabs.insertTab(0, &a, colourIcon(Qt::red), "A");
        tabs.insertTab(1, &b, colourIcon(Qt::green), "B");
        tabs.setHideUpper(true);
        QVERIFY(tabs.getTabBar()->tabIcon(0).isNull());
        tabs.setHideUpper(false);
        QVERIFY(!tabs.getTabBar()->tabIcon(1).isNull());

        Preferences::getInstance()->setTabsSlim(true);
        tabs.setHideUpper(false);
        QVERIFY(tabs.iconsHidden());
        QVERIFY(tabs.getTabBar()->tabIcon(0).isNull());
        QWidget c;
        tabs.insertTab(2, &c, colourIcon(Qt::blue), "C");
        QVERIFY(tabs.getTabBar()->tabIcon(2).isNull());
        // Goes from the last tab to the first, so a removal does not shift the indexes still to
        // come.
        for (int i = 2; i >= 0; --i)
            tabs.removeTab(i);
    }

    void disablingTabs()
    {
        SeparateTabWidget tabs;
        QWidget a;
        tabs.insertTab(0, &a, QIcon(), "A");
        tabs.setTabEnabled(0, false);
        QVERIFY(!a.isEnabled());
        QVERIFY(!tabs.getTabBar()->isTabEnabled(0));
        // An index without a tab is ignored and creates none.
        tabs.setTabEnabled(5, false);
        QCOMPARE(tabs.getTabBar()->count(), 1);
        tabs.setTabText(0, "Renamed");
        QCOMPARE(tabs.getTabBar()->tabText(0), QStringLiteral("Renamed"));
        tabs.removeTab(0);
    }

    void tabBarColoursBySkin()
    {
        MainTabBar dark;
        QCOMPARE(dark.textColor(), QColor(0xD2, 0xD2, 0xD2));
        QCOMPARE(dark.backgroundColor(), QColor(0x3E, 0x3E, 0x3E));
        // The skin is set before the second bar is built, and that bar then has the light colours.
        Preferences::getInstance()->setSkinName(QStringLiteral("light"));
        MainTabBar light;
        QCOMPARE(light.textColor(), QColor(Qt::black));
        QCOMPARE(light.backgroundColor(), QColor(0xDE, 0xDE, 0xDE));
        QCOMPARE(light.disabledTextColor(), QColor(0xA0, 0xA0, 0xA4));
        // Painted: background of a tab that is not current.
        light.addTab(colourIcon(Qt::red), QStringLiteral("Project"));
        light.addTab(QStringLiteral("Plan"));
        light.show();
        QVERIFY(QTest::qWaitForWindowExposed(&light));
        // The first tab added becomes current, so the second one shows the plain background.
        const QRect second = light.tabRect(1);
        QCOMPARE(light.grab().toImage().pixelColor(second.right() - 2, second.top() + 2), QColor(0xDE, 0xDE, 0xDE));
    }

    // No margin, 6 pixels between columns and 4 between rows. Two items take 50 + 6 + 50 = 106 of
    // the 121 pixels, and a third would need 162, so it wraps to y = 20 + 4 = 24. The height is
    // then 24 + 20 = 44, while a width of 500 needs one row of 20.
    void flowLayoutWraps()
    {
        QWidget host;
        auto* flow = new FlowLayout(&host, 0, 6, 4);
        QList<FixedWidget*> items;
        for (int i = 0; i < 3; ++i) {
            items << new FixedWidget(QSize(50, 20), &host);
            flow->addWidget(items.last());
        }
        flow->setGeometry(QRect(0, 0, 121, 100));
        QCOMPARE(items[0]->geometry(), QRect(0, 0, 50, 20));
        QCOMPARE(items[1]->geometry(), QRect(56, 0, 50, 20));
        QCOMPARE(items[2]->geometry(), QRect(0, 24, 50, 20));
        QCOMPARE(flow->heightForWidth(121), 44);
        QCOMPARE(flow->heightForWidth(500), 20);
        // The minimum is that of the largest single item, since the rest can wrap.
        QCOMPARE(flow->minimumSize(), QSize(50, 20));
        QCOMPARE(flow->expandingDirections(), Qt::Orientations());

        // Insertion order counts; indexes past the end append.
        auto* first = new FixedWidget(QSize(10, 10), &host);
        // A negative index inserts at the front.
        flow->insertWidget(-5, first);
        QCOMPARE(flow->itemAt(0)->widget(), first);
        auto* last = new FixedWidget(QSize(10, 10), &host);
        flow->insertWidget(99, last);
        QCOMPARE(flow->itemAt(flow->count() - 1)->widget(), last);
        QVERIFY(!flow->itemAt(99));
        QVERIFY(!flow->takeAt(-1));
        // takeAt() hands the item to the caller. Deleting it leaves the widget alive as a child of
        // the host, and 3 + 2 - 1 = 4 items remain.
        delete flow->takeAt(0);
        QCOMPARE(flow->count(), 4);

        // A wide item gets a row of its own and is not shrunk.
        auto* wide = new FixedWidget(QSize(300, 10), &host);
        flow->insertWidget(0, wide);
        flow->setGeometry(QRect(0, 0, 121, 100));
        QCOMPARE(wide->geometry(), QRect(0, 0, 300, 10));
        // The wide row is 10 high, so the next one starts at 10 + 4 = 14.
        QCOMPARE(items[0]->geometry().topLeft(), QPoint(0, 14));
    }

    // An empty layout still needs its margins, 7 + 7 = 14. A spacing of -1 means that the parent's
    // style is asked, and without a parent it stays -1.
    void flowLayoutMargins()
    {
        FlowLayout empty(7, 2, 2);
        QCOMPARE(empty.heightForWidth(100), 14);
        QCOMPARE(empty.horizontalSpacing(), 2);
        FlowLayout styled(-1, -1, -1);
        QCOMPARE(styled.horizontalSpacing(), -1);  // no parent to ask
        QWidget host;
        auto* parented = new FlowLayout(&host);
        QCOMPARE(parented->horizontalSpacing(), host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    }

    // A box layout skips items that call themselves empty. This one never does, even at size 0 by
    // 0, so its space is kept. With no fixed size it has an invalid hint and no upper limit.
    void layoutItemReservesSpace()
    {
        NvLayoutItem item;
        QCOMPARE(item.sizeHint(), QSize());
        QCOMPARE(item.geometry(), QRect(0, 0, 10, 10));
        QCOMPARE(item.maximumSize(), QSize(2147483647, 2147483647));
        QVERIFY(!item.isEmpty());
        item.setFixedSize(QSize(0, 0));
        QCOMPARE(item.maximumSize(), QSize(0, 0));
        QVERIFY(!item.isEmpty());

        QWidget host;
        auto* row = new QHBoxLayout(&host);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(5);
        auto* spacer = new NvLayoutItem;
        spacer->setFixedSize(QSize(30, 10));
        row->addItem(spacer);
        auto* label = new QLabel(QStringLiteral("x"), &host);
        row->addWidget(label);
        host.resize(200, 20);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The spacer's 30 pixels and the spacing of 5 put the label at 35.
        QCOMPARE(label->x(), 35);
        QCOMPARE(spacer->geometry().width(), 30);
    }

    // The hint given to the constructor comes back unchanged.
    void scrollAreaHint()
    {
        NvScrollArea area(QSize(380, 16777215));
        QCOMPARE(area.sizeHint(), QSize(380, 16777215));
    }

    // A form filled while out of sight (an editor's form set to the next element before its
    // dock shows it) has the room it needs as it shows, before any layout request is
    // taken: the window is never made as wide as what the form last measured.
    void scrollAreaFollowsAFormFilledOutOfSight()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* area = new QScrollArea;
        auto* content = new QWidget;
        auto* form = new QHBoxLayout(content);
        auto* caption = new QLabel(QStringLiteral("Name"));
        form->addWidget(caption);
        area->setWidget(content);
        area->setWidgetResizable(true);
        WidgetUtils::keepContentWidth(area);
        layout->addWidget(area);
        // Hidden explicitly, so showing the window does not show the area along with it.
        area->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Measures anew on every call, so it follows the caption: the content's minimum, the
        // vertical scroll bar and the frame on both sides.
        const auto needed = [&] {
            return content->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth();
        };
        const int before = area->minimumWidth();
        QCOMPARE(before, needed());
        caption->setText(QStringLiteral("Fade time after the last step of the program"));
        area->show();
        // Makes sure that the longer caption really needs more room. Otherwise the last comparison
        // would pass with the old width.
        QVERIFY(needed() > before);
        // No events are processed after show(), so the width must have been updated within that
        // call.
        QCOMPARE(area->minimumWidth(), needed());
    }

    // A plain QStackedWidget takes its hint from the largest of all pages. Here it has to follow
    // the current one: the pages differ by 180 pixels, and the margin of 100 leaves room for style
    // differences.
    void stackedWidgetFollowsItsPage()
    {
        NvStackedWidget stack;
        auto* small = new FixedWidget(QSize(50, 20));
        auto* big = new FixedWidget(QSize(50, 200));
        stack.addWidget(small);
        stack.addWidget(big);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        stack.setCurrentIndex(0);
        QVERIFY(small->isVisible() && !big->isVisible());
        const int smallHeight = stack.sizeHint().height();
        stack.setCurrentIndex(1);
        QVERIFY(stack.sizeHint().height() > smallHeight + 100);
        // An index without a page hides them all, where a plain QStackedWidget would keep the page
        // it has.
        stack.setCurrentIndex(5);
        QVERIFY(!small->isVisible() && !big->isVisible());
    }
};

NV_TEST_MAIN(TestContainers)
#include "tst_containers.moc"
