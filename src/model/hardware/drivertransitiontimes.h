#pragma once

#include <QObject>
#include <QTime>

// Smoothing times of master and speed changes applied by the controller. Each time is
// a duration kept as a time of day (the time since midnight).
class DriverTransitionTimes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QTime sceneMasterSmooth READ sceneMasterSmooth WRITE setSceneMasterSmooth NOTIFY sceneMasterSmoothChanged)
    Q_PROPERTY(QTime maskMasterSmooth READ maskMasterSmooth WRITE setMaskMasterSmooth NOTIFY maskMasterSmoothChanged)
    Q_PROPERTY(QTime programMasterSmooth READ programMasterSmooth WRITE setProgramMasterSmooth NOTIFY programMasterSmoothChanged)
    Q_PROPERTY(QTime showMasterSmooth READ showMasterSmooth WRITE setShowMasterSmooth NOTIFY showMasterSmoothChanged)
    Q_PROPERTY(QTime zoneMasterSmooth READ zoneMasterSmooth WRITE setZoneMasterSmooth NOTIFY zoneMasterSmoothChanged)
    Q_PROPERTY(QTime programSpeedSmooth READ programSpeedSmooth WRITE setProgramSpeedSmooth NOTIFY programSpeedSmoothChanged)
    Q_PROPERTY(QTime showSpeedSmooth READ showSpeedSmooth WRITE setShowSpeedSmooth NOTIFY showSpeedSmoothChanged)

public:
    explicit DriverTransitionTimes(QObject* parent = nullptr);
    // Copies the seven times without announcing them.
    DriverTransitionTimes& operator=(const DriverTransitionTimes& other);
    ~DriverTransitionTimes() override = default;

    QTime sceneMasterSmooth() const { return m_sceneMasterSmooth; }
    int sceneMasterSmoothMs() const { return m_sceneMasterSmooth.msecsSinceStartOfDay(); }
    QTime maskMasterSmooth() const { return m_maskMasterSmooth; }
    int maskMasterSmoothMs() const { return m_maskMasterSmooth.msecsSinceStartOfDay(); }
    QTime programMasterSmooth() const { return m_programMasterSmooth; }
    int programMasterSmoothMs() const { return m_programMasterSmooth.msecsSinceStartOfDay(); }
    QTime showMasterSmooth() const { return m_showMasterSmooth; }
    int showMasterSmoothMs() const { return m_showMasterSmooth.msecsSinceStartOfDay(); }
    QTime zoneMasterSmooth() const { return m_zoneMasterSmooth; }
    int zoneMasterSmoothMs() const { return m_zoneMasterSmooth.msecsSinceStartOfDay(); }
    QTime programSpeedSmooth() const { return m_programSpeedSmooth; }
    int programSpeedSmoothMs() const { return m_programSpeedSmooth.msecsSinceStartOfDay(); }
    QTime showSpeedSmooth() const { return m_showSpeedSmooth; }
    int showSpeedSmoothMs() const { return m_showSpeedSmooth.msecsSinceStartOfDay(); }

    void printDebugInfo() const {}

public slots:
    void setSceneMasterSmooth(const QTime& time);
    void setSceneMasterSmoothMs(int ms) { setSceneMasterSmooth(QTime::fromMSecsSinceStartOfDay(ms)); }
    void setMaskMasterSmooth(const QTime& time);
    void setMaskMasterSmoothMs(int ms) { setMaskMasterSmooth(QTime::fromMSecsSinceStartOfDay(ms)); }
    void setProgramMasterSmooth(const QTime& time);
    void setProgramMasterSmoothMs(int ms) { setProgramMasterSmooth(QTime::fromMSecsSinceStartOfDay(ms)); }
    void setShowMasterSmooth(const QTime& time);
    void setShowMasterSmoothMs(int ms) { setShowMasterSmooth(QTime::fromMSecsSinceStartOfDay(ms)); }
    void setZoneMasterSmooth(const QTime& time);
    void setZoneMasterSmoothMs(int ms) { setZoneMasterSmooth(QTime::fromMSecsSinceStartOfDay(ms)); }
    void setProgramSpeedSmooth(const QTime& time);
    void setProgramSpeedSmoothMs(int ms) { setProgramSpeedSmooth(QTime::fromMSecsSinceStartOfDay(ms)); }
    void setShowSpeedSmooth(const QTime& time);
    void setShowSpeedSmoothMs(int ms) { setShowSpeedSmooth(QTime::fromMSecsSinceStartOfDay(ms)); }

signals:
    void sceneMasterSmoothChanged(QTime sceneMasterSmooth);
    void maskMasterSmoothChanged(QTime maskMasterSmooth);
    void programMasterSmoothChanged(QTime programMasterSmooth);
    void showMasterSmoothChanged(QTime showMasterSmooth);
    void zoneMasterSmoothChanged(QTime zoneMasterSmooth);
    void programSpeedSmoothChanged(QTime programSpeedSmooth);
    void showSpeedSmoothChanged(QTime showSpeedSmooth);

private:
    void store(QTime& field, const QTime& time, void (DriverTransitionTimes::*changed)(QTime));

    QTime m_sceneMasterSmooth = QTime::fromMSecsSinceStartOfDay(2000);
    QTime m_maskMasterSmooth = QTime::fromMSecsSinceStartOfDay(2000);
    QTime m_programMasterSmooth = QTime::fromMSecsSinceStartOfDay(2000);
    QTime m_showMasterSmooth = QTime::fromMSecsSinceStartOfDay(2000);
    QTime m_zoneMasterSmooth = QTime::fromMSecsSinceStartOfDay(2000);
    QTime m_programSpeedSmooth = QTime::fromMSecsSinceStartOfDay(1000);
    QTime m_showSpeedSmooth = QTime::fromMSecsSinceStartOfDay(1000);
};
