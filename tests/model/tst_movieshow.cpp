/*
 * Takes a show through its whole life: defaults and lengths, copying and nesting, its frame
 * formats on disk and in memory, and rendering into a new stream. An editable show, made by
 * editable(), computes its frames from the elements in its layers, while a stream holds finished
 * frames that the tests write with setFrameValue. The format tests send frames out as raw bytes,
 * CSV text or a temporary file and compare what comes back. Tests that generate a stream queue the
 * user's answers first, and cleanup() takes those scripted prompts away again. The temporary files
 * share one folder per process, so a test that disturbs it has to restore it.
 */
#include "core/apppaths.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "movietesthelpers.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUndoStack>
#include <QtTest>

#include <vector>

using namespace movietest;

namespace {

// Text mode turns Windows line ends into plain newlines, so the expected strings hold on every
// platform. A file that cannot be opened gives an empty string, which reads the same as an empty
// file.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Writes the bytes as they are, without text mode, so the line ends in the tests are exactly those
// in the file. Succeeds only if the file opened and took every byte.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// One byte that differs from zero in an expected buffer, with its position counted from the start.
struct Offset
{
    int offset;
    unsigned char value;
};

// A buffer of zeros with the given bytes set.
std::vector<unsigned char> bytes(int size, std::initializer_list<Offset> set)
{
    // The zero fill is part of the expectation: bytes that a test does not list are compared as 0
    // as well.
    std::vector<unsigned char> buffer(size_t(size), 0);
    for (const Offset& o : set)
        buffer[size_t(o.offset)] = o.value;
    return buffer;
}

// An editable show of the project: one scene element [0, length) with the merge type.
QSharedPointer<ProjectMovie> editable(Project* project, QSharedPointer<ProjectScene> s, int lengthMs,
                                      AbstractMovieElement::MergeType merge = AbstractMovieElement::Opaque)
{
    // False makes the show editable, so its frames come from the element added below and not from
    // stored data.
    QSharedPointer<ProjectMovie> m(new ProjectMovie(project->getDriverType(), false));
    m->setName(QStringLiteral("Intro"));
    m->setLengthMs(lengthMs);
    QSharedPointer<AbstractMovieElement> e(new MovieScene(s));
    // With neither rise nor fall the element has full weight for the whole length, so every
    // rendered frame shows the scene's plain values.
    e->setTimeParams(0, 0, lengthMs, 0);
    e->setMerge(merge);
    m->layer(0)->addElement(e);
    // The show must be in the project before it is rendered into a stream, because
    // generateStream() refuses a show without one.
    project->addProjectMovie(m);
    return m;
}

} // namespace

// Every test makes its own project and shows. What outlives a test is the installed prompts,
// handled by cleanup(), and the folder for temporary stream files.
class TestProjectMovie : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, also after a failed one. The
    // prompts are installed globally, so leftover scripted answers would otherwise reach the next
    // test.
    void cleanup() { UserPrompts::install(nullptr); }

    void newEditableShow()
    {
        ProjectMovie m(QStringLiteral("NV515"), false);
        QCOMPARE(m.type(), ProjectConfigElement::Movie);
        QCOMPARE(m.layerCount(), 3);
        QCOMPARE(m.markers()->count(), 0);
        QCOMPARE(m.getName(), QStringLiteral("unnamed show"));
        QCOMPARE(m.getFrameLength(), QTime(0, 0, 0, 20));
        // 3000 frames of 20 ms are the 60 seconds checked on the next line.
        QCOMPARE(m.getFramesCount(), 3000);
        QCOMPARE(m.getLength(), QTime(0, 1));
        QCOMPARE(m.getRepeat(), 1);
        QCOMPARE(m.getMasterValue(), 255);
        QCOMPARE(m.getAccel(), 100);
        QCOMPARE(m.fade(), QTime(0, 0));
        QVERIFY(!m.getProjectZone());
        QVERIFY(!m.getLoopMovie());
        QVERIFY(!m.isStream());
        QCOMPARE(m.movieType(), ProjectMovie::EditableMovieType);
        ProjectMovie s(QStringLiteral("NV515"), true);
        // A stream starts with one layer where an editable show starts with three.
        QCOMPARE(s.layerCount(), 1);
        QCOMPARE(s.movieType(), ProjectMovie::StreamMovieType);
    }

    void setLength_data()
    {
        QTest::addColumn<QTime>("length");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QTime>("readBack");
        QTest::newRow("below one frame") << QTime(0, 0, 0, 10) << 1 << QTime(0, 0, 0, 20);
        // A started frame counts as a whole one: 25 ms at 20 ms a frame needs 2 frames, which read
        // back as 40 ms.
        QTest::newRow("rounded up") << QTime(0, 0, 0, 25) << 2 << QTime(0, 0, 0, 40);
        // The length stops at one hour, and 3600000 ms / 20 ms = 180000 frames.
        QTest::newRow("two hours capped") << QTime(2, 0) << 180000 << QTime(1, 0);
        QTest::newRow("invalid is the minimum") << QTime() << 1 << QTime(0, 0, 0, 20);
    }

    void setLength()
    {
        QFETCH(QTime, length);
        QFETCH(int, frames);
        QFETCH(QTime, readBack);
        ProjectMovie m(QStringLiteral("NV515"), false);
        m.setLength(length);
        QCOMPARE(m.getFramesCount(), frames);
        // The length read back is the frame count times the frame length, so it can differ from
        // the length that was set.
        QCOMPARE(m.getLength(), readBack);
    }

    void lengthAlwaysSignals()
    {
        ProjectMovie m(QStringLiteral("NV515"), false);
        QSignalSpy length(&m, &ProjectMovie::lengthChanged);
        QSignalSpy frames(&m, &ProjectMovie::framesCountChanged);
        // One minute is already the default, so the frame count does not change and its signal
        // stays silent, while lengthChanged is sent all the same.
        m.setLength(QTime(0, 1));
        QCOMPARE(length.count(), 1);
        QCOMPARE(frames.count(), 0);
    }

    void frameLengthAndFrames()
    {
        ProjectMovie m(QStringLiteral("NV515"), false);
        m.setFrameLength(QTime(0, 0, 0, 40));
        // A new frame length keeps the frame count and stretches the show: 3000 * 40 ms = 2
        // minutes.
        QCOMPARE(m.getLength(), QTime(0, 2));
        m.setFrameLength(QTime(0, 0, 0, 20));
        // Frames are found by rounding down: 59 / 20 gives frame 2, which covers 40 to 59 ms.
        QCOMPARE(m.getFrame(QTime(0, 0, 0, 59)), 2);
        m.setFrameLength(QTime());
        // Without a usable frame length no time belongs to a frame, and -1 says so.
        QCOMPARE(m.getFrame(QTime(0, 0, 0, 59)), -1);
        // A frame length of 0 does not divide by zero.
        m.setLengthMs(100);
        // The 100 ms become 100 frames, as if a frame lasted 1 ms.
        QCOMPARE(m.getFramesCount(), 100);
    }

    void markersText()
    {
        ProjectMovie m(QStringLiteral("NV515"), false);
        QCOMPARE(m.markersToString(), QString());
        for (int ms : {0, 20, 1000})
            m.markers()->addMarker(MovieTime(ms));
        QCOMPARE(m.markersToString(), QStringLiteral("0;20;1000"));
        // The entry that is no number is skipped and the markers after it are still read.
        QCOMPARE(ProjectMovie::markersFromString(QStringLiteral("0;20;x;1000")),
                 QList<MovieTime>({0, 20, 1000}));
    }

    void channelTypes()
    {
        auto p = project();
        fixture(p.get(), {{0, 1, ChannelItem::ColorRed}, {0, 2, ChannelItem::ColorAmber}, {0, 3, ChannelItem::Dimmer}});
        // This second fixture claims channel 1 as well, so the map has to join the flags of both:
        // colour and light from the red, water from this one.
        fixture(p.get(), {{0, 1, ChannelItem::Water}});
        QSharedPointer<ProjectMovie> m = stream(p.get(), 1, 1);
        const MovieChannelTypeMap map = m->genChannelsTypeMap();
        const MovieChannelType shared = map.value(0).value(1);
        QVERIFY(shared.color && shared.light && shared.water && !shared.brightness && !shared.whiteBalance);
        // Amber counts as brightness on top of colour and light, which plain red does not.
        const MovieChannelType amber = map.value(0).value(2);
        QVERIFY(amber.color && amber.light && amber.brightness && !amber.water);
        const MovieChannelType dimmer = map.value(0).value(3);
        QVERIFY(!dimmer.color && !dimmer.light && !dimmer.water && !dimmer.brightness && !dimmer.whiteBalance);
    }

    void copyIsDeepButSharesFrames()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> source = stream(p.get(), 2, 1);
        source->markers()->addMarker(MovieTime(5));
        source->markers()->addMarker(MovieTime(6));
        auto z = zone(p.get(), {});
        source->setProjectZone(z);
        source->layer(0)->addElement(QSharedPointer<AbstractMovieElement>(new MovieScene(scene(p.get(), {}))));
        ProjectMovie copy(*source);
        QCOMPARE(copy.markers()->count(), 2);
        // Markers and elements are objects of their own in the copy, so moving one there leaves
        // the source as it was.
        QVERIFY(copy.markers()->markerAt(0) != source->markers()->markerAt(0));
        QCOMPARE(copy.layerCount(), 1);
        QVERIFY(copy.layer(0)->elementAtIndex(0) != source->layer(0)->elementAtIndex(0));
        // The zone is not cloned: source and copy point to the same one.
        QCOMPARE(copy.getProjectZone(), z);
        QCOMPARE(copy.streamFrame(1), source->streamFrame(1));
    }

    void streamUsage()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> s = stream(p.get(), 5, 1);
        QSharedPointer<ProjectMovie> show(new ProjectMovie(p->getDriverType(), false));
        show->layer(1)->addElement(QSharedPointer<AbstractMovieElement>(new MovieStream(s)));
        QVERIFY(show->isMovieUsed(s));
        // The element is still in the layer, but it counts as use only while its show is a stream.
        s->setIsStream(false);
        QVERIFY(!show->isMovieUsed(s));
    }

    void showThatStopsBeingAStreamDoesNotPlayItself()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> s = stream(p.get(), 5, 1);
        QSharedPointer<AbstractMovieElement> self(new MovieStream(s));
        // This closes a ring of shared pointers: show, layer, element, show. It also means that a
        // show rendered from its layers would meet itself.
        s->layer(0)->addElement(self);
        // From here on the show is computed from its layers, where the only element plays the show
        // itself. The call below must come to an end and leave the channel at 0.
        s->setIsStream(false);
        UniverseChannels values;
        s->driverChannelsValue(values, QTime(0, 0, 0, 40));
        QCOMPARE(value(values, 0, 0), 0);
        // Breaks the ring; otherwise the show and the element would keep each other alive after
        // the test.
        s->layer(0)->removeElement(self);  // the element holds its show
    }

    void showsThatWouldHoldThemselves()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> inner = stream(p.get(), 5, 1);
        QSharedPointer<ProjectMovie> outer = stream(p.get(), 5, 1);
        QSharedPointer<ProjectMovie> show(new ProjectMovie(p->getDriverType(), false));
        // A show counts as containing itself, so it is refused as its own element before any layer
        // is searched for it.
        QVERIFY(show->wouldContain(show.data()));
        QVERIFY(!show->wouldContain(inner.data()));
        QSharedPointer<AbstractMovieElement> e(new MovieStream(inner));
        outer->layer(0)->addElement(e);
        // inner -> nothing; outer -> inner; so inner must not hold outer.
        QVERIFY(inner->wouldContain(outer.data()));
        // Holding the same stream once more is no cycle, because nothing leads from inner back to
        // outer.
        QVERIFY(!outer->wouldContain(inner.data()));
        // A null show contains nothing, so the answer is no and not a crash.
        QVERIFY(!inner->wouldContain(nullptr));
    }

    // Controller 1 of an NV296 project drives universes 2 and 3.
    void rawFramesForASlave()
    {
        auto p = project(QStringLiteral("NV296"), 1);
        QSharedPointer<ProjectMovie> m = stream(p.get(), 3, 4);
        for (int i = 0; i < 3; ++i) {
            setFrameValue(*m, i, 2, 5, 1 + i);
            setFrameValue(*m, i, 3, 0, 10 + i);
            // Universe 0 lies outside the two this controller drives, so the 99 must appear
            // nowhere in the buffer.
            setFrameValue(*m, i, 0, 5, 99);  // not this controller's
        }
        // Three frames of 1024 bytes. The fill value shows up in the comparison wherever the
        // export leaves a byte unwritten, so dark channels must be written as zeros.
        std::vector<unsigned char> buffer(3072, 0xee);
        // The second argument is the number of channels in one frame and so the distance between
        // frames in the buffer. The third picks the controller, whose first universe starts at
        // byte 0 of each frame.
        QVERIFY(m->toRawFormat(buffer.data(), 1024, 1, false, p.get()));
        const std::vector<unsigned char> expected = bytes(3072, {
            {0 * 1024 + 5, 1},          // frame 0, universe 2 channel 5
            {0 * 1024 + 512 + 0, 10},   // frame 0, universe 3 channel 0
            {1 * 1024 + 5, 2},          // frame 1, universe 2 channel 5
            {1 * 1024 + 512 + 0, 11},   // frame 1, universe 3 channel 0
            {2 * 1024 + 5, 3},          // frame 2, universe 2 channel 5
            {2 * 1024 + 512 + 0, 12},   // frame 2, universe 3 channel 0
        });
        QVERIFY(buffer == expected);
    }

    void rawFramesForTheMaster()
    {
        auto p = project(QStringLiteral("NV515"));
        QSharedPointer<ProjectMovie> m = stream(p.get(), 2, 1);
        setFrameValue(*m, 0, 0, 0, 7);
        // The last channel of the last frame lands on the last byte, 512 + 511 = 1023, so a frame
        // written one byte too far or too short is noticed.
        setFrameValue(*m, 1, 0, 511, 8);
        std::vector<unsigned char> buffer(1024, 0xee);
        QVERIFY(m->toRawFormat(buffer.data(), 512, 0, false, p.get()));
        const std::vector<unsigned char> expected = bytes(1024, {
            {0 * 512 + 0, 7},     // frame 0, universe 0 channel 0
            {1 * 512 + 511, 8},   // frame 1, universe 0 channel 511
        });
        QVERIFY(buffer == expected);
    }

    void rawFramesAreMaskedByTheZone()
    {
        auto p = project(QStringLiteral("NV296"), 1);
        QSharedPointer<ProjectMovie> m = stream(p.get(), 1, 4);
        setFrameValue(*m, 0, 2, 5, 42);
        setFrameValue(*m, 0, 2, 6, 43);
        // The zone covers channel 6 of universe 2 only, which leaves the 42 on channel 5 outside
        // it.
        m->setProjectZone(zone(p.get(), {fixture(p.get(), {{2, 6, ChannelItem::Dimmer}})}));
        std::vector<unsigned char> buffer(1024, 0);
        QVERIFY(m->toRawFormat(buffer.data(), 1024, 1, false, p.get()));
        QCOMPARE(int(buffer[5]), 0);
        QCOMPARE(int(buffer[6]), 43);
        // True as the fourth argument turns the zone off, so channel 5 comes out with its stored
        // 42.
        QVERIFY(m->toRawFormat(buffer.data(), 1024, 1, true, p.get()));
        QCOMPARE(int(buffer[5]), 42);
    }

    void rawFramesOfAnEditableShowAreRendered()
    {
        auto p = project(QStringLiteral("NV515"));
        QSharedPointer<ProjectMovie> m = editable(p.get(), scene(p.get(), {{0, 3, 120}}), 100);
        // 100 ms at 20 ms a frame are 5 frames, so the buffer holds 5 * 512 = 2560 bytes.
        std::vector<unsigned char> buffer(size_t(512 * m->getFramesCount()), 0xee);
        QVERIFY(m->toRawFormat(buffer.data(), 512, 0, false, p.get()));
        for (int i = 0; i < m->getFramesCount(); ++i) {
            QCOMPARE(int(buffer[size_t(i * 512 + 3)]), 120);
            QCOMPARE(int(buffer[size_t(i * 512 + 4)]), 0);
        }
        // Without a project an editable show cannot be rendered and the call fails, but the buffer
        // is cleared first: the 120 written above is gone from byte 3.
        QVERIFY(!m->toRawFormat(buffer.data(), 512, 0, false, nullptr));
        QCOMPARE(int(buffer[3]), 0);
    }

    void rawFramesReadBack_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("frames");
        // One NV296 frame takes 1024 bytes and one NV515 frame 512. So 2048 bytes make 2 frames
        // here, and in the next row 1500 bytes make 2 as well, with 476 left over.
        QTest::newRow("NV296 two frames") << "NV296" << 2048 << true << 2;
        QTest::newRow("NV515 remainder ignored") << "NV515" << 1500 << true << 2;
        QTest::newRow("empty") << "NV515" << 0 << true << 0;
        // Less than one whole frame is still valid input; it succeeds and leaves a stream with no
        // frames.
        QTest::newRow("shorter than a frame") << "NV296" << 1000 << true << 0;
        // In the refused cases the show keeps the 7 frames it had before the call.
        QTest::newRow("negative size") << "NV515" << -1 << false << 7;
        QTest::newRow("other family") << "NV517" << 2048 << false << 7;
    }

    void rawFramesReadBack()
    {
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(bool, ok);
        QFETCH(int, frames);
        auto p = project(family);
        QSharedPointer<ProjectMovie> m = stream(p.get(), 7, 1);
        // One byte more than needed keeps data() a real address when size is 0 or negative.
        std::vector<unsigned char> data(size_t(std::max(size, 0)) + 1);
        // The value grows by 16 from one block of 512 bytes to the next, so swapped universes or
        // frames are noticed. Byte 515, for example, is 16 + 515 % 7 = 20.
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<unsigned char>((i / 512) * 16 + i % 7);
        QCOMPARE(m->fromRawFormat(data.data(), size, p.get()), ok);
        QCOMPARE(m->getFramesCount(), frames);
        QCOMPARE(m->streamFramesCount(), frames);
        if (family == "NV296" && frames == 2) {
            // Frame 1's universe 0 is bytes 1024..1535, its universe 1 bytes 1536..2047.
            QCOMPARE(frameValue(*m, 1, 0, 0), int(data[1024]));
            // The last byte of frame 1 is 1024 + 512 + 511 = 2047.
            QCOMPARE(frameValue(*m, 1, 1, 511), int(data[2047]));
            QCOMPARE(frameValue(*m, 0, 1, 3), int(data[512 + 3]));
        }
    }

    void rawFramesRoundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("universes");
        QTest::newRow("NV515") << "NV515" << 1;
        QTest::newRow("NV296") << "NV296" << 2;
    }

    void rawFramesRoundTrip()
    {
        QFETCH(QString, family);
        QFETCH(int, universes);
        auto p = project(family);
        QSharedPointer<ProjectMovie> m = stream(p.get(), 4, universes);
        // The values depend on frame, universe and channel, so any mix-up changes the bytes. Frame
        // 3, universe 1, channel 37 gets 93 + 7 + 37 = 137.
        for (int i = 0; i < 4; ++i)
            for (int u = 0; u < universes; ++u)
                for (int c = 0; c < 512; c += 37)
                    setFrameValue(*m, i, u, c, (i * 31 + u * 7 + c) % 256);
        const int channels = 512 * universes;
        std::vector<unsigned char> raw(size_t(channels * 4));
        QVERIFY(m->toRawFormat(raw.data(), channels, 0, true, p.get()));
        // This stream starts with no frames and no universes, so whatever it returns later came
        // from the raw data.
        QSharedPointer<ProjectMovie> back = stream(p.get(), 0, 0);
        QVERIFY(back->fromRawFormat(raw.data(), int(raw.size()), p.get()));
        QCOMPARE(back->getFramesCount(), 4);
        std::vector<unsigned char> again(raw.size());
        QVERIFY(back->toRawFormat(again.data(), channels, 0, true, p.get()));
        QVERIFY(again == raw);
        // Comparing bytes alone would miss an error that export and import share, so one value is
        // also read from the frames. Channel 37 is one of those filled above, in steps of 37.
        QCOMPARE(frameValue(*back, 3, universes - 1, 37), frameValue(*m, 3, universes - 1, 37));
    }

    void csvExport()
    {
        auto p = project(QStringLiteral("NV296"));
        QSharedPointer<ProjectMovie> m = stream(p.get(), 3, 2);
        setFrameValue(*m, 1, 0, 9, 7);
        setFrameValue(*m, 0, 1, 0, 255);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.csv"));
        QVERIFY(m->toCSV(path));
        // Only channels lit in some frame get a column. The first row gives the universe and the
        // second the channel, both counted from 1, so channel 9 of universe 0 is written as 1 over
        // 10. Then comes one row per frame, with a 0 where that frame is dark.
        QCOMPARE(readAll(path), QStringLiteral("Version, 2\n"
                                               "1, 2\n"
                                               "10, 1\n"
                                               "0, 255\n"
                                               "7, 0\n"
                                               "0, 0\n"));
        QSharedPointer<ProjectMovie> dark = stream(p.get(), 3, 2);
        QVERIFY(dark->toCSV(path));
        // With no lit channel there are no columns, and only empty lines follow the version.
        QCOMPARE(readAll(path), QStringLiteral("Version, 2\n\n\n\n"));
    }

    void csvRoundTrip()
    {
        auto p = project(QStringLiteral("NV296"));
        QSharedPointer<ProjectMovie> m = stream(p.get(), 4, 2);
        setFrameValue(*m, 0, 0, 0, 1);
        setFrameValue(*m, 1, 1, 511, 200);
        setFrameValue(*m, 3, 0, 100, 33);
        QTemporaryDir dir;
        // The show's name is the file name up to its first dot, so this one becomes Sunrise and
        // not Sunrise.show.
        const QString path = dir.filePath(QStringLiteral("Sunrise.show.csv"));
        QVERIFY(m->toCSV(path));
        QSharedPointer<ProjectMovie> back(new ProjectMovie(p->getDriverType(), path));
        p->addProjectMovie(back);
        QCOMPARE(back->getName(), QStringLiteral("Sunrise"));
        QVERIFY(back->isStream());
        QCOMPARE(back->movieType(), ProjectMovie::StreamMovieType);
        // Frame 2 has no lit channel, yet its row of zeros is written, so frame 3 keeps its place.
        QCOMPARE(back->getFramesCount(), 4);
        QCOMPARE(frameValue(*back, 1, 1, 511), 200);
        QCOMPARE(frameValue(*back, 3, 0, 100), 33);
        const QString again = dir.filePath(QStringLiteral("again.csv"));
        QVERIFY(back->toCSV(again));
        // A second export must give the same text, which shows that the import added and lost no
        // columns.
        QCOMPARE(readAll(again), readAll(path));
    }

    void csvImportLayout()
    {
        auto p = project(QStringLiteral("NV296"), 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Imported.csv"));
        // This file has no version line, and then the first row counts blocks of 1024 channels,
        // not the universes of 512 that toCSV() writes. Block 2 therefore starts at channel 1024,
        // which is universe 2, where a version 2 file would mean universe 1.
        QVERIFY(writeFile(path, "1, 1, 2\n"      // blocks of 1024 channels
                                "1, 2, 1\n"      // channels within the block
                                "5, 6, 9\n"      // frame 0
                                "7, 300, 10\n"   // frame 1: 300 keeps its low 8 bits
                                "8\n"));         // frame 2: one value only
        QSharedPointer<ProjectMovie> m = stream(p.get(), 1, 1);
        QVERIFY(m->fromFile(path));
        QCOMPARE(m->getName(), QStringLiteral("Imported"));
        QCOMPARE(m->getFramesCount(), 3);
        QCOMPARE(frameValue(*m, 0, 0, 0), 5);
        QCOMPARE(frameValue(*m, 0, 0, 1), 6);
        QCOMPARE(frameValue(*m, 0, 2, 0), 9);   // block 2 is universe 2
        // 300 is 256 + 44, so the channel ends up at 44 and is not clamped to 255.
        QCOMPARE(frameValue(*m, 1, 0, 1), 300 & 0xff);
        QCOMPARE(frameValue(*m, 2, 0, 0), 8);
        // A row shorter than the header is accepted, and its missing values are 0.
        QCOMPARE(frameValue(*m, 2, 0, 1), 0);
        // With an offset every column moves along.
        QVERIFY(m->fromFile(path, 3));
        // The column for channel 0 now lands on channel 3.
        QCOMPARE(frameValue(*m, 0, 0, 3), 5);
    }

    void csvHeaderOnlyMakesAStreamWithoutFrames()
    {
        auto p = project();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Empty frames.csv"));
        QVERIFY(writeFile(path, "1\n1\n"));
        QSharedPointer<ProjectMovie> m(new ProjectMovie(p->getDriverType(), false));
        QVERIFY(m->fromFile(path));
        QVERIFY(m->isStream());
        QCOMPARE(m->getName(), QStringLiteral("Empty frames"));
        // Two header rows and no data are a valid file. The show becomes a stream and takes the
        // name, but with no frames to count it keeps its former 3000.
        QCOMPARE(m->getFramesCount(), 3000);
    }

    void csvFailuresLeaveTheShowUnchanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");  // 0 file, 1 missing, 2 directory, 3 empty name
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("blank lines") << QByteArray("\n\n \n") << 0;
        // Both header rows must have the same number of columns, or a column would lack its block
        // or its channel.
        QTest::newRow("headers of different length") << QByteArray("1, 1\n1\n5, 6\n") << 0;
        QTest::newRow("no numbers in the header") << QByteArray("a, b\nc, d\n5, 6\n") << 0;
        QTest::newRow("missing file") << QByteArray() << 1;
        // A folder at the path exists but cannot be opened as a file.
        QTest::newRow("unreadable") << QByteArray() << 2;
        QTest::newRow("empty name") << QByteArray() << 3;
    }

    void csvFailuresLeaveTheShowUnchanged()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        auto p = project();
        QSharedPointer<ProjectMovie> m(new ProjectMovie(p->getDriverType(), false));
        m->setName(QStringLiteral("Kept"));
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("bad.csv"));
        // Kind 1 creates nothing, so the path stays missing.
        if (kind == 0)
            QVERIFY(writeFile(path, content));
        else if (kind == 2)
            QVERIFY(QDir().mkpath(path));
        else if (kind == 3)
            path.clear();
        // The file has to be checked before the show is touched: name, stream flag and frame count
        // are compared with their values from before the call.
        QVERIFY(!m->fromFile(path));
        QCOMPARE(m->getName(), QStringLiteral("Kept"));
        QVERIFY(!m->isStream());
        QCOMPARE(m->getFramesCount(), 3000);
        QCOMPARE(m->streamFramesCount(), 0);
    }

    void showBuiltFromAFileKeepsItsFrameCount()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Five.csv"));
        // Two header rows and three rows of data, hence three frames; the constructor must not put
        // the default of 3000 over them.
        QVERIFY(writeFile(path, "1, 1\n1, 2\n1, 2\n3, 4\n5, 6\n"));
        ProjectMovie m(QStringLiteral("NV515"), path);
        QCOMPARE(m.getFramesCount(), 3);
        QCOMPARE(m.getName(), QStringLiteral("Five"));
        QCOMPARE(m.layerCount(), 1);
    }

    void csvExportFailures()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> m = stream(p.get(), 2, 1);
        QTemporaryDir dir;
        // The export does not create missing folders.
        QVERIFY(!m->toCSV(dir.filePath(QStringLiteral("no/such/folder/show.csv"))));
        QVERIFY(!m->toCSV(dir.path()));
        QSharedPointer<ProjectMovie> show(new ProjectMovie(p->getDriverType(), false));
        const QString path = dir.filePath(QStringLiteral("editable.csv"));
        // An editable show has no stored frames to export, and it is refused before the file is
        // created, so no empty file is left behind.
        QVERIFY(!show->toCSV(path));
        QVERIFY(!QFile::exists(path));
    }

    void temporaryFileRoundTrip()
    {
        auto p = project(QStringLiteral("NV296"), 1);
        QSharedPointer<ProjectMovie> m = stream(p.get(), 3, 4);
        setFrameValue(*m, 0, 3, 511, 9);
        setFrameValue(*m, 2, 1, 0, 200);
        QTemporaryFile file;
        QVERIFY(m->saveToTmpFile(file));
        // Saving moves the frames out of memory, so the file is then their only home until they
        // are read back.
        QCOMPARE(m->streamFramesCount(), 0);
        const QFileInfo info(file.fileName());
        QVERIFY(info.fileName().startsWith(QStringLiteral("NvDesigner_Stream_")));
        QVERIFY(info.fileName().endsWith(QStringLiteral(".bin")));
        QCOMPARE(info.absolutePath(),
                 QFileInfo(ProjectMovie::streamTmpFileTemplate()).absolutePath());
        // The folder carries the process id, which keeps programs running side by side out of each
        // other's stream files.
        QVERIFY(info.absolutePath().endsWith(QStringLiteral("NvDesigner_Streams_%1").arg(QCoreApplication::applicationPid())));
        // Reading puts the frames back in memory, dark channels included.
        QVERIFY(m->readFromTmpFile(file));
        QCOMPARE(m->streamFramesCount(), 3);
        QCOMPARE(frameValue(*m, 0, 3, 511), 9);
        QCOMPARE(frameValue(*m, 2, 1, 0), 200);
        QCOMPARE(frameValue(*m, 1, 2, 0), 0);

        // A later save of fewer frames leaves nothing of the longer record behind.
        m->setStreamFrames([] {
            UniverseChannelsVector one;
            one.allocate(1, 1);
            return one;
        }());
        QVERIFY(m->saveToTmpFile(file));
        QVERIFY(m->readFromTmpFile(file));
        QCOMPARE(m->streamFramesCount(), 1);
    }

    void temporaryFileFailuresKeepTheFrames()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> m = stream(p.get(), 2, 1);
        setFrameValue(*m, 1, 0, 1, 5);

        // The folder of this process's stream files cannot hold files.
        const QString folder = QFileInfo(ProjectMovie::streamTmpFileTemplate()).absolutePath();
        // A plain file takes the place of the folder, so no temporary file can be created there
        // and the save has to fail.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeFile(folder, "not a folder"));
        QTemporaryFile file;
        const bool saved = m->saveToTmpFile(file);
        // The folder is restored before the result is checked, because a failed QVERIFY leaves the
        // function at once and later tests would find no folder.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/.lock"), QByteArray()));  // the folder's lock, as it was
        QVERIFY(!saved);
        // After a failed save the frames must still be in memory, since no file holds them.
        QCOMPARE(m->streamFramesCount(), 2);
        QCOMPARE(frameValue(*m, 1, 0, 1), 5);

        // Never written, and damaged: nothing is read.
        QVERIFY(!m->readFromTmpFile(file));
        QTemporaryFile damaged;
        QVERIFY(damaged.open());
        // The length is given explicitly because the data starts with zero bytes, where a C string
        // would end.
        damaged.write(QByteArray("\x00\x00\x00\x05" "garbage", 11));
        damaged.close();
        QVERIFY(!m->readFromTmpFile(damaged));
        QCOMPARE(m->streamFramesCount(), 2);
        QCOMPARE(frameValue(*m, 1, 0, 1), 5);

        QSharedPointer<ProjectMovie> show(new ProjectMovie(p->getDriverType(), false));
        QTemporaryFile other;
        // An editable show has no frames to save, so the call reports failure.
        QVERIFY(!show->saveToTmpFile(other));
    }

    void staleStreamFoldersAreRemoved()
    {
        QDir temp(AppPaths::tempDir());
        const QString own = QFileInfo(ProjectMovie::streamTmpFileTemplate()).absolutePath();
        const QString gone = temp.filePath(QStringLiteral("NvDesigner_Streams_gone"));
        const QString alive = temp.filePath(QStringLiteral("NvDesigner_Streams_alive"));
        // This folder has no lock held by anyone, which marks it as left over from a process that
        // has ended.
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(writeFile(gone + QStringLiteral("/NvDesigner_Stream_abcdef.bin"), "x"));
        QVERIFY(QDir().mkpath(alive));
        // The lock object has to live until after the removal, because the held lock is what tells
        // a folder in use from an abandoned one.
        QLockFile lock(alive + QStringLiteral("/.lock"));
        QVERIFY(lock.tryLock(0));
        ProjectMovie::removeStaleStreamTmpFiles();
        QVERIFY(!QFileInfo::exists(gone));
        QVERIFY(QFileInfo::exists(alive));
        // The folder of the running process must survive its own cleaning up.
        QVERIFY(QFileInfo::exists(own));
        // The lock is released first so that its file does not stand in the way of deleting the
        // folder on systems that protect open files.
        lock.unlock();
        QDir(alive).removeRecursively();
    }

    void updateScene()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> m = stream(p.get(), 3, 1);
        setFrameValue(*m, 0, 0, 2, 11);
        QSharedPointer<ProjectScene> target(new ProjectScene);
        m->updateScene(target, 10);
        QCOMPARE(target->getValue(0, 2, true), 11);
        // 60 ms is past the three frames of 20 ms. The scene already holds 11 from the first call,
        // which must be overwritten with 0 and not left standing.
        m->updateScene(target, 60);
        QCOMPARE(target->getValue(0, 2, true), 0);

        QSharedPointer<ProjectMovie> show = editable(p.get(), scene(p.get(), {{0, 4, 66}}), 100);
        // An editable show has no stored frame, so at 50 ms the value has to come from its layers.
        show->updateScene(target, 50);
        QCOMPARE(target->getValue(0, 4, true), 66);
    }

    void driverChannelsValueGuards()
    {
        auto p = project();
        QSharedPointer<ProjectMovie> m = stream(p.get(), 2, 1);
        setFrameValue(*m, 1, 0, 0, 3);
        UniverseChannels values;
        // 5 seconds would be frame 250, while the last one is frame 1, the only one with a value.
        m->driverChannelsValue(values, QTime(0, 0, 5));  // far past the end: the last frame
        QCOMPARE(value(values, 0, 0), 3);
        m->setFrameLength(QTime(0, 0));
        UniverseChannels untouched;
        // A frame length of 0 gives no frame to pick, so the call returns without even creating a
        // universe in the result.
        m->driverChannelsValue(untouched, QTime(0, 0, 0, 20));
        QVERIFY(untouched.keys().isEmpty());
        QSharedPointer<ProjectMovie> empty = stream(p.get(), 0, 0);
        // A stream with no frames has no last one to fall back on and also leaves the result
        // empty.
        empty->driverChannelsValue(untouched, QTime(0, 0, 0, 20));
        QVERIFY(untouched.keys().isEmpty());
    }

    void generateStream_data()
    {
        QTest::addColumn<bool>("multiThread");
        // Frames may be rendered on several threads or one after another; both rows expect the
        // same frames in the same order.
        QTest::newRow("parallel") << true;
        QTest::newRow("in order") << false;
    }

    void generateStream()
    {
        QFETCH(bool, multiThread);
        auto p = project();
        auto f = fixture(p.get(), {{0, 4, ChannelItem::Dimmer}});
        // The zone's channel map is stale until the renderer brings it up to date.
        auto z = zone(p.get(), {f});
        // Channel 5 lies outside the zone, so its 77 must be missing from every rendered frame.
        auto s = scene(p.get(), {{0, 4, 66}, {0, 5, 77}});
        QSharedPointer<ProjectMovie> show = editable(p.get(), s, 100);
        show->setProjectZone(z);
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        // The answer is queued before the call, since generateStream() asks for the name while it
        // runs.
        prompts->texts.enqueue(QStringLiteral("Rendered"));
        QUndoStack undo;
        const int before = p->getProjectMoviesCount();
        const QSharedPointer<ProjectMovie> made = show->generateStream(&undo, multiThread);
        QVERIFY(made);
        QCOMPARE(p->getProjectMoviesCount(), before + 1);
        // The new show is appended, so its index equals the old count.
        QCOMPARE(p->getProjectMovieAt(before), made);
        QCOMPARE(made->getName(), QStringLiteral("Rendered"));
        QVERIFY(made->isStream());
        QCOMPARE(made->getFramesCount(), 5);
        QCOMPARE(made->streamFramesCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(frameValue(*made, i, 0, 4), 66);
            QCOMPARE(frameValue(*made, i, 0, 5), 0);
        }
        QCOMPARE(prompts->asked.first().title, QStringLiteral("Stream name"));
        QCOMPARE(prompts->offeredTexts, QStringList({QStringLiteral("Intro - stream 1")}));
        // Adding the stream went through the undo stack, so one undo takes it out of the project
        // again.
        undo.undo();
        QCOMPARE(p->getProjectMoviesCount(), before);
    }

    void streamNameProposal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("proposal");
        // The proposal is the highest number in use plus one, so 1 and 4 lead to 5 and the gap at
        // 2 is not filled.
        QTest::newRow("next number") << "Intro" << QStringList({"Intro - stream 1", "Intro - stream 4"})
                                     << "Intro - stream 5";
        QTest::newRow("first") << "Intro" << QStringList({"Outro - stream 3"}) << "Intro - stream 1";
        // The brackets belong to the name and must be matched literally; read as a pattern they
        // would miss the existing stream 2 and the proposal would be 1.
        QTest::newRow("name with pattern characters") << "Show (1)" << QStringList({"Show (1) - stream 2"})
                                                      << "Show (1) - stream 3";
        QTest::newRow("dot is not any character") << "A.B" << QStringList({"AxB - stream 7"}) << "A.B - stream 1";
    }

    void streamNameProposal()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, existing);
        QFETCH(QString, proposal);
        auto p = project();
        for (const QString& n : existing) {
            QSharedPointer<ProjectMovie> other = stream(p.get(), 1, 1);
            other->setName(n);
        }
        QSharedPointer<ProjectMovie> show = editable(p.get(), scene(p.get(), {}), 40);
        show->setName(name);
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        QUndoStack undo;
        // No text is queued, so the name prompt counts as cancelled. The proposal has been
        // recorded by then, which is all this test needs.
        QVERIFY(!show->generateStream(&undo, false));  // cancelled
        QCOMPARE(prompts->offeredTexts, QStringList({proposal}));
        QCOMPARE(undo.count(), 0);
    }

    void cancelledGenerationAddsNothing_data()
    {
        QTest::addColumn<bool>("multiThread");
        QTest::newRow("parallel") << true;
        QTest::newRow("in order") << false;
    }

    void cancelledGenerationAddsNothing()
    {
        QFETCH(bool, multiThread);
        auto p = project();
        // 60000 ms are 3000 frames, which leaves plenty of work to cancel.
        QSharedPointer<ProjectMovie> show = editable(p.get(), scene(p.get(), {{0, 1, 1}}), 60000);
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        prompts->texts.enqueue(QStringLiteral("Never"));
        // Cancels as soon as progress stands at 0, so the rendering is stopped and not the name
        // prompt, which gets its answer.
        prompts->cancelProgressAt = 0;
        QUndoStack undo;
        const int before = p->getProjectMoviesCount();
        QVERIFY(!show->generateStream(&undo, multiThread));
        QCOMPARE(p->getProjectMoviesCount(), before);
        QCOMPARE(undo.count(), 0);
        // Some progress must have been reported; otherwise the call could have given up before it
        // began to render.
        QVERIFY(!prompts->progressValues.isEmpty());
    }

    void generationNeedsAProjectAndAStack()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        prompts->texts.enqueue(QStringLiteral("x"));
        ProjectMovie orphan(QStringLiteral("NV515"), false);
        QUndoStack undo;
        // This show was never added to a project, so there is nowhere to put a stream.
        QVERIFY(!orphan.generateStream(&undo, true));
        auto p = project();
        QSharedPointer<ProjectMovie> show = editable(p.get(), scene(p.get(), {}), 40);
        QVERIFY(!show->generateStream(nullptr, true));
        // Both refusals come before the first prompt, so the user is not asked for a name that
        // could not be used.
        QVERIFY(prompts->asked.isEmpty());
    }
};

NV_TEST_MAIN(TestProjectMovie)
#include "tst_movieshow.moc"
