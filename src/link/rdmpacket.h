#pragma once

#include "link/rdmuid.h"

#include <QByteArray>

// One E1.20 request and its frame; also judges whether a frame answers it.
class RdmPacket
{
public:
    // The most parameter data the controller's tunnel carries in one frame.
    enum { MaxData = 229, MaxPdl = 231, HeaderSize = 24 };

    RdmPacket(const RdmUid& uid, quint16 subDevice, quint8 cmd, quint8 port, quint16 pid, const QByteArray& data);

    RdmUid deviceUid() const { return m_uid; }
    quint16 subDevice() const { return m_subDevice; }
    quint8 cmd() const { return m_cmd; }
    quint8 port() const { return m_port; }
    quint16 pid() const { return m_pid; }
    QByteArray data() const { return m_data; }

    // The request frame, checksum last; empty when the data is longer than the tunnel carries.
    QByteArray packet() const;

    // Whether `frame` (the bytes received, possibly with a tail) is a well-formed response
    // to this request: length within the bytes, checksum, source UID, command class and
    // parameter id, and an ACK or ACK_OVERFLOW. On true `data` gets its parameter data.
    bool readResponse(const QByteArray& frame, QByteArray* data) const;

    // The 16-bit sum of the bytes.
    static quint16 checksum(const char* bytes, int size);

private:
    RdmUid m_uid;
    quint16 m_subDevice;
    quint8 m_cmd;
    quint8 m_port;
    quint16 m_pid;
    QByteArray m_data;
};
