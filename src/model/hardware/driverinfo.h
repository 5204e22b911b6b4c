#pragma once

#include "core/devicetypes.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

// One controller or touch panel as the connection front-end knows it. A QObject used as
// a value: copied, assigned and compared, carried in lists and queued signals.
class DriverInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)

public:
    explicit DriverInfo(QObject* parent = nullptr);
    DriverInfo(const DriverInfo& other);
    DriverInfo& operator=(const DriverInfo& other);

    bool operator==(const DriverInfo& other) const;
    bool operator!=(const DriverInfo& other) const { return !(*this == other); }
    bool compareAddresses(const DriverInfo& other) const;

    QString address() const { return m_address; }
    QHostAddress getIp() const { return m_ip; }
    QHostAddress getMask() const { return m_mask; }
    QHostAddress getGateway() const { return m_gateway; }
    QHostAddress getDNS() const { return m_dns; }
    QString getMac() const { return m_mac; }
    QString getName() const { return m_name; }
    bool getUseDHCP() const { return m_useDHCP; }
    int getDriverNumber() const { return m_driverNumber; }
    quint32 getSerialNumber() const { return m_serialNumber; }
    QList<int> getRemotePorts() const { return m_remotePorts; }
    brandId_e getBrandId() const { return m_brand; }
    device_type_e getDeviceType() const { return m_deviceType; }

    void setBrandId(const brandId_e& brand) { m_brand = brand; }
    void setDeviceType(const device_type_e& type) { m_deviceType = type; }

    QString getSerialNumberStr() const;
    QString deviceTypeString() const;
    QString toolTipText() const;

public slots:
    void setIp(QHostAddress ip) { m_ip = ip; }
    void setMask(QHostAddress mask) { m_mask = mask; }
    void setGateway(QHostAddress gateway) { m_gateway = gateway; }
    void setDNS(QHostAddress dns) { m_dns = dns; }
    void setMac(QString mac) { m_mac = mac; }
    void setName(QString name) { m_name = name; }
    void setUseDHCP(bool useDHCP) { m_useDHCP = useDHCP; }
    void setDriverNumber(int driverNumber) { m_driverNumber = driverNumber; }
    void setSerialNumber(uint32_t serialNumber) { m_serialNumber = serialNumber; }
    void setRemotePorts(QList<int> remotePorts) { m_remotePorts = remotePorts; }

    // Four bytes in network order, first byte leftmost.
    void setIp(uint8_t* ip);
    void setMask(uint8_t* mask);
    void setGateway(uint8_t* gateway);
    void setDNS(uint8_t* dns);
    void setMac(uint8_t* mac);

    void setAddress(QString newAddress);
    void setAddress(QHostAddress address);
    void setAddress(const quint8* address);

signals:
    void addressChanged(QString address);

private:
    static QHostAddress hostFromBytes(const uint8_t* bytes);

    QString m_address;
    brandId_e m_brand = BRAND_NOLVEX;
    QHostAddress m_ip;
    QHostAddress m_mask;
    QHostAddress m_gateway;
    QString m_mac = QLatin1String("");
    QHostAddress m_dns;
    bool m_useDHCP = false;
    QString m_name;
    int m_driverNumber = 0;
    quint32 m_serialNumber = 0;
    QList<int> m_remotePorts;
    device_type_e m_deviceType = DEVICE_NV515;
};
Q_DECLARE_METATYPE(DriverInfo)
