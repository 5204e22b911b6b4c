#pragma once

#include "link/nvdatastream.h"

#include <QByteArray>
#include <QDebug>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The touch panel's message protocol. A request is a msgHeader and its payload, a reply a
// msgResponseHeader and its payload; payloads are records below in NvDataStream form,
// enciphered with CommunicationSecurity where the protocol says so.
namespace Nv268 {

// Request codes (program to panel).
enum RequestCode : quint8 {
    ReqLogin = 0x02,
    ReqSendConfig = 0x03,
    ReqConfigList = 0x05,
    ReqUpdateChunk = 0x08,
    ReqInitSendConfig = 0x0B,
    ReqApplicationVersion = 0x0C,
    ReqGetDisplay = 0x0D,
    ReqSetDisplay = 0x0E,
    ReqGetNetwork = 0x0F,
    ReqSetNetwork = 0x10,
    ReqGetName = 0x11,
    ReqSetName = 0x12,
    ReqSerialNumber = 0x13,
    ReqChangePassword = 0x14,
    ReqSystemVersion = 0x15,
    ReqClearConfigs = 0x16,
    ReqDownloadConfig = 0x17
};

// Reply codes (panel to program).
enum ReplyCode : quint8 {
    RspLoginOk = 0x01,
    RspConfigList = 0x05,
    RspPasswordChanged = 0x14,
    RspWrongDeviceType = 0x15,
    RspBadLogin = 0x17,
    RspApplicationVersion = 0x30,
    RspUpdateChunk = 0x31,
    RspDisplay = 0x32,
    RspDisplaySet = 0x33,
    RspNetwork = 0x34,
    RspNetworkSet = 0x35,
    RspName = 0x36,
    RspNameSet = 0x37,
    RspSerialNumber = 0x38,
    RspSystemVersion = 0x3A,
    RspConfigsCleared = 0x3B
};

const qint8 ResponseKind = 9;
const int HeaderSize = 5;
const int ResponseHeaderSize = 6;

struct msgHeader
{
    qint8 code = 0;
    qint32 length = 0;
};

struct msgResponseHeader
{
    qint8 kind = ResponseKind;
    qint32 length = 0;
    qint8 code = 0;
};

struct msgLoginData
{
    qint8 reserved = 0;
    QString userName; // 16-byte field
    QString password; // 32-byte field
};

struct msgPassword
{
    QString userName;
    QString spare;
    QString newPassword;
};

struct msgDisplaySettings
{
    qint32 brightness = 0;
    bool screenSaverEnabled = false;
    qint32 interval = 0;
    qint32 screenSaverBrightness = 0;
    QString language;
};

struct msgNetwork
{
    QByteArray mac; // the MAC address as text
    QHostAddress ip;
    QHostAddress mask;
    QHostAddress gateway;
    QHostAddress dns;
    bool dhcp = false;
};

struct msgConfigInfo
{
    QString configType;
    QString serialNumber;
};

struct msgFileDetails
{
    qint32 fileTotalSize = 0;
    qint32 partDataSize = 0;
    qint8 flag = 0;
    QString fileName;
};

struct msgFileData : msgFileDetails
{
    QByteArray data; // partDataSize bytes on the wire
};

struct msgSendConfigData
{
    qint32 dataSize = 0;
    QString name; // 255-byte field
    qint32 number = 0;
    QByteArray data; // dataSize bytes on the wire
};

struct msgInitSendConfigData
{
    QByteArray configName;
    qint32 controllerSerial = 0;
    QByteArray deviceKind;
    QByteArray configHash;
    qint32 configIndex = 0;
};

struct msgConfigsListData
{
    qint32 numberOfConfigs = 0;
    QStringList configs;
};

struct msgConfigFilesListData
{
    QString name; // 8-byte field
    qint32 count = 0;
    QStringList files; // 255-byte fields
};

struct UpdateFileHeader
{
    static const char Token[21]; // 20 characters in front of the versions
    QString systemVersion;
    QString applicationVersion;
};

const char UpdateFileName[] = "Nv268.upg";

// Encodes a payload the way every message is built.
template <typename T>
QByteArray encode(const T& value)
{
    QByteArray bytes;
    NvDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Decodes a payload; false when the bytes do not hold a whole record.
template <typename T>
bool decode(const QByteArray& bytes, T& value)
{
    NvDataStream stream(bytes);
    stream >> value;
    return stream.status() == QDataStream::Ok;
}

// A request: the 5-byte header with the payload's length, then the payload.
QByteArray frameRequest(quint8 code, const QByteArray& payload = QByteArray());
// A reply: the 6-byte header (kind 9) with the payload's length, then the payload.
QByteArray frameReply(quint8 code, const QByteArray& payload = QByteArray());

// A counted list (uint32 count, then the elements) read without trusting the count:
// nothing is reserved up front, and a list that cannot be read whole comes back empty.
template <typename T>
QDataStream& readCountedList(QDataStream& stream, QList<T>& list)
{
    list.clear();
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        T item;
        stream >> item;
        if (stream.status() == QDataStream::Ok)
            list.append(item);
    }
    if (stream.status() != QDataStream::Ok)
        list.clear();
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgHeader& value);
QDataStream& operator>>(QDataStream& stream, msgHeader& value);
QDataStream& operator<<(QDataStream& stream, const msgResponseHeader& value);
QDataStream& operator>>(QDataStream& stream, msgResponseHeader& value);
QDataStream& operator<<(QDataStream& stream, const msgLoginData& value);
QDataStream& operator>>(QDataStream& stream, msgLoginData& value);
QDataStream& operator<<(QDataStream& stream, const msgPassword& value);
QDataStream& operator>>(QDataStream& stream, msgPassword& value);
QDataStream& operator<<(QDataStream& stream, const msgDisplaySettings& value);
QDataStream& operator>>(QDataStream& stream, msgDisplaySettings& value);
QDataStream& operator<<(QDataStream& stream, const msgNetwork& value);
QDataStream& operator>>(QDataStream& stream, msgNetwork& value);
QDataStream& operator<<(QDataStream& stream, const msgConfigInfo& value);
QDataStream& operator>>(QDataStream& stream, msgConfigInfo& value);
QDataStream& operator>>(QDataStream& stream, QList<msgConfigInfo>& list);
QDataStream& operator<<(QDataStream& stream, const msgFileDetails& value);
QDataStream& operator>>(QDataStream& stream, msgFileDetails& value);
QDataStream& operator<<(QDataStream& stream, const msgFileData& value);
QDataStream& operator>>(QDataStream& stream, msgFileData& value);
QDataStream& operator<<(QDataStream& stream, const msgSendConfigData& value);
QDataStream& operator>>(QDataStream& stream, msgSendConfigData& value);
QDataStream& operator<<(QDataStream& stream, const msgInitSendConfigData& value);
QDataStream& operator>>(QDataStream& stream, msgInitSendConfigData& value);
QDataStream& operator<<(QDataStream& stream, const msgConfigsListData& value);
QDataStream& operator>>(QDataStream& stream, msgConfigsListData& value);
QDataStream& operator<<(QDataStream& stream, const msgConfigFilesListData& value);
QDataStream& operator>>(QDataStream& stream, msgConfigFilesListData& value);
QDataStream& operator<<(QDataStream& stream, const UpdateFileHeader& value);
QDataStream& operator>>(QDataStream& stream, UpdateFileHeader& value);

QDebug operator<<(QDebug debug, const msgDisplaySettings& value);
QDebug operator<<(QDebug debug, const msgNetwork& value);
QDebug operator<<(QDebug debug, const msgConfigsListData& value);
QDebug operator<<(QDebug debug, const msgConfigInfo& value);
QDebug operator<<(QDebug debug, const msgFileDetails& value);
QDebug operator<<(QDebug debug, const UpdateFileHeader& value);

} // namespace Nv268

Q_DECLARE_METATYPE(Nv268::msgDisplaySettings)
Q_DECLARE_METATYPE(Nv268::msgNetwork)
Q_DECLARE_METATYPE(Nv268::msgConfigInfo)
Q_DECLARE_METATYPE(QList<Nv268::msgConfigInfo>)
