#pragma once

#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analogmodule.h"
#include "widgets/multitoolbox.h"

#include <QPointer>
#include <QList>
#include <QSharedPointer>

class AnalogInputWidget;
class Project;

// One list of analog inputs, each a page of the tool box with its own editor: the
// controller's built-in inputs, or (with `external`) its external inputs.
class AnalogInputsConfigWidget : public MultiToolBox
{
    Q_OBJECT

public:
    AnalogInputsConfigWidget(bool analog, bool external, QWidget* parent = nullptr);

    void setProject(Project* project);
    void setAnalogInputs(QSharedPointer<AnalogModule> module);
    int inputCount() const { return m_module ? m_module->inputsCount() : 0; }
    QList<AnalogInputWidget*> editors() const { return m_editors; }
    static QString labelPattern();
    QSize sizeHint() const override { return QSize(16777215, 16777215); }

public slots:
    void addInput();
    void removeInput();
    void addressChanged(QSharedPointer<AnalogInputConfig> config, int address);

protected slots:
    void externalInputInserted(int index);
    void externalInputRemoved(int index);

private:
    void appendEditor(int index);

    QList<AnalogInputWidget*> m_editors;
    QSharedPointer<AnalogModule> m_module;
    QPointer<Project> m_project;
    const bool m_analog;
    const bool m_external;
};
