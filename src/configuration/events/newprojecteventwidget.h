#pragma once

#include "model/projectevent.h"

#include <QDialog>
#include <QSharedPointer>

class AnalogInputConfig;
class AnalogInputZoneConfig;
class Driver;
class Project;
class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Defines what triggers an event: its type, the input that fires it and the input's
// condition, or which value range of an input it enters or leaves. Offers only what the
// project's controller family and its master controller's inputs provide, and says in a
// red line why an input cannot fire an event. In change mode it rewrites the event it was
// given; otherwise getEvent() makes a new one. It never pushes an undo command.
class NewProjectEventWidget : public QDialog
{
    Q_OBJECT
public:
    explicit NewProjectEventWidget(Project* project, QWidget* parent = nullptr);
    ~NewProjectEventWidget() override;

    void setProject(Project* project);
    // Switches to change mode and loads the event.
    void setProjectEvent(const QSharedPointer<ProjectEvent>& event);
    // Change mode: the loaded event, rewritten. New-event mode: a new event each call.
    QSharedPointer<ProjectEvent> getEvent();

    QString defaultName(ProjectEvent::EventType type) const;
    QString defaultName() const;

public slots:
    void accept() override;

private slots:
    void eventTypeComboIndexChanged(int index);
    void inputSpinBoxValueChanged(int input);
    void functionComboIndexChanged(int index);

private:
    // A level input as the dialog sees it: the stored configuration, or the module's
    // default one when none is stored; looking never creates a configuration.
    struct LevelInput
    {
        bool exists = false;
        const AnalogInputConfig* config = nullptr;
        QSharedPointer<AnalogInputConfig> stored;
    };

    QSharedPointer<Driver> masterDriver() const;
    bool hasCurrentType() const;
    ProjectEvent::EventType currentType() const;
    bool isDmxInputUsed() const;
    LevelInput levelInput(ProjectEvent::EventType type, int number) const;
    // Writes name, description and trigger into `target`; a chosen range names the
    // event back only when `linkRange` is set.
    void writeEvent(const QSharedPointer<ProjectEvent>& target, bool linkRange) const;
    void writeTrigger(const QSharedPointer<ProjectEvent>& target, bool linkRange) const;
    QSharedPointer<AnalogInputZoneConfig> chosenRange(ProjectEvent::EventType type, int number) const;
    bool loadRangeEvent(const QSharedPointer<ProjectEvent>& event);
    bool loadInputEvent(const QSharedPointer<ProjectEvent>& event);
    bool selectType(ProjectEvent::EventType type);
    bool findEqualEvent(const QSharedPointer<ProjectEvent>& candidate) const;
    void showError(const QString& text);
    void setConditionVisible(bool visible);
    void buildForm();

    Project* m_project = nullptr;
    QSharedPointer<ProjectEvent> m_event;

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_eventTypeLabel = nullptr;
    QComboBox* m_eventTypeCombo = nullptr;
    QLabel* m_sourceLabel = nullptr;
    QComboBox* m_sourceComboBox = nullptr;
    QLabel* m_inputLabel = nullptr;
    QSpinBox* m_inputSpinBox = nullptr;
    QLabel* m_functionLabel = nullptr;
    QComboBox* m_functionComboBox = nullptr;
    QWidget* m_multizoneWidget = nullptr;
    QRadioButton* m_multizoneInRadioButton = nullptr;
    QRadioButton* m_multizoneOutRadioButton = nullptr;
    QButtonGroup* m_multizoneRadioButtonGroup = nullptr;
    QLabel* m_configErrorLabel = nullptr;
    QPushButton* m_descriptionButton = nullptr;
    QPlainTextEdit* m_descriptionEdit = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
