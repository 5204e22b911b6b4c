// Pictures over the plan: the image matrix worker (columns of a picture, programs, shows
// from animation frames, scenes), the image and GIF effect's preview and its programs,
// the still-image effect and its scene, the animation panel and its program, and the
// refusal of files that are no picture, broken or too large.

#include "configuration/configtab.h"
#include "configuration/scenes/projectscenedialog.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "core/clock.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/gifeffect.h"
#include "effectpanels/gifeffectwidget.h"
#include "effectpanels/imageeffect.h"
#include "effectpanels/matrixeffect.h"
#include "effecttesthelpers.h"
#include "model/programstep.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

// A GIF of 2 x 2 pixels per frame in a four-colour table (black, red, green, blue),
// one frame per entry of `frames`: its pixel indexes and its delay in hundredths of a
// second. Each pixel is written as its own LZW code after a clear code, so the code size
// stays at 3 bits.
QByteArray gif(const QList<QPair<QList<int>, int>>& frames)
{
    QByteArray out("GIF89a");
    const auto word = [&out](int v) {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
    };
    word(2);                        // width
    word(2);                        // height
    out.append(char(0x81));         // global colour table of 2^(1+1) = 4 entries
    out.append(char(0));            // background colour
    out.append(char(0));            // aspect
    out.append(QByteArray::fromHex("000000" "ff0000" "00ff00" "0000ff"));
    // Loop for ever (NETSCAPE2.0), so that readers report every frame.
    out.append(QByteArray::fromHex("21ff0b4e45545343415045322e300301000000"));
    for (const auto& frame : frames) {
        out.append(QByteArray::fromHex("21f904"));   // graphic control extension
        out.append(char(0));                        // no disposal, no transparency
        word(frame.second);                         // delay
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));                     // image descriptor
        word(0);
        word(0);
        word(2);
        word(2);
        out.append(char(0));
        out.append(char(2));                        // LZW minimum code size
        QList<int> codes;
        for (int index : frame.first)
            codes << 4 << index;                    // clear code, pixel
        codes << 5;                                 // end of information
        QByteArray data;
        int bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= code << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data.append(char(bits & 0xff));
        out.append(char(data.size()));
        out.append(data);
        out.append(char(0));                        // block terminator
    }
    out.append(char(0x3b));                         // trailer
    return out;
}

// The error messages among the prompts (file dialogs are recorded too).
int criticals(const ScriptedPrompts* prompts)
{
    int count = 0;
    for (const ScriptedPrompts::Asked& asked : prompts->asked)
        count += asked.icon == UserPrompts::Icon::Critical ? 1 : 0;
    return count;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// 4 x 2 pixels: columns 0..3 of red 10, 20, 30, 40; green 100 in row 0 and 200 in row 1.
QString writeColumnsPng(const QTemporaryDir& dir)
{
    QImage image(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            image.setPixel(x, y, qRgb(10 * (x + 1), y == 0 ? 100 : 200, 0));
    const QString path = dir.filePath(QStringLiteral("columns.png"));
    image.save(path);
    return path;
}

const QList<ChannelItem::channel_type_enum> kTypes{ChannelItem::ColorRed,   ChannelItem::ColorGreen,
                                                   ChannelItem::ColorWW,    ChannelItem::Brightness,
                                                   ChannelItem::Dimmer,     ChannelItem::ColorAmber,
                                                   ChannelItem::Switch};

} // namespace

class TestImageEffects : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        Clock::install(new ManualClock);
        m_prompts = ScriptedPrompts::install();
    }
    void cleanup() { Clock::install(nullptr); }

    void pictureColumns_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::newRow("24.9 in column 0") << 24.9 << 0.0 << 10 << 100;
        QTest::newRow("25 in column 1") << 25.0 << 0.0 << 20 << 100;
        QTest::newRow("99.9 in column 3") << 99.9 << 0.0 << 40 << 100;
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
        QCOMPARE(stack.count(), 1);
        const auto program = project->getProjectProgramAt(programs);
        QCOMPARE(program->getStepCount(), 1);
        QCOMPARE(program->getStep(0)->getStepTime(), QTime(0, 0, 0, 100));
        const auto scene = program->getStep(0)->getProjectScene();
        QCOMPARE(scene->getName(), QStringLiteral("Picture - step 1"));
        const int grey = qGray(qRgb(red, green, 0));
        // Red, green, the whites and brightness take the picture; dimmer, amber and switch nothing.
        QCOMPARE(effecttest::values(element, scene), (QList<int>{red, green, grey, grey, 0, 0, 0}));
    }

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

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("no picture") << QByteArray("this is text, not a picture") << QStringLiteral("text.png");
        QTest::newRow("truncated GIF") << gif({{{1, 1, 1, 1}, 10}}).left(20) << QStringLiteral("cut.gif");
        // A header that announces 60000 x 60000 pixels; nothing behind it is read.
        QByteArray huge("GIF89a");
        huge.append(QByteArray::fromHex("60ea60ea000000"));
        huge.append(gif({{{1, 1, 1, 1}, 10}}).mid(13));
        QTest::newRow("over the limit") << huge << QStringLiteral("huge.gif");
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const QString path = writeFile(m_dir, name, bytes);
        QString error;
        QVERIFY(!MatrixEffect::checkPictureFile(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(MatrixEffect::fromGif(path, false)->steps().isEmpty());
        QVERIFY(MatrixEffect::fromImage(path, false)->steps().isEmpty());

        // The effect says so and keeps what it had.
        GifEffect effect;
        QVERIFY(effect.loadFile(writeColumnsPng(m_dir)));
        QCOMPARE(effect.imageType(), GifEffect::StaticImage);
        m_prompts->asked.clear();
        QVERIFY(!effect.loadFile(path));
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Critical);
        QCOMPARE(effect.imageType(), GifEffect::StaticImage);
        QCOMPARE(effect.fileLabel()->text(), QStringLiteral("columns.png"));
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
        QCOMPARE(effect.getValue(0.5f, 0.0f, 0.0f, ChannelItem::ColorGreen), 255);
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::Dimmer), 0);
        QCOMPARE(effect.getValue(0.0f, 1.0f, 0.0f, ChannelItem::ColorBlue), 255);
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.0f, ChannelItem::Switch), 0);
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.0f, ChannelItem::Dimmer), qGray(qRgb(255, 0, 0)));
        // Frame 1 at 0.1 s, and the last frame at the very end.
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.1f, ChannelItem::ColorGreen), 255);
        QCOMPARE(effect.getValue(0.0f, 0.0f, 0.25f, ChannelItem::ColorBlue), 255);

        // A still picture after it: the length goes with the animation.
        QVERIFY(effect.loadFile(writeColumnsPng(m_dir)));
        QCOMPARE(effect.imageType(), GifEffect::StaticImage);
        QVERIFY(effect.getLength() < 0);
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::ColorRed), 40);
    }

    void gifEffectPrograms()
    {
        auto project = effecttest::emptyProject();
        effecttest::addElement(*project, QPointF(0.5, 0.5), kTypes, 0, 1);
        QUndoStack stack;
        GifEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.setRect(QRectF(0, 0, 2, 2));
        const int programs = project->getProjectProgramsCount();
        // Nothing loaded: "Program" makes nothing and asks nothing.
        QTest::mouseClick(effect.getPlayer()->getPlayerWidget()->programButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 0);
        QVERIFY(m_prompts->asked.isEmpty());

        const QString path = writeFile(m_dir, QStringLiteral("run.gif"),
                                       gif({{{1, 1, 1, 1}, 10}, {{2, 2, 2, 2}, 20}}));
        QVERIFY(effect.loadFile(path));
        const QStringList before = ProjectSnapshot::take(*project);
        m_prompts->texts.enqueue(QStringLiteral("Run"));
        QTest::mouseClick(effect.getPlayer()->getPlayerWidget()->programButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 1);
        const auto program = project->getProjectProgramAt(programs);
        QCOMPARE(program->getName(), QStringLiteral("Run"));
        QCOMPARE(program->getStepCount(), 2);
        QCOMPARE(program->getStep(1)->getStepTime(), QTime(0, 0, 0, 200));
        m_prompts->texts.enqueue(QStringLiteral("Run show"));
        QTest::mouseClick(effect.getPlayer()->getPlayerWidget()->movieButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 2);
        stack.undo();
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // --- the still-image effect ---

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
        for (ChannelItem::channel_type_enum type : types)
            QCOMPARE(effect.getValue(x, y, 0.0f, type), 0);
        QVERIFY(effect.setFile(writeColumnsPng(m_dir)));
        QVERIFY(effect.getPlayer()->isPlaying());
        QList<int> values;
        for (ChannelItem::channel_type_enum type : types)
            values << effect.getValue(x, y, 3.0f, type);
        QCOMPARE(values, expected);
    }

    // A file that is no picture is reported, returns false and keeps the former picture;
    // a cancelled file dialog asks nothing more.
    void imageEffectRefusesFiles()
    {
        ImageEffect effect;
        effect.getParamsWidget()->show();
        m_prompts->fileNames.enqueue(writeColumnsPng(m_dir));
        QTest::mouseClick(effect.fileButton(), Qt::LeftButton);
        QCOMPARE(effect.fileLabel()->text(), QStringLiteral("columns.png"));
        QVERIFY(effect.fileLabel()->isVisible());
        QCOMPARE(criticals(m_prompts), 0);

        const QString text = writeFile(m_dir, QStringLiteral("notes.png"), "not a picture at all");
        m_prompts->fileNames.enqueue(text);
        QVERIFY(!effect.requestFilename());
        QCOMPARE(criticals(m_prompts), 1);
        QCOMPARE(effect.fileLabel()->text(), QStringLiteral("columns.png"));
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::ColorRed), 40);

        m_prompts->fileNames.enqueue(dir(QStringLiteral("missing.png")));
        QVERIFY(!effect.requestFilename());
        QCOMPARE(criticals(m_prompts), 2);
        m_prompts->fileNames.enqueue(QString());
        QVERIFY(!effect.requestFilename());
        QCOMPARE(criticals(m_prompts), 2);
        QCOMPARE(effect.fileName(), dir(QStringLiteral("columns.png")));
    }

    // "Apply": the new scene takes the name entered in "New scene" and the picture's colours,
    // as one undoable edit; Cancel makes nothing.
    void imageEffectScene()
    {
        auto project = effecttest::emptyProject();
        const auto inside = effecttest::addElement(
            *project, QPointF(25, 10), {ChannelItem::ColorRed, ChannelItem::ColorGreen, ChannelItem::Dimmer}, 0, 1);
        const auto outside = effecttest::addElement(*project, QPointF(150, 0), {ChannelItem::ColorRed}, 0, 10);
        QUndoStack stack;
        ImageEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.setRect(QRectF(0, 0, 100, 10));
        effect.getParamsWidget()->show();
        // Nothing loaded: nothing asked, nothing made.
        QTest::mouseClick(effect.applyButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 0);
        QVERIFY(effect.setFile(writeColumnsPng(m_dir)));

        const QStringList before = ProjectSnapshot::take(*project);
        const int scenes = project->getProjectScenesCount();
        nvtest::whenModalShown<ProjectSceneDialog>([](ProjectSceneDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(effect.applyButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(stack.count(), 0);
        QCOMPARE(project->getProjectScenesCount(), scenes);

        nvtest::whenModalShown<ProjectSceneDialog>([](ProjectSceneDialog* dialog) {
            dialog->form()->nameEdit()->selectAll();
            QTest::keyClicks(dialog->form()->nameEdit(), QStringLiteral("Sunset"));
            dialog->accept();
        });
        QTest::mouseClick(effect.applyButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(stack.count(), 1);
        QCOMPARE(project->getProjectScenesCount(), scenes + 1);
        const auto scene = project->getProjectSceneAt(scenes);
        QCOMPARE(scene->getName(), QStringLiteral("Sunset"));
        // Column 1 of the bottom row; the dimmer has no colour of its own.
        QCOMPARE(effecttest::values(inside, scene), (QList<int>{20, 200, 0}));
        QCOMPARE(effecttest::values(outside, scene), (QList<int>{0}));
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // --- the animation panel ---

    void gifPanelFollowsTheScenes()
    {
        auto project = effecttest::emptyProject();
        GifEffectWidget panel;
        QCOMPARE(panel.sceneCombo()->count(), 1);
        panel.setProject(project.get());
        QCOMPARE(panel.sceneCombo()->count(), project->getProjectScenesCount() + 1);
        QCOMPARE(panel.sceneCombo()->itemText(1), project->getProjectSceneAt(0)->getName());
        QSharedPointer<ProjectScene> added(new ProjectScene);
        added->setName(QStringLiteral("Added"));
        project->addProjectScene(added);
        QCOMPARE(panel.sceneCombo()->itemText(panel.sceneCombo()->count() - 1), QStringLiteral("Added"));
        project->removeProjectSceneAt(0);
        QCOMPARE(panel.sceneCombo()->count(), project->getProjectScenesCount() + 1);
        QCOMPARE(panel.sceneCombo()->itemText(1), project->getProjectSceneAt(0)->getName());
        // The reference scene is a copy taken when it is chosen.
        panel.sceneCombo()->setCurrentIndex(1);
        QVERIFY(panel.getRefScene());
        QVERIFY(panel.getRefScene() != project->getProjectSceneAt(0));
        QCOMPARE(panel.getRefScene()->getName(), project->getProjectSceneAt(0)->getName());
        panel.sceneCombo()->setCurrentIndex(0);
        QVERIFY(panel.getRefScene()->getName() != project->getProjectSceneAt(0)->getName());
        // Another project replaces the listed scenes.
        auto other = effecttest::emptyProject();
        other->getProjectSceneAt(0)->setName(QStringLiteral("Only here"));
        panel.setProject(other.get());
        QCOMPARE(panel.sceneCombo()->count(), other->getProjectScenesCount() + 1);
        QCOMPARE(panel.sceneCombo()->itemText(1), QStringLiteral("Only here"));
        panel.setProject(nullptr);
    }

    // File, place, Ok: the animation lands as a program of one step per frame under the first
    // free name (after Yes to the name question), one undo removes it; No makes nothing.
    void gifPanelMakesTheProgram()
    {
        auto project = effecttest::emptyProject();
        const auto element =
            effecttest::addElement(*project, QPointF(0.5, 0.5), {ChannelItem::ColorRed, ChannelItem::ColorGreen}, 0, 1);
        QUndoStack stack;
        ConfigTab tab;
        tab.setUndoStack(&stack);
        tab.setProject(project.get());
        GifEffectWidget panel;
        tab.attachEffectsPanel(&panel);
        panel.setUndoStack(&stack);
        panel.setProject(project.get());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // Ok before a file: nothing.
        QTest::mouseClick(panel.okButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 0);
        // A file that is no picture is refused with a message.
        m_prompts->fileNames.enqueue(writeFile(m_dir, QStringLiteral("cut.gif"), gif({{{1, 1, 1, 1}, 10}}).left(20)));
        QTest::mouseClick(panel.fileButton(), Qt::LeftButton);
        QCOMPARE(criticals(m_prompts), 1);
        QVERIFY(panel.fileLabel()->text().isEmpty());

        QSignalSpy activated(&panel, &GifEffectWidget::EffectActiveted);
        m_prompts->fileNames.enqueue(writeFile(m_dir, QStringLiteral("panel.gif"),
                                               gif({{{1, 1, 1, 1}, 10}, {{2, 2, 2, 2}, 20}})));
        QTest::mouseClick(panel.fileButton(), Qt::LeftButton);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(panel.fileLabel()->text(), QStringLiteral("panel.gif"));
        QCOMPARE(tab.getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(panel.matrixEffect()));
        // The user lays the picture over the element.
        panel.matrixEffect()->setRect(QRectF(0, 0, 2, 2));

        const QString taken = QStringLiteral("Sparkle");
        project->getProjectProgramAt(0)->setName(taken);
        panel.nameEdit()->selectAll();
        QTest::keyClicks(panel.nameEdit(), taken);
        const QStringList before = ProjectSnapshot::take(*project);
        const int programs = project->getProjectProgramsCount();
        m_prompts->buttons.enqueue(UserPrompts::No);
        QTest::mouseClick(panel.okButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->asked.last().icon, UserPrompts::Icon::Warning);
        QCOMPARE(stack.count(), 0);

        m_prompts->buttons.enqueue(UserPrompts::Yes);
        QTest::mouseClick(panel.okButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(project->getProjectProgramsCount(), programs + 1);
        const auto program = project->getProjectProgramAt(programs);
        QCOMPARE(program->getName(), QStringLiteral("Sparkle 1"));
        QCOMPARE(program->getStepCount(), 2);
        QCOMPARE(program->getStep(1)->getStepTime(), QTime(0, 0, 0, 200));
        QCOMPARE(effecttest::values(element, program->getStep(0)->getProjectScene()), (QList<int>{255, 0}));
        QCOMPARE(effecttest::values(element, program->getStep(1)->getProjectScene()), (QList<int>{0, 255}));
        // The picture leaves the plan.
        QVERIFY(!tab.getGraphicsScene()->getAbstractEffect());
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        panel.setProject(nullptr);
        tab.setProject(nullptr);
    }

private:
    QString dir(const QString& name) const { return m_dir.filePath(name); }
};

NV_TEST_MAIN(TestImageEffects)
#include "tst_imageeffects.moc"
