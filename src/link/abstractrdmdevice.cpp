/*
 * Holds what is known about one RDM device and its place in a tree of devices, and serves it by
 * column number through data(). Some setters also mark their value as set, from which
 * shouldUpdateData tells whether a column still needs fetching. Personalities, parameters and
 * sensors sit in three models that the device creates, can move to another thread and finally
 * releases.
 */
#include "link/abstractrdmdevice.h"

#include "link/rdm.h"
#include "link/rdmcommands.h"
#include "link/rdmdev.h"
#include "link/rdmdevice.h"
#include "link/rdmparameterlistmodel.h"
#include "link/rdmpersonalitylistmodel.h"
#include "link/rdmqueue.h"
#include "link/rdmreplydata.h"
#include "link/rdmsensormodel.h"

#include <QMetaEnum>
#include <QThread>

// Stores the parent but does not enter the device among the parent's children; appendChild does
// that. The models get no QObject parent, since an object with one cannot be moved to another
// thread.
AbstractRdmDevice::AbstractRdmDevice(int universeIndex, AbstractRdmDevice* parent)
    : m_parent(parent)
    , m_universeIndex(universeIndex)
    , m_personalityModel(new RdmPersonalityListModel)
    , m_parameterModel(new RdmParameterListModel)
    , m_sensorModel(new RdmSensorModel)
{
}

AbstractRdmDevice::~AbstractRdmDevice()
{
    // The models may live in another thread by now, so each is deleted by the event loop of its
    // own thread.
    m_personalityModel->deleteLater();
    m_parameterModel->deleteLater();
    m_sensorModel->deleteLater();
}

// Qt requires this call to come from the thread the models currently belong to.
void AbstractRdmDevice::moveModelsToThread(QThread* thread)
{
    m_personalityModel->moveToThread(thread);
    m_parameterModel->moveToThread(thread);
    m_sensorModel->moveToThread(thread);
}

RdmUid AbstractRdmDevice::uid() const
{
    return m_uid.value;
}

int AbstractRdmDevice::childIndex(const AbstractRdmDevice* device) const
{
    for (int i = 0; i < m_children.size(); ++i)
        if (m_children.at(i).data() == device)
            return i;
    return -1;
}

// Gives -1 for a device without a parent and for one whose parent has not had it appended yet.
int AbstractRdmDevice::row() const
{
    return m_parent ? m_parent->childIndex(this) : -1;
}

void AbstractRdmDevice::appendChild(const QSharedPointer<AbstractRdmDevice>& device)
{
    if (!device)
        return;
    // Sets the upward link along with the list entry, as row() needs both.
    device->setParentItem(this);
    m_children.append(device);
}

// Marks the label as set even if it is empty, so shouldUpdateData stops asking for column 1.
void AbstractRdmDevice::setDeviceLabel(const QString& label)
{
    m_deviceLabel = {label, true};
}

void AbstractRdmDevice::setManufacturer(const QString& manufacturer)
{
    m_manufacturer = {manufacturer, true};
}

void AbstractRdmDevice::setUid(const RdmUid& uid)
{
    m_uid = {uid, true};
}

void AbstractRdmDevice::setDeviceModelId(quint16 id)
{
    m_deviceModelId = {id, true};
}

// Uses the column numbers of data(). Only label and manufacturer are tracked here; other columns
// never ask for an update.
bool AbstractRdmDevice::shouldUpdateData(int column) const
{
    if (column == 1)
        return !m_deviceLabel.isSet;
    if (column == 3)
        return !m_manufacturer.isSet;
    return false;
}

int AbstractRdmDevice::sensorCount() const
{
    return m_sensorModel->rowCount();
}

QString AbstractRdmDevice::productCategoryString() const
{
    const char* key = QMetaEnum::fromType<Rdm::ProductCategory>().valueToKey(m_productCategory);
    const QString name = key ? QString::fromLatin1(key) : QString();
    // The first 17 characters of the enum key are cut off, so a 20-character key leaves its last
    // 3. A value without a key, or a key with nothing beyond that prefix, reads as unknown.
    if (name.size() <= 17)
        return tr("Unknown");
    return name.mid(17);
}

QString AbstractRdmDevice::rdmProtocolVersionString() const
{
    // The high byte is the major and the low byte the minor number: 0x0100 becomes "1.0".
    return QStringLiteral("%1.%2").arg(m_rdmProtocolVersion >> 8).arg(m_rdmProtocolVersion & 0xFF);
}

QVariant AbstractRdmDevice::data(int column) const
{
    switch (column) {
    case 1: return m_deviceLabel.value.isEmpty() ? tr("N/A") : m_deviceLabel.value;
    case 2: return m_uid.value.toString();
    case 3: return m_manufacturer.value;
    case 4: return m_deviceModel;
    case 5: return productCategoryString();
    case 6: return m_dmxAddress == 65535 ? QVariant(QStringLiteral("-----")) : QVariant(m_dmxAddress);
    case 7: return m_footprint;
    case 8: {
        // The current personality serves directly as a row of the model; if there is no such row,
        // the cell is empty.
        const QModelIndex index = m_personalityModel->index(m_currentPersonality, 0);
        return index.isValid() ? index.data().toString() : QString();
    }
    case 9: return m_bootloaderVersion;
    case 10: return m_softwareVersion;
    default: return QVariant();
    }
}

// Queued signals between threads can carry these types only once they are registered under the
// names used in the signatures, so this has to run before the first such signal.
void AbstractRdmDevice::registerMetaTypes()
{
    qRegisterMetaType<RdmParameter<QString>>("RdmParameter<QString>");
    qRegisterMetaType<RdmParameter<RdmUid>>("RdmParameter<RdmUid>");
    qRegisterMetaType<RdmParameter<quint16>>("RdmParameter<quint16>");
    qRegisterMetaType<RdmParameter<int>>("RdmParameter<int>");
    qRegisterMetaType<RdmParameter<RdmDeviceParameter>>("RdmParameter<RdmDeviceParameter>");
    qRegisterMetaType<RdmParameter<RdmDevicePersonality>>("RdmParameter<RdmDevicePersonality>");
    // type() returns 0 for an unknown name, so the type is registered only if nothing else has
    // done so.
    if (!QMetaType::type("RdmDev"))
        qRegisterMetaType<RdmDev>("RdmDev");
    if (!QMetaType::type("RdmDeviceInfoData"))
        qRegisterMetaType<RdmDeviceInfoData>("RdmDeviceInfoData");
    qRegisterMetaType<QSharedPointer<RdmCommandBase>>("QSharedPointer<RdmCommandBase>");
}
