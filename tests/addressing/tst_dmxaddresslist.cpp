// The address grid's model, its cell painting and the controller line selector.

#include "addressing/dmxaddressdelegate.h"
#include "addressing/dmxaddresslistmodel.h"
#include "addressing/driverslinescombobox.h"
#include "core/preferences.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "widgets/nvstyle.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Collects the texts a painter draws.
class TextRecorder : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones, so text reaches
    // drawTextItem() as text items.
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // Filled in drawing order and not cleared between paints, so a comparison needs a fresh
    // recorder.
    QStringList texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    // Adds one entry per text item, so the expected lists count on a cell's string arriving in one
    // piece.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
};

// Gives QPainter a target with no pixels: painting on it leaves just the list of strings in the
// recorder.
class TextDevice : public QPaintDevice
{
public:
    // Mutable because paintEngine() is const by its base signature yet has to hand out a non-const
    // engine.
    mutable TextRecorder recorder;
    QPaintEngine* paintEngine() const override { return &recorder; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // The size matches the 64 by 64 cell the delegate is asked to paint.
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 64;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same scale, so the ratio comes out as 1.0; falling through
        // to the default 0 would give a ratio of 0.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// NV296 with six fixtures patched one after the other on line 1: dimmer 0, RGB bar 1-3,
// moving head 4-9 (16-bit pan 4-5 and tilt 6-7), dimmer 10, RGB bar 11-13, moving head
// 14-19; "Front" holds the first two, "Truss" the two moving heads.
std::unique_ptr<Project> patchedProject()
{
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    options.fixtures = 6;
    auto project = ProjectFixture::build(options);
    // The groups matter to the expectations: cells of grouped elements get another colour than
    // ungrouped ones, and FullDataRole reports inGroup.
    ProjectFixture::addElementGroups(*project);
    return project;
}

QSharedPointer<DMXoutConfig> firstLine(Project& project) { return project.getSystemSettings()->dmxUniverse(0); }

} // namespace

using Mutation = std::function<void(Project&)>;
// Lets a QVariant hold the function, which QTest::addColumn and QFETCH need to carry it from the
// data table to the test.
Q_DECLARE_METATYPE(Mutation)

class TestDmxAddressList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Preferences::getInstance(); }

    void modelContract()
    {
        auto project = patchedProject();
        DmxAddressListModel model;
        // Attached while the model is still empty, so the later resets and line changes are
        // checked too, and a broken model rule is reported as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        // Row 0 does not exist yet, so the read gives an invalid QVariant and not the -1 of a free
        // slot.
        QCOMPARE(model.index(0).data(DmxAddressListModel::DeviceNumberRole), QVariant());
        model.setProject(project.get());
        // The spies start after setProject(), so they count just what the line changes emit.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &DmxAddressListModel::dmxUniverseChanged);
        model.setDmxUniverse(firstLine(*project));
        // A DMX line has 512 slots, one row for each, patched or not.
        QCOMPARE(model.rowCount(), 512);
        QCOMPARE(model.dmxUniverseIndex(), 0);
        // The same line again: no reset, no signal.
        model.setDmxUniverse(firstLine(*project));
        // Two calls with the same line, one reset and one signal: both belong to the first call.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(changed.count(), 1);
        model.setDmxUniverse(project->getSystemSettings()->dmxUniverse(1));
        QCOMPARE(model.dmxUniverseIndex(), 1);
        // A line of another project: every slot reads free.
        auto other = patchedProject();
        model.setDmxUniverse(firstLine(*other));
        QCOMPARE(model.dmxUniverseIndex(), -1);
        // The other project has its own dimmer on slot 0, so -1 shows that the patch is not read
        // once the line is not one of the model's project.
        QCOMPARE(model.index(0).data(DmxAddressListModel::DeviceNumberRole).toInt(), -1);
    }

    void slotValues()
    {
        auto project = patchedProject();
        // The dimmer at 10 moved onto the RGB bar's first slot.
        project->getProjectElementAt(3)->setAddressing(0, 1);
        // Built after the dimmer has moved, so this checks how a patch is read, not how the model
        // follows a change.
        DmxAddressListModel model;
        model.setProject(project.get());
        model.setDmxUniverse(firstLine(*project));
        const auto value = [&model](int row, int role) { return model.index(row).data(role); };

        // Free slot.
        QCOMPARE(value(100, DmxAddressListModel::DeviceNumberRole).toInt(), -1);
        // Free slots answer in two ways: the device and device channel numbers are -1, while the
        // element, display and channel number roles give an invalid QVariant.
        QCOMPARE(value(100, DmxAddressListModel::DeviceChannelNumberRole).toInt(), -1);
        QCOMPARE(value(100, Qt::ToolTipRole).toString(), QString());
        QVERIFY(!value(100, DmxAddressListModel::ProjectElementRole).isValid());
        QVERIFY(!value(100, Qt::DisplayRole).isValid());
        QVERIFY(!value(100, DmxAddressListModel::ChannelNumberRole).isValid());

        // Shared slot.
        QCOMPARE(value(1, DmxAddressListModel::DeviceNumberRole).toInt(), -2);
        QCOMPARE(value(1, DmxAddressListModel::DeviceChannelNumberRole).toInt(), -1);
        // The tooltip has one line per occupant, here the RGB bar and the dimmer.
        QCOMPARE(value(1, Qt::ToolTipRole).toString().split(QLatin1Char('\n')).size(), 2);
        // Fixture numbers in the tooltip count from 1: element index 3 reads "Fixture 4".
        QVERIFY(value(1, Qt::ToolTipRole).toString().contains(QStringLiteral("Fixture 4: ")));
        const auto shared = value(1, DmxAddressListModel::FullDataRole).value<DmxAddressModelData>();
        QCOMPARE(shared.channels.size(), 2);
        QCOMPARE(shared.deviceNumber, -2);
        // With two occupants there is no single element to name; the channels list still holds
        // both.
        QVERIFY(shared.element.isNull());

        // The second slot of the 16-bit pan reads as the slot before it.
        const QSharedPointer<ProjectElement> head = project->getProjectElementAt(2);
        for (int row : {4, 5}) {
            const auto data = value(row, DmxAddressListModel::FullDataRole).value<DmxAddressModelData>();
            QCOMPARE(data.element, head);
            QCOMPARE(data.deviceNumber, 2);
            QCOMPARE(data.deviceChannelNumber, 0);
            QCOMPARE(data.channels, QList<QSharedPointer<ChannelItem>>{head->getChannelAt(0)});
            // channelNumber is the slot on the line, so it differs between rows 4 and 5 although
            // both belong to channel 0 of the head.
            QCOMPARE(data.channelNumber, row);
            QCOMPARE(data.universeIndex, 0);
            QVERIFY(data.inGroup);
            QCOMPARE(value(row, DmxAddressListModel::ProjectElementRole).value<QSharedPointer<ProjectElement>>(), head);
        }
        // Tilt starts at slot 6 and is channel 1, not 2: a 16-bit channel takes two slots but
        // counts once.
        QCOMPARE(value(6, DmxAddressListModel::DeviceChannelNumberRole).toInt(), 1);
        QCOMPARE(value(4, DmxAddressListModel::IsSplittedRole).toBool(), false);
    }

    void cellPainting_data()
    {
        QTest::addColumn<Mutation>("mutation");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("palette");  // gray, light or dark
        // Index into the palette named in the column before; the same index gives different
        // colours in gray, light and dark.
        QTest::addColumn<int>("colour");
        // Slot, device and channel, shown counting from 1. Row 13 is slot "14", and the third slot
        // of element 4, which starts at 11, hence "D5" and "CH3".
        QTest::addColumn<QStringList>("texts");
        const Mutation none = [](Project&) {};
        QTest::newRow("free") << none << 100 << false << "gray" << 3 << QStringList{"101", "-", "-"};
        // Selection does not change a free cell: palette and index equal those of the row above.
        QTest::newRow("free, selected") << none << 100 << true << "gray" << 3 << QStringList{"101", "-", "-"};
        QTest::newRow("first slot, in a group") << none << 0 << false << "light" << 5 << QStringList{"1", "D1", "CH1"};
        QTest::newRow("fifth element, third channel")
            << none << 13 << false << "light" << 0 << QStringList{"14", "D5", "CH3"};
        // Selecting a patched cell swaps light for dark and keeps the index.
        QTest::newRow("selected") << none << 13 << true << "dark" << 0 << QStringList{"14", "D5", "CH3"};
        // The dimmer lands on the second slot of the RGB bar at 11-13. Neither is in a group,
        // which gives index 2 and "*" for the device.
        QTest::newRow("shared, no common group")
            << Mutation([](Project& p) { p.getProjectElementAt(3)->setAddressing(0, 12); }) << 12 << false << "light"
            << 2 << QStringList{"13", "*", "-"};
        // The first dimmer moves onto the bar at 1-3. Both belong to "Front", so the overlap gets
        // index 4 instead of 2.
        QTest::newRow("shared within one group")
            << Mutation([](Project& p) { p.getProjectElementAt(0)->setAddressing(0, 2); }) << 2 << false << "light"
            << 4 << QStringList{"3", "*", "-"};
        // Address 600 lies beyond the 512 slots. The painted cell is the head's first channel,
        // still valid at 14, so one bad channel colours the fixture's other cells as well.
        QTest::newRow("split with an invalid channel") << Mutation([](Project& p) {
            p.getProjectElementAt(5)->setSplitted(true);
            p.getProjectElementAt(5)->getChannelAt(3)->setAddress(600);
        }) << 14 << false << "light" << 1 << QStringList{"15", "D6", "CH1"};
        // The bar's third channel goes to the second line while the bar is not split. Its first
        // cell, row 11, shows the invalid colour, here in the dark palette because it is selected.
        QTest::newRow("invalid, not split")
            << Mutation([](Project& p) { p.getProjectElementAt(4)->getChannelAt(2)->setUniverseIndex(1); }) << 11
            << true << "dark" << 3 << QStringList{"12", "D5", "CH1"};
    }

    void cellPainting()
    {
        QFETCH(Mutation, mutation);
        QFETCH(int, row);
        QFETCH(bool, selected);
        QFETCH(QString, palette);
        QFETCH(int, colour);
        QFETCH(QStringList, texts);
        auto project = patchedProject();
        // Applied before the model gets the project, so the cell is painted from the changed
        // patch.
        mutation(*project);
        DmxAddressListModel model;
        model.setProject(project.get());
        model.setDmxUniverse(firstLine(*project));
        DmxAddressDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 64, 64);
        if (selected)
            option.state |= QStyle::State_Selected;
        QCOMPARE(delegate.sizeHint(option, model.index(row)), QSize(64, 64));

        QImage image(64, 64, QImage::Format_ARGB32);
        // A background unlike the expected colours, so a cell the delegate left unpainted fails
        // the comparison.
        image.fill(Qt::magenta);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(row));
        }
        NvStyle* style = NvStyle::getInstance();
        const QColor expected = palette == QLatin1String("gray")    ? style->grayColor(colour)
                                : palette == QLatin1String("light") ? style->lightColor(colour)
                                                                    : style->darkColor(colour);
        // Two opposite corners, one pixel in from the edge, show that the background fills the
        // whole cell and keep clear of the texts.
        QCOMPARE(image.pixelColor(1, 1), expected);
        QCOMPARE(image.pixelColor(62, 62), expected);

        TextDevice device;
        {
            QPainter painter(&device);
            // The same cell is painted again on the recording device, since strings cannot be read
            // back from the image.
            delegate.paint(&painter, option, model.index(row));
        }
        QCOMPARE(device.recorder.texts, texts);
    }

    // Master and two slaves: six entries that follow removals, insertions and names.
    void lineSelector()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 2;
        auto project = ProjectFixture::build(options);
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        settings->getMasterDriver()->setName(QStringLiteral("Master"));
        settings->getSlaveDriverAt(0)->setName(QStringLiteral("S1"));
        settings->getSlaveDriverAt(1)->setName(QStringLiteral("S2"));
        settings->getMasterDriver()->setDescription(QStringLiteral("the master"));

        DriversLinesComboBox box;
        QCOMPARE(box.count(), 0);
        QVERIFY(!box.getLine());
        // Connected before setProject(), so the zero below proves that filling the box does not
        // announce an index change.
        QSignalSpy indexChanged(&box, qOverload<int>(&QComboBox::currentIndexChanged));
        box.setProject(project.get());
        QCOMPARE(indexChanged.count(), 0);
        // Reads the box afresh at every call, so one helper serves all the checks after each
        // change.
        const auto texts = [&box] {
            QStringList list;
            for (int i = 0; i < box.count(); ++i)
                list << box.itemText(i);
            return list;
        };
        QCOMPARE(texts(), (QStringList{"Master - line 1", "Master - line 2", "S1 - line 1", "S1 - line 2",
                                       "S2 - line 1", "S2 - line 2"}));
        // Entry 1 is the master's second line: the description belongs to the controller and is
        // the tooltip of its lines.
        QCOMPARE(box.itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("the master"));
        box.setCurrentIndex(4);
        QCOMPARE(box.getDriver(), settings->getSlaveDriverAt(1));
        QCOMPARE(box.getLine(), settings->getSlaveDriverAt(1)->getDmxLine(0));
        box.setCurrentIndex(1);
        QCOMPARE(box.getLine(), settings->getMasterDriver()->getDmxLine(1));

        settings->removeSlaveDriver(0);
        QCOMPARE(texts(), (QStringList{"Master - line 1", "Master - line 2", "S2 - line 1", "S2 - line 2"}));
        auto added = QSharedPointer<Driver>::create(QStringLiteral("NV296"), false);
        added->setName(QStringLiteral("New"));
        // Slave position 0 comes right after the master, so the new entries go in the middle and
        // push S2 from entries 2-3 to 4-5.
        settings->insertSlaveDriver(0, added);
        QCOMPARE(texts(), (QStringList{"Master - line 1", "Master - line 2", "New - line 1", "New - line 2",
                                       "S2 - line 1", "S2 - line 2"}));
        // The renamed slave is the former S2, now at index 1; both its entries must follow.
        settings->getSlaveDriverAt(1)->setName(QStringLiteral("Renamed"));
        QCOMPARE(box.itemText(4), QStringLiteral("Renamed - line 1"));
        QCOMPARE(box.itemText(5), QStringLiteral("Renamed - line 2"));
        settings->getSlaveDriverAt(1)->setDescription(QStringLiteral("far"));
        QCOMPARE(box.itemData(5, Qt::ToolTipRole).toString(), QStringLiteral("far"));

        // Without slaves in the family the master's entries read "DMX".
        auto single = ProjectFixture::build(QStringLiteral("NV515"));
        box.setProject(single.get());
        QCOMPARE(texts(), (QStringList{"DMX - line 1", "DMX - line 2"}));
        // A renamed controller of the old project no longer reaches the box.
        settings->getSlaveDriverAt(1)->setName(QStringLiteral("Gone"));
        QCOMPARE(texts(), (QStringList{"DMX - line 1", "DMX - line 2"}));
        box.setProject(nullptr);
        // Clearing the project leaves the old entries in the box, so count() does not tell whether
        // a project is set; getLine() does, by returning null.
        QCOMPARE(box.count(), 2);
        QVERIFY(!box.getLine());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
NV_TEST_MAIN(TestDmxAddressList)
#include "tst_dmxaddresslist.moc"
