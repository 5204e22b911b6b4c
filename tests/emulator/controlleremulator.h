#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include "emulatedrdm.h"
#include "emulatorthread.h"
#include <QVector>

#include <functional>

class ControllerEmulatorCore;

// Plays a controller of the NV515 / NV517 / NV296 family over real sockets on the
// loopback interface: login and command ports, user table and rights, file store,
// reset with a reboot delay, monitoring replies, hub modules, and switches for faults.
// It runs on a thread of its own, so a session may block its thread while waiting.
class ControllerEmulator
{
public:
    enum Model { NV515, NV517, NV296 };

    enum FaultKind {
        Silence,        // no reply at all
        Nack,           // a refusal with the given reason
        DropConnection, // the connection is closed instead of answering
        SplitFrames,    // the reply goes in two writes, `param` ms apart
        CorruptLength,  // the length field claims more bytes than ever come
        BadLength,      // the length field is below the header size
        WrongCode,      // the reply carries another code (`param`, 0x7E when 0)
        Oversized,      // 200 extra bytes, length field to match
        SlowReply,      // the reply comes `param` ms late
        Pieces,         // the reply goes in pieces of `param` bytes, each its own write
        ShortFrame,     // the reply is cut to `param` bytes, length field to match
        CutShort,       // half the reply goes out, then nothing more
        CutShortClose,  // half the reply goes out, then the connection is closed
        ResetConnection, // the connection is reset (RST) instead of answering
        // File blocks ('read file' and 'next block' replies) spoiled as a link may spoil them
        OtherFileSize,  // the block names a file `param` bytes longer (1024 when 0)
        EndsEarly,      // the block carries `param` bytes (< 1024) and so ends the file early
        // RDM ('=' replies): the responder's answer is spoiled
        RdmNack,        // an E1.20 NACK with reason `param`
        RdmAckTimer,    // an ACK_TIMER
        RdmBadChecksum, // a wrong checksum
        RdmOtherPid,    // an answer for another parameter
        RdmOtherClass,  // an answer of another command class
        RdmStatus,      // the tunnel's status byte is `param` (no answer)
        RdmPdlBeyond,   // the data length runs past the frame
        PageOverclaim,  // a '<' page claims `param` UIDs (more than it holds)
        Withheld,       // the reply waits until releaseWithheld(), however long the peer waits
        CloseAfterReply, // the reply goes out, then the connection is closed, as a controller
                         // closes one it takes for idle
        Refuse,          // the request is refused (a NACK with reason `param`) and not carried out
        Unreached        // the request never reaches the controller, as over a link that is down:
                         // not carried out and no answer; the connection is cut (`param` 0) or
                         // stays silent (1)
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

    struct UserRecord
    {
        QString name;
        QByteArray hash; // 16-byte MD5 of the password
        QVector<quint8> zones;
        quint8 rights[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        bool active = false;
    };

    struct Module
    {
        quint32 serial = 0;
        quint16 digitalAddress = 0;
        quint8 analogAddress = 0;
        quint8 type = 1;
        quint8 digitalInputs = 0;
        quint8 analogInputs = 0;
        QByteArray label;
        QByteArray settings = QByteArray(8, '\0');
        bool missing = false;
        bool ignoresWrites = false; // answers address, label and settings writes but keeps its values
        int identifyCount = 0;      // identify messages received (on or off)
    };

    explicit ControllerEmulator(Model model = NV515);
    ~ControllerEmulator();

    // Listens on 127.0.0.1; port 0 picks a free port.
    bool start(quint16 loginPort = 0, quint16 commandPort = 0);
    void stop();
    quint16 loginPort() const;
    quint16 commandPort() const;
    QString address() const { return QStringLiteral("127.0.0.1"); }

    Model model() const;
    int userRecordSize() const;
    int userTableRecords() const;
    QString adminPassword() const; // the default one, from the serial number

    // Identity. The serial number is 16230123 and up, one of its own for each emulator alive.
    void setDeviceType(quint16 type);
    void setBrand(quint16 brand);
    void setSerial(quint32 serial);
    quint32 serial() const;
    // The name it answers the search with and reports (default "Emulated").
    void setName(const QByteArray& name);
    void setFirmwareText(const QByteArray& first, const QByteArray& second = QByteArray("boot 1.0"));
    void setDriverNumber(int number);

    // Users: slot 2 holds "ADMIN" with the default password and every right.
    void setUser(int slot, const QString& name, const QString& password, const QVector<quint8>& rights);
    UserRecord user(int slot) const;
    QByteArray rawUserRecord(int slot) const;
    // An account the login takes that the user table does not list; it has every right.
    void setAccountOutsideTable(const QString& name, const QString& password);
    // How the controller takes a second login while one is open. It knows its client only by
    // the client's address (the login comes on the login port, the commands on others).
    enum SessionMode {
        RefuseSecondLogin, // refused ("Socket occupied") until the open one ends
        OneLoginPerClient  // from the same address it is that one login; a logoff or a reset
                           // on any connection ends it for all of them
    };
    void setSessionMode(SessionMode mode);
    // The login stays open when its connections close, until a logoff or a restart ends it,
    // as on a controller that takes its client's connections for a link that may come back.
    void setKeepsLoginUntilLogoff(bool keeps);
    bool isSessionOpen() const;

    // Files.
    void setFile(const QString& name, const QByteArray& content);
    QByteArray file(const QString& name) const;
    bool hasFile(const QString& name) const;
    QStringList fileNames() const;

    // Settings the administration commands change.
    QByteArray name() const;
    QDateTime dateTimeUtc() const;
    void setDateTime(const QDateTime& utc, qint16 offset1, qint16 offset2);
    QByteArray lastDateTimeFrame() const;
    quint8 rtcByte() const;
    void setRtcByte(quint8 value);
    void setRtcReplies(bool replies);
    QPair<bool, QHostAddress> ntpServer() const;
    void setNtpStatus(quint8 status);
    void setNetConfig(const QByteArray& inUse23, const QByteArray& stored23);
    QByteArray lastNetConfigFrame() const;
    int resetCount() const;
    int formatCount() const;

    // Replies of the monitoring commands: the payload after the header (default: built
    // for the model, all zeros with the counts filled).
    void setPayload(quint8 code, const QByteArray& payload);
    QByteArray lastLiveFrame() const;
    QList<QByteArray> eventFrames() const;

    // Hub.
    void setModules(const QList<Module>& modules);
    QList<Module> modules() const;
    QByteArray hubFirmware() const;
    void setHubFirmware(const QByteArray& firmware);

    // Reset: the connections drop, and for this long new ones are closed at once (0: the
    // controller is back at once). The ports stay listening throughout.
    void setResetDelayMs(int ms);

    // Runs `action` once, on the emulator's thread, right after it next drops its connections:
    // at a restart, or for a DropConnection or CloseAfterReply fault. A test changes there
    // what answers later connections (another serial, a forward that now leads elsewhere).
    void setAfterConnectionsLost(std::function<void()> action);

    // RDM responders behind the DMX lines (0 and, on the NV296, 1).
    void setRdmResponders(int line, const QList<EmulatedRdm::Responder>& responders);
    QList<EmulatedRdm::Responder> rdmResponders(int line) const;
    // '9' reports "not finished" this many times per discovery; -1: never.
    void setRdmUnfinishedPolls(int polls);
    // The UID count ';' reports (-1: the real one).
    void setRdmClaimedCount(int count);
    QList<EmulatedRdm::Request> rdmRequests() const;
    void clearRdmRequests();

    void addFault(const Fault& fault);
    void clearFaults();
    // Adds `fault` once a request of `triggerCode` has been answered, in the same step, so
    // that it applies from the next request on (a login after a reset, say).
    void addFaultAfter(int triggerCode, const Fault& fault);
    // How many replies have been withheld, and sends them all.
    int withheldCount() const;
    void releaseWithheld();

    // Discovery: a UDP socket on 127.0.0.1 (port 0 picks a free port) that answers each
    // 13-byte controller request of its brand with the datagrams set here (default: one
    // good 564-byte reply built from the identity, name and network settings in use) and
    // each 4-byte touch-panel request with the panel datagrams (default: none).
    bool startDiscovery(quint16 port = 0);
    quint16 discoveryPort() const;
    QByteArray discoveryReply() const;
    void setDiscoveryReplies(const QList<QByteArray>& replies);
    void setPanelDiscoveryReplies(const QList<QByteArray>& replies);
    // A touch panel's answer: its name, serial text and network settings (10.1.2.n, mask
    // 255.0.0.0, gateway 10.1.2.254, a mac ending in n).
    static QByteArray panelDiscoveryReply(const QByteArray& name, const QByteArray& serial, quint8 lastIpByte);
    QList<QByteArray> discoveryRequests() const;

    // Every file the controller stored, in the order its transfer completed (name, content);
    // a file written twice appears twice.
    QList<QPair<QString, QByteArray>> writtenFiles() const;
    void clearWrittenFiles();

    // Every complete frame received on the command port, and how many there were of a code.
    QList<QByteArray> received() const;
    QByteArray lastLoginFrame() const;
    // The user name of every login frame, in the order they came.
    QStringList loginNames() const;
    int receivedCount(quint8 code) const;
    // The codes of the command frames refused because no one was logged in, in order.
    QList<quint8> refusedWithoutLogin() const;
    void clearReceived();

private:
    friend class ControllerEmulatorCore;
    struct State;
    State* m_state;
    const int m_serialSlot;
    mutable QMutex m_mutex;
    EmulatorThread<ControllerEmulatorCore> m_thread{QStringLiteral("Controller emulator")};
};
