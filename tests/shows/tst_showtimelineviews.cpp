// The show editor's geometry (ruler, layer rows, table range, overview strip), the drag
// data of show elements, and the preview's tick with a manual clock.

#include "support/testenv.h"

#include "core/clock.h"
#include "core/recordingaudioplayer.h"
#include "model/movielayer.h"
#include "model/movielayerslist.h"
#include "model/moviescene.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "shows/movieaxis.h"
#include "shows/movielayerstablewidget.h"
#include "shows/movielayerwidget.h"
#include "shows/movietimelinepreviewwidget.h"
#include "shows/movietimelinewidget.h"
#include "shows/moviewaveformtimeline.h"
#include "support/projectfixture.h"
#include "showtesthelpers.h"
#include "support/testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QSignalSpy>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

namespace {

// Checks the pixel and time arithmetic of the show widgets with round numbers, the bytes of
// dragged elements, and playback driven by hand. Most tests set a size and a range, then compare
// positions, labels or limits. A range of at least 20 ms is a rule shared by ruler, table and
// overview strip. sceneElement makes an element from a null scene, without fades, so the row test
// needs no project. Only the preview test replaces the global clock and audio player factory, and
// it has to take both out again at its end.
QSharedPointer<MovieScene> sceneElement(int begin, int length)
{
    auto element = QSharedPointer<MovieScene>::create(QSharedPointer<ProjectScene>());
    element->setTimeParams(MovieTime(begin), MovieTime(0), MovieTime(length), MovieTime(0));
    return element;
}

} // namespace

class TestShowTimelineViews : public QObject
{
    Q_OBJECT

private slots:
    // One pixel is 60000 / 600 = 100 ms, so ten seconds are 100 pixels. Full minutes have level 1
    // and must not come a second time as seconds; time 0 gets no tick.
    void rulerTicksOnSixHundredPixelsOverOneMinute()
    {
        MovieAxis axis;
        axis.resize(600, 25);
        axis.setRange(MovieTime(0), MovieTime(60000));
        QList<QPair<int, QString>> seconds;
        QList<QPair<int, QString>> minutes;
        for (const MovieAxis::Tick& tick : axis.ticks()) {
            QVERIFY2(tick.level == 1 || tick.level == 2, qPrintable(QString::number(tick.level)));
            (tick.level == 2 ? seconds : minutes).append({tick.x, tick.label});
        }
        const QList<QPair<int, QString>> expectedSeconds = {
            {100, "10"}, {200, "20"}, {300, "30"}, {400, "40"}, {500, "50"}};
        QCOMPARE(seconds, expectedSeconds);
        // The tick at 60 s sits at x = 600, one past the last pixel column, so the end of the
        // range counts as part of it.
        QCOMPARE(minutes, (QList<QPair<int, QString>>{{600, "1"}}));
    }

    // Half seconds are labelled with their milliseconds, not with a digit that repeats
    // the next second, and the labels at the ends stay inside the ruler.
    void rulerLabelsHalfSecondsAndKeepsEndLabelsWhole()
    {
        MovieAxis axis;
        axis.resize(600, 25);
        // 3000 ms on 600 pixels is 5 ms a pixel: a tick every 500 ms, 100 pixels apart, from 3500
        // at x = 0 to 6500 at x = 600.
        axis.setRange(MovieTime(3500), MovieTime(6500));
        QStringList labels;
        QList<MovieAxis::Tick> ticks = axis.ticks();
        // The test compares labels from left to right and does not rely on the order in which
        // ticks() returns them.
        std::sort(ticks.begin(), ticks.end(),
                  [](const MovieAxis::Tick& a, const MovieAxis::Tick& b) { return a.x < b.x; });
        for (const MovieAxis::Tick& tick : qAsConst(ticks))
            labels << tick.label;
        QCOMPARE(labels, QStringList({"500", "4", "500", "5", "500", "6", "500"}));
        QCOMPARE(ticks.first().x, 0);
        for (const MovieAxis::Tick& tick : qAsConst(ticks)) {
            // A label centred on its tick would stick out by half its width at x = 0 and x = 600,
            // so its box has to be pushed inwards there.
            const QRect box = axis.labelRect(tick.label, tick.x, 6, axis.font());
            QVERIFY2(box.left() >= 0 && box.right() < axis.width(), qPrintable(tick.label));
        }
        // A longer label with a minus sign at the left edge has to start exactly at 0.
        axis.setRange(MovieTime(-300), MovieTime(300));
        const QRect zero = axis.labelRect(QStringLiteral("-300"), 0, 6, axis.font());
        QCOMPARE(zero.left(), 0);
    }

    void rulerLabelsNegativeTimesAndZoomStopsAtTwentyMs()
    {
        MovieAxis axis;
        axis.resize(600, 25);
        axis.setRange(MovieTime(-30000), MovieTime(30000));
        bool negative = false;
        for (const MovieAxis::Tick& tick : axis.ticks())
            negative = negative || tick.label.startsWith(QLatin1Char('-'));
        QVERIFY(negative);

        // The range is already at the minimum, so one notch of zooming in with Ctrl held must
        // leave its length alone.
        axis.setRange(MovieTime(0), MovieTime(20));
        QWheelEvent in(QPointF(300, 10), QPointF(axis.mapToGlobal(QPoint(300, 10))), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&axis, &in);
        QCOMPARE(axis.end().ms() - axis.begin().ms(), 20);
        // Both ends of a range never come closer than 20 ms, also one at a time.
        axis.setEnd(MovieTime(5));
        // 5 would leave a range of 5 ms; the begin stays at 0 and the end becomes 0 + 20.
        QCOMPARE(axis.end().ms(), 20);
    }

    void layerRowMapsTimeAndFitsTemporaryElements()
    {
        auto layer = QSharedPointer<MovieLayer>::create(0);
        layer->addElement(sceneElement(2000, 1000));
        MovieLayerWidget row(QSharedPointer<ProjectMovie>(), layer);
        row.resize(200, 30);
        // 20000 ms on 200 pixels make 100 ms a pixel, so 10000 ms is x = 100 and x = 150 is 15000
        // ms.
        row.setRange(MovieTime(0), MovieTime(20000));
        QCOMPARE(row.posAtMsecs(10000), 100);
        QCOMPARE(row.msecsAtPoint(150), 15000);
        // The vertical axis is flipped and scaled to 0 .. 1: the top pixel row gives 1, the bottom
        // of the 30 pixels gives 0.
        QCOMPARE(row.mapToView(QPointF(0, 0), row.rect()).y(), 1.0);
        QCOMPARE(row.mapToView(QPointF(0, 30), row.rect()).y(), 0.0);

        auto temporary = QSharedPointer<QList<QSharedPointer<AbstractMovieElement>>>::create();
        temporary->append(sceneElement(0, 1000));
        row.setTmpElementsPtr(temporary);
        // The layer is taken from 2000 to 3000. Shifted by 1000 the temporary element covers 1000
        // .. 2000 and only touches it, which is allowed; shifted by 1500 it ends at 2500 and
        // overlaps.
        row.setTmpElementsPtrTime(1000);
        QVERIFY(row.canAddTmpElements());
        row.setTmpElementsPtrTime(1500);
        QVERIFY(!row.canAddTmpElements());
        // Real elements obey the same rule: 2500 .. 2600 lies inside the existing one, so the call
        // returns false and the layer keeps its single element.
        QVERIFY(!row.addElements({sceneElement(2500, 100)}, 0));
        QCOMPARE(layer->elementsCount(), 1);
    }

    void tableKeepsTwentyMsAndZoomsAroundThePointer()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*project);
        QUndoStack stack;
        MovieLayersTableWidget table;
        table.setProject(project.get());
        table.setUndoStack(&stack);
        table.resize(600, 300);
        table.setMovie(showtest::fixtureShow(*project));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        table.setRange(MovieTime(500), MovieTime(600));
        // A range of 10 ms is too short. The table does not go to 1000 but keeps its begin of 500
        // and ends 20 ms after it.
        table.setRange(MovieTime(1000), MovieTime(1010));
        QCOMPARE(table.begin().ms(), 500);
        QCOMPARE(table.end().ms(), 520);
        // One end alone never brings the range under 20 ms either.
        table.setEnd(MovieTime(505));
        QCOMPARE(table.end().ms(), 520);
        // 519 would leave 1 ms before the end at 520, so the begin is held at 520 - 20 = 500.
        table.setBegin(MovieTime(519));
        QCOMPARE(table.begin().ms(), 500);

        table.setRange(MovieTime(0), MovieTime(10000));
        // With the pointer in the middle, both ends move by the same amount. One notch shortens
        // 10000 ms by 5 percent to 9500, which takes 250 off each side.
        const QPointF middle(table.viewport()->width() / 2.0, 10);
        QWheelEvent in(middle, QPointF(table.viewport()->mapToGlobal(middle.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
        // Mouse and wheel events of a scroll area arrive at its viewport, so the event goes there
        // and not to the table.
        QApplication::sendEvent(table.viewport(), &in);
        QCOMPARE(table.begin().ms(), 250);
        QCOMPARE(table.end().ms(), 9750);
    }

    // Row 0 is the top layer and carries the highest number; the last row is layer 0 and is
    // labelled 1.
    void tableHeadersCountFromTheBottom()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        auto show = QSharedPointer<ProjectMovie>::create(project->getDriverType(), false);
        show->setLayers(QSharedPointer<MovieLayersList>::create(3));
        project->addProjectMovie(show);
        MovieLayersTableWidget table;
        table.setMovie(show);
        const auto headers = [&table] {
            QStringList texts;
            for (int row = 0; row < table.rowCount(); ++row)
                texts.append(table.verticalHeaderItem(row)->text());
            return texts;
        };
        QCOMPARE(headers(), (QStringList{"3", "2", "1"}));
        QCOMPARE(table.getMovieLayerFromRow(2), show->layer(0));

        QSignalSpy inserted(&table, &MovieLayersTableWidget::layerInserted);
        // With the new layer the show has 4 layers. Layer index 1 is therefore row 4 - 1 - 1 = 2,
        // and the signal carries that row, not the layer index.
        show->layers()->insertLayer(QSharedPointer<MovieLayer>::create(-1), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(0).toInt(), 2);
        // Headers above the new row have to be numbered anew, not just the inserted one.
        QCOMPARE(headers(), (QStringList{"4", "3", "2", "1"}));
    }

    void overviewKeepsTwentyMsAtTheDraggedEdge()
    {
        MovieTimelinePreviewWidget strip;
        QCOMPARE(strip.begin().ms(), 0);
        // A new strip starts with a range of 10 ms, shorter than the 20 ms that setRange keeps.
        QCOMPARE(strip.end().ms(), 10);
        strip.setRange(MovieTime(1000), MovieTime(5000));
        // The begin edge dragged past the end: 20 ms ending at the end.
        strip.setRange(MovieTime(7000), MovieTime(5000));
        QCOMPARE(strip.begin().ms(), 4980);
        QCOMPARE(strip.end().ms(), 5000);
        // The end edge dragged before the begin: 20 ms starting at the begin.
        strip.setRange(MovieTime(4980), MovieTime(100));
        QCOMPARE(strip.begin().ms(), 4980);
        QCOMPARE(strip.end().ms(), 5000);
    }

    void overviewOfAnEmptyShowHitsNothing()
    {
        MovieTimelinePreviewWidget strip;
        strip.resize(400, 22);
        strip.setRange(MovieTime(0), MovieTime(1000));
        QCOMPARE(strip.duration().ms(), 0);
        // With a length of 0 no time can be mapped to a pixel, so neither edge may be offered for
        // dragging, not even at x = 0.
        for (int x : {0, 2, 200, 399})
            QCOMPARE(strip.zoneAt(x), MovieTimelinePreviewWidget::NoEditingAction);
        // 4000 ms on 400 pixels make 10 ms a pixel. The range 0 .. 1000 covers x = 0 to 100: its
        // edges change begin and end, the inside moves it, and 300 lies outside.
        strip.setDuration(MovieTime(4000));
        QCOMPARE(strip.zoneAt(0), MovieTimelinePreviewWidget::BeginChangingAction);
        QCOMPARE(strip.zoneAt(50), MovieTimelinePreviewWidget::MovingAction);
        QCOMPARE(strip.zoneAt(100), MovieTimelinePreviewWidget::EndChangingAction);
        QCOMPARE(strip.zoneAt(300), MovieTimelinePreviewWidget::NoEditingAction);
        QImage image(strip.size(), QImage::Format_ARGB32);
        strip.setDuration(MovieTime(0));
        strip.render(&image);  // draws only its frame, without dividing by the length
    }

    void movieElementsFormatHoldsRowAndTimeBigEndian()
    {
        NvMimeData data;
        data.setMovieElements({}, 2, 10000);
        // 10000 is 0x2710, written after the row as four bytes with the highest first. The
        // explicit length of 8 is needed because the data contains zero bytes, at which a plain C
        // string would end.
        const QByteArray expected("\x00\x00\x00\x02"   // source row 2
                                  "\x00\x00\x27\x10",  // source time 10000 ms
                                  8);
        QCOMPARE(data.data(QStringLiteral("MovieElements")), expected);
        int row = 0;
        int time = 0;
        QVERIFY(data.getMovieElementsData(&row, &time));
        QCOMPARE(row, 2);
        QCOMPARE(time, 10000);

        NvMimeData negative;
        negative.setMovieElements({}, 0, -5);
        // Negative times are stored in two's complement: -5 is 0xfffffffb.
        QCOMPARE(negative.data(QStringLiteral("MovieElements")), QByteArray("\x00\x00\x00\x00\xff\xff\xff\xfb", 8));
        // A null pointer is allowed for a value the caller does not need; the time is still read.
        QVERIFY(negative.getMovieElementsData(nullptr, &time));
        QCOMPARE(time, -5);

        NvMimeData shortData;
        // Three bytes are less than one number, so reading has to report failure instead of
        // returning half a value.
        shortData.setData(QStringLiteral("MovieElements"), QByteArray("\x00\x00\x00", 3));
        QVERIFY(!shortData.getMovieElementsData(&row, &time));
    }

    void listItemsBecomeElementsEndToEnd()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*project);
        NvMimeData scenes;
        scenes.setScenes({project->getProjectSceneAt(0), project->getProjectSceneAt(1), project->getProjectSceneAt(2)});
        const NvMimeData::MovieElementMap map = scenes.getMovieElements();
        // Items from a list have no rows of their own, so they all share the one key 0.
        QCOMPARE(map.keys(), QList<int>{0});
        const auto elements = *map.value(0);
        QCOMPARE(elements.size(), 3);
        // The chain starts at 0; the time of the drop is not known yet when the data is made.
        QCOMPARE(elements.at(0)->begin().ms(), 0);
        QCOMPARE(elements.at(1)->begin(), elements.at(0)->end());
        QCOMPARE(elements.at(2)->begin(), elements.at(1)->end());

        // Only stream shows make elements; without one the format is not set.
        NvMimeData shows;
        shows.setMovies({showtest::fixtureShow(*project)});
        QVERIFY(!shows.hasFormat(QStringLiteral("MovieElements")));
        NvMimeData streams;
        streams.setMovies({project->getProjectMovieAt(0), showtest::fixtureShow(*project)});
        // Of the two shows only the stream one becomes an element; the other is skipped without
        // spoiling the drag.
        QCOMPARE(streams.getMovieElements().value(0)->size(), 1);
    }

    void previewTicksWithTheMonotonicClock()
    {
        // Clock and player factory are installed before the editor exists, so that it gets its
        // player from the recording factory and its time from the manual clock.
        auto* clock = new ManualClock;
        Clock::install(clock);
        auto* players = new RecordingAudioPlayerFactory;
        AudioPlayerFactory::install(players);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*project);
        QSharedPointer<ProjectMovie> show = showtest::fixtureShow(*project);
        show->setLengthMs(10000);
        show->setLoopMovie(true);
        QTemporaryDir folder;
        const QString wave = folder.filePath(QStringLiteral("tone.wav"));
        QVERIFY(showtest::writeWave(wave, 9));
        show->setAudioFileName(wave);
        {
            MovieTimelineWidget editor;
            editor.setProject(project.get());
            editor.setPreviewScene(project->previewScene());
            editor.setMovie(show);
            // The editor's player is the one created most recently, so it is fetched only after
            // the show with its sound has been set.
            RecordingAudioPlayer* audio = players->players().last();
            // Matches the 9 seconds of the generated wave. The sound is thus 1000 ms shorter than
            // the show.
            audio->setReportedDuration(9000);

            editor.speedBox()->setCurrentIndex(editor.speedBox()->findText(QStringLiteral("x 2")));
            QCOMPARE(audio->playbackRate(), 2.0);
            editor.play();
            clock->advance(30);
            // The test calls the tick by its name instead of waiting for a timer. The call fails
            // if no such slot exists. At double speed 30 ms on the clock become 60 ms in the show.
            QVERIFY(QMetaObject::invokeMethod(&editor, "timeout"));
            QCOMPARE(editor.cursor().ms(), 60);
            QCOMPARE(editor.layersWidget()->cursor().ms(), 60);

            // A looping show wraps and takes its sound along.
            editor.speedBox()->setCurrentIndex(editor.speedBox()->findText(QStringLiteral("x 1")));
            editor.pause();
            editor.layersWidget()->setCursor(MovieTime(9990));
            editor.play();
            // Near 9990 ms the 9 second sound is over, so the player is stopped by hand. The wrap
            // then has to start it again, and clearing the calls makes sure that the position
            // found below comes from the wrap.
            audio->stop();
            audio->clearCalls();
            clock->advance(30);
            QVERIFY(QMetaObject::invokeMethod(&editor, "timeout"));
            // 9990 + 30 = 10020 passes the length of 10000, so 20 ms are left over into the next
            // round, and the sound is sent to the same time.
            QCOMPARE(editor.cursor().ms(), 20);
            QVERIFY2(audio->calls().contains(QStringLiteral("position 20")), qPrintable(audio->calls().join(", ")));
            QVERIFY(audio->isPlaying());

            // A show that does not loop stops at its end, back at 0.
            show->setLoopMovie(false);
            editor.layersWidget()->setCursor(MovieTime(9990));
            clock->advance(30);
            QVERIFY(QMetaObject::invokeMethod(&editor, "timeout"));
            QCOMPARE(editor.state(), AudioPlayer::StoppedState);
            QCOMPARE(editor.cursor().ms(), 0);
            QCOMPARE(audio->position(), 0);
        }
        AudioPlayerFactory::install(nullptr);
        Clock::install(nullptr);
    }

    void soundTrackDrawsTheEnvelopeOnlyOverTheSound()
    {
        QTemporaryDir folder;
        const QString wave = folder.filePath(QStringLiteral("tone.wav"));
        QVERIFY(showtest::writeWave(wave, 9));
        MovieWaveformTimeline track;
        track.resize(1000, 40);
        // 10 s on 1000 columns, 1 s of it before the show: 80 samples a column.
        track.setRange(MovieTime(-1000), MovieTime(9000));
        track.setWaveFile(wave);
        // 72000 samples for 9 seconds are 8000 a second, so a column of 10 ms spans 80 samples.
        QCOMPARE(track.reader()->getSamplesNo(), 72000);
        // Column 50 stands for -1000 + 500 = -500 ms, before the sound begins, and has to stay
        // flat.
        QCOMPARE(track.envelope().at(50).maxValue, 0.0);
        // Column 500 is at 4000 ms, inside the tone. It sums up many samples, hence a range from
        // minimum to maximum and no single value.
        const WaveformAudioData& column = track.envelope().at(500);
        QVERIFY(!column.singleValue);
        QVERIFY(column.maxValue > 0.5);
        QVERIFY(column.minValue < -0.5);
        // A signed mean of an evenly swinging tone would be close to 0; a value above 0.3 fits a
        // mean of magnitudes.
        QVERIFY(column.meanValue > 0.3 && column.meanValue < column.maxValue);

        QTest::mouseClick(&track, Qt::RightButton, Qt::NoModifier, QPoint(600, 20));
        // A right click sets the cursor: 600 columns of 10 ms from -1000 give 5000 ms.
        QCOMPARE(track.cursor().ms(), 5000);
    }

    void streamShowsHideTheLayerActionsAndTheSpeedStays()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*project);
        MovieTimelineWidget editor;
        editor.setProject(project.get());
        // Chosen before a show is set, so the checks further down prove that two changes of show
        // leave the speed alone.
        editor.speedBox()->setCurrentIndex(1);
        editor.setMovie(project->getProjectMovieAt(0));
        QVERIFY(!editor.action(MovieTimelineWidget::AddLayer)->isVisible());
        QVERIFY(!editor.action(MovieTimelineWidget::RemoveLayers)->isVisible());
        editor.setMovie(showtest::fixtureShow(*project));
        QVERIFY(editor.action(MovieTimelineWidget::AddLayer)->isVisible());
        QCOMPARE(editor.speedBox()->currentIndex(), 1);
        QCOMPARE(editor.playerSpeed(), 0.5);
        // The fixture's sound file does not exist: the sound row goes, the name stays.
        QVERIFY(!editor.action(MovieTimelineWidget::RemoveSound)->isVisible());
        QCOMPARE(showtest::fixtureShow(*project)->getAudioFileName(), QStringLiteral("music.mp3"));
    }
};

NV_TEST_MAIN(TestShowTimelineViews)
#include "tst_showtimelineviews.moc"
