#pragma once

#include "images/projectstruct.h"

#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QtEndian>

class Driver;
class ProgramStep;
class ProjectConfigElement;

// What one construction of a builder keeps while it runs: the image body, the element
// selections, the steps collected for the program-step image and the running counters
// of action, condition and multizone records. Gone when the constructor returns.
struct ProjectStruct::Build
{
    QByteArray body;
    uchar* data = nullptr;
    QSharedPointer<Driver> workDriver;
    QSharedPointer<Driver> masterDriver;
    // The scenes and programs that get records, in record order.
    QList<QSharedPointer<ProjectScene>> scenes;
    QList<QSharedPointer<ProjectProgram>> programs;
    QList<QSharedPointer<ProgramStep>> steps;
    int actionCounter = -1;
    int conditionCounter = -1;
    int multizoneCounter = -1;

    uchar* at(int offset) { return data + offset; }
    void putU8(int offset, quint8 v) { data[offset] = v; }
    void putU16(int offset, quint16 v) { qToLittleEndian<quint16>(v, data + offset); }
    void putU32(int offset, quint32 v) { qToLittleEndian<quint32>(v, data + offset); }
    void putU64(int offset, quint64 v) { qToLittleEndian<quint64>(v, data + offset); }
    // An event reference: first action record, number of action records, a 32-bit 0.
    void putEventRef(int offset, QPair<int, int> ref)
    {
        putU16(offset, quint16(ref.first));
        putU16(offset + 2, quint16(ref.second));
        putU32(offset + 4, 0);
    }
};
