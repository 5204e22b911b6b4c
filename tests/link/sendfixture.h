#pragma once

// A send to an NV296 master with its slave and a touch panel, each played by an emulator on
// 127.0.0.1, as the send tests make it: the sender with waits a loaded machine cannot outlast,
// the window's session beside it, the rows the send dialog makes, and what the controllers
// must hold afterwards.

#include "controlleremulator.h"
#include "link/controllerregistry.h"
#include "link/crypt.h"
#include "link/loginkeychain.h"
#include "link/multiupgrader296.h"
#include "link/upgrader_nv296.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "panelemulator.h"
#include "panelfixture.h"
#include "sessionfixture.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QScopeGuard>
#include <QSettings>
#include <QSharedPointer>
#include <QTest>
#include <QThread>

#include <memory>

namespace sendtest {

const quint32 MasterSerial = Crypt::serialFromString(QStringLiteral("21140042"));
const quint32 SlaveSerial = Crypt::serialFromString(QStringLiteral("21140043"));
const QString PanelSerialText = QStringLiteral("22010005");
const int SendWaitMs = 60000;

// A master whose session another transfer takes between the send's hold and its upload, as
// no click can any more: its upload is refused, and it ends without starting its slaves.
class RefusingMaster : public Upgrader_NV296
{
public:
    bool sendConfig() override
    {
        releaseFromSend();
        int token = 0;
        takeFileChannel(&token, QStringLiteral("A log map read"));
        const bool sent = Upgrader_NV296::sendConfig();
        releaseFileChannel(&token);
        return sent;
    }
};

// A master that has noticed, before its upload starts, that the controller closed the
// connection its check logged in on, as a session left idle a moment does.
class NoticingMaster : public Upgrader_NV296
{
public:
    bool sendConfig() override
    {
        QDeadlineTimer deadline(SendWaitMs);
        while (isLoggedIn() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return Upgrader_NV296::sendConfig();
    }
};

// The NV296 sender with sessions that wait as briefly as the emulators allow.
class TestSender : public MultiUpgrader296
{
public:
    QList<quint16> panelPorts; // one per panel added, in order
    bool refusingMaster = false;
    bool noticingMaster = false;
    int resetRoundMs = 0; // one of the ten rounds of the wait after a reset; 0: the fast one
    // Waits for answers long enough for a loaded machine; off for a test whose controller
    // stays silent, which would wait that long for nothing.
    bool patient = true;

protected:
    Upgrader_515_517_296* createTargetSession(const MultiDriverInfo& info) const override
    {
        Upgrader_515_517_296* session = nullptr;
        if ((refusingMaster || noticingMaster) && info.getConfigIndex() == 0) {
            session = refusingMaster ? static_cast<Upgrader_515_517_296*>(new RefusingMaster) : new NoticingMaster;
            session->setDriver(info.address(), info.getUsername(), info.getPassword());
            session->setPortNumber(0, info.getRemotePorts().value(0));
            session->setPortNumber(1, info.getRemotePorts().value(1));
        } else {
            session = MultiUpgrader296::createTargetSession(info);
        }
        if (session) {
            Upgrader_515_517_296::Timings timings = patient ? linktest::patientTimings() : linktest::fastTimings();
            if (resetRoundMs > 0)
                timings.resetRoundMs = resetRoundMs;
            session->setTimings(timings);
        }
        return session;
    }
    Upgrader_NV268* createPanelSession() const override
    {
        auto* session = new paneltest::PanelSession;
        session->database = QByteArray("SQLite format 3\0 panel", 22);
        session->configurationNames = QStringList{QStringLiteral("Config 1")};
        if (!panelPorts.isEmpty())
            session->setPortNumber(0, const_cast<TestSender*>(this)->panelPorts.takeFirst());
        session->setLoginTimeout(patient ? 60000 : 2000);
        return session;
    }
};

// The window's session, with the users' write the window never asks for alone.
class BesideSession : public Upgrader_NV296
{
public:
    using Upgrader_515_517_296::createUsers;
};

// A session logged in to the controller beside the send, as the window's is.
struct Beside
{
    QThread thread;
    BesideSession* session = new BesideSession;
    explicit Beside(const ControllerEmulator& controller,
                    const Upgrader_515_517_296::Timings& timings = linktest::patientTimings())
    {
        session->setDriver(controller.address(), QStringLiteral("ADMIN"), controller.adminPassword());
        session->setPortNumber(0, controller.loginPort());
        session->setPortNumber(1, controller.commandPort());
        session->setTimings(timings);
        session->moveToThread(&thread);
        thread.start();
    }
    // The route to `controller` through `ports` (its own when empty), as the window logs in there.
    static Upgrader::LoginTarget route(const ControllerEmulator& controller, const QList<int>& ports = {})
    {
        const int login = ports.value(0, controller.loginPort());
        const int command = ports.value(1, controller.commandPort());
        return {controller.address(), QStringLiteral("ADMIN"), controller.adminPassword(), {{0, login}, {1, command}}};
    }
    ~Beside()
    {
        BesideSession* gone = session;
        QMetaObject::invokeMethod(gone, [gone] { delete gone; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    Upgrader::LOGIN_RESULT login()
    {
        Upgrader::LOGIN_RESULT result = Upgrader::LOGIN_UNKNOWN_ERROR;
        BesideSession* target = session;
        QMetaObject::invokeMethod(target, [target] { return target->login(); }, Qt::BlockingQueuedConnection, &result);
        return result;
    }
};

// What the controller holds back goes before the session ends, should a check fail.
inline auto answeredAtTheEnd(ControllerEmulator& emulator)
{
    return qScopeGuard([&emulator] {
        emulator.clearFaults();
        emulator.releaseWithheld();
    });
}

// The master, its slave and the panel, started with the factory account and every right.
inline bool startMasterAndSlave(ControllerEmulator& master, ControllerEmulator& slave, PanelEmulator& panel)
{
    master.setDeviceType(DEVICE_NV296_MASTER);
    master.setSerial(MasterSerial);
    slave.setDeviceType(DEVICE_NV296_SLAVE);
    slave.setSerial(SlaveSerial);
    for (ControllerEmulator* emulator : {&master, &slave}) {
        // The factory account follows the new serial's default password.
        emulator->setUser(2, QStringLiteral("ADMIN"), emulator->adminPassword(), {1, 1, 1, 1, 1, 1, 1, 1});
        emulator->setFirmwareText("2.3.0.4");
        emulator->setResetDelayMs(50);
        if (!emulator->start())
            return false;
    }
    panel.setSerialNumber(PanelSerialText);
    return panel.start();
}

// The fixture project of the NV296 family with one slave.
inline std::unique_ptr<Project> masterAndSlaveProject()
{
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    options.slaves = 1;
    return ProjectFixture::build(options);
}

// A send test's world: the three emulators started, the project, the sender, scripted prompts
// and no remembered login. False when an emulator could not start.
inline bool setUp(std::unique_ptr<ControllerEmulator>& master, std::unique_ptr<ControllerEmulator>& slave,
                  std::unique_ptr<PanelEmulator>& panel, std::unique_ptr<Project>& project,
                  std::unique_ptr<TestSender>& sender, ScriptedPrompts*& prompts)
{
    QSettings().clear();
    LoginKeychain::install(new MemoryLoginKeychain);
    prompts = ScriptedPrompts::install();
    ProjectManager::getInstance()->setProjectType(PROJECT_NV296);
    MultiUpgrader::setCurrentSessionProvider(nullptr);
    master = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
    slave = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
    panel = std::make_unique<PanelEmulator>();
    if (!startMasterAndSlave(*master, *slave, *panel))
        return false;
    project = masterAndSlaveProject();
    sender = std::make_unique<TestSender>();
    sender->setProject(project.get());
    return true;
}

// Whether this program holds nothing in the computer's registry: no login, hold, transfer,
// command or send of its sessions, and no logoff of the registry's waiting or on its way
// (with `unansweredToo` false, but for logoffs that went unanswered and wait, which hold
// nothing).
inline bool registryHoldsNothingOfOurs(bool unansweredToo = true)
{
    ControllerRegistry::Lock lock;
    const ControllerRegistry& registry = ControllerRegistry::instance();
    for (const QList<ControllerRegistry::Entry>* entries :
         {&registry.logins, &registry.holds, &registry.transfers, &registry.commands})
        for (const ControllerRegistry::Entry& entry : *entries)
            if (entry.session)
                return false;
    for (const ControllerRegistry::Checking& send : registry.checking)
        if (send.send)
            return false;
    for (const ControllerRegistry::PendingLogoff& pending : registry.pendingLogoffs)
        if (unansweredToo || !pending.unanswered() || pending.phase != ControllerRegistry::PendingLogoff::Phase::Waits)
            return false;
    return registry.waitingLogoffs.isEmpty();
}

// The sessions of a send end on their own threads, their logoffs after them: they reach the
// controllers before these go, and none is left to hold the next test's controllers. A logoff
// that went unanswered because a test's route went before the session that used it (a forward
// of the test's own) is owed to a controller the next test does not have: it is forgotten.
inline void waitForTheSessionsEnds()
{
    QTRY_VERIFY_WITH_TIMEOUT(registryHoldsNothingOfOurs(false), SendWaitMs);
    ControllerRegistry::Lock lock;
    ControllerRegistry::instance().pendingLogoffs.clear();
}

// Its end: the sender first, which may use the others.
inline void tearDown(std::unique_ptr<ControllerEmulator>& master, std::unique_ptr<ControllerEmulator>& slave,
                     std::unique_ptr<PanelEmulator>& panel, std::unique_ptr<Project>& project,
                     std::unique_ptr<TestSender>& sender)
{
    sender.reset();
    waitForTheSessionsEnds();
    project.reset();
    panel.reset();
    slave.reset();
    master.reset();
    MultiUpgrader::setCurrentSessionProvider(nullptr);
    LoginKeychain::install(nullptr);
    UserPrompts::install(nullptr);
}

// The window's session as the front-end has it: logged in to `emulator` on a thread of its own.
inline QSharedPointer<Upgrader> logInOnAThread(const ControllerEmulator& emulator, QThread& thread)
{
    thread.setObjectName(QStringLiteral("Upgrader thread"));
    auto* raw = new Upgrader_NV296;
    raw->setDriver(emulator.address(), QStringLiteral("ADMIN"), emulator.adminPassword());
    raw->setPortNumber(0, emulator.loginPort());
    raw->setPortNumber(1, emulator.commandPort());
    raw->setTimings(linktest::patientTimings());
    QSharedPointer<Upgrader> session(raw, deleteSessionOnItsThread);
    raw->moveToThread(&thread);
    thread.start();
    // The front-end logs in on its own thread.
    Upgrader::LOGIN_RESULT login = Upgrader::LOGIN_UNKNOWN_ERROR;
    QMetaObject::invokeMethod(raw, [raw] { return raw->login(); }, Qt::BlockingQueuedConnection, &login);
    return login == Upgrader::LOGIN_OK ? session : QSharedPointer<Upgrader>();
}

// A row of the send dialog for `emulator`, remembered with its serial number.
inline MultiDriverInfo target(const ControllerEmulator& emulator, int configIndex, const QString& name,
                              const QString& user = QStringLiteral("ADMIN"), QString password = QString(),
                              bool remember = false)
{
    DriverInfo info;
    info.setAddress(emulator.address());
    info.setIp(QHostAddress(emulator.address()));
    info.setName(name);
    info.setSerialNumber(emulator.serial());
    info.setDeviceType(configIndex == 0 ? DEVICE_NV296_MASTER : DEVICE_NV296_SLAVE);
    info.setRemotePorts({emulator.loginPort(), emulator.commandPort()});
    return MultiDriverInfo(info, user, password.isNull() ? emulator.adminPassword() : password, configIndex, remember);
}

// A panel row at the emulator's port, as a panel remembered at a port of its own, paired with
// the master.
inline void addPanel(MultiUpgrader& sender, const PanelEmulator& panel, const QString& name, bool remember = false)
{
    sender.addTouchpanel(name, panel.address(), LinkSecrets::panelFactoryUsername(), LinkSecrets::panelFactoryPassword(),
                         QStringLiteral("21140042"), 0, remember, panel.port());
}

// What the controller holds against what the send wrote: each file as its last write left
// it, the configuration and its database not empty. Empty when they agree.
inline QString differenceFromTheSend(const ControllerEmulator& emulator)
{
    QMap<QString, QByteArray> last;
    for (const auto& file : emulator.writtenFiles())
        last.insert(file.first, file.second);
    for (const char* name : {"config.bin", "scenes.bin", "project.cfg"}) {
        if (last.value(QLatin1String(name)).isEmpty())
            return QStringLiteral("%1 was not written whole").arg(QLatin1String(name));
    }
    for (auto it = last.constBegin(); it != last.constEnd(); ++it) {
        if (emulator.file(it.key()) != it.value())
            return QStringLiteral("%1 is not what was written").arg(it.key());
    }
    return QString();
}

// Every box shown, as "title|text".
inline QStringList reports(const ScriptedPrompts& prompts)
{
    QStringList texts;
    for (const ScriptedPrompts::Asked& asked : prompts.asked)
        texts << asked.title + QLatin1Char('|') + asked.text;
    return texts;
}

} // namespace sendtest
