#pragma once

#include <QList>

class Nv862_Event;

// The events of one legacy sequence in chain order: the sequence event, then the step
// delays each step starts in turn.
class Nv862_Sequence
{
public:
    using Steps = QList<Nv862_Event*>;

    void addStep(Nv862_Event* event) { m_steps.append(event); }
    Steps::const_iterator begin() const { return m_steps.cbegin(); }
    Steps::const_iterator end() const { return m_steps.cend(); }
    int size() const { return m_steps.size(); }

private:
    Steps m_steps;
};
