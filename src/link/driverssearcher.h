#pragma once

#include "model/hardware/driverinfo.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

// Base of the network search: the found list, the UDP socket and the timer that ends a
// search. Subclasses send the query and turn the replies into records.
class DriversSearcher : public QObject
{
    Q_OBJECT

public:
    enum DriverType { NV515 = 0, NV517 = 1, NV296 = 2, NV268 = 3, All = 4 };
    Q_ENUM(DriverType)

    static const int SearchTimeoutMs = 2000;

    explicit DriversSearcher(QObject* parent = nullptr);
    ~DriversSearcher() override;

    virtual int getDriversCount() const;
    virtual DriverInfo getDriverAt(int index);

public slots:
    virtual void searchDrivers() = 0;
    virtual void searchDrivers(brandId_e brandId) = 0;

protected slots:
    virtual void readPendingDatagrams() = 0;
    virtual void closeSocket();

signals:
    void driverFound(DriverInfo info);
    void searchingStarted();
    void searchingDone();
    void sendText(QString s);

protected:
    QList<DriverInfo> m_drivers;
    QUdpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
};
