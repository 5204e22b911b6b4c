#include "core/preferences.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/projectscene.h"
#include "patchbuilders.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using Places = QList<QPair<int, int>>;
using Points = QList<QPointF>;
using Range = QPair<int, int>;

namespace {

QList<int> addresses(const ProjectElement& element)
{
    QList<int> result;
    for (int i = 0; i < element.getChannelCount(); ++i)
        result.append(element.getChannelAt(i)->getAddress());
    return result;
}

QSharedPointer<ProjectElementGroup> templateGroup(ProjectElementGroup::Shape shape, int count1, int count2,
                                                  const QList<bool>& channels = {false},
                                                  const QString& elementName = QString())
{
    return QSharedPointer<ProjectElementGroup>::create(patch::fixture("M", channels), shape, count1, count2,
                                                       QPointF(), QPointF(), 1, 1, 1, 1, 1, 1, false, false, 1,
                                                       true, 90.0f, QStringLiteral("Group"), elementName);
}

// An element of 8-bit channels, one per place, patched there.
QSharedPointer<ProjectElement> patchedElement(bool split, const Places& places)
{
    QList<bool> channels;
    while (channels.size() < places.size())
        channels.append(false);
    auto element = patch::element(channels);
    element->setSplitted(split);
    patch::patchChannels(element, places);
    return element;
}

bool near(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4;
}

} // namespace

class TestProjectElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Preferences::getInstance(); }

    void positionAndRotation()
    {
        ProjectElement element;
        QSignalSpy moved(&element, &ProjectElement::positionChanged);
        QSignalSpy turned(&element, &ProjectElement::rotationChanged);
        element.setPosition(QPointF(1.0, 2.0));
        element.setPosition(QPointF(1.0 + 1e-14, 2.0));
        QCOMPARE(moved.count(), 1);
        element.setRotation(45.0f);
        element.setRotation(45.0f);
        QCOMPARE(turned.count(), 1);

        auto group = QSharedPointer<ProjectElementGroup>::create();
        QSignalSpy grouped(&element, &ProjectElement::projectGroupChanged);
        element.setProjectElementGroup(group);
        element.setProjectElementGroup(group);
        element.clearGroup();
        QCOMPARE(grouped.count(), 1);
        QVERIFY(!element.isInGroup());
    }

    void setAddressLaysChannelsOut()
    {
        auto element = patch::element({false, true, false});
        element->setUniverseIndex(0);
        QSignalSpy spy(element.data(), &ProjectElement::addressingChanged);
        element->setAddress(10);
        QCOMPARE(addresses(*element), (QList<int>{10, 11, 13}));
        QCOMPARE(element->dmxSize(), 4);
        // One from the element, one forwarded per channel that moved.
        QCOMPARE(spy.count(), 4);
        QCOMPARE(element->dmxRange(), qMakePair(10, 13));
        QVERIFY(element->containsAddress(12));
        QVERIFY(!element->containsAddress(14));
        QVERIFY(element->containsAddress(0, 12));
        QVERIFY(!element->containsAddress(1, 12));
    }

    void splitElementIgnoresBlockAddressing()
    {
        auto element = patch::element({false, false});
        element->setSplitted(true);
        QSignalSpy spy(element.data(), &ProjectElement::addressingChanged);
        element->setAddress(10);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(addresses(*element), (QList<int>{-1, -1}));
        element->setAddress(1, 7);
        QCOMPARE(addresses(*element), (QList<int>{-1, 7}));

        element->setAddressing(2, 10);
        QCOMPARE(addresses(*element), (QList<int>{10, 11}));
        QCOMPARE(element->getChannelAt(1)->getUniverseIndex(), 2);
        QVERIFY(element->isSplitted());
        QCOMPARE(spy.count(), 2);  // the channel moved by setAddress(1, 7), then one for setAddressing

        auto unsplit = patch::element({false, false});
        unsplit->setAddress(1, 7);
        QCOMPARE(addresses(*unsplit), (QList<int>{-1, -1}));
        QSignalSpy universe(unsplit.data(), &ProjectElement::addressingChanged);
        unsplit->setUniverseIndex(-1);
        QCOMPARE(universe.count(), 1);
    }

    void emptyElement()
    {
        ProjectElement element;
        auto project = patch::project("NV515");
        QVERIFY(!element.isAddressed());
        QCOMPARE(element.getAddressingInfo(project.data()), QString("[N/A]"));
        QCOMPARE(element.getUniverseIndex(), -1);
        QCOMPARE(element.dmxSize(), 0);
        QVERIFY(element.allChannelsInOneUniverse());
        QVERIFY(element.canAddress(project.data(), 0, 512));
        QVERIFY(!element.canAddress(project.data(), 1, 0));
        QVERIFY(!element.getChannelAt(0));
    }

    void addressingQueries_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<Places>("places");
        QTest::addColumn<bool>("addressed");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<Range>("range");
        QTest::newRow("one block") << false << Places{{0, 0}, {0, 1}} << true << false << qMakePair(0, 1);
        QTest::newRow("two universes, unsplit") << false << Places{{0, 0}, {1, 1}} << false << true
                                                << qMakePair(-1, -1);
        QTest::newRow("two universes, split") << true << Places{{0, 0}, {1, 1}} << false << false
                                              << qMakePair(-1, -1);
        QTest::newRow("half patched") << false << Places{{0, 5}, {-1, -1}} << false << true << qMakePair(-1, -1);
        QTest::newRow("past the line") << false << Places{{0, 511}, {0, 512}} << true << true
                                       << qMakePair(511, 512);
    }

    void addressingQueries()
    {
        QFETCH(bool, split);
        QFETCH(Places, places);
        QFETCH(bool, addressed);
        QFETCH(bool, invalid);
        QFETCH(Range, range);
        auto project = patch::project("NV296");
        auto element = patch::element({false, false});
        element->setSplitted(split);
        patch::patchChannels(element, places);
        QCOMPARE(element->isAddressed(), addressed);
        QCOMPARE(element->containsInvalidAddressedChannels(project.data()), invalid);
        QCOMPARE(element->dmxRange(), range);
        QCOMPARE(element->isAddressed(project.data()), addressed && !invalid);
    }

    void containsAddressOnItsUniverse_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<Places>("places");
        QTest::addColumn<Places>("covered");
        QTest::addColumn<Places>("notCovered");
        QTest::newRow("one block") << false << Places{{2, 10}, {2, 11}} << Places{{2, 10}, {2, 11}}
                                   << Places{{0, 10}, {2, 12}, {3, 11}};
        // A split element covers each channel on its own universe, and no other
        // channel of the same address.
        QTest::newRow("split over universes")
            << true << Places{{1, 200}, {3, 50}, {0, 300}} << Places{{1, 200}, {3, 50}, {0, 300}}
            << Places{{1, 50}, {1, 300}, {3, 200}, {0, 200}, {3, 300}};
    }

    void containsAddressOnItsUniverse()
    {
        QFETCH(bool, split);
        QFETCH(Places, places);
        QFETCH(Places, covered);
        QFETCH(Places, notCovered);
        const QSharedPointer<ProjectElement> element = patchedElement(split, places);
        for (const auto& place : covered)
            QVERIFY2(element->containsAddress(place.first, place.second), qPrintable(QString::number(place.second)));
        for (const auto& place : notCovered)
            QVERIFY2(!element->containsAddress(place.first, place.second), qPrintable(QString::number(place.second)));
    }

    void canAddressAtTheEnd()
    {
        auto project = patch::project("NV515");
        auto element = patch::element({false, true});
        QVERIFY(element->canAddress(project.data(), 0, 509));
        QVERIFY(!element->canAddress(project.data(), 0, 510));
        QVERIFY(!element->canAddress(nullptr, 0, 0));
        QVERIFY(!element->canAddress(project.data(), 0, -1));
    }

    void addressingLabels_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("split");
        QTest::addColumn<Places>("places");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        const QColor green(65, 169, 76);
        const QColor trouble(0xd9, 0x2a, 0x36);
        QTest::newRow("single line") << "NV515" << false << Places{{0, 0}, {0, 1}} << "[1]" << green;
        QTest::newRow("master, first line") << "NV296" << false << Places{{0, 9}, {0, 10}} << "[M l1: 10]" << green;
        QTest::newRow("split on a slave's second line")
            << "NV296" << true << Places{{3, 16}, {3, 40}} << "[S1 l2: 17..41]" << QColor(Qt::darkYellow);
        QTest::newRow("second slave") << "NV296" << false << Places{{5, 0}} << "[S2 l2: 1]" << green;
        QTest::newRow("straddles the half") << "NV515" << false << Places{{0, 511}, {0, 512}} << "[512]" << trouble;
        QTest::newRow("not addressed") << "NV296" << false << Places{{0, 1}, {-1, -1}} << "[N/A]" << trouble;
        // Each universe with its own addresses, in the order of the channels.
        QTest::newRow("split over lines and controllers")
            << "NV296" << true << Places{{1, 200}, {1, 201}, {3, 50}, {0, 300}}
            << "[M l2: 201..202, S1 l2: 51, M l1: 301]" << QColor(Qt::darkYellow);
        QTest::newRow("split over lines, one unpatched")
            << "NV296" << true << Places{{1, 200}, {3, 50}, {-1, -1}} << "[M l2: 201, S1 l2: 51, N/A]" << trouble;
        QTest::newRow("split on one line, one unpatched")
            << "NV296" << true << Places{{-1, -1}, {0, 9}, {0, 11}} << "[N/A, M l1: 10..12]" << trouble;
        QTest::newRow("split, none patched") << "NV296" << true << Places{{-1, -1}, {-1, -1}} << "[N/A]" << trouble;
        QTest::newRow("unsplit over two lines") << "NV296" << false << Places{{1, 200}, {3, 50}} << "[N/A]" << trouble;
    }

    void addressingLabels()
    {
        QFETCH(QString, family);
        QFETCH(bool, split);
        QFETCH(Places, places);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        auto project = patch::project(family, 2);
        const QSharedPointer<ProjectElement> element = patchedElement(split, places);
        QCOMPARE(element->getAddressingInfo(project.data()), label);
        QCOMPARE(element->getAddressingColor(), colour);
    }

    void channelsOnLine()
    {
        auto element = patch::element({false, false});
        element->setSplitted(true);
        patch::patchChannels(element, {{1, 600}, {1, 10}});
        QCOMPARE(element->channelsOnUniverse(3), QList<int>{88});
        QCOMPARE(element->channelsOnUniverse(2), QList<int>{10});
    }

    void copyHasItsOwnChannels()
    {
        auto group = QSharedPointer<ProjectElementGroup>::create();
        auto element = patch::element({false, true});
        element->setName("Par 1");
        element->setProjectElementGroup(group);
        element->setAddressing(1, 20);
        element->setPosition(QPointF(3, 4));
        ProjectElement copy(*element);
        QCOMPARE(copy.getName(), QString("Par 1"));
        QCOMPARE(addresses(copy), addresses(*element));
        QCOMPARE(copy.getProjectElementGroup(), group);
        QCOMPARE(copy.getPosition(), QPointF(3, 4));
        QVERIFY(copy.getChannelAt(0) != element->getChannelAt(0));
        QSignalSpy spy(&copy, &ProjectElement::addressingChanged);
        copy.getChannelAt(0)->setAddress(99);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(element->getChannelAt(0)->getAddress(), 20);
    }

    // An element hears its own channels' patch changes as a connection would: once per
    // change, nothing from a blocked channel, nothing from a channel it let go of; and a
    // channel that outlives its element changes without reaching it.
    void elementHearsOnlyItsOwnChannels()
    {
        auto element = patch::element({false, false});
        const QSharedPointer<ChannelItem> first = element->getChannelAt(0);
        QSignalSpy spy(element.data(), &ProjectElement::addressingChanged);
        first->setAddress(5);
        first->setAddress(5);
        first->setUniverseIndex(1);
        first->invalidateAddress();
        QCOMPARE(spy.count(), 3);
        {
            const QSignalBlocker blocker(first.data());
            first->setAddress(6);
        }
        QCOMPARE(spy.count(), 3);

        const QSharedPointer<ChannelItem> replaced = element->getChannelAt(1);
        element->setChannelAt(1, QSharedPointer<ChannelItem>::create());
        replaced->setAddress(9);
        element->setChannelsCount(1);
        first->setAddress(7);
        QCOMPARE(spy.count(), 3);
        element->getChannelAt(0)->setAddress(8);
        QCOMPARE(spy.count(), 4);

        auto other = patch::element({false});
        const QSharedPointer<ChannelItem> kept = other->getChannelAt(0);
        QSignalSpy channelSpy(kept.data(), &ChannelItem::addressingChanged);
        other.reset();
        kept->setAddress(3);
        QCOMPARE(channelSpy.count(), 1);
    }

    // Copies read one definition; whichever side edits gets its own first, so an edit
    // never reaches the other side, and the other side's definition stays where it was.
    void copiesShareTheFixtureUntilEdited_data()
    {
        QTest::addColumn<bool>("editCopy");
        QTest::newRow("edit the copy") << true;
        QTest::newRow("edit the source") << false;
    }

    void copiesShareTheFixtureUntilEdited()
    {
        QFETCH(bool, editCopy);
        auto source = patch::element({false, true});
        source->getFixtureForEdit()->setModel(QStringLiteral("Par"));
        auto copy = QSharedPointer<ProjectElement>::create(*source);
        QCOMPARE(copy->getFixture(), source->getFixture());

        ProjectElement& edited = editCopy ? *copy : *source;
        ProjectElement& other = editCopy ? *source : *copy;
        const Fixture* otherBefore = other.getFixture();
        Fixture* mine = edited.getFixtureForEdit();
        QVERIFY(mine != other.getFixture());
        mine->setModel(QStringLiteral("Wash"));
        mine->getChannelAt(1)->setRange(0, 1000);
        mine->removeChannel(0);

        QCOMPARE(other.getFixture(), otherBefore);
        QCOMPARE(other.getFixture()->getModel(), QStringLiteral("Par"));
        QCOMPARE(other.getFixture()->getChannelsCount(), 2);
        QCOMPARE(other.getFixture()->getChannelAt(1)->maxValue(), 65535);
        QCOMPARE(edited.getFixture()->getModel(), QStringLiteral("Wash"));
        // Alone again, the definition is edited where it is.
        QCOMPARE(edited.getFixtureForEdit(), mine);
        copy.reset();
        QCOMPARE(source->getFixtureForEdit(), source->getFixture());
    }

    void channelValuesGoThroughTheChannels()
    {
        auto element = patch::element({false, true});
        element->setAddressing(0, 0);
        auto scene = QSharedPointer<ProjectScene>::create();
        element->setChannelValue(1, 513, scene);
        QCOMPARE(scene->getValue(0, 1, true), 1);  // low byte at the channel's address
        QCOMPARE(scene->getValue(0, 2, true), 2);
        QCOMPARE(element->getChannelValue(1, scene), 513);
    }

    void templateNormalisation_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<int>("shapeAfter");
        QTest::addColumn<int>("count1After");
        QTest::addColumn<int>("count2After");
        const int line = ProjectElementGroup::Line;
        const int rect = ProjectElementGroup::Rectangle;
        const int ellipse = ProjectElementGroup::Ellipse;
        QTest::newRow("one-column rectangle") << rect << 1 << 5 << line << 5 << 1;
        QTest::newRow("one-row rectangle") << rect << 4 << 1 << line << 4 << 1;
        QTest::newRow("line drops rows") << line << 3 << 7 << line << 3 << 1;
        QTest::newRow("rectangle") << rect << 3 << 2 << rect << 3 << 2;
        QTest::newRow("ellipse") << ellipse << 4 << 1 << ellipse << 4 << 1;
    }

    void templateNormalisation()
    {
        QFETCH(int, shape);
        QFETCH(int, count1);
        QFETCH(int, count2);
        QFETCH(int, shapeAfter);
        QFETCH(int, count1After);
        QFETCH(int, count2After);
        auto group = templateGroup(ProjectElementGroup::Shape(shape), count1, count2);
        QCOMPARE(int(group->getShape()), shapeAfter);
        QCOMPARE(group->getCount1(), count1After);
        QCOMPARE(group->getCount2(), count2After);
        QCOMPARE(group->getProjectElements().size(), count1After * count2After);
        // The template's elements wait for the grouping command.
        QVERIFY(!group->getProjectElements().first()->isInGroup());
    }

    // Positions in getProjectElements() order.
    void templateLayouts_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<QPointF>("point1");
        QTest::addColumn<QPointF>("point2");
        QTest::addColumn<Points>("positions");
        QTest::newRow("line of three") << int(ProjectElementGroup::Line) << 3 << 1 << QPointF(0, 0)
                                       << QPointF(100, 0) << Points{{0, 0}, {50, 0}, {100, 0}};
        QTest::newRow("line of one sits in the middle") << int(ProjectElementGroup::Line) << 1 << 1 << QPointF(0, 0)
                                                        << QPointF(10, 20) << Points{{5, 10}};
        QTest::newRow("rectangle 3 x 2")
            << int(ProjectElementGroup::Rectangle) << 3 << 2 << QPointF(0, 0) << QPointF(20, 10)
            << Points{{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
        QTest::newRow("ellipse 4 x 2")
            << int(ProjectElementGroup::Ellipse) << 4 << 2 << QPointF(-10, -10) << QPointF(10, 10)
            << Points{{5, 0}, {0, 5}, {-5, 0}, {0, -5}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    }

    void templateLayouts()
    {
        QFETCH(int, shape);
        QFETCH(int, count1);
        QFETCH(int, count2);
        QFETCH(QPointF, point1);
        QFETCH(QPointF, point2);
        QFETCH(Points, positions);
        auto group = templateGroup(ProjectElementGroup::Shape(shape), count1, count2);
        QSignalSpy spy(group.data(), &ProjectElementGroup::posChanged);
        group->setPos(point1, point2);
        QCOMPARE(spy.count(), 1);
        const QList<QSharedPointer<ProjectElement>> elements = group->getProjectElements();
        QCOMPARE(elements.size(), positions.size());
        for (int i = 0; i < positions.size(); ++i)
            QVERIFY2(near(elements.at(i)->getPosition(), positions.at(i)),
                     qPrintable(QStringLiteral("element %1 at (%2, %3)")
                                    .arg(i)
                                    .arg(elements.at(i)->getPosition().x())
                                    .arg(elements.at(i)->getPosition().y())));
        group->setPos(point1, point2);
        QCOMPARE(spy.count(), 1);
    }

    void templateNamesAndAddresses()
    {
        auto group = templateGroup(ProjectElementGroup::Rectangle, 2, 3);
        QStringList names;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 3; ++j)
                names << group->getGrid().at(i).at(j)->getName();
        }
        QCOMPARE(names, (QStringList{"M @ 1 x 1", "M @ 1 x 2", "M @ 1 x 3", "M @ 2 x 1", "M @ 2 x 2", "M @ 2 x 3"}));
        QCOMPARE(templateGroup(ProjectElementGroup::Line, 2, 1, {false}, "Lamp")->getProjectElements().at(1)->getName(),
                 QString("Lamp @ 2 x 1"));

        auto block = templateGroup(ProjectElementGroup::Rectangle, 3, 2, {false, true, false});
        QList<int> offsets;
        const auto pairs = block->getRelativeAddresses();
        for (int i = 0; i < pairs.size(); ++i) {
            offsets << pairs.at(i).second;
            QCOMPARE(pairs.at(i).first, block->getProjectElements().at(i));
        }
        QCOMPARE(offsets, (QList<int>{0, 4, 8, 12, 16, 20}));
        QCOMPARE(block->getDMXsize(), 24);
        QCOMPARE(templateGroup(ProjectElementGroup::Line, 3, 1, {})->getDMXsize(), 0);
    }

    void plainGroups()
    {
        auto group = QSharedPointer<ProjectElementGroup>::create();
        QVERIFY(group->isAddressed());
        QVERIFY(!group->containsNotAddressedDevices());
        QCOMPARE(group->firstChannel(), qMakePair(-1, -1));

        auto a = patch::element({false, false});
        auto b = patch::element({true});
        auto c = patch::element({false});
        a->setAddressing(1, 5);
        b->setAddressing(0, 40);
        c->setAddressing(0, 2);
        c->setSplitted(true);  // split elements do not count for the first channel
        for (const auto& element : {a, b, c})
            ProjectElementGroup::addProjectElement(group, element);
        QCOMPARE(a->getProjectElementGroup(), group);
        QCOMPARE(group->firstChannel(), qMakePair(0, 40));
        QCOMPARE(group->getDMXsize(), 5);
        QVERIFY(group->isAddressed());

        auto stranger = patch::element({false});
        stranger->setProjectElementGroup(group);
        group->removeProjectElement(stranger);
        QVERIFY(!stranger->isInGroup());
        group->clearProjectElements();
        QVERIFY(group->getProjectElements().isEmpty());
        QVERIFY(!a->isInGroup());
    }

    // A group and its elements point at each other without keeping each other alive.
    void groupGoesWithItsLastOwner()
    {
        auto element = patch::element({false});
        QPointer<ProjectElementGroup> watch;
        {
            auto group = QSharedPointer<ProjectElementGroup>::create();
            watch = group.data();
            ProjectElementGroup::addProjectElement(group, element);
            QCOMPARE(element->getProjectElementGroup(), group);
        }
        QVERIFY(watch.isNull());
        QVERIFY(!element->isInGroup());
        QVERIFY(!element->getProjectElementGroup());
    }

    void groupCopyHasNoElements()
    {
        auto source = templateGroup(ProjectElementGroup::Rectangle, 3, 2);
        source->setPos(QPointF(1, 1), QPointF(5, 5));
        ProjectElementGroup copy(*source);
        QCOMPARE(copy.getCount1(), 3);
        QCOMPARE(copy.getPoint2(), QPointF(5, 5));
        QVERIFY(copy.getGrid().isEmpty());
        QVERIFY(copy.getProjectElements().isEmpty());
    }
};

NV_TEST_MAIN(TestProjectElement)
#include "tst_projectelement.moc"
