// Renders the scene and mask editors, the device control panel and the configuration
// tool box as the dark skin shows them into sceneeditors.png in the working folder.

#include "support/testenv.h"

#include "configuration/events/projecteventswidget.h"
#include "configuration/configurationtoolbox.h"
#include "configuration/scenes/devicecontrolwidget.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectscenedialog.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/scenes/projectsceneswidget.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Builds an element on universe 0 with one channel per type, in the order of the list, so the
// first type sits at the given address and the next ones follow it. The scene values written in
// renderGallery rely on that order.
QSharedPointer<ProjectElement> addElement(Project& project, int address, const QList<ChannelItem::channel_type_enum>& types)
{
    Fixture fixture;
    fixture.setProvider(QStringLiteral("Gallery"));
    fixture.setModel(QStringLiteral("Fixture %1").arg(address));
    for (ChannelItem::channel_type_enum type : types) {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(type);
        if (type == ChannelItem::Multicolor) {
            // The four zones split 0 to 255 into equal parts of 64 values without a gap, so every
            // value of the channel belongs to one colour.
            const QList<QPair<QPair<int, int>, ChannelZone::zone_value_enum>> zones = {
                {{0, 63}, ChannelZone::Red}, {{64, 127}, ChannelZone::Green}, {{128, 191}, ChannelZone::Blue},
                {{192, 255}, ChannelZone::White}};
            for (const auto& z : zones) {
                auto zone = QSharedPointer<ChannelZone>::create();
                zone->setStart(z.first.first);
                zone->setEnd(z.first.second);
                zone->setValue(z.second);
                channel->addChannelZone(zone);
            }
        }
        fixture.addChannel(channel);
    }
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setFixture(fixture);
    element->setAddressing(0, address);
    project.addProjectElement(element);
    return element;
}

} // namespace

// The result is a picture for a person to look at. Nothing compares the images, so a change in
// appearance does not fail the test.
class TestEditorsGallery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and skips them if it fails, so no widget is built
    // or drawn without the skin.
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void renderGallery()
    {
        // The project and the stack are declared before the widgets that use them, so they are
        // destroyed after them, even when a failed QVERIFY returns early.
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        QUndoStack stack;
        QList<QPair<QString, QImage>> pictures;

        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        scene->setInfiniteTime(false);
        scene->setLastTime(QTime(0, 0));
        // The fourth argument of QTime is milliseconds, so this is 5 ms. With a last time of 0 it
        // puts the editor in the state its caption names, times that are too short.
        scene->setFallingTime(QTime(0, 0, 0, 5));
        scene->setDescription(QStringLiteral("Warm light for the evening"));
        ProjectSceneParamsWidget sceneEditor;
        sceneEditor.setUndoStack(&stack);
        sceneEditor.setParams(true);
        sceneEditor.setProject(project.get());
        sceneEditor.setActiveProjectScene(scene);
        // The click comes after the scene is set, so the button acts on a scene that already has a
        // description.
        sceneEditor.descriptionButton()->click();
        sceneEditor.resize(700, 360);
        // The picture is an image taken at this moment; later changes to the project do not reach
        // it.
        pictures.append({QStringLiteral("Scene editor (times too short)"), nvtest::grabWindow(&sceneEditor)});

        ProjectMaskParamsWidget maskEditor;
        maskEditor.setParams(true);
        maskEditor.setProject(project.get());
        maskEditor.setActiveProjectMask(project->getProjectMaskAt(0));
        maskEditor.resize(700, 300);
        pictures.append({QStringLiteral("Mask editor"), nvtest::grabWindow(&maskEditor)});

        // The dialog is only built and grabbed. It is never executed, so it cannot block the test
        // waiting for an answer.
        ProjectSceneDialog dialog(project.get(), {}, &stack);
        pictures.append({QStringLiteral("New scene"), nvtest::grabWindow(&dialog)});

        // The panel uses the second scene, which leaves the short times set above out of its
        // picture.
        const QSharedPointer<ProjectScene> lit = project->getProjectSceneAt(1);
        lit->setProjectZone({});
        auto rgb = addElement(*project, 400, {ChannelItem::ColorRed, ChannelItem::ColorGreen, ChannelItem::ColorBlue,
                                              ChannelItem::Dimmer, ChannelItem::Multicolor});
        auto head = addElement(*project, 420, {ChannelItem::HeadX, ChannelItem::HeadY, ChannelItem::Switch});
        auto player = ProjectFixture::addMediaPlayer(*project, 0, 440, QString());
        // Addresses 400 to 403 are red, green, blue and dimmer, giving a warm orange at a fairly
        // high level. The values are written straight into the scene before the panel gets it, so
        // they are there when it loads.
        lit->setValue(0, 400, 230);
        lit->setValue(0, 401, 140);
        lit->setValue(0, 402, 40);
        lit->setValue(0, 403, 200);
        // Addresses 420 to 422 are HeadX, HeadY and the switch, where 255 shows as on.
        lit->setValue(0, 420, 90);
        lit->setValue(0, 421, 170);
        lit->setValue(0, 422, 255);
        lit->setValue(0, 440, 100);
        lit->setValue(0, 441, 120);
        lit->setValue(0, 442, 45);
        lit->setValue(0, 443, 128);
        DeviceControlWidget panel;
        panel.setUndoStack(&stack);
        panel.setProjectScenes({lit});
        // Three kinds of device are selected together so that one picture holds the colour, head,
        // switch and player controls.
        panel.setProjectElements({rgb, head, player});
        panel.resize(1500, 480);
        pictures.append({QStringLiteral("Device control panel"), nvtest::grabWindow(&panel)});

        // This widget gets no scenes, elements or undo stack, so it must be able to draw itself in
        // its initial state.
        DeviceControlWidget empty;
        empty.resize(400, 340);
        pictures.append({QStringLiteral("Device control panel, nothing selected"), nvtest::grabWindow(&empty)});

        ConfigurationToolBox toolBox;
        toolBox.setProject(project.get());
        // The scenes and events items are expanded after the project is set, so the picture shows
        // them open with the project's content.
        toolBox.expandItem(toolBox.scenesWidget());
        toolBox.expandItem(toolBox.eventsWidget());
        toolBox.resize(300, 700);
        pictures.append({QStringLiteral("Tool box"), nvtest::grabWindow(&toolBox)});

        // The sheet follows the order in which pictures were appended. This is the only check in
        // the slot, and it fails when the file cannot be saved.
        QVERIFY(nvtest::saveGallery(nvtest::sheet(pictures, 2), QStringLiteral("sceneeditors")));
        // The widgets that took the project through setProject let go of it while it still exists,
        // before the local objects are destroyed.
        toolBox.setProject(nullptr);
        sceneEditor.setProject(nullptr);
        maskEditor.setProject(nullptr);
    }
};

NV_TEST_MAIN(TestEditorsGallery)
#include "tst_editorsgallery.moc"
