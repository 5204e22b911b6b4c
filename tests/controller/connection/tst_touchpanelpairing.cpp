// The touch-panel pairing of the send dialog: its model, its table with the editors that
// stay open, and the configuration list.

#include "connection/driverinfotableitem.h"
#include "controller/connection/paneldriverpairwidget.h"
#include "controller/connection/panelconfiglistmodel.h"
#include "controller/connection/touchpanelsendconfigmodel.h"
#include "controller/connection/touchpanelsendconfigtableview.h"
#include "link/crypt.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "widgets/alignedcheckbox.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/iconloader.h"
#include "widgets/identityproxymodel.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QSharedPointer<DriverInfoTableItem> pairingDevice(const QString& name, device_type_e type, const QString& serial,
                                           const QString& ip, bool remote = false)
{
    DriverInfo info;
    info.setName(name);
    info.setDeviceType(type);
    info.setSerialNumber(Crypt::serialFromString(serial));
    info.setAddress(ip);
    info.setIp(QHostAddress(ip));
    auto item = QSharedPointer<DriverInfoTableItem>::create(info);
    item->setRemote(remote);
    // A login typed for the device row must not reach the panel's row.
    item->setUsername(QStringLiteral("typed"));
    item->setPassword(QStringLiteral("typed"));
    return item;
}

QList<QSharedPointer<DriverInfoTableItem>> devices()
{
    return {pairingDevice("Hall", DEVICE_NV515, "21140042", "10.0.0.2"),
            pairingDevice("Panel A", DEVICE_NV268, "22010005", "10.0.0.5"),
            pairingDevice("Stage", DEVICE_NV296_MASTER, "21140043", "10.0.0.3"),
            pairingDevice("Panel B", DEVICE_NV268, "22010006", "10.0.0.6", true)};
}

template <typename T>
T* pairingEditorAt(QAbstractItemView* view, int row, int column)
{
    QWidget* widget = view->indexWidget(view->model()->index(row, column));
    return widget ? qobject_cast<T*>(widget) : nullptr;
}

} // namespace

class TestTouchpanelPairing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        IconLoader::getInstance()->loadIcons();
    }

    void newRowsCarryTheFactoryLogin()
    {
        TouchpanelSendConfigModel model;
        model.setDrivers(devices());
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.panelSerialNumbers(),
                 (QList<unsigned int>{Crypt::serialFromString("22010005"), Crypt::serialFromString("22010006")}));
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data().toString(), QStringLiteral("Panel A"));
        QCOMPARE(model.index(0, TouchpanelSendConfigModel::UserColumn).data().toString(), QStringLiteral("ADMIN"));
        QCOMPARE(model.index(0, TouchpanelSendConfigModel::PasswordColumn).data().toString(), QStringLiteral("qorvu"));
        QCOMPARE(model.index(0, TouchpanelSendConfigModel::ConfigurationColumn).data().toInt(), 0);
        QCOMPARE(model.index(0, TouchpanelSendConfigModel::RememberColumn).data(Qt::CheckStateRole).toBool(), false);
        QCOMPARE(model.index(0, TouchpanelSendConfigModel::ConnectWithColumn).data().toString(),
                 QStringLiteral("11000000"));
        QCOMPARE(first.data(TouchpanelSendConfigModel::IpAddressRole).toString(), QStringLiteral("10.0.0.5"));
        // The remote marker only on the remote row; the info icon and description on both.
        QVERIFY(!first.data(Qt::DecorationRole).isValid());
        QVERIFY(!model.index(1, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(!model.index(0, 1).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(model.index(0, 1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("10.0.0.5")));

        // A new device list drops the choices made in the rows.
        QVERIFY(model.setData(model.index(0, TouchpanelSendConfigModel::ConfigurationColumn), 1));
        QVERIFY(model.setData(model.index(0, TouchpanelSendConfigModel::RememberColumn), true, Qt::CheckStateRole));
        model.setDrivers(devices());
        QCOMPARE(model.driverInfoList().first().configurationIndex, 0);
        QVERIFY(!model.driverInfoList().first().remember);
    }

    void connectWithTakesSerialTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("stored");
        QTest::newRow("valid") << "21140042" << Crypt::serialFromString("21140042");
        QTest::newRow("last year and week") << "31638191" << Crypt::serialFromString("31638191");
        QTest::newRow("seven digits") << "2114004" << 0u;
        QTest::newRow("nine digits") << "211400421" << 0u;
        QTest::newRow("letters") << "21AB0042" << 0u;
    }

    void connectWithTakesSerialTexts()
    {
        QFETCH(QString, text);
        QFETCH(quint32, stored);
        TouchpanelSendConfigModel model;
        model.setDrivers(devices());
        const QModelIndex cell = model.index(0, TouchpanelSendConfigModel::ConnectWithColumn);
        model.setData(cell, text);
        QCOMPARE(model.driverInfoList().first().driver.getSerialNumber(), stored);
        if (stored != 0)
            QCOMPARE(cell.data().toString(), text);
    }

    void editsAndPairsSignalOneCell()
    {
        TouchpanelSendConfigModel model;
        model.setDrivers(devices());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex user = model.index(1, TouchpanelSendConfigModel::UserColumn);
        QVERIFY(!model.setData(user, QStringLiteral("ADMIN")));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.setData(user, QStringLiteral("op"), Qt::EditRole));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), user);
        QCOMPARE(changed.first().at(1).toModelIndex(), user);
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{Qt::EditRole});

        changed.clear();
        model.setPanelDriverPair(Crypt::serialFromString("22010006"), Crypt::serialFromString("21140043"));
        QCOMPARE(changed.count(), 1);
        const QModelIndex pair = model.index(1, TouchpanelSendConfigModel::ConnectWithColumn);
        QCOMPARE(changed.first().at(0).toModelIndex(), pair);
        QCOMPARE(changed.first().at(1).toModelIndex(), pair);
        QCOMPARE(pair.data().toString(), QStringLiteral("21140043"));
        QCOMPARE(model.index(0, TouchpanelSendConfigModel::ConnectWithColumn).data().toString(),
                 QStringLiteral("11000000"));
        model.setPanelDriverPair(Crypt::serialFromString("22010099"), 7);
        QCOMPARE(changed.count(), 1);

        QSignalSpy enabled(&model, &TouchpanelSendConfigModel::enableConnectWithChanged);
        model.setEnableConnectWith(true);
        QCOMPARE(enabled.count(), 0);
        TouchpanelSendConfigModel empty;
        QSignalSpy emptyEnabled(&empty, &TouchpanelSendConfigModel::enableConnectWithChanged);
        empty.setEnableConnectWith(false);
        QCOMPARE(emptyEnabled.count(), 1);
        QCOMPARE(emptyEnabled.first().first().toBool(), false);
    }

    void tableKeepsSixEditorsPerRow()
    {
        PanelDriverPairWidget widget;
        widget.resize(900, 300);
        QStandardItemModel controllers;
        controllers.appendRow({new QStandardItem("Hall"), new QStandardItem("NV515"), new QStandardItem("21140042")});
        IdentityProxyModel controllerList;
        controllerList.setSourceModel(&controllers);
        widget.setConnectWithSourceModel(&controllerList);
        widget.setDrivers(devices());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        TouchPanelSendConfigTableView* view = widget.tableView();
        QCOMPARE(view->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 9; ++column) {
                const bool open = view->isPersistentEditorOpen(view->model()->index(row, column));
                QVERIFY2(open == (column >= 3), qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
            }
        }
        QVERIFY(view->isColumnHidden(TouchpanelSendConfigModel::SerialNumberColumn));
        QVERIFY(view->isColumnHidden(TouchpanelSendConfigModel::UserColumn));
        QCOMPARE(view->selectionMode(), QAbstractItemView::NoSelection);

        // A remembered pair shows in its chooser as soon as it is set.
        auto* connectWith = pairingEditorAt<QComboBox>(view, 1, TouchpanelSendConfigModel::ConnectWithColumn);
        QVERIFY(connectWith);
        QCOMPARE(connectWith->currentText(), QString());
        widget.panelConfigParingModel()->setPanelDriverPair(Crypt::serialFromString("22010006"),
                                                            Crypt::serialFromString("21140042"));
        QCOMPARE(connectWith->currentText(), QStringLiteral("21140042"));

        // The password takes every keystroke and shows dots.
        auto* password = pairingEditorAt<EditLineWithCheckBox>(view, 0, TouchpanelSendConfigModel::PasswordColumn);
        QVERIFY(password);
        QCOMPARE(password->lineEdit()->echoMode(), QLineEdit::Password);
        password->lineEdit()->clear();
        QTest::keyClicks(password->lineEdit(), QStringLiteral("ab"));
        QCOMPARE(widget.panelConfigParingModel()->driverInfoList().first().panel.getPassword(), QStringLiteral("ab"));

        // "Remember" sets the row's flag at once; "Clear" is read by nothing.
        auto* remember = pairingEditorAt<AlignedCheckBox>(view, 0, TouchpanelSendConfigModel::RememberColumn);
        QVERIFY(remember);
        QTest::mouseClick(remember->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(widget.panelConfigParingModel()->driverInfoList().first().remember);
        auto* clear = pairingEditorAt<AlignedCheckBox>(view, 0, TouchpanelSendConfigModel::ClearColumn);
        QVERIFY(clear);
        const QModelIndex clearCell = view->model()->index(0, TouchpanelSendConfigModel::ClearColumn);
        QTest::mouseClick(clear->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(clear->isChecked());
        QCOMPARE(clearCell.data().toBool(), false);

        // A second device list gives new rows with new editors.
        widget.setDrivers(devices().mid(0, 2));
        QCOMPARE(view->model()->rowCount(), 1);
        QVERIFY(view->isPersistentEditorOpen(view->model()->index(0, TouchpanelSendConfigModel::RememberColumn)));
        QVERIFY(!pairingEditorAt<AlignedCheckBox>(view, 0, TouchpanelSendConfigModel::RememberColumn)->isChecked());
    }

    void userFieldTypesIntoTheModel()
    {
        TouchpanelSendConfigModel model;
        TouchPanelSendConfigTableView view;
        view.setModel(&model);
        model.setDrivers(devices());
        view.resize(900, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* user = pairingEditorAt<EditLineWithCheckBox>(&view, 0, TouchpanelSendConfigModel::UserColumn);
        QVERIFY(user);
        QCOMPARE(user->text(), QStringLiteral("ADMIN"));
        QTest::keyClick(user->lineEdit(), Qt::Key_End);
        QTest::keyClick(user->lineEdit(), Qt::Key_2);
        QCOMPARE(model.driverInfoList().first().panel.getUsername(), QStringLiteral("ADMIN2"));
        QTest::keyClick(user->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(model.driverInfoList().first().panel.getUsername(), QStringLiteral("ADMIN"));
    }

    void infoMenuCopies()
    {
        PanelDriverPairWidget widget;
        widget.resize(900, 300);
        widget.setDrivers(devices());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        TouchPanelSendConfigTableView* view = widget.tableView();
        const auto rightClick = [view](int column) {
            const QRect cell = view->visualRect(view->model()->index(0, column));
            QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), view->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(view->viewport(), &event);
        };
        QStringList entries;
        QTimer::singleShot(0, this, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                entries << action->text();
            menu->setActiveAction(menu->actions().at(1));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QApplication::clipboard()->clear();
        rightClick(TouchpanelSendConfigModel::InfoColumn);
        QCOMPARE(entries, QStringList({"Copy", "Copy serial number", "Copy IP address"}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("22010005"));

        // Elsewhere no menu opens.
        QApplication::clipboard()->clear();
        rightClick(TouchpanelSendConfigModel::NameColumn);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }

    void configurationListHasNoneFirst()
    {
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        PanelConfigListModel none;
        QCOMPARE(none.rowCount(), 1);
        QVERIFY(!none.index(0).data().isValid());

        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*project);
        ProjectManager::getInstance()->setCurrentProject(project.get());
        PanelConfigListModel list;
        const int configs = project->getTpConfigModel()->rowCount();
        QVERIFY(configs > 0);
        QCOMPARE(list.rowCount(), configs + 1);
        QCOMPARE(list.index(0).data().toString(), QStringLiteral("None"));
        QCOMPARE(list.index(1).data().toString(), QStringLiteral("Panel 1"));
        QVERIFY(!list.index(configs + 1).data().isValid());
        ProjectManager::getInstance()->setCurrentProject(nullptr);
    }
};

NV_TEST_MAIN(TestTouchpanelPairing)
#include "tst_touchpanelpairing.moc"
