#pragma once

#include "model/hardware/connecteach.h"
#include "model/hardware/storeifchanged.h"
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

    template <typename Functor>
    void connectChanges(QObject* context, Functor onChange)
    {
        connectEach(this, context, onChange, &DigitalInputConfig::settingsChanged, &NamedEntity::nameChanged,
                    &NamedEntity::descriptionChanged);
    }

public slots:
    void setConfig(DigitalInputConfig::InputConfig config) { store(m_config, config); }
    void setPressRepeat(bool pressRepeat) { store(m_pressRepeat, pressRepeat); }
    void setPressRepeatTime(int milliseconds) { store(m_pressRepeatTime, milliseconds); }

signals:
    // The wiring or the repeat of a held press.
    void settingsChanged();

private:
    template <typename T>
    void store(T& field, const T& value)
    {
        if (storeIfChanged(field, value))
            emit settingsChanged();
    }

    InputConfig m_config = NormalOpen;
    bool m_pressRepeat = false;
    int m_pressRepeatTime = 250;
};
