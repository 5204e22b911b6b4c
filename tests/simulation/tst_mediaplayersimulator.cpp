/*
 * Checks how a media player element is simulated: how its description becomes a numbered track
 * list, and how values on four output channels turn into calls on an audio player. The Rig puts a
 * recording factory in place, builds the simulator on it and binds it to a scene; a test writes
 * channel values into that scene and reads media, state, volume and rate back from the recording
 * player. The factory has to be installed before a simulator is constructed and taken out after it
 * is destroyed.
 */
#include "core/randomsource.h"
#include "core/recordingaudioplayer.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/projectelement.h"
#include "simulation/mediaplayersimulator.h"
#include "simulationtesthelpers.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

namespace {

// Values of the fixture's media player channels (control, mode, track, volume at 0..3).
constexpr int kStop = 10;
constexpr int kPlay = 100;
constexpr int kPause = 150;
constexpr int kSingle = 10;
constexpr int kSingleRepeat = 60;
constexpr int kAll = 110;
constexpr int kAllRepeat = 160;
constexpr int kShuffle = 210;

// Channel value that selects a track, counted from 1: track 1 gives 5, track 3 gives 45, track 12
// gives 225. From 14 on the result (265) no longer fits a channel.
int trackValue(int track)
{
    return (track - 1) * 20 + 5;
}

// Creates an empty file; its folder has to exist, as QFile creates none. A failing QVERIFY leaves
// just this helper, so the calling test goes on, marked as failed.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A media player element over a scene standing for the simulator's output, with a
// recording audio player and track files in a project folder.
struct Rig
{
    RecordingAudioPlayerFactory* factory = new RecordingAudioPlayerFactory;
    std::unique_ptr<Project> project = smallProject();
    QSharedPointer<ProjectScene> output = QSharedPointer<ProjectScene>::create();
    QTemporaryDir folder;
    QSharedPointer<ProjectElement> element;
    std::unique_ptr<MediaPlayerSimulator> media;

    // The default list numbers its files 1, 2, 3, 5 and 12. Tests lean on the gaps: track 4 has no
    // file, and 12 is the highest number.
    explicit Rig(const QString& tracks =
                     QStringLiteral("#SIM\nintro.wav\ntwo.wav\nthree.wav\n#N 5\nloop.wav\n#N 12\nlast.wav\n#ENDSIM"))
    {
        // Installed before the simulator is made below, since player() casts the audio player
        // without a check and relies on its coming from this factory.
        AudioPlayerFactory::install(factory);
        element = ProjectFixture::addMediaPlayer(*project, 0, 0, tracks);
        for (const char* name : {"intro.wav", "two.wav", "three.wav", "loop.wav", "last.wav", "zero.wav"})
            touch(folder.filePath(name));
        media = std::make_unique<MediaPlayerSimulator>(element);
        media->setCurrentPath(folder.path());
        media->setEffectiveScene(output);
    }
    ~Rig()
    {
        // Members are destroyed only after this body, so the simulator is reset by hand to be gone
        // before its factory is taken out.
        media.reset();
        AudioPlayerFactory::install(nullptr);
    }
    RecordingAudioPlayer* player() const { return static_cast<RecordingAudioPlayer*>(media->audioPlayer()); }
    QString playing() const { return QFileInfo(player()->media()).fileName(); }
    void set(int channel, int value) { output->setValue(0, channel, value); }
};

} // namespace

class TestMediaPlayerSimulator : public QObject
{
    Q_OBJECT

private slots:
    void trackLists_data();
    void trackLists();
    void channelsDriveThePlayer();
    void wholeSceneWriteDrivesThePlayer();
    void controlChannel();
    void trackOutsideEveryZoneKeepsTheTrack();
    void pauseOfTheSimulation();
    void endOfTrack_data();
    void endOfTrack();
    void shuffleWithoutTracksDoesNothing();
    void relativeNamesLiveInTheProjectFolder();
};

void TestMediaPlayerSimulator::trackLists_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("tracks");  // "number=file"
    QTest::newRow("text around the list") << "Foyer player\n#SIM\nintro.wav\n#N 5\nloop.wav\n#ENDSIM\nsee manual"
                                          << QStringList{"1=intro.wav", "5=loop.wav"};
    QTest::newRow("numbering goes on") << "#SIM\nintro.wav\n#N 10\na.wav\nb.wav\n#ENDSIM"
                                       << QStringList{"1=intro.wav", "10=a.wav", "11=b.wav"};
    // A list with a broken frame gives no tracks at all, not even the readable part: a second
    // #SIM, an #ENDSIM ahead of the #SIM, or no #ENDSIM.
    QTest::newRow("two starts") << "#SIM\na.wav\n#SIM\n#ENDSIM" << QStringList{};
    QTest::newRow("end before start") << "#ENDSIM\na.wav\n#SIM" << QStringList{};
    QTest::newRow("no end") << "#SIM\na.wav" << QStringList{};
    QTest::newRow("bad numbers keep the count") << "#SIM\n#N\na.wav\n#N x\nb.wav\n#ENDSIM"
                                                << QStringList{"1=a.wav", "2=b.wav"};
    // The empty line uses up no number, while the line of two spaces is kept untrimmed as track 1.
    // The carriage return is dropped from the name.
    QTest::newRow("spaces are a name, empty lines none") << "#SIM\n\n  \nc d.wav\r\n#ENDSIM"
                                                         << QStringList{"1=  ", "2=c d.wav"};
    QTest::newRow("a later line replaces") << "#SIM\na.wav\n#N 1\nb.wav\n#ENDSIM" << QStringList{"1=b.wav"};
}

void TestMediaPlayerSimulator::trackLists()
{
    QFETCH(QString, description);
    QFETCH(QStringList, tracks);
    QStringList parsed;
    const QMap<int, QString> map = MediaPlayerSimulator::parseTracks(description);
    // QMap iterates by ascending key, so the result is ordered by track number, whatever the order
    // of the lines.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parsed.append(QStringLiteral("%1=%2").arg(it.key()).arg(it.value()));
    QCOMPARE(parsed, tracks);
}

void TestMediaPlayerSimulator::channelsDriveThePlayer()
{
    Rig rig;
    QCOMPARE(rig.media->maxTrack(), 12);
    rig.set(2, trackValue(5));
    rig.set(0, kPlay);
    QCOMPARE(rig.playing(), QStringLiteral("loop.wav"));
    QVERIFY(rig.player()->isPlaying());
    rig.set(3, 255);
    QCOMPARE(rig.player()->volume(), 100);
    // Channel values map to percent: 128 * 100 / 255 is 50.2, so the volume is 50.
    rig.set(3, 128);
    QCOMPARE(rig.player()->volume(), 50);
    rig.media->setForeignTimeAccel(2.0f);
    QCOMPARE(rig.player()->playbackRate(), 2.0);
    // A track without a file leaves the player without media.
    rig.set(2, trackValue(4));
    QVERIFY(!rig.player()->hasMedia());
    QVERIFY(!rig.player()->isPlaying());
}

void TestMediaPlayerSimulator::wholeSceneWriteDrivesThePlayer()
{
    // The simulator's tick writes its output quietly and announces it once as a whole.
    Rig rig;
    {
        // While blocked, the scene stores the values but its signals are dropped, not queued. The
        // player therefore stays stopped after this block until notifyBigChange() is called.
        const QSignalBlocker quiet(rig.output.data());
        rig.set(2, trackValue(2));
        rig.set(0, kPlay);
        rig.set(3, 255);
    }
    QVERIFY(!rig.player()->isPlaying());
    rig.output->notifyBigChange();
    QCOMPARE(rig.playing(), QStringLiteral("two.wav"));
    QVERIFY(rig.player()->isPlaying());
    QCOMPARE(rig.player()->volume(), 100);
}

void TestMediaPlayerSimulator::controlChannel()
{
    Rig rig;
    rig.set(2, trackValue(2));
    rig.set(0, kPlay);
    QCOMPARE(rig.playing(), QStringLiteral("two.wav"));
    rig.set(0, kPause);
    QCOMPARE(rig.player()->state(), AudioPlayer::PausedState);
    // Clearing the calls leaves just those of the second play in the list. It has to be a bare
    // "play": loading the file again would lose the paused position.
    rig.player()->clearCalls();
    rig.set(0, kPlay);
    QVERIFY(rig.player()->isPlaying());
    QCOMPARE(rig.player()->calls(), QStringList{"play"});
    rig.set(0, kStop);
    QCOMPARE(rig.player()->state(), AudioPlayer::StoppedState);
}

void TestMediaPlayerSimulator::trackOutsideEveryZoneKeepsTheTrack()
{
    Rig rig;
    rig.set(0, kPlay);
    rig.set(2, trackValue(3));
    QCOMPARE(rig.playing(), QStringLiteral("three.wav"));
    // 45 + 10 = 55 lies between the values for track 3 (45) and track 4 (65), in no zone at all.
    rig.set(2, trackValue(3) + 10);
    QCOMPARE(rig.media->currentTrack(), 3);
    QCOMPARE(rig.playing(), QStringLiteral("three.wav"));
}

// Resuming the simulation restarts only what its pause interrupted; a player stopped by the
// control channel stays stopped.
void TestMediaPlayerSimulator::pauseOfTheSimulation()
{
    Rig rig;
    rig.set(0, kPlay);
    rig.media->pausePlayer();
    QVERIFY(!rig.player()->isPlaying());
    rig.media->resumePlayer();
    QVERIFY(rig.player()->isPlaying());
    rig.set(0, kStop);
    rig.media->pausePlayer();
    rig.media->resumePlayer();
    QVERIFY(!rig.player()->isPlaying());
}

void TestMediaPlayerSimulator::endOfTrack_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("track");
    QTest::addColumn<QStringList>("next");  // the files played after each end
    QTest::newRow("single") << kSingle << 1 << QStringList{"", ""};
    QTest::newRow("single repeat") << kSingleRepeat << 2 << QStringList{"two.wav", "two.wav"};
    QTest::newRow("all") << kAll << 2 << QStringList{"three.wav", ""};
    // 12 is the highest number, so its end wraps to track 1, and the next end moves on to track 2.
    QTest::newRow("all repeat") << kAllRepeat << 12 << QStringList{"intro.wav", "two.wav"};
}

void TestMediaPlayerSimulator::endOfTrack()
{
    QFETCH(int, mode);
    QFETCH(int, track);
    QFETCH(QStringList, next);
    Rig rig;
    rig.set(1, mode);
    rig.set(2, trackValue(track));
    rig.set(0, kPlay);
    QStringList played;
    for (int i = 0; i < next.size(); ++i) {
        rig.player()->finishMedia();
        // The name is taken only while the player plays; otherwise an empty entry is stored, which
        // keeps one entry for each end.
        played.append(rig.player()->isPlaying() ? rig.playing() : QString());
    }
    QCOMPARE(played, next);
}

void TestMediaPlayerSimulator::shuffleWithoutTracksDoesNothing()
{
    // A fixed seed makes the shuffle repeatable.
    RandomSource::install(new RandomSource(7));
    {
        Rig rig;
        rig.set(1, kShuffle);
        rig.set(0, kPlay);
        rig.player()->finishMedia();
        QVERIFY(rig.media->currentTrack() >= 1 && rig.media->currentTrack() <= 12);
        // The draw may land on a number without a file, such as 4; only then may the player be
        // without media.
        QVERIFY(rig.player()->hasMedia() || rig.media->tracks().value(rig.media->currentTrack()).isEmpty());
    }
    // Every zone of the track channel names track 0: there is no track to shuffle to.
    Rig rig(QStringLiteral("#SIM\n#N 0\nzero.wav\n#ENDSIM"));
    // The zones are rewritten before bare is constructed, as the rig's own simulator was built on
    // the old ones. Both follow the same output scene, so the checks look at bare's player.
    for (const QSharedPointer<ChannelZone>& zone : rig.element->getChannelAt(2)->getChannelZones())
        zone->setIntegerValue(0);
    MediaPlayerSimulator bare(rig.element);
    bare.setCurrentPath(rig.folder.path());
    bare.setEffectiveScene(rig.output);
    QCOMPARE(bare.maxTrack(), 0);
    auto* player = static_cast<RecordingAudioPlayer*>(bare.audioPlayer());
    rig.set(1, kShuffle);
    rig.set(0, kPlay);
    QCOMPARE(QFileInfo(player->media()).fileName(), QStringLiteral("zero.wav"));
    QVERIFY(player->isPlaying());
    player->finishMedia();
    QCOMPARE(player->state(), AudioPlayer::StoppedState);
    QCOMPARE(bare.currentTrack(), 0);
    RandomSource::install(nullptr);
}

void TestMediaPlayerSimulator::relativeNamesLiveInTheProjectFolder()
{
    // The same name in the working folder must not be taken.
    touch(QDir::current().filePath(QStringLiteral("here.wav")));
    // Three kinds of name: one found so far only in the working folder, one in a subfolder, and an
    // absolute path that does not exist. For the last, the bare file name is looked up in the
    // project folder, which gives the rig's intro.wav.
    Rig rig(QStringLiteral("#SIM\nhere.wav\nsub/deep.wav\n/no/such/folder/intro.wav\n#ENDSIM"));
    QDir(rig.folder.path()).mkdir(QStringLiteral("sub"));
    touch(rig.folder.filePath(QStringLiteral("sub/deep.wav")));
    rig.set(0, kPlay);
    rig.set(2, trackValue(2));
    QCOMPARE(rig.player()->media(), QFileInfo(rig.folder.filePath(QStringLiteral("sub/deep.wav"))).absoluteFilePath());
    rig.set(2, trackValue(3));
    QCOMPARE(rig.player()->media(), QFileInfo(rig.folder.filePath(QStringLiteral("intro.wav"))).absoluteFilePath());
    rig.set(2, trackValue(1));
    QVERIFY(!rig.player()->hasMedia());
    touch(rig.folder.filePath(QStringLiteral("here.wav")));
    // Leaving track 1 and coming back makes the simulator look the file up anew, now that the
    // project folder has it.
    rig.set(2, trackValue(2));
    rig.set(2, trackValue(1));
    QCOMPARE(rig.player()->media(), QFileInfo(rig.folder.filePath(QStringLiteral("here.wav"))).absoluteFilePath());
}

NV_TEST_MAIN(TestMediaPlayerSimulator)
#include "tst_mediaplayersimulator.moc"
