#pragma once

#include <QString>
#include <QTime>

// A running total of step times with whole days carried apart, written
// "[Nd ]hh:mm:ss.zzz", inside "inf (...)" once an infinite step was counted. The step
// table's cumulative times and the program panel's length both read it.
class StepTimeSum
{
public:
    // A null time adds nothing; the first time added starts the total.
    void add(QTime time);
    void markInfinite() { m_infinite = true; }
    bool isInfinite() const { return m_infinite; }
    // Empty while nothing was added.
    QString text() const;

private:
    bool m_started = false;
    bool m_infinite = false;
    qint64 m_days = 0;
    qint64 m_ms = 0;
};
