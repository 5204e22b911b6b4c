// The DMX addressing commands: automatic placement, manual patch, drags, split and merge,
// each undone to the exact patch it found.

#include "core/preferences.h"
#include "editing/addressingcommands.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using Place = QPair<int, int>;
using Places = QList<Place>;


namespace {

// An element of single channels, `doubles` marking the 16-bit ones.
QSharedPointer<ProjectElement> element(const QString& name, const QList<bool>& doubles, bool split = false)
{
    Fixture fixture;
    fixture.setProvider(QStringLiteral("Test"));
    fixture.setModel(name);
    // The flags give both the number and the order of the channels: {false, true, false} makes a
    // single, a 16-bit and another single channel, four slots in all.
    for (bool isDouble : doubles) {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(ChannelItem::Dimmer);
        channel->setDouble(isDouble);
        fixture.addChannel(channel);
    }
    auto result = QSharedPointer<ProjectElement>::create(nullptr);
    result->setFixture(fixture);
    result->setName(name);
    result->setSplitted(split);
    return result;
}

QList<bool> singles(int count)
{
    QList<bool> flags;
    for (int i = 0; i < count; ++i)
        flags << false;
    return flags;
}

QSharedPointer<ProjectElement> elementOfSize(const QString& name, int size) { return element(name, singles(size)); }

// A two-line controller whose lines have the given sizes.
std::unique_ptr<Project> project(const QList<int>& lineSizes)
{
    auto result = std::make_unique<Project>(QStringLiteral("NV296"));
    const QSharedPointer<SystemSettings> settings = result->getSystemSettings();
    // A line the list does not mention gets 512 channels, so a test may give fewer sizes than the
    // controller has lines.
    for (int u = 0; u < settings->getDmxUniverseCount(); ++u)
        settings->dmxUniverse(u)->setDmxChannelCount(lineSizes.value(u, 512));
    return result;
}

// A place is universe first, then address, both counted from 0; a universe of -1 stands for not
// addressed.
Place placeOf(const QSharedPointer<ChannelItem>& channel)
{
    return Place(channel->getUniverseIndex(), channel->getAddress());
}

// The first channel stands for the whole element, so the element must have at least one.
Place placeOf(const QSharedPointer<ProjectElement>& element) { return placeOf(element->getChannelAt(0)); }

Places channelPlaces(const QSharedPointer<ProjectElement>& element)
{
    Places places;
    for (int i = 0; i < element->getChannelCount(); ++i)
        places << placeOf(element->getChannelAt(i));
    return places;
}

// Sets each channel on its own, so the places may be scattered over universes or unset, which
// setAddressing() with its single start place cannot express. There must not be more places than
// channels; channels beyond the list keep what they had.
void patch(const QSharedPointer<ProjectElement>& element, const Places& places)
{
    for (int i = 0; i < places.size(); ++i) {
        element->getChannelAt(i)->setUniverseIndex(places.at(i).first);
        element->getChannelAt(i)->setAddress(places.at(i).second);
    }
}

// Redo, undo, redo: the first redo's result comes back, and undo gives the patch before
// (by default the project as the command is pushed).
void checkRoundTrip(Project& project, QUndoStack& stack, QUndoCommand* command, QStringList before = {})
{
    // Taken before the push, because QUndoStack::push() runs redo() at once. A caller whose
    // project was changed before the push hands in its own earlier state instead.
    if (before.isEmpty())
        before = ProjectSnapshot::take(project);
    stack.push(command);
    const QStringList after = ProjectSnapshot::take(project);
    stack.undo();
    // An empty string means no difference. A failing QCOMPARE returns only from this helper, so
    // the calling test still runs its remaining lines.
    QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(project)), QString());
    stack.redo();
    QCOMPARE(ProjectSnapshot::firstDifference(after, ProjectSnapshot::take(project)), QString());
}

} // namespace

class TestAddressingCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Preferences::getInstance(); }

    // In the first row the sizes simply add up: 6 and 6 put the third element at 12, wherever it
    // was before. In the second row each universe has 10 slots. The first 6 takes 0 to 5 of
    // universe 0 and leaves 4, so the next 6 starts universe 1, the 4 fits at 0/6, and the last 6
    // finds only 4 slots free in universe 1.
    void addressAll_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<Places>("before");
        QTest::addColumn<Places>("expected");
        QTest::newRow("one universe, 6 6 3") << QList<int>{512, 512} << QList<int>{6, 6, 3}
                                             << Places{{-1, -1}, {1, 40}, {0, 300}}
                                             << Places{{0, 0}, {0, 6}, {0, 12}};
        // The smaller element goes back to universe 0; the last finds no room and keeps
        // its patch.
        QTest::newRow("two universes of 10, 6 6 4 6")
            << QList<int>{10, 10} << QList<int>{6, 6, 4, 6} << Places{{-1, -1}, {-1, -1}, {-1, -1}, {1, 2}}
            << Places{{0, 0}, {1, 0}, {0, 6}, {1, 2}};
    }

    void addressAll()
    {
        QFETCH(QList<int>, lines);
        QFETCH(QList<int>, sizes);
        QFETCH(Places, before);
        QFETCH(Places, expected);
        auto built = project(lines);
        QList<QSharedPointer<ProjectElement>> elements;
        // The lists run in parallel: size, earlier patch and expected place of element i share the
        // index i.
        for (int i = 0; i < sizes.size(); ++i) {
            elements << elementOfSize(QStringLiteral("E%1").arg(i), sizes.at(i));
            elements.last()->setAddressing(before.at(i).first, before.at(i).second);
            built->addProjectElement(elements.last());
        }
        QUndoStack stack;
        QSignalSpy updated(built.get(), &Project::addressingUpdated);
        checkRoundTrip(*built, stack, new AutoAddressAllElementsCommand(built.get()));
        // One signal for each of redo, undo and redo, not one per element.
        QCOMPARE(updated.count(), 3);
        Places places;
        for (const auto& e : elements)
            places << placeOf(e);
        QCOMPARE(places, expected);
        // The project's slot cache saw the change despite the blocked element signals.
        QCOMPARE(built->getProjectElementsAtChannel(0, 0).value(0).first, elements.first());
    }

    // Split elements are placed channel by channel; a 16-bit channel never takes a
    // universe's last slot, and a universe after the cursor's is searched from slot 0.
    void addressAllSplit_data()
    {
        // Both rows have universes of 10 slots, with slot 0/0 already taken by a one-channel
        // element. In the first, eight single channels fill 0/1 to 0/8; the 16-bit channel needs
        // two slots and only 0/9 is left, so it goes to 1/0. In the second, nine of the eleven
        // channels reach 0/9 and the other two continue at 1/0 and 1/1.
        QTest::addColumn<QList<bool>>("doubles");
        QTest::addColumn<Places>("expected");
        QTest::newRow("16-bit at the end of a universe")
            << QList<bool>{false, false, false, false, false, false, false, false, true}
            << Places{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 0}};
        QTest::newRow("next universe from its first slot")
            << singles(11)
            << Places{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {1, 0}, {1, 1}};
    }

    void addressAllSplit()
    {
        QFETCH(QList<bool>, doubles);
        QFETCH(Places, expected);
        auto built = project({10, 10});
        // Added first, it moves the cursor to slot 1, so a search of the next universe from slot 0
        // can be told from one that goes on at the cursor's slot.
        built->addProjectElement(elementOfSize(QStringLiteral("One"), 1));
        const QSharedPointer<ProjectElement> split = element(QStringLiteral("Split"), doubles, true);
        built->addProjectElement(split);
        QUndoStack stack;
        checkRoundTrip(*built, stack, new AutoAddressAllElementsCommand(built.get()));
        QCOMPARE(channelPlaces(split), expected);
    }

    // Undo gives every channel back its exact place, scattered ones included; elements
    // without channels are passed over.
    void addressAllUndoIsExact()
    {
        auto built = project({512, 512});
        const QSharedPointer<ProjectElement> scattered = element(QStringLiteral("Scattered"), {false, true, false});
        patch(scattered, {{1, 100}, {0, 7}, {1, 3}});
        built->addProjectElement(element(QStringLiteral("Empty"), {}));
        built->addProjectElement(scattered);
        built->addProjectElement(element(QStringLiteral("Empty"), {}));
        QUndoStack stack;
        checkRoundTrip(*built, stack, new AutoAddressAllElementsCommand(built.get()));
        // The channels are one, two and one slots wide, so packed from 0 they start at 0, 1 and 3.
        QCOMPARE(channelPlaces(scattered), (Places{{0, 0}, {0, 1}, {0, 3}}));
        // The round trip ends with a redo, so it takes one more undo to see the old places.
        stack.undo();
        QCOMPARE(channelPlaces(scattered), (Places{{1, 100}, {0, 7}, {1, 3}}));
    }

    void addressAllWithoutElements()
    {
        auto built = project({512, 512});
        QSignalSpy updated(built.get(), &Project::addressingUpdated);
        QUndoStack stack;
        // With nothing to place the command still runs and reports one update.
        stack.push(new AutoAddressAllElementsCommand(built.get()));
        QCOMPARE(updated.count(), 1);
    }

    // Valid patch stays; an unaddressed group goes whole into the lowest room, then the
    // loose elements and the invalid channels of split ones fill the first gaps.
    void addressNotAddressed()
    {
        // Valid holds 0/0 to 0/3 and the first channel of Split holds 0/10, which leaves 0/4 to
        // 0/9 free. The group needs 3 + 2 slots and takes 0/4 to 0/8. The unset channel of Split
        // fills 0/9, and Loose, which needs two adjacent slots, starts at 0/11.
        auto built = project({512, 512});
        const auto valid = elementOfSize(QStringLiteral("Valid"), 4);
        valid->setAddressing(0, 0);
        const auto member1 = elementOfSize(QStringLiteral("M1"), 3);
        const auto member2 = elementOfSize(QStringLiteral("M2"), 2);
        const auto split = element(QStringLiteral("Split"), {false, false}, true);
        patch(split, {{0, 10}, {-1, -1}});
        const auto loose = elementOfSize(QStringLiteral("Loose"), 2);
        const auto validLater = elementOfSize(QStringLiteral("ValidLater"), 3);
        validLater->setAddressing(1, 500);
        built->addProjectElements({valid, member1, member2, split, loose, validLater});
        auto group = QSharedPointer<ProjectElementGroup>::create();
        group->setName(QStringLiteral("G"));
        built->addProjectElementGroup(group);
        built->addProjectElementsToGroup({member1, member2}, group);

        QUndoStack stack;
        checkRoundTrip(*built, stack, new AutoAddressNotAddressedElementsCommand(built.get()));
        QCOMPARE(channelPlaces(valid), (Places{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
        QCOMPARE(channelPlaces(member1), (Places{{0, 4}, {0, 5}, {0, 6}}));
        QCOMPARE(channelPlaces(member2), (Places{{0, 7}, {0, 8}}));
        QCOMPARE(channelPlaces(split), (Places{{0, 10}, {0, 9}}));
        QCOMPARE(channelPlaces(loose), (Places{{0, 11}, {0, 12}}));
        QCOMPARE(channelPlaces(validLater), (Places{{1, 500}, {1, 501}, {1, 502}}));
    }

    // Every command over the fixture project, scattered patch included: redo, undo, redo.
    void roundTrips_data()
    {
        // The number is the case taken in roundTrips(), so a new row needs a new case there.
        QTest::addColumn<int>("which");
        QTest::newRow("address all") << 0;
        QTest::newRow("address not addressed") << 1;
        QTest::newRow("address elements") << 2;
        QTest::newRow("address channels") << 3;
        QTest::newRow("split") << 4;
        QTest::newRow("merge") << 5;
        QTest::newRow("drag and drop") << 6;
    }

    void roundTrips()
    {
        QFETCH(int, which);
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.fixtures = 9;
        auto built = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*built);
        Project* p = built.get();
        // A split element with mixed universes and an unset channel gives undo a patch that no
        // single start address could describe. It needs four channels for the list below.
        const QSharedPointer<ProjectElement> head = p->getProjectElementAt(2);
        head->setSplitted(true);
        patch(head, {{1, 7}, {0, 30}, {-1, -1}, {1, 2}});
        p->getProjectElementAt(4)->setAddressing(-1, -1);
        const QSharedPointer<ChannelItem> first = p->getProjectElementAt(0)->getChannelAt(0);
        const QSharedPointer<ChannelItem> second = p->getProjectElementAt(1)->getChannelAt(1);

        // A drag moves the channels before its command is pushed.
        const QStringList initial = ProjectSnapshot::take(*p);
        // Only the chosen command is built, against the state recorded just above. That state goes
        // to the round trip as the one undo must give back.
        QUndoCommand* command = nullptr;
        switch (which) {
        case 0: command = new AutoAddressAllElementsCommand(p); break;
        case 1: command = new AutoAddressNotAddressedElementsCommand(p); break;
        case 2: command = new AddressElementsCommand(p, {head, p->getProjectElementAt(5)}, {{0, 400}, {1, 10}}); break;
        case 3: command = new AddressChannelItemsCommand(p, {first, second}, {{1, 5}, {-1, -1}}); break;
        case 4: command = addressing::splitElements(p, {p->getProjectElementAt(1), head}); break;
        case 5: command = addressing::mergeElements(p, {head, p->getProjectElementAt(1)}); break;
        case 6: {
            // Must be made before the channels move, since it is the constructor that notes where
            // they came from; updateNewAddresses() then notes where they went.
            auto* drag = new AddressDragAndDropCommand(p, {first, second});
            first->setUniverseIndex(1);
            first->setAddress(200);
            second->setAddress(201);
            drag->updateNewAddresses();
            command = drag;
            break;
        }
        }
        // The split and merge calls return null when there is nothing to do, which must not reach
        // the stack.
        QVERIFY(command);
        QSignalSpy updated(p, &Project::addressingUpdated);
        QUndoStack stack;
        checkRoundTrip(*p, stack, command, initial);
        QCOMPARE(stack.count(), 1);
        QVERIFY(updated.count() >= 3);
    }

    // "Remove addressing": two elements and three channels, one step with that name.
    void removeAddressing()
    {
        ProjectFixture::Options options;
        options.fixtures = 6;
        auto built = ProjectFixture::build(options);
        Project* p = built.get();
        const QSharedPointer<ProjectElement> a = p->getProjectElementAt(1);
        const QSharedPointer<ProjectElement> b = p->getProjectElementAt(2);
        const QSharedPointer<ProjectElement> split = p->getProjectElementAt(5);
        split->setSplitted(true);
        const QStringList before = ProjectSnapshot::take(*p);
        QUndoStack stack;
        // The macro folds two element commands and three channel commands into one step with five
        // children.
        stack.beginMacro(QStringLiteral("Remove addressing"));
        for (const auto& e : {a, b})
            stack.push(new AddressElementsCommand(p, {e}, {{-1, -1}}));
        for (int i = 0; i < 3; ++i)
            stack.push(new AddressChannelItemsCommand(p, {split->getChannelAt(i)}, {{-1, -1}}));
        stack.endMacro();
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("Remove addressing"));
        QCOMPARE(stack.command(0)->childCount(), 5);
        // The element's channels count on from the start address, so -1 gives -1, 0 and 1. The
        // universe of -1 is what marks them all as not addressed.
        QCOMPARE(channelPlaces(a), (Places{{-1, -1}, {-1, 0}, {-1, 1}}));
        QCOMPARE(a->getUniverseIndex(), -1);
        QCOMPARE(placeOf(split->getChannelAt(2)), Place(-1, -1));
        QVERIFY(placeOf(split->getChannelAt(3)) != Place(-1, -1));
        stack.undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*p)), QString());
    }

    // A split element takes only the universe from AddressElementsCommand.
    void addressElementsKeepsSplitAddresses()
    {
        auto built = project({512, 512});
        const auto split = element(QStringLiteral("Split"), {false, false}, true);
        patch(split, {{0, 40}, {0, 9}});
        built->addProjectElement(split);
        QUndoStack stack;
        // Asks for 1/0, but only the universe is used: the channels stay at addresses 40 and 9.
        stack.push(new AddressElementsCommand(built.get(), {split}, {{1, 0}}));
        QCOMPARE(channelPlaces(split), (Places{{1, 40}, {1, 9}}));
    }

    // Merge packs the channels from the first one's address; each keeps its universe.
    void mergePacksChannels()
    {
        auto built = project({512, 512});
        const auto split = element(QStringLiteral("Split"), {false, true, false}, true);
        patch(split, {{0, 20}, {0, 3}, {1, 90}});
        const auto plain = elementOfSize(QStringLiteral("Plain"), 2);
        built->addProjectElements({split, plain});
        QUndoStack stack;
        // Packing starts at 20. The first channel takes one slot, the 16-bit one takes 21 and 22,
        // and the third lands on 23 in its own universe 1, not after the others in universe 0.
        stack.push(addressing::mergeElements(built.get(), {split, plain}));
        QVERIFY(!split->isSplitted());
        QCOMPARE(channelPlaces(split), (Places{{0, 20}, {0, 21}, {1, 23}}));
        // Null means no command: the plain element is not split, and an empty list holds nothing
        // to split.
        QVERIFY(!addressing::mergeElements(built.get(), {plain}));
        QVERIFY(!addressing::splitElements(built.get(), {}));
        stack.undo();
        QVERIFY(split->isSplitted());
        QCOMPARE(channelPlaces(split), (Places{{0, 20}, {0, 3}, {1, 90}}));
    }

    void dragWithoutNewAddresses()
    {
        auto built = project({512, 512});
        const auto e = elementOfSize(QStringLiteral("E"), 2);
        e->setAddressing(0, 5);
        built->addProjectElement(e);
        // Notes 0/5 as the old place, but updateNewAddresses() is never called, so the command has
        // no new one. Pushing it leaves the channel where the drag put it, at 0/50, and still
        // reports one update; undo goes back to 0/5.
        auto* drag = new AddressDragAndDropCommand(built.get(), {e->getChannelAt(0)});
        e->getChannelAt(0)->setAddress(50);
        QSignalSpy updated(built.get(), &Project::addressingUpdated);
        QUndoStack stack;
        stack.push(drag);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(placeOf(e->getChannelAt(0)), Place(0, 50));
        stack.undo();
        QCOMPARE(placeOf(e->getChannelAt(0)), Place(0, 5));
    }
};

NV_TEST_GUILESS_MAIN(TestAddressingCommands)
#include "tst_addressingcommands.moc"
