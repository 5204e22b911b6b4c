#include "legacy/nv862_event.h"

Nv862_Event::Records Nv862_Event::delayActions() const
{
    Records found;
    for (EvAssocsType* record : m_records) {
        if (record->kind() == 5)
            found.append(record);
    }
    return found;
}

QString Nv862_Event::actionTypeString(const EvAssocsType* record)
{
    static const char* const labels[] = {"Scene %1", "Program %1", "Control %1", "State %1",
                                         "Save %1",  "Delay %1",   "Sequence %1", "Mask %1",
                                         "Dmx %1",   "Panel %1",   "Associated scene %1"};
    const int kind = record->kind();
    if (kind >= int(sizeof(labels) / sizeof(labels[0])))
        return QStringLiteral("Unknown action");
    return QString::fromLatin1(labels[kind]).arg(record->parameter());
}
