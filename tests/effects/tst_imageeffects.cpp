// Pictures over the plan: the image matrix worker (columns of a picture, programs, shows
// from animation frames), the image and GIF effect's preview, and the still-image
// effect's values.

#include "core/clock.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/effecttesthelpers.h"
#include "effects/gifeffect.h"
#include "effects/imageeffect.h"
#include "effects/matrixeffect.h"
#include "effects/picturetesthelpers.h"
#include "model/programstep.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace effecttest;

// Maps a small picture onto elements of a plan and checks which pixel reaches which channel by
// three routes: a matrix worker that writes programs and shows into a project, a preview effect
// for stills and animations, and a still-image effect. The expected numbers rest on one picture,
// four columns with red 10, 20, 30, 40 and two rows with green 100 and 200, or on tiny GIFs
// written on the spot. init() runs before every data row as well, so no row depends on another.
class TestImageEffects : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        Clock::install(new ManualClock);
        m_prompts = ScriptedPrompts::install();
    }
    void cleanup() { Clock::install(nullptr); }

    // The rectangle is 100 wide and 10 high, so a pixel covers 25 by 5: 24.9 / 25 is cut to column
    // 0, and 25.0 is the first position of column 1.
    void pictureColumns_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::newRow("24.9 in column 0") << 24.9 << 0.0 << 10 << 100;
        QTest::newRow("25 in column 1") << 25.0 << 0.0 << 20 << 100;
        QTest::newRow("99.9 in column 3") << 99.9 << 0.0 << 40 << 100;
        // 100 / 25 is 4, one past the last column 3. The edge still belongs to the rectangle, so
        // the index is held at 3.
        QTest::newRow("right edge in the last column") << 100.0 << 0.0 << 40 << 100;
        QTest::newRow("bottom edge in the last row") << 50.0 << 10.0 << 30 << 200;
    }

    void pictureColumns()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, red);
        QFETCH(int, green);
        auto project = effecttest::emptyProject();
        const auto element = effecttest::addElement(*project, QPointF(x, y), kTypes, 0, 1);
        QUndoStack stack;
        auto worker = MatrixEffect::fromImage(writeColumnsPng(m_dir), false);
        QCOMPARE(worker->steps().size(), 1);
        worker->setUndoStack(&stack);
        worker->setProject(project.get());
        worker->setRect(QRectF(0, 0, 100, 10));
        const int programs = project->getProjectProgramsCount();
        worker->createProgram(QStringLiteral("Picture"));
        // Whatever the call adds goes on the stack as one command, so one undo is enough.
        QCOMPARE(stack.count(), 1);
        const auto program = project->getProjectProgramAt(programs);
        QCOMPARE(program->getStepCount(), 1);
        QCOMPARE(program->getStep(0)->getStepTime(), QTime(0, 0, 0, 100));
        const auto scene = program->getStep(0)->getProjectScene();
        QCOMPARE(scene->getName(), QStringLiteral("Picture - step 1"));
        // qGray weighs red, green and blue 11 : 16 : 5 out of 32, so red 10 with green 100 gives
        // (110 + 1600) / 32 = 53.
        const int grey = qGray(qRgb(red, green, 0));
        // Red, green, the whites and brightness take the picture; dimmer, amber and switch nothing.
        QCOMPARE(effecttest::values(element, scene), (QList<int>{red, green, grey, grey, 0, 0, 0}));
    }

    // Delays are in hundredths of a second, as GIF stores them, and a show frame lasts 20 ms. 250
    // ms need 12.5 frames, rounded up to 13. Frames 5 to 9 start at 100 to 180 ms and so show step
    // 1.
    void animationFramesMakeAShow_data()
    {
        QTest::addColumn<QList<int>>("delays");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QList<int>>("stepOfFrame");
        QTest::newRow("100, 100, 50 ms") << QList<int>{10, 10, 5} << 13
                                         << QList<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2};
        QTest::newRow("1500 ms") << QList<int>{150} << 75 << QVector<int>(75, 0).toList();
    }

    void animationFramesMakeAShow()
    {
        QFETCH(QList<int>, delays);
        QFETCH(int, frames);
        QFETCH(QList<int>, stepOfFrame);
        // Frame k is all red, green or blue in turn.
        QList<QPair<QList<int>, int>> content;
        // Four equal pixels make a 2 x 2 frame, so the element's place cannot influence the
        // result. Red is lit for k = 0, 3, 6 and dark in between, which the frame check below
        // relies on.
        for (int k = 0; k < delays.size(); ++k)
            content.append({QVector<int>(4, 1 + k % 3).toList(), delays.at(k)});
        const QString path = writeFile(m_dir, QStringLiteral("frames.gif"), gif(content));
        auto project = effecttest::emptyProject();
        const auto element = effecttest::addElement(*project, QPointF(1, 1), {ChannelItem::ColorRed,
                                                                              ChannelItem::ColorGreen}, 0, 1);
        QUndoStack stack;
        auto worker = MatrixEffect::fromGif(path, false);
        QCOMPARE(worker->steps().size(), delays.size());
        for (int k = 0; k < delays.size(); ++k)
            QCOMPARE(worker->steps().at(k).stepTime, QTime(0, 0).addMSecs(delays.at(k) * 10));
        worker->setUndoStack(&stack);
        worker->setProject(project.get());
        worker->setRect(QRectF(0, 0, 2, 2));
        // Taken after the element is placed and before the show is made, so the comparison at the
        // end concerns the show alone.
        const QStringList before = ProjectSnapshot::take(*project);
        const int shows = project->getProjectMoviesCount();
        worker->createMovie(QStringLiteral("Frames"));
        QCOMPARE(project->getProjectMoviesCount(), shows + 1);
        const auto show = project->getProjectMovieAt(shows);
        QCOMPARE(show->streamFramesCount(), frames);
        const int redAddress = element->getChannelAt(0)->getAddress();
        for (int f = 0; f < frames; ++f) {
            const int step = stepOfFrame.at(f);
            const unsigned char* values = show->streamFrame(f)->getArray((unsigned char)0);
            QVERIFY(values);
            QCOMPARE(int(values[redAddress]), step % 3 == 0 ? 255 : 0);
        }
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void gifPreview()
    {
        const QString path = writeFile(m_dir, QStringLiteral("preview.gif"),
                                       gif({{{1, 2, 3, 0}, 10}, {{2, 2, 2, 2}, 10}, {{3, 3, 3, 3}, 5}}));
        GifEffect effect;
        QVERIFY(effect.loadFile(path));
        QCOMPARE(effect.imageType(), GifEffect::DynamicImage);
        QCOMPARE(effect.getLength(), 0.25f);
        QCOMPARE(effect.recommendedSteps(), 3);
        // Frame 0 at 0 s: red, green / blue, black; truncated like saved content.
        QCOMPARE(effect.getValue(0.49f, 0.0f, 0.0f, ChannelItem::ColorRed), 255);
        // 0.5 * 2 is exactly 1, the second column, whereas 0.49 * 2 = 0.98 is cut to 0. Rounding
        // would put both in the green column.
        QCOMPARE(effect.getValue(0.5f, 0.0f, 0.0f, ChannelItem::ColorGreen), 255);
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::Dimmer), 0);
        QCOMPARE(effect.getValue(0.0f, 1.0f, 0.0f, ChannelItem::ColorBlue), 255);
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.0f, ChannelItem::Switch), 0);
        // The preview lights a dimmer with the pixel's grey, here 255 * 11 / 32 = 87, unlike the
        // worker's programs, where a dimmer stays 0.
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.0f, ChannelItem::Dimmer), qGray(qRgb(255, 0, 0)));
        // Frame 1 at 0.1 s, and the last frame at the very end.
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.1f, ChannelItem::ColorGreen), 255);
        // The end of the animation holds the last frame; starting over would read the red pixel of
        // frame 0 and give blue 0.
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.25f, ChannelItem::ColorBlue), 255);

        // A still picture after it: the length goes with the animation.
        QVERIFY(effect.loadFile(writeColumnsPng(m_dir)));
        QCOMPARE(effect.imageType(), GifEffect::StaticImage);
        // A negative length stands for a picture without time; the GIF's 0.25 s must not survive
        // the second load.
        QVERIFY(effect.getLength() < 0);
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::ColorRed), 40);
    }

    // Coordinates are shares of the rectangle: 0.24 * 4 = 0.96 falls in column 0, and 0.6 * 4 =
    // 2.4 in column 2 with red 30. Dimmers stay dark here, where the GIF preview gives them the
    // grey.
    void imageEffectValues_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QList<int>>("expected");  // red, green, blue, dimmer, amber, white
        QTest::newRow("column 0") << 0.24f << 0.0f << QList<int>{10, 100, 0, 0, 0, 0};
        QTest::newRow("column 1 from a quarter") << 0.25f << 0.0f << QList<int>{20, 100, 0, 0, 0, 0};
        QTest::newRow("row 1 from a half") << 0.0f << 0.5f << QList<int>{10, 200, 0, 0, 0, 0};
        QTest::newRow("right edge in the last column") << 1.0f << 0.0f << QList<int>{40, 100, 0, 0, 0, 0};
        QTest::newRow("bottom edge in the last row") << 0.6f << 1.0f << QList<int>{30, 200, 0, 0, 0, 0};
        // Outside is not clamped: 1.0 still belongs to the last column, while 1.01 is dark.
        QTest::newRow("right of the rectangle") << 1.01f << 0.0f << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("above the rectangle") << 0.5f << -0.01f << QList<int>{0, 0, 0, 0, 0, 0};
    }

    void imageEffectValues()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QList<int>, expected);
        const QList<ChannelItem::channel_type_enum> types{ChannelItem::ColorRed,  ChannelItem::ColorGreen,
                                                          ChannelItem::ColorBlue, ChannelItem::Dimmer,
                                                          ChannelItem::ColorAmber, ChannelItem::ColorWW};
        ImageEffect effect;
        // Before a file is set there are no pixels to look up, so positions inside the rectangle
        // must give 0 as well.
        for (ChannelItem::channel_type_enum type : types)
            QCOMPARE(effect.getValue(x, y, 0.0f, type), 0);
        QVERIFY(effect.setFile(writeColumnsPng(m_dir)));
        QVERIFY(effect.getPlayer()->isPlaying());
        QList<int> values;
        for (ChannelItem::channel_type_enum type : types)
            values << effect.getValue(x, y, 3.0f, type);
        QCOMPARE(values, expected);
    }
};

NV_TEST_GUI_MAIN(TestImageEffects)
#include "tst_imageeffects.moc"
