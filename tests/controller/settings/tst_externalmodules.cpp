// The external modules page against the controller emulator's hub: search, edits of
// addresses, labels and settings sent with "Send changes", identification, the hub
// firmware upgrade, and the settings dialogs of the three models.

#include "connection/drivercommunicationguimanager.h"
#include "link/linkframe.h"
#include "link/sessionfixture.h"
#include "controller/settings/externalmoduleedit.h"
#include "controller/settings/externalmoduleidentifywidget.h"
#include "controller/settings/keyboardsprogressdialog.h"
#include "controller/settings/externalmodulestablemodel.h"
#include "controller/settings/externalmodulestableview.h"
#include "controller/settings/keyboardlogicalinputswidget.h"
#include "controller/settings/keyboardssubtab.h"
#include "controller/settings/nv405settingsdialog.h"
#include "controller/settings/nv459settingsdialog.h"
#include "controller/settings/nv482settingsdialog.h"
#include "services/metatyperegistry.h"
#include "externalmodulesrig.h"
#include "settingstest.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

using namespace settingstest;

namespace {

// Needs a dialog that has a button box, since the result of findChild() is used unchecked. The
// button itself is null if the box was made without it.
QPushButton* buttonOf(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

// The hub firmware blocks the emulator received.
int receivedHubBlocks(const ControllerEmulator& emulator)
{
    // Each comparison adds 0 or 1. The erase that opens an upgrade is a hub message too but is not
    // counted: with the 18th block's answer held back, the count is 18, not 19.
    int count = 0;
    for (const QByteArray& frame : emulator.received())
        count += LinkFrame::code(frame) == Upgrader_515_517_296::CMD_HUB_MESSAGE && LinkFrame::byteAt(frame, 3) == 0x13;
    return count;
}

// The texts of the boxes shown under `title`.
QStringList boxesTitled(const ScriptedPrompts& prompts, const QString& title)
{
    // Keeps the order in which the boxes were shown, and leaves out those of other titles, such as
    // a question asked along the way.
    QStringList texts;
    for (const ScriptedPrompts::Asked& box : prompts.asked)
        if (box.title == title)
            texts << box.text;
    return texts;
}

} // namespace

// Each test that talks to a hub builds its own rig of page, session and controller emulator. Edits
// stay in the table model until "Send changes": devicesList() holds what the user sees,
// devicesListBackup() what the hub is known to hold, and a difference between them is a change
// still to send. Faults in the emulator are placed by counting hub messages, so a change in the
// order or number of requests moves the point where they strike.
class TestExternalModules : public QObject
{
    Q_OBJECT

    static void search(KeyboardsSubTab& page)
    {
        // With the plain rig the answer is in the table when the click returns, so callers read
        // the rows at once. The rig made with `true` comes with its table filled, and its tests do
        // not search.
        QTest::mouseClick(child<QPushButton>(&page, "searchButton"), Qt::LeftButton);
    }

    // The keyboard (row 0) becomes "Gate", the analog module (row 1) "Pump".
    static bool relabel(ExternalModulesTableModel& model)
    {
        // Both labels are short enough to raise no question about clipping. The second is set only
        // if the first was accepted, and callers verify the result, so a half-made edit does not
        // go unnoticed.
        return model.setData(model.index(0, ExternalModulesTableModel::LabelColumn), QStringLiteral("Gate"))
            && model.setData(model.index(1, ExternalModulesTableModel::LabelColumn), QStringLiteral("Pump"));
    }

    // The editors sit in the cells as index widgets: column 4 the address, 5 the settings, 6 the
    // identification. Callers fetch them after a search, since rows that are replaced take their
    // widgets with them.
    static QWidget* cellWidget(KeyboardsSubTab& page, int row, int column)
    {
        return page.tableView()->indexWidget(page.tableModel()->index(row, column));
    }

private slots:
    // Lists of modules travel in signals and are read back from signal spies as variants, which
    // needs their types registered first.
    void initTestCase() { MetaTypeRegistry::registerAll(); }
    // New scripted prompts for each test: neither answers left in the queue nor boxes already
    // recorded pass from one test to the next.
    void init() { ScriptedPrompts::install(); }
    // Runs after a failed test as well, so a dialog handler that was never used cannot act on a
    // dialog of the next test.
    void cleanup()
    {
        cancelPendingModals();
        UserPrompts::install(nullptr);
    }

    // Follows the table from a stale row through the search to the logoff: what it shows for a
    // keyboard, an analog module and one that is missing, and which editors can be used.
    void searchFillsTheTable()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        // A row from before, so that the emptying at the start of the search can be seen.
        page.setDevicesList({ExternalModule()});
        QCOMPARE(page.tableModel()->rowCount(), 1);

        // The table is emptied as soon as the search starts, before the answer.
        ExternalModulesTableModel* model = page.tableModel();
        QSignalSpy lists(model, &ExternalModulesTableModel::devicesListChanged);
        search(page);
        // The first signal carries the empty list and the second the modules found. Looking at the
        // model alone would show just the end of this.
        QCOMPARE(lists.size(), 2);
        QVERIFY(lists.at(0).at(0).value<QList<ExternalModule>>().isEmpty());
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("24070042"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("NV459"));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("digital inputs: 16"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("analog inputs: 4"));
        QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("NV405"));

        // The missing module is red and its editors are disabled; the others are not.
        QCOMPARE(model->index(2, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        // No colour of its own means the view's default text colour.
        QVERIFY(!model->index(0, 0).data(Qt::ForegroundRole).isValid());
        // Runs over the columns that hold widgets. Row 0 is checked beside the missing row 2, so a
        // table with all its editors disabled would fail too.
        for (int column = ExternalModulesTableModel::AddressColumn; column <= ExternalModulesTableModel::IdentifyColumn;
             ++column) {
            QVERIFY(!cellWidget(page, 2, column)->isEnabled());
            QVERIFY(cellWidget(page, 0, column)->isEnabled());
        }
        // Address editors show only the rows the module has, counted from 1.
        auto* keyboardAddress = qobject_cast<KeyboardLogicalInputsWidget*>(cellWidget(page, 0, 4));
        QVERIFY(keyboardAddress->digitalSpinBox()->isVisible());
        QVERIFY(!keyboardAddress->analogSpinBox()->isVisible());
        // The address is stored from 0, so a stored 0 is shown as 1.
        QCOMPARE(keyboardAddress->digitalSpinBox()->value(), 1);
        QCOMPARE(keyboardAddress->digitalSpinBox()->maximum(), 1024); // NV296
        auto* analogAddress = qobject_cast<KeyboardLogicalInputsWidget*>(cellWidget(page, 1, 4));
        QVERIFY(!analogAddress->digitalSpinBox()->isVisible());
        // The limit depends on the kind of input: 256 analog ones against 1024 digital ones on the
        // same controller.
        QCOMPARE(analogAddress->analogSpinBox()->maximum(), 256);

        // Logging off empties the table and the version fields.
        made->page.slotHubFirmwareInfo(QStringLiteral("hub 3.1"), QStringLiteral("boot 0.9"));
        // The version fields were filled just before, so finding them empty afterwards proves that
        // they were cleared.
        QVERIFY(made->session->logoff());
        // The logoff reaches the page through the event loop, hence the waiting checks.
        QTRY_COMPARE(model->rowCount(), 0);
        QTRY_VERIFY(child<QLineEdit>(&page, "firmwareLineEdit")->text().isEmpty());
        QVERIFY(child<QLineEdit>(&page, "bootloaderLineEdit")->text().isEmpty());
    }

    // Makes one edit of each kind, checks that it is held in the table, sends them all and reads
    // the emulator's modules. After the send the backup is the new state, so Undo goes back to
    // that and not to the values first read.
    void editsReachTheHub()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        search(page);
        ExternalModulesTableModel* model = page.tableModel();
        QCOMPARE(model->rowCount(), 3);

        // Address: typing 33 stores 32 and shows 33 again.
        auto* address = qobject_cast<KeyboardLogicalInputsWidget*>(cellWidget(page, 0, 4));
        typeValue(address->digitalSpinBox(), QStringLiteral("33"));
        QCOMPARE(model->devicesList().at(0).m_digitalAddress, quint16(32));
        QCOMPARE(address->digitalSpinBox()->value(), 33);

        // Label: 33 ASCII bytes ask first; Cancel keeps the old one, Yes keeps 32.
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        const QModelIndex label = model->index(1, ExternalModulesTableModel::LabelColumn);
        // The answer is queued before the edit, because setData() asks while it runs.
        prompts->buttons.enqueue(UserPrompts::Cancel);
        QVERIFY(!model->setData(label, QString(33, QLatin1Char('x'))));
        // The label is built from the serial number as a decimal: 0x00010001 gives "Module 65537".
        QCOMPARE(label.data().toString(), QStringLiteral("Module %1").arg(0x00010001));
        QCOMPARE(prompts->asked.last().text, QStringLiteral("Label is too long.\nDo you want to continue (name will be clipped)?"));
        prompts->buttons.enqueue(UserPrompts::Yes);
        QVERIFY(model->setData(label, QString(33, QLatin1Char('x'))));
        QCOMPARE(label.data().toString(), QString(32, QLatin1Char('x')));
        // Eleven characters of three UTF-8 bytes keep ten.
        prompts->buttons.enqueue(UserPrompts::Yes);
        // The limit is 32 bytes, not characters. Eleven of these take 33 bytes, and a cut at 32
        // would leave two bytes of the last one, so the whole character goes and ten remain, 30
        // bytes.
        QVERIFY(model->setData(label, QString(11, QChar(0x20AC))));
        QCOMPARE(label.data().toString(), QString(10, QChar(0x20AC)));

        // Settings of the keyboard through its dialog.
        onNextDialog<NV459SettingsDialog>([](NV459SettingsDialog* dialog) {
            // Runs inside the modal dialog that the click further down opens, so it has to be
            // registered before that click and must close the dialog itself.
            child<QComboBox>(dialog, "buzzerVolumeComboBox")->setCurrentIndex(3);
            clickBox(child<QCheckBox>(dialog, "darkModeCheckBox")); // was on: off now
            QTest::mouseClick(buttonOf(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<ExternalModuleEdit*>(cellWidget(page, 0, 5))->findChild<QPushButton*>(),
                          Qt::LeftButton);
        // Compared as raw bytes, the form in which the settings are sent: the same eight bytes are
        // expected in the emulator below.
        QCOMPARE(model->devicesList().at(0).m_settings.toByteArray().toHex(), QByteArray("0302030088130000"));

        QTest::mouseClick(child<QPushButton>(&page, "sendButton"), Qt::LeftButton);
        // Earlier boxes, the questions about the label, are in the list already, so this waits for
        // the text of the last one and not for a number of boxes.
        QTRY_COMPARE(prompts->asked.last().text, QStringLiteral("Parameters set successfully."));
        const QList<ControllerEmulator::Module> modules = made->emulator.modules();
        QCOMPARE(int(modules.at(0).digitalAddress), 32);
        QCOMPARE(modules.at(0).settings.toHex(), QByteArray("0302030088130000"));
        QCOMPARE(QString::fromUtf8(modules.at(1).label), QString(10, QChar(0x20AC)));

        // Undo returns to the list as sent.
        typeValue(address->digitalSpinBox(), QStringLiteral("50"));
        QTest::mouseClick(child<QPushButton>(&page, "undoButton"), Qt::LeftButton);
        // 32 is the value sent, not the 0 the module had at first: the send moved the backup on.
        QCOMPARE(model->devicesList().at(0).m_digitalAddress, quint16(32));
    }

    // Two modules fail in different ways during one send: the keyboard does not keep what is
    // written to it, and the analog module no longer answers. Both end up in a single box.
    void failedWritesAreReported()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        search(page);
        // The list is a copy: the changes take effect only when setModules() hands it back. It is
        // done after the search, so the table still lists the analog module as present.
        QList<ControllerEmulator::Module> modules = made->emulator.modules();
        modules[0].ignoresWrites = true;
        modules[1].missing = true;
        made->emulator.setModules(modules);

        ExternalModulesTableModel* model = page.tableModel();
        auto* address = qobject_cast<KeyboardLogicalInputsWidget*>(cellWidget(page, 0, 4));
        typeValue(address->digitalSpinBox(), QStringLiteral("9"));
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        QTest::mouseClick(child<QPushButton>(&page, "sendButton"), Qt::LeftButton);
        QTRY_COMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.last().icon, UserPrompts::Icon::Critical);
        // Modules that could not be reached come first, then the others with each parameter that
        // was not set. Only the address was edited, so only it is named.
        QCOMPARE(prompts->asked.last().text, QStringLiteral("Couldn't connect to the following devices:\n"
                                                            " -NV482 11080001\n"
                                                            "Couldn't set the following parameters:\n"
                                                            "NV459 24070042\n"
                                                            "- logical address"));
        // The table shows the hub's state after the send, with the edit it did not take still
        // to be sent: its backup is what the hub holds.
        QCOMPARE(model->devicesList().at(0).m_digitalAddress, quint16(8));
        // The table holds 8, for the typed 9, and the backup 0, so the edit still counts as unsent
        // and another send would try it again.
        QCOMPARE(model->devicesListBackup().at(0).m_digitalAddress, quint16(0));
        // The analog module was present in the search; the send itself noticed that it is gone.
        QVERIFY(model->devicesList().at(1).m_missing);
    }

    // A change the controller refuses stays in the table as one still to send; the one it
    // took is recorded as sent, and Undo changes returns to what the hub holds.
    void sendChangesKeepsARefusedChangeUnsent()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        search(page);
        ExternalModulesTableModel* model = page.tableModel();
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        QVERIFY(relabel(*model));
        // The table's read (list, missing list, then each present module's label and settings), then the
        // keyboard's label: refused.
        made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Refuse, 3, 6, 1});
        // Six hub messages pass before the fault strikes: two lists, then a label and the settings
        // for each of the two present modules. The seventh, the keyboard's new label, is refused,
        // and the send goes on with the next module.
        QTest::mouseClick(child<QPushButton>(&page, "sendButton"), Qt::LeftButton);
        QTRY_COMPARE(boxesTitled(*prompts, QStringLiteral("Error")).size(), 1);
        QCOMPARE(boxesTitled(*prompts, QStringLiteral("Error")).first(),
                 QStringLiteral("Couldn't set the following parameters:\nNV459 24070042\n- label"));
        QCOMPARE(made->emulator.modules().at(0).label, QByteArray("Module 6873130"));
        QCOMPARE(made->emulator.modules().at(1).label, QByteArray("Pump"));
        // Row 0 differs from its backup and is still to be sent; row 1 equals its backup and is
        // done.
        QCOMPARE(model->devicesList().at(0).m_label, QStringLiteral("Gate"));
        QCOMPARE(model->devicesListBackup().at(0).m_label, QStringLiteral("Module 6873130"));
        QCOMPARE(model->devicesList().at(1).m_label, QStringLiteral("Pump"));
        QCOMPARE(model->devicesListBackup().at(1).m_label, QStringLiteral("Pump"));
        // Undo copies nothing but the backup: the refused "Gate" goes back to the old label, while
        // "Pump", which the hub took, stays.
        QTest::mouseClick(child<QPushButton>(&page, "undoButton"), Qt::LeftButton);
        QCOMPARE(model->devicesList().at(0).m_label, QStringLiteral("Module 6873130"));
        QCOMPARE(model->devicesList().at(1).m_label, QStringLiteral("Pump"));
    }

    // A change whose answer is lost (the hub took it) leaves the end unknown, with what to do.
    void sendChangesWhoseAnswerIsLostIsUnknown()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        search(page);
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        QVERIFY(relabel(*page.tableModel()));
        // The keyboard's label, after the table's read.
        made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::DropConnection, 0, 6, 1});
        QTest::mouseClick(child<QPushButton>(&page, "sendButton"), Qt::LeftButton);
        // One box, though the second module was not reached either: with the connection gone there
        // is no point in listing parameters one by one.
        QTRY_COMPARE(boxesTitled(*prompts, QStringLiteral("Error")).size(), 1);
        QCOMPARE(boxesTitled(*prompts, QStringLiteral("Error")).first(),
                 QStringLiteral("Whether the changes reached the modules is unknown: the controller stopped answering "
                                "after it got the command (the connection to the controller was lost). Log in again "
                                "and refresh the table to see what the hub holds."));
        // The hub did take the label, which is why the text must not claim that it failed.
        QCOMPARE(made->emulator.modules().at(0).label, QByteArray("Gate"));
        // The job counts as over even though its answer never came.
        QVERIFY(!page.isHubJobAsked());
    }

    // With no modules in the table, Send changes says so and asks nothing of the hub.
    void sendChangesWithoutModules()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        // Building the rig may have sent hub messages already; they must not count against the
        // check at the end.
        made->emulator.clearReceived();
        QTest::mouseClick(child<QPushButton>(&made->page, "sendButton"), Qt::LeftButton);
        QCOMPARE(boxesTitled(*prompts, QStringLiteral("Send changes")),
                 QStringList{QStringLiteral("The table holds no external modules: nothing was sent. Search for them first.")});
        QVERIFY(!made->page.progressWindow());
        // Gives a request that was merely queued the chance to go out before the count is taken.
        QCoreApplication::processEvents();
        QCOMPARE(made->emulator.receivedCount(Upgrader_515_517_296::CMD_HUB_MESSAGE), 0);
    }

    // Cancel in Send changes stops before the next module: the first keeps its change, the
    // second its values, and the end says so.
    void sendChangesCancelledBetweenModules()
    {
        // The withheld answer stops the send at a known point, with the keyboard's label written
        // but not yet confirmed. Cancel is pressed there and the answer released afterwards, so
        // the outcome does not depend on timing.
        auto made = externalModulesRig(true);
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        ExternalModulesTableModel* model = page.tableModel();
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        // Both modules get an edit, since the second one needs a change that the Cancel can hold
        // back.
        QVERIFY(relabel(*model));
        // The keyboard's label, after the table's read (list, missing list, two labels, two settings).
        made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Withheld, 0, 6, 1});
        QTest::mouseClick(child<QPushButton>(&page, "sendButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(made->emulator.withheldCount(), 1, HubAnswerWaitMs);
        KeyboardsProgressDialog* progress = page.progressWindow();
        QVERIFY(progress && progress->isVisible());
        QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("hubJobCancelButton")), Qt::LeftButton);
        // Cancel is a request and not the end: the window stays until the module under way is
        // finished, and says so.
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->labelText(), QStringLiteral("Cancelling: the changes stop after the module under way."));
        made->emulator.releaseWithheld();
        QTRY_COMPARE_WITH_TIMEOUT(boxesTitled(*prompts, QStringLiteral("Error")).size(), 1, HubAnswerWaitMs);
        // "2 of 2" leaves out the third module, which is missing. The analog module's label is
        // listed as not set because the Cancel came before it.
        QCOMPARE(boxesTitled(*prompts, QStringLiteral("Error")).first(),
                 QStringLiteral("Send changes was cancelled at module 2 of 2: the modules before it have their changes, "
                                "the others keep their values.\nCouldn't set the following parameters:\nNV482 "
                                "11080001\n- label"));
        QCOMPARE(made->emulator.modules().at(0).label, QByteArray("Gate"));
        // The hub keeps the old label while the table keeps "Pump", so the edit can be sent later.
        QCOMPARE(made->emulator.modules().at(1).label, QByteArray("Module 65537"));
        QCOMPARE(model->devicesList().at(1).m_label, QStringLiteral("Pump"));
        // The window goes only after the job has ended, so this waits for it.
        QTRY_VERIFY(!page.progressWindow());
    }

    // The progress window closed while Send changes runs, the user edits the table: the
    // edit made meanwhile stays in the table, to be sent, beside what the hub took.
    void editMadeWhileSendChangesRunsStays()
    {
        // What was sent and what was edited meanwhile have to be merged at the end: replacing the
        // table by the state read from the hub would lose "Pump", and recording the whole table as
        // sent would mark it as done.
        auto made = externalModulesRig(true);
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        ExternalModulesTableModel* model = page.tableModel();
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        QVERIFY(model->setData(model->index(0, ExternalModulesTableModel::LabelColumn), QStringLiteral("Gate")));
        // The keyboard's label, after the table's read (list, missing list, two labels, two settings).
        made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Withheld, 0, 6, 1});
        QTest::mouseClick(child<QPushButton>(&page, "sendButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(made->emulator.withheldCount(), 1, HubAnswerWaitMs);
        // A guarded pointer: it turns null when the window is deleted, which is what the wait
        // below looks for.
        QPointer<KeyboardsProgressDialog> progress = page.progressWindow();
        QVERIFY(progress);
        progress->close();
        // Gone before the answer comes, as it goes at once for a user: with no event loop
        // running, a progress step that came first would delete it inside its own update.
        QTRY_VERIFY(!progress);
        // The send has begun with the old label of this module, so this edit is no part of it.
        QVERIFY(model->setData(model->index(1, ExternalModulesTableModel::LabelColumn), QStringLiteral("Pump")));
        made->emulator.releaseWithheld();
        // A plain success: the edit made meanwhile is not reported as a change that failed.
        QTRY_COMPARE_WITH_TIMEOUT(boxesTitled(*prompts, QStringLiteral("Info")).size(), 1, HubAnswerWaitMs);
        QCOMPARE(made->emulator.modules().at(0).label, QByteArray("Gate"));
        QCOMPARE(made->emulator.modules().at(1).label, QByteArray("Module 65537"));
        QCOMPARE(model->devicesList().at(0).m_label, QStringLiteral("Gate"));
        // Row 0 is now the same in both lists, as sent; row 1 differs from its backup and is still
        // to be sent.
        QCOMPARE(model->devicesListBackup().at(0).m_label, QStringLiteral("Gate"));
        QCOMPARE(model->devicesList().at(1).m_label, QStringLiteral("Pump"));
        QCOMPARE(model->devicesListBackup().at(1).m_label, QStringLiteral("Module 65537"));
    }

    // "On" locks itself, so a second click sends nothing until "Off" releases it. Of five clicks
    // in such a row the lock swallows repeats; here on, on, off, on make three requests.
    void identifyLocksOn()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        search(page);
        auto* identify = qobject_cast<ExternalModuleIdentifyWidget*>(cellWidget(page, 0, 6));
        child<QSpinBox>(&page, "timeoutSpinBox")->setValue(59);
        QSignalSpy requests(&page, &KeyboardsSubTab::identifyModule);
        QTest::mouseClick(identify->onButton(), Qt::LeftButton);
        QTest::mouseClick(identify->onButton(), Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        // The page asks for the time in seconds, the request carries milliseconds: 59 becomes
        // 59000.
        QCOMPARE(requests.at(0).at(2).toInt(), 59000);
        QVERIFY(identify->isLocked());
        QTest::mouseClick(identify->offButton(), Qt::LeftButton);
        QTest::mouseClick(identify->onButton(), Qt::LeftButton);
        QCOMPARE(requests.size(), 3);
        // The second request is the Off; its flag is the argument at index 1.
        QCOMPARE(requests.at(1).at(1).toBool(), false);
        // The emulator counts the Off as well, so all three requests reached the module.
        QTRY_COMPARE(made->emulator.modules().at(0).identifyCount, 3);
    }

    // Takes three files through one page: a file of the wrong size, a whole upgrade with each
    // progress value checked, and one that the controller stops. The image is 28672 bytes, 56
    // blocks of 512.
    void hubUpgrade()
    {
        auto made = externalModulesRig();
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        QTemporaryDir dir;
        // Returns the path after the file object is gone, so its data has been flushed and the
        // page can read it in full.
        auto write = [&dir](const QString& name, int size) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(linktest::pattern(size));
            return file.fileName();
        };
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        // One byte short of the full size. It is turned down before anything goes to the hub,
        // which the empty firmware below confirms.
        prompts->fileNames.enqueue(write(QStringLiteral("short.upg"), 28671));
        QTest::mouseClick(child<QPushButton>(&page, "upgradeButton"), Qt::LeftButton);
        QCOMPARE(prompts->asked.last().text, QStringLiteral("Incorrect file format"));
        QVERIFY(made->emulator.hubFirmware().isEmpty());

        QList<int> statuses;
        connect(made->session.get(), &Upgrader::hubFirmwareUpgradingStatus, this,
                [&statuses](int status) { statuses.append(status); });
        prompts->fileNames.enqueue(write(QStringLiteral("hub.upg"), 28672));
        QTest::mouseClick(child<QPushButton>(&page, "upgradeButton"), Qt::LeftButton);
        const QString title = QStringLiteral("Upgrade hub firmware");
        QTRY_COMPARE(boxesTitled(*prompts, title).size(), 1);
        QCOMPARE(prompts->asked.last().icon, UserPrompts::Icon::Information);
        QCOMPARE(prompts->asked.last().text,
                 QStringLiteral("The hub firmware was upgraded: the version fields show what it runs now."));
        QCOMPARE(made->emulator.hubFirmware(), linktest::pattern(28672));
        QList<int> expected;
        // The blocks fill the first 90 percent, rounded down: block 1 gives 512 / 28672 × 90 =
        // 1.6, so 1, block 28 gives 45 and block 56 gives 90.
        for (int sent = 512; sent <= 28672; sent += 512)
            expected.append(qMin(90, int(double(sent) / 28672 * 90)));
        // The steps from 91 to 100 follow the last block, and 100 is then sent once more at the
        // end: 56 + 10 + 1 = 67 values in all.
        for (int status = 91; status <= 100; ++status)
            expected.append(status);
        expected.append(100);
        QCOMPARE(statuses, expected);
        QCOMPARE(child<QLineEdit>(&page, "firmwareLineEdit")->text(), QStringLiteral("hub 3.1"));
        QTRY_VERIFY(!page.progressWindow());

        // One cut short (the controller refuses the 5th block, after the erase) says where it stopped.
        made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Nack, 4, 5, 1});
        // Five hub messages pass, the erase and four blocks, so the fault meets block 5. By then
        // the old firmware is erased.
        prompts->fileNames.enqueue(write(QStringLiteral("hub.upg"), 28672));
        QTest::mouseClick(child<QPushButton>(&page, "upgradeButton"), Qt::LeftButton);
        // The box of the successful upgrade is still on record, so this one is the second.
        QTRY_COMPARE(boxesTitled(*prompts, title).size(), 2);
        QCOMPARE(prompts->asked.last().icon, UserPrompts::Icon::Critical);
        const QString text = prompts->asked.last().text;
        // Only the start and the end are compared; the wording of the reason between them is left
        // open here.
        QVERIFY2(text.startsWith(QStringLiteral("The hub firmware upgrade stopped at block 5 of 56: the controller "
                                                "refused it (reason 4")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("run the upgrade again before the hub is used.")), qPrintable(text));
        QCOMPARE(child<QLineEdit>(&page, "firmwareLineEdit")->text(), QStringLiteral("hub 3.1"));
    }

    // Cancel in the hub upgrade's progress window stops the blocks after the one under way,
    // and the end says where it stopped and what the hub holds; a block the controller
    // refuses while the Cancel waits for it ends the upgrade there, and that is told. The
    // window closed instead goes at once: the upgrade goes on, and its end is told still.
    void hubUpgradeCancelStopsTheBlocks_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("written"); // blocks the hub holds
        const QString cancelled = QStringLiteral("The hub firmware upgrade was cancelled at block 19 of 56: the hub holds "
                                                 "part of its new firmware: run the upgrade again before the hub is used.");
        // Block 18 is under way when Cancel comes and is still written. The text names the block
        // that was not sent any more, 19, so the hub holds 18.
        QTest::newRow("Cancel") << false << false << cancelled << 18;
        // Closing the window is no Cancel: all 56 blocks are written.
        QTest::newRow("window closed")
            << true << false << "The hub firmware was upgraded: the version fields show what it runs now." << 56;
        // The refused block 18 is not written, so 17 remain, and the refusal is told in place of
        // the Cancel.
        QTest::newRow("block refused after the Cancel")
            << false << true
            << "The hub firmware upgrade stopped at block 18 of 56: the controller refused it (reason 3: "
               "NACK_REASON_DATA_OUT_OF_RANGE). The hub holds only part of its new firmware: run the upgrade again "
               "before the hub is used."
            << 17;
    }
    void hubUpgradeCancelStopsTheBlocks()
    {
        QFETCH(bool, closed);
        QFETCH(bool, refused);
        QFETCH(QString, text);
        QFETCH(int, written);
        auto made = externalModulesRig(true);
        QVERIFY(made);
        KeyboardsSubTab& page = made->page;
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("hub.upg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(linktest::pattern(28672));
        file.close();
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        prompts->fileNames.enqueue(file.fileName());
        // The 18th block's answer waits (after the erase and 17 blocks): the Cancel comes meanwhile.
        if (refused)
            made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Refuse, 3, 18, 1});
        // With both faults set they meet the same message, so the answer that is held back is the
        // refusal.
        made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Withheld, 0, 18, 1});
        QTest::mouseClick(child<QPushButton>(&page, "upgradeButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(made->emulator.withheldCount(), 1, HubAnswerWaitMs);
        QPointer<KeyboardsProgressDialog> progress = page.progressWindow();
        QVERIFY(progress && progress->isVisible());
        if (closed) {
            // The window has to be gone before the answer is released, so that the rest of the
            // upgrade runs without it.
            progress->close();
            QTRY_VERIFY(!progress);
        } else {
            QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("hubJobCancelButton")), Qt::LeftButton);
            QVERIFY(progress->isVisible());
            QCOMPARE(progress->labelText(), QStringLiteral("Cancelling: the upgrade stops after the block under way."));
        }
        made->emulator.releaseWithheld();
        const QString title = QStringLiteral("Upgrade hub firmware");
        QTRY_COMPARE_WITH_TIMEOUT(boxesTitled(*prompts, title).size(), 1, HubAnswerWaitMs);
        QCOMPARE(boxesTitled(*prompts, title).first(), text);
        // The emulator received block 18 even where it refused it, so 17 written still means 18
        // received. The other rows give 18 and 56.
        QCOMPARE(receivedHubBlocks(made->emulator), qMax(18, written));
        // Exactly the first blocks of the file, in order: 18 blocks are its first 9216 bytes.
        QCOMPARE(made->emulator.hubFirmware(), linktest::pattern(28672).left(written * 512));
        // Holds at once for the closed window; after a Cancel or a refusal the window goes when
        // the job has ended.
        QTRY_VERIFY(!progress);
        QVERIFY(!page.isHubJobAsked());
    }

    // Renders the filled page to a picture in the current directory for people to look at. Nothing
    // in the picture is compared: the test fails only if the skin, the rig or the saving does.
    void gallery()
    {
        QVERIFY(nvtest::applyDefaultSkin());
        auto made = externalModulesRig();
        QVERIFY(made);
        search(made->page);
        made->page.slotHubFirmwareInfo(QStringLiteral("hub 3.1"), QStringLiteral("boot 0.9"));
        // Lets pending layout and repaint events run, so the picture shows the page in its final
        // state.
        QCoreApplication::processEvents();
        QVERIFY(made->page.grab().save(QDir::current().absoluteFilePath(QStringLiteral("settings-external-modules.png"))));
    }

    // Opens each dialog on values outside what its editors offer and reads them back without
    // touching anything: the dialog must return values the module can take, not the ones it was
    // given.
    void settingsDialogs()
    {
        nv459_settings_t nv459;
        nv459.buzzerVolume = 7;
        nv459.darkModeTimeout = 90000;
        NV459SettingsDialog keyboard(nv459);
        // No entry matches a volume of 7, so the box is blank, and settings() falls back to 0.
        QCOMPARE(child<QComboBox>(&keyboard, "buzzerVolumeComboBox")->currentText(), QString());
        QVERIFY(!child<QSpinBox>(&keyboard, "darkModeSpinBox")->isEnabled());
        QCOMPARE(keyboard.settings().buzzerVolume, quint8(0));
        // 90000 ms is above the editor's limit and comes back as 60000, although the box is
        // disabled.
        QCOMPARE(keyboard.settings().darkModeTimeout, 60000u);

        nv405_settings_t nv405;
        nv405.backlight = 55;
        nv405.darkMode = 1;
        nv405.darkModeTimeout = 2500;
        NV405SettingsDialog panel(nv405);
        // 55 is none of the brightness steps on offer, so the dialog picks 100 %.
        QCOMPARE(child<QComboBox>(&panel, "backlightCombo")->currentText(), QStringLiteral("100 %"));
        QVERIFY(child<QSpinBox>(&panel, "darkModeSpinBox")->isEnabled());
        QCOMPARE(panel.settings().backlight, quint8(100));
        // The editor works in whole seconds, so 2500 ms loses its half second.
        QCOMPARE(panel.settings().darkModeTimeout, 2000u);

        nv482_settings_t nv482;
        nv482.invert = 2;
        nv482.curve = 9;
        NV482SettingsDialog analog(nv482);
        // An invert value of 2 is not taken as "on": the box stays unchecked and 0 comes back.
        QVERIFY(!child<QCheckBox>(&analog, "invertCheckBox")->isChecked());
        QCOMPARE(child<QComboBox>(&analog, "curveComboBox")->currentIndex(), -1);
        QCOMPARE(analog.settings().invert, quint8(0));
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so the .moc included below has to supply its
// meta-object; the test slots are found through it.
NV_TEST_MAIN(TestExternalModules)
#include "tst_externalmodules.moc"
