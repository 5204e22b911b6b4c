/*
 * Checks ChannelItem and ChannelZone, with a short look at Description: type tables, 8-bit and
 * 16-bit values in a scene, address limits and labels, zone lookup and zone texts, change signals,
 * copying and ordering. Table-driven tests take their rows from the matching _data slot. Projects
 * and double channels come from the patch helpers, and a controller family name passed to them
 * decides how many lines exist and how long they are.
 */
#include "core/preferences.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/description.h"
#include "model/hardware/fixture.h"
#include "model/projectscene.h"
#include "patchbuilders.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestChannelItem : public QObject
{
    Q_OBJECT

public slots:
    // A public slot, because Qt Test runs private slots as tests. It exists because a signal known
    // only by its text must be connected to a slot given by text, which rules out a lambda.
    void noteOwnSignal()
    {
        if (m_heard)
            *m_heard << QStringLiteral("own");
    }

private:
    // Points to a local list of definitionChangesAnnounced while that test changes its channels,
    // and is null otherwise, when noteOwnSignal does nothing.
    QStringList* m_heard = nullptr;

private slots:
    void initTestCase() { Preferences::getInstance(); }

    void descriptionKeepsKeysApart()
    {
        Description a;
        QCOMPARE(a.get("en"), QString());
        a.set("en", "");
        // A language set to an empty text still counts as an entry, so the description differs
        // from a blank one.
        QVERIFY(a != Description());
        a.set("fr", "Bonjour");
        a.set("de", "Hallo");
        // Languages come back sorted, not in the order en, fr, de in which they were set.
        QCOMPARE(a.getLanguages(), (QList<QString>{"de", "en", "fr"}));
        QCOMPARE(a.get("EN"), QString());
        Description b = a;
        b.set("de", "Servus");
        // A copied description is independent: changing b leaves the German text of a as it was.
        QCOMPARE(a.get("de"), QString("Hallo"));
        QVERIFY(a != b);
    }

    void newChannelDefaults()
    {
        ChannelItem channel;
        QCOMPARE(channel.getType(), ChannelItem::NotDefined);
        QCOMPARE(channel.getFunction(), ChannelItem::Linear);
        QCOMPARE(channel.minValue(), 0);
        QCOMPARE(channel.maxValue(), 255);
        QCOMPARE(channel.hystLvlLo(), 50);
        QCOMPARE(channel.hystLvlHi(), 200);
        QVERIFY(!channel.isAddressed());
        QCOMPARE(channel.dmxSize(), 1);
        auto project = patch::project("NV515");
        // Without an address the label is [N/A] when there is a project, and empty when the
        // project is null. The cast on the next line picks the project overload over the one that
        // takes a family name.
        QCOMPARE(channel.getAddressingInfo(project.data()), QString("[N/A]"));
        QCOMPARE(channel.getAddressingInfo(static_cast<Project*>(nullptr)), QString());
    }

    void typeTable()
    {
        QCOMPARE(ChannelItem::getTypeString(ChannelItem::ColorWW), QString("color warm white"));
        QCOMPARE(ChannelItem::getTypeColor(ChannelItem::ColorAmber), QColor(255, 191, 0));
        // A type without a colour of its own gives an invalid QColor, which callers can test for.
        QVERIFY(!ChannelItem::getTypeColor(ChannelItem::Dimmer).isValid());
        // A number without an entry in the table yields an empty text.
        QCOMPARE(ChannelItem::getTypeString(ChannelItem::channel_type_enum(25)), QString());
        QVERIFY(ChannelItem::isMasterable(ChannelItem::MediaVolume));
        QVERIFY(!ChannelItem::isMasterable(ChannelItem::HeadX));
        QVERIFY(ChannelItem::isMedia(ChannelItem::MediaBass));
        QVERIFY(!ChannelItem::isMedia(ChannelItem::Multilabel));
        QCOMPARE(ChannelItem::lightChannels().last(), ChannelItem::ColorAmber);
        QCOMPARE(ChannelItem::getFunctionString(ChannelItem::ReversedHysteresis), QString("Reversed hysteresis"));
    }

    // Values land in the scene clamped; a 16-bit channel keeps its low byte at its address.
    void valuesInScene_data()
    {
        QTest::addColumn<bool>("isDouble");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("atAddress");
        QTest::addColumn<int>("atNext");
        QTest::addColumn<int>("readBack");
        // The neighbouring address stays 0: an 8-bit channel must not write into the next one.
        QTest::newRow("8-bit") << false << 100 << 100 << 0 << 100;
        // 300 becomes 255, the upper bound, and does not wrap around to 44.
        QTest::newRow("8-bit above range") << false << 300 << 255 << 0 << 255;
        QTest::newRow("8-bit below range") << false << -5 << 0 << 0 << 0;
        // 4660 is 18 * 256 + 52, so 0x34 goes to the channel's address and 0x12 to the one after
        // it.
        QTest::newRow("16-bit 0x1234") << true << 4660 << 0x34 << 0x12 << 4660;
        QTest::newRow("16-bit low byte only") << true << 255 << 255 << 0 << 255;
        QTest::newRow("16-bit high byte only") << true << 256 << 0 << 1 << 256;
        QTest::newRow("16-bit above range") << true << 70000 << 255 << 255 << 65535;
    }

    void valuesInScene()
    {
        QFETCH(bool, isDouble);
        QFETCH(int, written);
        QFETCH(int, atAddress);
        QFETCH(int, atNext);
        QFETCH(int, readBack);
        // For a double channel the helper also sets the range to 0..65535, which is the limit that
        // 70000 is clamped to.
        auto channel = patch::channel(ChannelItem::HeadX, isDouble);
        channel->setUniverseIndex(1);
        channel->setAddress(10);
        auto scene = QSharedPointer<ProjectScene>::create();
        channel->setValue(written, scene);
        // Both addresses are read directly from the scene, so the byte order is checked apart from
        // the channel's own getValue, which puts the bytes together again.
        QCOMPARE(scene->getValue(1, 10, true), atAddress);
        QCOMPARE(scene->getValue(1, 11, true), atNext);
        QCOMPARE(channel->getValue(scene), readBack);
        // Reading from a null scene gives 0.
        QCOMPARE(channel->getValue(QSharedPointer<ProjectScene>()), 0);
    }

    void addressValidity_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("isDouble");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("first") << "NV515" << false << 0 << 0 << true;
        QTest::newRow("last 8-bit") << "NV515" << false << 0 << 511 << true;
        // A 16-bit channel also needs the following address, and 511 + 1 is past the end of the
        // line. At 510 it takes 510 and 511 and fits.
        QTest::newRow("last 16-bit") << "NV515" << true << 0 << 511 << false;
        QTest::newRow("16-bit before last") << "NV515" << true << 0 << 510 << true;
        QTest::newRow("past the line") << "NV515" << false << 0 << 512 << false;
        // The line length depends on the family: 128 is refused here, while NV515 goes up to 511.
        QTest::newRow("short line") << "NV517" << false << 0 << 128 << false;
        // Universes count from 0, so a family with one line and no slaves has just universe 0.
        // NV296 accepts universe 1 without a slave.
        QTest::newRow("no such universe") << "NV515" << false << 1 << 0 << false;
        QTest::newRow("second line") << "NV296" << false << 1 << 511 << true;
        QTest::newRow("unaddressed") << "NV515" << false << -1 << -1 << false;
    }

    void addressValidity()
    {
        QFETCH(QString, family);
        QFETCH(bool, isDouble);
        QFETCH(int, universe);
        QFETCH(int, address);
        QFETCH(bool, valid);
        auto project = patch::project(family);
        auto channel = patch::channel(ChannelItem::Dimmer, isDouble);
        channel->setUniverseIndex(universe);
        channel->setAddress(address);
        // The stored place and the same place passed as arguments must get the same verdict.
        QCOMPARE(channel->isAddressValid(project.data()), valid);
        QCOMPARE(channel->canAddress(project.data(), universe, address), valid);
    }

    void addressingLabels_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("slaves");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("label");
        // Labels count from 1 while addresses count from 0. A family with a single line leaves out
        // the line number.
        QTest::newRow("one line, first") << "NV515" << 0 << 0 << 0 << "[M: 1]";
        QTest::newRow("one line, last") << "NV515" << 0 << 0 << 511 << "[M: 512]";
        QTest::newRow("master, first line") << "NV296" << 0 << 0 << 11 << "[M l1: 12]";
        QTest::newRow("master, second line") << "NV296" << 1 << 1 << 0 << "[M l2: 1]";
        // With two lines per controller, universe 5 is 5 / 2 = 2, the second slave, and the
        // remainder 1 means its second line. Address 299 is shown as 300.
        QTest::newRow("second slave, second line") << "NV296" << 2 << 5 << 299 << "[S2 l2: 300]";
        QTest::newRow("first slave, first line") << "NV296" << 1 << 2 << 16 << "[S1 l1: 17]";
        // A negative universe is enough to count as unaddressed, even though the address is 5.
        QTest::newRow("unaddressed") << "NV296" << 0 << -1 << 5 << "[N/A]";
        // An addressed channel whose universe the project lacks gets an empty label, which keeps
        // it apart from the [N/A] of an unaddressed one.
        QTest::newRow("universe the project lacks") << "NV515" << 0 << 3 << 5 << "";
    }

    void addressingLabels()
    {
        QFETCH(QString, family);
        QFETCH(int, slaves);
        QFETCH(int, universe);
        QFETCH(int, address);
        QFETCH(QString, label);
        auto project = patch::project(family, slaves);
        ChannelItem channel;
        channel.setUniverseIndex(universe);
        channel.setAddress(address);
        QCOMPARE(channel.getAddressingInfo(project.data()), label);
    }

    void addressingSignals()
    {
        ChannelItem channel;
        QSignalSpy spy(&channel, &ChannelItem::addressingChanged);
        channel.setAddress(4);
        channel.setAddress(4);
        channel.setUniverseIndex(0);
        // Two signals for three calls: setting address 4 again changes nothing.
        QCOMPARE(spy.count(), 2);
        channel.invalidateAddress();
        channel.invalidateAddress();
        // The first invalidateAddress adds two signals, and the second adds none because the
        // channel is already unaddressed.
        QCOMPARE(spy.count(), 4);
        channel.setDouble(true);
        channel.setAddress(9);
        // A double channel at 9 occupies 9 and 10, so the next free place after it is 11.
        QVERIFY(channel.containsAddress(10));
        QCOMPARE(channel.getNextAddress(), 11);
        QCOMPARE(channel.dmxRange(), qMakePair(9, 10));
    }

    // A type change brings the zones in line with what the type can mean.
    void zoneCoercion_data()
    {
        // A zone value that does not suit the new type is replaced by a fixed one for that type:
        // Red, Play or Single. A value that suits it is kept, and Dimmer leaves zones as they are.
        QTest::addColumn<int>("newType");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("multicolor takes colours") << int(ChannelItem::Multicolor) << int(ChannelZone::Play)
                                                  << int(ChannelZone::Red);
        QTest::newRow("multicolor keeps own colour") << int(ChannelItem::Multicolor) << int(ChannelZone::Color)
                                                     << int(ChannelZone::Color);
        QTest::newRow("media control") << int(ChannelItem::MediaControl) << int(ChannelZone::Red)
                                       << int(ChannelZone::Play);
        QTest::newRow("media control keeps stop") << int(ChannelItem::MediaControl) << int(ChannelZone::Stop)
                                                  << int(ChannelZone::Stop);
        QTest::newRow("media mode") << int(ChannelItem::MediaMode) << int(ChannelZone::Red)
                                    << int(ChannelZone::Single);
        QTest::newRow("dimmer leaves zones") << int(ChannelItem::Dimmer) << int(ChannelZone::Play)
                                             << int(ChannelZone::Play);
    }

    void zoneCoercion()
    {
        QFETCH(int, newType);
        QFETCH(int, before);
        QFETCH(int, after);
        ChannelItem channel;
        auto zone = QSharedPointer<ChannelZone>::create();
        zone->setValue(ChannelZone::zone_value_enum(before));
        channel.addChannelZone(zone);
        // The spies start after the zone was added, so they count the effects of the type change
        // alone.
        QSignalSpy updated(&channel, &ChannelItem::updated);
        QSignalSpy zones(&channel, &ChannelItem::channelZonesChanged);
        channel.setType(ChannelItem::channel_type_enum(newType));
        QCOMPARE(zone->getValue(), ChannelZone::zone_value_enum(after));
        // One updated() for the whole change, even when a zone was altered along with the type.
        QCOMPARE(updated.count(), 1);
        QVERIFY(zones.count() >= 1);
        // Setting the same type again must not announce anything.
        channel.setType(ChannelItem::channel_type_enum(newType));
        QCOMPARE(updated.count(), 1);
    }

    // Every change of the definition is announced as updated() first, then by its own
    // signal, also on a copy taken from a fixture, and the fixture holding the copy hears it.
    void definitionChangesAnnounced_data()
    {
        QTest::addColumn<QString>("change");
        // SIGNAL() turns a signal into text, which lets it travel as a data column and be
        // connected by name later.
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("type") << QStringLiteral("type") << QByteArray(SIGNAL(typeChanged()));
        QTest::newRow("range") << QStringLiteral("range") << QByteArray(SIGNAL(rangeChanged()));
        QTest::newRow("function") << QStringLiteral("function") << QByteArray(SIGNAL(functionChanged()));
        QTest::newRow("hysteresis") << QStringLiteral("hysteresis") << QByteArray(SIGNAL(hysteresisChanged()));
        QTest::newRow("double") << QStringLiteral("double") << QByteArray(SIGNAL(doubleChanged()));
    }

    void definitionChangesAnnounced()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, signal);
        Fixture source;
        source.addChannel(QSharedPointer<ChannelItem>::create());
        // The channels are taken from a copied fixture on purpose, since the connections between a
        // fixture and its channels have to be in place in the copy too.
        const Fixture fixture(source);
        const QSharedPointer<ChannelItem> channel = fixture.getChannelAt(0)->copy();
        const QSharedPointer<ChannelItem> held = fixture.getChannelAt(0);
        QStringList heard;
        for (ChannelItem* item : {channel.data(), held.data()}) {
            // Both connections write to the same list as the signals are emitted, so the order of
            // entries is the order of emission.
            connect(item, &ChannelItem::updated, this, [&heard] { heard << QStringLiteral("updated"); });
            connect(item, signal.constData(), this, SLOT(noteOwnSignal()));
        }
        m_heard = &heard;
        QSignalSpy fixtureHeard(&fixture, &Fixture::channelsUpdated);
        // Each new value below differs from the default checked in newChannelDefaults; an
        // unchanged value would raise no signal.
        for (ChannelItem* item : {channel.data(), held.data()}) {
            if (change == QLatin1String("type"))
                item->setType(ChannelItem::Dimmer);
            else if (change == QLatin1String("range"))
                item->setRange(10, 200);
            else if (change == QLatin1String("function"))
                item->setFunction(ChannelItem::Reversed);
            else if (change == QLatin1String("hysteresis"))
                item->setHysteresis(20, 220);
            else
                item->setDouble(true);
        }
        // Reset before the local list goes out of scope.
        m_heard = nullptr;
        const QStringList once{QStringLiteral("updated"), QStringLiteral("own")};
        // The loose copy and the held channel each add the pair updated, own, in that order.
        QCOMPARE(heard, once + once);
        // Only the fixture's own channel reaches it, the loose copy does not.
        QCOMPARE(fixtureHeard.count(), 1);
    }

    void zoneRanges_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("mid");
        QTest::addColumn<int>("spread");
        // The middle of 0..1 is 0.5 and goes to 0, while 1.5 goes to 2 and 2.5 also to 2: halves
        // go to the even neighbour. The spread counts both ends, so 0..1 has 2 values.
        QTest::newRow("0..1 rounds to even") << 0 << 1 << 0 << 2;
        QTest::newRow("1..2 rounds to even") << 1 << 2 << 2 << 2;
        QTest::newRow("2..3") << 2 << 3 << 2 << 2;
        QTest::newRow("whole range") << 0 << 255 << 128 << 256;
        // An end outside 0..255 or a start above the end makes the range invalid, and both results
        // are then -1.
        QTest::newRow("start -1") << -1 << 10 << -1 << -1;
        QTest::newRow("end 256") << 0 << 256 << -1 << -1;
        QTest::newRow("reversed") << 10 << 5 << -1 << -1;
    }

    void zoneRanges()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, mid);
        QFETCH(int, spread);
        ChannelZone zone;
        zone.setStart(start);
        zone.setEnd(end);
        QCOMPARE(zone.getMidValue(), mid);
        QCOMPARE(zone.getSpread(), spread);
        // An invalid range contains nothing, not even its own start.
        QCOMPARE(zone.containsValue(start), spread > 0);
    }

    void zoneLookupSkipsInvalidRanges()
    {
        ChannelItem channel;
        // Creates both zones at once, so that they can be filled in by index.
        channel.setChannelZonesCount(2);
        channel.getChannelZoneAt(0)->setStart(10);
        channel.getChannelZoneAt(0)->setEnd(5);
        channel.getChannelZoneAt(1)->setStart(0);
        channel.getChannelZoneAt(1)->setEnd(20);
        channel.getChannelZoneAt(1)->setValue(ChannelZone::Pause);
        // 7 lies between the bounds 10 and 5 of the first zone, but that range is reversed and is
        // skipped, so the second zone, 0..20, is found.
        QCOMPARE(channel.getChannelZoneAtValue(7), channel.getChannelZoneAt(1));
        QCOMPARE(channel.getChannelZoneWithValue(ChannelZone::Pause), channel.getChannelZoneAt(1));
        // 21 is just past the last valid zone, and the lookup returns an empty pointer.
        QVERIFY(!channel.getChannelZoneAtValue(21));
    }

    // The zone's value chooses the text: the colour as hex for Color, the number for IntegerValue,
    // and the key name for a value such as AllRepeat. A colour that was not set reads as black.
    void zoneTexts()
    {
        ChannelZone zone;
        zone.setValue(ChannelZone::Color);
        QCOMPARE(zone.getZoneString(), QString("#000000"));
        zone.setColor(QColor(1, 2, 3));
        QCOMPARE(zone.getZoneString(), QString("#010203"));
        zone.setValue(ChannelZone::IntegerValue);
        zone.setIntegerValue(42);
        QCOMPARE(zone.getZoneString(), QString("42"));
        zone.setValue(ChannelZone::AllRepeat);
        QCOMPARE(zone.getZoneString(), QString("AllRepeat"));
    }

    // What counts in a comparison depends on the zone's value. With Color the label is ignored and
    // the colour decides; once the value is Label, a different label makes the zones differ.
    void zoneEquality()
    {
        ChannelZone a;
        a.setStart(0);
        a.setEnd(9);
        a.setValue(ChannelZone::Color);
        a.setColor(Qt::red);
        a.setLabel("ignored for colours");
        ChannelZone copy(a);
        QVERIFY(copy == a);
        copy.setLabel("other");
        QVERIFY(copy == a);
        copy.setColor(Qt::blue);
        QVERIFY(copy != a);
        a.setValue(ChannelZone::Label);
        ChannelZone label(a);
        label.setLabel("x");
        QVERIFY(label != a);
    }

    void removeZones()
    {
        ChannelItem channel;
        QSignalSpy removed(&channel, &ChannelItem::channelZoneRemoved);
        // On an empty list this does nothing and stays silent.
        channel.removeLastZone();
        QCOMPARE(removed.count(), 0);
        auto zone = QSharedPointer<ChannelZone>::create();
        channel.addChannelZone(zone);
        channel.addChannelZone(QSharedPointer<ChannelZone>::create());
        channel.addChannelZone(zone);
        channel.removeChannelZone(zone);
        QCOMPARE(channel.getChannelZonesCount(), 1);
        QCOMPARE(removed.count(), 2);
        // The zone sits at 0 and 2 and is removed from the back. Each announced index is therefore
        // still right for the list at that moment, which front-first removal would not give: 2
        // would have become 1.
        QCOMPARE(removed.at(0).at(0).toInt(), 2);
        QCOMPARE(removed.at(1).at(0).toInt(), 0);
        channel.removeChannelZone(5);
        QCOMPARE(removed.count(), 2);
    }

    // Copies own their zones; the definition decides equality, not the patch or texts.
    void copyAndEquality()
    {
        auto source = patch::channel(ChannelItem::Multicolor);
        source->setUniverseIndex(2);
        source->setAddress(30);
        Description text;
        text.set("en", "colour wheel");
        source->setDescription(text);
        auto zone = QSharedPointer<ChannelZone>::create();
        zone->setValue(ChannelZone::Color);
        zone->setColor(Qt::green);
        source->addChannelZone(zone);

        const QSharedPointer<ChannelItem> copy = source->copy();
        // copy() takes the patch along, unlike assignment further down.
        QCOMPARE(copy->getAddress(), 30);
        QCOMPARE(copy->getUniverseIndex(), 2);
        QVERIFY(*copy == *source);
        QVERIFY(copy->getChannelZoneAt(0) != source->getChannelZoneAt(0));
        QCOMPARE(copy->getChannelZoneAt(0)->getOwnColor(), QColor(Qt::green));

        copy->setAddress(1);
        copy->setDescription(Description());
        // Address and description have changed, yet the channels remain equal, because equality
        // looks at the definition.
        QVERIFY(*copy == *source);
        // Recolouring the copy's zone breaks the equality, which also shows that the source's zone
        // was not changed with it.
        copy->getChannelZoneAt(0)->setColor(Qt::blue);
        QVERIFY(*copy != *source);

        ChannelItem target;
        target.setAddress(7);
        target = *source;
        // Assignment takes over the definition but keeps the target's own address, so 7 stays and
        // is not replaced by 30.
        QCOMPARE(target.getAddress(), 7);
        QVERIFY(target == *source);
    }

    // The universe is compared before the address, so 0/500 comes before 1/0. At equal places
    // neither channel is less than the other, but <= holds.
    void ordering()
    {
        ChannelItem a;
        ChannelItem b;
        a.setUniverseIndex(0);
        a.setAddress(500);
        b.setUniverseIndex(1);
        b.setAddress(0);
        QVERIFY(a < b);
        QVERIFY(!(b < a));
        b.setUniverseIndex(0);
        b.setAddress(500);
        QVERIFY(!(a < b));
        QVERIFY(a <= b);
    }

    void singleLineLabel()
    {
        ChannelItem channel;
        channel.setUniverseIndex(2);
        channel.setAddress(600);
        // Given just a family name, the universe is the controller itself and the address runs on
        // across its lines: 600 - 512 = 88, shown as 89 on the second line of slave 2. In
        // addressingLabels, by contrast, each line has its own universe.
        QCOMPARE(channel.getAddressingInfo(QStringLiteral("NV296")), QString("[S2 l2: 89]"));
        channel.setUniverseIndex(0);
        channel.setAddress(3);
        // In this form the master of a single-line family gets the bare number, 3 + 1, without the
        // M.
        QCOMPARE(channel.getAddressingInfo(QStringLiteral("NV515")), QString("[4]"));
    }
};

NV_TEST_MAIN(TestChannelItem)
#include "tst_channelitem.moc"
