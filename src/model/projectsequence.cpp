#include "model/projectsequence.h"

#include "model/childlist.h"

ProjectSequence::ProjectSequence(QObject* parent)
    : ProjectConfigElement(parent)
{
    setName(tr("unnamed sequence"));
}

ProjectSequence::ProjectSequence(const ProjectSequence& other)
    : ProjectConfigElement(other)
    , m_accel(other.m_accel)
    , m_looped(other.m_looped)
{
    for (const QSharedPointer<ProjectSequenceStep>& step : other.m_steps)
        m_steps.append(step ? QSharedPointer<ProjectSequenceStep>::create(*step) : step);
}

QSharedPointer<ProjectSequenceStep> ProjectSequence::getSequenceStepAt(int index) const
{
    return ChildList::at(m_steps, index);
}

void ProjectSequence::addSequenceStep(QSharedPointer<ProjectSequenceStep> step)
{
    m_steps.append(step);
    emit sequenceStepAdded(m_steps.size() - 1);
}

void ProjectSequence::insertSequenceStep(int index, QSharedPointer<ProjectSequenceStep> step)
{
    emit sequenceStepAdded(ChildList::insert(m_steps, index, step));
}

void ProjectSequence::removeSequenceStepAt(int index)
{
    if (ChildList::removeAt(m_steps, index))
        emit sequenceStepRemoved(index);
}

void ProjectSequence::setAccel(float accel)
{
    // Unequal also for NaN, so a NaN always counts as a change.
    if (!(m_accel != accel))
        return;
    m_accel = accel;
    emit accelChanged(accel);
}

void ProjectSequence::setLooped(bool looped)
{
    if (m_looped == looped)
        return;
    m_looped = looped;
    emit loopedChanged(looped);
}
