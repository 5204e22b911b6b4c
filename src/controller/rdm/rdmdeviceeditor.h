#pragma once

#include "link/abstractrdmdevice.h"
#include "link/rdmcommands.h"
#include "link/rdmqueue.h"

#include <QWeakPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTableView;
class RdmPersonalityComboBox;

// The details of one RDM device: label and personality become commands, the factory
// defaults too; the form shows what the device reported.
class RdmDeviceEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(AbstractRdmDevice* rdmDevice READ rdmDevice NOTIFY rdmDeviceChanged)

public:
    explicit RdmDeviceEditor(QWidget* parent = nullptr);
    ~RdmDeviceEditor() override;

    // Null once the record is gone (a new search removed it).
    AbstractRdmDevice* rdmDevice() const { return m_device.toStrongRef().data(); }
    bool hasLostDevice() const { return m_hadDevice && !m_device; }
    void updateFromDevice(AbstractRdmDevice* device);

    QLineEdit* labelEdit() const { return m_label; }
    RdmPersonalityComboBox* personalityBox() const { return m_personality; }
    QPushButton* factoryDefaultsButton() const { return m_factoryDefaults; }
    QTableView* sensorTable() const { return m_sensors; }
    QListView* parameterList() const { return m_parameters; }
    QLineEdit* field(int row) const { return m_fields.value(row); }

public slots:
    // The record is held weakly: the tree owns it.
    void setRdmDevice(QSharedPointer<AbstractRdmDevice> device);

signals:
    void rdmDeviceChanged(AbstractRdmDevice* device);
    void sendRdmCommand(QSharedPointer<RdmCommandBase> cmd, RdmQueue::RdmPriority priority = RdmQueue::NormalPriority);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onUpdatePersonalityList();
    void onPersonalityIndexChanged(int row);
    void updateDeviceLabel();
    void factoryDefaults();

private:
    void retranslate();
    void send(RdmCommandBase* command, RdmQueue::RdmPriority priority);

    QWeakPointer<AbstractRdmDevice> m_device;
    bool m_hadDevice = false;
    QList<QLabel*> m_labels;
    QList<QLineEdit*> m_fields; // by form row; null where the row holds another widget
    QLineEdit* m_label;
    RdmPersonalityComboBox* m_personality;
    QListView* m_parameters;
    QPushButton* m_factoryDefaults;
    QLabel* m_sensorTitle;
    QTableView* m_sensors;
};
