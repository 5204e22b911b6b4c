#include "link/driverssearcher515.h"

#include "link/crypt.h"
#include "link/linkframe.h"
#include "link/nv268discoveryresponse.h"
#include "link/wiz_netinfo_t.h"

#include <QNetworkInterface>
#include <QNetworkDatagram>
#include <QSettings>

const char* const DriversSearcher515::SettingsGroup = "Discovery";

namespace {

QVariant driversSearcherSetting(const char* key)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(DriversSearcher515::SettingsGroup));
    return settings.value(QLatin1String(key));
}

quint16 driversSearcherPort(const char* key)
{
    bool ok = false;
    const int value = driversSearcherSetting(key).toInt(&ok);
    return ok && value >= 0 && value <= 65535 ? quint16(value) : quint16(DriversSearcher515::DefaultDiscoveryPort);
}

// The checksum of a discovery packet: CRC-32 over the packet with its first four bytes zero.
quint32 driversSearcherChecksum(QByteArray packet)
{
    LinkFrame::put<quint32>(packet, 0, 0);
    return Crypt::crc32c(packet);
}

} // namespace

DriversSearcher515::DriversSearcher515(QObject* parent)
    : DriversSearcher(parent)
{
}

QList<QHostAddress> DriversSearcher515::configuredTargets()
{
    QList<QHostAddress> targets;
    for (const QString& text : driversSearcherSetting("targets").toStringList()) {
        const QHostAddress address(text.trimmed());
        if (!address.isNull())
            targets.append(address);
    }
    return targets;
}

quint16 DriversSearcher515::discoveryPort()
{
    const quint16 port = driversSearcherPort("port");
    return port == 0 ? quint16(DefaultDiscoveryPort) : port;
}

quint16 DriversSearcher515::localPort()
{
    return driversSearcherPort("localPort");
}

QByteArray DriversSearcher515::controllerRequest(brandId_e brand)
{
    QByteArray packet(ControllerRequestSize, '\0');
    LinkFrame::put<quint16>(packet, 4, DiscoveryPacketType);
    LinkFrame::put<quint16>(packet, 10, ControllerRequestSize);
    packet[12] = char(brand);
    LinkFrame::put<quint32>(packet, 0, driversSearcherChecksum(packet));
    return packet;
}

QByteArray DriversSearcher515::panelRequest()
{
    QByteArray packet(PanelRequestSize, '\0');
    LinkFrame::put<quint16>(packet, 2, PanelRequestSize);
    return packet;
}

bool DriversSearcher515::parseControllerReply(const QByteArray& datagram, DriverInfo& info, QString* problem)
{
    if (problem)
        problem->clear();
    if (datagram.size() != ControllerReplySize || LinkFrame::get<quint16>(datagram, 4) != DiscoveryPacketType)
        return false;
    if (LinkFrame::get<quint32>(datagram, 0) != driversSearcherChecksum(datagram)) {
        if (problem)
            *problem = tr("Wrong CRC");
        return false;
    }
    if (LinkFrame::get<quint16>(datagram, 10) != ControllerReplySize) {
        if (problem)
            *problem = tr("Inconsistent packet length");
        return false;
    }
    wiz_NetInfo_t net;
    std::memcpy(&net, datagram.constData() + 29, sizeof(net));
    info.setAddress(static_cast<const quint8*>(net.ip));
    info.setIp(net.ip);
    info.setMask(net.sn);
    info.setGateway(net.gw);
    info.setMac(net.mac);
    info.setName(QString::fromLatin1(LinkFrame::textAt(datagram, 13, 16)));
    info.setDNS(net.dns);
    info.setUseDHCP(net.dhcp == 2);
    info.setSerialNumber(LinkFrame::get<quint32>(datagram, 372));
    // A reply naming a device type or brand this program does not know is no controller it can serve.
    const int type = LinkFrame::byteAt(datagram, 12);
    const int brand = LinkFrame::get<quint16>(datagram, 100);
    if (!isDeviceType(type) || !isBrandId(brand))
        return false;
    info.setDeviceType(device_type_e(type));
    info.setBrandId(brandId_e(brand));
    return true;
}

bool DriversSearcher515::parsePanelReply(const QByteArray& datagram, DriverInfo& info)
{
    if (datagram.size() != PanelReplySize)
        return false;
    Nv268::msgDiscoveryResponse panel;
    std::memcpy(&panel, datagram.constData(), sizeof(panel));
    info.setName(panel.getDeviceName());
    if (!isDeviceType(panel.deviceType))
        return false;
    info.setDeviceType(device_type_e(panel.deviceType));
    info.setAddress(static_cast<const quint8*>(panel.netInfo.ip));
    info.setIp(panel.netInfo.ip);
    info.setMask(panel.netInfo.sn);
    info.setGateway(panel.netInfo.gw);
    info.setMac(panel.netInfo.mac);
    info.setSerialNumber(Crypt::serialFromString(QString::fromLatin1(panel.sn, int(qstrnlen(panel.sn, sizeof(panel.sn))))));
    return true;
}

void DriversSearcher515::clearFound()
{
    m_drivers.clear();
}

void DriversSearcher515::searchDrivers()
{
    emit searchingStarted();
    clearFound();
    const int port = discoveryPort();
    QByteArray request = controllerRequest(BRAND_NOLVEX);
    sendUDPmessage(request.data(), request.size(), port);
    request = controllerRequest(BRAND_YK);
    sendUDPmessage(request.data(), request.size(), port);
    request = panelRequest();
    sendUDPmessage(request.data(), request.size(), port);
}

void DriversSearcher515::searchDrivers(brandId_e brandId)
{
    clearFound();
    QByteArray request = controllerRequest(brandId);
    sendUDPmessage(request.data(), request.size(), discoveryPort());
}

void DriversSearcher515::sendUDPmessage(char* msg, int size, int port)
{
    if (m_socket->state() != QAbstractSocket::BoundState) {
        if (!m_socket->bind(QHostAddress::AnyIPv4, localPort(), QUdpSocket::ShareAddress))
            m_socket->bind(QHostAddress::AnyIPv4, 0, QUdpSocket::ShareAddress);
        emit sendText(tr("Bind socket"));
    }
    m_timer->start();

    QList<QHostAddress> targets = configuredTargets();
    if (targets.isEmpty()) {
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry& entry : interface.addressEntries())
                if (!entry.broadcast().isNull())
                    targets.append(entry.broadcast());
        targets.append(QHostAddress::Broadcast);
    }
    for (const QHostAddress& target : targets) {
        const qint64 written = m_socket->writeDatagram(msg, size, target, quint16(port));
        if (written == size) {
            emit sendText(tr("Sending message"));
        } else {
            emit sendText(tr("Error sending message"));
            emit sendText(m_socket->errorString());
        }
    }
}

void DriversSearcher515::readPendingDatagrams()
{
    while (m_socket->hasPendingDatagrams()) {
        emit sendText(tr("Datagram arrived"));
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QByteArray data = datagram.data();
        DriverInfo info;
        bool panel = false;
        if (data.size() == ControllerReplySize) {
            if (LinkFrame::get<quint16>(data, 4) != DiscoveryPacketType)
                continue;
            if (datagram.senderPort() != discoveryPort()) {
                emit sendText(tr("Unknown UDP port: %1").arg(datagram.senderPort()));
                continue;
            }
            QString problem;
            if (!parseControllerReply(data, info, &problem)) {
                if (!problem.isEmpty())
                    emit sendText(problem);
                continue;
            }
        } else if (data.size() == PanelReplySize) {
            parsePanelReply(data, info);
            panel = true;
        } else {
            continue;
        }
        if (m_drivers.contains(info))
            continue;
        m_drivers.append(info);
        emit driverFound(info);
        emit sendText(panel ? tr("Touch panel found") : tr("Driver found"));
    }
}
