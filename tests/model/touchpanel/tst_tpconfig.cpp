/*
 * Checks the models around touch panel configurations: the list of configurations, the page list
 * inside each one, the one-row models for the current page and configuration, and the filter
 * proxies. Most tests build small configurations from named pages, change them, and compare names,
 * indexes and the number of signals sent. Signal counts matter as much as values here, since they
 * pin down that setting an equal value or removing an unknown row stays silent. Many expected
 * numbers rest on a new TpConfig or TpPageListModel already holding one page, "Main page".
 */
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelwidgettypemodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tppagelistmodel.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tpconfigtextfilterproxymodel.h"
#include "model/touchpanel/tpcurrentconfigmodel.h"
#include "model/touchpanel/tpcurrentpagemodel.h"
#include "model/touchpanel/tppagelistfilterproxymodel.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The page has no QObject parent, so its lifetime rests with the shared pointers that hold it.
QSharedPointer<TpPage> namedPage(const QString& name)
{
    auto page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
    page->setName(name);
    return page;
}

QStringList names(const TpPageListModel& model)
{
    QStringList list;
    for (const QSharedPointer<TpPage>& page : model.pages())
        list << page->name();
    return list;
}

// A stand-in for the project's configuration list: the roles the proxies read by name.
class ConfigList : public QAbstractListModel
{
public:
    // Filled directly, without any insert signals, so the list has to be complete before a proxy
    // is attached to it.
    QList<QSharedPointer<TpConfig>> configs;
    int rowCount(const QModelIndex& = QModelIndex()) const override { return configs.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QSharedPointer<TpConfig> config = configs.value(index.row());
        if (role == Qt::DisplayRole)
            return config->getName();
        if (role == 262)
            return QVariant::fromValue(config);
        if (role == 263)
            return QVariant::fromValue(config.data());
        return {};
    }
    // The numbers must match the ones data() tests. A name mapped to another number would lead a
    // proxy to an empty QVariant.
    QHash<int, QByteArray> roleNames() const override { return { { 262, "configSharedPtr" }, { 263, "configPtr" } }; }
};

} // namespace

class TestTpConfig : public QObject
{
    Q_OBJECT

private slots:
    void configListWalksEveryConfiguration()
    {
        TouchpanelConfigListModel list;
        // Attached while the list is still empty, so the signals of every later insertion and
        // removal are checked too. A violation is reported as a failure of the running test.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSharedPointer<TpConfig> first(new TpConfig);
        first->setName(QStringLiteral("Lobby"));
        QSharedPointer<TpConfig> second(new TpConfig);
        second->setName(QStringLiteral("Hall"));
        // Lands in row 1, behind the page the configuration starts with. Both configurations
        // together therefore have three pages.
        second->addPage(namedPage(QStringLiteral("Two")));
        const QSharedPointer<TpWidget> button = TpWidget::createShared(TpWidget::Button);
        const QSharedPointer<TpWidget> clock = TpWidget::createShared(TpWidget::Clock);
        const QSharedPointer<TpWidget> slider = TpWidget::createShared(TpWidget::Slider);
        first->pageAt(0)->addWidget(button);
        second->pageAt(1)->addWidget(clock);
        second->pageAt(1)->addWidget(slider);
        slider->setAction(QSharedPointer<TpAction>()); // a widget without an action
        QSignalSpy counted(&list, &TouchpanelConfigListModel::rowCountChanged);
        list.addConfig(first);
        list.addConfig(second);
        QCOMPARE(counted.count(), 2);

        // The order is configuration by configuration and, within each, page by page; the widgets
        // below follow the same walk.
        QCOMPARE(list.pages(), (QVector<QSharedPointer<TpPage>>{ first->pageAt(0), second->pageAt(0), second->pageAt(1) }));
        QCOMPARE(list.pageCount(), 3);
        QCOMPARE(list.widgets(), (QVector<QSharedPointer<TpWidget>>{ button, clock, slider }));
        QCOMPARE(list.widgetCount(), 3);
        // The expected items are pointers collected from the widgets themselves, so the list has
        // to return these very objects and not copies.
        QVector<TpWidgetItem*> items;
        for (const auto& widget : { button, clock, slider })
            items += widget->widgetItems().toVector();
        QCOMPARE(list.widgetItems(), items);
        QCOMPARE(list.widgetItemCount(), items.size());
        const QVector<QSharedPointer<TpAction>> actions = list.actions();
        // The slider's missing action still takes a place as a null entry, which keeps actions and
        // widgets aligned by index. Code that walks this list has to expect null.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0), button->action());
        QVERIFY(!actions.at(2));
        // The index within its own configuration.
        QCOMPARE(list.pageIndex(second->pageAt(1)), 1);
        // A page that belongs to no listed configuration and a null page both give -1.
        QCOMPARE(list.pageIndex(namedPage(QStringLiteral("elsewhere"))), -1);
        QCOMPARE(list.pageIndex({}), -1);

        // The entry for a configuration is a different object with the same name. It has one page
        // where the original has two, so the pages are not carried over.
        const auto hash = list.createConfigHash();
        QCOMPARE(hash.size(), 2);
        QCOMPARE(hash.value(second)->getName(), QStringLiteral("Hall"));
        QCOMPARE(hash.value(second)->pageCount(), 1);
        QVERIFY(hash.value(second) != second);

        QCOMPARE(list.configurationNames(), QStringList({ "Lobby", "Hall" }));
        const QModelIndex row1 = list.index(1);
        QCOMPARE(list.data(row1, TouchpanelConfigListModel::ConfigRole).value<QSharedPointer<TpConfig>>(), second);
        QCOMPARE(list.data(row1, TouchpanelConfigListModel::ConfigPtrRole).value<TpConfig*>(), second.data());
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        QVERIFY(list.setData(row1, QStringLiteral("Foyer"), Qt::EditRole));
        QCOMPARE(second->getName(), QStringLiteral("Foyer"));
        // Setting the name it already has returns false and sends no dataChanged, which is why the
        // count below stays at 1.
        QVERIFY(!list.setData(row1, QStringLiteral("Foyer"), Qt::EditRole));
        QCOMPARE(changed.count(), 1);

        // A configuration that was never added is ignored, so rowCountChanged must not fire.
        list.removeConfig(QSharedPointer<TpConfig>(new TpConfig));
        QCOMPARE(counted.count(), 2);
        list.removeConfig(first);
        QCOMPARE(counted.count(), 3);
        QCOMPARE(list.pageIndex(first->pageAt(0)), -1);
        // Replaces the whole content: the list held only the second configuration and now has both
        // again.
        list.setConfigList({ first, second });
        QCOMPARE(list.rowCount(), 2);
    }

    void everyModelPassesTheTester()
    {
        TpPageListModel pages;
        // The tester listens while each kind of change runs once. The list goes [Main page, b],
        // [a, Main page, b], [Main page, a, b], [Main page, b]; row 7 does not exist and changes
        // nothing.
        QAbstractItemModelTester pagesTester(&pages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        pages.addPage(namedPage(QStringLiteral("b")));
        pages.insertPage(0, namedPage(QStringLiteral("a")));
        pages.movePage(0, 2);
        pages.removePageAt(1);
        pages.removePageAt(7);
        pages.setPages({ namedPage(QStringLiteral("x")), namedPage(QStringLiteral("y")) });
        QCOMPARE(names(pages), QStringList({ "x", "y" }));

        const QSharedPointer<TpPage> page = pages.pageAt(0);
        QAbstractItemModelTester pageTester(page.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<QSharedPointer<TpWidget>> widgets;
        // Walks the enum by number, so widget types have to stay consecutive between Button and
        // LogBook. A type placed outside that range would not be tested.
        for (int type = TpWidget::Button; type <= TpWidget::LogBook; ++type) {
            widgets.append(TpWidget::createShared(static_cast<TpWidget::WidgetType>(type)));
            page->addWidget(widgets.last());
            QAbstractItemModelTester looks(widgets.last().data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            // The tester only records a failure and lets the test run on. Stopping here names the
            // widget class that caused it.
            if (QTest::currentTestFailed())
                QFAIL(widgets.last()->metaObject()->className());
        }
        // Takes a widget from the middle, so the page has to announce a removal with rows left on
        // both sides.
        page->removeWidget(widgets.at(3));

        TpCurrentConfigModel currentConfig;
        QAbstractItemModelTester configTester(&currentConfig, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Setting a configuration and then a null one takes the model from empty to one row and
        // back, both under the tester.
        currentConfig.setCurrentConfig(QSharedPointer<TpConfig>(new TpConfig));
        currentConfig.setCurrentConfig({});
        TpCurrentPageModel currentPage;
        QAbstractItemModelTester currentPageTester(&currentPage, QAbstractItemModelTester::FailureReportingMode::QtTest);
        currentPage.setCurrentPage(page);
        currentPage.clearCurrentPage();
        QAbstractItemModelTester typesTester(TouchpanelWidgetTypeModel::getInstance(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void newPageList()
    {
        TpPageListModel model;
        QCOMPARE(names(model), QStringList({ "Main page" }));
        QCOMPARE(model.pageAt(0)->backgroundColor(), QColor(QStringLiteral("#9fa9b0")));
        QCOMPARE(model.startUpPageIndex(), 0);
        QCOMPARE(model.data(model.index(0), TpPageListModel::IsStartPageRole).toBool(), true);
        // Adding or dropping a role changes this number, so it has to be updated together with
        // roleNames().
        QCOMPARE(model.roleNames().size(), 8);
        // "Main page" does not count as a numbered name, so numbering starts at 1.
        QCOMPARE(model.generateDefaultName(), QStringLiteral("Page 1"));
    }

    void startUpPageFollowsRemovals()
    {
        TpPageListModel model;
        model.addPage(namedPage("B"));
        model.addPage(namedPage("C"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Removes the start page itself. The index stays 0 but now means B.
        model.removePageAt(0);
        QCOMPARE(model.startUpPageIndex(), 0);
        QCOMPARE(changed.count(), 1);
        // Row 1 is where B sits while "Main page" is still in row 0, so the new start page is
        // announced with its row from before the removal.
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({ TpPageListModel::IsStartPageRole }));

        // A row outside the list announces nothing and removes nothing.
        QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        model.removePageAt(5);
        model.removePageAt(-1);
        QCOMPARE(removing.count(), 0);
        QCOMPARE(model.rowCount(), 2);

        model.removePageAt(0);
        model.removePageAt(0);
        // An empty list has no start page. The next page added becomes it without being asked.
        QCOMPARE(model.startUpPageIndex(), -1);
        model.addPage(QColor(Qt::red));
        QCOMPARE(model.startUpPageIndex(), 0);
        // A row that doesn't exist clears the start page; it is neither clamped nor ignored.
        model.setStartUpPage(7);
        QCOMPARE(model.startUpPageIndex(), -1);
    }

    void movingPages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        // The target is the row in front of which the page goes, counted before the move, as in
        // Qt's beginMoveRows(). Moving 0 to 3 puts A in front of D, so it ends in row 2.
        QTest::newRow("forward") << 0 << 3 << QStringList({ "B", "C", "A", "D" });
        QTest::newRow("backward") << 3 << 0 << QStringList({ "D", "A", "B", "C" });
    }

    void movingPages()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        TpPageListModel model;
        model.setPages({ namedPage("A"), namedPage("B"), namedPage("C"), namedPage("D") });
        model.movePage(from, to);
        QCOMPARE(names(model), expected);
    }

    void defaultNamesAndSignals()
    {
        TpPageListModel model;
        model.setPages({ namedPage("Page 2"), namedPage("PAGE  10"), namedPage("Lobby") });
        // Case and extra spaces don't matter, and the numbers compare as numbers: 10 beats 2, so
        // the next name is "Page 11". As text, "2" would have won.
        QCOMPARE(model.generateDefaultName(), QStringLiteral("Page 11"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.pageAt(0)->setName(QStringLiteral("Hall"));
        // A new name is announced only once the event loop runs, whereas a new background colour
        // below is announced at once.
        QCOMPARE(changed.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        model.pageAt(0)->setBackgroundColor(Qt::blue);
        QCOMPARE(changed.count(), 2);
        QVERIFY(model.setData(model.index(1), QColor(Qt::green), TpPageListModel::BackgroundRole));
        QCOMPARE(model.pageAt(1)->backgroundColor(), QColor(Qt::green));
        // The colour is already green, so nothing changes and setData() returns false.
        QVERIFY(!model.setData(model.index(1), QColor(Qt::green), TpPageListModel::BackgroundRole));

        // A page taken out of the list no longer reaches it.
        const QSharedPointer<TpPage> removed = model.pageAt(0);
        model.removePage(removed);
        // Removing the page may itself send dataChanged for the new start page, so the spy is
        // emptied first. The background is a good probe because its signal needs no event loop; a
        // count of 0 right away is conclusive.
        changed.clear();
        removed->setBackgroundColor(Qt::yellow);
        QCOMPARE(changed.count(), 0);
        model.setPages({});
        QCOMPARE(model.startUpPageIndex(), -1);
    }

    void configurationFollowsRemovedPages()
    {
        TpConfig config;
        QCOMPARE(config.type(), ProjectConfigElement::Touchpanel);
        QCOMPARE(config.pageCount(), 1);
        QVERIFY(!config.currentPage());
        const QSharedPointer<TpPage> second = namedPage("Second");
        config.addPage(second);
        config.setCurrentPage(second);
        QCOMPARE(config.currentPageIndex(), 1);
        QSignalSpy current(&config, &TpConfig::currentPageChanged);
        // Setting the page that is already current sends no signal.
        config.setCurrentPage(second);
        QCOMPARE(current.count(), 0);
        config.removePage(second);
        // Removing the current page falls back to the first one, with a single signal.
        QCOMPARE(config.currentPage(), config.pageAt(0));
        QCOMPARE(current.count(), 1);
        config.removePage(config.pageAt(0));
        QCOMPARE(config.pageCount(), 0);
        // The current page stays set even when the list is empty, so a non-null current page
        // doesn't prove that the configuration has pages.
        QVERIFY(config.currentPage());
        QCOMPARE(config.indexOfPage({}), -1);
    }

    void cloningKeepsPagesWidgetsAndPageTargets()
    {
        TpConfig config;
        config.setName(QStringLiteral("Lobby"));
        config.addPage(namedPage("Second"));
        const QSharedPointer<TpWidget> button = TpWidget::createShared(TpWidget::Button);
        // The target is a page of the same configuration, so the copy's action has to point at the
        // copy's own page 1. Keeping the pointer would tie the copy to the original.
        button->action()->setMoveToPage(config.pageAt(1));
        config.pageAt(0)->addWidget(button);
        const QSharedPointer<TpWidget> stray = TpWidget::createShared(TpWidget::Button);
        // This target lies outside the configuration and has no counterpart in the copy, so the
        // cloned action ends up as NoneAction.
        stray->action()->setMoveToPage(namedPage("Elsewhere"));
        config.pageAt(1)->addWidget(stray);
        config.pageListModel()->setStartUpPage(1);
        QCOMPARE(config.widgetCount(), 2);
        // Two buttons with two items each.
        QCOMPARE(config.widgetItemCount(), 4);

        // clone() returns a plain pointer that the caller has to delete, which the scoped pointer
        // does here.
        QScopedPointer<TpConfig> copy(config.clone());
        QCOMPARE(copy->getName(), QStringLiteral("Lobby"));
        QCOMPARE(copy->pageCount(), 2);
        QCOMPARE(copy->startUpPageIndex(), 1);
        QVERIFY(copy->pageAt(0) != config.pageAt(0));
        const QSharedPointer<TpAction> action = copy->pageAt(0)->widgetAt(0)->action();
        QCOMPARE(action->type(), TpAction::MoveToPageAction);
        QCOMPARE(action->page(), copy->pageAt(1));
        QCOMPARE(copy->pageAt(1)->widgetAt(0)->action()->type(), TpAction::NoneAction);
    }

    void oneRowModels()
    {
        TpCurrentPageModel pages;
        QCOMPARE(pages.rowCount(), 0);
        QSignalSpy changed(&pages, &TpCurrentPageModel::currentPageChanged);
        const QSharedPointer<TpPage> page = namedPage("P");
        pages.setCurrentPage(page);
        // The repeated call must stay silent, so the count is 1.
        pages.setCurrentPage(page);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pages.data(pages.index(0), TpCurrentPageModel::PageRole).value<TpPage*>(), page.data());
        QVERIFY(!pages.data(pages.index(0), Qt::DisplayRole).isValid());
        QSignalSpy data(&pages, &QAbstractItemModel::dataChanged);
        // The model passes on changes of the page it shows as its own dataChanged.
        page->setBackgroundColor(Qt::red);
        QCOMPARE(data.count(), 1);
        pages.clearCurrentPage();
        // Clearing an empty model sends nothing: one signal for setting and one for the first
        // clear make 2.
        pages.clearCurrentPage();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(pages.rowCount(), 0);

        TpCurrentConfigModel configs;
        auto config = QSharedPointer<TpConfig>::create();
        config->setName(QStringLiteral("Lobby"));
        configs.setCurrentConfig(config);
        QCOMPARE(configs.data(configs.index(0), Qt::DisplayRole).toString(), QStringLiteral("Lobby"));
        // The edit goes through to the configuration object itself, so everyone sharing it sees
        // the new name.
        QVERIFY(configs.setData(configs.index(0), QStringLiteral("Hall"), Qt::EditRole));
        QCOMPARE(config->getName(), QStringLiteral("Hall"));
    }

    void proxiesLetOneRowThrough()
    {
        ConfigList list;
        for (const char* name : { "Lobby", "Hall", "Lobster" }) {
            auto config = QSharedPointer<TpConfig>::create();
            config->setName(QString::fromLatin1(name));
            list.configs << config;
        }
        TpConfigFilterProxyModel proxy;
        proxy.setSourceModel(&list);
        // Before any index is set the proxy shows row 0, not the whole list.
        QCOMPARE(proxy.rowCount(), 1);
        proxy.setCurrentIndex(1);
        QCOMPARE(proxy.currentConfig(), list.configs[1]);
        QCOMPARE(proxy.currentConfigPtr(), list.configs[1].data());
        // The proxy takes the page from the configuration, which has no current page until one is
        // set on it.
        QVERIFY(!proxy.currentPage());
        list.configs[1]->setCurrentPage(list.configs[1]->pageAt(0));
        QCOMPARE(proxy.currentPage(), list.configs[1]->pageAt(0).data());
        QSignalSpy config(&proxy, &TpConfigFilterProxyModel::currentConfigChanged);
        proxy.setCurrentConfig(list.configs[0]);
        QCOMPARE(config.count(), 0);
        // Past the end of the three configurations the proxy is empty, and its getters return
        // null.
        proxy.setCurrentIndex(5);
        QCOMPARE(proxy.rowCount(), 0);
        QVERIFY(!proxy.currentConfig());
        QVERIFY(!proxy.currentPage());

        TpPageListFilterProxyModel pages;
        pages.setSourceModel(list.configs[0]->pageListModel());
        QCOMPARE(pages.rowCount(), 1);
        // The list has a single page, so index 1 matches no row.
        pages.setCurrentIndex(1);
        QCOMPARE(pages.rowCount(), 0);

        TpConfigTextFilterProxyModel text;
        text.setSourceModel(&list);
        text.setFilterRegExp(QStringLiteral("Lob"));
        QCOMPARE(text.configAt(0), list.configs[0]);
        // The index counts filtered rows: "Lob" lets Lobby and Lobster through, so row 1 is the
        // third configuration in the source. Past the last match the result is null.
        QCOMPARE(text.configAt(1), list.configs[2]);
        QVERIFY(!text.configAt(2));
        // The filter is case-sensitive, so "lob" matches none of the three names.
        text.setFilterRegExp(QStringLiteral("lob"));
        QVERIFY(!text.configAt(0));
    }
};

NV_TEST_MAIN(TestTpConfig)
#include "tst_tpconfig.moc"
