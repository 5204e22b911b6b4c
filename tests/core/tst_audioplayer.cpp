/*
 * Checks the AudioPlayer interface on two implementations: one that only records what it is asked,
 * and one built on Qt's multimedia. AudioPlayer::create() takes its players from the factory
 * installed last, which the first test swaps to see the class change; the other tests construct
 * their player directly.
 */
#include "core/audioplayer.h"
#include "core/multimediaaudioplayer.h"
#include "core/recordingaudioplayer.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

class TestAudioPlayer : public QObject
{
    Q_OBJECT

private slots:
    void eachUserGetsAPlayerOfTheInstalledKind();
    void recordingPlayerKeepsWhatItIsAsked();
    void recordingPlayerReportsTheEndOfATrack();
    void multimediaPlayerKnowsItsMedia();
};

void TestAudioPlayer::eachUserGetsAPlayerOfTheInstalledKind()
{
    auto* factory = new RecordingAudioPlayerFactory;
    AudioPlayerFactory::install(factory);
    QObject owner;
    AudioPlayer* first = AudioPlayer::create(&owner);
    // Has no parent, so the test deletes it by hand; the QPointer turns null when that happens.
    QPointer<AudioPlayer> second = AudioPlayer::create();
    QVERIFY(first != second);
    QCOMPARE(first->parent(), &owner);
    QCOMPARE(factory->players().size(), 2);
    delete second;
    // Deleting a player takes it off the factory's list, so one of the two is left.
    QCOMPARE(factory->players(), QList<RecordingAudioPlayer*>{static_cast<RecordingAudioPlayer*>(first)});
    AudioPlayerFactory::install(new MultimediaAudioPlayerFactory);
    std::unique_ptr<AudioPlayer> real(AudioPlayer::create());
    QVERIFY(qobject_cast<MultimediaAudioPlayer*>(real.get()));
    // Takes the factory out again, so that later tests do not start with it.
    AudioPlayerFactory::install(nullptr);
}

void TestAudioPlayer::recordingPlayerKeepsWhatItIsAsked()
{
    RecordingAudioPlayer player;
    QSignalSpy states(&player, &AudioPlayer::stateChanged);
    QVERIFY(!player.hasMedia());
    // Without media the call is recorded but the state stays stopped, so it adds nothing to the
    // state changes counted below.
    player.play();
    QCOMPARE(player.state(), AudioPlayer::StoppedState);
    player.setMedia(QStringLiteral("/music/a.wav"));
    player.play();
    QVERIFY(player.isPlaying());
    // Clamped to 100, and it leaves no entry: the list below has "volume 40" alone.
    player.setVolume(150);
    QCOMPARE(player.volume(), 100);
    player.setVolume(40);
    player.setPlaybackRate(2.0);
    player.pause();
    QCOMPARE(player.state(), AudioPlayer::PausedState);
    player.stop();
    QCOMPARE(player.calls(), (QStringList{"play", "media /music/a.wav", "play", "volume 40", "rate 2", "pause", "stop"}));
    // Playing, paused and stopped make three.
    QCOMPARE(states.count(), 3);
}

void TestAudioPlayer::recordingPlayerReportsTheEndOfATrack()
{
    RecordingAudioPlayer player;
    QSignalSpy ends(&player, &AudioPlayer::endOfMedia);
    QSignalSpy positions(&player, &AudioPlayer::positionChanged);
    player.setMedia(QStringLiteral("/music/a.wav"));
    player.setReportedDuration(1500);
    // Nothing is playing yet, so there is no end to report.
    player.finishMedia();
    QCOMPARE(ends.count(), 0);
    player.play();
    player.finishMedia();
    QCOMPARE(ends.count(), 1);
    QCOMPARE(player.state(), AudioPlayer::StoppedState);
    // At the end the position jumps to the reported duration, and positionChanged carries the same
    // value.
    QCOMPARE(player.position(), qint64(1500));
    QCOMPARE(positions.last().at(0).toLongLong(), qint64(1500));
}

void TestAudioPlayer::multimediaPlayerKnowsItsMedia()
{
    MultimediaAudioPlayer player;
    QCOMPARE(player.state(), AudioPlayer::StoppedState);
    // Having media means that a path is set, not that the file exists.
    player.setMedia(QStringLiteral("/no/such/file.wav"));
    QVERIFY(player.hasMedia());
    QCOMPARE(player.media(), QStringLiteral("/no/such/file.wav"));
    player.setMedia(QString());
    QVERIFY(!player.hasMedia());
}

NV_TEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
