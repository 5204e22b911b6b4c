/*
 * Drives DeviceControlWidget by spin box, mouse and keyboard and checks both directions: what a
 * write leaves in the scenes, and what the widget shows for values already there. Channel specs
 * become a fixture and a patched element in a project, and Panel joins that project, two of its
 * scenes, an undo stack and the widget. Tests that check the display write into a scene first and
 * select the element afterwards, so the widget has to pick the value up on selection. The undo
 * stack's count shows how many steps an action made, and project snapshots show whether undo
 * brought the earlier state back.
 */
#include "support/testenv.h"

#include "configuration/scenes/channelcontrolslider.h"
#include "configuration/scenes/devicecontrolwidget.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "widgets/coloreditor.h"
#include "widgets/gradientslider.h"
#include "widgets/gradientsliderspinboxlabel.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using ElementList = QList<QSharedPointer<ProjectElement>>;
using SceneList = QList<QSharedPointer<ProjectScene>>;
using Type = ChannelItem::channel_type_enum;

namespace {

struct ChannelSpec
{
    // Only the type is required; the defaults give an 8-bit channel from 0 to 255 without zones.
    // The constructor is not explicit, so a test can write a channel as a braced list such as
    // {ChannelItem::Dimmer, true}.
    ChannelSpec(Type channelType, bool isWide = false, int max = 255, QList<QSharedPointer<ChannelZone>> channelZones = {})
        : type(channelType)
        , wide(isWide)
        , maximum(max)
        , zones(std::move(channelZones))
    {
    }
    Type type;
    // A wide channel takes two addresses, its own for the low byte and the next one for the high
    // byte.
    bool wide;
    int maximum;
    QList<QSharedPointer<ChannelZone>> zones;
};

QSharedPointer<ChannelZone> zone(int start, int end, ChannelZone::zone_value_enum meaning, int number = -1)
{
    auto result = QSharedPointer<ChannelZone>::create();
    result->setStart(start);
    result->setEnd(end);
    result->setValue(meaning);
    // A negative number leaves the integer value unset, while 0 still counts as a number. Mode
    // zones pass none, as their meaning alone tells them apart.
    if (number >= 0)
        result->setIntegerValue(number);
    return result;
}

// A patched plan element whose fixture has the given channels.
QSharedPointer<ProjectElement> addElement(Project& project, int universe, int address, const QList<ChannelSpec>& specs)
{
    Fixture fixture;
    fixture.setProvider(QStringLiteral("Test"));
    // The address is part of the model name, so fixtures made for different addresses do not share
    // a name.
    fixture.setModel(QStringLiteral("Controls %1").arg(address));
    for (const ChannelSpec& spec : specs) {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(spec.type);
        channel->setDouble(spec.wide);
        channel->setRange(0, spec.maximum);
        for (const auto& z : spec.zones)
            channel->addChannelZone(z);
        fixture.addChannel(channel);
    }
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setFixture(fixture);
    element->setName(QStringLiteral("Element %1").arg(address));
    // The channels follow one another from this address: four 8-bit channels at address 0 take 0
    // to 3. Callers must leave enough room between elements on one universe.
    element->setAddressing(universe, address);
    project.addProjectElement(element);
    return element;
}

// Returns the first channel of the type in the element's order, or a null pointer if it has none.
// Callers use the result without checking it, so they must ask for a type their fixture contains.
QSharedPointer<ChannelItem> channelOf(const QSharedPointer<ProjectElement>& element, Type type)
{
    for (int i = 0; i < element->getChannelCount(); ++i) {
        if (element->getChannelAt(i)->getType() == type)
            return element->getChannelAt(i);
    }
    return {};
}

// The panel over two scenes of the fixture project.
struct Panel
{
    // Members are destroyed in reverse order, so the project and the undo stack outlive the widget
    // that was given pointers into them.
    std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    QUndoStack stack;
    DeviceControlWidget panel;
    SceneList scenes;

    Panel()
    {
        panel.setUndoStack(&stack);
        scenes = {project->getProjectSceneAt(0), project->getProjectSceneAt(1)};
        // Both scenes get an empty zone pointer before the widget sees them, so neither is bound
        // to a project zone. The qAsConst keeps the loop from detaching the Qt list.
        for (const auto& scene : qAsConst(scenes))
            scene->setProjectZone({});
        panel.setProjectScenes(scenes);
        panel.resize(1000, 340);
        // The widget has to be shown because QWidget::isVisible() is false for a child while any
        // of its parents is hidden.
        panel.show();
    }
    void select(const ElementList& elements)
    {
        panel.setProjectElements(elements);
    }
    // The scene argument is an index into the scenes list, 0 or 1. The value comes from the scene
    // itself, not from the widget.
    int value(int scene, int universe, int address) const { return scenes.at(scene)->getValue(universe, address, true); }
};

} // namespace

// Each test builds a Panel of its own, so no scene value or undo step passes from one to the next.
// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class TestDeviceControl : public QObject
{
    Q_OBJECT

private slots:
    void noDeviceAndRefreshIsQuiet()
    {
        Panel p;
        // Page 1 is the one for an empty selection and page 0 holds the controls.
        QCOMPARE(p.panel.pages()->currentIndex(), 1);
        auto rgb = addElement(*p.project, 3, 0,
                              {{ChannelItem::ColorRed}, {ChannelItem::ColorGreen}, {ChannelItem::ColorBlue},
                               {ChannelItem::Dimmer}});
        p.select({rgb});
        QCOMPARE(p.panel.pages()->currentIndex(), 0);
        QVERIFY(p.panel.colorEditor()->isVisible());
        QVERIFY(!p.panel.redSlider()->isVisible());
        QVERIFY(p.panel.typeSlider(ChannelItem::Dimmer)->isVisible());
        QVERIFY(!p.panel.typeSlider(ChannelItem::Gobo)->isVisible());
        // Changing the scenes makes the widget load its controls again. The stack must stay empty,
        // since a control that treated a loaded value as user input would push a command here.
        p.panel.setProjectScenes({p.scenes.at(1)});
        p.panel.setActiveProjectScene(p.scenes.at(1));
        QCOMPARE(p.stack.count(), 0);

        // Without blue, the sliders stand in for the editor.
        auto rg = addElement(*p.project, 3, 20, {{ChannelItem::ColorRed}, {ChannelItem::ColorGreen}});
        p.select({rg});
        QVERIFY(!p.panel.colorEditor()->isVisible());
        QVERIFY(p.panel.redSlider()->isVisible());
        QVERIFY(!p.panel.blueSlider()->isVisible());
        p.select({});
        QCOMPARE(p.panel.pages()->currentIndex(), 1);
        QCOMPARE(p.stack.count(), 0);
    }

    void sixteenBitChannel()
    {
        Panel p;
        auto element = addElement(*p.project, 3, 10, {{ChannelItem::Dimmer, true}});
        p.select({element});
        GradientSliderSpinboxLabel* dimmer = p.panel.typeSlider(ChannelItem::Dimmer);
        // 200 fits in the low byte, so address 11 must be 0, and both scenes must receive the
        // write.
        dimmer->getSpinBox()->setValue(200);
        for (int scene = 0; scene < 2; ++scene) {
            QCOMPARE(p.value(scene, 3, 10), 200);
            QCOMPARE(p.value(scene, 3, 11), 0);
        }
        // Here the value needs both bytes: 1000 = 3 * 256 + 232, so address 10 gets 232 and
        // address 11 gets 3.
        p.panel.saveChannels({channelOf(element, ChannelItem::Dimmer)}, 1000);
        QCOMPARE(p.value(0, 3, 10), 232);
        QCOMPARE(p.value(0, 3, 11), 3);
        QCOMPARE(p.value(1, 3, 11), 3);
    }

    void draggingTheRedSliderIsOneUndoStep()
    {
        Panel p;
        auto element = addElement(*p.project, 3, 30, {{ChannelItem::ColorRed}, {ChannelItem::ColorGreen}});
        p.select({element});
        const QStringList before = ProjectSnapshot::take(*p.project);
        GradientSlider* slider = p.panel.redSlider()->getSlider();
        // Mouse positions are worked out from the slider on screen, so the window must be up
        // before values are mapped to points.
        QVERIFY(QTest::qWaitForWindowExposed(&p.panel));
        const QPoint low = slider->mapValueToPos(20);
        const QPoint high = slider->mapValueToPos(100);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, low);
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing keeps the fraction until the end; step 4 lands exactly
            // on the high point.
            const QPoint at = low + (high - low) * step / 4;
            // A move has no button of its own, hence NoButton, but the held buttons must include
            // the left one for the event to count as part of a drag.
            QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, high);
        QCOMPARE(p.value(0, 3, 30), 100);
        QCOMPARE(p.value(1, 3, 30), 100);
        // The press and all four moves must merge into one command, so a single undo takes the
        // channel back to its value before the press.
        QCOMPARE(p.stack.count(), 1);
        p.stack.undo();
        const QStringList after = ProjectSnapshot::take(*p.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void onThenOffAfterANewSelectionIsOneUndoStep()
    {
        Panel p;
        auto element = addElement(*p.project, 3, 40, {{ChannelItem::Switch}});
        // The first scene starts at 77, which is neither the on nor the off value, so undo must
        // restore a real earlier value and not just the other switch state.
        p.scenes.at(0)->setValue(3, 40, 77);
        p.select({element});
        const QStringList before = ProjectSnapshot::take(*p.project);
        QTest::mouseClick(p.panel.onButton(), Qt::LeftButton);
        QCOMPARE(p.value(1, 3, 40), 255);
        QTest::mouseClick(p.panel.offButton(), Qt::LeftButton);
        QCOMPARE(p.value(0, 3, 40), 0);
        QVERIFY(p.panel.offButton()->isChecked());
        QVERIFY(!p.panel.onButton()->isChecked());
        // On wrote 255 and off wrote 0 afterwards, yet both clicks share one step. Undo therefore
        // goes back past the 255 to the state in the snapshot.
        QCOMPARE(p.stack.count(), 1);
        p.stack.undo();
        const QStringList after = ProjectSnapshot::take(*p.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void switchState_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("on");
        // Between the low and high limits the state turns at the middle: 128 and below is off, 129
        // and above is on.
        QTest::newRow("100 between, below 129") << 100 << false;
        QTest::newRow("150 between, above 128") << 150 << true;
        QTest::newRow("201 above high") << 201 << true;
        QTest::newRow("49 below low") << 49 << false;
    }

    void switchState()
    {
        QFETCH(int, value);
        QFETCH(bool, on);
        Panel p;
        auto element = addElement(*p.project, 3, 50, {{ChannelItem::Switch}});
        // Only the second scene gets the value, so the buttons must follow the last scene in the
        // list.
        p.scenes.at(1)->setValue(3, 50, value);
        p.select({element});
        QCOMPARE(p.panel.onButton()->isChecked(), on);
        QCOMPARE(p.panel.offButton()->isChecked(), !on);
    }

    void volume_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("percent");
        // 128 * 100 / 255 is 50.2, and the expected 51 shows that the percentage is rounded up.
        QTest::newRow("128 of 255") << 128 << 255 << 51;
        QTest::newRow("255 of 255") << 255 << 255 << 100;
        QTest::newRow("0 of 255") << 0 << 255 << 0;
        // A channel with a maximum of 0 must give 0 percent instead of dividing by zero.
        QTest::newRow("maximum 0") << 0 << 0 << 0;
    }

    void volume()
    {
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(int, percent);
        QCOMPARE(DeviceControlWidget::volumePercent(value, maximum), percent);
        Panel p;
        auto element = addElement(*p.project, 3, 60, {{ChannelItem::MediaVolume, false, maximum}});
        p.scenes.at(1)->setValue(3, 60, value);
        p.select({element});
        QCOMPARE(p.panel.volumeSlider()->value(), percent);
    }

    void volumeWrites()
    {
        Panel p;
        auto a = addElement(*p.project, 3, 70, {{ChannelItem::MediaVolume}});
        auto b = addElement(*p.project, 3, 71, {{ChannelItem::MediaVolume}});
        p.select({a, b});
        // Writing rounds down: 50 * 255 / 100 = 127.5 becomes 127. Reading rounds up, so 127 (49.8
        // percent) shows as 50 again and the number does not drift.
        p.panel.volumeSlider()->spinBox()->setValue(50);
        QCOMPARE(p.value(0, 3, 70), 127);
        QCOMPARE(p.value(1, 3, 71), 127);
    }

    void modeZonesWriteTheirMidValues()
    {
        Panel p;
        auto a = addElement(*p.project, 3, 80, {{ChannelItem::MediaMode, false, 255, {zone(40, 50, ChannelZone::All),
                                                                                      zone(60, 70, ChannelZone::Single)}}});
        auto b = addElement(*p.project, 3, 90, {{ChannelItem::MediaMode, false, 255, {zone(100, 110, ChannelZone::All)}}});
        p.select({a, b});
        QPushButton* all = p.panel.modeButton(ChannelZone::All);
        QVERIFY(all->isVisible());
        QVERIFY(all->isEnabled());
        // A mode button is enabled as soon as one selected element has the zone. Single exists
        // only in the first element, and Shuffle in neither.
        QVERIFY(p.panel.modeButton(ChannelZone::Single)->isEnabled());
        QVERIFY(!p.panel.modeButton(ChannelZone::Shuffle)->isEnabled());
        // One click writes a different value to each element, the middle of its own zone: (40 +
        // 50) / 2 = 45 and (100 + 110) / 2 = 105.
        QTest::mouseClick(all, Qt::LeftButton);
        QCOMPARE(p.value(0, 3, 80), 45);
        QCOMPARE(p.value(1, 3, 90), 105);
        QVERIFY(all->isChecked());

        // A track number no zone carries pushes a command that changes nothing.
        auto player = ProjectFixture::addMediaPlayer(*p.project, 3, 200, QString());
        p.select({player});
        const int commands = p.stack.count();
        p.panel.trackSpinBox()->setValue(40);
        QCOMPARE(p.stack.count(), commands + 1);
        p.panel.trackSpinBox()->setValue(3);
        const QSharedPointer<ChannelItem> track = channelOf(player, ChannelItem::MediaTrack);
        // Track numbers start at 1, so track 3 is the zone at index 2.
        QCOMPARE(p.value(0, 3, track->getAddress()), track->getChannelZoneAt(2)->getMidValue());
        QVERIFY(p.value(0, 3, track->getAddress()) >= 40 && p.value(0, 3, track->getAddress()) <= 49);
    }

    // A typed track is written once committed, each one an undo step of its own.
    void typedTrackIsOneStep()
    {
        Panel p;
        auto player = ProjectFixture::addMediaPlayer(*p.project, 3, 200, QString());
        p.select({player});
        const QSharedPointer<ChannelItem> track = channelOf(player, ChannelItem::MediaTrack);
        const auto shown = [&] { return p.value(0, 3, track->getAddress()); };
        // Finds the value a track number should write by searching the zones, not by index. The -1
        // for an unknown number lies below the channel's range, so a comparison with it fails.
        const auto midOf = [&](int number) {
            for (const QSharedPointer<ChannelZone>& zone : track->getChannelZones()) {
                if (zone->getIntegerValue() == number)
                    return zone->getMidValue();
            }
            return -1;
        };
        QSpinBox* box = p.panel.trackSpinBox();
        const int before = shown();
        const int commands = p.stack.count();
        // Nothing is written while the text is typed, one step on Return.
        const auto typeTrack = [&](const QString& text) {
            box->setFocus();
            QLineEdit* edit = box->findChild<QLineEdit*>();
            // Selecting the old text makes the new number replace it; otherwise typing 3 after 12
            // could give 123.
            edit->selectAll();
            const int steps = p.stack.count();
            const int value = shown();
            // If each key were written at once, typing 12 would first select track 1 and leave an
            // extra undo step.
            QTest::keyClicks(edit, text);
            QCOMPARE(p.stack.count(), steps);
            QCOMPARE(shown(), value);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(p.stack.count(), steps + 1);
        };

        typeTrack(QStringLiteral("12"));
        QCOMPARE(shown(), midOf(12));
        typeTrack(QStringLiteral("3"));
        QCOMPARE(p.stack.count(), commands + 2);
        QCOMPARE(shown(), midOf(3));

        // Typed tracks do not merge as a slider drag does: the first undo returns to track 12, the
        // second to the value before any typing.
        p.stack.undo();
        QCOMPARE(shown(), midOf(12));
        p.stack.undo();
        QCOMPARE(shown(), before);
    }

    void twoSelectedRedChannelsShowTheLast()
    {
        Panel p;
        auto a = addElement(*p.project, 3, 100, {{ChannelItem::ColorRed}});
        auto b = addElement(*p.project, 3, 110, {{ChannelItem::ColorRed}});
        p.scenes.at(1)->setValue(3, 100, 10);
        p.scenes.at(1)->setValue(3, 110, 200);
        p.select({a, b});
        QCOMPARE(p.panel.redSlider()->value(), 200);
        // The same two elements in the other order show 10 instead of 200, so the order of the
        // selection decides, not the address.
        p.select({b, a});
        QCOMPARE(p.panel.redSlider()->value(), 10);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT macro has to be
// included below, where the class is known.
NV_TEST_MAIN(TestDeviceControl)
#include "tst_devicecontrol.moc"
