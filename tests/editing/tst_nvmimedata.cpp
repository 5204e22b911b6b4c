/*
 * Checks the drag-and-drop payload classes by filling them, reading them back through their typed
 * getters, and comparing the raw bytes they show under each format. Typed content travels as live
 * objects inside the mime object, while the bytes carry at most a count or a placeholder. The
 * static `fromMimeData` and `pointerFrom` calls are therefore tested both with plain `QMimeData`
 * and with the program's own classes. The test slots share no state: each one builds its own
 * objects, so their order does not matter.
 */
#include "editing/dmxaddressmimedata.h"
#include "editing/pointermimedata.h"
#include "model/eventaction.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/nvmimedata.h"
#include "model/programstep.h"
#include "model/projectscene.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QDataStream>
#include <QtTest>

namespace {

// Relies on `QDataStream` writing big-endian by default, so 1 becomes the four bytes 00 00 00 01.
// Changing the stream's byte order here would break the count comparisons.
QByteArray bigEndianInt32(qint32 value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Gives a channel both halves of its address; a channel created without this helper stands for an
// unaddressed one in the sorting test.
QSharedPointer<ChannelItem> addressedChannel(int universe, int address)
{
    auto channel = QSharedPointer<ChannelItem>::create();
    channel->setUniverseIndex(universe);
    channel->setAddress(address);
    return channel;
}

} // namespace

class TestNvMimeData : public QObject
{
    Q_OBJECT

private slots:
    void carriesListsWithCount()
    {
        NvMimeData data;
        const QList<QSharedPointer<ProjectScene>> scenes{QSharedPointer<ProjectScene>::create(),
                                                         QSharedPointer<ProjectScene>::create()};
        data.setScenes(scenes);
        QVERIFY(data.hasScenes());
        // `QSharedPointer` compares by address, so equality here means the very same scene objects
        // come back, in order, not equal copies.
        QCOMPARE(data.getScenes(), scenes);
        // The format's data is the item count, signed 32-bit big-endian.
        QCOMPARE(data.data(NvMimeData::m_sceneMimeType), QByteArray("\x00\x00\x00\x02", 4));

        const QList<QSharedPointer<EventAction>> actions{QSharedPointer<EventAction>::create()};
        data.setEventActions(actions);
        QVERIFY(data.hasEventActions());
        QCOMPARE(data.eventActions(), actions);
        QCOMPARE(data.data(NvMimeData::m_eventActionMimeType), bigEndianInt32(1));

        const QList<QSharedPointer<ProgramStep>> steps{QSharedPointer<ProgramStep>::create()};
        data.setProgramSteps(steps);
        QCOMPARE(data.programSteps(), steps);
        // Program steps and sequence steps are separate kinds: setting the first must not make the
        // second appear, and a kind that was not set reads as an empty list.
        QVERIFY(!data.hasSequenceSteps());
        QVERIFY(data.sequenceSteps().isEmpty());
    }

    void emptyListTakesTheKindOut()
    {
        NvMimeData data;
        data.setScenes({QSharedPointer<ProjectScene>::create()});
        // Setting an empty list removes the format altogether instead of leaving it with a count
        // of 0, so `hasScenes` and `formats` agree.
        data.setScenes({});
        QVERIFY(!data.hasScenes());
        QVERIFY(!data.formats().contains(NvMimeData::m_sceneMimeType));
        QVERIFY(data.getScenes().isEmpty());
    }

    void variantsCarryPlanItems()
    {
        NvMimeData data;
        QVERIFY(!data.getVariant(NvMimeData::m_elementMimeType).isValid());
        const QList<QSharedPointer<ProjectElement>> elements{QSharedPointer<ProjectElement>::create()};
        data.setVariant(NvMimeData::m_elementMimeType, QVariant::fromValue(elements));
        QVERIFY(data.hasFormat(NvMimeData::m_elementMimeType));
        // The format is announced with no bytes; the value itself is reachable through
        // `getVariant` alone.
        QVERIFY(data.data(NvMimeData::m_elementMimeType).isEmpty());
        QCOMPARE(data.getVariant(NvMimeData::m_elementMimeType).value<QList<QSharedPointer<ProjectElement>>>(),
                 elements);
        // An invalid `QVariant` acts as removal, as an empty list does for the typed setters.
        data.setVariant(NvMimeData::m_elementMimeType, QVariant());
        QVERIFY(!data.hasFormat(NvMimeData::m_elementMimeType));
        QVERIFY(!data.getVariant(NvMimeData::m_elementMimeType).isValid());
    }

    // A drop from another program offers our format names in a plain QMimeData: it is
    // refused before anything is read from it.
    void foreignDataIsRefused()
    {
        QMimeData foreign;
        foreign.setData(NvMimeData::m_sceneMimeType, bigEndianInt32(3));
        // The explicit length is needed because the data begins with zero bytes; without it
        // `QByteArray` would stop at the first one and be empty.
        foreign.setData(PointerMimeData::m_defaultFormat, QByteArray("\x00\x00\x00\x00\xde\xad\xbe\xef", 8));
        foreign.setData(QStringLiteral("Fixture*"), QByteArray("\x00\x00\x7f\x00\x00\x00\x10\x00", 8));
        foreign.setData(DmxAddressMimeData::m_format, bigEndianInt32(4));
        QVERIFY(!NvMimeData::fromMimeData(&foreign));
        QVERIFY(!NvMimeData::fromMimeData(nullptr));
        QVERIFY(!PointerMimeData::pointerFrom(&foreign, PointerMimeData::m_defaultFormat));
        QVERIFY(!PointerMimeData::pointerFrom(&foreign, QStringLiteral("Fixture*")));
        QVERIFY(!DmxAddressMimeData::fromMimeData(&foreign));

        NvMimeData own;
        own.setScenes({QSharedPointer<ProjectScene>::create()});
        // The result is the same object, not a copy, so it lives no longer than the mime data it
        // was obtained from.
        QCOMPARE(NvMimeData::fromMimeData(&own), &own);
        // Being one of the program's own mime classes is not enough: each `fromMimeData` accepts
        // its own kind.
        QVERIFY(!DmxAddressMimeData::fromMimeData(&own));
    }

    void pointerData()
    {
        int target = 0;
        PointerMimeData data;
        QVERIFY(!data.pointerData());
        QVERIFY(!data.pointerData(QStringLiteral("Fixture*")));
        data.setPointerData(QStringLiteral("Fixture*"), &target);
        QCOMPARE(data.pointerData(QStringLiteral("Fixture*")), static_cast<void*>(&target));
        QCOMPARE(PointerMimeData::pointerFrom(&data, QStringLiteral("Fixture*")), static_cast<void*>(&target));
        // A pointer set under a named format does not show up under the default one.
        QVERIFY(!data.pointerData());
        QCOMPARE(data.data(QStringLiteral("Fixture*")).size(), 8);
        // Bytes put under the format by other means carry no pointer.
        data.setData(PointerMimeData::m_defaultFormat, QByteArray("\x00\x00\x00\x00\x00\x00\x00\x01", 8));
        QVERIFY(!data.pointerData());
        data.setPointerData(&target);
        QCOMPARE(data.pointerData(), static_cast<void*>(&target));
    }

    void dmxAddressFormatIsExact()
    {
        DmxAddressMimeData data;
        // Data set under a foreign format is dropped, and the one fixed format is offered even
        // while there are no channels. The name is matched case-sensitively.
        data.setData(QStringLiteral("text/plain"), "x");
        QVERIFY(data.hasFormat(QStringLiteral("nvd-dmx-address")));
        QVERIFY(!data.hasFormat(QStringLiteral("NVD-DMX-ADDRESS")));
        QVERIFY(!data.hasFormat(QStringLiteral("text/plain")));
        QCOMPARE(data.formats(), QStringList{"nvd-dmx-address"});
        QVERIFY(data.channelData().getChannels().isEmpty());
    }

    void dmxAddressEntriesSorted()
    {
        auto element = QSharedPointer<ProjectElement>::create();
        element->addChannel(addressedChannel(1, 4));
        element->addChannel(QSharedPointer<ChannelItem>::create()); // not addressed
        element->addChannel(addressedChannel(0, 9));
        const auto extra = addressedChannel(1, 4);
        DmxAddressInternalData internal;
        // The third list holds the list offset of each universe, and an entry's position is that
        // offset plus its address. Universe 0, address 9 gives 0 + 9 = 9; universe 1, address 4
        // gives 512 + 4 = 516. The five entries are the element's three channels followed by the
        // two loose ones, then sorted by universe and address.
        internal.setData({element}, {extra, nullptr}, {0, 512});
        const QList<DmxAddressInfoChannel> entries = internal.getChannels();
        QCOMPARE(entries.size(), 5);
        // Unaddressed and null channels first, in the order appended.
        QCOMPARE(entries.at(0).channel, element->getChannelAt(1));
        // Without an address there is no position in the list, which -1 marks.
        QCOMPARE(entries.at(0).listPosition, -1);
        QVERIFY(!entries.at(1).channel);
        QCOMPARE(entries.at(1).universe, -1);
        QCOMPARE(entries.at(2).universe, 0);
        QCOMPARE(entries.at(2).listPosition, 9);
        // Equal pairs keep their order.
        QCOMPARE(entries.at(3).channel, element->getChannelAt(0));
        QCOMPARE(entries.at(3).listPosition, 516);
        // `extra` has the same universe and address as the element's first channel but was
        // appended later, so it must come last; an unstable sort could swap the two.
        QCOMPARE(entries.at(4).channel, extra);

        DmxAddressMimeData data;
        // The pressed row has to be set before the hand-over for the mime data to report it along
        // with the channels.
        internal.setPressedRow(7);
        data.setChannelsData(internal);
        QCOMPARE(data.channelData().getPressedRow(), 7);
        QCOMPARE(data.channelData().getChannels().size(), 5);
        // Clearing resets the pressed row to -1 as well as emptying the channels, so no row from
        // an earlier drag remains.
        internal.clear();
        QCOMPARE(internal.getPressedRow(), -1);
        QVERIFY(internal.getChannels().isEmpty());
    }
};

// The class is declared in a .cpp file with `Q_OBJECT`, so its generated moc code has to be
// included after it for the test to link.
NV_TEST_MAIN(TestNvMimeData)
#include "tst_nvmimedata.moc"
