#include "link/nv268.h"

namespace Nv268 {

const char UpdateFileHeader::Token[21] = "Nv268UpdateHeader0v1";

namespace {

const int nv268UserNameField = 16;
const int nv268PasswordField = 32;
const int nv268ConfigNameField = 255;
const int nv268ListNameField = 8;
const int nv268ListFileField = 255;

} // namespace

QByteArray frameRequest(quint8 code, const QByteArray& payload)
{
    msgHeader header;
    header.code = qint8(code);
    header.length = payload.size();
    return encode(header) + payload;
}

QByteArray frameReply(quint8 code, const QByteArray& payload)
{
    msgResponseHeader header;
    header.kind = ResponseKind;
    header.code = qint8(code);
    header.length = payload.size();
    return encode(header) + payload;
}

QDataStream& operator<<(QDataStream& stream, const msgHeader& value)
{
    return stream << value.code << value.length;
}

QDataStream& operator>>(QDataStream& stream, msgHeader& value)
{
    return stream >> value.code >> value.length;
}

QDataStream& operator<<(QDataStream& stream, const msgResponseHeader& value)
{
    return stream << value.kind << value.length << value.code;
}

QDataStream& operator>>(QDataStream& stream, msgResponseHeader& value)
{
    return stream >> value.kind >> value.length >> value.code;
}

QDataStream& operator<<(QDataStream& stream, const msgLoginData& value)
{
    stream << value.reserved;
    NvDataStream::writeFixed(stream, value.userName, nv268UserNameField);
    NvDataStream::writeFixed(stream, value.password, nv268PasswordField);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgLoginData& value)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream >> value.reserved;
    value.userName = NvDataStream::readTextField(stream, nv268UserNameField);
    value.password = NvDataStream::readTextField(stream, nv268PasswordField);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgPassword& value)
{
    NvDataStream::writeUtf8(stream, value.userName);
    NvDataStream::writeUtf8(stream, value.spare);
    NvDataStream::writeUtf8(stream, value.newPassword);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgPassword& value)
{
    value.userName = NvDataStream::readUtf8(stream);
    value.spare = NvDataStream::readUtf8(stream);
    value.newPassword = NvDataStream::readUtf8(stream);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgDisplaySettings& value)
{
    stream << value.brightness << qint8(value.screenSaverEnabled ? 1 : 0) << value.interval << value.screenSaverBrightness;
    NvDataStream::writeUtf8(stream, value.language);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgDisplaySettings& value)
{
    qint8 enabled = 0;
    stream >> value.brightness >> enabled >> value.interval >> value.screenSaverBrightness;
    value.screenSaverEnabled = enabled != 0;
    value.language = NvDataStream::readUtf8(stream);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgNetwork& value)
{
    return stream << value.mac << value.ip << value.mask << value.gateway << value.dns << qint8(value.dhcp ? 1 : 0);
}

QDataStream& operator>>(QDataStream& stream, msgNetwork& value)
{
    qint8 dhcp = 0;
    stream >> value.mac >> value.ip >> value.mask >> value.gateway >> value.dns >> dhcp;
    value.dhcp = dhcp != 0;
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgConfigInfo& value)
{
    return stream << value.configType << value.serialNumber;
}

QDataStream& operator>>(QDataStream& stream, msgConfigInfo& value)
{
    return stream >> value.configType >> value.serialNumber;
}

QDataStream& operator>>(QDataStream& stream, QList<msgConfigInfo>& list)
{
    return readCountedList(stream, list);
}

QDataStream& operator<<(QDataStream& stream, const msgFileDetails& value)
{
    stream << value.fileTotalSize << value.partDataSize << value.flag;
    NvDataStream::writeUtf8(stream, value.fileName);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgFileDetails& value)
{
    stream >> value.fileTotalSize >> value.partDataSize >> value.flag;
    value.fileName = NvDataStream::readUtf8(stream);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgFileData& value)
{
    stream << static_cast<const msgFileDetails&>(value);
    // Exactly partDataSize bytes, whatever the buffer holds, so the length fields stay true.
    NvDataStream::writeFixed(stream, value.data, value.partDataSize);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgFileData& value)
{
    stream >> static_cast<msgFileDetails&>(value);
    value.data = NvDataStream::readRaw(stream, value.partDataSize);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgSendConfigData& value)
{
    stream << value.dataSize;
    NvDataStream::writeFixed(stream, value.name, nv268ConfigNameField);
    stream << value.number;
    NvDataStream::writeFixed(stream, value.data, value.dataSize);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgSendConfigData& value)
{
    stream >> value.dataSize;
    value.name = NvDataStream::readTextField(stream, nv268ConfigNameField);
    stream >> value.number;
    value.data = NvDataStream::readRaw(stream, value.dataSize);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgInitSendConfigData& value)
{
    return stream << value.configName << value.controllerSerial << value.deviceKind << value.configHash << value.configIndex;
}

QDataStream& operator>>(QDataStream& stream, msgInitSendConfigData& value)
{
    return stream >> value.configName >> value.controllerSerial >> value.deviceKind >> value.configHash >> value.configIndex;
}

QDataStream& operator<<(QDataStream& stream, const msgConfigsListData& value)
{
    stream << value.numberOfConfigs;
    for (const QString& config : value.configs)
        NvDataStream::writeUtf8(stream, config);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgConfigsListData& value)
{
    value.configs.clear();
    stream >> value.numberOfConfigs;
    if (value.numberOfConfigs < 0)
        stream.setStatus(QDataStream::ReadCorruptData);
    for (qint32 i = 0; i < value.numberOfConfigs && stream.status() == QDataStream::Ok; ++i) {
        const QString config = NvDataStream::readUtf8(stream);
        if (stream.status() == QDataStream::Ok)
            value.configs.append(config);
    }
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const msgConfigFilesListData& value)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    NvDataStream::writeFixed(stream, value.name, nv268ListNameField);
    stream << value.count;
    for (const QString& file : value.files)
        NvDataStream::writeFixed(stream, file, nv268ListFileField);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, msgConfigFilesListData& value)
{
    value.files.clear();
    value.name = NvDataStream::readTextField(stream, nv268ListNameField);
    stream >> value.count;
    if (value.count < 0)
        stream.setStatus(QDataStream::ReadCorruptData);
    for (qint32 i = 0; i < value.count && stream.status() == QDataStream::Ok; ++i) {
        const QString file = NvDataStream::readTextField(stream, nv268ListFileField);
        if (stream.status() == QDataStream::Ok)
            value.files.append(file);
    }
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const UpdateFileHeader& value)
{
    stream.writeRawData(UpdateFileHeader::Token, 20);
    NvDataStream::writeUtf8(stream, value.systemVersion);
    NvDataStream::writeUtf8(stream, value.applicationVersion);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, UpdateFileHeader& value)
{
    NvDataStream::readRaw(stream, 20); // not compared
    value.systemVersion = NvDataStream::readUtf8(stream);
    value.applicationVersion = NvDataStream::readUtf8(stream);
    return stream;
}

QDebug operator<<(QDebug debug, const msgDisplaySettings& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "msgDisplaySettings(brightness: " << value.brightness << ", screenSaverEnabled: " << value.screenSaverEnabled
                    << ", interval: " << value.interval << ", screenSaverBrightness: " << value.screenSaverBrightness
                    << ", language: " << value.language << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const msgNetwork& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "msgNetwork(mac: " << value.mac << ", ip: " << value.ip << ", mask: " << value.mask << ", gateway: " << value.gateway
                    << ", dns: " << value.dns << ", dhcp: " << value.dhcp << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const msgConfigsListData& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "msgConfigsListData(numberOfConfigs: " << value.numberOfConfigs << ", configs: " << value.configs << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const msgConfigInfo& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "msgConfigInfo(configType: " << value.configType << ", serialNumber: " << value.serialNumber << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const msgFileDetails& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "msgFileDetails(fileTotalSize: " << value.fileTotalSize << ", partDataSize: " << value.partDataSize
                    << ", flag: " << value.flag << ", fileName: " << value.fileName << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const UpdateFileHeader& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "UpdateFileHeader(systemVersion: " << value.systemVersion << ", applicationVersion: " << value.applicationVersion
                    << ')';
    return debug;
}

} // namespace Nv268
