#pragma once

// What the tests of a login or logoff during an upload share: the run's settings, an
// emulated controller that restarts within the upload, its entry in the Devices list, and
// a look at what the prompts were asked.

#include "connection/driverinfomodel.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "link/loginkeychain.h"
#include "link/sessionfixture.h"
#include "link/upgrader_515_517_296.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/scriptedprompts.h"

#include <QSettings>

namespace connectiontest {

// Scripted prompts, no remembered login, and every wait long enough for a loaded machine;
// the controller's restart takes five seconds of an upload.
inline ScriptedPrompts* prepareUploadRun()
{
    MetaTypeRegistry::registerAll();
    DriverInfoModel::initColumnNames();
    ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    ScriptedPrompts* prompts = ScriptedPrompts::install();
    QSettings().clear();
    LoginKeychain::install(new MemoryLoginKeychain);
    Preferences::getInstance()->setPasswordRemember(false);
    Preferences::getInstance()->setAutoLogin(false);
    Upgrader_515_517_296::Timings timings = linktest::patientTimings();
    timings.resetRoundMs = 500;
    Upgrader_515_517_296::setDefaultTimings(timings);
    return prompts;
}

// An NV515 with an Operator beside ADMIN, back half a second after a restart.
inline bool startRestartingController(ControllerEmulator& controller)
{
    controller.setUser(1, QStringLiteral("Operator"), QStringLiteral("s3cret"), {1, 1, 1, 1, 1, 1, 1, 1});
    controller.setResetDelayMs(500);
    return controller.start();
}

// The controller as the only entry of the Devices list, as a remote controller is kept.
inline void listController(const ControllerEmulator& controller)
{
    DriverInfoModel::getInstance()->clear();
    DriverInfo info;
    info.setName(QStringLiteral("Hall"));
    info.setAddress(controller.address());
    info.setSerialNumber(controller.serial());
    info.setRemotePorts({controller.loginPort(), controller.commandPort()});
    info.setDeviceType(DEVICE_NV515);
    DriverInfoModel::getInstance()->addDriver(info, true);
}

// Whether a box with this title and a text holding `text` was shown.
inline bool wasAsked(const ScriptedPrompts& prompts, const QString& title, const QString& text)
{
    for (const ScriptedPrompts::Asked& box : prompts.asked) {
        if (box.title == title && box.text.contains(text))
            return true;
    }
    return false;
}

} // namespace connectiontest
