// The RDM device records, their models, the tree model, its view and delegates, the device
// editor and the page, driven without a controller: answers go in through the update
// slots, and what leaves is the commands.

#include "link/abstractrdmdevice.h"
#include "link/rdmdevice.h"
#include "link/rdmparameterlistmodel.h"
#include "link/rdmpersonalitylistmodel.h"
#include "link/rdmrootdevice.h"
#include "link/rdmsensormodel.h"
#include "link/rdmsubdevice.h"
#include "controller/rdm/rdmdeviceeditor.h"
#include "controller/rdm/rdmpersonalitycombobox.h"
#include "controller/rdm/rdmpersonalitydelegate.h"
#include "controller/rdm/rdmtab.h"
#include "controller/rdm/rdmtreemodel.h"
#include "controller/rdm/rdmtreesortfiltermodel.h"
#include "controller/rdm/rdmtreeview.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/nvcombobox.h"
#include "support/testregistry.h"

#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

using Devices = QList<QSharedPointer<AbstractRdmDevice>>;

// Feeds ready-made RDM answers into the records, lists and tree model, then compares the cells,
// column widths and queued commands that result. A test gives the model its devices with
// setDevices, lets a device info answer fill in counts, address and personality, and then edits or
// opens something. A Sent recorder is connected before the step under test and cleared between
// steps, so an expected list covers one step. Rows are matched by UID, sub-device number and line,
// and the helpers here build the records and the matching keys from the same small integers.
QSharedPointer<AbstractRdmDevice> device(quint64 uid, int line)
{
    auto record = QSharedPointer<AbstractRdmDevice>(new RdmDevice(line));
    record->setUid(RdmUid(uid, QDataStream::BigEndian));
    return record;
}

// Key under which an answer arrives. It converts the integer to a UID in the same byte order as
// device(), otherwise no row would match. Sub-device 0 means the device itself and the others
// count from 1, so address(2, 2, 0) reaches the second row below device 2.
RdmDev address(quint64 uid, int sub, int line)
{
    return RdmDev(RdmUid(uid, QDataStream::BigEndian), sub, line);
}

// A device info answer whose fixed values the tests compare later: start address 10, footprint 4,
// current personality 1. The counts are narrowed to the field widths, so more than 255
// personalities or sensors would wrap.
RdmDeviceInfoData info(int subDevices, int personalities = 3, int sensors = 0)
{
    RdmDeviceInfoData data;
    data.rdmProtocolVersion = 0x0100;
    data.productCategory = 0x0101;
    data.dmxFootprint = 4;
    data.currentPersonality = 1;
    data.personalityCount = quint8(personalities);
    data.dmxStartAddress = 10;
    data.subDeviceCount = quint16(subDevices);
    data.sensorCount = quint8(sensors);
    return data;
}

// Collects what the model sends, one entry per command, batches flattened.
struct Sent
{
    // Grows in step with priorities: entry i of one belongs to entry i of the other. The shared
    // pointers keep the commands readable after the sender has let go of them.
    QList<QSharedPointer<RdmCommandBase>> commands;
    QList<RdmQueue::RdmPriority> priorities;
    // Counts emissions of the list signal, whatever the length of the list.
    int batches = 0;

    // A template because the tree model and the device editor both send through a signal of this
    // name; QOverload picks the form with a single command. The lambda holds this and has no
    // context object, so the recorder must stay where it is for as long as the sender can emit.
    template <typename Sender>
    void listen(Sender* sender)
    {
        QObject::connect(sender, QOverload<QSharedPointer<RdmCommandBase>, RdmQueue::RdmPriority>::of(&Sender::sendRdmCommand),
                         [this](QSharedPointer<RdmCommandBase> command, RdmQueue::RdmPriority priority) {
                             commands << command;
                             priorities << priority;
                         });
    }
    // The list form of the signal needs its own connection. A test that calls listen() alone does
    // not see the commands sent in batches.
    void listenBatches(RdmTreeModel* model)
    {
        QObject::connect(model, QOverload<QList<QSharedPointer<RdmCommandBase>>, RdmQueue::RdmPriority>::of(&RdmTreeModel::sendRdmCommand),
                         [this](QList<QSharedPointer<RdmCommandBase>> list, RdmQueue::RdmPriority priority) {
                             ++batches;
                             for (const auto& command : list) {
                                 commands << command;
                                 priorities << priority;
                             }
                         });
    }
    // Keeps the order of emission, so comparing with a list checks the sequence as well as the
    // contents.
    QList<int> types() const
    {
        QList<int> list;
        for (const auto& command : commands)
            list << command->type();
        return list;
    }
    void clear()
    {
        commands.clear();
        priorities.clear();
        batches = 0;
    }
};

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot ending in _data to fill
// the table for its namesake. Each test builds its own models and widgets, so none depends on what
// another left behind.
class TestRdmTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once ahead of the tests, so that types and icons are in place before a model or
        // widget needs them.
        AbstractRdmDevice::registerMetaTypes();
        IconLoader::getInstance()->loadIcons();
    }

    void recordsShowWhatTheyKnow()
    {
        RdmDevice record(0);
        // The bare record answers N/A for column 1, while the tree model shows "No label" for that
        // column number until a label arrives.
        QCOMPARE(record.data(1).toString(), QStringLiteral("N/A"));
        QCOMPARE(record.data(6).toInt(), 0);
        QCOMPARE(record.data(8).toString(), QString());
        QCOMPARE(record.row(), -1);
        // This value is not shown as a number but as dashes. The device editor, tested further
        // down, does show its digits.
        record.setDmxAddress(65535);
        QCOMPARE(record.data(6).toString(), QStringLiteral("-----"));
        // The list needs its rows before a text can be stored. setText counts rows from 0, so the
        // text goes into the middle one, and a record that was never told its personality shows
        // that row.
        record.personalityModel()->resizeModel(3);
        record.personalityModel()->setText(1, QStringLiteral("Extended"));
        QCOMPARE(record.data(8).toString(), QStringLiteral("Extended"));
        // The high byte is the major and the low byte the minor version: 0x0100 gives 1 and 0,
        // hence "1.0".
        record.setRdmProtocolVersion(0x0100);
        QCOMPARE(record.rdmProtocolVersionString(), QStringLiteral("1.0"));

        // Three codes with a name and one without, which must fall back to "Unknown" and not to an
        // empty cell.
        const QList<QPair<int, QString>> categories = {
            {0x0101, "FIXTURE_FIXED"}, {0x0000, "NOT_DECLARED"}, {0x7FFF, "OTHER"}, {0x1234, "Unknown"}};
        for (const auto& category : categories) {
            record.setProductCategory(quint16(category.first));
            QCOMPARE(record.data(5).toString(), category.second);
        }

        auto parent = QSharedPointer<AbstractRdmDevice>(new RdmDevice(1));
        parent->setUid(RdmUid(0x4E5600000001ull, QDataStream::BigEndian));
        // The shared pointer stays the owner; this is a borrowed pointer for the calls that take
        // an RdmDevice.
        auto* root = static_cast<RdmDevice*>(parent.data());
        // All three are constructed with the same arguments, so the index 3 checked below can come
        // only from the place among the siblings: child(2) counts from 0, subDeviceIndex from 1.
        for (int i = 0; i < 3; ++i)
            root->addRdmDevice(QSharedPointer<AbstractRdmDevice>(new RdmSubDevice(1, root)));
        const AbstractRdmDevice* third = root->child(2);
        QCOMPARE(third->subDeviceIndex(), 3);
        QCOMPARE(third->data(2).toInt(), 3);
        // No UID was set on the sub-device; it reports that of its parent.
        QCOMPARE(third->uid(), parent->uid());
        // Asking for five of three children must stop at the empty list.
        root->removeRdmDevices(5);
        QCOMPARE(root->childCount(), 0);

        RdmRootDevice tree;
        tree.addRdmDevice(device(1, 0));
        tree.addRdmDevice(device(2, 0));
        // A position past the end removes nothing, so both devices stay.
        tree.removeAt(5);
        QCOMPARE(tree.childCount(), 2);
    }

    void personalityAndParameterLists()
    {
        RdmPersonalityListModel personalities;
        // Rows exist before their texts do; such a row shows dashes and is listed by emptyIndexes
        // until its text arrives.
        personalities.resizeModel(3);
        QCOMPARE(personalities.index(2).data().toString(), QStringLiteral("-----"));
        QCOMPARE(personalities.emptyIndexes(), QList<int>({0, 1, 2}));
        personalities.setText(1, QStringLiteral("Basic"));
        // With three rows the last one is 2, so this text is dropped: row 2 still counts as empty
        // and the list does not grow.
        personalities.setText(3, QStringLiteral("beyond"));
        QCOMPARE(personalities.emptyIndexes(), QList<int>({0, 2}));
        QCOMPARE(personalities.index(1).data().toString(), QStringLiteral("Basic"));

        RdmParameterListModel parameters;
        // A new list is not empty: it has three rows before any parameters are set.
        QCOMPARE(parameters.rowCount(), 3);
        // A standard parameter gets its name at once. 0x8001 lies in the range the RDM standard
        // leaves to manufacturers, so its row stays blank until a description comes.
        parameters.setParameters({Rdm::DEVICE_LABEL, Rdm::RdmCategories(0x8001)});
        QCOMPARE(parameters.index(0).data().toString(), QStringLiteral("DEVICE_LABEL"));
        QCOMPARE(parameters.index(1).data().toString(), QString());
        // Descriptions are matched by parameter ID, not by row: this one fills row 1 and leaves
        // row 0 as it was.
        parameters.setDescription(0x8001, QStringLiteral("Fan speed"));
        QCOMPARE(parameters.index(1).data().toString(), QStringLiteral("Fan speed"));
        QCOMPARE(parameters.index(0).data().toString(), QStringLiteral("DEVICE_LABEL"));
    }

    // Each row uses the same raw numbers, set in the test: range -10000 to 30000, present 23500,
    // recorded 22500. What differs is the prefix that scales them, the support bits and the type.
    void sensorsScale_data()
    {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<int>("support");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("present");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("typeName");
        // Milli divides by 1000: 23500 becomes 23.5 and the range -10 to 30. Support bit 0 is set,
        // so the recorded 22500 shows as 22.5.
        QTest::newRow("milli") << 0x03 << 0x01 << 0 << "-10 - 30" << 23.5 << "22.5" << "Temperature";
        // A prefix outside the known ones leaves the numbers unscaled. Support 0x03 includes bit
        // 0, so the recorded value still shows.
        QTest::newRow("unknown prefix") << 0x0B << 0x03 << 127 << "-10000 - 30000" << 23500.0 << "22500" << "Other";
        // Kilo multiplies by 1000, and 30000000 is then printed in exponent form as 3e+07. Support
        // 0x02 lacks bit 0, so the recorded value is withheld although the answer carries one.
        QTest::newRow("kilo, lowest and highest only") << 0x13 << 0x02 << 200 << "-1e+07 - 3e+07" << 2.35e7
                                                       << "Not supported" << "Unknown";
    }

    void sensorsScale()
    {
        QFETCH(int, prefix);
        QFETCH(int, support);
        QFETCH(int, type);
        QFETCH(QString, range);
        QFETCH(double, present);
        QFETCH(QString, recorded);
        QFETCH(QString, typeName);
        RdmSensorModel sensors;
        // Two rows, 0 and 1; the sensor number of an answer is the row it fills.
        sensors.resetSensors(2);
        RdmSensorDefinitionData definition;
        definition.sensorNumber = 1;
        definition.type = quint8(type);
        definition.prefix = quint8(prefix);
        definition.rangeMin = -10000;
        definition.rangeMax = 30000;
        definition.recordedValueSupport = quint8(support);
        // The length is passed explicitly because the literal contains a null byte: 4 + 1 + 4 = 9.
        // The name must end at that null, so "junk" may not reach the cell.
        definition.description = QByteArray("Head\0junk", 9);
        // The definition goes in first, since it carries the prefix and the support bits by which
        // the raw numbers of the value answer are read.
        sensors.updateSensorDefinition(definition);
        RdmSensorValueData value;
        value.sensorNumber = 1;
        value.presentValue = 23500;
        value.recordedValue = 22500;
        sensors.updateSensorValue(value);
        QCOMPARE(sensors.index(1, RdmSensorModel::ValueRangeColumn).data().toString(), range);
        QCOMPARE(sensors.index(1, RdmSensorModel::CurrentValueColumn).data().toDouble(), present);
        QCOMPARE(sensors.index(1, RdmSensorModel::RecordedValueColumn).data().toString(), recorded);
        QCOMPARE(sensors.index(1, RdmSensorModel::SensorTypeColumn).data().toString(), typeName);
        QCOMPARE(sensors.index(1, RdmSensorModel::SensorNameColumn).data().toString(), QStringLiteral("Head"));
        // A sensor the device does not have is ignored.
        definition.sensorNumber = 5;
        sensors.updateSensorDefinition(definition);
        QCOMPARE(sensors.rowCount(), 2);
    }

    void subDeviceRowsFollowTheDeviceInfo()
    {
        RdmTreeModel model;
        Sent sent;
        sent.listen(&model);
        sent.listenBatches(&model);
        model.setDevices(Devices{device(1, 0), device(2, 0)}, 0);
        // Device 2 reports three sub-devices, and this answer alone creates their rows; setDevices
        // knew of none.
        model.onDeviceInfoUpdated(address(2, 0, 0), info(3));
        const QModelIndex second = model.index(1, 0);
        QCOMPARE(model.rowCount(second), 3);
        QCOMPARE(sent.batches, 3);
        // Sixteen entries: one 11 asking for the device's personality text, then the same five
        // queries for each of the three sub-devices, one batch per sub-device.
        QCOMPARE(sent.types(), QList<int>({11, 3, 5, 7, 9, 10, 3, 5, 7, 9, 10, 3, 5, 7, 9, 10}));
        QCOMPARE(model.index(0, 0).data().toInt(), 1);
        // Top rows are numbered from 1, and a sub-device adds its own number after a dot: the
        // second below the second device is 2.2.
        QCOMPARE(model.index(1, 0, second).data().toString(), QStringLiteral("2.2"));
        // The role gives the UID of the parent device, since sub-devices have none of their own.
        QCOMPARE(model.index(2, 0, second).data(RdmTreeModel::UidRole).value<RdmUid>(), RdmUid(2, QDataStream::BigEndian));
        QCOMPARE(model.index(1, RdmTreeView::DmxAddressColumn).data().toInt(), 10);
        QCOMPARE(model.index(1, RdmTreeView::FootprintColumn).data().toInt(), 4);

        // A sub-device's own answer touches its row only and asks for its personality.
        sent.clear();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.onDeviceInfoUpdated(address(2, 2, 0), info(0));
        QCOMPARE(sent.types(), QList<int>({11}));
        // One signal for one row; a model that refreshed the whole branch would fail here.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0, second));

        sent.clear();
        model.onDeviceInfoUpdated(address(2, 0, 0), info(1));
        QCOMPARE(model.rowCount(second), 1);
        // Going from three sub-devices down to one still sends a batch, so the row that remains is
        // queried again.
        QCOMPARE(sent.batches, 1);
    }

    // Rows are found by UID and line together; answers for nobody change nothing.
    void answersFindTheirRow()
    {
        RdmTreeModel model;
        model.setDevices(Devices{device(7, 0)}, 0);
        // The same UID on another line must become a second row and not replace the first.
        model.setDevices(Devices{device(7, 1)}, 1);
        model.onDeviceLabelUpdated(address(7, 0, 1), QStringLiteral("on line 2"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("No label"));
        // Red marks a label that is not known; once a label has arrived, the role returns nothing
        // and the view uses its normal colour.
        QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("on line 2"));
        QVERIFY(!model.index(1, 1).data(Qt::ForegroundRole).isValid());
        model.onDeviceLabelUpdated(address(8, 0, 0), QStringLiteral("nobody"));
        // The UID exists here but its sub-device 4 does not. The answer must not fall back to the
        // device's own row.
        model.onDeviceLabelUpdated(address(7, 4, 0), QStringLiteral("no such sub-device"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("No label"));

        // A search on line 2 replaces line 2 only; the filter shows one line.
        model.setDevices(Devices{device(9, 1), device(10, 1)}, 1);
        // One row kept from line index 0 plus the two new ones on index 1; device 7 on index 1 is
        // gone.
        QCOMPARE(model.rowCount(), 3);
        RdmTreeSortFilterModel filter;
        filter.setSourceModel(&model);
        // The filter starts on line index 0, which holds a single device.
        QCOMPARE(filter.rowCount(), 1);
        filter.setUniverseIndex(1);
        QCOMPARE(filter.rowCount(), 2);
    }

    // Edits do not write to the model. They queue a command, and the cell changes when the
    // device's answer comes in through an update slot.
    void editsBecomeCommands()
    {
        RdmTreeModel model;
        Sent sent;
        sent.listen(&model);
        model.setDevices(Devices{device(1, 0)}, 0);
        model.onDeviceInfoUpdated(address(1, 0, 0), info(0));
        // The device info has itself queued a request for personality texts, which must not count
        // among the edits.
        sent.clear();
        const QModelIndex cell = model.index(0, RdmTreeView::DmxAddressColumn);
        QVERIFY(!model.setData(cell, 10));  // what it shows
        QVERIFY(!model.setData(cell, 600)); // no DMX address
        QVERIFY(!model.setData(cell, 0));
        QVERIFY(sent.commands.isEmpty());
        // 512 and 1 are the two ends of the valid range, so both have to be accepted.
        QVERIFY(model.setData(cell, 512));
        QVERIFY(model.setData(cell, 1));
        // Both edits are sent: the cell still holds 10, so the second is compared with 10 and not
        // with the pending 512.
        QCOMPARE(sent.types(), QList<int>({13, 13}));
        QCOMPARE(sent.commands.at(0).staticCast<RdmSetDmxStartAddressCommand>()->address(), 512);
        QCOMPARE(sent.priorities.at(0), RdmQueue::NormalPriority);
        QCOMPARE(cell.data(Qt::EditRole).toInt(), 10); // until the device answers
        model.onDmxStartAddressUpdated(address(1, 0, 0), 1);
        QCOMPARE(cell.data(Qt::EditRole).toInt(), 1);

        sent.clear();
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Front")));
        // Personalities count from 1 here and the device info set number 1 as current, so this
        // call sends nothing and the next, with 2, sends one command.
        model.setCurrentPersonalityIndex(model.index(0, 0), 1); // the current one
        model.setCurrentPersonalityIndex(model.index(0, 0), 2);
        QCOMPARE(sent.types(), QList<int>({6, 12}));
        // Label and personality go ahead in the queue, while the start address above went with
        // normal priority.
        QCOMPARE(sent.priorities, QList<RdmQueue::RdmPriority>({RdmQueue::HighPriority, RdmQueue::HighPriority}));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("No label"));

        sent.clear();
        model.onSupportedParametersUpdated(address(1, 0, 0), {Rdm::DEVICE_LABEL, Rdm::RdmCategories(0x8002),
                                                             Rdm::RdmCategories(0x8001)});
        // Only the two manufacturer-specific parameters need a description; DEVICE_LABEL has a
        // known name. The requests keep the order of the answer, 0x8002 before 0x8001.
        QCOMPARE(sent.types(), QList<int>({17, 17}));
        QCOMPARE(sent.commands.at(0).staticCast<RdmGetParameterDescriptionCommand>()->pid(), quint16(0x8002));
        QCOMPARE(sent.commands.at(1).staticCast<RdmGetParameterDescriptionCommand>()->pid(), quint16(0x8001));
    }

    // The personality editor of the tree asks once for what is missing, and only then.
    void personalityDelegateAsksForMissingTexts()
    {
        RdmTreeModel model;
        RdmTreeSortFilterModel filter;
        // The filter sits between model and view, so the delegate receives proxy indexes and has
        // to find the device behind them.
        filter.setSourceModel(&model);
        RdmTreeView view;
        view.setModel(&filter);
        Sent sent;
        sent.listen(&model);
        model.setDevices(Devices{device(1, 0)}, 0);
        model.onDeviceInfoUpdated(address(1, 0, 0), info(0, 3));
        model.onPersonalityDescriptionUpdated(address(1, 0, 0), qMakePair(1, QStringLiteral("Basic")));
        // Drops the request already made for the device info, leaving what opening the editor
        // sends.
        sent.clear();
        QStyleOptionViewItem option;
        const QModelIndex cell = filter.index(0, RdmTreeView::PersonalityColumn);
        QWidget* editor = view.personalityDelegate()->createEditor(view.viewport(), option, cell);
        QCOMPARE(sent.types(), QList<int>({11}));
        // One command covers both missing texts. Personality 1 is left out because its text
        // arrived above.
        QCOMPARE(sent.commands.at(0).staticCast<RdmGetPersonalityDescriptionCommand>()->personalities(), QList<int>({2, 3}));
        // Choosing the current one queues nothing.
        view.personalityDelegate()->setModelData(editor, &filter, cell);
        QCOMPARE(sent.commands.size(), 1);
        // createEditor hands over a new widget; this one is deleted so that the second opening
        // starts afresh.
        delete editor;
        model.onPersonalityDescriptionUpdated(address(1, 0, 0), qMakePair(2, QStringLiteral("Extended")));
        model.onPersonalityDescriptionUpdated(address(1, 0, 0), qMakePair(3, QStringLiteral("Full")));
        editor = view.personalityDelegate()->createEditor(view.viewport(), option, cell);
        // The count is not cleared in between, so it would become 2 if the second opening asked
        // again although all three texts are known.
        QCOMPARE(sent.commands.size(), 1);
        delete editor;
    }

    void viewColumnsFillTheViewport()
    {
        RdmTreeModel model;
        RdmTreeView view;
        view.setModel(&model);
        // The frame takes its width on both sides, so adding it twice leaves a viewport of exactly
        // 1190 pixels.
        view.resize(1190 + view.frameWidth() * 2, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.viewport()->width(), 1190);
        // Polled, since the widths may settle only after the window has been exposed.
        QTRY_COMPARE(view.header()->sectionSize(0), 90);
        QCOMPARE(view.header()->length(), 1190);
        // Columns whose titles fit their share are as wide as each other.
        const int share = view.header()->sectionSize(1);
        QVERIFY(share >= 90);
        QCOMPARE(view.header()->sectionSize(10), share);
        // Hiding two columns frees their share, which must go to the visible ones: column 1 grows
        // while the total stays 1190.
        view.setColumnHidden(2, true);
        view.setColumnHidden(7, true);
        QTRY_VERIFY(view.header()->sectionSize(1) > share);
        QCOMPARE(view.header()->length(), 1190);
    }

    // A value wider than the even share widens its column, whole; the others share what is
    // left, and the columns still fill the viewport.
    void viewColumnsMakeRoomForTheirValues()
    {
        RdmTreeModel model;
        model.setDevices(Devices{device(1, 0)}, 0);
        RdmDeviceInfoData data = info(0);
        // A category whose name is long enough to exceed an even share of the width.
        data.productCategory = 0x0501;
        model.onDeviceInfoUpdated(address(1, 0, 0), data);
        RdmTreeView view;
        view.setModel(&model);
        view.resize(1700 + view.frameWidth() * 2, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString category = model.index(0, RdmTreeView::RdmProductCategoryColumn).data().toString();
        // Guards the premise: with a font that makes the name narrow, the test would prove
        // nothing. The name is printed if this fails.
        QVERIFY2(view.fontMetrics().horizontalAdvance(category) > 100, qPrintable(category));
        // Strictly wider than the text itself, so the value shows whole with some room for
        // margins.
        QTRY_VERIFY(view.header()->sectionSize(RdmTreeView::RdmProductCategoryColumn)
                    > view.fontMetrics().horizontalAdvance(category));
        QCOMPARE(view.header()->length(), view.viewport()->width());
        QVERIFY(!view.horizontalScrollBar()->isVisible());
        // A column of short values keeps less than the wide one, so the extra width was not handed
        // to all alike.
        QVERIFY(view.header()->sectionSize(RdmTreeView::FootprintColumn)
                < view.header()->sectionSize(RdmTreeView::RdmProductCategoryColumn));
    }

    void editorSendsWhatTheUserChanges()
    {
        RdmTreeModel model;
        model.setDevices(Devices{device(1, 0)}, 0);
        model.onDeviceInfoUpdated(address(1, 0, 0), info(4, 2));
        model.onDmxStartAddressUpdated(address(1, 0, 0), 65535);
        model.onDeviceLabelUpdated(address(1, 0, 0), QStringLiteral("Rack"));
        RdmDeviceEditor editor;
        Sent sent;
        sent.listen(&editor);
        // The editor gets the record the tree holds, so answers given to the model further down
        // also reach the editor.
        editor.setRdmDevice(model.sharedDevice(model.deviceFromIndex(model.index(0, 0))));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(editor.field(8)->text(), QStringLiteral("4"));
        // The field shows the raw number where the tree cell, checked next, shows dashes for the
        // same record.
        QCOMPARE(editor.field(7)->text(), QStringLiteral("65535"));
        QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("-----"));

        // An unchanged label sends nothing; a changed one goes first in the queue.
        emit editor.labelEdit()->editingFinished();
        QVERIFY(sent.commands.isEmpty());
        editor.labelEdit()->setText(QStringLiteral("Rack 2"));
        emit editor.labelEdit()->editingFinished();
        // editingFinished is emitted by hand, as Enter or a loss of focus would do; the text
        // differs from the record's "Rack", so one label command goes out.
        QCOMPARE(sent.types(), QList<int>({6}));
        QCOMPARE(sent.priorities.last(), RdmQueue::HighPriority);

        // The personality already shown is still asked for when picked.
        sent.clear();
        QComboBox* box = editor.personalityBox();
        // Picks the entry that is already current. The tree's setCurrentPersonalityIndex drops
        // that case, the editor sends it.
        emit box->activated(box->currentIndex());
        QCOMPARE(sent.types(), QList<int>({12}));
        QCOMPARE(sent.commands.at(0).staticCast<RdmSetPersonalityCommand>()->personality(), 1);
        model.onPersonalityDescriptionUpdated(address(1, 0, 0), qMakePair(1, QStringLiteral("A")));
        model.onPersonalityDescriptionUpdated(address(1, 0, 0), qMakePair(2, QStringLiteral("B")));
        sent.clear();
        // The record still holds "Rack". With "Rack 2" left in the field, losing the focus would
        // send a label command ahead of the 11 expected below.
        editor.labelEdit()->setText(QStringLiteral("Rack")); // the popup takes the focus from it
        box->showPopup();
        QCOMPARE(sent.types(), QList<int>({11}));
        box->hidePopup();
        // With both texts known, opening the popup still sends its request, but with an empty
        // list. The tree's delegate sends nothing in that case.
        QVERIFY(sent.commands.at(0).staticCast<RdmGetPersonalityDescriptionCommand>()->personalities().isEmpty());

        // A sub-device has none of its own.
        editor.setRdmDevice(model.sharedDevice(model.deviceFromIndex(model.index(0, 0, model.index(0, 0)))));
        QCOMPARE(editor.field(8)->text(), QStringLiteral("0"));
    }

    // The editor lets go of a device that a new search removed, and the page goes back.
    void pageLeavesTheEditorOfARemovedDevice()
    {
        RdmTab tab;
        auto first = device(1, 0);
        // invokeMethod finds the slot by name and argument types, so a changed signature shows up
        // here as a failed call at run time and not as a compile error.
        QVERIFY(QMetaObject::invokeMethod(&tab, "rdmFoundDevicesList", Q_ARG(QList<QSharedPointer<AbstractRdmDevice>>, Devices{first}),
                                          Q_ARG(int, 0)));
        QCOMPARE(tab.treeModel()->rowCount(), 1);
        tab.treeModel()->editIndex(tab.treeModel()->index(0, 0));
        QCOMPARE(tab.stack()->currentIndex(), 1);
        QCOMPARE(tab.deviceEditor()->rdmDevice(), first.data());
        // Gives up the test's own reference before the next search. Otherwise the record would
        // live on here and the test could not tell whether the editor had let go of it.
        first.reset();
        // A result for the same line index 0 replaces its devices, which removes the one being
        // edited.
        QVERIFY(QMetaObject::invokeMethod(&tab, "rdmFoundDevicesList", Q_ARG(QList<QSharedPointer<AbstractRdmDevice>>, Devices{device(2, 0)}),
                                          Q_ARG(int, 0)));
        QCOMPARE(tab.deviceEditor()->rdmDevice(), nullptr);
        QCOMPARE(tab.stack()->currentIndex(), 0);
        QVERIFY(tab.searchAction()->isVisible());
    }

    // A project with one DMX line hides the selector and puts it back to "Line 1".
    void lineSelectorFollowsTheProject()
    {
        RdmTab tab;
        auto twoLines = ProjectFixture::build(QStringLiteral("NV296"));
        auto oneLine = ProjectFixture::build(QStringLiteral("NV515"));
        tab.setProject(twoLines.get());
        QVERIFY(tab.lineSelectorAction()->isVisible());
        // Selecting the second line first gives the switch to the other project something to undo;
        // the filter must follow the selector both ways.
        tab.lineSelector()->setCurrentIndex(1);
        QCOMPARE(tab.lineFilter()->universeIndex(), 1);
        tab.setProject(oneLine.get());
        QVERIFY(!tab.lineSelectorAction()->isVisible());
        QCOMPARE(tab.lineSelector()->currentIndex(), 0);
        QCOMPARE(tab.lineFilter()->universeIndex(), 0);
        // The projects were declared after the page and are destroyed before it, so the page is
        // detached while they still exist.
        tab.setProject(nullptr);
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
NV_TEST_MAIN(TestRdmTreeModel)
#include "tst_rdmtreemodel.moc"
