/*
 * Plays a program as a timeline element. For channel output, programTime() maps the show time to a
 * program time, which is clamped to the range of a QTime and handed to the program. Before that,
 * commonChannelValues() gets the merge, weight, offset and zone pointers, and a false result ends
 * the call with the program unread.
 */
#include "model/movieprogram.h"

#include "model/projectprogram.h"
#include "model/universechannels.h"

#include <QTime>

MovieProgram::MovieProgram(QSharedPointer<ProjectProgram> program, QObject* parent)
    : AbstractMovieElement(parent)
{
    setProgram(program);
    // Must follow setProgram(), because the lengths are read from the program; without one they
    // are left as they are.
    restoreParameters();
    updatePolygonData();
}

MovieProgram::MovieProgram(const MovieProgram& other)
    : AbstractMovieElement(other)
{
    setProgram(other.m_program);
    updatePolygonData();
}

QSharedPointer<AbstractMovieElement> MovieProgram::copy() const
{
    return QSharedPointer<AbstractMovieElement>(new MovieProgram(*this));
}

void MovieProgram::restoreParameters()
{
    if (!m_program)
        return;
    const QTime endTime = m_program->getEndTime();
    // An invalid end time is stored as 0; a valid one of 00:01:30 becomes 90000 ms.
    storeLengths(MovieTime(0), m_program->cumulativeTime(), MovieTime(endTime.isValid() ? endTime.msecsSinceStartOfDay() : 0));
}

void MovieProgram::paint(QPainter* painter, MovieTime from, MovieTime to, bool preview) const
{
    paintEnvelope(painter, from, to, preview, QColor(17, 74, 99), QColor(66, 189, 241), QColor(154, 220, 247),
                  QColor(22, 122, 165), QColor(50, 178, 234), QColor(38, 161, 213), QColor(87, 187, 229));
}

QColor MovieProgram::previewColor() const { return QColor(22, 122, 165); }

QString MovieProgram::getName() const { return m_program ? m_program->getName() : QString(); }

int MovieProgram::programTime(MovieTime time) const
{
    const qint64 elapsed = qint64(time.ms()) - begin().ms();
    // Looping time is neither scaled nor wrapped here, so it can run past the program's cumulative
    // time.
    if (loop())
        return int(elapsed);
    const int length = duration().ms();
    // An element of no length plays the program's start.
    if (length == 0 || !m_program)
        return 0;
    const double c = m_program->cumulativeTime().ms();
    // Scales by the elapsed share of the element: a 10000 ms program on a 4000 ms element, 1000 ms
    // in, gives 10000 * 0.25 = 2500.
    return qRound(c * (double(elapsed) / double(length)));
}

namespace {
// A program time as the QTime the program reads; negative times play its start.
QTime movieProgramQTime(int ms) { return QTime::fromMSecsSinceStartOfDay(qBound(0, ms, 86399999)); }
} // namespace

void MovieProgram::channelValues(std::vector<unsigned char>& values, MovieTime time, MergeType* merge,
                                 double* weight, double* offset, QSharedPointer<ProjectZone>* zone,
                                 Project* project) const
{
    Q_UNUSED(project)
    if (!commonChannelValues(time, merge, weight, offset, zone, m_program ? m_program->getProjectZone() : nullptr,
                             bool(m_program)))
        return;
    // Dereferences the program unchecked, so it relies on commonChannelValues() returning false
    // when its last argument says there is none.
    m_program->channelValues(values, movieProgramQTime(programTime(time)), true);
}

void MovieProgram::channelValues(UniverseChannels& values, MovieTime time, MergeType* merge, double* weight,
                                 double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const
{
    Q_UNUSED(project)
    if (!commonChannelValues(time, merge, weight, offset, zone, m_program ? m_program->getProjectZone() : nullptr,
                             bool(m_program)))
        return;
    m_program->channelValues(values, movieProgramQTime(programTime(time)), false);
}

// Compares pointers, not contents; null matches an element without a program.
bool MovieProgram::isProgramUsed(QSharedPointer<ProjectProgram> program) const { return program == m_program; }

void MovieProgram::setProgram(QSharedPointer<ProjectProgram> program)
{
    if (program == m_program)
        return;
    // The stored lengths still belong to the previous program until restoreParameters() runs.
    m_program = program;
    emit programChanged(program);
}
