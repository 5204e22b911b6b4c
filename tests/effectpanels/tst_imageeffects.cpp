// The picture effects' panels: the refusal of files that are no picture, broken or too
// large, the GIF effect's programs, the still-image effect and its scene, and the
// animation panel and its program.

#include "configuration/configtab.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectpanels/imageeffectpanel.h"
#include "effectpanels/gifeffectpanel.h"
#include "configuration/scenes/projectscenedialog.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "core/clock.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effects/gifeffect.h"
#include "effectpanels/gifeffectwidget.h"
#include "effects/imageeffect.h"
#include "effects/matrixeffect.h"
#include "effects/effecttesthelpers.h"
#include "effects/picturetesthelpers.h"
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

using namespace effecttest;

// Qt Test calls init() and cleanup() around every test function and every data row, so each starts
// with a fresh clock and empty prompt queues. The temporary folder is shared by the whole run, and
// a helper that writes an existing name again reuses that path.
class TestImageEffects : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // Lives as long as the test object and is deleted with its contents, so no test removes its
    // own files.
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        Clock::install(new ManualClock);
        m_prompts = ScriptedPrompts::install();
    }
    // Uninstalls the manual clock after each test; the prompts are simply replaced by the next
    // init().
    void cleanup() { Clock::install(nullptr); }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("no picture") << QByteArray("this is text, not a picture") << QStringLiteral("text.png");
        // A GIF starts with a 6-byte signature and a 7-byte screen descriptor. Cutting at 20 bytes
        // leaves both intact and breaks off 7 bytes later, so the signature alone would pass for a
        // picture.
        QTest::newRow("truncated GIF") << gif({{{1, 1, 1, 1}, 10}}).left(20) << QStringLiteral("cut.gif");
        // A header that announces 60000 x 60000 pixels; nothing behind it is read.
        QByteArray huge("GIF89a");
        // Width and height are stored low byte first: 60 ea is 0xEA60, or 60000. The product is
        // 3.6 billion pixels, about 14 GB at four bytes each, so the size has to be refused from
        // the header before anything is decoded.
        huge.append(QByteArray::fromHex("60ea60ea000000"));
        // Skips the 13 bytes of signature and descriptor of a good GIF, so its remaining blocks
        // follow the oversized header.
        huge.append(gif({{{1, 1, 1, 1}, 10}}).mid(13));
        QTest::newRow("over the limit") << huge << QStringLiteral("huge.gif");
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const QString path = writeFile(m_dir, name, bytes);
        QString error;
        // The check reports failure both by its result and by a text for the user. The two
        // factories return a valid effect without steps, not null, so callers can dereference the
        // result and test steps().
        QVERIFY(!MatrixEffect::checkPictureFile(path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(MatrixEffect::fromGif(path, false)->steps().isEmpty());
        QVERIFY(MatrixEffect::fromImage(path, false)->steps().isEmpty());

        // The effect says so and keeps what it had.
        GifEffect effect;
        // A good picture is loaded first, since only then can the test tell a kept state from an
        // empty one.
        QVERIFY(effect.loadFile(writeColumnsPng(m_dir)));
        QCOMPARE(effect.imageType(), GifEffect::StaticImage);
        // Forgets earlier prompts, so the size of 1 below means exactly one message for the
        // refused file.
        m_prompts->asked.clear();
        QVERIFY(!effect.loadFile(path));
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Critical);
        QCOMPARE(effect.imageType(), GifEffect::StaticImage);
        QCOMPARE(EffectPanelFactory::panelFor<GifEffectPanel>(&effect)->fileLabel()->text(),
                 QStringLiteral("columns.png"));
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
        // Taken before anything is made: a new program is appended, so this old count is also its
        // index.
        const int programs = project->getProjectProgramsCount();
        // Nothing loaded: "Program" makes nothing and asks nothing.
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(&effect)->programButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 0);
        QVERIFY(m_prompts->asked.isEmpty());

        // Two frames of four pixels with delays of 10 and 20. GIF delays count hundredths of a
        // second, so the second step must last 200 ms.
        const QString path = writeFile(m_dir, QStringLiteral("run.gif"),
                                       gif({{{1, 1, 1, 1}, 10}, {{2, 2, 2, 2}, 20}}));
        QVERIFY(effect.loadFile(path));
        const QStringList before = ProjectSnapshot::take(*project);
        // Answers the name question the click is about to raise; the queue must be filled first,
        // because the click returns only when the program has been made.
        m_prompts->texts.enqueue(QStringLiteral("Run"));
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(&effect)->programButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 1);
        const auto program = project->getProjectProgramAt(programs);
        QCOMPARE(program->getName(), QStringLiteral("Run"));
        QCOMPARE(program->getStepCount(), 2);
        QCOMPARE(program->getStep(1)->getStepTime(), QTime(0, 0, 0, 200));
        m_prompts->texts.enqueue(QStringLiteral("Run show"));
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(&effect)->movieButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 2);
        // Program and show were two separate edits, so two undos are needed to reach the snapshot
        // taken before the first of them.
        stack.undo();
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        // Compares the whole project as text, not just the counts, and on failure prints the first
        // line that differs.
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // --- the still-image effect ---

    // A file that is no picture is reported, returns false and keeps the former picture;
    // a cancelled file dialog asks nothing more.
    void imageEffectRefusesFiles()
    {
        ImageEffect effect;
        // isVisible() is true only when the ancestors are shown too, so the panel has to be shown
        // before the label's visibility is checked below.
        EffectPanelFactory::panelFor(&effect)->show();
        // Stands in for the user's choice in the file dialog: each request takes the next queued
        // name.
        m_prompts->fileNames.enqueue(writeColumnsPng(m_dir));
        auto* imagePanel = EffectPanelFactory::panelFor<ImageEffectPanel>(&effect);
        QTest::mouseClick(imagePanel->fileButton(), Qt::LeftButton);
        QCOMPARE(imagePanel->fileLabel()->text(), QStringLiteral("columns.png"));
        QVERIFY(imagePanel->fileLabel()->isVisible());
        QCOMPARE(criticals(m_prompts), 0);

        const QString text = writeFile(m_dir, QStringLiteral("notes.png"), "not a picture at all");
        m_prompts->fileNames.enqueue(text);
        QVERIFY(!effect.requestFilename());
        QCOMPARE(criticals(m_prompts), 1);
        QCOMPARE(imagePanel->fileLabel()->text(), QStringLiteral("columns.png"));
        // The red value of 40 still comes from columns.png, so the refused file has replaced
        // neither the label nor the pixels.
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::ColorRed), 40);

        // A path that does not exist counts as an error like an unreadable file and raises the
        // second message. The empty name that follows means a cancelled dialog: it also returns
        // false, but the count stays at 2.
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
        // At y = 10 the element sits exactly on the lower edge of the 100 x 10 rectangle set below
        // and must still get colour. The second element, at x = 150, is beyond the right edge and
        // must stay at 0.
        const auto inside = effecttest::addElement(
            *project, QPointF(25, 10), {ChannelItem::ColorRed, ChannelItem::ColorGreen, ChannelItem::Dimmer}, 0, 1);
        const auto outside = effecttest::addElement(*project, QPointF(150, 0), {ChannelItem::ColorRed}, 0, 10);
        QUndoStack stack;
        ImageEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.setRect(QRectF(0, 0, 100, 10));
        EffectPanelFactory::panelFor(&effect)->show();
        // Nothing loaded: nothing asked, nothing made.
        auto* imagePanel = EffectPanelFactory::panelFor<ImageEffectPanel>(&effect);
        QTest::mouseClick(imagePanel->applyButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 0);
        QVERIFY(effect.setFile(writeColumnsPng(m_dir)));

        const QStringList before = ProjectSnapshot::take(*project);
        // Serves as the count that Cancel must leave unchanged and, after the accepted run, as the
        // index of the appended scene.
        const int scenes = project->getProjectScenesCount();
        // Must be armed before the click: the click doesn't return until the modal dialog is
        // closed, and the handler is what closes it. modalHandled() then proves that the dialog
        // really appeared.
        nvtest::whenModalShown<ProjectSceneDialog>([](ProjectSceneDialog* dialog) { dialog->reject(); });
        QTest::mouseClick(imagePanel->applyButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(stack.count(), 0);
        QCOMPARE(project->getProjectScenesCount(), scenes);

        nvtest::whenModalShown<ProjectSceneDialog>([](ProjectSceneDialog* dialog) {
            // Selecting the suggested name first makes the typed text replace it, not extend it.
            dialog->form()->nameEdit()->selectAll();
            QTest::keyClicks(dialog->form()->nameEdit(), QStringLiteral("Sunset"));
            // Return commits the name and presses the default button.
            QTest::keyClick(dialog->form()->nameEdit(), Qt::Key_Return);
            // If Return has already closed the dialog through its default button, it must not be
            // accepted a second time.
            if (dialog->isVisible())
                dialog->accept();
        });
        QTest::mouseClick(imagePanel->applyButton(), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(stack.count(), 1);
        QCOMPARE(project->getProjectScenesCount(), scenes + 1);
        const auto scene = project->getProjectSceneAt(scenes);
        QCOMPARE(scene->getName(), QStringLiteral("Sunset"));
        // Column 1 of the bottom row; the dimmer has no colour of its own.
        QCOMPARE(effecttest::values(inside, scene), (QList<int>{20, 200, 0}));
        // The element outside the picture has a value of 0 in the scene, so it doesn't take the
        // colour of the nearest pixel.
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
        // The single entry without a project belongs to the panel and stays at index 0. Project
        // scene i is therefore listed at i + 1, which is why the checks below read item 1 for
        // scene 0.
        QCOMPARE(panel.sceneCombo()->count(), 1);
        panel.setProject(project.get());
        QCOMPARE(panel.sceneCombo()->count(), project->getProjectScenesCount() + 1);
        QCOMPARE(panel.sceneCombo()->itemText(1), project->getProjectSceneAt(0)->getName());
        // Neither the addition nor the removal is followed by a call to the panel: it must learn
        // of both from the project. Adding first also ensures that a scene is left once scene 0 is
        // removed.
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
        // A different pointer with the same name shows a copy, so later edits to the project's
        // scene can't change the animation's background behind the user's back.
        QVERIFY(panel.getRefScene() != project->getProjectSceneAt(0));
        QCOMPARE(panel.getRefScene()->getName(), project->getProjectSceneAt(0)->getName());
        panel.sceneCombo()->setCurrentIndex(0);
        // Entry 0 still yields a scene object, not null, but not the project's first scene.
        QVERIFY(panel.getRefScene()->getName() != project->getProjectSceneAt(0)->getName());
        // Another project replaces the listed scenes.
        auto other = effecttest::emptyProject();
        other->getProjectSceneAt(0)->setName(QStringLiteral("Only here"));
        panel.setProject(other.get());
        QCOMPARE(panel.sceneCombo()->count(), other->getProjectScenesCount() + 1);
        QCOMPARE(panel.sceneCombo()->itemText(1), QStringLiteral("Only here"));
        // Locals are destroyed in reverse order, so the second project goes before the panel.
        // Letting go of it here keeps the panel from outliving a project it still points to.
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
        // Connects panel and tab, so that a file loaded in the panel puts its effect on the tab's
        // plan and a finished program takes it off again.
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
        // The refused file leaves the label empty, as nothing was loaded before it.
        QCOMPARE(criticals(m_prompts), 1);
        QVERIFY(panel.fileLabel()->text().isEmpty());

        // Set up after the refused file, so the count covers the good one alone.
        QSignalSpy activated(&panel, &GifEffectWidget::EffectActiveted);
        m_prompts->fileNames.enqueue(writeFile(m_dir, QStringLiteral("panel.gif"),
                                               gif({{{1, 1, 1, 1}, 10}, {{2, 2, 2, 2}, 20}})));
        QTest::mouseClick(panel.fileButton(), Qt::LeftButton);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(panel.fileLabel()->text(), QStringLiteral("panel.gif"));
        // The cast gives both sides the same pointer type, which QCOMPARE requires. What is
        // checked is identity: the plan shows the panel's own effect object, so moving it there
        // changes what the program is made from.
        QCOMPARE(tab.getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(panel.matrixEffect()));
        // The user lays the picture over the element.
        panel.matrixEffect()->setRect(QRectF(0, 0, 2, 2));

        const QString taken = QStringLiteral("Sparkle");
        project->getProjectProgramAt(0)->setName(taken);
        panel.nameEdit()->selectAll();
        QTest::keyClicks(panel.nameEdit(), taken);
        // Taken after the existing program was renamed, because that renaming is setup and no undo
        // step reverts it.
        const QStringList before = ProjectSnapshot::take(*project);
        const int programs = project->getProjectProgramsCount();
        // The name is already in use, so Ok asks first. No must leave the undo stack empty.
        m_prompts->buttons.enqueue(UserPrompts::No);
        QTest::mouseClick(panel.okButton(), Qt::LeftButton);
        QCOMPARE(m_prompts->asked.last().icon, UserPrompts::Icon::Warning);
        QCOMPARE(stack.count(), 0);

        m_prompts->buttons.enqueue(UserPrompts::Yes);
        QTest::mouseClick(panel.okButton(), Qt::LeftButton);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(project->getProjectProgramsCount(), programs + 1);
        const auto program = project->getProjectProgramAt(programs);
        // Sparkle is taken, so the first free name is formed by adding a number.
        QCOMPARE(program->getName(), QStringLiteral("Sparkle 1"));
        QCOMPARE(program->getStepCount(), 2);
        QCOMPARE(program->getStep(1)->getStepTime(), QTime(0, 0, 0, 200));
        // Frame one is filled with palette entry 1, which is pure red, and frame two with entry 2,
        // pure green. In (red, green) order the element gets 255, 0 and then 0, 255.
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
    // Builds the full path without checking that the file exists, which the missing.png case
    // relies on.
    QString dir(const QString& name) const { return m_dir.filePath(name); }
};

// The generated code for the Q_OBJECT class in this source file comes in through the include
// below.
NV_TEST_MAIN(TestImageEffects)
#include "tst_imageeffects.moc"
