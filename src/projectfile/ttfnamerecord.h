#pragma once

#include <QDataStream>
#include <QDebug>

// One record of the "name" table of a TrueType or OpenType font.
struct TtfNameRecord
{
    quint16 platform_id = 0;
    quint16 encoding_id = 0;
    quint16 language_id = 0;
    quint16 name_id = 0;
    quint16 len_str = 0; // length of the string in bytes
    quint16 ofs_str = 0; // offset of the string from the start of the string storage

    static constexpr int Size = 12;
};

QDataStream& operator>>(QDataStream& stream, TtfNameRecord& record);
QDataStream& operator<<(QDataStream& stream, TtfNameRecord& record);
QDebug operator<<(QDebug debug, TtfNameRecord& record);
