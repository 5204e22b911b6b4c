#include "link/driverssearcher.h"

DriversSearcher::DriversSearcher(QObject* parent)
    : QObject(parent)
    , m_socket(new QUdpSocket(this))
    , m_timer(new QTimer)
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(SearchTimeoutMs);
    // Lambdas go through the virtual table, so the subclass's overrides run.
    connect(m_socket, &QUdpSocket::readyRead, this, [this] { readPendingDatagrams(); });
    connect(m_timer, &QTimer::timeout, this, [this] { closeSocket(); });
}

DriversSearcher::~DriversSearcher()
{
    delete m_timer;
}

int DriversSearcher::getDriversCount() const
{
    return m_drivers.size();
}

DriverInfo DriversSearcher::getDriverAt(int index)
{
    return m_drivers.value(index);
}

void DriversSearcher::closeSocket()
{
    // A reply that arrived within the window but was not read yet (a busy event loop)
    // still counts.
    if (m_socket->state() == QAbstractSocket::BoundState && m_socket->hasPendingDatagrams())
        readPendingDatagrams();
    m_socket->close();
    emit sendText(tr("Socket closed"));
    emit searchingDone();
}
