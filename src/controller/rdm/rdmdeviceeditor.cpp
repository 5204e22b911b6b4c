/*
 * Shows an RDM device's properties in a form and its sensors in a table, and turns the user's
 * edits into commands. setRdmDevice() and showEvent() fill the widgets through updateFromDevice(),
 * while edits leave as sendRdmCommand() signals instead of changing the device object here. Each
 * edit handler asks rdmDevice() afresh and does nothing if it gives null. m_labels and m_fields
 * are both indexed by form row, so the enum, the constructor's loop and the texts in retranslate()
 * must keep the same order.
 */
#include "controller/rdm/rdmdeviceeditor.h"

#include "link/rdmdev.h"
#include "link/rdmparameterlistmodel.h"
#include "link/rdmpersonalitylistmodel.h"
#include "link/rdmsensormodel.h"
#include "controller/rdm/rdmpersonalitycombobox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The values double as grid rows and as indexes into m_labels and m_fields. DefaultsRow must
// follow every labelled row, because the loop in the constructor stops there.
enum FormRow {
    LabelRow, UidRow, ModelRow, CategoryRow, ProtocolRow, PersonalityRow, FootprintRow, AddressRow,
    SubDeviceRow, SensorCountRow, FirmwareRow, BootloaderRow, ParametersRow, DefaultsRow, RowCount
};
}

RdmDeviceEditor::RdmDeviceEditor(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLineEdit(this))
    , m_personality(new RdmPersonalityComboBox(this))
    , m_parameters(new QListView(this))
    , m_factoryDefaults(new QPushButton(this))
    , m_sensorTitle(new QLabel(this))
    , m_sensors(new QTableView(this))
{
    auto* grid = new QGridLayout;
    for (int row = 0; row < DefaultsRow; ++row) {
        auto* label = new QLabel(this);
        label->setAlignment(row == ParametersRow ? Qt::AlignRight | Qt::AlignTop : Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        m_labels.append(label);
        QWidget* fieldWidget = nullptr;
        QLineEdit* edit = nullptr;
        if (row == LabelRow) {
            edit = m_label;
        } else if (row == PersonalityRow) {
            fieldWidget = m_personality;
        } else if (row == ParametersRow) {
            fieldWidget = m_parameters;
        } else {
            edit = new QLineEdit(this);
            edit->setReadOnly(true);
            if (row == FootprintRow || row == AddressRow || row == SensorCountRow)
                edit->setAlignment(Qt::AlignLeft);
        }
        // The personality and parameters rows append null, so that a row number still finds its
        // own field; code that walks the list has to skip the nulls.
        m_fields.append(edit);
        grid->addWidget(fieldWidget ? fieldWidget : edit, row, 1);
    }
    m_parameters->setMaximumHeight(56);
    grid->addWidget(m_factoryDefaults, DefaultsRow, 1, Qt::AlignLeft);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), DefaultsRow + 1, 0);

    auto* sensorColumn = new QVBoxLayout;
    sensorColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_sensorTitle->setTextFormat(Qt::RichText);
    sensorColumn->addWidget(m_sensorTitle);
    sensorColumn->addWidget(m_sensors);
    // The sections fill the width: each as wide as its contents, the last one the rest.
    // Stretched alike they cut the sensors' names and values short.
    m_sensors->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_sensors->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(sensorColumn, 2);

    connect(m_personality, &RdmPersonalityComboBox::updatePersonalityList, this, &RdmDeviceEditor::onUpdatePersonalityList);
    // activated fires only when the user picks an entry, so setCurrentIndex() in
    // updateFromDevice() sends no command.
    connect(m_personality, QOverload<int>::of(&QComboBox::activated), this, &RdmDeviceEditor::onPersonalityIndexChanged);
    connect(m_label, &QLineEdit::editingFinished, this, &RdmDeviceEditor::updateDeviceLabel);
    connect(m_factoryDefaults, &QPushButton::clicked, this, &RdmDeviceEditor::factoryDefaults);
    retranslate();
}

RdmDeviceEditor::~RdmDeviceEditor()
{
    // Closing moves the focus out of the label field, whose editingFinished must not reach
    // an editor that is half gone.
    m_label->disconnect(this);
    m_personality->disconnect(this);
}

void RdmDeviceEditor::retranslate()
{
    // One text per labelled row, in FormRow order; a text out of place would caption the wrong
    // field without any error.
    const QStringList texts = {tr("Device label"), tr("UID"), tr("Device model"), tr("Product category"),
                               tr("RDM protocol version"), tr("Personality"), tr("Footprint"), tr("DMX start address"),
                               tr("Subdevice count"), tr("Sensor count"), tr("Firmware version"),
                               tr("Bootloader version"), tr("Supported parameters")};
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setText(texts.value(i));
    m_factoryDefaults->setText(tr("Factory defaults"));
    m_sensorTitle->setText(tr("<b>Sensors<b>"));
}

void RdmDeviceEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RdmDeviceEditor::setRdmDevice(QSharedPointer<AbstractRdmDevice> device)
{
    // Setting the same device again changes nothing and emits nothing. m_device is only a weak
    // reference, so showing a device does not keep it alive.
    if (device == m_device.toStrongRef())
        return;
    m_device = device;
    m_hadDevice = !device.isNull();
    // The widgets are filled before the signal goes out, so a directly connected slot finds them
    // up to date.
    updateFromDevice(device.data());
    emit rdmDeviceChanged(device.data());
}

void RdmDeviceEditor::updateFromDevice(AbstractRdmDevice* device)
{
    if (!device) {
        for (QLineEdit* edit : qAsConst(m_fields))
            if (edit)
                edit->clear();
        // QComboBox does not accept a null model, unlike the two views below. The new model is a
        // child of the combo box, which deletes such a model when another replaces it.
        m_personality->setModel(new RdmPersonalityListModel(m_personality));
        m_parameters->setModel(nullptr);
        m_sensors->setModel(nullptr);
        return;
    }
    m_label->setText(device->deviceLabel().value);
    m_fields.at(UidRow)->setText(device->uid().toString());
    m_fields.at(ModelRow)->setText(device->deviceModel());
    m_fields.at(CategoryRow)->setText(device->productCategoryString());
    m_fields.at(ProtocolRow)->setText(device->rdmProtocolVersionString());
    m_fields.at(FootprintRow)->setText(QString::number(device->footprint()));
    m_fields.at(AddressRow)->setText(QString::number(device->dmxAddress()));
    m_fields.at(SubDeviceRow)->setText(QString::number(device->childCount()));
    m_fields.at(SensorCountRow)->setText(QString::number(device->sensorCount()));
    m_fields.at(FirmwareRow)->setText(device->softwareVersionString());
    m_fields.at(BootloaderRow)->setText(device->bootloaderVersionString());
    if (m_personality->model() != device->personalityModel())
        m_personality->setModel(device->personalityModel());
    // Comes after setModel(), which resets the combo box's current entry.
    m_personality->setCurrentIndex(device->currentPersonality());
    m_parameters->setModel(device->parameterModel());
    m_sensors->setModel(device->sensorModel());
}

void RdmDeviceEditor::showEvent(QShowEvent* event)
{
    // Picks up whatever changed in the device while the editor was hidden.
    if (AbstractRdmDevice* device = rdmDevice())
        updateFromDevice(device);
    QWidget::showEvent(event);
}

// Takes ownership of the command: the shared pointer frees it once its last holder lets go, so
// callers pass a fresh object and must not delete it.
void RdmDeviceEditor::send(RdmCommandBase* command, RdmQueue::RdmPriority priority)
{
    emit sendRdmCommand(QSharedPointer<RdmCommandBase>(command), priority);
}

void RdmDeviceEditor::updateDeviceLabel()
{
    AbstractRdmDevice* device = rdmDevice();
    // editingFinished also comes when the field merely loses the focus, so an unchanged label is
    // filtered out here instead of being sent.
    if (!device || m_label->text() == device->deviceLabel().value)
        return;
    send(new RdmSetDeviceLabelCommand(RdmDev(device), m_label->text()), RdmQueue::HighPriority);
}

void RdmDeviceEditor::onPersonalityIndexChanged(int row)
{
    // RDM counts personalities from 1 and the list counts rows from 0, so picking row 0 asks for
    // personality 1.
    if (AbstractRdmDevice* device = rdmDevice())
        send(new RdmSetPersonalityCommand(RdmDev(device), row + 1), RdmQueue::HighPriority);
}

void RdmDeviceEditor::factoryDefaults()
{
    if (AbstractRdmDevice* device = rdmDevice())
        send(new RdmSetFactoryDefaultsCommand(RdmDev(device)), RdmQueue::NormalPriority);
}

void RdmDeviceEditor::onUpdatePersonalityList()
{
    AbstractRdmDevice* device = rdmDevice();
    if (!device)
        return;
    QList<int> numbers = device->personalityModel()->emptyIndexes();
    // The same shift from rows to RDM numbers: rows 0 and 2 are requested as 1 and 3.
    for (int& number : numbers)
        number += 1;
    send(new RdmGetPersonalityDescriptionCommand(RdmDev(device), numbers), RdmQueue::NormalPriority);
}
