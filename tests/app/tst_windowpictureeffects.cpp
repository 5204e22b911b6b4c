// The picture and program effects in the main window: "Image" in the "Effects" dock
// loads a picture, shows it on the Config tab's plan and makes an undoable program of it;
// the chaser and merger open in the dock with their first page showing its controls.

#include "app/commandline.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectpanels/gifeffectpanel.h"
#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/effectswidget.h"
#include "effects/gifeffect.h"
#include "effectpanels/gifeffectwidget.h"
#include "effects/imageeffect.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/multitoolbox.h"
#include "widgets/nvbutton.h"
#include "widgets/pagewidget.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

class TestWindowPictureEffects : public QObject
{
    Q_OBJECT

    struct Window
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        Nolvex_Designer window;
        Project* project = nullptr;
        EffectsWidget* panel = nullptr;

        Window()
        {
            ProjectFixture::Options options;
            options.fixtures = 12;
            std::unique_ptr<Project> built = ProjectFixture::build(options);
            project = built.get();
            window.projectReadOk(built.release(), QString());
            window.resize(1400, 900);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                qWarning("window not shown");
            window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
            panel = window.findChild<EffectsWidget*>();
        }
        ~Window() { ScriptedPrompts::install(); }

        // Chooses an effect in the dock's list with the keyboard, as a user would.
        AbstractDynamicEffect* choose(const QString& name)
        {
            QComboBox* combo = panel->effectsCombo();
            const int row = combo->findText(name);
            if (row < 0)
                return nullptr;
            combo->setFocus();
            while (combo->currentIndex() < row)
                QTest::keyClick(combo, Qt::Key_Down);
            while (combo->currentIndex() > row)
                QTest::keyClick(combo, Qt::Key_Up);
            return qobject_cast<AbstractDynamicEffect*>(panel->effects().value(row).data());
        }
    };

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }

    void pictureThroughTheDock()
    {
        Window w;
        QVERIFY(w.panel);
        QTRY_VERIFY(w.panel->isVisible());
        auto* effect = qobject_cast<GifEffect*>(w.choose(QStringLiteral("Image")));
        QVERIFY(effect);
        auto* tab = w.window.findChild<ConfigTab*>();
        QCOMPARE(tab->getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(effect));
        QVERIFY(EffectPanelFactory::panelFor(effect)->isVisible());

        QTemporaryDir dir;
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(qRgb(200, 100, 50));
        const QString path = dir.filePath(QStringLiteral("wall.png"));
        QVERIFY(picture.save(path));
        w.prompts->fileNames.enqueue(path);
        auto* file = EffectPanelFactory::panelFor(effect)->findChild<NvButton*>(QStringLiteral("fileButton"));
        QVERIFY(file);
        QTest::mouseClick(file, Qt::LeftButton);
        QCOMPARE(EffectPanelFactory::panelFor<GifEffectPanel>(effect)->fileLabel()->text(), QStringLiteral("wall.png"));

        // The picture's colour reaches the plan on the element under the rectangle.
        QSharedPointer<ChannelItem> red;
        QSharedPointer<ProjectElement> element;
        for (int i = 0; i < w.project->getProjectElementsCount() && !red; ++i) {
            element = w.project->getProjectElementAt(i);
            for (int c = 0; c < element->getChannelCount() && !red; ++c)
                if (element->getChannelAt(c)->getType() == ChannelItem::ColorRed)
                    red = element->getChannelAt(c);
        }
        QVERIFY(red);
        effect->setRect(QRectF(element->getPosition() - QPointF(0.5, 0.5), QSizeF(1, 1)));
        QTRY_COMPARE(red->getValue(tab->getGraphicsScene()->getActiveScene()), 200);

        // "Program" puts it into the window's project as one undoable edit.
        const QStringList before = ProjectSnapshot::take(*w.project);
        const int programs = w.project->getProjectProgramsCount();
        w.prompts->texts.enqueue(QStringLiteral("Wall"));
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(effect)->programButton(), Qt::LeftButton);
        QCOMPARE(w.project->getProjectProgramsCount(), programs + 1);
        const auto program = w.project->getProjectProgramAt(programs);
        QCOMPARE(program->getName(), QStringLiteral("Wall"));
        QCOMPARE(program->getStepCount(), 1);
        QCOMPARE(red->getValue(program->getStep(0)->getProjectScene()), 200);
        effect->getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*w.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // The still-image effect and the stand-alone animation panel have no place in the window.
        for (const auto& any : w.panel->effects())
            QVERIFY(!qobject_cast<ImageEffect*>(any.data()));
        QVERIFY(!w.window.findChild<GifEffectWidget*>());
    }

    void toolBoxPanelsOpenInTheDock_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("firstPage");
        QTest::newRow("chaser") << QStringLiteral("Chaser generator") << QStringLiteral("Values");
        QTest::newRow("merger") << QStringLiteral("Scene Program Merger") << QStringLiteral("Source");
    }
    void toolBoxPanelsOpenInTheDock()
    {
        QFETCH(QString, effect);
        QFETCH(QString, firstPage);
        Window w;
        QTRY_VERIFY(w.panel->isVisible());
        AbstractDynamicEffect* chosen = w.choose(effect);
        QVERIFY(chosen);
        QVERIFY(EffectPanelFactory::panelFor(chosen)->isVisible());
        auto* toolBox = EffectPanelFactory::panelFor(chosen)->findChild<MultiToolBox*>();
        QVERIFY(toolBox);
        QCOMPARE(toolBox->pageAt(0)->getLabel(), firstPage);
        QVERIFY(toolBox->pageAt(0)->isExpanded());
        // The scene chooser of the first page is there to use.
        auto* combo = toolBox->widgetAt(0)->findChild<QComboBox*>();
        QVERIFY(combo);
        QTRY_VERIFY(combo->isVisible());
        // Laid out once the dock has taken the panel.
        QTRY_VERIFY(combo->height() >= combo->minimumSizeHint().height());
    }
};

NV_TEST_MAIN(TestWindowPictureEffects)
#include "tst_windowpictureeffects.moc"
