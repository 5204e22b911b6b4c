#pragma once

#include "legacy/nv862_image.h"

#include <QList>
#include <QString>

// One legacy event: its number and the association records that name it, in table order.
class Nv862_Event
{
public:
    using Records = QList<EvAssocsType*>;

    explicit Nv862_Event(int index)
        : m_index(index)
    {
    }

    int getIndex() const { return m_index; }
    int actionCount() const { return m_records.size(); }
    Records::const_iterator begin() const { return m_records.cbegin(); }
    Records::const_iterator end() const { return m_records.cend(); }
    void addAction(EvAssocsType* record) { m_records.append(record); }

    // The records that start or stop a delay.
    Records delayActions() const;

    static QString actionTypeString(const EvAssocsType* record);

private:
    int m_index;
    Records m_records;
};
