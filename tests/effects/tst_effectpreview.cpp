// The preview the Configuration tab shows, without a widget: it copies what it follows,
// announces each change of it once (a whole copy as a whole, one channel as that channel
// alone), follows master value and zone, and keeps what it shows when it stops following.

#include "effects/effectpreview.h"
#include "model/hardware/projectzone.h"
#include "model/projectscene.h"
#include "support/testregistry.h"

#include <QSignalBlocker>
#include <QSignalSpy>
#include <QtTest>

class TestEffectPreview : public QObject
{
    Q_OBJECT

private slots:
    void followCopiesAndAnnouncesEachChangeOnce()
    {
        EffectPreview preview;
        const QSharedPointer<ProjectScene> shown = preview.scene();
        QSignalSpy whole(&preview, &EffectPreview::changedAsWhole);
        QSignalSpy channels(&preview, &EffectPreview::channelChanged);
        ProjectScene source;
        source.setValue(0, 3, 30);
        source.setValue(1, 4, 40);

        preview.follow(&source);
        QCOMPARE(preview.scene(), shown);
        QCOMPARE(shown->getValue(0, 3, true), 30);
        QCOMPARE(shown->getValue(1, 4, true), 40);
        QCOMPARE(whole.count(), 1);

        // One channel of the source reaches the views as that channel alone.
        source.setValue(0, 5, 50);
        QCOMPARE(shown->getValue(0, 5, true), 50);
        QCOMPARE(whole.count(), 1);
        QCOMPARE(channels.count(), 1);
        QCOMPARE(channels.takeFirst(), (QList<QVariant>{0, 5, 50}));
        // The source announces a cleared channel even when it held the default; the
        // preview's value did not move, so nothing is passed on.
        source.clearValue(0, 9);
        QCOMPARE(channels.count(), 0);

        // A change of the source as a whole is copied again.
        {
            const QSignalBlocker blocker(&source);
            source.setValue(0, 6, 60);
            source.setValue(2, 7, 70);
        }
        source.notifyBigChange();
        QCOMPARE(shown->getValue(0, 6, true), 60);
        QCOMPARE(shown->getValue(2, 7, true), 70);
        QCOMPARE(whole.count(), 2);
        QCOMPARE(channels.count(), 0);

        source.setMasterValue(42);
        QCOMPARE(shown->getMasterValue(), 42);
        auto zone = QSharedPointer<ProjectZone>::create();
        source.setProjectZone(zone);
        QCOMPARE(shown->getProjectZone(), zone);
        QCOMPARE(whole.count(), 3);

        // A write past the zone still reaches the mirror, which reads it through the zone.
        source.setValue(1, 8, 80, true);
        QCOMPARE(shown->getValue(1, 8, true), 80);
        QCOMPARE(channels.count(), 1);
    }

    void stopsFollowingAndKeepsWhatItShows()
    {
        EffectPreview preview;
        ProjectScene first;
        first.setValue(0, 1, 11);
        preview.follow(&first);
        preview.follow(nullptr);
        QVERIFY(!preview.followed());
        first.setValue(0, 1, 12);
        QCOMPARE(preview.scene()->getValue(0, 1, true), 11);

        // Following without a first copy: the preview waits for the source's first change.
        ProjectScene effectOutput;
        effectOutput.setValue(0, 1, 99);
        preview.follow(&effectOutput, false);
        QCOMPARE(preview.scene()->getValue(0, 1, true), 11);
        effectOutput.notifyBigChange();
        QCOMPARE(preview.scene()->getValue(0, 1, true), 99);

        // A source that goes away is no longer followed.
        {
            ProjectScene gone;
            preview.follow(&gone);
        }
        QVERIFY(!preview.followed());
    }

    void writesIntoThePreviewReachTheViewsOnce()
    {
        EffectPreview preview;
        QSignalSpy whole(&preview, &EffectPreview::changedAsWhole);
        QSignalSpy channels(&preview, &EffectPreview::channelChanged);
        ProjectScene step;
        step.setValue(3, 9, 90);
        preview.show(step);
        QCOMPARE(preview.scene()->getValue(3, 9, true), 90);
        QCOMPARE(whole.count(), 1);

        // A player writing one channel straight into the preview.
        preview.scene()->setValue(0, 2, 20);
        QCOMPARE(whole.count(), 1);
        QCOMPARE(channels.count(), 1);
        QCOMPARE(channels.first(), (QList<QVariant>{0, 2, 20}));
        preview.scene()->notifyBigChange();
        QCOMPARE(whole.count(), 2);
        QCOMPARE(channels.count(), 1);
    }
};

NV_TEST_GUILESS_MAIN(TestEffectPreview)
#include "tst_effectpreview.moc"
