#pragma once

#include "model/namedentity.h"

#include <utility>

// Output processing the controller applies to one DMX channel before it leaves the line.
class DMXchannelConfig : public NamedEntity
{
    Q_OBJECT
    Q_PROPERTY(bool useMasterSmooth READ useMasterSmooth WRITE setUseMasterSmooth NOTIFY useMasterSmoothChanged)

public:
    enum Mode { Linear = 0, NonLinear = 1, Hysteresis = 2 };
    Q_ENUM(Mode)
    enum Masterable { DeviceDependant = 0, AlwaysMasterable = 1, NeverMasterable = 2 };
    Q_ENUM(Masterable)

    explicit DMXchannelConfig(QObject* parent = nullptr);
    DMXchannelConfig(const DMXchannelConfig& other);
    // Copies the settings only; name and description stay.
    DMXchannelConfig& operator=(const DMXchannelConfig& other);
    ~DMXchannelConfig() override = default;

    Mode getMode() const { return m_mode; }
    Masterable getMasterable() const { return m_masterable; }
    int getMinValue() const { return m_minValue; }
    int getMaxValue() const { return m_maxValue; }
    std::pair<int, int> getRange() const { return {m_minValue, m_maxValue}; }
    int getHystDown() const { return m_hystLvlDown; }
    int getHystUp() const { return m_hystLvlUp; }
    bool useMasterSmooth() const { return m_useMasterSmooth; }

public slots:
    void setMode(DMXchannelConfig::Mode mode);
    void setRange(int minValue, int maxValue);
    void setRange(std::pair<int, int> range);
    // Also switches the mode to Hysteresis; a mode change alone counts as a change.
    void setHysteresis(int hystLvlDown, int hystLvlUp);
    void setMasterable(DMXchannelConfig::Masterable masterable);
    void setUseMasterSmooth(bool newUseMasterSmooth);

signals:
    void ModeChanged(DMXchannelConfig::Mode mode);
    void RangeChanged(int minValue, int maxValue);
    void HystChanged(int hystLvlDown, int hystLvlUp);
    void MasterableChanged(DMXchannelConfig::Masterable masterable);
    void useMasterSmoothChanged(bool useMasterSmooth);

private:
    void copySettings(const DMXchannelConfig& other);

    Mode m_mode = Linear;
    Masterable m_masterable = DeviceDependant;
    int m_minValue = 0;
    int m_maxValue = 255;
    int m_hystLvlDown = 50;
    int m_hystLvlUp = 200;
    bool m_useMasterSmooth = true;
};
