#pragma once

#include "model/namedentity.h"

// One contact input of a controller: its wiring and whether holding it repeats the press.
class DigitalInputConfig : public NamedEntity
{
    Q_OBJECT

public:
    enum InputConfig { Ignore = 0, NormalOpen = 1, NormalClose = 2 };
    Q_ENUM(InputConfig)

    // Starts with an empty name, not the usual default name.
    explicit DigitalInputConfig(QObject* parent = nullptr);
    DigitalInputConfig(const DigitalInputConfig& other);
    // Copies name and description without announcing them.
    DigitalInputConfig& operator=(const DigitalInputConfig& other);
    ~DigitalInputConfig() override = default;

    InputConfig getConfig() const { return m_config; }
    bool isPressRepeat() const { return m_pressRepeat; }
    int getPressRepeatTime() const { return m_pressRepeatTime; }

public slots:
    void setConfig(DigitalInputConfig::InputConfig config) { m_config = config; }
    void setPressRepeat(bool pressRepeat) { m_pressRepeat = pressRepeat; }
    void setPressRepeatTime(int milliseconds) { m_pressRepeatTime = milliseconds; }

private:
    InputConfig m_config = NormalOpen;
    bool m_pressRepeat = false;
    int m_pressRepeatTime = 250;
};
