/*
 * Checks the settings of a DMX channel and of a DMX output line through their public getters and
 * signals. The channel tests cover defaults, change signals and assignment. The line tests cover
 * how channel objects are created, shared, kept and copied, and how a line refers to its driver. A
 * separate table feeds the frame rate calculation. The tests build their own objects on the stack
 * and share no state, so their order does not matter.
 */
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestDmxOutput : public QObject
{
    Q_OBJECT

private slots:
    void channelDefaults()
    {
        DMXchannelConfig channel;
        QCOMPARE(channel.getMode(), DMXchannelConfig::Linear);
        QCOMPARE(channel.getMasterable(), DMXchannelConfig::DeviceDependant);
        QCOMPARE(channel.getRange(), std::make_pair(0, 255));
        QCOMPARE(channel.getHystDown(), 50);
        QCOMPARE(channel.getHystUp(), 200);
        QVERIFY(channel.useMasterSmooth());
    }

    void channelSignalsOnlyOnChange()
    {
        DMXchannelConfig channel;
        QSignalSpy range(&channel, &DMXchannelConfig::RangeChanged);
        QSignalSpy hyst(&channel, &DMXchannelConfig::HystChanged);
        QSignalSpy mode(&channel, &DMXchannelConfig::ModeChanged);

        // A new channel already has the range 0 to 255, so this call must stay silent. The next
        // one moves only the lower bound, yet the signal carries both.
        channel.setRange(0, 255);
        QCOMPARE(range.count(), 0);
        channel.setRange(std::make_pair(10, 255));
        QCOMPARE(range.count(), 1);
        QCOMPARE(range.at(0), (QVariantList{10, 255}));

        // Same thresholds, but the switch to hysteresis mode is a change.
        channel.setHysteresis(50, 200);
        QCOMPARE(hyst.count(), 1);
        QCOMPARE(hyst.at(0), (QVariantList{50, 200}));
        QCOMPARE(channel.getMode(), DMXchannelConfig::Hysteresis);
        // The switch from linear to hysteresis mode is reported through HystChanged alone;
        // listeners of ModeChanged hear nothing from setHysteresis.
        QCOMPARE(mode.count(), 0);
        channel.setHysteresis(50, 200);
        QCOMPARE(hyst.count(), 1);

        // The flag starts as true, so only the second of the two calls is a change.
        QSignalSpy smooth(&channel, &DMXchannelConfig::useMasterSmoothChanged);
        channel.setUseMasterSmooth(true);
        channel.setUseMasterSmooth(false);
        QCOMPARE(smooth.count(), 1);
    }

    void channelAssignmentKeepsName()
    {
        DMXchannelConfig a, b;
        a.setName("a");
        b.setName("b");
        b.setRange(5, 6);
        b.setMasterable(DMXchannelConfig::NeverMasterable);
        // Assignment takes over the settings but not the identity: range and masterable come from
        // b, the name stays.
        a = b;
        QCOMPARE(a.getName(), QString("a"));
        QCOMPARE(a.getRange(), std::make_pair(5, 6));
        QCOMPARE(a.getMasterable(), DMXchannelConfig::NeverMasterable);
    }

    void lineKeepsChannelSettingsWhenShrunk()
    {
        DMXoutConfig line(128);
        QCOMPARE(line.dmxChannelCount(), 128);
        QCOMPARE(line.mtbf(), 20);
        // The range of valid indexes does not follow the channel count. With 128 channels index
        // 300 still yields an object, while -1 and 512 yield null.
        QVERIFY(line.getOutputConfig(300));
        QVERIFY(!line.getOutputConfig(-1));
        QVERIFY(!line.getOutputConfig(512));

        QSignalSpy count(&line, &DMXoutConfig::dmxChannelCountChanged);
        line.setDmxChannelCount(1024);
        QCOMPARE(line.outputConfigCount(), 1024);
        line.getOutputConfig(700)->setRange(1, 2);
        // Shrinking changes the count but keeps the 1024 channel configurations, so the range set
        // on channel 700 is still there after growing back to 600.
        line.setDmxChannelCount(100);
        QCOMPARE(line.outputConfigCount(), 1024);
        line.setDmxChannelCount(600);
        QCOMPARE(line.getOutputConfig(700)->getRange(), std::make_pair(1, 2));
        line.setDmxChannelCount(600);
        // The three changes are 1024, 100 and 600; the repeated 600 is not announced.
        QCOMPARE(count.count(), 3);
        QCOMPARE(count.last().at(0).toInt(), 600);
    }

    void setOutputSharesAndIgnoresOutOfRange()
    {
        DMXoutConfig line(512);
        auto shared = QSharedPointer<DMXchannelConfig>::create();
        line.setOutput(3, shared);
        QCOMPARE(line.getOutputConfig(3), shared);
        // One past the last index: the call must neither store the object nor enlarge the line.
        line.setOutput(512, shared);
        QCOMPARE(line.outputConfigCount(), 512);
        line.setOutput(-1, shared);
        // Index -1 must not be clamped to channel 0.
        QVERIFY(line.getOutputConfig(0) != shared);
    }

    void lineCopyIsDeep()
    {
        Driver driver("NV515", true);
        DMXoutConfig line(512);
        line.setDriver(&driver);
        line.setMtbf(30);
        DMXoutConfig copy(line);
        QCOMPARE(copy.mtbf(), 30);
        // The driver is the one thing the copy shares: it points to the same object, whereas
        // channels are duplicated.
        QCOMPARE(copy.driver().data(), &driver);
        copy.getOutputConfig(0)->setRange(7, 8);
        QCOMPARE(line.getOutputConfig(0)->getRange(), std::make_pair(0, 255));
        QVERIFY(copy.getOutputConfig(1) != line.getOutputConfig(1));
    }

    // Settings given as values land in the object made later; once a channel has its
    // object they go through it and are announced. A name set on the object survives a
    // copy of the line.
    void channelSettingsAsValues()
    {
        DMXoutConfig line(512);
        DMXchannelConfig::Settings values;
        values.mode = DMXchannelConfig::Hysteresis;
        values.hystLvlDown = 30;
        values.minValue = 12;
        QVERIFY(line.setOutputSettings(9, values));
        QVERIFY(!line.setOutputSettings(512, values));
        QVERIFY(!line.setOutputSettings(-1, values));
        // Reading out of range gives default settings, here a minimum of 0, instead of failing.
        QCOMPARE(line.outputSettings(512).minValue, 0);
        QCOMPARE(line.outputSettings(9).hystLvlDown, 30);

        // First request for the object of channel 9. It must start with the values stored before
        // it existed, and later requests must return this same object.
        const QSharedPointer<DMXchannelConfig> channel = line.getOutputConfig(9);
        QCOMPARE(channel->getMode(), DMXchannelConfig::Hysteresis);
        QCOMPARE(channel->getHystDown(), 30);
        QCOMPARE(channel->getMinValue(), 12);
        QVERIFY(channel->isDefaultName());
        QCOMPARE(line.getOutputConfig(9), channel);

        QSignalSpy range(channel.data(), &DMXchannelConfig::RangeChanged);
        QSignalSpy mode(channel.data(), &DMXchannelConfig::ModeChanged);
        // Only the minimum differs, 12 against 13, so one RangeChanged is expected and no
        // ModeChanged, although the whole set of values is passed again.
        values.minValue = 13;
        QVERIFY(line.setOutputSettings(9, values));
        QCOMPARE(channel->getMinValue(), 13);
        QCOMPARE(range.count(), 1);
        QCOMPARE(mode.count(), 0);
        // The other direction: a change made on the object must show up in the values read from
        // the line.
        channel->setMasterable(DMXchannelConfig::NeverMasterable);
        QCOMPARE(line.outputSettings(9).masterable, DMXchannelConfig::NeverMasterable);

        channel->setName(QStringLiteral("dimmer"));
        DMXoutConfig copy(line);
        QCOMPARE(copy.getOutputConfig(9)->getName(), QStringLiteral("dimmer"));
        QCOMPARE(copy.getOutputConfig(9)->getMinValue(), 13);
        // Channel 10 had no object in the source line, yet in the copy its name does not count as
        // a default one, unlike that of channel 9 when first created.
        QVERIFY(!copy.getOutputConfig(10)->isDefaultName());
        QCOMPARE(copy.outputConfigCount(), 512);
    }

    void setDriverComparesGuardedObjects()
    {
        DMXoutConfig line(512);
        QSignalSpy spy(&line, &DMXoutConfig::driverChanged);
        // A QPointer becomes null when its object is destroyed, so after the block this holds no
        // driver, just like a new line.
        QPointer<Driver> dead;
        {
            Driver gone("NV515", true);
            dead = &gone;
        }
        line.setDriver(dead);
        QCOMPARE(spy.count(), 0);

        {
            Driver first("NV515", true);
            line.setDriver(&first);
            QCOMPARE(spy.count(), 1);
        }
        // Both the stored and the given controller are gone: no change.
        line.setDriver(dead);
        // The count is still 1, so neither the destruction of the first driver nor the null
        // assignment after it was announced.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!line.driver());
    }

    void frameRate_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("mtbf");
        QTest::addColumn<int>("fps");
        QTest::newRow("512 at 20") << 512 << 20 << 30;
        QTest::newRow("128 at 20") << 128 << 20 << 120;
        // With no extra time the result is 44, the familiar upper limit for a full 512-channel DMX
        // frame.
        QTest::newRow("512 at 0") << 512 << 0 << 44;
        // A line sends at most 512 channels, so 1024 must give the same rate as 512.
        QTest::newRow("capped at 512") << 1024 << 20 << 30;
    }

    void frameRate()
    {
        QFETCH(int, channels);
        QFETCH(int, mtbf);
        QFETCH(int, fps);
        QCOMPARE(DMXoutConfig::frameRate(channels, mtbf), fps);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included after it.
NV_TEST_MAIN(TestDmxOutput)
#include "tst_dmxoutput.moc"
