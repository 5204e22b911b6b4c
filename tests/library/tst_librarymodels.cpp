#include "support/testenv.h"

#include "library/devicelibrarycategorydelegate.h"
#include "library/devicelibrarycategorymodel.h"
#include "library/devicelibrarycategorytableview.h"
#include "library/fixturechannelslistmodel.h"
#include "library/librarydeviceinfo.h"
#include "library/multizonerangedelegate.h"
#include "library/multizonetablemodel.h"
#include "library/multizonevaluedelegate.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/deviceslibraryreader.h"
#include "model/hardware/fixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMimeData>
#include <QPointer>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using C = ChannelItem;


namespace {

QSharedPointer<ChannelZone> zone(int start, int end, ChannelZone::zone_value_enum value = ChannelZone::NotDefined)
{
    auto result = QSharedPointer<ChannelZone>::create();
    result->setStart(start);
    result->setEnd(end);
    result->setValue(value);
    return result;
}

Fixture libraryFixture(const QString& provider, const QString& model, const QStringList& categories)
{
    Fixture fixture;
    fixture.setProvider(provider);
    fixture.setModel(model);
    fixture.setCategories(categories);
    QPixmap picture(75, 75);
    picture.fill(Qt::red);
    fixture.setImage(picture);
    return fixture;
}

} // namespace

class TestLibraryModels : public QObject
{
    Q_OBJECT

private slots:
    void channelListKeepsTheContract()
    {
        Fixture fixture;
        FixtureChannelsListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy fixtureChanged(&model, &FixtureChannelsListModel::fixtureChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setFixture(&fixture);
        model.setFixture(&fixture);
        QCOMPARE(fixtureChanged.count(), 1);
        QCOMPARE(resets.count(), 1);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        for (C::channel_type_enum type : {C::ColorRed, C::ColorGreen, C::ColorBlue}) {
            auto channel = QSharedPointer<ChannelItem>::create();
            channel->setType(type);
            fixture.addChannel(channel);
        }
        QCOMPARE(inserted.count(), 3);
        fixture.insertChannel(1, QSharedPointer<ChannelItem>::create());
        QCOMPARE(model.rowCount(), 4);
        fixture.moveChannel(0, 3);
        fixture.getChannelAt(2)->setRange(5, 6);
        QCOMPARE(model.index(2).data().toString(), QStringLiteral("3 - color blue [5,6] L"));
        fixture.removeChannel(0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(model.setData(model.index(0), int(C::Dimmer), FixtureChannelsListModel::ChannelType));
        QVERIFY(!model.setData(model.index(7), int(C::Dimmer), FixtureChannelsListModel::ChannelType));
        QCOMPARE(model.flags(model.index(0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Replaced wholesale without a signal: the model is reset.
        fixture.setChannels({});
        model.updateModel();
        QCOMPARE(model.rowCount(), 0);
    }

    void zoneTableKeepsTheContract()
    {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(C::Multicolor);
        MultizoneTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy channelChanged(&model, &MultizoneTableModel::channelItemChanged);
        model.setChannelItem(channel);
        model.setChannelItem(channel);
        QCOMPARE(channelChanged.count(), 1);
        channel->addChannelZone(zone(0, 84, ChannelZone::Red));
        channel->addChannelZone(zone(85, 169, ChannelZone::Green));
        channel->insertChannelZone(1, zone(40, 50, ChannelZone::Blue));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(2, Qt::Vertical).toInt(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("From"));
        QCOMPARE(model.index(1, 0).data().toInt(), 40);
        QVERIFY(model.setData(model.index(1, 1), 60, MultizoneTableModel::ZoneRole));
        QCOMPARE(channel->getChannelZoneAt(1)->getEnd(), 60);
        QVERIFY(model.setData(model.index(1, 2), int(ChannelZone::Cyan), MultizoneTableModel::ValueRole));
        QCOMPARE(channel->getChannelZoneAt(1)->getValue(), ChannelZone::Cyan);
        channel->moveChannelZone(0, 2);
        channel->removeChannelZone(0);
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(!model.setData(model.index(5, 0), 1, MultizoneTableModel::ZoneRole));
        channel->setType(C::Gobo);
        QVERIFY(!model.setData(model.index(0, 2), 3, MultizoneTableModel::ValueRole));
        model.setChannelItem({});
        QCOMPARE(model.rowCount(), 0);
    }

    void rangeEditorsStayInTheChannel()
    {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->addChannelZone(zone(0, 255));
        MultizoneTableModel model;
        model.setChannelItem(channel);
        MultizoneRangeDelegate delegate;
        QWidget parent;
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
        auto* spin = qobject_cast<QSpinBox*>(editor.get());
        delegate.setEditorData(spin, model.index(0, 1));
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 255);
        delegate.setEditorData(spin, model.index(0, 0));
        spin->setValue(100);
        delegate.setModelData(spin, &model, model.index(0, 0));
        delegate.setEditorData(spin, model.index(0, 1));
        QCOMPARE(spin->minimum(), 100);
        QCOMPARE(spin->maximum(), 255);
    }

    void valueEditorsByChannelType()
    {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(C::Multicolor);
        channel->addChannelZone(zone(0, 10, ChannelZone::Red));
        // A value no list of the type holds: no current item; no choice stores the first.
        channel->getChannelZoneAt(0)->setValue(ChannelZone::NotDefined);
        MultizoneTableModel model;
        model.setChannelItem(channel);
        MultizoneValueDelegate delegate;
        QWidget parent;
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 2)));
        auto* box = qobject_cast<QComboBox*>(editor.get());
        QVERIFY(box);
        delegate.setEditorData(box, model.index(0, 2));
        QCOMPARE(box->count(), 7);
        QCOMPARE(box->currentIndex(), -1);
        delegate.setModelData(box, &model, model.index(0, 2));
        QCOMPARE(channel->getChannelZoneAt(0)->getValue(), ChannelZone::Red);

        channel->setType(C::Gobo);
        QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 2)));
        QCOMPARE(MultizoneValueDelegate::goboRect(QSize(100, 50), QRect(0, 0, 40, 40)), QRect(0, 10, 40, 20));
        QCOMPARE(MultizoneValueDelegate::goboRect(QSize(20, 10), QRect(0, 0, 40, 40)).size(), QSize(20, 10));
    }

    void goboDoubleClickAsksForAPicture()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(C::Gobo);
        channel->addChannelZone(zone(0, 10));
        MultizoneTableModel model;
        model.setChannelItem(channel);
        MultizoneValueDelegate delegate;
        const QString picture = QDir::current().absoluteFilePath(QStringLiteral("gobo.png"));
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        prompts->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("missing.png")));
        prompts->fileNames.enqueue(picture);
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(delegate.editorEvent(&click, &model, QStyleOptionViewItem(), model.index(0, 2)));
        QCOMPARE(channel->getChannelZoneAt(0)->getValue(), ChannelZone::NotDefined);
        QVERIFY(delegate.editorEvent(&click, &model, QStyleOptionViewItem(), model.index(0, 2)));
        QCOMPARE(channel->getChannelZoneAt(0)->getValue(), ChannelZone::Gobo);
        QCOMPARE(channel->getChannelZoneAt(0)->getLabel(), QStringLiteral("gobo.png"));
        UserPrompts::install(nullptr);
    }

    void categoryModel()
    {
        DeviceLibrary library;
        library.addFixture(libraryFixture(QStringLiteral("beta"), QStringLiteral("B"), {QStringLiteral("Wash")}));
        library.addFixture(libraryFixture(QStringLiteral("Alpha"), QStringLiteral("Z"), {}));
        library.addFixture(libraryFixture(QStringLiteral("alpha"), QStringLiteral("A"),
                                          {QStringLiteral("Wash"), QStringLiteral("Beam")}));
        DeviceLibraryCategoryModel model;
        model.setDeviceLibrary(&library, Category::AllCategory());
        QCOMPARE(model.rowCount(), 3);
        // Providers differing in case only sort as equal; the model decides then.
        QCOMPARE(model.fixtureAt(0)->getModel(), QStringLiteral("A"));
        QCOMPARE(model.fixtureAt(1)->getModel(), QStringLiteral("Z"));
        QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), model.fixtureAt(0)->getInfoString());
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        QVERIFY(model.data(model.index(5), DeviceLibraryCategoryModel::PlaceholderRole).toBool());
        QCOMPARE(model.flags(model.index(5)), Qt::NoItemFlags);
        Category wash;
        wash.setName(QStringLiteral("Wash"));
        model.setDeviceLibrary(&library, wash);
        QCOMPARE(model.rowCount(), 2);
        model.setDeviceLibrary(&library, Category::NoCategory());
        QCOMPARE(model.rowCount(), 1);

        // The drag data carries one copy and owns it.
        std::unique_ptr<QMimeData> data(model.mimeData({model.index(0)}));
        QVERIFY(data->hasFormat(QStringLiteral("Fixture*")));
        QPointer<const Fixture> carried(DeviceLibraryCategoryModel::fixtureOf(data.get()));
        QVERIFY(carried);
        QCOMPARE(carried->getModel(), QStringLiteral("Z"));
        QVERIFY(carried.data() != model.fixtureAt(0));
        data.reset();
        QVERIFY(carried.isNull());
        std::unique_ptr<QMimeData> none(model.mimeData({model.index(0), model.index(0)}));
        QVERIFY(!none->hasFormat(QStringLiteral("Fixture*")));
    }

    // Every built-in fixture has a picture of the size the editor stores, its own drawing,
    // and its model name written in the picture's bottom band (the tile draws no text).
    void builtInTilesShowPictureAndName()
    {
        DevicesLibraryReader reader;
        std::unique_ptr<DeviceLibrary> builtIn(reader.readDeviceLibrary(QStringLiteral(":/assets/devicelibrary.dl")));
        QVERIFY(builtIn && builtIn->getFixturesCount() > 0);
        DeviceLibraryCategoryModel model;
        model.setDeviceLibrary(builtIn.get(), Category::AllCategory());
        QCOMPARE(model.rowCount(), builtIn->getFixturesCount());
        QList<QImage> seen;
        for (int row = 0; row < model.rowCount(); ++row) {
            const Fixture* fixture = model.fixtureAt(row);
            const QString name = fixture->getModel();
            const QImage picture =
                model.index(row).data(DeviceLibraryCategoryModel::PictureRole).value<QPixmap>().toImage();
            QCOMPARE(picture.size(), QSize(75, 75));
            QVERIFY2(!seen.contains(picture), qPrintable(name));
            seen.append(picture);
            QVERIFY(model.index(row).data(Qt::ToolTipRole).toString().contains(QStringLiteral("Model: ") + name));

            // Light text pixels in the name band, none of it cut at the sides.
            int text = 0;
            for (int y = 56; y < 74; ++y) {
                for (int x = 0; x < 75; ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    if (c.alpha() == 255 && c.red() > 170 && c.green() > 170 && c.blue() > 170) {
                        ++text;
                        QVERIFY2(x >= 2 && x <= 72, qPrintable(name));
                    }
                }
            }
            QVERIFY2(text > 4 * name.size(), qPrintable(name));
            // The drawing above it is not empty.
            int drawn = 0;
            for (int y = 4; y < 54; ++y) {
                for (int x = 0; x < 75; ++x)
                    drawn += picture.pixelColor(x, y) != picture.pixelColor(2, 40) ? 1 : 0;
            }
            QVERIFY2(drawn > 300, qPrintable(name));
        }
    }

    void categoryItemLook()
    {
        QStyleOptionViewItem option;
        option.palette = QApplication::palette();
        const QColor window = option.palette.color(QPalette::Current, QPalette::Window);
        QCOMPARE(DeviceLibraryCategoryDelegate::frameColor(option, false), window);
        QCOMPARE(DeviceLibraryCategoryDelegate::frameColor(option, true),
                 QColor((window.red() + 78) / 2, (window.green() + 148) / 2, (window.blue() + 235) / 2));
        option.state |= QStyle::State_Selected;
        QCOMPARE(DeviceLibraryCategoryDelegate::frameColor(option, false), QColor(65, 169, 76));
        QCOMPARE(DeviceLibraryCategoryDelegate::pictureOrigin(QRect(0, 0, 90, 90), QSize(75, 75)), QPoint(8, 8));
        DeviceLibraryCategoryDelegate delegate;
        QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(90, 90));
        QPixmap picture(10, 10);
        picture.fill(Qt::white);
        const QImage drag = DeviceLibraryCategoryTableView::dragPicture(picture).toImage();
        QVERIFY(qAbs(drag.pixelColor(5, 5).alpha() - 128) <= 1);
    }

    // The information view

    void infoDrawingScale_data()
    {
        QTest::addColumn<Fixture::Type>("type");
        QTest::addColumn<Fixture::Shape>("shape");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("diameter");
        QTest::addColumn<float>("water");
        QTest::addColumn<float>("zoom");
        QTest::addColumn<QPointF>("position");
        QTest::newRow("wide rectangle") << Fixture::Light << Fixture::Rectangle << 0.5f << 0.2f << 0.f << 0.f << 200.f
                                        << QPointF(0, 0);
        QTest::newRow("square uses the height") << Fixture::Light << Fixture::Rectangle << 0.2f << 0.2f << 0.f << 0.f
                                                << 500.f << QPointF(0, 0);
        QTest::newRow("circle") << Fixture::Light << Fixture::Circle << 0.f << 0.f << 0.1f << 0.f << 1000.f
                                << QPointF(0, 0);
        QTest::newRow("water") << Fixture::Water << Fixture::Column << 0.f << 0.f << 0.f << 2.0f << 50.f
                               << QPointF(0, 50);
        QTest::newRow("circle of diameter 0") << Fixture::Light << Fixture::Circle << 0.f << 0.f << 0.f << 0.f << 0.f
                                              << QPointF(0, 0);
        QTest::newRow("water of height 0") << Fixture::LightWater << Fixture::Column << 0.f << 0.f << 0.f << 0.f << 0.f
                                           << QPointF(0, 50);
        QTest::newRow("switch keeps its scale") << Fixture::Switch << Fixture::Rectangle << 0.5f << 0.2f << 0.f << 0.f
                                                << 0.f << QPointF(0, 0);
        QTest::newRow("moving head keeps its scale") << Fixture::MovingHead << Fixture::NoShape << 0.f << 0.f << 0.3f
                                                     << 0.f << 0.f << QPointF(0, 0);
    }

    void infoDrawingScale()
    {
        QFETCH(Fixture::Type, type);
        QFETCH(Fixture::Shape, shape);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, diameter);
        QFETCH(float, water);
        QFETCH(float, zoom);
        QFETCH(QPointF, position);
        Fixture fixture;
        fixture.setType(type);
        fixture.setShape(shape);
        fixture.setLightWidth(width);
        fixture.setLightHeight(height);
        fixture.setLightDiameter(diameter);
        fixture.setWaterHeight(water);
        const LibraryDeviceInfo::Drawing drawing = LibraryDeviceInfo::drawingOf(fixture);
        QVERIFY2(qAbs(drawing.zoom - zoom) < 0.01f * qMax(1.f, zoom), qPrintable(QString::number(drawing.zoom)));
        QCOMPARE(drawing.position, position);
        // The dialog draws it without complaint, whatever the scale.
        LibraryDeviceInfo info;
        info.setFixture(fixture);
        QCOMPARE(info.geometryView()->scene()->items().size() > 0, true);
    }

    void infoChannelTree()
    {
        Fixture fixture;
        auto colours = QSharedPointer<ChannelItem>::create();
        colours->setType(C::MediaControl);
        colours->setFunction(C::Multizone);
        colours->addChannelZone(zone(0, 84, ChannelZone::Play));
        colours->addChannelZone(zone(85, 255, ChannelZone::Stop));
        fixture.addChannel(colours);
        auto relay = QSharedPointer<ChannelItem>::create();
        relay->setType(C::Switch);
        relay->setFunction(C::Hysteresis);
        relay->setHysteresis(50, 200);
        fixture.addChannel(relay);
        auto dimmer = QSharedPointer<ChannelItem>::create();
        dimmer->setType(C::Dimmer);
        dimmer->addChannelZone(zone(0, 10));
        fixture.addChannel(dimmer);

        LibraryDeviceInfo info;
        info.setFixture(fixture);
        QTreeWidget* tree = info.channelTree();
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("channel 1"));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 4);
        QTreeWidgetItem* zones = tree->topLevelItem(0)->child(3);
        QCOMPARE(zones->childCount(), 2);
        QCOMPARE(zones->child(0)->text(0), QStringLiteral("zone: 1 [0-84] Play"));
        QCOMPARE(zones->child(1)->text(0), QStringLiteral("zone: 2 [85-255] Stop"));
        QTreeWidgetItem* levels = tree->topLevelItem(1)->child(3);
        QCOMPARE(levels->childCount(), 2);
        QCOMPARE(levels->child(0)->text(0), QStringLiteral("lo: 50"));
        QCOMPARE(levels->child(1)->text(0), QStringLiteral("hi: 200"));
        // A linear channel shows none of its zones.
        QCOMPARE(tree->topLevelItem(2)->child(3)->childCount(), 0);

        // A second fixture adds its channels after the first one's.
        info.setFixture(Fixture());
        QCOMPARE(tree->topLevelItemCount(), 3);
        Fixture one;
        one.addChannel(QSharedPointer<ChannelItem>::create());
        info.setFixture(one);
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->topLevelItem(3)->text(0), QStringLiteral("channel 1"));
    }
};

NV_TEST_MAIN(TestLibraryModels)
#include "tst_librarymodels.moc"
