// Writes a picture of each controller settings page, as the default skin shows it, over
// the fixture project into the test's working folder, for a person to look at.

#include "controller/settings/analoginputsconfigwidget.h"
#include "controller/settings/analoginputssubtab.h"
#include "controller/settings/analogouttab.h"
#include "controller/settings/digitalinputssubtab.h"
#include "controller/settings/keyboardsprogressdialog.h"
#include "controller/settings/dmxinputconfigsubtab.h"
#include "controller/settings/dmxouttab.h"
#include "controller/settings/pidcontrollerssubtab.h"
#include "controller/settings/setdrivertimedialog.h"
#include "controller/settings/settingstab.h"
#include "controller/settings/smartphonezoneconfigitemslistwidget.h"
#include "controller/settings/smartphonepreviewwidget.h"
#include "controller/settings/smartphonezoneconfigwidget.h"
#include "controller/settings/systemcontrollerssubtab.h"
#include "controller/settings/systemparameterssubtab.h"
#include "controller/settings/systemtimesubtab.h"
#include "controller/settings/userssubtab.h"
#include "model/hardware/driver.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"
#include "externalmodulesrig.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

namespace {

// A settings page over a fixture project, as the settings tab shows it.
void savePage(QWidget* page, const QString& fileName, const QSize& size)
{
    // The size is set before the window appears, so the first layout already runs at the size of
    // the picture.
    page->resize(size);
    page->show();
    // An unexposed page is reported but still drawn, since grab() renders the widget itself and
    // does not read the screen.
    if (!QTest::qWaitForWindowExposed(page))
        qWarning("page not exposed");
    // Runs the events that showing the page has queued, such as layout requests, so the picture
    // does not catch a page that is still settling.
    QCoreApplication::processEvents();
    const QString path = QDir::current().absoluteFilePath(fileName);
    nvtest::verifyLook(page, fileName);
    // A failed write is a warning and not a test failure. A render test notices a lost picture
    // through its own check that a file exists at the end.
    if (!page->grab().save(path, "PNG"))
        qWarning("could not write %s", qPrintable(path));
    // The pages live on in the calling test until it ends, so each is hidden before the next one
    // is shown.
    page->hide();
}

} // namespace

// Each render function builds its own project or rig, so none relies on what another has left
// behind. The skin, applied once for the whole run, is what they share.
class TestSettingsGallery : public QObject
{
    Q_OBJECT

private slots:
    // If this check fails in initTestCase, Qt Test runs none of the render functions, so no
    // picture is written in another look.
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void renderSettingsPages()
    {
        // The project is declared before the pages that take its raw pointer. Locals are destroyed
        // in reverse order, so it outlives all of them.
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 2;
        options.fixtures = 12;
        auto project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*project);
        // 0x3B is 111011 in binary: bits 0, 1, 3, 4 and 5 are set and bit 2 is clear, so this user
        // has a mix of granted and withheld permissions.
        project->getSystemSettings()->getUserAt(1)->setPermissions(User::UserPermissions(0x3B));

        DMXoutTab dmx;
        dmx.setProject(project.get());
        savePage(&dmx, QStringLiteral("settings-dmx-output.png"), QSize(1100, 700));
        AnalogOutTab analog;
        analog.setProject(project.get());
        savePage(&analog, QStringLiteral("settings-analog-outputs.png"), QSize(600, 200));
        SystemControllersSubTab controllers;
        controllers.setProject(project.get());
        savePage(&controllers, QStringLiteral("settings-controllers.png"), QSize(600, 360));
        SystemParametersSubTab parameters;
        parameters.setProject(project.get());
        savePage(&parameters, QStringLiteral("settings-parameters.png"), QSize(600, 460));
        SystemTimeSubTab time;
        time.setProject(project.get());
        savePage(&time, QStringLiteral("settings-time.png"), QSize(900, 760));
        // Two controllers, at zero-based positions 0 and 3, are switched on before the page is
        // bound, so it loads them as active.
        project->getPIDControllerAt(0)->setActive(true);
        project->getPIDControllerAt(3)->setActive(true);
        PIDControllersSubTab pid;
        pid.setProject(project.get());
        savePage(&pid, QStringLiteral("settings-pid-controllers.png"), QSize(1100, 760));
        UsersSubTab users;
        users.setProject(project.get());
        savePage(&users, QStringLiteral("settings-users.png"), QSize(800, 300));
        SetDriverTimeDialog clock;
        // A fixed date and time keeps the picture the same from run to run, which the current time
        // would not.
        clock.setDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30)));
        clock.setProject(project.get());
        // The dialog takes its natural size first. Passing clock.size() on then makes the resize
        // in savePage keep that size.
        clock.adjustSize();
        savePage(&clock, QStringLiteral("settings-clock-dialog.png"), clock.size());

        // The input pages, with a few inputs configured.
        const QSharedPointer<Driver> master = project->getSystemSettings()->getMasterDriver();
        // Changes to the master driver add up from here on. Pages already drawn do not show them,
        // while every page bound later does, including the complete tab at the end.
        master->setUseDMXinput(true);
        master->setDMXinputsCount(48);
        // Configures the first six of the 48 inputs. Even positions become Value and odd ones
        // OnOff, with addresses from 10 up: n = 3 gives OnOff at address 13.
        for (int n = 0; n < 6; ++n) {
            const QSharedPointer<AnalogInputConfig> input = master->getDMXinputs()->getInputConfig(n);
            input->setMode(n % 2 ? AnalogInputConfig::OnOff : AnalogInputConfig::Value);
            input->setOutAddress(10 + n);
        }
        // One class serves both pages, and the constructor flag chooses between them: false here,
        // true for the Modbus page below.
        DMXinputConfigSubTab dmxInput(false);
        dmxInput.setProject(project.get());
        savePage(&dmxInput, QStringLiteral("settings-dmx-input.png"), QSize(1100, 700));
        DMXinputConfigSubTab modbus(true);
        modbus.setProject(project.get());
        savePage(&modbus, QStringLiteral("settings-modbus.png"), QSize(1100, 700));
        // Two external inputs are needed because widgetAt(1) is expanded further down, and it is
        // the second entry of that list.
        master->getExternalAnalogInputs()->addInput();
        master->getExternalAnalogInputs()->addInput();
        AnalogInputsSubTab analogInputs;
        analogInputs.setProject(project.get());
        // One row is opened in each list, at different positions, so the picture shows the
        // expanded form of a built-in and of an external input.
        analogInputs.builtInList()->expandItem(analogInputs.builtInList()->widgetAt(0));
        analogInputs.externalList()->expandItem(analogInputs.externalList()->widgetAt(1));
        savePage(&analogInputs, QStringLiteral("settings-analog-inputs.png"), QSize(1400, 700));
        for (int i = 0; i < 4; ++i)
            master->getExternalDigitalInputs()->addInput();
        master->getDigitalInputs()->getInputAtIndex(1)->setPressRepeat(true);
        master->getDigitalInputs()->getInputAtIndex(0)->setDescription(QStringLiteral("Door"));
        DigitalInputsSubTab digitalInputs;
        digitalInputs.setProject(project.get());
        savePage(&digitalInputs, QStringLiteral("settings-digital-inputs.png"), QSize(1200, 600));
        // The complete tab comes last, over the project with everything configured above.
        SettingsTab tab;
        tab.setProject(project.get());
        savePage(&tab, QStringLiteral("settings-tab.png"), QSize(1200, 760));
        QVERIFY(QFile::exists(QStringLiteral("settings-users.png")));
    }

    // The hub upgrade's progress window at a block, once Cancel was pressed, and once every
    // block is written and Cancel is no longer offered.
    void renderHubUpgradeProgress()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        // The guard also runs when a failed QVERIFY returns early. Being declared before the rig,
        // it is destroyed after it, so the prompts stay installed while the rig shuts down.
        const auto uninstall = qScopeGuard([] { UserPrompts::install(nullptr); });
        auto made = settingstest::externalModulesRig(true);
        QVERIFY(made);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("hub.upg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 28672 bytes make the 56 blocks counted on below, 512 bytes each. The close() that
        // follows flushes them to disk before the upgrade reads the file.
        file.write(QByteArray(28672, '\x5A'));
        file.close();
        // Starts an upgrade and returns once the emulator is holding back an answer, which freezes
        // the progress window in a known state. The file name and the fault must both be in place
        // before the click, because the click sets the upgrade going.
        const auto upgrade = [&](int withheldAt) {
            prompts->fileNames.enqueue(file.fileName());
            // The emulator counts every frame it ever withheld: this upgrade's is the next one.
            const int held = made->emulator.withheldCount() + 1;
            // withheldAt is the number of hub messages let through first. The erase counts as one:
            // 1 + 17 blocks gives 18, and 1 + 56 blocks gives 57.
            made->emulator.addFault({Upgrader_515_517_296::CMD_HUB_MESSAGE, ControllerEmulator::Withheld, 0, withheldAt, 1});
            QTest::mouseClick(settingstest::child<QPushButton>(&made->page, "upgradeButton"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(made->emulator.withheldCount(), held, settingstest::HubAnswerWaitMs);
        };
        // At the 18th block (after the erase and 17 blocks).
        upgrade(18);
        // A QPointer turns null when its dialog is deleted, which is how the waits below see that
        // the window has gone.
        QPointer<KeyboardsProgressDialog> progress = made->page.progressWindow();
        QVERIFY(progress);
        nvtest::verifyDialogOnSmallScreen(progress, QStringLiteral("hub upgrade"), QStringLiteral("hub-upgrade-progress.png"));
        // The answer is still held back, so the cancelled job cannot finish and the window stays
        // in its cancelling state for the picture.
        QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("hubJobCancelButton")), Qt::LeftButton);
        nvtest::verifyDialogOnSmallScreen(progress, QStringLiteral("hub upgrade cancelling"),
                                          QStringLiteral("hub-upgrade-cancelling.png"));
        // The job can end only after the held answer is released, so this has to come before the
        // wait for the window to vanish.
        made->emulator.releaseWithheld();
        QTRY_VERIFY_WITH_TIMEOUT(!progress, settingstest::HubAnswerWaitMs);
        // The hub's restart, after the erase and the 56 blocks.
        upgrade(57);
        progress = made->page.progressWindow();
        QVERIFY(progress);
        // The emulator may have counted the held message before the window has caught up, hence
        // the wait for 90, where the bar stands during the restart.
        QTRY_COMPARE_WITH_TIMEOUT(progress->value(), 90, settingstest::HubAnswerWaitMs);
        nvtest::verifyDialogOnSmallScreen(progress, QStringLiteral("hub upgrade restarting"),
                                          QStringLiteral("hub-upgrade-restarting.png"));
        made->emulator.releaseWithheld();
        QTRY_VERIFY_WITH_TIMEOUT(!progress, settingstest::HubAnswerWaitMs);
    }

    // The first zone's phone page: a scene the phone may edit and dim, a program with
    // speed, statuses, an event with a value; two selected.
    void renderSmartphoneEditor()
    {
        auto project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addCrossReferences(*project);
        // The singleton receives a raw pointer to a local project. It is reset at the end of the
        // test, before the project is destroyed.
        ProjectManager::getInstance()->setCurrentProject(project.get());
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        SmartphoneZone* page = zone->smartphoneZone();
        page->setName(QStringLiteral("Living room"));
        project->getProjectSceneAt(0)->setEditable(true);
        // Positions 0 and 2 hold a scene and a program. The fixture's page has a null entry at
        // position 1, which must not be dereferenced.
        page->getItemAt(0)->setAllowMaster(true);
        page->getItemAt(2)->setAllowMaster(true);
        page->getItemAt(2)->setAllowAccel(true);
        for (int i = 0; i < 2; ++i)
            page->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(project->getProjectStatusAt(i))));
        QSharedPointer<SmartphoneZoneConfigItem> value(new SmartphoneZoneConfigItem);
        // setType sets the kind and the element together. Position 3 is the fixture's Event 4, an
        // internal event.
        value->setType(SmartphoneZoneConfigItem::EventValue, project->getProjectEventAt(3));
        value->setName(QStringLiteral("Blinds level"));
        page->addItem(value);
        project->getProjectZoneAt(1)->smartphoneZone()->setName(QStringLiteral("Garden"));

        SmartphoneZoneConfigWidget editor;
        editor.setProject(project.get());
        editor.setZone(zone);
        // The program at 2 and the first added status at 3 are selected in the list and in the
        // preview separately, so both halves agree in the picture.
        editor.itemsList()->setItems({page->getItemAt(2), page->getItemAt(3)});
        editor.preview()->setItems({page->getItemAt(2), page->getItemAt(3)});
        editor.resize(900, 560);
        // The two parts, 300 and 600, add up to the editor's width of 900.
        editor.setSizes({300, 600});
        savePage(&editor, QStringLiteral("smartphone-zone-editor.png"), QSize(900, 560));
        // Reset ahead of the last check, because a failed QVERIFY returns at once and would leave
        // the singleton pointing to a destroyed project.
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        QVERIFY(QFile::exists(QStringLiteral("smartphone-zone-editor.png")));
    }
};

NV_TEST_MAIN(TestSettingsGallery)
#include "tst_settingsgallery.moc"
