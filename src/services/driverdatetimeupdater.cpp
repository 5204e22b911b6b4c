#include "services/driverdatetimeupdater.h"

#include "connection/drivercommunicationguimanager.h"
#include "core/clock.h"

DriverDateTimeUpdater::DriverDateTimeUpdater(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<DriverCommunicationGUImanager*>();
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &DriverDateTimeUpdater::timeout);
}

bool DriverDateTimeUpdater::linkReady() const
{
    Upgrader* link = m_driverManager ? m_driverManager->getUpgrader() : nullptr;
    return link && !link->isBusy() && m_driverManager->isLoggedIn();
}

void DriverDateTimeUpdater::queueRequest()
{
    m_requestPending = true;
    // The link lives on its own thread: the request runs there.
    QTimer::singleShot(0, Qt::PreciseTimer, m_driverManager->getUpgrader(), &Upgrader::requestDateTime);
}

void DriverDateTimeUpdater::stop()
{
    m_timer.stop();
    m_requestPending = false;
    emit notConnected();
}

void DriverDateTimeUpdater::setDriverManager(DriverCommunicationGUImanager* newDriverManager)
{
    if (newDriverManager == m_driverManager)
        return;
    stop();
    if (m_driverManager) {
        disconnect(m_driverManager, nullptr, this, nullptr);
        disconnect(this, nullptr, m_driverManager, nullptr);
    }
    m_driverManager = newDriverManager;
    if (!m_driverManager) {
        emit driverManagerChanged(nullptr);
        return;
    }
    connect(m_driverManager, &DriverCommunicationGUImanager::loginResult, this, &DriverDateTimeUpdater::slotLogin);
    connect(m_driverManager, &DriverCommunicationGUImanager::loggedOff, this, &DriverDateTimeUpdater::slotLogout);
    connect(m_driverManager, &DriverCommunicationGUImanager::driverDateTime, this,
            &DriverDateTimeUpdater::slotDriverDateTime);
    if (linkReady() && !m_requestPending)
        queueRequest();
    emit driverManagerChanged(m_driverManager);
}

void DriverDateTimeUpdater::requestDateTime()
{
    if (linkReady())
        queueRequest();
}

void DriverDateTimeUpdater::setTimerRefreshRate(QTime rate)
{
    m_timer.setInterval(rate.isValid() ? rate.msecsSinceStartOfDay() : 0);
}

void DriverDateTimeUpdater::setDriverRefreshRate(QTime rate) { m_driverRefreshRate = rate; }

void DriverDateTimeUpdater::slotLogin(Upgrader::LOGIN_RESULT result)
{
    if (result != Upgrader::LOGIN_OK) {
        stop();
        return;
    }
    if (m_driverManager && m_driverManager->getUpgrader() && !m_driverManager->getUpgrader()->isBusy() &&
        !m_requestPending)
        queueRequest();
}

void DriverDateTimeUpdater::slotLogout() { stop(); }

void DriverDateTimeUpdater::slotDriverDateTime(QDateTime dateTime)
{
    m_driverDateTime = dateTime;
    m_elapsedMs = 0;
    m_lastTickMs = Clock::instance()->monotonicMs();
    if (!m_timer.isActive())
        m_timer.start();
    m_requestPending = false;
    emit driverDateTime(m_driverDateTime);
}

void DriverDateTimeUpdater::timeout()
{
    // A monotonic clock: changes of the computer's wall clock (midnight, daylight saving,
    // a manual correction) do not disturb the copy.
    const qint64 now = Clock::instance()->monotonicMs();
    const qint64 delta = m_lastTickMs < 0 ? 0 : qMax<qint64>(0, now - m_lastTickMs);
    m_elapsedMs += delta;
    m_lastTickMs = now;
    m_driverDateTime = m_driverDateTime.addMSecs(delta);
    emit driverDateTime(m_driverDateTime);

    if (!m_driverManager || !m_driverManager->getUpgrader() || !m_driverManager->isLoggedIn())
        return;
    const qint64 refreshMs = m_driverRefreshRate.isValid() ? m_driverRefreshRate.msecsSinceStartOfDay() : 0;
    if (m_elapsedMs > refreshMs && !m_requestPending)
        queueRequest();
}

#include "moc_driverdatetimeupdater.cpp"
