// Renders the plan views, as the default skin shows them, into the working folder:
// plan.png, fixtures of every type and shape lit by a scene, two zones (one being
// edited), the grid, a selection and an effect area; editor.png, the whole plan editor
// beside the elements panel; dialogs.png, the position and the plan settings dialogs.

#include "effects/abstracteffect.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/projectzone.h"
#include "model/projectscene.h"
#include "model/hardware/projectelementgroup.h"
#include "plan/graphicprojectwidget.h"
#include "lists/projectelementsgui.h"
#include "plan/projectsettingsdialog.h"
#include "plan/projectzonegraphics.h"
#include "plan/setdevicexyangledialog.h"
#include "plan/resizeablerectgraphicsitem.h"
#include "plantesthelpers.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QUndoStack>
#include <functional>
#include <QPainter>

using plantest::Plan;

namespace {

// One entry of a fixture's channel list, as place() takes it: the channel's type, the value it
// gets in the shown scene, and an optional zone. With no zone given the pointer stays null and
// place() adds no zone to the channel.
struct Channel
{
    ChannelItem::channel_type_enum type;
    int value;
    QSharedPointer<ChannelZone> zone = {};
};

// Builds a zone that spans the whole range 0 to 255, so whatever value a channel holds falls
// inside it and the zone's meaning applies. The integer matters to zones that carry a number, such
// as a track; the others keep the default of -1.
QSharedPointer<ChannelZone> zone(ChannelZone::zone_value_enum value, int integer = -1)
{
    auto z = QSharedPointer<ChannelZone>::create();
    z->setStart(0);
    z->setEnd(255);
    z->setValue(value);
    z->setIntegerValue(integer);
    return z;
}

class GradientEffect : public AbstractEffect
{
public:
    // Paints a picture twice as wide as high. The gradient runs along x from 0 to 160, so the
    // colour is pure yellow at x = 80, and a stretched, cut or mirrored effect area is easy to
    // spot in plan.png.
    QPixmap getPixmap() const override
    {
        QPixmap pixmap(160, 80);
        QPainter painter(&pixmap);
        QLinearGradient gradient(0, 0, 160, 0);
        gradient.setColorAt(0, Qt::magenta);
        gradient.setColorAt(0.5, Qt::yellow);
        gradient.setColorAt(1, Qt::cyan);
        painter.fillRect(pixmap.rect(), gradient);
        return pixmap;
    }
};

QImage goboPicture()
{
    QImage gobo(64, 64, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled first; what the bars don't cover
    // stays transparent.
    gobo.fill(Qt::transparent);
    QPainter painter(&gobo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        painter.save();
        // Moves the origin to the middle of the 64 by 64 picture, so the bars turn about its
        // centre. save() and restore() keep the turns from adding up: bar 2 stands at 120 degrees,
        // not at 0 + 60 + 120.
        painter.translate(32, 32);
        painter.rotate(i * 60);
        // Each bar reaches from 6 to 32 pixels off the centre, which leaves a hole in the middle
        // and ends at the picture's edge.
        painter.drawRect(-3, 6, 6, 26);
        painter.restore();
    }
    return gobo;
}

// Shows the widget, lets pending events run so that layout and styling are done, checks its look
// under its class name and returns its picture. A window that isn't exposed in time gives a
// warning only, since grab() renders the widget itself rather than reading the screen. The widget
// stays shown; hiding it is up to the caller.
QImage grabShown(QWidget* widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        qWarning("not exposed");
    QCoreApplication::processEvents();
    nvtest::verifyLook(widget, QLatin1String(widget->metaObject()->className()));
    return widget->grab().toImage();
}

} // namespace

class TestPlanGallery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, so no picture is
    // made without the skin.
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    // Places the fixtures one by one with their channel values, then shapes the zones, hands
    // everything to the plan scene and grabs the view. The positions are laid out by hand in a 12
    // by 8 rectangle: lights in the top row, water in a row at y = 5.2, the rest to the right.
    void renderPlan()
    {
        auto project = plantest::project(0);
        project->setProjectRect(QRectF(0, 0, 12, 8));
        Plan plan(std::move(project), true, QSize(1100, 760));
        // Holds the channel values the fixtures are drawn with. place() fills it, and it becomes
        // the active scene only after the last fixture is in.
        auto shown = QSharedPointer<ProjectScene>::create();
        int address = 0;
        // Builds a fixture, applies the optional adjustments, wraps it in an element and adds that
        // to the project. The adjustments run before setFixture(), so the element receives the
        // finished fixture.
        auto place = [&](const QString& name, Fixture::Type type, Fixture::Shape shape, QPointF position,
                         const QList<Channel>& channels, const std::function<void(Fixture&)>& adjust = {}) {
            Fixture fixture;
            fixture.setModel(name);
            fixture.setType(type);
            fixture.setShape(shape);
            fixture.setColorMixing(Fixture::MeanValue);
            for (const Channel& c : channels) {
                auto channel = QSharedPointer<ChannelItem>::create();
                channel->setType(c.type);
                if (c.zone)
                    channel->addChannelZone(c.zone);
                fixture.addChannel(channel);
            }
            if (adjust)
                adjust(fixture);
            auto element = QSharedPointer<ProjectElement>::create(nullptr);
            element->setFixture(fixture);
            element->setName(name);
            element->setPosition(position);
            // Fixtures follow one another in universe 0 without gaps: each starts where the one
            // before it ends, so the running address grows by the element's own size.
            element->setAddressing(0, address);
            address += element->dmxSize();
            for (int i = 0; i < channels.size(); ++i)
                element->getChannelAt(i)->setValue(channels.at(i).value, shown);
            plan.project->addProjectElement(element);
            return element;
        };
        using C = ChannelItem;
        const auto bar = place("LED bar", Fixture::Light, Fixture::Rectangle, QPointF(1.5, 1),
                               {{C::ColorRed, 255}, {C::ColorGreen, 120}, {C::ColorBlue, 0}},
                               [](Fixture& f) { f.setLightWidth(1.2f); f.setLightHeight(0.3f); });
        place("Downlight", Fixture::Light, Fixture::Circle, QPointF(3.5, 1),
              {{C::ColorRed, 0}, {C::ColorGreen, 200}, {C::ColorBlue, 255}},
              [](Fixture& f) { f.setLightDiameter(0.5f); });
        place("Ring", Fixture::Light, Fixture::Ring, QPointF(5, 1), {{C::ColorWW, 255}},
              [](Fixture& f) { f.setLightOuterDiameter(0.6f); });
        place("Switch", Fixture::Switch, Fixture::NoShape, QPointF(6.5, 1), {{C::Switch, 255}});
        // The numbers shown for track, balance, bass and treble come from the zones, not from the
        // channel values, which are 0 there; volume has no zone and shows its raw 200.
        place("Player", Fixture::Multimedia, Fixture::NoShape, QPointF(9.5, 1.3),
              {{C::MediaControl, 10, zone(ChannelZone::Play)},
               {C::MediaTrack, 0, zone(ChannelZone::IntegerValue, 4)},
               {C::MediaVolume, 200},
               {C::MediaBalance, 0, zone(ChannelZone::IntegerValue, -2)},
               {C::MediaBass, 0, zone(ChannelZone::IntegerValue, 3)},
               {C::MediaTreble, 0, zone(ChannelZone::IntegerValue, 1)},
               {C::MediaMode, 0, zone(ChannelZone::AllRepeat)}});
        place("Column", Fixture::Water, Fixture::Column, QPointF(1, 5.2), {{C::Water, 200}},
              [](Fixture& f) { f.setWaterHeight(2); });
        place("Fan on", Fixture::WaterSwitch, Fixture::Fan, QPointF(2.7, 5.2), {{C::Water, 255}, {C::Switch, 255}},
              [](Fixture& f) { f.setWaterHeight(1.8f); f.setWaterAngle(60); });
        // Differs from "Fan on" only in the switch channel, 0 instead of 255, although the water
        // channel is at full in both.
        place("Fan off", Fixture::WaterSwitch, Fixture::Fan, QPointF(4.6, 5.2), {{C::Water, 255}, {C::Switch, 0}},
              [](Fixture& f) { f.setWaterHeight(1.8f); f.setWaterAngle(60); });
        place("Lit column", Fixture::LightWaterSwitch, Fixture::Column, QPointF(6.2, 5.2),
              {{C::Water, 180}, {C::Switch, 255}, {C::ColorRed, 255}, {C::ColorBlue, 200}},
              [](Fixture& f) { f.setWaterHeight(2); });
        auto goboZone = zone(ChannelZone::Gobo);
        goboZone->setGoboImage(goboPicture());
        // The two head values lie on opposite sides of the middle of 0 to 255, so the beam is
        // drawn away from the centre of its range of -1.5 to 1.5.
        place("Moving head", Fixture::MovingHead, Fixture::NoShape, QPointF(8.5, 6),
              {{C::HeadX, 40}, {C::HeadY, 200}, {C::ColorRed, 255}, {C::ColorGreen, 230}, {C::ColorBlue, 90},
               {C::Gobo, 10, goboZone}},
              [](Fixture& f) { f.setLightDiameter(0.25f); f.setHeadMinX(-1.5f); f.setHeadMaxX(1.5f);
                               f.setHeadMinY(-1.5f); f.setHeadMaxY(1.5f); });
        auto labelZone = zone(ChannelZone::Label);
        labelZone->setLabel(QStringLiteral("Fog"));
        place("Fog machine", Fixture::NotDefined, Fixture::NoShape, QPointF(11, 5), {{C::Multilabel, 0, labelZone}});

        // The project must already hold two zones, as they are fetched by index here and not
        // created. The first is drawn around the lights at y = 1 up to x = 7.3, which leaves the
        // player outside.
        const QSharedPointer<ProjectZone> stage = plan.project->getProjectZoneAt(0);
        stage->setColor(QColor(0x3c, 0x8d, 0xd8));
        stage->setPolygons({QPolygonF({QPointF(0.3, 0.3), QPointF(7.3, 0.3), QPointF(7.3, 2.2), QPointF(0.3, 2.2)})});
        const QSharedPointer<ProjectZone> pool = plan.project->getProjectZoneAt(1);
        pool->setColor(QColor(0x41, 0xa9, 0x4c));
        // A five-sided outline around the water fixtures; the corner at (3.5, 7.5) gives it
        // slanted edges that a plain rectangle wouldn't test.
        pool->setPolygons({QPolygonF({QPointF(0.3, 2.8), QPointF(7.3, 2.8), QPointF(7.3, 5.8), QPointF(3.5, 7.5),
                                      QPointF(0.3, 5.8)})});

        plan.scene.setActiveScene(shown);
        plan.scene.setShowGrid(true);
        plan.scene.slotSelectionChanged({bar});
        plan.scene.recalculateZoom();
        GradientEffect effect;
        plan.scene.setAbstractEffect(&effect, true);
        // Lies to the right of both zones, which end at x = 7.3, and above the moving head, so the
        // effect covers no zone.
        plan.scene.getResizeFrame()->setRect(QRectF(8.2, 2.6, 3.4, 1.6));
        plan.scene.setActiveProjectZones({pool});
        plan.scene.calculateItems();
        plan.settle();
        // One picture shows both: the pool being edited beside the effect's area.
        plan.scene.getZoneGraphics().at(1)->setEditMode(true);
        // Lets the repaint caused by the edit mode run before the view is grabbed.
        QCoreApplication::processEvents();

        const QImage image = plan.view.grab().toImage();
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("plan.png"));
        QVERIFY(image.save(path, "PNG"));
        qInfo("plan written to %s", qPrintable(path));
        // The effect is a local declared after the plan and is destroyed first, so the scene has
        // to let go of it here.
        plan.scene.setAbstractEffect(nullptr, false);
        plan.scene.setActiveScene(QSharedPointer<ProjectScene>());
    }

    // Puts the editor and the elements panel side by side on one project and one undo stack, grabs
    // the window, then grabs the two dialogs and joins them in one picture.
    void renderEditor()
    {
        ProjectFixture::Options options;
        options.fixtures = 24;
        auto project = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*project);
        project->setProjectRect(QRectF(0, 0, 24, 6));
        for (int i = 0; i < project->getProjectElementsCount(); ++i) {
            Fixture* fixture = project->getProjectElementAt(i)->getFixtureForEdit();
            // By the remainder of i / 3 the fixtures are a round light, a rectangular light or a
            // round moving head: 3 is a round light, 4 a rectangular one and 5 a moving head.
            fixture->setType(i % 3 == 2 ? Fixture::MovingHead : Fixture::Light);
            fixture->setShape(i % 3 == 1 ? Fixture::Rectangle : Fixture::Circle);
            fixture->setLightWidth(0.6f);
            fixture->setLightDiameter(0.35f);
        }
        const QSharedPointer<ProjectZone> front = project->getProjectZoneAt(0);
        front->setColor(QColor(0xd8, 0x8c, 0x3c));
        // Covers the left half of the 24 wide plan with a margin of 0.5 on each side, so it runs a
        // little past the plan's own edge.
        front->setPolygons({QPolygonF({QPointF(-0.5, -0.5), QPointF(12.5, -0.5), QPointF(12.5, 1.5),
                                       QPointF(-0.5, 1.5)})});
        QUndoStack stack;
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* editor = new GraphicProjectWidget;
        auto* panel = new ProjectElementsGUI;
        // The stretches 3 and 1 share the width as three quarters to one quarter, about 960 and
        // 320 of the 1280 pixels, as far as the minimum sizes allow.
        layout->addWidget(editor, 3);
        layout->addWidget(panel, 1);
        editor->setUndoStack(&stack);
        panel->setUndoStack(&stack);
        editor->getScene()->setMasterGraphicsScene(true);
        editor->setProject(project.get());
        panel->setProject(project.get());
        editor->getScene()->setActiveProjectZones({front});
        window.resize(1280, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Has to wait until the window is shown, because only then has the layout given the view
        // its real size.
        editor->getScene()->recalculateZoom();
        // Comes after setProject(), which switches the grid off.
        editor->getScene()->setShowGrid(true);
        const QList<QSharedPointer<ProjectElement>> chosen = {project->getProjectElementAt(3),
                                                              project->getProjectElementAt(4)};
        // Nothing here connects the two widgets' selections, so both are told. The pair holds one
        // round and one rectangular light.
        editor->slotSelectionChanged(chosen);
        panel->slotSelectionChanged(chosen);
        QTest::qWait(100);
        nvtest::verifyLook(&window, QStringLiteral("plan editor"));
        const QImage image = window.grab().toImage();
        QVERIFY(image.save(QDir::current().absoluteFilePath(QStringLiteral("editor.png")), "PNG"));

        // The dialog belongs to the editor and is filled from its selection, so it is grabbed
        // after the selection is made, and later hidden rather than deleted.
        SetDeviceXYAngleDialog* positions = editor->getPositionDialog();
        const QImage positionImage = grabShown(positions);
        ProjectSettingsDialog settings;
        settings.setUnit(GraphicProjectRuler::METER);
        settings.setProjectRect(project->getProjectRect());
        settings.setGridSize(project->getGridSize());
        settings.setBackground(QByteArray(), Qt::KeepAspectRatio, Qt::AlignCenter, project->getBackgroundColor());
        const QImage settingsImage = grabShown(&settings);
        // Both pictures stand side by side with a gap of 10 pixels, under a common height.
        // Pictures of 400 by 300 and 500 by 420 would give a sheet of 910 by 420; the dark fill
        // shows in the gap and below the lower one.
        QImage sheet(positionImage.width() + settingsImage.width() + 10,
                     std::max(positionImage.height(), settingsImage.height()), QImage::Format_RGB32);
        sheet.fill(QColor(0x26, 0x26, 0x26));
        {
            // The inner block ends the painter before the sheet is saved.
            QPainter painter(&sheet);
            painter.drawImage(0, 0, positionImage);
            painter.drawImage(positionImage.width() + 10, 0, settingsImage);
        }
        QVERIFY(sheet.save(QDir::current().absoluteFilePath(QStringLiteral("dialogs.png")), "PNG"));
        positions->hide();
        editor->setProject(nullptr);
        panel->setProject(nullptr);
    }
};

// The moc file is included because the Q_OBJECT class is declared in this source file and not in a
// header.
NV_TEST_MAIN(TestPlanGallery)
#include "tst_gallery.moc"
