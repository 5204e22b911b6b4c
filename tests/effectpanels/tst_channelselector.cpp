// The channel selector of the effects' panels.

#include "effectpanels/channelselectorwidget.h"
#include "effectpanels/selectorwidgets.h"
#include "effects/effectchannelsettings.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "widgets/iconloader.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// Checks a selector with one row per channel type, first by copying its start state into effect
// settings and then by driving its rows directly. A checked row has its spin box locked, and
// unchecking it frees the value for editing. Signal spies count the notifications, since bulk
// calls should report just the rows that really change. The spies are cleared between steps so
// that each count belongs to one call.
class TestChannelSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        // QSignalSpy can record the enum argument of channelEnabledChanged only if its type is
        // known to the meta-object system.
        qRegisterMetaType<ChannelItemSettings::ChannelType_e>();
    }

    void selectorCopiesItsStartState()
    {
        using S = ChannelItemSettings;
        // A selector in its start state changes only Brightness (0 -> 255).
        ChannelSelectorWidget selector;
        EffectChannelSettings fresh;
        // Both spies are attached before copyTo(), as they record nothing emitted earlier.
        QSignalSpy brightness(fresh.channelSettings(S::BrightnessChannel), &ChannelItemSettings::valueChanged);
        QSignalSpy freshUpdated(&fresh, &EffectChannelSettings::updated);
        selector.copyTo(fresh);
        QCOMPARE(brightness.count(), 1);
        QCOMPARE(brightness.first().at(0).toInt(), 255);
        QCOMPARE(freshUpdated.count(), 1);
    }

    void channelSelector()
    {
        using S = ChannelItemSettings;
        ChannelSelectorWidget selector;
        for (S::ChannelType_e group : {S::RedChannel, S::AmberChannel, S::DimmerChannel, S::BrightnessChannel,
                                       S::SwitchChannel}) {
            QVERIFY(selector.row(group)->checkBox()->isChecked());
            QVERIFY(!selector.row(group)->spinBox()->isEnabled());
        }
        QCOMPARE(selector.row(S::DimmerChannel)->value(), 255);
        QCOMPARE(selector.row(S::BrightnessChannel)->value(), 255);
        QCOMPARE(selector.row(S::RedChannel)->value(), 0);
        // A type without a row yields null, so callers must check before using the result.
        QVERIFY(!selector.row(S::UndefinedChannel));

        QSignalSpy enabled(&selector, &ChannelSelectorWidget::channelEnabledChanged);
        QSignalSpy values(&selector, &ChannelSelectorWidget::channelValueChanged);
        selector.row(S::AmberChannel)->checkBox()->click();
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.first().at(0).value<S::ChannelType_e>(), S::AmberChannel);
        QCOMPARE(enabled.first().at(1).toBool(), false);
        QVERIFY(selector.row(S::AmberChannel)->spinBox()->isEnabled());

        // Red moves from 0 to 50 and Dimmer from 255 to 10. Clearing the spy drops the signals of
        // these two edits, so the two counted below come from the restore: one for each row that
        // was off its default.
        selector.row(S::RedChannel)->setValue(50);
        selector.row(S::DimmerChannel)->setValue(10);
        values.clear();
        selector.restoreDefaultValues();
        QCOMPARE(values.count(), 2);

        enabled.clear();
        selector.setAllChannelsEnabled();
        QCOMPARE(enabled.count(), 1);  // only Amber was off
        enabled.clear();
        // With the rows already enabled, a second call changes nothing and must stay silent.
        selector.setAllChannelsEnabled();
        QCOMPARE(enabled.count(), 0);

        // Hiding a row does not exempt it from the bulk calls: the hidden Water row is switched
        // off as well.
        selector.setChannelVisible(S::WaterChannel, false);
        selector.setAllChannelsDisabled();
        QVERIFY(!selector.row(S::WaterChannel)->channelEnabled());
        // There is no row behind this type, so both calls have to return without touching one.
        // Nothing is asserted; getting past them is the check.
        selector.setChannelVisible(S::UndefinedChannel, false);
        selector.setChannelChecked(S::UndefinedChannel, true);
    }
};

NV_TEST_MAIN(TestChannelSelector)
#include "tst_channelselector.moc"
