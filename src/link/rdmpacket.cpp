#include "link/rdmpacket.h"

#include "link/rdm.h"

RdmPacket::RdmPacket(const RdmUid& uid, quint16 subDevice, quint8 cmd, quint8 port, quint16 pid, const QByteArray& data)
    : m_uid(uid)
    , m_subDevice(subDevice)
    , m_cmd(cmd)
    , m_port(port)
    , m_pid(pid)
    , m_data(data)
{
}

quint16 RdmPacket::checksum(const char* bytes, int size)
{
    quint16 sum = 0;
    for (int i = 0; i < size; ++i)
        sum = quint16(sum + quint8(bytes[i]));
    return sum;
}

QByteArray RdmPacket::packet() const
{
    if (m_data.size() > MaxData)
        return QByteArray();
    QByteArray frame;
    frame.reserve(HeaderSize + m_data.size() + 2);
    frame.append(char(0xCC));
    frame.append(char(0x01));
    frame.append(char(0)); // message length, set below
    frame.append(m_uid.toByteArray());
    frame.append(QByteArray(6, '\0')); // source UID
    frame.append(char(0));             // transaction number
    frame.append(char(m_port));
    frame.append(char(0)); // message count
    frame.append(char(m_subDevice >> 8));
    frame.append(char(m_subDevice & 0xFF));
    frame.append(char(m_cmd));
    frame.append(char(m_pid >> 8));
    frame.append(char(m_pid & 0xFF));
    frame.append(char(m_data.size() & 0xFF));
    frame.append(m_data);
    frame[2] = char(frame.size());
    const quint16 sum = checksum(frame.constData(), frame.size());
    frame.append(char(sum >> 8));
    frame.append(char(sum & 0xFF));
    return frame;
}

bool RdmPacket::readResponse(const QByteArray& frame, QByteArray* data) const
{
    if (frame.size() < HeaderSize + 2)
        return false;
    const auto byte = [&frame](int i) { return quint8(frame.at(i)); };
    if (byte(0) != 0xCC || byte(1) != 0x01)
        return false;
    const int length = byte(2);
    const int pdl = byte(23);
    if (pdl > MaxPdl || length != HeaderSize + pdl || length + 2 > frame.size())
        return false;
    const quint16 sum = quint16((byte(length) << 8) | byte(length + 1));
    if (sum != checksum(frame.constData(), length))
        return false;
    if (RdmUid::fromBytes(frame.constData() + 9) != m_uid)
        return false;
    const quint8 type = byte(16);
    if (type != Rdm::ACK && type != Rdm::ACK_OVERFLOW)
        return false;
    if (byte(20) != quint8(m_cmd + 1))
        return false;
    if (quint16((byte(21) << 8) | byte(22)) != m_pid)
        return false;
    if (data)
        *data = frame.mid(HeaderSize, pdl);
    return true;
}
