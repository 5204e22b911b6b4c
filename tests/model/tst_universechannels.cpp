/*
 * Checks sets of 512-byte channel blocks keyed by universe number, the frame vectors made of such
 * sets, and the byte records both are stored in. Helpers build predictable values and assemble
 * records by hand, so writers are compared with independent bytes and readers can be fed damaged
 * ones. A set is written as its blocks in ascending universe order with no count; a vector puts a
 * four-byte frame count in front. The non-const getArray() creates a missing block filled with the
 * default value, while the const one returns null, and the tests lean on that difference.
 */
#include "model/universechannels.h"
#include "model/universechannelsvector.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QDataStream>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

#include <zlib.h>

namespace {

// Gives 512 bytes that start at the seed and rise by 7, wrapping at 256: with seed 100, byte 0 is
// 100 and byte 23 is (161 + 100) & 255 = 5. As 7 is odd, 256 bytes in a row all differ, so a block
// shifted by a few bytes is noticed. Different seeds below 256 differ at every position.
QByteArray pattern(int seed)
{
    QByteArray values(512, Qt::Uninitialized);
    for (int i = 0; i < 512; ++i)
        values[i] = char((i * 7 + seed) & 0xff);
    return values;
}

// Uses the non-const getArray(), which creates the block if the set does not hold it yet. The
// length is fixed, so values must have at least 512 bytes.
void fill(UniverseChannels& set, unsigned char universe, const QByteArray& values)
{
    memcpy(set.getArray(universe), values.constData(), 512);
}

// The const reference picks the getArray() that creates nothing, so looking at a missing universe
// gives an empty array and leaves the set unchanged. The bytes are copied, so the result stays
// valid when the set changes later.
QByteArray blockOf(const UniverseChannels& set, unsigned char universe)
{
    const unsigned char* block = set.getArray(universe);
    return block ? QByteArray(reinterpret_cast<const char*>(block), 512) : QByteArray();
}

// QDataStream adds no header of its own, so the result is exactly what the set's operator puts
// out.
QByteArray write(const UniverseChannels& set)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << set;
    return bytes;
}

QByteArray write(const UniverseChannelsVector& vector)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << vector;
    return bytes;
}

// A universe block as stored: number, big-endian length, values.
QByteArray block(unsigned char universe, const QByteArray& values, qint32 length = 512)
{
    // The length is written as given and never compared with the values, so that a test can claim
    // a negative length, or more bytes than follow. For 512, which is 0x200, the four length bytes
    // are 0, 0, 2, 0.
    QByteArray bytes;
    bytes.append(char(universe));                     // universe number
    bytes.append(char((length >> 24) & 0xff));        // length, big-endian
    bytes.append(char((length >> 16) & 0xff));
    bytes.append(char((length >> 8) & 0xff));
    bytes.append(char(length & 0xff));
    bytes.append(values);                             // channel values
    return bytes;
}

// The start of a vector record, in the same byte order as a block length: 2 gives 0, 0, 0, 2, and
// -1 gives four 0xff bytes.
QByteArray frameCount(qint32 n)
{
    QByteArray bytes;
    bytes.append(char((n >> 24) & 0xff));
    bytes.append(char((n >> 16) & 0xff));
    bytes.append(char((n >> 8) & 0xff));
    bytes.append(char(n & 0xff));
    return bytes;
}

} // namespace

class TestUniverseChannels : public QObject
{
    Q_OBJECT

private slots:
    void newSetIsEmpty()
    {
        UniverseChannels set;
        QVERIFY(set.keys().isEmpty());
        QVERIFY(!set.hasKey(0));
        // With no count in front, an empty set leaves no trace at all in its record.
        QVERIFY(write(set).isEmpty());
        QCOMPARE(set.getChannelCount(), 512);
    }

    void blocksFollowDefaultValue()
    {
        UniverseChannels set;
        // The default is applied when a block is created, so it has to be set before the first
        // getArray(7). Changing it further down leaves the existing block alone until clear().
        set.setDefaultValue(255);
        const unsigned char* seven = set.getArray(7);
        QVERIFY(seven);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(seven), 512), QByteArray(512, char(255)));
        QVERIFY(set.hasKey(7));
        const UniverseChannels& constSet = set;
        QVERIFY(!constSet.getArray(8));
        // The const lookup just above must not have created the block.
        QVERIFY(!set.hasKey(8));

        set.getArray(7)[3] = 9;
        set.setDefaultValue(1);
        QCOMPARE(int(set.getArray(7)[3]), 9);
        set.clear();
        // clear() refills the held blocks with the current default, here 1, and keeps universe 7
        // as a key.
        QCOMPARE(blockOf(set, 7), QByteArray(512, char(1)));
        QCOMPARE(set.keys(), QList<unsigned char>({7}));
    }

    void clearUniverseTakesLowByte()
    {
        UniverseChannels set;
        fill(set, 7, pattern(1));
        fill(set, 2, pattern(2));
        // 263 is 0x107, whose low byte is 7, so universe 7 is cleared and universe 2 stays as it
        // was.
        set.clearUniverse(263);
        QCOMPARE(blockOf(set, 7), QByteArray(512, char(0)));
        QCOMPARE(blockOf(set, 2), pattern(2));
        set.clearUniverse(40); // not held: nothing to do
        QVERIFY(!set.hasKey(40));
    }

    void twoUniversesRecordBytes()
    {
        UniverseChannels set;
        fill(set, 1, pattern(100)); // filled out of order on purpose
        fill(set, 0, pattern(0));
        QByteArray expected;
        expected.append('\x00');                   // universe 0
        // The explicit length is needed because a plain C string would end at its first zero byte.
        expected.append("\x00\x00\x02\x00", 4);    // 512 value bytes follow
        expected.append(pattern(0));               // channels 0..511
        expected.append('\x01');                   // universe 1
        expected.append("\x00\x00\x02\x00", 4);    // 512 value bytes follow
        expected.append(pattern(100));             // channels 0..511
        // Each block takes 1 number byte, 4 length bytes and 512 values, 517 in all, and 2 * 517 =
        // 1034.
        QCOMPARE(expected.size(), 1034);
        QCOMPARE(write(set), expected);
    }

    void blocksAscendByUniverse()
    {
        UniverseChannels set;
        // The calls are made only for their side effect of creating the blocks, in mixed order.
        set.getArray(5);
        set.getArray(0);
        set.getArray(200);
        set.getArray(2);
        // 200 tests that numbers are ordered as unsigned: as a signed char it would be -56 and
        // come first.
        QCOMPARE(set.keys(), QList<unsigned char>({0, 2, 5, 200}));
        const QByteArray bytes = write(set);
        QCOMPARE(bytes.size(), 4 * 517);
        QCOMPARE(bytes.at(0 * 517), '\x00');
        QCOMPARE(bytes.at(1 * 517), '\x02');
        QCOMPARE(bytes.at(2 * 517), '\x05');
        QCOMPARE(bytes.at(3 * 517), '\xc8'); // universe 200
    }

    void assignmentReplacesUniversesButNotDefault()
    {
        UniverseChannels source, target;
        fill(source, 1, pattern(1));
        fill(source, 4, pattern(4));
        target.setDefaultValue(77);
        // One universe of each kind: 0 is only in the target and must vanish, 1 is in both and
        // must be overwritten, and 4 is only in the source and must appear.
        fill(target, 0, pattern(9));
        fill(target, 1, pattern(9));
        target = source;
        QCOMPARE(target.keys(), QList<unsigned char>({1, 4}));
        QCOMPARE(blockOf(target, 1), pattern(1));
        QCOMPARE(blockOf(target, 4), pattern(4));
        QCOMPARE(int(target.defaultValue()), 77);
        // An assignment that dropped its own blocks before reading the source would lose
        // everything here.
        target = target;
        QCOMPARE(blockOf(target, 4), pattern(4));
    }

    // A copy takes its blocks at once; it must still grow, stay apart from its source
    // and give way to later assignments like any other set.
    void copyGrowsAndReassigns()
    {
        UniverseChannels source;
        fill(source, 2, pattern(2));
        fill(source, 9, pattern(9));
        UniverseChannels copy;
        copy = source;
        // The new keys fall between, before and after the copied 2 and 9, so a block is inserted
        // at each kind of position.
        fill(copy, 5, pattern(5));
        fill(copy, 0, pattern(0));
        fill(copy, 200, pattern(200));
        copy.getArray(2)[0] = 0xee;
        QCOMPARE(copy.keys(), QList<unsigned char>({0, 2, 5, 9, 200}));
        QCOMPARE(blockOf(copy, 9), pattern(9));
        QCOMPARE(blockOf(copy, 5), pattern(5));
        QCOMPARE(int(copy.getArray(2)[0]), 0xee);
        QCOMPARE(blockOf(source, 2), pattern(2));
        QCOMPARE(source.keys(), QList<unsigned char>({2, 9}));

        UniverseChannels again;
        again = copy;
        // Comparing the written records covers keys and values in one step.
        QCOMPARE(write(again), write(copy));
        copy = source;
        QCOMPARE(copy.keys(), QList<unsigned char>({2, 9}));
        QCOMPARE(blockOf(copy, 2), pattern(2));
        // "again" still holds the five universes that copy had before it was reassigned, so
        // loading them must replace the two it holds now.
        copy.fromCompressed(again.compressed());
        QCOMPARE(write(copy), write(again));
    }

    // A scene read from a file takes its consecutive universes at once: the same blocks
    // as writing them one by one, the short last one filled up with the default, and
    // every block held before gone; the pooled blocks must still grow like any other.
    void assignConsecutive_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<unsigned char>>("universes");
        QTest::newRow("nothing") << 0 << QList<unsigned char>();
        QTest::newRow("one short block") << 3 << QList<unsigned char>({0});
        QTest::newRow("two whole blocks") << 1024 << QList<unsigned char>({0, 1});
        // 1100 values fill two blocks and leave 1100 - 1024 = 76 for the third.
        QTest::newRow("three, the last short") << 1100 << QList<unsigned char>({0, 1, 2});
    }

    void assignConsecutive()
    {
        QFETCH(int, count);
        QFETCH(QList<unsigned char>, universes);
        QByteArray values;
        for (int i = 0; i < count; ++i)
            values.append(char(i * 7 + 3));
        UniverseChannels set, expected;
        set.setDefaultValue(42);
        expected.setDefaultValue(42);
        // Universe 7 is in none of the rows, so finding it in keys() afterwards would mean that
        // old blocks were kept.
        fill(set, 7, pattern(7));
        // The reference is built block by block. With 1100 values the last turn copies 76 bytes,
        // and the rest of that block keeps the default 42.
        for (int at = 0; at < count; at += 512)
            std::memcpy(expected.getArray(static_cast<unsigned char>(at / 512)), values.constData() + at,
                        size_t(qMin(512, count - at)));
        // Zero values must succeed as well, and still remove universe 7.
        QVERIFY(set.assignConsecutive(reinterpret_cast<const unsigned char*>(values.constData()), count));
        QCOMPARE(set.keys(), universes);
        QCOMPARE(write(set), write(expected));
        fill(set, 5, pattern(5));
        QCOMPARE(blockOf(set, 5), pattern(5));
        // The first value is 0 * 7 + 3. The condition is needed because in the row without values
        // getArray(0) would create a block of 42s.
        if (count > 0)
            QCOMPARE(int(set.getArray(0)[0]), 3);
    }

    // Sets whose blocks come from one arena share its memory, never their values: each
    // keeps its own after the others are written, copied, cleared or gone, and after the
    // arena itself is gone; a part larger than a shared one is allocated alone.
    void arenaSetsKeepTheirOwnValues_data()
    {
        QTest::addColumn<int>("chunkBytes");
        QTest::addColumn<int>("count");
        // Values take up whole blocks: 600 of them need two, or 1024 bytes, so 8192 bytes have
        // room for eight of the nine sets. 1000 values also need 1024 bytes, which gives four sets
        // to 4096. 1536 values need three blocks, and 2048 bytes cannot hold two such sets.
        QTest::newRow("all but one set in a chunk") << 8192 << 600;
        QTest::newRow("four sets to a chunk") << 4096 << 1000;
        QTest::newRow("larger than a shared part") << 2048 << 1536;
    }

    void arenaSetsKeepTheirOwnValues()
    {
        QFETCH(int, chunkBytes);
        QFETCH(int, count);
        constexpr int kSets = 9;
        // The set number shifts every value by 31, and for sets 0 to 8 these shifts run from 0 to
        // 248 without wrapping. No two sets agree at any position, so a set showing another's
        // values is noticed.
        const auto valuesOf = [count](int set) {
            QByteArray values(count, Qt::Uninitialized);
            for (int i = 0; i < count; ++i)
                values[i] = char((i * 13 + set * 31) & 0xff);
            return values;
        };
        // Builds the same content without an arena. The default must be 9 as in the tested sets,
        // because it fills the end of the last block.
        const auto expectedOf = [&valuesOf, count](int set) {
            UniverseChannels expected;
            expected.setDefaultValue(9);
            const QByteArray values = valuesOf(set);
            for (int at = 0; at < count; at += 512)
                std::memcpy(expected.getArray(static_cast<unsigned char>(at / 512)), values.constData() + at,
                            size_t(qMin(512, count - at)));
            return write(expected);
        };
        std::vector<std::unique_ptr<UniverseChannels>> sets;
        {
            // The inner scope destroys the arena before any set is read, so the sets themselves
            // must keep their memory alive.
            UniverseChannels::Arena arena{size_t(chunkBytes)};
            for (int i = 0; i < kSets; ++i) {
                sets.push_back(std::make_unique<UniverseChannels>());
                sets.back()->setDefaultValue(9);
                // These bytes are gone at the end of each turn, so the later comparison also
                // proves that they were copied.
                const QByteArray values = valuesOf(i);
                QVERIFY(sets.back()->assignConsecutive(reinterpret_cast<const unsigned char*>(values.constData()),
                                                      count, &arena));
            }
        }
        for (int i = 0; i < kSets; ++i)
            QCOMPARE(write(*sets[size_t(i)]), expectedOf(i));

        // Writing, clearing and taking new values in some sets leaves the others as they were.
        sets[1]->getArray(0)[5] = 250;
        sets[2]->clear();
        const QByteArray fresh = valuesOf(40);
        // No arena is passed this time, so a set first filled from one must also take new values
        // without it.
        QVERIFY(sets[3]->assignConsecutive(reinterpret_cast<const unsigned char*>(fresh.constData()), count));
        UniverseChannels copy;
        copy = *sets[4];
        copy.getArray(0)[0] = 1;
        // Universe 7 makes set 5 grow beyond the blocks it got from the arena.
        fill(*sets[5], 7, pattern(7));
        sets[6].reset();
        QCOMPARE(int(sets[1]->getArray(0)[5]), 250);
        QCOMPARE(int(sets[2]->getArray(0)[0]), 9);
        QCOMPARE(write(*sets[3]), expectedOf(40));
        QCOMPARE(write(*sets[4]), expectedOf(4));
        QCOMPARE(blockOf(*sets[5], 7), pattern(7));
        // Sets 0, 7 and 8 were not touched, so they must still match. Set 6 is left out because
        // its pointer is now null.
        for (int i : {0, 7, 8})
            QCOMPARE(write(*sets[size_t(i)]), expectedOf(i));
    }

    void compressedFormIsPlainZlibAfterLength()
    {
        UniverseChannels set;
        fill(set, 3, pattern(3));
        const auto compressed = set.compressed();
        QCOMPARE(int(compressed.size()), 1);
        const QByteArray bytes = compressed.at(3);
        QVERIFY(bytes.size() > 4);
        QCOMPARE(bytes.left(4), QByteArray("\x00\x00\x02\x00", 4)); // uncompressed size, big-endian
        // Larger than a block, so a result somewhat over 512 bytes would show in outLength and not
        // as a full buffer.
        unsigned char out[600];
        uLongf outLength = sizeof(out);
        // Skips the four size bytes and gives the rest straight to zlib, which would fail if there
        // were any further framing before the data.
        QCOMPARE(::uncompress(out, &outLength, reinterpret_cast<const Bytef*>(bytes.constData() + 4), uLong(bytes.size() - 4)), Z_OK);
        QCOMPARE(int(outLength), 512);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 512), pattern(3));
    }

    void fromCompressed()
    {
        UniverseChannels source;
        fill(source, 0, pattern(5));
        fill(source, 9, pattern(6));
        std::unordered_map<unsigned char, QByteArray> data = source.compressed();
        QByteArray short511(511, char(3));
        // Valid compressed data of the wrong size: 511 values must not be accepted as part of a
        // block.
        data[2] = qCompress(short511);
        // Only the size in front is altered and the data behind it stays good, so the entry has to
        // be refused because of the claimed size.
        QByteArray huge = qCompress(QByteArray(512, char(1)));
        huge[0] = '\x7f'; // claims a size of about 2 GB
        data[4] = huge;
        // Too short even for the four size bytes.
        data[6] = QByteArray("\x00\x00", 2);

        UniverseChannels target;
        target.setDefaultValue(42);
        fill(target, 8, pattern(0));
        target.fromCompressed(data);
        // Universe 8 is gone because loading replaces the old content. The damaged entries 2, 4
        // and 6 keep their keys, each with a block of the default 42.
        QCOMPARE(target.keys(), QList<unsigned char>({0, 2, 4, 6, 9}));
        QCOMPARE(blockOf(target, 0), pattern(5));
        QCOMPARE(blockOf(target, 9), pattern(6));
        QCOMPARE(blockOf(target, 2), QByteArray(512, char(42)));
        QCOMPARE(blockOf(target, 4), QByteArray(512, char(42)));
        QCOMPARE(blockOf(target, 6), QByteArray(512, char(42)));
    }

    void setReaderTakesOneBlock()
    {
        // Universe 3 comes first in the stream to show that each read takes one block in stream
        // order and adds it to those held, while keys() still ascends.
        const QByteArray bytes = block(3, pattern(3)) + block(1, pattern(1));
        QDataStream stream(bytes);
        UniverseChannels set;
        stream >> set;
        QCOMPARE(set.keys(), QList<unsigned char>({3}));
        stream >> set;
        QCOMPARE(set.keys(), QList<unsigned char>({1, 3}));
        QCOMPARE(blockOf(set, 1), pattern(1));
        QVERIFY(stream.atEnd());
        stream >> set; // at the end: nothing
        // For a set, the end of the data is no error. The vector reader differs: it refuses empty
        // input, since it needs its count.
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(set.keys(), QList<unsigned char>({1, 3}));
    }

    void setReaderShortLengthFillsFront()
    {
        const QByteArray bytes = block(2, QByteArray("\x01\x02\x03", 3), 3);
        QDataStream stream(bytes);
        UniverseChannels set;
        set.setDefaultValue(9);
        stream >> set;
        QCOMPARE(stream.status(), QDataStream::Ok);
        // Three values are stored, so the other 509 must come from the default 9.
        QByteArray expected(512, char(9));
        expected[0] = 1;
        expected[1] = 2;
        expected[2] = 3;
        QCOMPARE(blockOf(set, 2), expected);
    }

    void setReaderRefusesDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A block header has five bytes, and only three are there.
        QTest::newRow("header cut") << QByteArray("\x00\x00\x00", 3);
        QTest::newRow("negative length") << block(0, QByteArray(), -1);
        // All 513 bytes are present, so nothing but the length itself can be refused.
        QTest::newRow("length above a block") << block(0, QByteArray(513, char(1)), 513);
        // The length is a valid 512, but only 100 bytes follow.
        QTest::newRow("length past the buffer") << block(0, QByteArray(100, char(1)), 512);
    }

    void setReaderRefusesDamage()
    {
        QFETCH(QByteArray, bytes);
        QDataStream stream(bytes);
        UniverseChannels set;
        stream >> set;
        QVERIFY(stream.status() != QDataStream::Ok);
        // A refused block leaves no key behind, unlike fromCompressed(), which puts a default
        // block in its place.
        QVERIFY(set.keys().isEmpty());
    }

    void allocate()
    {
        UniverseChannelsVector vector;
        QVERIFY(vector.allocate(3, QSet<unsigned char>{2, 0}));
        QCOMPARE(vector.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(vector.channels(i)->keys(), QList<unsigned char>({0, 2}));
            QCOMPARE(blockOf(*vector.channels(i), 2), QByteArray(512, char(0)));
        }
        // Each frame is a set of its own, even though all start with equal content.
        QVERIFY(vector.channels(0) != vector.channels(1));
        QVERIFY(!vector.channels(3));
        QVERIFY(!vector.channels(-1));

        // Zero frames is a valid request and drops the three held before.
        QVERIFY(vector.allocate(0, QSet<unsigned char>{1}));
        QCOMPARE(vector.size(), 0);
        // A plain number in second place counts universes from 0 upward, and with none the frames
        // still exist but are empty.
        QVERIFY(vector.allocate(5, 0));
        QCOMPARE(vector.size(), 5);
        QVERIFY(vector.channels(4)->keys().isEmpty());
        // 300 is held down to 256, since a universe number is a single byte.
        QVERIFY(vector.allocate(1, 300));
        QCOMPARE(vector.channels(0)->keys().size(), 256);
    }

    void copiesShareFramesAndOutliveOriginal()
    {
        UniverseChannelsVector copy;
        {
            UniverseChannelsVector original;
            QVERIFY(original.allocate(2, 1));
            copy = original;
            // Copying a vector copies pointers, not frames: both give the same address, so the 5
            // written through the original shows up in the copy.
            QCOMPARE(copy.channels(1), original.channels(1));
            original.channels(1)->getArray(0)[0] = 5;
            // Neither clearing the original nor the end of its scope may take away frames the copy
            // still uses.
            original.clear();
        }
        QCOMPARE(int(copy.channels(1)->getArray(0)[0]), 5);
        // Reallocating drops the old frames without leaking them.
        QVERIFY(copy.allocate(4, 2));
        QVERIFY(copy.allocate(2, 2));
    }

    void emptyVectorRecord()
    {
        UniverseChannelsVector vector;
        QCOMPARE(write(vector), QByteArray("\x00\x00\x00\x00", 4));
        UniverseChannelsVector read;
        // Filled beforehand, so a size of 0 after reading shows that the old frames were replaced.
        QVERIFY(read.allocate(2, 1));
        QByteArray bytes = write(vector);
        QDataStream stream(bytes);
        stream >> read;
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(read.size(), 0);
    }

    void vectorRecordBytes()
    {
        UniverseChannelsVector vector;
        QVERIFY(vector.allocate(2, 1));
        fill(*vector.channels(0), 0, pattern(10));
        fill(*vector.channels(1), 0, pattern(11));
        QByteArray expected;
        expected.append(frameCount(2));            // two frames
        expected.append(block(0, pattern(10)));    // frame 0, universe 0
        expected.append(block(0, pattern(11)));    // frame 1, universe 0
        // 4 count bytes and two blocks of 517 make 1038, so nothing marks the border between
        // frames.
        QCOMPARE(expected.size(), 1038);
        QCOMPARE(write(vector), expected);
    }

    void vectorRoundTrip_data()
    {
        // With no mark between frames, the reader has only the count and the blocks to tell where
        // one ends. The rows vary both, down to frames without a block, where the count alone must
        // bring them back.
        QTest::addColumn<QList<int>>("universes");
        QTest::addColumn<int>("frames");
        QTest::newRow("universe 0") << QList<int>{0} << 2;
        QTest::newRow("one other universe") << QList<int>{3} << 3;
        QTest::newRow("several universes") << QList<int>{0, 1, 5} << 4;
        QTest::newRow("several without 0") << QList<int>{2, 7} << 3;
        QTest::newRow("one frame") << QList<int>{0, 1} << 1;
        QTest::newRow("frames without universes") << QList<int>{} << 3;
    }

    void vectorRoundTrip()
    {
        QFETCH(QList<int>, universes);
        QFETCH(int, frames);
        QSet<unsigned char> set;
        for (int u : universes)
            set.insert(static_cast<unsigned char>(u));
        UniverseChannelsVector written;
        QVERIFY(written.allocate(frames, set));
        for (int f = 0; f < frames; ++f) {
            // The seed f * 16 + u differs for every pair as long as universes stay below 16; frame
            // 2 with universe 7 gives 39. A block read into the wrong place is therefore noticed.
            for (int u : universes)
                fill(*written.channels(f), static_cast<unsigned char>(u), pattern(f * 16 + u));
        }
        QByteArray bytes = write(written);

        UniverseChannelsVector read;
        QDataStream stream(bytes);
        stream >> read;
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(read.size(), frames);
        for (int f = 0; f < frames; ++f) {
            QCOMPARE(read.channels(f)->keys(), written.channels(f)->keys());
            for (int u : universes)
                QCOMPARE(blockOf(*read.channels(f), static_cast<unsigned char>(u)), pattern(f * 16 + u));
        }
        // Writing what was read must give the same bytes, which also covers the order of the
        // blocks.
        QCOMPARE(write(read), bytes);
    }

    void vectorRecordThroughQCompress()
    {
        UniverseChannelsVector written;
        QVERIFY(written.allocate(3, 2));
        // Only the last universe of the last frame is filled, so the final check holds only if
        // every block before it was read at its right length.
        fill(*written.channels(2), 1, pattern(4));
        // -1 selects zlib's default compression level.
        const QByteArray stored = qCompress(write(written), -1);
        const QByteArray plain = qUncompress(stored);
        UniverseChannelsVector read;
        QDataStream stream(plain);
        stream >> read;
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(read.size(), 3);
        QCOMPARE(blockOf(*read.channels(2), 1), pattern(4));
    }

    void vectorReaderRefusesDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("count cut") << QByteArray("\x00\x00", 2);
        // A complete block follows, so the count is the only thing to refuse.
        QTest::newRow("negative count") << frameCount(-1) + block(0, pattern(0));
        // The smallest count over the limit, to test the limit exactly.
        QTest::newRow("count above the limit") << frameCount(UniverseChannelsVector::maxStoredFrames + 1);
        QTest::newRow("huge count") << frameCount(0x7fffffff);
        QTest::newRow("negative length") << frameCount(1) + block(0, QByteArray(), -5);
        QTest::newRow("length above a block") << frameCount(1) + block(0, QByteArray(600, char(1)), 600);
        QTest::newRow("length past the buffer") << frameCount(1) + block(0, QByteArray(10, char(1)));
        // The first of two frames is whole, and the second breaks off after two of its five header
        // bytes.
        QTest::newRow("block header cut") << frameCount(2) + block(0, pattern(0)) + QByteArray("\x00\x00", 2);
        // Universe 0 appears twice, which takes two frames, but the count allows one.
        QTest::newRow("more frames than counted") << frameCount(1) + block(0, pattern(0)) + block(0, pattern(1));
        QTest::newRow("blocks but no frames") << frameCount(0) + block(4, pattern(0));
    }

    void vectorReaderRefusesDamage()
    {
        QFETCH(QByteArray, bytes);
        UniverseChannelsVector read;
        // The vector holds two frames beforehand. A refused record must leave it empty, with
        // neither these nor any frames read before the damage.
        QVERIFY(read.allocate(2, 1));
        QDataStream stream(bytes);
        stream >> read;
        QVERIFY(stream.status() != QDataStream::Ok);
        QCOMPARE(read.size(), 0);
    }
};

NV_TEST_MAIN(TestUniverseChannels)
#include "tst_universechannels.moc"
