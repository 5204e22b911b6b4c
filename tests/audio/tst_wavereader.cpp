// The WAVE reader on files written by Python's wave module and on malformed ones: sample
// encodings, chunks to skip, span statistics and their probes, the band-pass filter and
// the refusal reasons it logs.

#include "audio/audiotesthelpers.h"
#include "audio/wavereader.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

// The defaults describe a valid file: 16 bits x 1000 Hz x 2 channels / 8 is 4000 bytes a second.
// Tests change single fields to get one defect at a time. The field types matter, since
// QDataStream writes as many bytes as the type has, and the fmt body must come to 16.
struct Layout
{
    QByteArray riff = "RIFF";
    QByteArray wave = "WAVE";
    quint32 fmtSize = 16;
    quint16 format = 1;
    qint16 channels = 2;
    qint32 rate = 1000;
    qint32 byteRate = 4000;  // bits x rate x channels / 8
    qint16 bits = 16;
    bool data = true;
    quint32 declaredData = 0;  // 0: the size of the samples written
};

// Two channels of 16-bit samples: left counts up from 0 by 100, right is its negation.
QByteArray waveBytes(const Layout& l, int frames)
{
    // The samples go to a buffer of their own first, because the data chunk states its size ahead
    // of them. i * 100 fits 16 bits up to frame 327 (32700), so checks of exact values have to
    // stay at or below that frame.
    QByteArray samples;
    {
        QDataStream out(&samples, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        for (int i = 0; i < frames; ++i)
            out << qint16(i * 100) << qint16(-i * 100);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData takes exactly four bytes, so a replacement tag in the layout must have four
    // characters. The size after it is written as 0, and the tests still expect such a file to be
    // read.
    out.writeRawData(l.riff.constData(), 4);
    out << quint32(0);
    out.writeRawData(l.wave.constData(), 4);
    out.writeRawData("LIST", 4);  // a chunk to skip
    out << quint32(2) << quint16(0);
    out.writeRawData("fmt ", 4);
    // The body keeps its 16 bytes whatever fmtSize says, so a size of 18 is only a claim.
    out << l.fmtSize << l.format << l.channels << l.rate << l.byteRate << quint16(4) << l.bits;
    if (l.data) {
        out.writeRawData("data", 4);
        out << (l.declaredData ? l.declaredData : quint32(samples.size()));
        out.writeRawData(samples.constData(), samples.size());
    }
    return bytes;
}

using audiotest::dataFile;

// Unlike waveBytes this takes its samples from the caller and always writes a well-formed header.
// The loop follows the length of left, so right must have at least as many samples.
bool writeStereo(const QString& path, int rate, const QVector<qint16>& left, const QVector<qint16>& right)
{
    QByteArray samples;
    QDataStream data(&samples, QIODevice::WriteOnly);
    data.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < left.size(); ++i)
        data << left.at(i) << right.at(i);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // chunk's header make 36, and the samples are added to that.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(2) << quint32(rate) << quint32(rate * 4) << quint16(4) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), samples.size());
    return out.status() == QDataStream::Ok;
}

} // namespace

// Input comes from two places: bytes built above, for exact control over the header, and the files
// of the data folder, written by another program. Built files go to a temporary folder that
// disappears when the test function ends.
class TestWaveReader : public QObject
{
    Q_OBJECT

private slots:
    void readsFramesOfEveryChannel()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("good.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(waveBytes(Layout(), 500));
        // Closing writes out what the file object still buffers; the reader opens the path on its
        // own and would otherwise find less.
        file.close();
        WAVEreader reader(path);
        QVERIFY2(reader.errorString().isEmpty(), qPrintable(reader.errorString()));
        QCOMPARE(reader.getSamplesNo(), 500);
        QCOMPARE(reader.getChannelsNo(), 2);
        // 500 frames at 1000 Hz last half a second, and 0.25 s falls on frame 250.
        QCOMPARE(reader.getLength(), 0.5f);
        QCOMPARE(reader.sample(0.25), 250);
        QCOMPARE(reader.value(3, 0), 300);
        QCOMPARE(reader.value(3, 1), -300);
        QCOMPARE(reader.sampleValueF(3, 0), 300.0 / 32768);
        // Channel -1 stands for the mean of all channels, here of 300 and -300. Frames outside the
        // file, before or after it, read as 0.
        QCOMPARE(reader.sampleValueF(3, -1), 0.0);
        QCOMPARE(reader.value(500, 0), 0);
        QCOMPARE(reader.value(-1, 0), 0);

        WaveformAudioData data;
        QVERIFY(reader.calculatePlotData(&data, 0.1f, 0.3f, 0));
        QVERIFY(data.singleValue);  // all probes at or above 0
        // The left channel rises, so the maximum is at the end of the span: frame 300 holds 30000.
        // A span given backwards is refused below, and the maximum is set to 0 instead of keeping
        // this value.
        QCOMPARE(data.maxValue, 30000.0 / 32768);
        QVERIFY(!reader.calculatePlotData(&data, 0.3f, 0.1f, 0));
        QCOMPARE(data.maxValue, 0.0);
    }

    void refusesMalformedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("samples");
        // The layout is reset before most rows, so that a refusal can only come from the field
        // changed last.
        Layout l;
        QTest::newRow("empty") << QByteArray() << "Not RIFF" << 0;
        l.riff = "RIFX";
        QTest::newRow("not riff") << waveBytes(l, 10) << "Not RIFF" << 0;
        l = Layout();
        l.wave = "AVI ";
        QTest::newRow("not wave") << waveBytes(l, 10) << "Not WAVE" << 0;
        l = Layout();
        l.fmtSize = 18;
        QTest::newRow("extended fmt") << waveBytes(l, 10) << "Invalid fmt size" << 0;
        l = Layout();
        l.format = 3;
        QTest::newRow("float samples") << waveBytes(l, 10) << "Not PCM" << 0;
        l = Layout();
        l.channels = 0;
        QTest::newRow("no channels") << waveBytes(l, 10) << "Invalid channels number" << 0;
        l = Layout();
        l.bits = 12;
        QTest::newRow("12 bits") << waveBytes(l, 10) << "Invalid bits per sample" << 0;
        l = Layout();
        l.byteRate = 1234;
        QTest::newRow("byte rate") << waveBytes(l, 10) << "Invalid byte rate" << 0;
        // 32 bits x 2^30 Hz x 2 channels / 8 is 2^33: in 32-bit arithmetic the product
        // wraps to 0, which a byte rate of 0 would match.
        l = Layout();
        l.bits = 32;
        l.rate = 1 << 30;
        l.byteRate = 0;
        QTest::newRow("byte rate past 32 bits") << waveBytes(l, 10) << "Invalid byte rate" << 0;
        l = Layout();
        l.data = false;
        QTest::newRow("no data") << waveBytes(l, 10) << "Data not found" << 0;
        l = Layout();
        // The chunk claims a million bytes but 40 are there. That is accepted, and the samples are
        // counted from the bytes present: 40 / 4 gives 10 frames.
        l.declaredData = 1000000;
        QTest::newRow("data past the end") << waveBytes(l, 10) << QString() << 10;
        // One more than the largest signed 32-bit number, so a size kept in an int would turn
        // negative. This one is refused, while the smaller false claim above is not.
        l.declaredData = 0x80000000u;
        QTest::newRow("data of 2^31 bytes") << waveBytes(l, 10) << "Data not found" << 0;
        // 20 bytes reach just past the size of the LIST chunk, so the file ends before its content
        // and before any fmt chunk.
        QTest::newRow("truncated header") << waveBytes(Layout(), 10).left(20) << "fmt not found" << 0;
    }

    void refusesMalformedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(int, samples);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        WAVEreader reader(path);
        QCOMPARE(reader.errorString(), reason);
        QCOMPARE(reader.getSamplesNo(), samples);
        WaveformAudioData data;
        // Plot data must fail for each refused file and work for an accepted one, whose 10 frames
        // at 1000 Hz cover the 5 ms asked for.
        QCOMPARE(reader.calculatePlotData(&data, 0, 0.005f, -1), samples > 0);
    }

    void aMissingFileHasNoSamples()
    {
        WAVEreader reader(QStringLiteral("/nonexistent/sound.wav"));
        QCOMPARE(reader.errorString(), QStringLiteral("File not open"));
        QCOMPARE(reader.getLength(), 0.f);
    }

    void independentFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QList<int>>("values");  // channel 0 of the first samples
        // WAVE stores 8-bit samples unsigned with the middle at 128, while the reader returns them
        // signed, from -128 to 127, like the other depths.
        QTest::newRow("8 bits") << "u8mono.wav" << 1 << 203 << QList<int>{0, 127, -128};
        QTest::newRow("16 bits stereo") << "s16stereo.wav" << 2 << 1002 << QList<int>{-32768, 0, 0, 1};
        QTest::newRow("24 bits") << "s24mono.wav" << 1 << 3 << QList<int>{-1, -8388608, 8388607};
        // The lowest int is written as a difference because 2147483648 alone does not fit an int.
        QTest::newRow("32 bits stereo") << "s32stereo.wav" << 2 << 2 << QList<int>{-2147483647 - 1, 2147483647};
        // RIFF pads a chunk of odd size with one byte that its size does not count. A reader that
        // skipped only the stated size would look for the next chunk one byte too early.
        QTest::newRow("LIST chunks of odd and even size") << "s16lists.wav" << 2 << 1002
                                                          << QList<int>{-32768, 0, 0, 1};
    }

    void independentFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, channels);
        QFETCH(int, samples);
        QFETCH(QList<int>, values);
        // Also under a name no 8-bit code page can spell.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("звук 波形 ") + file);
        QVERIFY(QFile::copy(dataFile(file), path));
        WAVEreader reader(path);
        QVERIFY2(reader.errorString().isEmpty(), qPrintable(reader.errorString()));
        QCOMPARE(reader.getChannelsNo(), channels);
        QCOMPARE(reader.getSamplesNo(), samples);
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(reader.value(i, 0), values.at(i));
    }

    void fractionsOfFullScale()
    {
        WAVEreader s16(dataFile("s16stereo.wav"));
        // Full scale is 32768 for 16 bits, so the lowest value is exactly -1 and 16384 is one
        // half.
        QCOMPARE(s16.valueToF(-32768), -1.0f);
        QCOMPARE(s16.valueToF(16384), 0.5f);
        QCOMPARE(s16.value(0, 1), 16384);
        QCOMPARE(s16.valueF(0.f, 1), 0.5f);
        // The mean of the channels in the first frame: -1 and 0.5 give -0.25.
        QCOMPARE(s16.valueF(0.f, -1), -0.25f);
        QCOMPARE(s16.valueToInt(0.5f), 16384);
        WAVEreader s32(dataFile("s32stereo.wav"));
        QCOMPARE(s32.valueToF(-2147483647 - 1), -1.0f);
        // Conversions to int stay in range, whatever the time or fraction.
        QCOMPARE(s32.valueToInt(2.0f), 2147483647);
        // 1e12 seconds would be sample 1e15 at this rate, far beyond an int, so the index stops at
        // the end of the range. It then lies outside the file and reads as 0.
        QCOMPARE(s16.sample(1e12), 2147483647);
        QCOMPARE(s16.sample(-1e12), -2147483647 - 1);
        QCOMPARE(s16.valueF(1e12f, 0), 0.f);
    }

    void setValueClampsToTheDepth()
    {
        WAVEreader u8(dataFile("u8mono.wav"));
        // Values beyond the depth stop at its nearest limit. Cutting off the upper bits instead
        // would turn 200 into -56 at 8 bits.
        u8.setValue(0, 0, 200);
        QCOMPARE(u8.value(0, 0), 127);
        u8.setValue(1, 0, -1000);
        QCOMPARE(u8.value(1, 0), -128);
        WAVEreader s16(dataFile("s16stereo.wav"));
        s16.setValue(2, 1, -40000);
        QCOMPARE(s16.value(2, 1), -32768);
        WAVEreader s24(dataFile("s24mono.wav"));
        s24.setValue(0, 0, 9000000);
        QCOMPARE(s24.value(0, 0), 8388607);
        s24.setValue(5, 0, 1);  // outside the file: ignored
        QCOMPARE(s24.value(5, 0), 0);
    }

    void probesOfASpan_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("probes");
        QTest::addColumn<int>("step");
        // Both ends of a span are probed, hence 51 probes for 50 samples. A long span is thinned
        // out: 1000 samples in steps of 10 give 101 probes, so a short peak between two probes is
        // not seen.
        QTest::newRow("50 samples") << 50 << 51 << 1;
        QTest::newRow("199 samples") << 199 << 200 << 1;
        QTest::newRow("1000 samples") << 1000 << 101 << 10;
    }

    void probesOfASpan()
    {
        QFETCH(int, span);
        QFETCH(int, probes);
        QFETCH(int, step);
        WAVEreader reader(dataFile("s16stereo.wav"));  // 1000 Hz: a sample a millisecond
        const QVector<int> at = reader.probeSamples(0.f, span / 1000.f);
        QCOMPARE(at.size(), probes);
        QCOMPARE(at.at(1) - at.at(0), step);
        // Here the order of the two times does not matter, unlike in calculatePlotData, which
        // refuses a span given backwards.
        QCOMPARE(reader.probeSamples(span / 1000.f, 0.f), at);
        // Channel 0 from sample 2 on is a ramp i - 2: the mean square follows the probes,
        // each read at its time rounded to single precision.
        double squares = 0;
        for (int index : at) {
            // The detour through a time repeats the rounding of the reader. Index 9 becomes 0.009
            // in single precision, slightly less than that, and 1000 times it is cut down to 8.
            const int read = int(1000.0 * double(float(index) / 1000.f));
            const double v = reader.value(read, 0) / 32768.0;
            squares += v * v;
        }
        // The value is a root mean square divided by the number of probes, not by the number of
        // samples in the span.
        QVERIFY(qAbs(reader.meanValueF(0.f, span / 1000.f, 0) - std::sqrt(squares / probes)) < 1e-6);
    }

    void maxValueAndItsSide()
    {
        WAVEreader reader(dataFile("s16stereo.wav"));
        // It starts as false, so the first check also shows that the call sets it. The maxima are
        // magnitudes: -1 counts as 1.0 and a mean of -0.25 as 0.25. At 0.2 s the ramp has reached
        // 200 - 2 = 198.
        bool oneSide = false;
        // Channel 0 from 2 ms on is a small rising ramp: one side, largest at the end.
        QCOMPARE(reader.maxValueF(0.1f, 0.2f, 0, &oneSide), float(198.0 / 32768));
        QVERIFY(oneSide);
        // Full scale negative first, then the ramp rises past 0.01: crosses zero.
        QCOMPARE(reader.maxValueF(0.f, 0.8f, 0, &oneSide), 1.0f);
        QVERIFY(!oneSide);
        // Channel mean: -0.25, then just below zero: one side.
        QCOMPARE(reader.maxValueF(0.f, 0.001f, -1, &oneSide), 0.25f);
        QVERIFY(oneSide);
    }

    void plotDataOfASingleSample()
    {
        WAVEreader reader(dataFile("s16stereo.wav"));
        WaveformAudioData data;
        // 7 and 8 are markers. A span of a single sample sets the maximum and the one-side flag
        // but leaves these two fields as they were, so callers must not read them as results.
        data.minValue = 7;
        data.meanValue = 8;
        QVERIFY(reader.calculatePlotData(&data, 0.f, 0.f, 1));
        QCOMPARE(data.maxValue, 0.5);
        QVERIFY(data.singleValue);
        QCOMPARE(data.minValue, 7.0);
        QCOMPARE(data.meanValue, 8.0);
    }

    void refusalsAreLogged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        Layout l;
        l.format = 3;
        file.write(waveBytes(l, 10));
        file.close();
        // The expected message has to be announced before the constructor runs, since the file is
        // read there. Qt Test also fails the function if the message never comes, which is what
        // makes this a check of the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not PCM")));
        WAVEreader reader(path);
        QCOMPARE(reader.getSamplesNo(), 0);
        // A folder is not a file.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("File not open")));
        WAVEreader folder(dir.path());
        QCOMPARE(folder.getSamplesNo(), 0);
    }

    void oddDepthsReadAsSilence()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("forty.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        Layout l;
        // 40 is a multiple of 8, so it passes the check that refuses 12 bits, and the byte rate of
        // 10000 is consistent with it. The 160 bytes written make 16 frames of 10 bytes, so the
        // times read below lie inside the file and the zeros come from the depth.
        l.bits = 40;
        l.byteRate = 40 * 1000 * 2 / 8;
        file.write(waveBytes(l, 40));
        file.close();
        WAVEreader reader(path);
        QVERIFY(reader.getSamplesNo() > 0);
        // A full scale of 0 marks a depth the reader cannot decode. Turning a value into a
        // fraction must not divide by it.
        QCOMPARE(reader.fullScale(), qint64(0));
        QCOMPARE(reader.valueF(0.005f, 0), 0.f);
        QCOMPARE(reader.maxValueF(0.f, 0.01f, -1), 0.f);
    }

    void bandPassKeepsTheBand()
    {
        // 500 Hz and 2000 Hz at 8000 Hz, half scale each: a 400-600 Hz band keeps the first.
        QTemporaryDir dir;
        const QString path = dir.filePath("tones.wav");
        const int rate = 8000;
        const int frames = 8192;
        QVector<qint16> left(frames), right(frames);
        for (int i = 0; i < frames; ++i) {
            const double t = double(i) / rate;
            // The two tones add up to at most 16000, which fits 16 bits without clipping.
            left[i] = qint16(8000 * std::sin(2 * M_PI * 500 * t) + 8000 * std::sin(2 * M_PI * 2000 * t));
            right[i] = qint16(-left[i]);
        }
        QVERIFY(writeStereo(path, rate, left, right));
        WAVEreader reader(path);
        QSignalSpy finished(&reader, &WAVEreader::filterFinished);
        reader.passBand(400, 600);
        // The report may come inside passBand or later, so both are allowed for; waiting after it
        // had come would only time out.
        QVERIFY(!finished.isEmpty() || finished.wait(60000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(reader.isFiltered());
        // Compare with the 500 Hz part alone, away from the ends of the signal.
        for (int i = 1000; i < 7000; i += 37) {
            const double expected = 8000 * std::sin(2 * M_PI * 500 * double(i) / rate);
            QVERIFY2(qAbs(reader.value(i, 0) - expected) < 400, qPrintable(QString::number(i)));
            // Channel 0 filtered replaces every channel.
            QCOMPARE(reader.value(i, 1), reader.value(i, 0));
        }
        reader.clearFilter();
        QVERIFY(!reader.isFiltered());
        // Clearing the filter brings the original samples back, so they must be kept while the
        // filtered ones are shown.
        QCOMPARE(reader.value(10, 0), int(left[10]));

        // A low limit above the high one gives silence.
        reader.passBand(600, 400);
        // The spy still holds the first report, so here the count has to reach 2; a test for an
        // empty spy would not wait at all.
        QVERIFY(finished.count() == 2 || finished.wait(60000));
        for (int i = 0; i < frames; i += 101)
            QCOMPARE(reader.value(i, 0), 0);
    }

    void abandonedFilterRuns()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("long.wav");
        QVector<qint16> samples(1 << 17);
        // i * 7 leaves the 16-bit range after sample 4681 and wraps round, which makes a sawtooth.
        // Sample 1000, compared below, is 7000.
        for (int i = 0; i < samples.size(); ++i)
            samples[i] = qint16(i * 7);
        QVERIFY(writeStereo(path, 44100, samples, samples));
        WAVEreader reader(path);
        QSignalSpy finished(&reader, &WAVEreader::filterFinished);
        // Cleared during the run: the run's result is not installed.
        reader.passBand(0, 100);
        reader.clearFilter();
        // The abandoned run's threads have ended: whatever they reported is already queued.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!reader.isFiltered());
        QCOMPARE(finished.count(), 0);
        // Started again during a run: only the second result arrives.
        reader.passBand(0, 100);
        // The band reaches from 0 to half the rate of 44100 Hz, so it keeps everything and the
        // samples must come back almost unchanged. The result of the first run, limited to 100 Hz,
        // would not pass for it.
        reader.passBand(0, 22050);
        QVERIFY(!finished.isEmpty() || finished.wait(60000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(finished.count(), 1);
        QVERIFY(qAbs(reader.value(1000, 0) - int(samples[1000])) < 4);
        // Destroyed during a run: nothing is left behind (the sanitizer watches).
        auto* doomed = new WAVEreader(path);
        doomed->passBand(0, 100);
        delete doomed;
    }

    void filteringNothingReportsNothing()
    {
        WAVEreader reader(QStringLiteral("/nonexistent/sound.wav"));
        QSignalSpy finished(&reader, &WAVEreader::filterFinished);
        // Without samples no run starts and no report is sent, so code that waits for
        // filterFinished must first know that the file has samples.
        reader.passBand(0, 1000);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!reader.isFiltered());
    }
};

NV_TEST_MAIN(TestWaveReader)
#include "tst_wavereader.moc"
