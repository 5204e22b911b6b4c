// The program's waveform strip: its geometry, the markers set and removed with the mouse,
// a file opened and closed, the busy cursor of the band-pass, and the picture.

#include "audio/wavereader.h"
#include "configuration/programs/programtesthelpers.h"
#include "configuration/programs/waveformtimeline.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using programtest::dataFile;

} // namespace

// Checks the waveform strip through its public interface and simulated mouse clicks. Each test
// gets a new view, 620 px wide with 10 px margins and a range of 0 to 60 s, which makes 10 px per
// second; the expected columns and times follow from that. Marker changes are observed both in the
// list and in the markersChanged signal, since a click without effect must not emit. The override
// cursor belongs to the whole application, so the band-pass test also checks that none is left
// behind.
class TestWaveformTimeline : public QObject
{
    Q_OBJECT

    std::unique_ptr<WaveformTimeline> m_view;

    void click(Qt::MouseButton button, int x)
    {
        // The height of 50 is the middle of the 100 px view; only the column matters to the marker
        // tests.
        QTest::mouseClick(m_view.get(), button, Qt::NoModifier, QPoint(x, 50));
    }

private slots:
    void init()
    {
        m_view.reset(new WaveformTimeline);
        // 620 px less two margins of 10 leaves 600 px for 60 s. Changing any of these numbers
        // shifts every column used in the marker rows.
        m_view->resize(620, 100);
        m_view->setMargins(10, 0, 10, 0);
        m_view->setRange(0, 60);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup() { m_view.reset(); }

    void geometry()
    {
        QCOMPARE(m_view->pixelsPerSecond(), 10.f);
        // The left margin comes first: 10 + 30 * 10 = 310, and second 0 lies at column 10, not 0.
        QCOMPARE(m_view->secToPos(30), 310);
        QCOMPARE(m_view->secToPos(0), 10);
        QCOMPARE(m_view->posToSec(QPoint(310, 0)), 30.f);
        // A reversed range is stored in order; the offset is its first argument.
        m_view->setRange(60, 0);
        QCOMPARE(m_view->offsetSec(), 60.f);
        // A size change starts the view at the range start.
        m_view->resize(600, 100);
        QCOMPARE(m_view->offsetSec(), 0.f);
        // 600 px less the margins leaves 580 px for the 60 s that the reversed range still covers.
        QCOMPARE(m_view->pixelsPerSecond(), float(580) / 60.f);
    }

    void noDivisionByAnEmptyRangeOrWidth()
    {
        // An empty range gives no usable scale, so the previous 10 px per second stays in force.
        // The same holds below for a width of zero, for margins wider than the view, and for an
        // explicit scale of 0.
        m_view->setRange(5, 5);
        QCOMPARE(m_view->pixelsPerSecond(), 10.f);
        m_view->resize(20, 100);  // no width between the margins
        QCOMPARE(m_view->pixelsPerSecond(), 10.f);
        m_view->setMargins(400, 0, 400, 0);
        QCOMPARE(m_view->pixelsPerSecond(), 10.f);
        m_view->setPixelsPerSecond(0);
        QCOMPARE(m_view->pixelsPerSecond(), 10.f);
        // Opened so that grab() has a waveform to paint while the margins of 400 + 400 px far
        // exceed the 20 px width.
        m_view->setWAVEfilename(dataFile("s16stereo.wav"));
        m_view->grab();  // paints without dividing by zero
    }

    void markerClicks_data()
    {
        QTest::addColumn<QList<float>>("markers");
        QTest::addColumn<float>("cursor");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<QList<float>>("after");
        QTest::addColumn<bool>("reported");
        // A click closer than 10 px to a marker adds nothing. At exactly 10 px, column 320, a new
        // one is set at (320 - 10) / 10 = 31 s.
        const QList<float> one{30.f};  // column 310
        QTest::newRow("5 px from a marker") << one << 1.f << int(Qt::LeftButton) << 315 << one << false;
        QTest::newRow("9 px from a marker") << one << 1.f << int(Qt::LeftButton) << 301 << one << false;
        QTest::newRow("10 px from a marker") << one << 1.f << int(Qt::LeftButton) << 320 << QList<float>{30.f, 31.f}
                                             << true;
        // The cursor at 45.5 s is at column 465. A click at 469 would be 45.9 s by itself but
        // snaps to the cursor, so the marker gets 45.5.
        QTest::newRow("4 px from the cursor") << one << 45.5f << int(Qt::LeftButton) << 469
                                              << QList<float>{30.f, 45.5f} << true;
        QTest::newRow("right click 12 px away") << one << 1.f << int(Qt::RightButton) << 322 << one << false;
        QTest::newRow("right click 9 px away") << one << 1.f << int(Qt::RightButton) << 319 << QList<float>{} << true;
        // The markers are at columns 310, 315 and 315. A click at 314 is 4 px from the first and 1
        // px from the others, and only one of the two equal markers is removed.
        QTest::newRow("right click takes the nearest")
            << QList<float>{30.f, 30.5f, 30.5f} << 1.f << int(Qt::RightButton) << 314 << QList<float>{30.f, 30.5f}
            << true;
    }

    void markerClicks()
    {
        QFETCH(QList<float>, markers);
        QFETCH(float, cursor);
        QFETCH(int, button);
        QFETCH(int, x);
        QFETCH(QList<float>, after);
        QFETCH(bool, reported);
        m_view->setMarkers(markers);
        m_view->setSecCursor(cursor);
        // Created after the markers are set, because setMarkers() emits the same signal and would
        // be counted.
        QSignalSpy changed(m_view.get(), &WaveformTimeline::markersChanged);
        click(Qt::MouseButton(button), x);
        QCOMPARE(m_view->getMarkers(), after);
        QCOMPARE(changed.count(), reported ? 1 : 0);
        if (reported)
            QCOMPARE(changed.first().first().value<QList<float>>(), after);
    }

    void markerListChanges()
    {
        QSignalSpy changed(m_view.get(), &WaveformTimeline::markersChanged);
        // Clearing an empty list is no change and stays silent, as does setting the same list a
        // second time below.
        m_view->clearMarkers();
        QCOMPARE(changed.count(), 0);
        m_view->setMarkers({1.f, 2.f});
        m_view->setMarkers({1.f, 2.f});
        QCOMPARE(changed.count(), 1);
        m_view->addMarker(3.f);
        QCOMPARE(m_view->getMarkers(), (QList<float>{1.f, 2.f, 3.f}));
        // Opening a file always reports an empty list, even when there were none.
        m_view->setWAVEfilename(dataFile("s16stereo.wav"));
        // One for the first setMarkers(), one for addMarker() and one for opening the file.
        QCOMPARE(changed.count(), 3);
        QVERIFY(m_view->getMarkers().isEmpty());
        m_view->setWAVEfilename(dataFile("s16stereo.wav"));
        QCOMPARE(changed.count(), 4);
    }

    void openingAndClosingAFile()
    {
        m_view->setWAVEfilename(dataFile("s16stereo.wav"));
        QVERIFY(m_view->reader());
        QCOMPARE(m_view->reader()->getSamplesNo(), 1002);
        QCOMPARE(m_view->minimumHeight(), WaveformTimeline::bandHeight);
        QCOMPARE(m_view->maximumHeight(), WaveformTimeline::bandHeight);
        // A file that cannot be opened drops the previous reader and lifts the fixed height, so
        // reader() has to be checked for null after a failure.
        m_view->setWAVEfilename(QStringLiteral("/nonexistent/sound.wav"));
        QVERIFY(!m_view->reader());
        QCOMPARE(m_view->minimumHeight(), 0);
        // Not a WAVE file: a reader without samples.
        QTemporaryDir dir;
        QFile text(dir.filePath("notes.wav"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just words");
        // Closing flushes the text to disk before the view reads the file.
        text.close();
        // Has to be announced before the file is opened. It also acts as a check, since the test
        // fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not RIFF")));
        m_view->setWAVEfilename(text.fileName());
        QVERIFY(m_view->reader());
        QCOMPARE(m_view->reader()->getSamplesNo(), 0);
    }

    void busyCursorOncePerRun()
    {
        // A cursor left over from elsewhere would make the later checks meaningless, so none may
        // be set at the start.
        QVERIFY(!QApplication::overrideCursor());
        // A file without samples: nothing to wait for, the cursor comes back at once.
        QTemporaryDir dir;
        QFile empty(dir.filePath("empty.wav"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not RIFF")));
        m_view->setWAVEfilename(empty.fileName());
        m_view->passBand(100, 200);
        QVERIFY(!QApplication::overrideCursor());

        // Two runs back to back: one busy cursor, restored once the second ends.
        m_view->setWAVEfilename(dataFile("s16stereo.wav"));
        // Attached after opening, because the reader depends on the file, and before the runs, so
        // that no finish signal is missed.
        QSignalSpy filtered(m_view->reader(), &WAVEreader::filterFinished);
        m_view->passBand(0, 100);
        m_view->passBand(0, 200);
        // wait() looks only for a further signal, so the spy is checked first in case one has
        // already arrived. Otherwise the limit is 60 s.
        QVERIFY(!filtered.isEmpty() || filtered.wait(60000));
        QVERIFY(!QApplication::overrideCursor());
        // Cleared during a run: restored too.
        m_view->passBand(0, 300);
        // Called without returning to the event loop, so the cursor has to be restored by the time
        // clearFilter() returns.
        m_view->clearFilter();
        QVERIFY(!QApplication::overrideCursor());
    }
};

NV_TEST_MAIN(TestWaveformTimeline)
#include "tst_waveformtimeline.moc"
