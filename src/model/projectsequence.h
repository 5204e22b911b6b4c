#pragma once

#include "model/projectconfigelement.h"
#include "model/projectsequencestep.h"

#include <QList>
#include <QSharedPointer>

#include <iterator>

// Waits with actions played one after the other, with a speed factor and a loop flag.
class ProjectSequence : public ProjectConfigElement
{
    Q_OBJECT

public:
    using StepList = QList<QSharedPointer<ProjectSequenceStep>>;

    explicit ProjectSequence(QObject* parent = nullptr);
    // Deep copy: new steps with copies of their actions.
    ProjectSequence(const ProjectSequence& other);

    Type type() const override { return Sequence; }

    float getAccel() const { return m_accel; }
    bool isLooped() const { return m_looped; }

    QSharedPointer<ProjectSequenceStep> getSequenceStepAt(int index) const;
    int getSequenceStepsCount() const { return m_steps.size(); }
    int getSequenceStepIndex(QSharedPointer<ProjectSequenceStep> step) const { return m_steps.indexOf(step); }

    StepList::iterator begin() { return m_steps.begin(); }
    StepList::iterator end() { return m_steps.end(); }
    std::reverse_iterator<StepList::iterator> rbegin() { return std::reverse_iterator<StepList::iterator>(end()); }
    std::reverse_iterator<StepList::iterator> rend() { return std::reverse_iterator<StepList::iterator>(begin()); }

public slots:
    void addSequenceStep(QSharedPointer<ProjectSequenceStep> step);
    // An index outside 0..count is clamped into it.
    void insertSequenceStep(int index, QSharedPointer<ProjectSequenceStep> step);
    void removeSequenceStepAt(int index);
    void setAccel(float accel);
    void setLooped(bool looped);

signals:
    void sequenceStepAdded(int index);
    void sequenceStepRemoved(int index);
    void accelChanged(float accel);
    void loopedChanged(bool looped);

private:
    StepList m_steps;
    float m_accel = 1.0f;
    bool m_looped = false;
};
