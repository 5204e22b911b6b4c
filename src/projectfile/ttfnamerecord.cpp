#include "projectfile/ttfnamerecord.h"

QDataStream& operator>>(QDataStream& stream, TtfNameRecord& record)
{
    return stream >> record.platform_id >> record.encoding_id >> record.language_id >> record.name_id >>
           record.len_str >> record.ofs_str;
}

QDataStream& operator<<(QDataStream& stream, TtfNameRecord& record)
{
    return stream << record.platform_id << record.encoding_id << record.language_id << record.name_id
                  << record.len_str << record.ofs_str;
}

QDebug operator<<(QDebug debug, TtfNameRecord& record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "TtfNameRecord(platform_id " << record.platform_id << ", encoding_id " << record.encoding_id
                    << ", language_id " << record.language_id << ", name_id " << record.name_id << ", len_str "
                    << record.len_str << ", ofs_str " << record.ofs_str << ')';
    return debug;
}
