// Pictures of the configuration tab: the plan, the channel sliders with a scene opened
// and a few sliders selected, and the device sliders.

#include "configuration/scenes/channelsliders.h"
#include "configuration/configtab.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "configuration/scenes/slidertesthelpers.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QAction>
#include <QToolBar>
#include <QtTest>

// Takes one tab through three states and saves a picture of each: the plan with a filled scene,
// the channel sliders, and the device sliders. The steps build on each other, since the sliders
// come from the scene selected at the start and the mode action is triggered on the widget already
// open.
class TestConfigTabGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void configTab()
    {
        std::unique_ptr<Project> project = slidertest::project(24);
        ConfigTab tab;
        tab.setProject(project.get());
        tab.resize(1280, 760);
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        // 37 and 256 share no factor, so the 40 channels get 40 different values; channel 7, for
        // example, wraps from 259 to 3.
        for (int c = 0; c < 40; ++c)
            scene->setValue(0, c, (c * 37) % 256);
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        tab.slotScenesSelectionChanged({scene});
        QVERIFY(nvtest::grabShown(&tab).save(QStringLiteral("configtab-plan.png")));

        tab.slidersActionTriggered();
        ChannelSliders* sliders = tab.getSliders()->channelSliders();
        // 1 to 3 are neighbours and 11 stands apart, so the picture has both a run and a lone
        // slider.
        for (int index : {1, 2, 3, 11})
            slidertest::press(sliders->sliderAt(index), Qt::ControlModifier);
        QVERIFY(nvtest::grabShown(&tab).save(QStringLiteral("configtab-channels.png")));

        tab.getSliders()->modeAction()->trigger();
        QVERIFY(tab.getSliders()->isDeviceMode());
        QVERIFY(nvtest::grabShown(&tab).save(QStringLiteral("configtab-devices.png")));
        // The tab was given a plain pointer, so it lets go of the project while that is still
        // alive.
        tab.setProject(nullptr);
    }
};

NV_TEST_MAIN(TestConfigTabGallery)
#include "tst_configtabgallery.moc"
