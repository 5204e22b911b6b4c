/*
 * Checks the items that tie a smartphone page to project elements, and the page as their
 * container. An item holds a type, one main element that fits it and, for events, a second state
 * item; setters, setData, constructors and assignment are driven while the Changed signal is
 * counted. The page is reached through its ProjectZone, then filled, searched, edited and copied
 * along with the zone. The project elements are members shared by the test slots, and the scene
 * gets its name before the first of them runs.
 */
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using Item = SmartphoneZoneConfigItem;

namespace {

// Turns the log into strings such as "added(0)", so that a whole sequence is compared at once and
// a failure shows readable names.
QStringList signalNames(const QList<QPair<QString, int>>& log)
{
    QStringList names;
    for (const auto& entry : log)
        names << QStringLiteral("%1(%2)").arg(entry.first).arg(entry.second);
    return names;
}

} // namespace

class TestSmartphoneZone : public QObject
{
    Q_OBJECT

private:
    // One test object serves all slots, so these elements live through the whole run. Tests only
    // point items at them and leave the elements as they are.
    QSharedPointer<ProjectScene> m_scene = QSharedPointer<ProjectScene>::create();
    QSharedPointer<ProjectProgram> m_program = QSharedPointer<ProjectProgram>::create();
    QSharedPointer<ProjectMovie> m_movie = QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), false);
    QSharedPointer<ProjectEvent> m_event = QSharedPointer<ProjectEvent>::create();
    QSharedPointer<ProjectStatus> m_status = QSharedPointer<ProjectStatus>::create(3);
    QSharedPointer<ProjectDelay> m_delay = QSharedPointer<ProjectDelay>::create();

private slots:
    // constructorsAndEquality relies on this name as the default name of an item.
    void initTestCase() { m_scene->setName("Evening"); }

    void typeSettersKeepOneElement()
    {
        Item item;
        QSignalSpy changed(&item, &Item::Changed);
        // A scene does not fit the Program type: the item stays at None and announces nothing.
        item.setType(Item::Program, m_scene);
        QCOMPARE(item.getType(), Item::None);
        QCOMPARE(changed.count(), 0);

        item.setType(Item::EventValue, m_event, m_program);
        QCOMPARE(item.getStateItem(), QSharedPointer<ProjectConfigElement>(m_program));
        // Switching from an event to a scene has to clear both the event and its state item, or
        // the item would point at two things at once. Changed comes once for each accepted
        // setType, hence 2.
        item.setType(Item::Scene, m_scene);
        QCOMPARE(item.getType(), Item::Scene);
        QVERIFY(!item.getProjectEvent());
        QVERIFY(!item.getStateItem());
        QCOMPARE(item.getProjectConfigElement(), QSharedPointer<ProjectConfigElement>(m_scene));
        QCOMPARE(changed.count(), 2);

        item.setType(Item::Event, m_event);
        // These two calls add a single Changed between them: the count goes from 2 to 3.
        item.setStateItem(m_movie);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(item.getStateItem(), QSharedPointer<ProjectConfigElement>(m_movie));
        item.setAllowMaster(false);
        QCOMPARE(changed.count(), 4);
    }

    // setData takes the element only when its kind matches the type.
    void setDataChecksTheKind_data()
    {
        // Types travel as int and elements by key. The test slot looks the key up in its own
        // table, since the shared pointers are members.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("typeAfter");
        QTest::newRow("scene as scene") << int(Item::Scene) << "scene" << int(Item::Scene);
        QTest::newRow("program as program") << int(Item::Program) << "program" << int(Item::Program);
        QTest::newRow("show as show") << int(Item::Movie) << "movie" << int(Item::Movie);
        QTest::newRow("status as status") << int(Item::Status) << "status" << int(Item::Status);
        QTest::newRow("event with value") << int(Item::EventValue) << "event" << int(Item::EventValue);
        QTest::newRow("scene as program") << int(Item::Program) << "scene" << int(Item::None);
        // A delay is a project element too, but no event, so it is refused.
        QTest::newRow("delay as event") << int(Item::Event) << "delay" << int(Item::None);
        QTest::newRow("program as status") << int(Item::Status) << "program" << int(Item::None);
        // Type None takes no element, whatever is passed along with it.
        QTest::newRow("none") << int(Item::None) << "scene" << int(Item::None);
    }

    void setDataChecksTheKind()
    {
        QFETCH(int, type);
        QFETCH(QString, element);
        QFETCH(int, typeAfter);
        const QHash<QString, QSharedPointer<ProjectConfigElement>> elements{
            {"scene", m_scene}, {"program", m_program}, {"movie", m_movie},
            {"status", m_status}, {"event", m_event}, {"delay", m_delay}};
        Item item;
        QSignalSpy changed(&item, &Item::Changed);
        // The status is offered as state item in every row, to show that it is kept just for
        // EventValue.
        item.setData(Item::Type(type), elements.value(element), m_status);
        QCOMPARE(int(item.getType()), typeAfter);
        // A refused element leaves the item silent as well as unchanged.
        QCOMPARE(changed.count(), typeAfter == Item::None ? 0 : 1);
        if (typeAfter != Item::None)
            QCOMPARE(item.getProjectConfigElement(), elements.value(element));
        QCOMPARE(bool(item.getStateItem()), typeAfter == Item::EventValue);
    }

    void stateItemTypes()
    {
        Item item(m_event);
        // An item made from an event starts as Event, not EventValue, and without a state item.
        QCOMPARE(item.getType(), Item::Event);
        QCOMPARE(item.stateItemType(), Item::None);
        // The last two are valid project elements but not valid kinds of state, so they report
        // None.
        const QList<QPair<QSharedPointer<ProjectConfigElement>, Item::Type>> cases{
            {m_program, Item::Program}, {m_movie, Item::Movie}, {m_scene, Item::Scene},
            {m_status, Item::Status},   {m_event, Item::None},  {m_delay, Item::None}};
        for (const auto& c : cases) {
            // The same item is reused, so the answer must follow the current state item: after the
            // status, the event takes it back to None.
            item.setStateItem(c.first);
            QCOMPARE(item.stateItemType(), c.second);
        }
    }

    void constructorsAndEquality()
    {
        Item scene(m_scene);
        // With no name set, the item shows that of its element.
        QCOMPARE(scene.getName(), QString("Evening"));
        Item other(m_scene);
        other.setName("Other name");
        other.setAllowAccel(true);
        // Equality ignores the name and the acceleration flag. Both items point at the same scene,
        // and that decides.
        QVERIFY(scene == other);

        // The type comes from the static type of the pointer, so even a null program gives a
        // Program item.
        Item withNull(QSharedPointer<ProjectProgram>{});
        QCOMPARE(withNull.getType(), Item::Program);
        QVERIFY(withNull.isDefaultName());

        Item eventA(m_event);
        Item eventB(m_event);
        eventA.setStateItem(m_scene);
        // The state item does count: same event, but one side has a scene as state and the other
        // has none.
        QVERIFY(eventA != eventB);

        Item copy;
        // Attached before the assignment, to prove that copying over an item does not raise
        // Changed.
        QSignalSpy changed(&copy, &Item::Changed);
        copy = other;
        QCOMPARE(changed.count(), 0);
        QVERIFY(copy.isAccelAllowed());
        QCOMPARE(copy.getName(), QString("Other name"));
        QVERIFY(copy == scene);
    }

    void pageQueries()
    {
        ProjectZone zone;
        SmartphoneZone* page = zone.smartphoneZone();
        QVERIFY(page);
        // The zone is the QObject parent, so the page is destroyed along with it.
        QCOMPARE(page->parent(), &zone);
        QCOMPARE(page->getName(), QString());
        page->addItem(QSharedPointer<Item>::create(m_program));
        auto valueEvent = QSharedPointer<Item>::create();
        // This item refers to m_event, yet hasEvent below answers false, because it looks for
        // plain Event items and not for EventValue ones.
        valueEvent->setType(Item::EventValue, m_event);
        page->addItem(valueEvent);
        page->addItem(QSharedPointer<Item>::create(m_scene));
        // The index counts all items on the page, not just scenes: program 0, event 1, scene 2.
        QCOMPARE(page->getSceneIndex(m_scene), 2);
        QVERIFY(page->hasScene(m_scene));
        QVERIFY(page->hasProgram(m_program));
        QVERIFY(!page->hasMovie(m_movie));
        QVERIFY(!page->hasEvent(m_event));
        QVERIFY(!page->hasStatus(m_status));
        QCOMPARE(page->getItemIndex(valueEvent), 1);
        // One past the last item gives a null pointer.
        QVERIFY(!page->getItemAt(3));
        int count = 0;
        for (const auto& item : *page)
            count += item ? 1 : 0;
        QCOMPARE(count, 3);
    }

    void insertionAndRemovalSignals()
    {
        ProjectZone zone;
        SmartphoneZone* page = zone.smartphoneZone();
        QList<QPair<QString, int>> log;
        // Six signals go into one log to check their order across signals, which separate spies
        // could not show. Those without a position are logged with -1.
        connect(page, &SmartphoneZone::beginInsertItem, this, [&](int i) { log.append({"beginInsert", i}); });
        connect(page, &SmartphoneZone::endInsertItem, this, [&] { log.append({"endInsert", -1}); });
        connect(page, &SmartphoneZone::itemAdded, this, [&](int i) { log.append({"added", i}); });
        connect(page, &SmartphoneZone::beginRemoveItem, this, [&](int i) { log.append({"beginRemove", i}); });
        connect(page, &SmartphoneZone::endRemoveItem, this, [&] { log.append({"endRemove", -1}); });
        connect(page, &SmartphoneZone::itemRemoved, this, [&](int i) { log.append({"removed", i}); });

        auto first = QSharedPointer<Item>::create(m_scene);
        page->addItem(first);
        page->insertItem(0, QSharedPointer<Item>::create(m_status));
        // Removed by pointer. The status went in at 0 and pushed this item from 0 to 1, so the
        // removal is announced at 1.
        page->removeItem(first);
        QCOMPARE(signalNames(log), (QStringList{"beginInsert(0)", "endInsert(-1)", "added(0)", "beginInsert(0)",
                                                "endInsert(-1)", "added(0)", "beginRemove(1)", "endRemove(-1)",
                                                "removed(1)"}));
        // Nothing to remove: nothing announced.
        log.clear();
        // One item is left. Index 5 does not exist, the pointer is no longer on the page, and
        // position 9 is past the end, where insertItem refuses the item instead of appending it.
        page->removeItem(5);
        page->removeItem(first);
        page->insertItem(9, first);
        QVERIFY(log.isEmpty());
        QCOMPARE(page->getItemsCount(), 1);
    }

    void zoneCopyHasAnEmptyPage()
    {
        ProjectZone zone;
        zone.smartphoneZone()->setName("Garden");
        zone.smartphoneZone()->addItem(QSharedPointer<Item>::create(m_scene));
        // Copying a zone gives the copy a page of its own with the same name but no items.
        ProjectZone copy(zone);
        QVERIFY(copy.smartphoneZone() != zone.smartphoneZone());
        QCOMPARE(copy.smartphoneZone()->getName(), QString("Garden"));
        QCOMPARE(copy.smartphoneZone()->getItemsCount(), 0);
    }
};

NV_TEST_MAIN(TestSmartphoneZone)
#include "tst_smartphonezone.moc"
