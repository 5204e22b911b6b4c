/*
 * Holds the output settings of a DMX channel as a plain value inside a QObject that adds change
 * signals. The nested value type lets an owner keep, compare and copy many channels without an
 * object for each; settings() and setSettings() convert between the two forms. connectChanges()
 * joins the signals for the settings, the name and the description to one callback, for an owner
 * that just needs to know that something changed.
 */
#pragma once

#include "model/hardware/connecteach.h"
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

    // The output settings without name and description, as a plain value.
    struct Settings
    {
        // These defaults are also what the channels of a new line start with, and what
        // DMXoutConfig::outputSettings() returns for an index outside its list.
        Mode mode = Linear;
        Masterable masterable = DeviceDependant;
        int minValue = 0;
        int maxValue = 255;
        // Both levels are kept in every mode, so leaving Hysteresis through setMode() and coming
        // back loses neither.
        int hystLvlDown = 50;
        int hystLvlUp = 200;
        bool useMasterSmooth = true;

        // Every field takes part. A field added to the struct must be added here too, or a
        // difference in it goes unnoticed wherever whole settings are compared.
        bool operator==(const Settings& other) const
        {
            return mode == other.mode && masterable == other.masterable && minValue == other.minValue
                   && maxValue == other.maxValue && hystLvlDown == other.hystLvlDown && hystLvlUp == other.hystLvlUp
                   && useMasterSmooth == other.useMasterSmooth;
        }
        bool operator!=(const Settings& other) const { return !(*this == other); }
    };

    explicit DMXchannelConfig(QObject* parent = nullptr);
    // Written by hand because a QObject cannot be copied by default; signal connections of the
    // source do not carry over.
    DMXchannelConfig(const DMXchannelConfig& other);
    // Copies the settings only; name and description stay.
    DMXchannelConfig& operator=(const DMXchannelConfig& other);
    ~DMXchannelConfig() override = default;

    Mode getMode() const { return m_settings.mode; }
    Masterable getMasterable() const { return m_settings.masterable; }
    int getMinValue() const { return m_settings.minValue; }
    int getMaxValue() const { return m_settings.maxValue; }
    std::pair<int, int> getRange() const { return {m_settings.minValue, m_settings.maxValue}; }
    int getHystDown() const { return m_settings.hystLvlDown; }
    int getHystUp() const { return m_settings.hystLvlUp; }
    bool useMasterSmooth() const { return m_settings.useMasterSmooth; }
    // A reference into the object: it follows later changes and must not outlive the channel. Copy
    // it to keep a snapshot.
    const Settings& settings() const { return m_settings; }

    // The callback runs once for each signal, not once for each edit: setSettings() with a new
    // mode and a new range runs it twice. A new change signal must be added to this list to reach
    // the owners.
    template <typename Functor>
    void connectChanges(QObject* context, Functor onChange)
    {
        connectEach(this, context, onChange, &DMXchannelConfig::ModeChanged, &DMXchannelConfig::RangeChanged,
                    &DMXchannelConfig::HystChanged, &DMXchannelConfig::MasterableChanged,
                    &DMXchannelConfig::useMasterSmoothChanged, &NamedEntity::nameChanged,
                    &NamedEntity::descriptionChanged);
    }

public slots:
    void setMode(DMXchannelConfig::Mode mode);
    void setRange(int minValue, int maxValue);
    void setRange(std::pair<int, int> range);
    // Also switches the mode to Hysteresis; a mode change alone counts as a change.
    void setHysteresis(int hystLvlDown, int hystLvlUp);
    void setMasterable(DMXchannelConfig::Masterable masterable);
    void setUseMasterSmooth(bool newUseMasterSmooth);
    // Takes every setting at once, announcing each that changed.
    void setSettings(const DMXchannelConfig::Settings& settings);

signals:
    void ModeChanged(DMXchannelConfig::Mode mode);
    void RangeChanged(int minValue, int maxValue);
    void HystChanged(int hystLvlDown, int hystLvlUp);
    void MasterableChanged(DMXchannelConfig::Masterable masterable);
    void useMasterSmoothChanged(bool useMasterSmooth);

private:
    Settings m_settings;
};
