#include "configuration/programs/steptimesum.h"

#include <QCoreApplication>

namespace {
constexpr qint64 kStepSumDayMs = 86400000;
}

void StepTimeSum::add(QTime time)
{
    if (time.isNull())
        return;
    m_started = true;
    m_ms += time.msecsSinceStartOfDay();
    m_days += m_ms / kStepSumDayMs;
    m_ms %= kStepSumDayMs;
}

QString StepTimeSum::text() const
{
    QString total;
    if (m_started) {
        if (m_days > 0)
            total = QCoreApplication::translate("StepTimeSum", "%1d ").arg(m_days);
        total += QTime::fromMSecsSinceStartOfDay(int(m_ms)).toString(QStringLiteral("hh:mm:ss.zzz"));
    }
    if (m_infinite)
        return QCoreApplication::translate("StepTimeSum", "inf (%1)").arg(total);
    return total;
}
