#include "model/hardware/driverinfo.h"

#include "model/hardware/nvserialnumber.h"
#include "model/projectmanager.h"

DriverInfo::DriverInfo(QObject* parent)
    : QObject(parent)
{
}

// A copy is a value of its own: a parent would delete a copy held in a list.
DriverInfo::DriverInfo(const DriverInfo& other)
    : QObject(nullptr)
{
    *this = other;
}

DriverInfo& DriverInfo::operator=(const DriverInfo& other)
{
    m_address = other.m_address;
    m_ip = other.m_ip;
    m_mask = other.m_mask;
    m_gateway = other.m_gateway;
    m_mac = other.m_mac;
    m_name = other.m_name;
    m_dns = other.m_dns;
    m_useDHCP = other.m_useDHCP;
    m_driverNumber = other.m_driverNumber;
    m_serialNumber = other.m_serialNumber;
    m_remotePorts = other.m_remotePorts;
    m_deviceType = other.m_deviceType;
    m_brand = other.m_brand;
    return *this;
}

bool DriverInfo::operator==(const DriverInfo& other) const
{
    return m_ip == other.m_ip && m_mask == other.m_mask && m_gateway == other.m_gateway && m_mac == other.m_mac
        && m_name == other.m_name && m_dns == other.m_dns && m_useDHCP == other.m_useDHCP
        && m_remotePorts == other.m_remotePorts;
}

bool DriverInfo::compareAddresses(const DriverInfo& other) const
{
    return m_ip == other.m_ip && m_remotePorts == other.m_remotePorts;
}

QString DriverInfo::getSerialNumberStr() const
{
    return NvSerialNumber::packedToString(m_serialNumber);
}

QString DriverInfo::deviceTypeString() const
{
    return ProjectManager::driverString(m_deviceType, m_brand);
}

QString DriverInfo::toolTipText() const
{
    QStringList lines;
    lines << tr("Device type: ") + deviceTypeString();
    lines << tr("Serial number: ") + getSerialNumberStr();
    lines << tr("Address: ") + m_address;
    for (int i = 0; i < m_remotePorts.size(); ++i)
        lines << tr("Port %1: ").arg(i + 1) + QString::number(m_remotePorts.at(i));
    lines << tr("Mask: ") + m_mask.toString();
    lines << tr("Gateway: ") + m_gateway.toString();
    lines << tr("MAC: ") + m_mac;
    return lines.join(QLatin1Char('\n'));
}

QHostAddress DriverInfo::hostFromBytes(const uint8_t* bytes)
{
    return QHostAddress(QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]));
}

void DriverInfo::setIp(uint8_t* ip)
{
    m_ip = hostFromBytes(ip);
}

void DriverInfo::setMask(uint8_t* mask)
{
    m_mask = hostFromBytes(mask);
}

void DriverInfo::setGateway(uint8_t* gateway)
{
    m_gateway = hostFromBytes(gateway);
}

void DriverInfo::setDNS(uint8_t* dns)
{
    m_dns = hostFromBytes(dns);
}

void DriverInfo::setMac(uint8_t* mac)
{
    QStringList pairs;
    for (int i = 0; i < 6; ++i)
        pairs << QStringLiteral("%1").arg(mac[i], 2, 16, QLatin1Char('0')).toUpper();
    m_mac = pairs.join(QLatin1Char(':'));
}

void DriverInfo::setAddress(QString newAddress)
{
    if (newAddress == m_address)
        return;
    m_address = newAddress;
    emit addressChanged(m_address);
}

void DriverInfo::setAddress(QHostAddress address)
{
    setAddress(address.toString());
}

void DriverInfo::setAddress(const quint8* address)
{
    setAddress(QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]));
}
