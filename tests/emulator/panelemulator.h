#pragma once

#include "link/nv268.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include "emulatorthread.h"

class PanelEmulatorCore;

// Plays an NV268 touch panel over a real socket on the loopback interface: login, the
// settings queries and commands, the configuration package, update chunks and the
// configuration download, with switches for faults. It runs on a thread of its own, so
// a session may block its thread while it waits for the panel.
class PanelEmulator
{
public:
    enum FaultKind {
        Silence,        // no reply at all
        WrongCode,      // the reply carries code `param` (a refusal for the login)
        WrongKind,      // the reply header's kind is `param` instead of 9
        DropConnection, // `param` bytes of the reply go out, then the connection closes
        DropMidRequest, // the connection closes once `param` bytes of the request are in
        SplitFrames,    // the reply goes in pieces of `param` bytes, 20 ms apart
        CorruptLength,  // the length field claims `param` more bytes than ever come
        Oversized,      // the length field claims about 2 GB
        SlowReply       // the reply comes `param` ms late
    };

    // A fault applies to requests with this code (-1: any), after `skip` matching
    // requests have been answered normally, for `count` requests (-1: for ever).
    struct Fault
    {
        int code = -1;
        FaultKind kind = Silence;
        int param = 0;
        int skip = 0;
        int count = -1;
    };

    PanelEmulator();
    ~PanelEmulator();

    // Listens on 127.0.0.1; port 0 picks a free port.
    bool start(quint16 port = 0);
    void stop();
    quint16 port() const;
    QString address() const { return QStringLiteral("127.0.0.1"); }

    // Identity and accounts ("ADMIN" with the factory password at first).
    void setApplicationVersion(const QString& version);
    void setSystemVersion(const QString& version);
    void setSerialNumber(const QString& serial);
    QString serialNumber() const;
    void setWrongDeviceType(bool wrong);
    void setUser(const QString& name, const QString& password);
    QString password(const QString& name) const;

    // Settings the commands change.
    QString deviceName() const;
    void setDeviceName(const QString& name);
    Nv268::msgDisplaySettings displaySettings() const;
    void setDisplaySettings(const Nv268::msgDisplaySettings& settings);
    Nv268::msgNetwork networkSettings() const;
    void setNetworkSettings(const Nv268::msgNetwork& settings);
    QList<Nv268::msgConfigInfo> configs() const;
    void setConfigs(const QList<Nv268::msgConfigInfo>& configs);
    int clearCount() const;

    // Transfers.
    QList<Nv268::msgSendConfigData> packages() const;
    QList<Nv268::msgFileData> updateChunks() const;
    // The file a configuration download sends back, and what the last request asked for.
    void setDownloadContent(const QByteArray& content);
    QStringList lastDownloadRequest() const;

    void addFault(const Fault& fault);
    void clearFaults();

    // Request codes in the order they came, and the logins seen.
    QList<quint8> receivedCodes() const;
    int receivedCount(quint8 code) const;
    QList<Nv268::msgLoginData> logins() const;
    int connectionCount() const;
    // Connections open now (a session's logoff closes its own).
    int openConnectionCount() const;
    void clearReceived();

private:
    friend class PanelEmulatorCore;
    struct State;
    State* m_state;
    mutable QMutex m_mutex;
    EmulatorThread<PanelEmulatorCore> m_thread{QStringLiteral("Panel emulator")};
};
