#pragma once

#include "model/hardware/analoginputconfig.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class Driver;
class MultirangeAnalogInputWidget;
class Project;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QTimeEdit;

// Edits one or several input configurations (analog, DMX or Modbus inputs) at once:
// mode, merge, output channel, hysteresis, filter, address and value ranges. Every edit
// goes straight into the inputs, which are then shown again.
class AnalogInputWidget : public QWidget
{
    Q_OBJECT

public:
    // `analog`: filter controls, voltages and bound hysteresis levels; `external`: the
    // "Address:" box of an external analog input.
    AnalogInputWidget(bool analog, bool external, QWidget* parent = nullptr);
    ~AnalogInputWidget() override;

    void setProject(Project* project);
    void setAllowMultiple(bool allow);
    int inputAddress() const;
    void setInputAddress(int address);

    QList<QSharedPointer<AnalogInputConfig>> channels() const { return m_channels; }
    MultirangeAnalogInputWidget* rangesWidget() const { return m_ranges; }

public slots:
    void setChannels(QList<QSharedPointer<AnalogInputConfig>> channels);
    void setAnalogInput(QSharedPointer<AnalogInputConfig> config, int address);
    void clearChannels();

signals:
    void changed();
    void addressChanged(QSharedPointer<AnalogInputConfig> config, int address);

protected slots:
    void functionChanged(int index);
    void mergeChanged(int index);
    void dmxLineChanged();
    void outChannelChanged();
    void directChanged(bool checked);
    void onStartHighChanged(bool checked);
    void hystLoChanged(int value);
    void hystHiChanged(int value);
    void filterSamplesCountChanged(int value);
    void filterSamplingPeriodChanged(QTime time);
    void filterFunctionChanged(int index);
    void slotAddressChanged();
    void dmxOutputsCountChanged(int count);

protected:
    void changeEvent(QEvent* event) override;

private:
    AnalogInputConfig::Mode findFunction(bool* found) const;
    AnalogInputConfig::MergeMode findMerge(bool* found) const;
    int findHystLo(bool* found) const;
    int findHystHi(bool* found) const;
    // The lowest output (line, address) of the inputs; line -1 when they lie on
    // several lines. `inc` tells whether they sit on one line at distinct addresses.
    QPair<int, int> findOutputChannel(bool* inc) const;
    void retranslateUi();
    bool commonModeIs(AnalogInputConfig::Mode mode) const;
    void reshow();
    void updateFilterEnabling(AnalogInputConfig::Mode mode);
    void setChannelLimit(int outputs);

    bool m_updating = false;
    QList<QSharedPointer<AnalogInputConfig>> m_channels;
    QPointer<Project> m_project;
    QPointer<Driver> m_master;

    QGridLayout* m_layout = nullptr;
    QLabel* m_addressLabel = nullptr;
    QSpinBox* m_address = nullptr;
    QLabel* m_functionLabel = nullptr;
    QComboBox* m_function = nullptr;
    QLabel* m_filterLabel = nullptr;
    QComboBox* m_filter = nullptr;
    QLabel* m_mergeLabel = nullptr;
    QComboBox* m_merge = nullptr;
    QLabel* m_samplesLabel = nullptr;
    QSpinBox* m_samples = nullptr;
    QLabel* m_outputLabel = nullptr;
    QComboBox* m_line = nullptr;
    QSpinBox* m_channel = nullptr;
    QCheckBox* m_inc = nullptr;
    QLabel* m_overflow = nullptr;
    QLabel* m_periodLabel = nullptr;
    QTimeEdit* m_period = nullptr;
    QCheckBox* m_direct = nullptr;
    QLabel* m_hystHiLabel = nullptr;
    QLabel* m_hystLoLabel = nullptr;
    QSpinBox* m_hystHi = nullptr;
    QSpinBox* m_hystLo = nullptr;
    QLabel* m_voltHi = nullptr;
    QLabel* m_voltLo = nullptr;
    QCheckBox* m_startHigh = nullptr;
    MultirangeAnalogInputWidget* m_ranges = nullptr;
    const bool m_analog;
    const bool m_external;
    bool m_constructed = false;
};
