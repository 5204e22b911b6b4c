#pragma once

#include "link/driverssearcher.h"

#include <QHostAddress>
#include <QList>

// Finds controllers and touch panels with UDP requests and turns each new, valid reply
// into a DriverInfo. Where the requests go is a setting (group "Discovery"): "targets",
// a list of addresses (empty: every interface's broadcast address and 255.255.255.255),
// "port", the devices' discovery port (default 50002; replies must come from it), and
// "localPort", the port the search listens on (default 50002, 0 for any free port).
class DriversSearcher515 : public DriversSearcher
{
    Q_OBJECT

public:
    enum { ControllerRequestSize = 13, ControllerReplySize = 564, PanelRequestSize = 4, PanelReplySize = 72,
           DiscoveryPacketType = 4, DefaultDiscoveryPort = 50002 };

    explicit DriversSearcher515(QObject* parent = nullptr);

    static const char* const SettingsGroup;
    static QList<QHostAddress> configuredTargets();
    static quint16 discoveryPort();
    static quint16 localPort();

    // The 13-byte controller request for one brand, checksum filled.
    static QByteArray controllerRequest(brandId_e brand);
    static QByteArray panelRequest();
    // The record of a controller or panel reply; false for anything that is not one.
    // `problem` receives the text reported for a dropped reply (empty when silently ignored).
    static bool parseControllerReply(const QByteArray& datagram, DriverInfo& info, QString* problem = nullptr);
    static bool parsePanelReply(const QByteArray& datagram, DriverInfo& info);

public slots:
    void searchDrivers() override;
    void searchDrivers(brandId_e brandId) override;

protected slots:
    void readPendingDatagrams() override;
    void sendUDPmessage(char* msg, int size, int port);

private:
    void clearFound();
};
