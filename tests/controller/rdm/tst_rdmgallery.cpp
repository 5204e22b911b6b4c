// Writes pictures of the RDM tab, as the default skin shows it, for a person to look at:
// the empty tree with its hint, a filled tree with sub-devices, and the device editor
// with its sensors.

#include "link/abstractrdmdevice.h"
#include "link/rdmdevice.h"
#include "controller/rdm/rdmdeviceeditor.h"
#include "controller/rdm/rdmtab.h"
#include "controller/rdm/rdmtreemodel.h"
#include "controller/rdm/rdmtreeview.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QDir>
#include <QStackedWidget>
#include <QtTest>

namespace {

using Devices = QList<QSharedPointer<AbstractRdmDevice>>;

// Builds the key by which the model finds a device. Sub-device 0 means the device itself, and its
// sub-devices count from 1. The byte order must be the one used for the records in fill, or the
// updates would not meet their rows.
RdmDev address(quint64 uid, int sub = 0)
{
    return RdmDev(RdmUid(uid, QDataStream::BigEndian), sub, 0);
}

// Fills the tab as the answers of a search would.
void fill(RdmTab& tab)
{
    // One row per device. The member called address hides nothing in the loops below: it is
    // reached only through row, so address(...) there still calls the helper.
    struct Row
    {
        quint64 uid;
        const char* label;
        const char* model;
        int category;
        int address;
        int subDevices;
        int sensors;
    };
    // The rows differ on purpose: the first has sub-devices, the second has sensors, the third has
    // no label, and the fourth is plain.
    const QList<Row> rows = {{0x4E5600000011ull, "Dimmer rack", "DR-12", 0x0501, 1, 3, 0},
                             {0x4E5600000012ull, "Spot left", "Spot 300", 0x0102, 13, 0, 2},
                             {0x4E5600000013ull, "", "Wash 7", 0x0101, 29, 0, 0},
                             {0x0A1B00000104ull, "Fog", "Hazer", 0x0401, 45, 0, 0}};
    Devices devices;
    for (const Row& row : rows) {
        auto record = QSharedPointer<AbstractRdmDevice>(new RdmDevice(0));
        record->setUid(RdmUid(row.uid, QDataStream::BigEndian));
        devices << record;
    }
    // The slot is called by name, and Q_ARG passes the type name as written, so the list type is
    // spelled out instead of using the Devices alias. A call that finds no matching slot returns
    // false and fails the check. The devices must be in the tree before the updates below refer to
    // them.
    QVERIFY(QMetaObject::invokeMethod(&tab, "rdmFoundDevicesList", Q_ARG(QList<QSharedPointer<AbstractRdmDevice>>, devices), Q_ARG(int, 0)));
    RdmTreeModel* model = tab.treeModel();
    for (const Row& row : rows) {
        RdmDeviceInfoData info;
        info.rdmProtocolVersion = 0x0100;
        info.productCategory = quint16(row.category);
        info.dmxFootprint = 8;
        // Personalities count from 1, so 2 selects the "8 channels" description sent below, which
        // agrees with the footprint of 8.
        info.currentPersonality = 2;
        info.personalityCount = 2;
        info.dmxStartAddress = quint16(row.address);
        info.subDeviceCount = quint16(row.subDevices);
        info.sensorCount = quint8(row.sensors);
        model->onDeviceInfoUpdated(address(row.uid), info);
        // An empty label is not sent at all, so the tree has to show "Wash 7" as a device whose
        // label never arrived.
        if (*row.label)
            model->onDeviceLabelUpdated(address(row.uid), QString::fromUtf8(row.label));
        model->onManufacturerLabelUpdated(address(row.uid), QStringLiteral("Nolvex"));
        model->onDeviceModelDescriptionUpdated(address(row.uid), QString::fromUtf8(row.model));
        model->onPersonalityDescriptionUpdated(address(row.uid), qMakePair(1, QStringLiteral("4 channels")));
        model->onPersonalityDescriptionUpdated(address(row.uid), qMakePair(2, QStringLiteral("8 channels")));
        model->onBootSoftwareVersionLabelUpdated(address(row.uid), QStringLiteral("boot 1.2"));
        model->onSoftwareVersionLabelUpdated(address(row.uid), QStringLiteral("2.4.1"));
        for (int sub = 1; sub <= row.subDevices; ++sub) {
            model->onDeviceLabelUpdated(address(row.uid, sub), QStringLiteral("Channel %1").arg(sub));
            model->onManufacturerLabelUpdated(address(row.uid, sub), QStringLiteral("Nolvex"));
            // The device's own info has already been sent, so the same structure can be changed
            // for its parts. A sub-device reports no sub-devices of its own.
            info.subDeviceCount = 0;
            // The start addresses follow in steps of the footprint: for the rack at 1, the three
            // sub-devices get 9, 17 and 25.
            info.dmxStartAddress = quint16(row.address + sub * 8);
            model->onDeviceInfoUpdated(address(row.uid, sub), info);
        }
        // Holds for "Spot left" alone, so only that device gets parameters and sensors for the
        // editor to show.
        if (row.sensors > 0) {
            model->onSupportedParametersUpdated(address(row.uid), {Rdm::DEVICE_INFO, Rdm::DEVICE_LABEL,
                                                                   Rdm::DMX_PERSONALITY, Rdm::SENSOR_VALUE,
                                                                   Rdm::RdmCategories(0x8001)});
            // The number 0x8001 was cast into the list above and has no enumerator there, so this
            // description supplies its readable name.
            model->onParameterDescriptionUpdated(address(row.uid), 0x8001, QStringLiteral("Fan mode"));
            RdmSensorDefinitionData head;
            head.sensorNumber = 0;
            head.prefix = 0x03;
            // Limits and readings share one scale. The present value 23500 lies within the normal
            // range up to 25000, while the highest value 27250 lies above it but still inside the
            // full range up to 30000.
            head.rangeMin = -10000;
            head.rangeMax = 30000;
            head.normalMin = 0;
            head.normalMax = 25000;
            head.recordedValueSupport = 1;
            head.description = "Head temperature";
            model->onSensorDefinitionUpdated(address(row.uid), head);
            // Starts as a copy, so fields not set again keep the values of the first sensor, such
            // as normalMin at 0.
            RdmSensorDefinitionData fan = head;
            fan.sensorNumber = 1;
            fan.type = 33; // load
            fan.prefix = 0;
            fan.rangeMin = 0;
            fan.rangeMax = 100;
            fan.normalMax = 80;
            fan.recordedValueSupport = 2;
            fan.description = "Fan load";
            model->onSensorDefinitionUpdated(address(row.uid), fan);
            // The definitions were sent first, so the model already knows both sensors when their
            // values arrive.
            RdmSensorValueData value;
            value.presentValue = 23500;
            value.lowestValue = 18000;
            value.highestValue = 27250;
            value.recordedValue = 22000;
            model->onSensorValueUpdated(address(row.uid), value);
            value.sensorNumber = 1;
            value.presentValue = 42;
            value.lowestValue = 10;
            value.highestValue = 77;
            model->onSensorValueUpdated(address(row.uid), value);
        }
    }
}

// Writes into the current directory and returns false if the picture can't be saved. Callers wrap
// it in QVERIFY so that a missing picture fails the test.
bool save(QWidget& widget, const QString& name)
{
    const QString path = QDir::current().absoluteFilePath(name);
    nvtest::verifyLook(&widget, name);
    return widget.grab().save(path, "PNG");
}

} // namespace

class TestRdmGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(nvtest::applyGallerySkin());
        // The device types must be registered before fill passes a list of them through the
        // meta-object call.
        AbstractRdmDevice::registerMetaTypes();
    }

    void renderRdmTab()
    {
        // Owns the project the tab points to, and is declared before the tab so that it is
        // destroyed after it.
        auto project = ProjectFixture::build(QStringLiteral("NV296"));
        RdmTab tab;
        tab.setProject(project.get());
        tab.resize(1400, 560);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QCoreApplication::processEvents();
        // All pictures come from one tab that moves from state to state, so their order is fixed:
        // the empty tree can only be taken before fill.
        QVERIFY(save(tab, QStringLiteral("rdm_empty.png")));
        // The controller refused to search the line.
        QVERIFY(QMetaObject::invokeMethod(&tab, "rdmSearchRefused", Q_ARG(int, 0)));
        QCoreApplication::processEvents();
        QVERIFY(save(tab, QStringLiteral("rdm_refused.png")));

        fill(tab);
        // Sub-devices are child rows, so without this the three channels of the rack would stay
        // hidden in the picture.
        tab.treeView()->expandAll();
        QCoreApplication::processEvents();
        QVERIFY(save(tab, QStringLiteral("rdm_tree.png")));

        // In the order of fill, row 1 is "Spot left", the device with the sensors.
        tab.treeModel()->editIndex(tab.treeModel()->index(1, 0));
        // Page 1 of the stack is the editor. Without this check, a failed switch would save the
        // tree under the editor's name.
        QCOMPARE(tab.stack()->currentIndex(), 1);
        QCoreApplication::processEvents();
        QVERIFY(save(tab, QStringLiteral("rdm_editor.png")));
        tab.hide();
    }
};

NV_TEST_MAIN(TestRdmGallery)
#include "tst_rdmgallery.moc"
