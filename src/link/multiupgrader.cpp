/*
 * Sends one project to a set of controllers and touch panels as a single operation: the project is
 * frozen into a copy, every device is checked, and only if all pass do the uploads start. Control
 * runs from sendConfig through startSend and the check slots to onAllDevicesChecked, then through
 * the two send methods to upgraderUploadEnd, which reports and clears. Sessions work on threads of
 * their own, so their results come back over queued connections and are noted in the records of
 * m_drivers and m_panels. While m_busy is set the sessions are held against other transfers. The
 * targets must be added before sendConfig is called.
 */
#include "link/multiupgrader.h"

#include "images/projectstruct.h"
#include "images/sendgate.h"
#include "core/apppaths.h"
#include "core/programend.h"
#include "editing/projectcloner.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/logindatasaver.h"
#include "link/upgrader_515_517_296.h"
#include "link/upgrader_nv268.h"
#include "link/upgraderfactory.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "projectfile/projectreader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

Q_LOGGING_CATEGORY(lcMultiUpgrader, "multiupgrader")

namespace {

// A function-local static, built on first use and shared by all MultiUpgrader objects; setting a
// provider replaces it for each of them.
std::function<QSharedPointer<Upgrader>()>& currentSessionProvider()
{
    static std::function<QSharedPointer<Upgrader>()> provider;
    return provider;
}

QSharedPointer<Upgrader> currentSession()
{
    // Calling an empty std::function would throw std::bad_function_call, so without a provider the
    // answer is a null session, which the callers test for.
    return currentSessionProvider() ? currentSessionProvider()() : QSharedPointer<Upgrader>();
}

// The two overloads let the deviceName template serve both record types: a controller record
// without a session gives an empty text, a panel record the address it was added with.
QString addressOf(const DriverSendingStruct&) { return QString(); }
QString addressOf(const PanelSendingStruct& target) { return target.address; }

// What a result names a device by: its name, or without one (the window's own session
// sends to an unnamed controller) the address it was reached at.
template <typename Record>
QString deviceName(const Record& target)
{
    if (!target.name.isEmpty())
        return target.name;
    return target.session ? target.session->getDriverAddress() : addressOf(target);
}

// The serial number of the controller that answered a row's check, read once the checks
// have ended (the session has logged in and says no more); the row's own until one has.
quint32 answeredSerial(const DriverSendingStruct& target)
{
    if (target.session && target.session->isSerialNumberKnown())
        return target.session->getSerialNumber();
    return target.row.getSerialNumber();
}

// Fills the part of a result that controllers and panels share. Without a session only the name is
// set and the other fields keep their initial state. checkFailuresReport assigns the returned base
// into its larger result through a cast, then adds the outcome and the detail.
template <typename Record>
DriverResultBase describe(const Record& target)
{
    DriverResultBase result;
    result.name = deviceName(target);
    if (target.session) {
        result.serialNumber = Crypt::serialToString(target.session->getSerialNumber());
        result.address = target.session->getDriverAddress();
        result.ports = target.session->ports();
        result.deviceType = target.session->getDeviceType();
        const int brand = target.session->getBrand();
        // The session gives its brand as a plain int; a number that isBrandId rejects is not cast
        // to the enum but becomes BRAND_NOLVEX.
        result.brand = isBrandId(brand) ? brandId_e(brand) : BRAND_NOLVEX;
    }
    return result;
}

// Outcomes after which the device answered the login: its login and pairing are worth keeping.
bool passedLogin(Upgrader::CheckSendEnum result)
{
    // Written by exclusion, so a value added to CheckSendEnum counts as a passed login until it is
    // listed here. CS_NoRights, for example, gives true: the user may not upload, but the name and
    // password were right and are worth storing.
    return result != Upgrader::CS_DriverUnreachable && result != Upgrader::CS_IncorrectLogin
        && result != Upgrader::CS_IncorrectDeviceType && result != Upgrader::CS_UnknownError
        && result != Upgrader::CS_OtherController;
}

// A session takes its source on its own thread, in turn with what it was asked before.
void giveUploadSource(Upgrader* session, const QSharedPointer<Project>& project,
                      const QSharedPointer<QByteArray>& database)
{
    QThread* home = session->thread();
    // On the session's own thread a direct call is already in turn. A session without a thread, or
    // with one that is not running, would leave a queued call unhandled, so it gets the source
    // directly too.
    if (home == QThread::currentThread() || !home || !home->isRunning()) {
        session->setUploadSource(project, database);
        return;
    }
    // The lambda holds both shared pointers by value, so the copy and the database stay alive
    // until the call has run. The session is the context object: if it is destroyed first, Qt
    // drops the call instead of running it on a dead pointer.
    QMetaObject::invokeMethod(
        session, [session, project, database] { session->setUploadSource(project, database); }, Qt::QueuedConnection);
}

} // namespace

MultiUpgrader::MultiUpgrader(QObject* parent)
    : QObject(parent)
{
    // Queued connections copy their arguments through Qt's meta-type system, so these types have
    // to be registered before the first such signal crosses from a session's thread.
    qRegisterMetaType<MultiUpgraderSendingResult>("MultiUpgraderSendingResult");
    qRegisterMetaType<Upgrader::CheckSendEnum>("Upgrader::CheckSendEnum");
    qRegisterMetaType<Upgrader::SendConfigError>("Upgrader::SendConfigError");
    // Queued although sender and receiver are the same object: the handler runs from the event
    // loop once the slot that noted the last check has returned, and not inside it. It may release
    // the sessions and open a message box.
    connect(this, &MultiUpgrader::allDevicesChecked, this, &MultiUpgrader::onAllDevicesChecked, Qt::QueuedConnection);
    // Single shot, because startSend arms the timer again itself each time a login is still in the
    // way.
    m_loginWait.setSingleShot(true);
    m_loginWait.setInterval(LoginWaitStepMs);
    connect(&m_loginWait, &QTimer::timeout, this, &MultiUpgrader::startSend);
}

MultiUpgrader::~MultiUpgrader()
{
    // The members and the connections still exist at this point, which clear() needs: it may emit
    // uploadEnd(false) for a send that is still waiting and busyChanged(false) for one under way.
    clear();
}

void MultiUpgrader::setCurrentSessionProvider(std::function<QSharedPointer<Upgrader>()> provider)
{
    currentSessionProvider() = std::move(provider);
}

// The caller takes ownership: bindDrivers wraps the pointer with a deleter that ends the session
// on its own thread. A null pointer is allowed and makes bindDrivers skip the row.
Upgrader_515_517_296* MultiUpgrader::createTargetSession(const MultiDriverInfo& info) const
{
    return UpgraderFactory::createUpgrader(info);
}

Upgrader_NV268* MultiUpgrader::createPanelSession() const
{
    return new Upgrader_NV268();
}

bool MultiUpgrader::isCurrentSession(const Upgrader* session) const
{
    // Asked anew on each call, since the provider may hand out another session later. The null
    // test matters when there is no window session: two null pointers would otherwise compare as
    // equal.
    return session && currentSession().data() == session;
}

void MultiUpgrader::setDrivers(QList<MultiDriverInfo> drivers)
{
    // Rows with neither an IP nor an address text cannot be reached. They go before servedRow is
    // asked, because the index it returns has to count in the same list that bindDrivers walks.
    drivers.erase(std::remove_if(drivers.begin(), drivers.end(),
                                 [](const MultiDriverInfo& info) { return info.getIp().isNull() && info.address().isEmpty(); }),
                  drivers.end());

    // The window's session serves the row its send dialog shows logged in: that controller, by
    // the serial the session read, is the send's, wherever the window goes meanwhile.
    const QSharedPointer<Upgrader> current = currentSession();
    const int reuse = current ? current->servedRow(drivers) : -1;
    // rebindToTheClick compares this with the window's session at the start of the send. If the
    // provider hands out a different one by then, the row shown at the click gets a session of its
    // own.
    m_clickSession = reuse >= 0 ? current.data() : nullptr;
    const ControllerRoute shown = reuse >= 0 ? current->route() : ControllerRoute();
    const int first = m_drivers.size();
    bindDrivers(drivers, reuse);
    for (int i = first; i < m_drivers.size(); ++i) {
        m_drivers.at(i)->servedAtClick = i - first == reuse;
        if (i - first == reuse)
            m_drivers.at(i)->shown = shown;
    }
}

// Gives each row a session, the window's for row reuse and a new one for the others, and then
// works out master, slaves and m_sendList from the whole of m_drivers. setDrivers leaves clickRow
// and shown at their defaults; rebindToTheClick passes them so that a new session for that row
// knows which controller it has to find.
void MultiUpgrader::bindDrivers(const QList<MultiDriverInfo>& drivers, int reuse, int clickRow,
                                const ControllerRoute& shown)
{
    const QSharedPointer<Upgrader> current = currentSession();
    for (int i = 0; i < drivers.size(); ++i) {
        const MultiDriverInfo& entry = drivers.at(i);
        QSharedPointer<Upgrader_515_517_296> session;
        if (i == reuse) {
            // The cast gives null if the window's session is of another class, and the row is then
            // skipped below.
            session = qSharedPointerObjectCast<Upgrader_515_517_296>(current);
        } else if (Upgrader_515_517_296* created = createTargetSession(entry)) {
            session = QSharedPointer<Upgrader_515_517_296>(created, deleteSessionOnItsThread);
            // The window's session no longer serves the row its login served at the click:
            // a session of the send's own logs in there, and it must find that controller.
            if (i == clickRow && shown.serialKnown)
                session->setClickSerial(shown.serial, shown.mac);
        }
        if (!session)
            continue;
        // Read, changed and written back as a whole, so that the other fields of the session's
        // configuration data stay as they were.
        Upgrader_515_517_296::ConfigData data = session->configData();
        data.deviceType = entry.getDeviceType();
        data.slaveNumber = entry.getConfigIndex();
        session->setConfigData(data);
        addUpgrader(session, entry.getConfigIndex(), entry.getName(), entry.getRemember(), false);
        // addUpgrader has just appended this row's record, so it is the last one. The row is kept
        // because rebindToTheClick may have to bind it again, and because checkedSlaves compares
        // its remembered serial with the answered one.
        m_drivers.last()->row = entry;
    }

    // The first target numbered 0 becomes the master, and every other target goes into the slave
    // list. Rows numbered 2, 0 and 1 give the middle one as master with the other two as slaves. A
    // lone controller numbered 0 is a master with no slaves. If no target has number 0, the slave
    // list goes unused.
    QSharedPointer<Upgrader_515_517_296> master;
    QList<QSharedPointer<Upgrader_515_517_296>> slaves;
    for (const auto& target : qAsConst(m_drivers)) {
        if (!master && target->session->configData().slaveNumber == 0)
            master = target->session;
        else
            slaves.append(target->session);
    }
    // Set afresh on every record, since rows bound by an earlier call may have had another master,
    // or none.
    for (const auto& target : qAsConst(m_drivers))
        target->viaMaster = master && target->session != master;
    // Only the sessions in this list are started by sendDriverConfig. With a master it holds that
    // one entry, and the slaves' uploads are the master's to start; without one it holds every
    // controller.
    m_sendList.clear();
    if (master) {
        m_sendList.append(master);
        master->setSlaveUpgraders(slaves);
        QList<MultiDriverInfo> slaveEntries;
        for (const auto& target : qAsConst(m_drivers)) {
            if (target->row.getConfigIndex() != 0)
                slaveEntries.append(target->row);
        }
        master->setMultiDrivers(slaveEntries);
    } else {
        for (const auto& target : qAsConst(m_drivers))
            m_sendList.append(target->session);
    }
}

// setBusy calls this before it takes any hold, because the window's session may have logged in
// elsewhere since the rows were chosen. It works out which row that session should serve now
// (reuse) and which it is bound to (bound). If the two differ, the records are thrown away and the
// same rows are bound again.
void MultiUpgrader::rebindToTheClick()
{
    if (m_drivers.isEmpty())
        return;
    const QSharedPointer<Upgrader> current = currentSession();
    int clickRow = -1;
    int bound = -1;
    QList<MultiDriverInfo> rows;
    for (int i = 0; i < m_drivers.size(); ++i) {
        rows.append(m_drivers.at(i)->row);
        if (m_drivers.at(i)->servedAtClick)
            clickRow = i;
        if (current && m_drivers.at(i)->session.data() == current.data())
            bound = i;
    }
    int reuse = -1;
    if (clickRow >= 0) {
        // The window's session serves that row only while it is logged in to the controller
        // the click named; elsewhere, the send goes there on a login of its own.
        const ControllerRoute shown = m_drivers.at(clickRow)->shown;
        if (current && current.data() == m_clickSession.data() && current->isLoggedIn()
            && ControllerRegistry::sameController(current->route(), shown))
            reuse = clickRow;
    } else if (current) {
        // The window's login the send waited for reached a row's controller: a second login
        // there would be refused, or share the one the window's session ends.
        reuse = current->servedRow(rows);
    }
    // Equal values need no work, whether the window's session still serves its row or serves none,
    // when both are -1. Existing sessions and their connections then stay.
    if (reuse == bound)
        return;
    // A copy, because m_drivers.clear() below destroys the record that holds the original.
    const ControllerRoute shown = clickRow >= 0 ? m_drivers.at(clickRow)->shown : ControllerRoute();
    qCInfo(lcMultiUpgrader) << "The send's sessions follow the controllers of its click: the window's session"
                            << (reuse >= 0 ? "serves a row" : "serves none");
    // Nothing of the targets has started: their sessions have not logged in.
    for (const auto& target : qAsConst(m_drivers)) {
        // The window's session outlives the old records, and addUpgrader connects it again if it
        // is to serve another row. With the old connections left in place, its upload end would
        // then arrive twice.
        disconnect(this, nullptr, target->session.data(), nullptr);
        disconnect(target->session.data(), nullptr, this, nullptr);
        if (isCurrentSession(target->session.data()))
            giveUploadSource(target->session.data(), {}, {});
    }
    // A master shares ownership of its slaves. Emptying its list lets the old slave sessions go
    // together with their records.
    for (const auto& master : qAsConst(m_sendList)) {
        if (master)
            master->setSlaveUpgraders({});
    }
    m_sendList.clear();
    m_drivers.clear();
    bindDrivers(rows, reuse, clickRow, shown);
    for (int row = 0; row < m_drivers.size(); ++row) {
        const auto& target = m_drivers.at(row);
        target->servedAtClick = row == clickRow;
        if (row == clickRow)
            target->shown = shown;
        // The new sessions get the copy and the database that takeUploadSource has already made,
        // so they send the same state of the project as the sessions they replace.
        if (target->session)
            giveUploadSource(target->session.data(), m_uploadCopy, m_uploadDatabase);
    }
}

// Connects a controller's session to the slots that later find its record through sender(), and
// appends that record. All connections are queued: the session may emit from its own thread, while
// the slots have to run on the thread of this object.
void MultiUpgrader::addUpgrader(QSharedPointer<Upgrader_515_517_296> upgrader, int driverNumber, QString driverName,
                                bool remember, bool remove)
{
    Q_UNUSED(remove)
    if (!upgrader)
        return;
    Upgrader_515_517_296* session = upgrader.data();
    connect(session, &Upgrader::uploadEnd, this, &MultiUpgrader::upgraderUploadEnd, Qt::QueuedConnection);
    connect(session, &Upgrader_515_517_296::checkSendingResult, this, &MultiUpgrader::checkingkDriverResult,
            Qt::QueuedConnection);
    connect(session, &Upgrader_515_517_296::sendConfigError, this, &MultiUpgrader::sendingDriverError,
            Qt::QueuedConnection);
    // UniqueConnection keeps a session that is added again from reporting each percentage twice.
    // Qt supports it here because the slot is a member function; it does not work for lambdas.
    connect(session, &Upgrader::percentageUploadChanged, this, &MultiUpgrader::slotPercentageUploadChanged,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(session, &Upgrader::sendProgressText, this, &MultiUpgrader::slotSendProgressText, Qt::QueuedConnection);

    auto target = QSharedPointer<DriverSendingStruct>::create();
    target->session = upgrader;
    // Held weakly on purpose. The connection lives in the session and the record holds the
    // session, so a strong pointer in the lambda would keep the two alive through each other.
    QWeakPointer<DriverSendingStruct> told = target;
    connect(session, &Upgrader::loginEndedByController, this, [told](const QString& text) {
        if (const auto record = told.toStrongRef())
            record->endReason = text;
    }, Qt::QueuedConnection);
    session->setSlaveNumber(driverNumber);
    target->name = driverName;
    target->remember = remember;
    m_drivers.append(target);

    // A saver can only be a child of a session on this thread; the front-end's session on
    // its own thread is logged in already, and its login is stored after the checks.
    if (remember && session->thread() == thread())
        new LoginDataSaver(session, false);
}

// Builds a panel's session and record and moves the session to its own thread at once, while the
// controllers wait for moveUpgradersToThreads in startSend. If no session can be made, the panel
// is left out without a record.
void MultiUpgrader::addTouchpanel(QString panelName, QString address, QString username, QString password,
                                  QString driverSerialNumber, int configIndex, bool remember, int port)
{
    Upgrader_NV268* created = createPanelSession();
    if (!created)
        return;
    QSharedPointer<Upgrader_NV268> session(created, deleteSessionOnItsThread);
    session->setDriverParameters(address, username, password);
    // The port its row names, as the Devices dialog reaches it.
    if (port > 0)
        session->setPortNumber(0, port);
    session->setConfigIndex(configIndex);
    connect(created, &Upgrader_NV268::checkSendingResult, this, &MultiUpgrader::checkingPanelResult,
            Qt::QueuedConnection);
    // The configuration's name can be given only if m_project is set by now. Without a project, or
    // without a configuration at this index, the panel is still added.
    if (m_project && m_project->getTpConfigModel()) {
        if (const QSharedPointer<TpConfig> config = m_project->getTpConfigModel()->configAt(configIndex))
            session->setPanelConfigName(config->getName());
    }
    session->setDriverSerialNumber(driverSerialNumber);

    auto target = QSharedPointer<PanelSendingStruct>::create();
    target->session = session;
    target->name = panelName;
    target->address = address;
    target->driverSerial = driverSerialNumber;
    // The panel tells its serial number during the login of its check.
    QWeakPointer<PanelSendingStruct> weakTarget = target;
    connect(created, &Upgrader::serialNumberInfo, this, [weakTarget](QString serial) {
        // The session tells the serial as text; the record keeps it packed, the form in which
        // onAllDevicesChecked stores the pairing.
        if (const auto record = weakTarget.toStrongRef())
            record->serial = Crypt::serialFromString(serial);
    }, Qt::QueuedConnection);
    // Made before the move so that it moves with the session.
    if (remember)
        new LoginDataSaver(created, false);
    target->movePanelToThread();
    target->startThread();
    m_panels.append(target);

    connect(created, &Upgrader::percentageUploadChanged, this, &MultiUpgrader::slotPercentageUploadChanged,
            Qt::QueuedConnection);
    connect(created, &Upgrader::uploadEnd, this, &MultiUpgrader::upgraderUploadEnd, Qt::QueuedConnection);
}

void MultiUpgrader::moveUpgradersToThreads()
{
    for (const auto& target : qAsConst(m_drivers)) {
        if (!target->session)
            continue;
        target->moveUpgraderToThread(true);
        target->startThread();
    }
}

// Picks the text by where the project was read from, as that decides what the user can do. All of
// them offer saving the project first, but only the text for an opened file also offers to mend
// that file. ReadOrigin::File leaves the switch and gets the text after it, as would a value that
// no case names.
QString MultiUpgrader::refusalText(const Project& project)
{
    const QString file = QDir::toNativeSeparators(project.getReadFile());
    switch (project.getReadOrigin()) {
    case Project::ReadOrigin::Download:
        return tr("Nothing was sent. This project was downloaded from a controller, and reading it left out or changed "
                  "what the list shows, so a controller would not get what the download held.\n"
                  "To send the project as it is now, save it first (File > Save as: the project has no file yet, so "
                  "it asks for a name): the file then holds exactly this project, and Upload sends it.");
    case Project::ReadOrigin::RecoveredDownload:
        return tr("Nothing was sent. This project was recovered after NvDesigner ended unexpectedly, and it was "
                  "downloaded from a controller: reading the download left out or changed what the list shows, so a "
                  "controller would not get what the download held.")
            + QLatin1Char('\n')
            + tr("To send the project as it is now, save it first (File > Save as: the recovered project has no file "
                 "yet, so it asks for a name): the file then holds exactly this project, and Upload sends it.");
    case Project::ReadOrigin::Recovery:
        // A recovered project may still know the damaged file it came from; only then does the
        // text name that file.
        return (file.isEmpty()
                    ? tr("Nothing was sent. This project was recovered after NvDesigner ended unexpectedly, and "
                         "reading it left out or changed what the list shows.")
                    : tr("Nothing was sent. This project was recovered after NvDesigner ended unexpectedly, and it "
                         "came from the damaged file \"%1\": reading that file left out or changed what the list "
                         "shows, so a controller would not get what the file meant.")
                          .arg(file))
            + QLatin1Char('\n')
            + tr("To send the project as it is now, save it first (File > Save as: the recovered project has no file "
                 "yet, so it asks for a name): the file then holds exactly this project, and Upload sends it.");
    case Project::ReadOrigin::File:
        break;
    }
    return tr("Nothing was sent. This project was opened from a damaged file, and reading it left out or changed "
              "what the list shows, so a controller would not get what the file meant.\n"
              "To send the project as it is now, save it first (File > Save, and answer Save): the file then holds "
              "exactly this project, and Upload sends it. Or mend the file and open it again.");
}

// Decides whether a project may go out and tells the user why not. Only the first group of
// problems is shown, in the order read problems, user names, limits, configuration checks. A
// project with both a bad user name and an exceeded limit therefore shows the name first, and the
// limit at the next try.
bool MultiUpgrader::mayBeSent(Project* project)
{
    if (!project)
        return true;
    // The image is built from the zones' channels as they stand now.
    for (int i = 0; i < project->getProjectZonesCount(); ++i) {
        // Has to come before SendGate::check, which would otherwise judge the channels of an
        // earlier state, and before takeUploadSource copies the project.
        if (const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(i))
            zone->recalculateChannelsInZone(true);
    }
    const SendGate::Answer answer = SendGate::check(project);
    if (answer.isClear())
        return true;
    if (!answer.readProblems.isEmpty()) {
        UserPrompts::instance()->tableMessage(nullptr, UserPrompts::Icon::Warning, tr("Project not sent"),
                                              refusalText(*project), ProjectReader::problemColumns(),
                                              ProjectReader::problemTable(answer.readProblems), UserPrompts::Ok,
                                              UserPrompts::Ok);
        return false;
    }
    if (!answer.users.isEmpty()) {
        UserPrompts::instance()->critical(nullptr, tr("Project not sent"),
                                          tr("Nothing was sent. Rename these users in Settings > Users:")
                                              + QLatin1Char('\n') + answer.users.join(QLatin1Char('\n')));
        return false;
    }
    if (!answer.limits.isEmpty()) {
        UserPrompts::instance()->critical(nullptr, tr("Project not sent"),
                                          tr("Nothing was sent. The project is over its controller's limits:")
                                              + QLatin1Char('\n') + answer.limits.join(QLatin1Char('\n')));
        return false;
    }
    // Reached when the answer is not clear although the three lists above are empty, so the
    // message is built from the configuration checks.
    UserPrompts::instance()->critical(nullptr, tr("Error"),
                                      ProjectStruct::checkConfigurationMessage(answer.checks, answer.unfit));
    return false;
}


// Makes one copy of the project and one database and gives them to all sessions, so every device
// gets the same state. Both also stay in members, from where rebindToTheClick passes them to
// sessions that are made only when the send starts.
bool MultiUpgrader::takeUploadSource()
{
    const QSharedPointer<Project> copy = ProjectCloner::snapshot(m_project);
    // Built from the copy and not from m_project, so that the database and the project a session
    // gets describe the same state.
    const QSharedPointer<QByteArray> database = copy ? Upgrader::getProjectFileDb(copy.data()) : nullptr;
    if (!copy || !database) {
        UserPrompts::instance()->critical(nullptr, tr("Upload status"),
                                          tr("Nothing was sent. The project could not be written as a database for the "
                                             "controllers in the temporary folder %1.")
                                              .arg(QDir::toNativeSeparators(AppPaths::tempDir())));
        return false;
    }
    m_uploadCopy = copy;
    m_uploadDatabase = database;
    for (const auto& target : qAsConst(m_drivers)) {
        if (target->session)
            giveUploadSource(target->session.data(), copy, database);
    }
    for (const auto& target : qAsConst(m_panels)) {
        if (target->session)
            giveUploadSource(target->session.data(), copy, database);
    }
    return true;
}

// Entry point of a send. Each refusal below shows its message and emits uploadEnd(false), so a
// caller waiting for that signal goes on. A call made while a send is under way or waiting returns
// without a signal, because the end of that send is still to be announced.
void MultiUpgrader::sendConfig()
{
    // One send at a time: the sessions of the one under way are busy with it.
    if (m_busy || m_loginWait.isActive())
        return;
    if (!mayBeSent(m_project)) {
        emit uploadEnd(false);
        return;
    }
    if (m_drivers.isEmpty() && m_panels.isEmpty()) {
        // Nothing to send to is an answer the user must see, and the caller's wait must end.
        UserPrompts::instance()->warning(nullptr, tr("Upload status"),
                                         tr("No device was chosen. Choose at least one controller or touch panel to send the configuration to."));
        emit uploadEnd(false);
        return;
    }
    // The first of two such tests: it compares the sessions by what they know before the checks.
    // onAllDevicesChecked asks again, when the checks have read the serial numbers.
    const QString twice = sameControllerRefusal();
    if (!twice.isEmpty()) {
        UserPrompts::instance()->warning(nullptr, tr("Upload status"), twice);
        emit uploadEnd(false);
        return;
    }
    // The project as it is now is what goes out, whatever the window does with it meanwhile.
    if (!takeUploadSource()) {
        emit uploadEnd(false);
        return;
    }
    // Set here and not in startSend, which the timer calls again after every LoginWaitStepMs: each
    // retry would push the deadline back, and the wait would have no end.
    m_loginWaitDeadline = QDeadlineTimer(LoginWaitMs);
    m_loginWaitTold = false;
    startSend();
}

// Takes the holds and starts the checks. sendConfig calls it first, and m_loginWait calls it again
// while another login is in the way. The text login is filled only in that case, the one case in
// which waiting can help; when a session refuses its hold, login stays empty and the send ends at
// once.
void MultiUpgrader::startSend()
{
    // From the click on, no other transfer starts on a session of the send: one under way
    // refuses the send before anything goes out.
    QString refusal;
    QString login;
    if (!setBusy(true, &refusal, &login)) {
        // A send that has not started is not waited for when the program ends.
        if (!login.isEmpty() && !m_loginWaitDeadline.hasExpired() && !ProgramEnd::isRequested()) {
            // Told once; the send starts by itself when the login has ended.
            if (!m_loginWaitTold) {
                m_loginWaitTold = true;
                const QString text = tr("The upload waits for %1 to end: a controller keeps one login for this "
                                        "computer, and that login's end could cut the upload's. It starts by itself "
                                        "then.")
                                         .arg(login);
                emit sendProgressText(text);
                emit waitingForLogin(text);
            }
            m_loginWait.start();
            return;
        }
        UserPrompts::instance()->information(nullptr, tr("Upload"), refusal);
        emit uploadEnd(false);
        return;
    }
    // One controller session on this thread is enough to run moveUpgradersToThreads over all of
    // them. It has to happen before checkDrivers, whose queued calls run on the thread the session
    // belongs to and would otherwise keep this one busy.
    for (const auto& target : qAsConst(m_drivers)) {
        if (target->session && target->session->thread() == thread()) {
            moveUpgradersToThreads();
            break;
        }
    }
    checkDrivers();
    checkPanels();
}

// Compares each pair of controllers once, for three rows 0-1, 0-2 and 1-2, and returns the text
// for the first pair that reaches one controller, or an empty string. The text depends on what is
// known: both answered serial 0, both answered the same other serial, or at least one has no known
// serial, when the address and the ports are named instead.
QString MultiUpgrader::sameControllerRefusal() const
{
    // viaMaster is set on slaves only, so one record that has it proves there is a master. A
    // master without slaves counts as none here, which changes nothing, as it has no second row to
    // be compared with.
    const bool withMaster =
        std::any_of(m_drivers.begin(), m_drivers.end(), [](const auto& target) { return target->viaMaster; });
    for (int i = 0; i < m_drivers.size(); ++i) {
        for (int j = i + 1; j < m_drivers.size(); ++j) {
            const Upgrader_515_517_296* first = m_drivers.at(i)->session.data();
            const Upgrader_515_517_296* second = m_drivers.at(j)->session.data();
            if (!first || !second || !first->reachesSameController(*second))
                continue;
            // The master named as such, after the row that repeats its controller.
            const bool firstIsMaster = withMaster && !m_drivers.at(i)->viaMaster;
            const bool secondIsMaster = withMaster && !m_drivers.at(j)->viaMaster;
            // kept is the row that the message lets stand, repeat the one to be changed. With a
            // master in the pair the master is kept, even if it is the later row; otherwise the
            // earlier row is kept.
            const auto& kept = secondIsMaster ? m_drivers.at(j) : m_drivers.at(i);
            const auto& repeat = secondIsMaster ? m_drivers.at(i) : m_drivers.at(j);
            const Upgrader::ControllerRoute repeated = repeat->session->route();
            // The text may speak of answers only if both serials are known. Before the checks one
            // of them may not be, and the function then goes on to the text with address and
            // ports.
            const bool answered = repeated.serialKnown && kept->session->route().serialKnown;
            if (answered && repeated.serial == 0) {
                // No serial tells them apart: as far as the program can know, one controller.
                if (firstIsMaster || secondIsMaster)
                    return tr("Nothing was sent: \"%1\" and the master \"%2\" both answered no serial number "
                              "(their serial numbers read 0), so they may lead to one controller, and one controller "
                              "cannot be both the master and a slave. Give each configuration the row of its own "
                              "controller, then send again.")
                        .arg(repeat->name, kept->name);
                // arg() with several strings fills all places in one pass. Chained calls would
                // look for places again in text already filled in, so a device name that contains
                // %2 would be changed.
                return tr("Nothing was sent: \"%1\" and \"%2\" both answered no serial number (their serial "
                          "numbers read 0), so they may lead to one controller, and one controller takes one "
                          "configuration. Give each configuration the row of its own controller, then send again.")
                    .arg(kept->name, repeat->name);
            }
            if (answered) {
                // Told apart by the serial their checks read: two routes to one controller.
                const QString serial = Crypt::serialToString(repeated.serial);
                if (firstIsMaster || secondIsMaster)
                    return tr("Nothing was sent: \"%1\" answered with serial number %3, as the master \"%2\" did: "
                              "both lead to one controller, and one controller cannot be both the master and a "
                              "slave. Give each configuration the row of its own controller, then send again.")
                        .arg(repeat->name, kept->name, serial);
                return tr("Nothing was sent: \"%1\" and \"%2\" both answered with serial number %3: they lead to "
                          "one controller, and one controller takes one configuration. Give each configuration the "
                          "row of its own controller, then send again.")
                    .arg(kept->name, repeat->name, serial);
            }
            const QString address = repeat->session->getDriverAddress();
            const QString login = QString::number(repeat->session->getPortNumber(0));
            const QString command = QString::number(repeat->session->getPortNumber(1));
            if (firstIsMaster || secondIsMaster)
                return tr("Nothing was sent: \"%1\" leads to the same controller as the master \"%2\" (%3, ports %4 "
                          "and %5), and one controller cannot be both the master and a slave. Give each "
                          "configuration the row of its own controller, then send again.")
                    .arg(repeat->name, kept->name, address, login, command);
            return tr("Nothing was sent: \"%1\" and \"%2\" lead to the same controller (%3, ports %4 and %5), and "
                      "one controller takes one configuration. Give each configuration the row of its own "
                      "controller, then send again.")
                .arg(kept->name, repeat->name, address, login, command);
        }
    }
    return QString();
}

// Registers the serials that the checks have read, the controllers' first and the panels' only if
// those met no refusal. The two kinds go under different keys, this and the address of m_panels.
// They must stay the same keys that setBusy gives to beginSendChecks and endSendChecks.
QString MultiUpgrader::holdAnsweredSerials()
{
    QList<QPair<const Upgrader*, QString>> controllers;
    for (const auto& target : qAsConst(m_drivers)) {
        if (target->session)
            controllers.append({target->session.data(), deviceName(*target)});
    }
    QList<QPair<const Upgrader*, QString>> panels;
    for (const auto& target : qAsConst(m_panels)) {
        if (target->session)
            panels.append({target->session.data(), deviceName(*target)});
    }
    QString refusal = Upgrader::holdAnsweredSerials(this, controllers);
    if (refusal.isEmpty())
        refusal = Upgrader::holdAnsweredSerials(&m_panels, panels);
    return refusal;
}

// Takes or gives back the holds on all sessions of the send. It returns false only when holds were
// asked for and could not all be had; sessions held so far are then released and m_busy stays
// false. Both text pointers may be null. loginUnderWay is filled only if another login is the
// reason, and startSend uses that to choose between waiting and giving up.
bool MultiUpgrader::setBusy(bool busy, QString* refusal, QString* loginUnderWay)
{
    // Makes a second call do nothing: endBeforeUpload releases the sessions, and clear() may ask
    // for it again later without another busyChanged.
    if (busy == m_busy)
        return true;
    // Its sessions are held from the click to the end: no login moves one elsewhere, none
    // from elsewhere reaches their devices, and no other transfer starts on one, meanwhile.
    if (busy) {
        // A login under way that is no send's may end the controller's one login for this
        // computer under the send: the send waits for it, holding nothing meanwhile (a hold
        // would keep that login from logging off what it failed to make).
        QString login;
        // Assigned inside the condition so that login keeps the text of the query that found
        // something. The argument false asks about controllers and true about panels; a kind
        // without targets is not asked about.
        if ((!m_drivers.isEmpty() && !(login = Upgrader::loginUnderWay(false)).isEmpty())
            || (!m_panels.isEmpty() && !(login = Upgrader::loginUnderWay(true)).isEmpty())) {
            if (loginUnderWay)
                *loginUnderWay = login;
            if (refusal)
                *refusal = tr("Nothing was sent: %1 did not end.").arg(login);
            return false;
        }
        // The controllers are those of the click, whatever the window's session did meanwhile.
        rebindToTheClick();
    }
    // Collected only now, because rebindToTheClick may have replaced the records. These are raw
    // pointers, and a list made before that call could point to sessions that no longer exist.
    QList<QPair<Upgrader*, QString>> sessions;
    for (const auto& target : qAsConst(m_drivers)) {
        if (target->session)
            sessions.append({target->session.data(), target->name});
    }
    for (const auto& target : qAsConst(m_panels)) {
        if (target->session)
            sessions.append({target->session.data(), target->name});
    }
    if (busy) {
        QString login;
        for (int i = 0; i < sessions.size(); ++i) {
            QString why;
            if (sessions.at(i).first->holdForSend(&why))
                continue;
            // All or none: if the third of four sessions refuses, i is 2 and sessions 0 and 1 are
            // released, so that no session stays held by a send that did not start.
            for (int j = 0; j < i; ++j)
                sessions.at(j).first->releaseFromSend();
            if (refusal) {
                // The device is named only if there are several, when the reason alone would not
                // tell which of them refused.
                const QString name = sessions.size() > 1 ? sessions.at(i).second : QString();
                *refusal = name.isEmpty() ? why : tr("%1: %2").arg(name, why);
            }
            return false;
        }
        // Until every target has answered with its serial, any session may reach one of them.
        QStringList names;
        bool controllers = false;
        bool panels = false;
        for (const auto& target : qAsConst(m_drivers)) {
            controllers = true;
            names << QStringLiteral("\"%1\"").arg(deviceName(*target));
        }
        for (const auto& target : qAsConst(m_panels)) {
            panels = true;
            names << QStringLiteral("\"%1\"").arg(deviceName(*target));
        }
        // Asked again with the holds taken, when no login that is no send's starts any more.
        const bool checked = (!controllers || Upgrader::beginSendChecks(this, false, names.join(QStringLiteral(", ")), &login))
            && (!panels || Upgrader::beginSendChecks(&m_panels, true, names.join(QStringLiteral(", ")), &login));
        // A login slipped in between the first question and the holds. Everything is given back
        // and login is passed on, so startSend treats this as the first case: it waits and then
        // tries again.
        if (!checked) {
            Upgrader::endSendChecks(this);
            for (const auto& session : qAsConst(sessions))
                session.first->releaseFromSend();
            if (loginUnderWay)
                *loginUnderWay = login;
            if (refusal)
                *refusal = tr("Nothing was sent: %1 did not end.").arg(login);
            return false;
        }
    } else {
        Upgrader::endSendChecks(this);
        Upgrader::endSendChecks(&m_panels);
        for (const auto& session : qAsConst(sessions))
            session.first->releaseFromSend();
    }
    // Changed only after all holds are taken or given back, so whoever hears busyChanged finds the
    // sessions in the state it announces.
    m_busy = busy;
    emit busyChanged(busy);
    return true;
}

// Every controller is checked through its own session, the slaves too, although with a master only
// the master is started later. Each check ends in checkingkDriverResult.
void MultiUpgrader::checkDrivers()
{
    for (const auto& target : qAsConst(m_drivers)) {
        Upgrader_515_517_296* session = target->session.data();
        const int slave = session->configData().slaveNumber;
        // Called by name, so the compiler does not test it: the session must keep an invokable
        // checkSendingSlot that takes one int, or the call fails at run time and the send waits
        // for a result that does not come.
        QMetaObject::invokeMethod(session, "checkSendingSlot", Qt::QueuedConnection, Q_ARG(int, slave));
    }
}

void MultiUpgrader::checkPanels()
{
    for (const auto& target : qAsConst(m_panels))
        QMetaObject::invokeMethod(target->session.data(), "checkSendingSlot", Qt::QueuedConnection);
}

// Finds the record of the session that sent a signal. The slots take null as a reason to ignore
// the call, which matters for signals that were still queued when clear() dropped the records. A
// null session matches nothing.
QSharedPointer<DriverSendingStruct> MultiUpgrader::driverTargetOf(QObject* session) const
{
    for (const auto& target : m_drivers) {
        if (session && target->session.data() == session)
            return target;
    }
    return nullptr;
}

QSharedPointer<PanelSendingStruct> MultiUpgrader::panelTargetOf(QObject* session) const
{
    for (const auto& target : m_panels) {
        if (session && target->session.data() == session)
            return target;
    }
    return nullptr;
}

// Also true for an empty list, as std::all_of defines it. A send to panels alone thus counts its
// controllers as checked, and allDevicesChecked can still be emitted.
bool MultiUpgrader::allDriversAreChecked() const
{
    return std::all_of(m_drivers.begin(), m_drivers.end(), [](const auto& target) { return target->checked; });
}

bool MultiUpgrader::allPanelsAreChecked() const
{
    return std::all_of(m_panels.begin(), m_panels.end(), [](const auto& target) { return target->checked; });
}

// Notes one controller's result; the last one emits allDriversChecked, and allDevicesChecked too
// if no panel is still being checked. checkingPanelResult mirrors this, so the kind that finishes
// last is the one that moves the send on.
void MultiUpgrader::checkingkDriverResult(Upgrader::CheckSendEnum result)
{
    const auto target = driverTargetOf(sender());
    if (!target)
        return;
    target->checked = true;
    target->checkResult = result;
    if (!allDriversAreChecked())
        return;
    emit allDriversChecked();
    if (allPanelsAreChecked())
        emit allDevicesChecked();
}

void MultiUpgrader::checkingPanelResult(Upgrader::CheckSendEnum result)
{
    const auto target = panelTargetOf(sender());
    if (!target)
        return;
    target->checked = true;
    target->checkResult = result;
    if (!allPanelsAreChecked())
        return;
    emit allPanelsChecked();
    if (allDriversAreChecked())
        emit allDevicesChecked();
}

// The point where a send either starts its uploads or ends. Logins and pairings that worked are
// stored first, and they are stored even if the send goes no further. One failed check keeps all
// devices from being written, also those that passed.
void MultiUpgrader::onAllDevicesChecked()
{
    DriverDatabase* database = DriverDatabase::getInstance();
    bool allPassed = true;
    for (const auto& target : qAsConst(m_drivers)) {
        allPassed = allPassed && target->checkResult == Upgrader::CS_OK;
        // Serial 0 names no controller: a login stored under it would go to every such one.
        if (target->remember && passedLogin(target->checkResult) && target->session->getSerialNumber() != 0)
            database->setDriver(target->session->getSerialNumber(), target->session->getUsername(),
                                target->session->getPassword());
    }
    // Every note of the send's end is made from here on: the panels' first, the slaves' at
    // their send.
    m_serialNotes.clear();
    for (const auto& target : qAsConst(m_panels)) {
        allPassed = allPassed && target->checkResult == Upgrader::CS_OK;
        // Uses the serial that the controller has just answered, if it takes part in this send.
        // sendPanelConfig later gives the same value to the panel's session.
        target->driverSerial = checkedPairSerial(*target, &m_serialNotes);
        // The controller's serial travels as its text; the pairing keeps the packed form,
        // as the send dialog reads it back.
        if (passedLogin(target->checkResult))
            database->setPanelDriverPair(target->serial, Crypt::serialFromString(target->driverSerial));
    }
    // Before the first write: the serials the checks read tell the controllers apart.
    if (allPassed) {
        // holdAnsweredSerials comes second, so that a controller listed twice is reported with the
        // names of both rows and the advice on what to change.
        QString refusal = sameControllerRefusal();
        if (refusal.isEmpty())
            refusal = holdAnsweredSerials();
        if (!refusal.isEmpty()) {
            emit checkingDriversErrorMessage(refusal);
            endBeforeUpload();
            showReport(tr("Upload failed!") + QStringLiteral("<br>") + refusal.toHtmlEscaped());
            return;
        }
    }
    if (allPassed) {
        // Both signals go out before any session is told to send, so the display is back at 0 when
        // the first percentages arrive.
        emit uploadingProgressChanged(0);
        emit uploadBegin();
        sendDriverConfig();
        sendPanelConfig();
        return;
    }
    // A send that ends here emits no uploadEnd; its caller hears of it through
    // checkingDriversErrorMessage and busyChanged.
    emit checkingDriversErrorMessage(QStringLiteral("Checking driver error"));
    // Built before endBeforeUpload, because it reads addresses, serials and failure texts from the
    // sessions, whose logins end there. The box comes last, so that no session is held while the
    // user reads it.
    const QString report = checkFailuresReport();
    endBeforeUpload();
    showReport(report);
}

void MultiUpgrader::endBeforeUpload()
{
    setBusy(false);
    // The targets stay for the caller, but not their logins.
    letGoOfLogins();
}

void MultiUpgrader::letGoOfLogins()
{
    // Left behind, a login would end the one a session of ours makes there later, or keep a
    // controller that takes one login from us at all; whoever still holds a session (a
    // master its slaves, a caller) may keep it past this. The front-end's own is the window's.
    const auto leave = [this](Upgrader* session) {
        if (session && !isCurrentSession(session))
            session->logoffAfterSends();
    };
    for (const auto& target : qAsConst(m_drivers))
        leave(target->session.data());
    for (const auto& target : qAsConst(m_panels))
        leave(target->session.data());
}

// Builds the HTML text for a send that was stopped by a check. A single controller gets just its
// reason. Otherwise each device has a line with its name: the controllers sorted by result, then
// the panels in the order they were added. Names and details are escaped, because showReport
// displays rich text.
QString MultiUpgrader::checkFailuresReport()
{
    QList<DeviceCheckingResult> controllers;
    for (const auto& target : qAsConst(m_drivers)) {
        DeviceCheckingResult result;
        static_cast<DriverResultBase&>(result) = describe(*target);
        result.result = target->checkResult;
        // Only a configuration error and a wrong controller need words from the session itself;
        // the other results have a fixed text below.
        if (target->session && result.result == Upgrader::CS_ConfigurationError)
            result.detail = target->session->uploadPreparationError();
        if (target->session && result.result == Upgrader::CS_OtherController)
            result.detail = target->session->lastLoginFailure();
        controllers.append(result);
    }
    // Stable, so controllers with the same result keep the order in which they were added.
    std::stable_sort(controllers.begin(), controllers.end(),
                     [](const DeviceCheckingResult& a, const DeviceCheckingResult& b) { return a.result < b.result; });
    QList<DeviceCheckingResult> panels;
    for (const auto& target : qAsConst(m_panels)) {
        DeviceCheckingResult result;
        static_cast<DriverResultBase&>(result) = describe(*target);
        result.result = target->checkResult;
        if (target->session && result.result == Upgrader::CS_ConfigurationError)
            result.detail = target->session->uploadPreparationError();
        panels.append(result);
    }

    const QString outdatedApplication =
        tr("The NvDesigner version is outdated. Please download and install the latest version from the manufacturer's website")
        + QLatin1Char(' ') + Upgrader::makerWebsite() + QLatin1Char('.');
    // The panel flag changes only the wording for an unreachable device. CS_UnknownError leaves
    // the switch for the text after it. Without a default case, a compiler can warn when a new
    // value of the enum has no text here.
    auto text = [&](Upgrader::CheckSendEnum result, bool panel, const QString& detail) -> QString {
        switch (result) {
        // Only another device's failure keeps one that passed from being sent to.
        case Upgrader::CS_OK: return tr("Nothing was sent: another device failed its check.");
        case Upgrader::CS_DriverUnreachable:
            return panel ? tr("Device is unreachable. Please check your network connection.")
                         : tr("Controller is unreachable. Please check your network connection.");
        case Upgrader::CS_IncorrectLogin: return tr("Not logged in. Bad username or password.");
        case Upgrader::CS_IncorrectDeviceType: return tr("Device type is incorrect. Please login to correct device.");
        case Upgrader::CS_NoRights: return tr("Current user has no permissions to upload the configuration.");
        case Upgrader::CS_OutdatedFirmware:
            return tr("The firmware version is outdated. Please update the firmware. Update process may take a few minutes.");
        case Upgrader::CS_OutdatedApplication: return outdatedApplication;
        case Upgrader::CS_ConfigurationError:
            return tr("The configuration could not be built for this device, so nothing was sent to any device.")
                   + QStringLiteral("<br>") + detail.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        case Upgrader::CS_OtherController: return detail.toHtmlEscaped();
        case Upgrader::CS_UnknownError: break;
        }
        return tr("Unknown error.");
    };

    QString report = tr("Upload failed!");
    if (controllers.size() == 1 && panels.isEmpty()) {
        const DeviceCheckingResult& only = controllers.first();
        // With one controller the sorted list and m_drivers hold the same single device, so
        // m_drivers.first() is the session behind this result. outdatedFirmware is emitted only if
        // that is the window's own session.
        if (only.result == Upgrader::CS_OutdatedFirmware && isCurrentSession(m_drivers.first()->session.data()))
            emit outdatedFirmware(only.deviceType);
        report += QStringLiteral("<br>") + text(only.result, false, only.detail);
    } else {
        // Every device has its line: what kept it back, or that another one did.
        const auto line = [&](const DeviceCheckingResult& result, bool panel) {
            report += QStringLiteral("<br><br><b>%1</b> - ").arg(result.name.toHtmlEscaped())
                + text(result.result, panel, result.detail);
        };
        for (const DeviceCheckingResult& result : qAsConst(controllers))
            line(result, false);
        for (const DeviceCheckingResult& result : qAsConst(panels))
            line(result, true);
    }
    return report;
}

// Shows its text as rich text, so callers must pass names and device messages through
// toHtmlEscaped first; a name with a < in it would otherwise be read as markup.
void MultiUpgrader::showReport(const QString& text)
{
    UserPrompts::MessageStyle style;
    style.richText = true;
    UserPrompts::instance()->styledMessage(nullptr, UserPrompts::Icon::Critical, tr("Upload status"), text,
                                           UserPrompts::Ok, UserPrompts::NoButton, style);
}

// Builds the slave list for the master's image from the rows, with each serial replaced by the one
// its check read. A remembered 0 is filled in without a note, as there was nothing to contradict;
// any other number that differs leaves a note for the end of the send.
QList<MultiDriverInfo> MultiUpgrader::checkedSlaves(QList<QPair<QString, QString>>* notes) const
{
    QList<MultiDriverInfo> slaves;
    for (const auto& target : qAsConst(m_drivers)) {
        // Without a master no record has viaMaster set, and the list comes back empty.
        if (!target->viaMaster || target->row.getConfigIndex() == 0)
            continue;
        MultiDriverInfo slave = target->row;
        const quint32 answered = answeredSerial(*target);
        if (answered != slave.getSerialNumber()) {
            if (slave.getSerialNumber() != 0)
                notes->append({target->name, tr("The controller at its address answered with serial number %1, not "
                                                "the remembered %2: the master was told %1.")
                                                 .arg(Crypt::serialToString(answered),
                                                      Crypt::serialToString(slave.getSerialNumber()))});
            slave.setSerialNumber(answered);
        }
        slaves.append(slave);
    }
    return slaves;
}

// Finds the controller of this send that the panel is paired with, by its remembered serial, and
// returns the serial that controller answered. The panel's own text is returned unchanged if it
// holds no serial, if no such controller takes part, or if the controller answered as remembered.
// Only a changed serial adds a note.
QString MultiUpgrader::checkedPairSerial(const PanelSendingStruct& panel, QList<QPair<QString, QString>>* notes) const
{
    const quint32 remembered = Crypt::serialFromString(panel.driverSerial);
    if (remembered == 0)
        return panel.driverSerial;
    for (const auto& target : qAsConst(m_drivers)) {
        if (target->row.getSerialNumber() != remembered)
            continue;
        const quint32 answered = answeredSerial(*target);
        if (answered == remembered)
            break;
        const QString told = Crypt::serialToString(answered);
        notes->append({panel.name, tr("The controller it pairs with answered with serial number %1, not the "
                                      "remembered %2: the touch panel was told %1.")
                                       .arg(told, panel.driverSerial)});
        return told;
    }
    return panel.driverSerial;
}

// Tells each note in three forms: as progress text, as an escaped HTML line added to lines for the
// failure box, and as plain text returned for the message after a successful send. The notes are
// emptied so that they are told once.
QString MultiUpgrader::tellSerialNotes(QStringList* lines)
{
    QStringList plain;
    for (const auto& note : qAsConst(m_serialNotes)) {
        const QString line = tr("%1 - %2").arg(note.first, note.second);
        emit sendProgressText(line);
        lines->append(QStringLiteral("<b>%1</b> - %2").arg(note.first.toHtmlEscaped(), note.second.toHtmlEscaped()));
        plain << line;
    }
    m_serialNotes.clear();
    return plain.join(QLatin1Char('\n'));
}

void MultiUpgrader::sendDriverConfig()
{
    emit configUploadBegin();
    // A master starts its slaves' sends itself.
    bool withSlaves = false;
    for (const auto& target : qAsConst(m_drivers)) {
        // Set before any session is told to send. clear() reads it together with finished: between
        // the two, the window's session still needs the copy it is sending.
        target->started = true;
        withSlaves = withSlaves || target->viaMaster;
    }
    // The master's image names each slave by the controller that answered its check.
    const QList<MultiDriverInfo> slaves = checkedSlaves(&m_serialNotes);
    for (const auto& session : qAsConst(m_sendList)) {
        Upgrader_515_517_296* target = session.data();
        // The session is the context object, so the lambda runs on the session's thread. The list
        // is captured by value, and both calls are made in one lambda, so the checked serials are
        // in place before the master starts to send.
        QTimer::singleShot(0, target, [target, slaves, withSlaves] {
            if (withSlaves)
                target->setCheckedSlaves(slaves);
            target->sendConfig();
        });
    }
}

void MultiUpgrader::sendPanelConfig()
{
    for (const auto& target : qAsConst(m_panels)) {
        target->started = true;
        Upgrader_NV268* session = target->session.data();
        // Copied here because the lambda runs on the panel's thread, while the record belongs to
        // this one and may be changed or dropped meanwhile.
        const QString paired = target->driverSerial;
        QTimer::singleShot(0, session, [session, paired] {
            session->setDriverSerialNumber(paired);
            session->sendConfig();
        });
    }
}

void MultiUpgrader::slotPercentageUploadChanged(float percent)
{
    auto* session = qobject_cast<Upgrader*>(sender());
    if (!session)
        return;
    // The type tells which list holds the record. The percentage is stored without its fraction,
    // so 41.9 counts as 41 in the mean.
    if (session->type() == Upgrader::Device_NV268) {
        if (const auto target = panelTargetOf(session))
            target->percent = int(percent);
    } else if (const auto target = driverTargetOf(session)) {
        target->percent = int(percent);
    }
    emitProgress();
}

// Emits the mean over all devices, each with the same weight, rounded down. Three devices at 100,
// 100 and 50 give 250 / 3 = 83.3, which is shown as 83. Because of the rounding, the last step to
// 100 waits until every device has reached it.
void MultiUpgrader::emitProgress()
{
    const int count = m_drivers.size() + m_panels.size();
    // Dividing 0.0 by a count of 0 would give NaN, so without targets the progress is plainly 0.
    if (count == 0) {
        emit uploadingProgressChanged(0);
        return;
    }
    double sum = 0;
    for (const auto& target : qAsConst(m_drivers))
        sum += target->percent;
    for (const auto& target : qAsConst(m_panels))
        sum += target->percent;
    emit uploadingProgressChanged(std::floor(sum / count));
}

void MultiUpgrader::slotSendProgressText(QString s)
{
    auto* session = qobject_cast<Upgrader*>(sender());
    // Also catches a null session from the cast, since driverTargetOf matches null to nothing; the
    // pointer can be used below without a test of its own.
    if (!driverTargetOf(session))
        return;
    // The places are numbered apart from their order in the text: the name comes first, then the
    // address in brackets, then the message.
    emit sendProgressText(tr("%3 (%1): %2").arg(session->getDriverAddress(), s, session->getName()));
}

// Only notes the error; the device counts as done when its uploadEnd arrives. The reason is
// fetched for the two errors whose text quotes it, while the session still has it at hand. For
// other errors endReason keeps what the controller may have said when it ended the login.
void MultiUpgrader::sendingDriverError(Upgrader::SendConfigError error)
{
    const auto target = driverTargetOf(sender());
    if (!target)
        return;
    target->sendError = error;
    if (error == Upgrader::SCE_NotStarted)
        target->endReason = target->session->lastTransferRefusal();
    else if (error == Upgrader::SCE_ReloginError)
        target->endReason = target->session->lastReloginFailure();
}

// Marks one device as done and, after the last one, closes the send. The order at the end matters:
// the report and the serial notes read the records, so they come before clear(); the box and the
// final uploadEnd follow it, when the sessions are released and a caller may start anew.
void MultiUpgrader::upgraderUploadEnd(bool ok)
{
    QObject* session = sender();
    if (const auto target = driverTargetOf(session)) {
        target->finished = true;
        target->succeeded = ok;
        // A master ends after every slave it started: one still unfinished was never started.
        if (!target->viaMaster) {
            // In a send without a master no record has viaMaster set, so this loop marks nothing
            // when one of several independent controllers ends.
            for (const auto& slave : qAsConst(m_drivers)) {
                if (!slave->viaMaster || slave->finished)
                    continue;
                slave->finished = true;
                slave->succeeded = false;
                slave->sendError = Upgrader::SCE_MasterNotSent;
            }
        }
    } else if (const auto panel = panelTargetOf(session)) {
        panel->finished = true;
        panel->succeeded = ok;
    } else {
        return;
    }
    const bool allFinished =
        std::all_of(m_drivers.begin(), m_drivers.end(), [](const auto& target) { return target->finished; })
        && std::all_of(m_panels.begin(), m_panels.end(), [](const auto& target) { return target->finished; });
    if (!allFinished)
        return;
    const QList<QPair<QString, QString>> entries = uploadEndReport();
    // The progress window's console says what each device got, as the result box does.
    QStringList lines;
    for (const auto& entry : entries) {
        emit sendProgressText(tr("%1 - %2").arg(entry.first, entry.second));
        lines << QStringLiteral("<b>%1</b> - %2").arg(entry.first.toHtmlEscaped(), entry.second.toHtmlEscaped());
    }
    // Adds its lines to the same list, so that a failure box shows the notes below the devices.
    // The plain text it returns is used only if all went well.
    const QString notes = tellSerialNotes(&lines);
    // The sessions of the send log off now, at its end, not once the user has read its result.
    clear();
    // An empty report means that every device succeeded. Notes about changed serials are then
    // shown as information and do not turn the result into a failure.
    if (entries.isEmpty()) {
        if (!notes.isEmpty())
            emit uploadEndMessage(UserPrompts::Icon::Information, notes);
        emit uploadEnd(true);
        return;
    }
    showReport(tr("Upload failed!") + QStringLiteral("<br>") + lines.join(QStringLiteral("<br>")));
    emit uploadEnd(false);
}

// Turns the end state of each record into a line of text, but returns the lines only if something
// failed. An empty list is what upgraderUploadEnd takes as success. If one of three devices
// failed, all three are listed, two of them with their completed upload.
QList<QPair<QString, QString>> MultiUpgrader::uploadEndReport() const
{
    // Once anything failed, every device is named with what it got.
    QList<QPair<QString, QString>> entries;
    bool failed = false;
    for (const auto& target : qAsConst(m_drivers)) {
        QString text;
        switch (target->sendError) {
        case Upgrader::SCE_OK:
            // A session that ended in failure without saying why failed all the same.
            text = target->succeeded ? tr("Upload completed.") : tr("Upload failed!");
            break;
        case Upgrader::SCE_LoginError:
            text = tr("Not logged in. Bad username or password.");
            break;
        case Upgrader::SCE_UserRightsError:
            text = tr("Current user has no permissions to upload the configuration.");
            break;
        case Upgrader::SCE_UnknownError:
            text = tr("Unknown error.");
            break;
        case Upgrader::SCE_ConfigurationError:
            text = tr("The configuration could not be built; nothing was sent.");
            break;
        case Upgrader::SCE_NotStarted:
            text = tr("Nothing was sent: %1").arg(target->endReason);
            break;
        case Upgrader::SCE_MasterNotSent:
            text = tr("Nothing was sent: the master controller's upload, which starts this controller's, did not start.");
            break;
        case Upgrader::SCE_ReloginError:
            text = target->endReason.isEmpty() ? tr("Upload failed! Connection error.")
                                               : tr("Upload failed! %1").arg(target->endReason);
            break;
        // The remaining errors quote what the controller said when it ended the login, if it said
        // anything.
        default:
            text = target->endReason.isEmpty() ? tr("Upload failed! Connection error.")
                                               : tr("Upload failed! %1").arg(target->endReason);
            break;
        }
        // Either sign is enough: a device that reported an error counts as failed even if its
        // upload ended with true.
        failed = failed || target->sendError != Upgrader::SCE_OK || !target->succeeded;
        entries.append({deviceName(*target), text});
    }
    for (const auto& target : qAsConst(m_panels)) {
        failed = failed || !target->succeeded;
        // A panel has no sendError; its reason is asked from the session now, which is possible
        // because the report is built before clear().
        const QString why = target->succeeded || !target->session ? QString() : target->session->lastSendFailure();
        entries.append({deviceName(*target), target->succeeded ? tr("Upload completed.")
                                             : why.isEmpty()   ? tr("Upload failed!")
                                                               : tr("Upload failed! %1").arg(why)});
    }
    return failed ? entries : QList<QPair<QString, QString>>();
}

// Takes the object back to having no targets, from whatever stage the send is in. The order is
// needed: the connections go first, so that no new signal meets half-emptied lists; the holds and
// logins follow while the records still lead to the sessions; the lists are emptied last.
void MultiUpgrader::clear()
{
    // A send that waited for a login ends here, unsent, and says so to whoever waits for it.
    if (m_loginWait.isActive()) {
        m_loginWait.stop();
        emit uploadEnd(false);
    }
    // The front-end's session outlives the send: it lets go of the copy, unless its send
    // is still under way (it keeps what it sends until the end). The other sessions go
    // with their targets.
    const auto release = [this](const auto& target) {
        if (!target->session)
            return;
        disconnect(this, nullptr, target->session.data(), nullptr);
        disconnect(target->session.data(), nullptr, this, nullptr);
        if (isCurrentSession(target->session.data()) && (!target->started || target->finished))
            giveUploadSource(target->session.data(), {}, {});
    };
    for (const auto& target : qAsConst(m_drivers))
        release(target);
    for (const auto& target : qAsConst(m_panels))
        release(target);
    setBusy(false);
    letGoOfLogins();
    // A master holds its slaves until its upload starts: let go of them first, so that every
    // session's last reference is its own target's. The list is guarded, so this never
    // waits for the master's thread, which may be inside a send.
    for (const auto& master : qAsConst(m_sendList)) {
        if (master)
            master->setSlaveUpgraders({});
    }
    m_sendList.clear();
    m_drivers.clear();
    m_panels.clear();
    m_clickSession.clear();
    // Gives up only this object's share: a session that is still sending keeps the copy and the
    // database alive until it lets go of them.
    m_uploadCopy.clear();
    m_uploadDatabase.clear();
}
