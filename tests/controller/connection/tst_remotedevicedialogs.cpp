// The remote controllers: the manager's list over the known-controller table, and the add
// and edit forms it opens, driven as a user does; what they store is read back from the
// settings file of the test's own home.

#include "connection/driverinfomodel.h"
#include "connection/currentdriverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/remotedevicesmanagerdialog.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "controller/connection/editremotedevicedialog.h"
#include "controller/connection/newremotedevicedialog.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

namespace {

// The tests expect stored groups in the order A, B, C, which is also the ascending order of these
// numbers. All three have eight digits; the form refuses a seven-digit serial.
const QString SerialA = QStringLiteral("21140042");
const QString SerialB = QStringLiteral("21140043");
const QString SerialC = QStringLiteral("21140044");

// Model, store and expected values all go through this one conversion, so no test spells out the
// number a serial text stands for.
quint32 serial(const QString& text) { return Crypt::serialFromString(text); }

// The ports 51000 and 51001 differ from the 50000 and 50001 a new form opens with. That lets
// editMovesTheStoredEntry tell that the edit form loaded the row's own ports and not the defaults.
DriverInfo controller(const QString& name, const QString& serialText, device_type_e type = DEVICE_NV515)
{
    DriverInfo info;
    info.setName(name);
    info.setAddress(QStringLiteral("10.0.0.1"));
    info.setSerialNumber(serial(serialText));
    info.setRemotePorts({51000, 51001});
    info.setDeviceType(type);
    return info;
}

// The serial numbers of the stored remote controllers, straight from the settings file.
QStringList storedGroups()
{
    // A new QSettings for each call, so the groups come from the settings and not from anything
    // DriverDatabase holds in memory. The result is sorted because the tests compare it with lists
    // written in ascending order.
    QSettings settings;
    settings.beginGroup(QLatin1String(DriverDatabase::remoteGroupName));
    QStringList groups = settings.childGroups();
    groups.sort();
    return groups;
}

// A stored group is named "sn" followed by the converted serial in decimal, not by the text as
// typed.
QString group(const QString& serialText) { return QStringLiteral("sn%1").arg(serial(serialText)); }

// Searches the whole widget tree below the dialog. The type and the object name must both match:
// findChild gives null otherwise, and the callers use the result directly.
template <typename T>
T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

// Fills the form as typed by a user; an empty text leaves its field as it is.
void type(AddRemoteDeviceDialog* dialog, const QString& name, const QString& serialText)
{
    // Only a null text skips the field. QString() leaves it untouched, while an empty but non-null
    // text would clear it and type nothing.
    if (!name.isNull()) {
        // The edit form opens with values in its fields; without the clear the typed text would be
        // added to them.
        child<QLineEdit>(dialog, "nameEdit")->clear();
        QTest::keyClicks(child<QLineEdit>(dialog, "nameEdit"), name);
    }
    if (!serialText.isNull()) {
        child<QLineEdit>(dialog, "serialNumberEdit")->clear();
        QTest::keyClicks(child<QLineEdit>(dialog, "serialNumberEdit"), serialText);
    }
}

// Clicks the real Ok button, so whatever checks the form ties to it run too. The dialog may still
// be open afterwards, which is how the tests recognise a refusal.
void clickOk(QDialog* dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// When the button opens a modal dialog, this returns only after that dialog has closed. The
// handler for the dialog must therefore be set before the click, and what it captured can be read
// right after it.
void click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

} // namespace

// Each test starts with new prompts, a new table model and an empty store. The usual course is to
// arm a handler for the next modal dialog, click a button of the manager, let the handler fill and
// close the form while that click is still in progress, and then compare the model, the view and
// the settings. The handlers only note what they see in locals: a failing QVERIFY inside a lambda
// would return from the lambda and not from the test.
class TestRemoteDeviceDialogs : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    // Made by init() and deleted by cleanup(). The dialogs that use it are locals of the test
    // functions, so they are gone before it is. Tests of the search dialog work on the shared
    // DriverInfoModel instance instead.
    DriverInfoModel* m_model = nullptr;

    // The row counts in the manager's view, after its filter and sorting, and not in m_model. The
    // click goes to the viewport at a position taken from the table's layout, so the callers show
    // the manager and wait for its window first.
    void selectRow(RemoteDevicesManagerDialog& manager, int row)
    {
        QTableView* table = manager.tableView();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 1)).center());
    }

    // Reads through the view's own model, so the names come filtered and in the order the user
    // sees.
    QStringList listedNames(RemoteDevicesManagerDialog& manager)
    {
        QStringList names;
        QAbstractItemModel* model = manager.tableView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, DriverInfoModel::NameColumn).data().toString();
        return names;
    }

    // A remote controller in the table and in the store, as the search brings them back.
    void addRemote(const DriverInfo& info)
    {
        // The flag marks the row as remote; the tests pass false for a controller found by a
        // search. Row and stored entry are written separately, so a test can then follow what a
        // dialog does to both.
        m_model->addDriver(info, true);
        DriverDatabase::getInstance()->setRemoteDriver(info);
    }

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        DriverInfoModel::initColumnNames();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        // The store is the test's own.
        QVERIFY(QSettings().fileName().startsWith(QDir::homePath()));
    }

    void init()
    {
        // Installed anew for each test, so the asked list starts empty and its size can be
        // compared with an exact count.
        m_prompts = ScriptedPrompts::install();
        m_model = new DriverInfoModel(this);
        // The settings outlast a single test. Entries left by the one before would show up in
        // storedGroups().
        DriverDatabase::getInstance()->clearRemoteDrivers();
        // Set again for each test because modelsFollowTheFamily changes the family on the shared
        // ProjectManager.
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void cleanup()
    {
        // A test that fails early may leave a handler armed. Its lambda refers to locals of that
        // test, so it must not live on to meet a dialog of the next one.
        nvtest::clearModalHandlers();
        delete m_model;
        UserPrompts::install(nullptr);
    }

    void listsOnlyRemoteRowsInNameOrder()
    {
        // Not remote, so the manager opened on the same model has to show no row at all.
        m_model->addDriver(controller(QStringLiteral("Found"), SerialC), false);
        RemoteDevicesManagerDialog manager(m_model);
        QCOMPARE(manager.windowTitle(), QStringLiteral("Manage Remote"));
        QCOMPARE(manager.tableView()->model()->rowCount(), 0);

        // Added in reverse name order while the manager already exists. Finding Alpha before Zeta
        // shows both that the view follows the model and that it sorts by name.
        addRemote(controller(QStringLiteral("Zeta"), SerialA));
        addRemote(controller(QStringLiteral("Alpha"), SerialB));
        QCOMPARE(listedNames(manager), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Zeta")}));
        QList<int> visible;
        for (int column = 0; column < DriverInfoModel::ColumnCount; ++column) {
            if (!manager.tableView()->isColumnHidden(column))
                visible << column;
        }
        // The loop collects the columns in ascending order, so the comparison fixes their relative
        // order as well as which ones are shown.
        QCOMPARE(visible, (QList<int>{DriverInfoModel::NameColumn, DriverInfoModel::DriverTypeColumn,
                                      DriverInfoModel::InfoColumn}));
        QCOMPARE(manager.tableView()->horizontalHeader()->sectionResizeMode(DriverInfoModel::InfoColumn),
                 QHeaderView::ResizeToContents);
    }

    void removeTakesTheRowOutOfEveryViewAndTheStore()
    {
        addRemote(controller(QStringLiteral("Alpha"), SerialA));
        addRemote(controller(QStringLiteral("Beta"), SerialB));
        m_model->addDriver(controller(QStringLiteral("Found"), SerialC), false);
        CurrentDriverInfoModel searchView;
        searchView.setSourceModel(m_model);
        // Two remote rows and a found one: the search view counts all three, while the manager
        // lists just Alpha and Beta.
        QCOMPARE(searchView.rowCount(), 3);

        RemoteDevicesManagerDialog manager(m_model);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        // Without a current row nothing goes.
        manager.tableView()->setCurrentIndex(QModelIndex());
        // The current index is cleared beforehand because a table that receives the focus can make
        // a cell current by itself, and the button would then have a row to remove.
        click(&manager, "removeButton");
        QCOMPARE(m_model->rowCount(), 3);

        // Row 0 of the sorted view is Alpha. Its removal leaves Beta in the manager, Beta and
        // Found in the search view, and the group of SerialB in the store.
        selectRow(manager, 0);
        click(&manager, "removeButton");
        QCOMPARE(listedNames(manager), QStringList{QStringLiteral("Beta")});
        QCOMPARE(searchView.rowCount(), 2);
        QCOMPARE(storedGroups(), QStringList{group(SerialB)});
        QCOMPARE(m_model->rowCount(), 2);
        // Removing asks for no confirmation; a prompt added to it would have to be answered here.
        QVERIFY(m_prompts->asked.isEmpty());
    }

    // An empty refusal means that the form accepts the input. The null texts leave a field as the
    // form opened it.
    void addChecksTheFormThenStores_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serialText");
        QTest::addColumn<QString>("refusal");
        // Name and serial are both missing here, and the complaint is about the name, so the name
        // is checked first.
        QTest::newRow("as opened") << QString() << QString() << QStringLiteral("Name cannot be empty.");
        QTest::newRow("name only") << QStringLiteral("Office") << QString() << QStringLiteral("Incorrect serial number.");
        QTest::newRow("short serial") << QStringLiteral("Office") << QStringLiteral("2114004")
                                      << QStringLiteral("Incorrect serial number.");
        // The name is tested for being empty without trimming: a single space passes and is stored
        // as that space.
        QTest::newRow("blank name counts") << QStringLiteral(" ") << SerialA << QString();
        QTest::newRow("valid") << QStringLiteral("Office") << SerialA << QString();
    }

    void addChecksTheFormThenStores()
    {
        QFETCH(QString, name);
        QFETCH(QString, serialText);
        QFETCH(QString, refusal);
        RemoteDevicesManagerDialog manager(m_model);
        bool checkedDefaults = false;
        bool stayedOpen = false;
        // The lambda may capture locals by reference because it runs within the click on the add
        // button below, before the test function goes on.
        nvtest::onNextModal<NewRemoteDeviceDialog>([&](NewRemoteDeviceDialog* dialog) {
            checkedDefaults = child<QLineEdit>(dialog, "nameEdit")->text().isEmpty()
                              && child<QLineEdit>(dialog, "ipEdit")->text().isEmpty()
                              // Nothing pre-filled that the form itself would refuse.
                              && dialog->serialNumberString().isEmpty()
                              && dialog->ports() == QList<int>({50000, 50001})
                              && child<QComboBox>(dialog, "typeComboBox")->currentText() == QLatin1String("NV515")
                              && dialog->windowTitle() == QLatin1String("Remote driver");
            type(dialog, name, serialText);
            QTest::keyClicks(child<QLineEdit>(dialog, "ipEdit"), QStringLiteral("office.example"));
            clickOk(dialog);
            stayedOpen = dialog->isVisible();
            // A refused form is still modal. Unless it is closed here, the click that opened it
            // would not return.
            if (stayedOpen)
                dialog->reject();
        });
        click(&manager, "addButton");
        QVERIFY(checkedDefaults);
        if (!refusal.isEmpty()) {
            QVERIFY(stayedOpen);
            // Exactly one message, so a form with several things wrong reports the first and stops
            // there.
            QCOMPARE(m_prompts->asked.size(), 1);
            QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Error"));
            QCOMPARE(m_prompts->asked.first().text, refusal);
            QCOMPARE(m_model->rowCount(), 0);
            QVERIFY(storedGroups().isEmpty());
            return;
        }
        QVERIFY(!stayedOpen);
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(listedNames(manager), QStringList{name});
        QVERIFY(m_model->driverAt(0)->isRemote());
        QCOMPARE(storedGroups(), QStringList{group(serialText)});
        const DatabaseRemoteDriver stored = DriverDatabase::getInstance()->remoteDriver(serial(serialText));
        QCOMPARE(stored.name, name);
        // Any address text is kept as typed, a host name too.
        QCOMPARE(stored.address, QStringLiteral("office.example"));
        // The ports were not touched, so the values the form opened with are the ones stored.
        QCOMPARE(stored.ports, (QList<int>{50000, 50001}));
    }

    void cancelledAddChangesNothing()
    {
        RemoteDevicesManagerDialog manager(m_model);
        // Name and serial would both pass the checks, so the empty table and store can come only
        // from the cancel.
        nvtest::answerNextModal<NewRemoteDeviceDialog>(false, [](NewRemoteDeviceDialog* dialog) {
            type(dialog, QStringLiteral("Office"), SerialA);
        });
        click(&manager, "addButton");
        QCOMPARE(m_model->rowCount(), 0);
        QVERIFY(storedGroups().isEmpty());
    }

    void panelHidesItsSecondPortButStoresIt()
    {
        RemoteDevicesManagerDialog manager(m_model);
        QStringList offered;
        bool hiddenForPanel = false;
        bool shownAgain = false;
        nvtest::onNextModal<NewRemoteDeviceDialog>([&](NewRemoteDeviceDialog* dialog) {
            auto* types = child<QComboBox>(dialog, "typeComboBox");
            for (int i = 0; i < types->count(); ++i)
                offered << types->itemText(i);
            types->setCurrentIndex(types->findText(QStringLiteral("NV268")));
            // isHidden() tells whether the widget itself was hidden, whatever the state of its
            // parents. The first port must stay, since the panel hides just the second.
            hiddenForPanel = child<QSpinBox>(dialog, "portSpinBox2")->isHidden()
                             && child<QLabel>(dialog, "portLabel2")->isHidden()
                             && !child<QSpinBox>(dialog, "portSpinBox1")->isHidden();
            // Index 0 is NV515, a model with both ports, so the second field has to come back.
            types->setCurrentIndex(0);
            shownAgain = !child<QSpinBox>(dialog, "portSpinBox2")->isHidden();
            // The panel is chosen again before Ok, so the form is saved with its second port
            // hidden. The hidden field still supplies 50001.
            types->setCurrentIndex(types->findText(QStringLiteral("NV268")));
            type(dialog, QStringLiteral("Panel"), SerialA);
            clickOk(dialog);
        });
        click(&manager, "addButton");
        QCOMPARE(offered, (QStringList{QStringLiteral("NV515"), QStringLiteral("NV515+"), QStringLiteral("NV268")}));
        QVERIFY(hiddenForPanel);
        QVERIFY(shownAgain);
        const DatabaseRemoteDriver stored = DriverDatabase::getInstance()->remoteDriver(serial(SerialA));
        QCOMPARE(stored.deviceType, DEVICE_NV268);
        QCOMPARE(stored.ports, (QList<int>{50000, 50001}));
    }

    void modelsFollowTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("models");
        // NV268 ends the list of each family tested here; the models before it change with the
        // family.
        QTest::newRow("NV517") << "NV517" << QStringList{"NV517", "NV517+", "NV268"};
        QTest::newRow("NV296") << "NV296" << QStringList{"NV296M", "NV296M+", "NV296S", "NV296S+", "NV268"};
    }

    void modelsFollowTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, models);
        // The family must be set before the dialog is built: the list is read right after
        // construction, without showing the form.
        ProjectManager::getInstance()->setProjectType(family);
        DriverInfoTableItem item;
        NewRemoteDeviceDialog dialog(&item, m_model);
        auto* types = child<QComboBox>(&dialog, "typeComboBox");
        QStringList offered;
        for (int i = 0; i < types->count(); ++i)
            offered << types->itemText(i);
        QCOMPARE(offered, models);
    }

    void portsStayTcpPorts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << "0" << 50000;
        // The keys arrive one by one. After 7000 a further 0 would make 70000, above the limit of
        // 65535, so the spin box drops that key and 7000 stays. A lone 0 lies below the minimum,
        // and the field goes back to its 50000.
        QTest::newRow("70000") << "70000" << 7000;
        QTest::newRow("65535") << "65535" << 65535;
        QTest::newRow("1") << "1" << 1;
    }

    void portsStayTcpPorts()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        DriverInfoTableItem item;
        NewRemoteDeviceDialog dialog(&item, m_model);
        dialog.show();
        auto* spin = child<QSpinBox>(&dialog, "portSpinBox1");
        spin->setFocus();
        // With the old text selected, the first key replaces it; otherwise the digits would be
        // inserted into 50000.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // Leaving the field makes the spin box settle what was typed. An unfinished entry such as
        // 0 is put right only at this point.
        QTest::keyClick(spin, Qt::Key_Tab);
        QCOMPARE(dialog.ports().first(), stored);
        QVERIFY(spin->minimum() >= 1 && spin->maximum() <= 65535);
    }

    void editMovesTheStoredEntry_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("newSerial");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("name only") << "Renamed" << SerialA << QStringList{group(SerialA), group(SerialC)};
        // The group of SerialA must be gone as well: a changed serial moves the entry and does not
        // leave a copy under the old number.
        QTest::newRow("serial A to B") << "Alpha" << SerialB << QStringList{group(SerialB), group(SerialC)};
    }

    void editMovesTheStoredEntry()
    {
        QFETCH(QString, newName);
        QFETCH(QString, newSerial);
        QFETCH(QStringList, stored);
        addRemote(controller(QStringLiteral("Alpha"), SerialA));
        addRemote(controller(QStringLiteral("Omega"), SerialC));
        // The user name belongs to the row and is not part of the form, so it shows whether an
        // edit replaces the whole row or only its controller data.
        m_model->driverAt(0)->setUsername(QStringLiteral("operator"));
        RemoteDevicesManagerDialog manager(m_model);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        // Alpha was added first and also sorts first, so row 0 is the same controller in the
        // manager and in m_model below.
        selectRow(manager, 0);
        // Created after the row is selected, so it counts only what the edit itself signals.
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        QList<int> openedPorts;
        nvtest::onNextModal<EditRemoteDeviceDialog>([&](EditRemoteDeviceDialog* dialog) {
            openedPorts = dialog->ports();
            type(dialog, newName, newSerial);
            clickOk(dialog);
        });
        click(&manager, "editButton");
        QCOMPARE(openedPorts, (QList<int>{51000, 51001}));
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(storedGroups(), stored);
        QCOMPARE(DriverDatabase::getInstance()->remoteDriver(serial(newSerial)).name, newName);
        DriverInfoTableItem* row = m_model->driverAt(0);
        QCOMPARE(row->getInfo().getSerialNumber(), serial(newSerial));
        QCOMPARE(row->getInfo().getName(), newName);
        // What the user typed for the row stays.
        QCOMPARE(row->getUsername(), QStringLiteral("operator"));
        QVERIFY(row->isRemote());
        QCOMPARE(changed.size(), 1);
        // Argument 1 of dataChanged is the bottom right index. Its being in the last column means
        // the change is reported up to the end of the row, in one signal.
        QCOMPARE(changed.first().at(1).toModelIndex().column(), DriverInfoModel::ColumnCount - 1);
    }

    void editRefusesTheSerialOfAnotherRow()
    {
        addRemote(controller(QStringLiteral("Alpha"), SerialA));
        addRemote(controller(QStringLiteral("Omega"), SerialC));
        RemoteDevicesManagerDialog manager(m_model);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        selectRow(manager, 0);
        bool stayedOpen = false;
        nvtest::onNextModal<EditRemoteDeviceDialog>([&](EditRemoteDeviceDialog* dialog) {
            // The null name leaves Alpha in place, so the serial, which belongs to Omega, is the
            // only thing that changes.
            type(dialog, QString(), SerialC);
            clickOk(dialog);
            stayedOpen = dialog->isVisible();
            dialog->reject();
        });
        click(&manager, "editButton");
        QVERIFY(stayedOpen);
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().text, QStringLiteral("Another remote driver already has this serial number."));
        // The store is keyed by serial, so an accepted edit would have written Alpha over the
        // entry of Omega.
        QCOMPARE(DriverDatabase::getInstance()->remoteDriver(serial(SerialC)).name, QStringLiteral("Omega"));
        QCOMPARE(storedGroups(), (QStringList{group(SerialA), group(SerialC)}));
        QCOMPARE(m_model->driverAt(0)->getInfo().getSerialNumber(), serial(SerialA));
    }

    void editOfAnUnofferedModelTakesTheFirst()
    {
        // The project is NV515, whose list has no NV517. The form therefore opens on its first
        // entry, and pressing Ok without touching the list stores NV515 for this controller.
        addRemote(controller(QStringLiteral("Other family"), SerialA, DEVICE_NV517));
        RemoteDevicesManagerDialog manager(m_model);
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        // Edit without a current row opens nothing.
        manager.tableView()->setCurrentIndex(QModelIndex());
        click(&manager, "editButton");
        QVERIFY(!QApplication::activeModalWidget());
        selectRow(manager, 0);
        QString preselected;
        nvtest::onNextModal<EditRemoteDeviceDialog>([&](EditRemoteDeviceDialog* dialog) {
            preselected = child<QComboBox>(dialog, "typeComboBox")->currentText();
            clickOk(dialog);
        });
        click(&manager, "editButton");
        QCOMPARE(preselected, QStringLiteral("NV515"));
        QCOMPARE(DriverDatabase::getInstance()->remoteDriver(serial(SerialA)).deviceType, DEVICE_NV515);
    }

    void searchDialogOpensTheManager()
    {
        DriversSearchDialog search;
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        NvButton* button = search.manageRemoteButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Manage remote"));
        QString opened;
        nvtest::onNextModal<RemoteDevicesManagerDialog>([&](RemoteDevicesManagerDialog* manager) {
            opened = manager->windowTitle();
            // The manager must be closed from within the handler, or the click that opened it
            // would not return.
            click(manager, "closeButton");
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("Manage Remote"));
    }

    // A search that found nothing, then a controller added through "Manage remote": the
    // list shows it and the note that nothing answered goes.
    void remoteAddedAfterAnEmptySearchIsListed()
    {
        // The search dialog shows the shared instance and not m_model. cleanup() does not touch
        // it, so the test empties it at both ends.
        DriverInfoModel* shared = DriverInfoModel::getInstance();
        shared->clear();
        DriversSearchDialog search;
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        // Called directly in place of a real search: with the model empty, this is the end of a
        // search that found nothing.
        search.searchingFinished();
        QVERIFY(search.searchStatusLabel()->isVisible());
        bool added = false;
        nvtest::onNextModal<RemoteDevicesManagerDialog>([&](RemoteDevicesManagerDialog* manager) {
            // The second handler is set inside the first, just before the click that needs it,
            // because the add form opens on top of the manager while the manager's handler is
            // still running.
            nvtest::onNextModal<NewRemoteDeviceDialog>([&](NewRemoteDeviceDialog* dialog) {
                type(dialog, QStringLiteral("Office"), SerialA);
                QTest::keyClicks(child<QLineEdit>(dialog, "ipEdit"), QStringLiteral("10.1.2.3"));
                clickOk(dialog);
                added = !dialog->isVisible();
            });
            click(manager, "addButton");
            click(manager, "closeButton");
        });
        QTest::mouseClick(search.manageRemoteButton(), Qt::LeftButton);
        QVERIFY(added);
        // Retried while events are processed, since the table may catch up with the model only
        // after the click has returned.
        QTRY_COMPARE(search.driversTable()->rowCount(), 1);
        QCOMPARE(search.driversTable()->driverInfoAt(0).getName(), QStringLiteral("Office"));
        QVERIFY2(!search.searchStatusLabel()->isVisible(), qPrintable(search.searchStatusLabel()->text()));
        shared->clear();
        DriverDatabase::getInstance()->clearRemoteDrivers();
    }
};

NV_TEST_MAIN(TestRemoteDeviceDialogs)
#include "tst_remotedevicedialogs.moc"
