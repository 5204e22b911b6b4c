#include "support/testenv.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A stand-in for a scene or a status: the settings only hold and compare elements.
class FakeElement : public ProjectConfigElement
{
public:
    Type type() const override { return Scene; }
};

QList<QSharedPointer<TpLogSettingsItem>> twoSettings()
{
    return { QSharedPointer<TpLogSettingsItem>::create(), QSharedPointer<TpLogSettingsItem>::create() };
}

} // namespace

class TestTpLogSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QList<QSharedPointer<TpLogSettingsItem>>>();
    }

    void newSetting()
    {
        TpLogSettingsItem item;
        QVERIFY(!item.configElement());
        QCOMPARE(item.stateOn()->state(), TpLogSettingsItemState::StateOn);
        QCOMPARE(item.stateOff()->state(), TpLogSettingsItemState::StateOff);
        for (const auto& entry : { item.stateOn(), item.stateOff() }) {
            QVERIFY(entry->enabled());
            QCOMPARE(entry->color(), QColor(Qt::gray));
            QCOMPARE(entry->text(), QString("Message"));
            QVERIFY(!entry->parent());
        }
    }

    void settingEquality()
    {
        auto element = QSharedPointer<FakeElement>::create();
        TpLogSettingsItem a, b;
        a.setConfigElement(element);
        b.setConfigElement(element);
        QVERIFY(a == b);
        b.stateOn()->setColor(Qt::red);
        QVERIFY(a != b);
        b.stateOn()->setColor(Qt::gray);
        b.setConfigElement(QSharedPointer<FakeElement>::create()); // same values, other object
        QVERIFY(a != b);
    }

    void settingCopies()
    {
        auto element = QSharedPointer<FakeElement>::create();
        TpLogSettingsItem source;
        source.setConfigElement(element);
        source.stateOff()->setText("Closed");
        source.stateOff()->setEnabled(false);

        TpLogSettingsItem target;
        const auto ownOn = target.stateOn();
        QSignalSpy elementSpy(&target, &TpLogSettingsItem::configElementChanged);
        QSignalSpy textSpy(target.stateOff().data(), &TpLogSettingsItemState::textChanged);
        target = source;
        QCOMPARE(target.stateOn(), ownOn); // same entry objects, new values
        QVERIFY(target == source);
        QCOMPARE(elementSpy.count(), 0);
        QCOMPARE(textSpy.count(), 0);

        const auto copy = source.copyShared();
        QCOMPARE(copy->configElement(), source.configElement());
        QVERIFY(copy->stateOff() != source.stateOff());
        QVERIFY(*copy == source);

        const auto entry = source.stateOff()->copyShared();
        QVERIFY(*entry == *source.stateOff());
        QVERIFY(!entry->parent());
    }

    void roles()
    {
        TpLogSettingsModel model;
        const QHash<int, QByteArray> expected {
            { 257, "configElement" },        { 258, "configElementName" },    { 259, "configElementType" },
            { 260, "configElementColor" },   { 261, "configElementText" },    { 262, "configElementEnabled" },
            { 263, "configElementState" },
        };
        QCOMPARE(model.roleNames(), expected);

        model.addItem();
        const QSharedPointer<TpLogSettingsItem> item = model.items().first();
        const QModelIndex index = model.index(0);
        QCOMPARE(model.data(index, 257).value<TpLogSettingsItem*>(), item.data());
        QCOMPARE(model.data(index, 264).value<QSharedPointer<TpLogSettingsItem>>(), item);
        for (int role = 258; role <= 263; ++role)
            QVERIFY(!model.data(index, role).isValid());
        QVERIFY(!model.data(QModelIndex(), 257).isValid());
        QCOMPARE(model.rowCount(index), 0);
    }

    void addAndRemoveRows()
    {
        TpLogSettingsModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy itemsSpy(&model, &TpLogSettingsModel::itemsChanged);
        model.addItem();
        model.addItem();
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(model.rowCount(), 2);

        model.removeItemAt(-1);
        model.removeItemAt(2);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(model.rowCount(), 2);

        const auto second = model.items().at(1);
        model.removeItem(QSharedPointer<TpLogSettingsItem>::create()); // not in the model
        QCOMPARE(removed.count(), 0);
        model.removeItem(second);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(itemsSpy.count(), 0);
    }

    void setItemsResetsOnlyOnChange()
    {
        TpLogSettingsModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy itemsSpy(&model, &TpLogSettingsModel::itemsChanged);
        model.clear();
        QCOMPARE(reset.count(), 0);

        const auto settings = twoSettings();
        model.setItems(settings);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(itemsSpy.count(), 1);
        model.setItems(QList<QSharedPointer<TpLogSettingsItem>>(settings));
        QCOMPARE(reset.count(), 1);
        model.setItems({ settings.at(1), settings.at(0) });
        QCOMPARE(reset.count(), 2);
        model.clear();
        QCOMPARE(reset.count(), 3);
        QCOMPARE(model.rowCount(), 0);
    }

    void assignmentMakesSettingsOfItsOwn()
    {
        auto element = QSharedPointer<FakeElement>::create();
        TpLogSettingsModel a, b;
        b.addItem();
        b.items().first()->setConfigElement(element);
        b.items().first()->stateOn()->setText("Scene on");
        QVERIFY(a != b);

        QSignalSpy itemsSpy(&a, &TpLogSettingsModel::itemsChanged);
        a = b;
        QCOMPARE(itemsSpy.count(), 1);
        QVERIFY(a == b);
        QVERIFY(a.items().first() != b.items().first());
        QCOMPARE(a.items().first()->configElement(), QSharedPointer<ProjectConfigElement>(element));

        a.items().first()->stateOn()->setText("Changed");
        QCOMPARE(b.items().first()->stateOn()->text(), QString("Scene on"));
        QVERIFY(a != b);

        // Empty onto empty: nothing to announce.
        TpLogSettingsModel c, d;
        QSignalSpy emptySpy(&c, &TpLogSettingsModel::itemsChanged);
        c = d;
        QCOMPARE(emptySpy.count(), 0);
    }
};

NV_TEST_MAIN(TestTpLogSettingsModel)
#include "tst_tplogsettingsmodel.moc"
