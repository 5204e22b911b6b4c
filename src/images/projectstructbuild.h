#pragma once

#include "images/projectstruct.h"

#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QtEndian>

#include <optional>

class Driver;
class ProgramStep;
class ProjectConfigElement;

// What a number of the project written to the image belongs to: the element (its kind,
// and its name or else its number) and the field. Named in the problem when the number
// does not fit.
struct ProjectStructField
{
    const char* element;
    QString name;
    int number = -1;
    const char* field;
};

// What one construction of a builder keeps while it runs: the image body, the element
// selections, the steps collected for the program-step image and the running counters
// of action, condition and multizone records. Gone when the constructor returns.
struct ProjectStruct::Build
{
    ProjectStruct* image = nullptr;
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
    // A number of the project into a field of its width: written when it fits (min..max,
    // the field's range by default), else noted and the field left as it is. Never wrapped
    // or clamped.
    bool fits(qint64 value, qint64 min, qint64 max, const ProjectStructField& field)
    {
        if (value >= min && value <= max)
            return true;
        image->noteFieldProblem(field, value, min, max);
        return false;
    }
    // A number that names something of the controller's family (an input, a keyboard, a
    // diode): true when it lies within `range` (first and last; none: any number), else
    // noted, naming the element, the field and what the family has, the numbers counted
    // from `shownFrom` as the element's editor shows them.
    bool ofFamily(qint64 value, const std::optional<QPair<int, int>>& range, const ProjectStructField& field,
                  const QString& kind, int shownFrom = 0)
    {
        if (!range || (value >= range->first && value <= range->second))
            return true;
        image->noteFamilyProblem(field, value, *range, kind, shownFrom);
        return false;
    }
    void putU8(int offset, qint64 v, const ProjectStructField& field, qint64 max = 0xFF)
    {
        if (fits(v, 0, max, field))
            putU8(offset, quint8(v));
    }
    void putU16(int offset, qint64 v, const ProjectStructField& field, qint64 max = 0xFFFF)
    {
        if (fits(v, 0, max, field))
            putU16(offset, quint16(v));
    }
    void putU32(int offset, qint64 v, const ProjectStructField& field)
    {
        if (fits(v, 0, 0xFFFFFFFFll, field))
            putU32(offset, quint32(v));
    }

    // An event reference: first action record, number of action records, a 32-bit 0.
    void putEventRef(int offset, QPair<int, int> ref)
    {
        putU16(offset, quint16(ref.first));
        putU16(offset + 2, quint16(ref.second));
        putU32(offset + 4, 0);
    }
};
