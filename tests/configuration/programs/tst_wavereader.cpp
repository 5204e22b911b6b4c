// The WAVE reader on a good file and on malformed ones, and the span summaries the show's
// sound track draws.

#include "support/testenv.h"

#include "configuration/programs/wavereader.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Describes one WAVE file for waveBytes, which turns it into bytes that a test writes to a
// temporary file and hands to WAVEreader. The defaults agree with each other and give a file the
// reader accepts, so a test changes one field to spoil one thing. Nothing is recomputed: a changed
// bits or channels leaves byteRate at 4000.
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
    // The samples are built first because their size goes into the data chunk header ahead of
    // them. 500 frames of two 2-byte samples make 2000 bytes. The ramp holds up to frame 327,
    // since 32800 at frame 328 no longer fits a qint16.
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
    // Chunk names go out raw, as the stream operator would put a length before the text. Exactly 4
    // bytes are read, so riff and wave must hold at least that many.
    out.writeRawData(l.riff.constData(), 4);
    out << quint32(0);
    out.writeRawData(l.wave.constData(), 4);
    out.writeRawData("LIST", 4);  // a chunk to skip
    out << quint32(2) << quint16(0);
    out.writeRawData("fmt ", 4);
    // The fields from format to bits take 16 bytes whatever fmtSize claims, and the 4 is the size
    // of one stereo 16-bit frame.
    out << l.fmtSize << l.format << l.channels << l.rate << l.byteRate << quint16(4) << l.bits;
    if (l.data) {
        out.writeRawData("data", 4);
        out << (l.declaredData ? l.declaredData : quint32(samples.size()));
        out.writeRawData(samples.constData(), samples.size());
    }
    return bytes;
}

} // namespace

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
        // Closing flushes the bytes to disk before the reader opens the same path.
        file.close();
        WAVEreader reader(path);
        QVERIFY2(reader.errorString().isEmpty(), qPrintable(reader.errorString()));
        QCOMPARE(reader.getSamplesNo(), 500);
        QCOMPARE(reader.getChannelsNo(), 2);
        // 500 frames at 1000 per second last 0.5 s, and by the same rate 0.25 s is frame 250.
        QCOMPARE(reader.getLength(), 0.5f);
        QCOMPARE(reader.sample(0.25), 250);
        QCOMPARE(reader.value(3, 0), 300);
        QCOMPARE(reader.value(3, 1), -300);
        QCOMPARE(reader.sampleValueF(3, 0), 300.0 / 32768);
        QCOMPARE(reader.sampleValueF(3, -1), 0.0);
        // Frames run from 0 to 499, so 500 and -1 lie just outside and read as 0.
        QCOMPARE(reader.value(500, 0), 0);
        QCOMPARE(reader.value(-1, 0), 0);

        WaveformAudioData data;
        QVERIFY(reader.calculatePlotData(&data, 0.1f, 0.3f, 0));
        QVERIFY(data.singleValue);  // all probes at or above 0
        // The span ends at 0.3 s, frame 300, where the left channel holds 300 x 100.
        QCOMPARE(data.maxValue, 30000.0 / 32768);
        // A span that ends before it starts is refused. The same data object is passed again, so
        // the 0 below shows that the old maximum was cleared.
        QVERIFY(!reader.calculatePlotData(&data, 0.3f, 0.1f, 0));
        QCOMPARE(data.maxValue, 0.0);
    }

    void refusesMalformedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("samples");
        // The layout goes back to its defaults before each new change, so no row inherits the
        // fault of the one above.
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
        // Zero channels contradict the byte rate of 4000 too, so this row also fixes the order of
        // the checks: the channel count is reported first. The 12-bit row does the same for the
        // sample size.
        QTest::newRow("no channels") << waveBytes(l, 10) << "Invalid channels number" << 0;
        l = Layout();
        l.bits = 12;
        QTest::newRow("12 bits") << waveBytes(l, 10) << "Invalid bits per sample" << 0;
        l = Layout();
        l.byteRate = 1234;
        QTest::newRow("byte rate") << waveBytes(l, 10) << "Invalid byte rate" << 0;
        l = Layout();
        l.data = false;
        QTest::newRow("no data") << waveBytes(l, 10) << "Data not found" << 0;
        l = Layout();
        l.declaredData = 1000000;
        // Ten frames are only 40 bytes. The reader accepts the file and counts the frames present,
        // not the size declared.
        QTest::newRow("data past the end") << waveBytes(l, 10) << QString() << 10;
        // The RIFF header takes 12 bytes and the LIST chunk 10, so 20 bytes end inside LIST,
        // before any fmt chunk.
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
        // A plot succeeds only for the row that has samples. There 0.005 s is frame 5, inside the
        // ten frames written.
        QCOMPARE(reader.calculatePlotData(&data, 0, 0.005f, -1), samples > 0);
    }

    void aMissingFileHasNoSamples()
    {
        WAVEreader reader(QStringLiteral("/nonexistent/sound.wav"));
        QCOMPARE(reader.errorString(), QStringLiteral("File not open"));
        QCOMPARE(reader.getLength(), 0.f);
    }
};

QTEST_MAIN(TestWaveReader)
#include "tst_wavereader.moc"
