#pragma once

// The RDM responders behind an emulated controller's DMX lines, and the controller's side
// of the RDM tunnel ('=') and of discovery (':', '9', ';', '<'). Responses are built here
// from the E1.20 layout, independently of the program's own encoder.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

class EmulatedRdm
{
public:
    struct Sensor
    {
        quint8 type = 0; // temperature
        quint8 unit = 1;
        quint8 prefix = 0;
        qint16 rangeMin = 0;
        qint16 rangeMax = 100;
        qint16 normalMin = 0;
        qint16 normalMax = 100;
        quint8 recordedSupport = 0;
        QByteArray description = "Sensor";
        qint16 present = 0;
        qint16 lowest = 0;
        qint16 highest = 0;
        qint16 recorded = 0;
    };

    struct Personality
    {
        quint16 footprint = 1;
        QByteArray description;
    };

    struct Responder
    {
        quint64 uid = 0; // manufacturer ID << 32 | device ID
        QByteArray label;
        QByteArray manufacturer = "Nolvex";
        QByteArray model = "Emulated fixture";
        QByteArray softwareVersion = "1.0.0";
        QByteArray bootVersion = "boot 1";
        quint16 protocolVersion = 0x0100;
        quint16 modelId = 1;
        quint16 category = 0x0101;
        quint32 softwareVersionId = 1;
        QList<Personality> personalities = {{4, "4 channels"}, {8, "8 channels"}};
        quint8 currentPersonality = 1;
        quint16 startAddress = 1;
        quint16 subDevices = 0;
        QList<Sensor> sensors;
        QList<quint16> parameters = {0x0060, 0x0082, 0x00E0, 0x00F0};
        QMap<quint16, QByteArray> parameterDescriptions; // for manufacturer-specific ids
        quint8 identify = 0;
        int factoryDefaults = 0;
        QMap<quint16, QByteArray> rawAnswers; // ACK data a GET of that parameter gets as it is
    };

    // One request the tunnel carried, decoded.
    struct Request
    {
        int line = 0;
        quint64 uid = 0;
        quint16 subDevice = 0;
        quint8 commandClass = 0;
        quint16 pid = 0;
        QByteArray data;
    };

    QMap<int, QList<Responder>> lines;
    // '9' answers "not finished" this many times per discovery; -1: never finishes.
    int unfinishedPolls = 0;
    // The UID count ';' reports instead of the real one (-1: the real one).
    int claimedCount = -1;
    QList<Request> requests;

    // The reply frame to a tunnel or discovery command; empty for another code.
    QByteArray answer(const QByteArray& frame);

    // Ways a fault switch spoils the E1.20 answer inside a tunnel reply.
    enum Spoil { SpoilNack, SpoilAckTimer, SpoilChecksum, SpoilPid, SpoilClass, SpoilPdl };
    static QByteArray spoil(const QByteArray& tunnelReply, Spoil how, int param);

    static QByteArray responseFrame(const QByteArray& request, quint64 source, quint8 responseType,
                                    const QByteArray& data);

private:
    QByteArray tunnel(const QByteArray& frame);
    // The E1.20 answer of one responder: the response type and its data.
    QPair<quint8, QByteArray> respond(Responder& responder, quint16 subDevice, quint8 commandClass, quint16 pid,
                                      const QByteArray& data);
    int m_pollsLeft = 0;
};
