#pragma once

#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/connecteach.h"
#include "model/hardware/storeifchanged.h"
#include "model/namedentity.h"

#include <QList>
#include <QSharedPointer>
#include <QTime>

class ProjectEvent;
class ProjectMask;
class ProjectProgram;
class ProjectScene;
class ProjectSequence;

// Configuration of one level input (analog, DMX input channel or Modbus register):
// what it does with its 0..255 value and its value ranges.
class AnalogInputConfig : public NamedEntity
{
    Q_OBJECT
    Q_PROPERTY(int outDmxLine READ outDmxLine WRITE setOutDmxLine NOTIFY outDmxLineChanged)

public:
    enum Mode { Ignore = 0, OnOff = 1, Value = 2, Control = 3, Multirange = 4 };
    Q_ENUM(Mode)
    enum MergeMode {
        NoMerge = 0,
        BigWins = 1,
        BigWinsMerge = 1,
        LastWins = 2,
        LastWinsMerge = 2,
        Multiply = 3,
        MultiplyMerge = 3,
        AverageMerge = 4
    };
    Q_ENUM(MergeMode)
    enum ControlMode {
        SceneValue = 0,
        ProgramValue = 1,
        MaskValue = 2,
        SequenceValue = 3,
        ProgramSpeed = 4,
        ControlModeUndefined = 5
    };
    Q_ENUM(ControlMode)
    enum FilterFunction {
        NoFilter = 0,
        Average = 1,
        Average_No_Extremes = 2,
        Minimum = 3,
        Maximum = 4,
        Median = 5,
        Dominant = 6
    };
    Q_ENUM(FilterFunction)

    explicit AnalogInputConfig(QObject* parent = nullptr);
    // Shares the targets, gives the copy its own ranges.
    AnalogInputConfig(const AnalogInputConfig& other);
    // Copies the settings and appends copies of the source's ranges; name and
    // description stay.
    AnalogInputConfig& operator=(const AnalogInputConfig& other);
    ~AnalogInputConfig() override;

    Mode getMode() const { return m_mode; }
    MergeMode getMergeMode() const { return m_mergeMode; }
    ControlMode getControlMode() const { return m_controlMode; }
    int outDmxLine() const { return m_outDmxLine; }
    int getOutAddress() const { return m_outAddress; }
    bool getStartValue() const { return m_startValue; }
    bool getDirectValue() const { return m_directValue; }
    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int hystLvlLo() const { return m_hystLvlLo; }
    int hystLvlHi() const { return m_hystLvlHi; }
    bool isInverted() const { return m_inverted; }
    bool isLinear() const { return m_linear; }
    int getFilterSamplesCount() const { return m_filterSamplesCount; }
    QTime getFilterSamplingPeriod() const { return m_filterSamplingPeriod; }
    FilterFunction getFilterFunction() const { return m_filterFunction; }

    // Each target is visible only in mode Control with its own control mode.
    QSharedPointer<ProjectScene> getSceneControl() const;
    QSharedPointer<ProjectMask> getMaskControl() const;
    QSharedPointer<ProjectProgram> getProgramControl() const;
    QSharedPointer<ProjectSequence> getSequenceControl() const;
    QSharedPointer<ProjectProgram> getProgramSpeedControl() const;

    // Each switches to mode Control and clears the other targets; settingsChanged, no
    // modeChanged. Plain methods rather than slots: the target classes are only declared here.
    void setSceneControl(QSharedPointer<ProjectScene> scene);
    void setMaskControl(QSharedPointer<ProjectMask> mask);
    void setProgramControl(QSharedPointer<ProjectProgram> program);
    void setSequenceControl(QSharedPointer<ProjectSequence> sequence);
    void setProgramSpeedControl(QSharedPointer<ProjectProgram> program);

    int getMultizonesCount() const { return m_multizones.size(); }
    QSharedPointer<AnalogInputZoneConfig> getMultizone(int index) const;
    int getMultizoneIndex(QSharedPointer<AnalogInputZoneConfig> multizone) const;
    void addMultizone(QSharedPointer<AnalogInputZoneConfig> multizone);
    void insertMultizone(int index, QSharedPointer<AnalogInputZoneConfig> multizone);
    void removeMultizone(int index);
    QList<QSharedPointer<AnalogInputZoneConfig>> getMultizonesAtValue(int value) const;
    // Out-events of the ranges left, then in-events of the ranges entered.
    QList<QSharedPointer<ProjectEvent>> getMultizoneEvents(int previousValue, int newValue) const;

public slots:
    void setMode(AnalogInputConfig::Mode mode);
    void setMergeMode(AnalogInputConfig::MergeMode mergeMode) { store(m_mergeMode, mergeMode); }
    void setOutDmxLine(int newOutDmxLine);
    // Limited to the channels of one line, 0..511.
    void setOutAddress(int outAddress);
    void setStartValue(bool startValue) { store(m_startValue, startValue); }
    void setDirectValue(bool directValue) { store(m_directValue, directValue); }
    void setRange(int minValue, int maxValue);
    void setHysteresis(int lvllo, int lvlhi);
    void setHystLo(int lvllo) { store(m_hystLvlLo, lvllo); }
    void setHystHi(int lvlhi) { store(m_hystLvlHi, lvlhi); }
    void setInverted(bool inverted) { store(m_inverted, inverted); }
    void setLinear(bool linear) { store(m_linear, linear); }
    void setFilterSamplesCount(int filterSamplesCount) { store(m_filterSamplesCount, filterSamplesCount); }
    void setFilterSamplingPeriod(QTime filterSamplingPeriod) { store(m_filterSamplingPeriod, filterSamplingPeriod); }
    void setFilterFunction(AnalogInputConfig::FilterFunction filterFunction) { store(m_filterFunction, filterFunction); }

signals:
    void modeChanged(AnalogInputConfig::Mode mode);
    void outDmxLineChanged(int outDmxLine);
    // Any other setting: merge, output address, flags, range, hysteresis, filter, target.
    void settingsChanged();
    void multizoneAdded(int index);
    void multizoneRemoved(int index);
    // A setting of the range at `index`.
    void multizoneChanged(int index);

public:
    // Calls `onChange` (in the context of `context`) after each change the signals above
    // announce, the name and description included.
    template <typename Functor>
    void connectChanges(QObject* context, Functor onChange)
    {
        connectEach(this, context, onChange, &AnalogInputConfig::modeChanged, &AnalogInputConfig::outDmxLineChanged,
                    &AnalogInputConfig::settingsChanged, &AnalogInputConfig::multizoneAdded,
                    &AnalogInputConfig::multizoneRemoved, &AnalogInputConfig::multizoneChanged,
                    &NamedEntity::nameChanged, &NamedEntity::descriptionChanged);
    }

private:
    template <typename T>
    void store(T& field, const T& value)
    {
        if (storeIfChanged(field, value))
            emit settingsChanged();
    }
    void copySettings(const AnalogInputConfig& other);
    void clearTargets();
    // Control mode and targets.
    auto targetState() const;
    // The target setters: mode Control with `controlMode` aiming at `target` alone.
    template <typename T>
    void setTarget(ControlMode controlMode, QSharedPointer<T>& field, const QSharedPointer<T>& target);
    void relayMultizone(const QSharedPointer<AnalogInputZoneConfig>& multizone);

    Mode m_mode = Ignore;
    MergeMode m_mergeMode = BigWins;
    ControlMode m_controlMode = ControlModeUndefined;
    int m_outDmxLine = 0;
    int m_outAddress = 0;
    bool m_startValue = false;
    bool m_directValue = false;
    int m_minValue = 0;
    int m_maxValue = 255;
    int m_hystLvlLo = 85;
    int m_hystLvlHi = 170;
    bool m_inverted = false;
    bool m_linear = false;
    int m_filterSamplesCount = 1;
    QTime m_filterSamplingPeriod = QTime(0, 0, 0, 10);
    FilterFunction m_filterFunction = NoFilter;
    QSharedPointer<ProjectScene> m_scene;
    QSharedPointer<ProjectMask> m_mask;
    QSharedPointer<ProjectProgram> m_program;
    QSharedPointer<ProjectSequence> m_sequence;
    QList<QSharedPointer<AnalogInputZoneConfig>> m_multizones;
};
