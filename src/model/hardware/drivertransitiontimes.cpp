#include "model/hardware/drivertransitiontimes.h"

#include "model/hardware/storeifchanged.h"

DriverTransitionTimes::DriverTransitionTimes(QObject* parent)
    : QObject(parent)
{
}

DriverTransitionTimes& DriverTransitionTimes::operator=(const DriverTransitionTimes& other)
{
    m_sceneMasterSmooth = other.m_sceneMasterSmooth;
    m_maskMasterSmooth = other.m_maskMasterSmooth;
    m_programMasterSmooth = other.m_programMasterSmooth;
    m_showMasterSmooth = other.m_showMasterSmooth;
    m_zoneMasterSmooth = other.m_zoneMasterSmooth;
    m_programSpeedSmooth = other.m_programSpeedSmooth;
    m_showSpeedSmooth = other.m_showSpeedSmooth;
    return *this;
}

void DriverTransitionTimes::store(QTime& field, const QTime& time, void (DriverTransitionTimes::*changed)(QTime))
{
    if (storeIfChanged(field, time))
        emit(this->*changed)(time);
}

void DriverTransitionTimes::setSceneMasterSmooth(const QTime& time)
{
    store(m_sceneMasterSmooth, time, &DriverTransitionTimes::sceneMasterSmoothChanged);
}

void DriverTransitionTimes::setMaskMasterSmooth(const QTime& time)
{
    store(m_maskMasterSmooth, time, &DriverTransitionTimes::maskMasterSmoothChanged);
}

void DriverTransitionTimes::setProgramMasterSmooth(const QTime& time)
{
    store(m_programMasterSmooth, time, &DriverTransitionTimes::programMasterSmoothChanged);
}

void DriverTransitionTimes::setShowMasterSmooth(const QTime& time)
{
    store(m_showMasterSmooth, time, &DriverTransitionTimes::showMasterSmoothChanged);
}

void DriverTransitionTimes::setZoneMasterSmooth(const QTime& time)
{
    store(m_zoneMasterSmooth, time, &DriverTransitionTimes::zoneMasterSmoothChanged);
}

void DriverTransitionTimes::setProgramSpeedSmooth(const QTime& time)
{
    store(m_programSpeedSmooth, time, &DriverTransitionTimes::programSpeedSmoothChanged);
}

void DriverTransitionTimes::setShowSpeedSmooth(const QTime& time)
{
    store(m_showSpeedSmooth, time, &DriverTransitionTimes::showSpeedSmoothChanged);
}
