/*
 * Keeps a tree in which a parent shares ownership of its children and a child points back without
 * owning. The inline setters only store their value, and as the class is no QObject it emits no
 * signal of a change. Derived classes must supply type(), subDeviceIndex() and
 * uidAndSubDeviceIndex(), and can change the tree through the protected appendChild() and
 * removeChildAt().
 */
#pragma once

#include "link/rdmdevicevalues.h"
#include "link/rdmuid.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class QThread;
class RdmParameterListModel;
class RdmPersonalityListModel;
class RdmSensorModel;

// A node of the RDM device tree: a responder, one of its sub-devices or the invisible
// root, with what is known of it and its personality, parameter and sensor models.
class AbstractRdmDevice
{
    Q_DECLARE_TR_FUNCTIONS(AbstractRdmDevice)

public:
    explicit AbstractRdmDevice(int universeIndex, AbstractRdmDevice* parent = nullptr);
    virtual ~AbstractRdmDevice();
    // A copy would hold the same children, whose parent pointers still lead to the first node, and
    // the same three model pointers.
    AbstractRdmDevice(const AbstractRdmDevice&) = delete;
    AbstractRdmDevice& operator=(const AbstractRdmDevice&) = delete;

    virtual int type() const = 0;
    virtual QPair<RdmUid, int> uidAndSubDeviceIndex() const = 0;
    virtual int subDeviceIndex() const = 0;
    virtual QVariant data(int column) const;
    virtual RdmUid uid() const;

    AbstractRdmDevice* parentItem() const { return m_parent; }
    // Sets the back pointer alone: the parent's list of children is not touched, so the caller has
    // to keep the two in step.
    void setParentItem(AbstractRdmDevice* parent) { m_parent = parent; }
    // The index must lie in 0 to childCount() - 1. The pointer is borrowed and good only while
    // some shared pointer still holds the child.
    AbstractRdmDevice* child(int i) const { return m_children.at(i).data(); }
    // Unlike child(), takes an index out of range: with two children, sharedChild(2) gives a null
    // pointer. The result keeps its child alive even after clear().
    QSharedPointer<AbstractRdmDevice> sharedChild(int i) const { return m_children.value(i); }
    int childCount() const { return m_children.size(); }
    int childIndex(const AbstractRdmDevice* device) const;
    int row() const;
    void clear() { m_children.clear(); }

    RdmParameter<QString> deviceLabel() const { return m_deviceLabel; }
    void setDeviceLabel(const QString& label);
    RdmParameter<QString> manufacturer() const { return m_manufacturer; }
    void setManufacturer(const QString& manufacturer);
    void setUid(const RdmUid& uid);
    RdmParameter<quint16> deviceModelId() const { return m_deviceModelId; }
    void setDeviceModelId(quint16 id);
    QString deviceModel() const { return m_deviceModel; }
    void setDeviceModel(const QString& model) { m_deviceModel = model; }
    quint16 productCategory() const { return m_productCategory; }
    void setProductCategory(quint16 category) { m_productCategory = category; }
    int dmxAddress() const { return m_dmxAddress; }
    void setDmxAddress(int address) { m_dmxAddress = address; }
    int footprint() const { return m_footprint; }
    void setFootprint(int footprint) { m_footprint = footprint; }
    int currentPersonality() const { return m_currentPersonality; }
    void setCurrentPersonality(int personality) { m_currentPersonality = personality; }
    QString bootloaderVersionString() const { return m_bootloaderVersion; }
    void setBootloaderVersionString(const QString& text) { m_bootloaderVersion = text; }
    quint32 softwareVersionId() const { return m_softwareVersionId; }
    void setSoftwareVersionId(quint32 id) { m_softwareVersionId = id; }
    QString softwareVersionString() const { return m_softwareVersion; }
    void setSoftwareVersionString(const QString& text) { m_softwareVersion = text; }
    quint16 rdmProtocolVersion() const { return m_rdmProtocolVersion; }
    void setRdmProtocolVersion(quint16 version) { m_rdmProtocolVersion = version; }
    int universeIndex() const { return m_universeIndex; }

    RdmPersonalityListModel* personalityModel() const { return m_personalityModel; }
    RdmParameterListModel* parameterModel() const { return m_parameterModel; }
    RdmSensorModel* sensorModel() const { return m_sensorModel; }
    // Hands the three models to the thread of the views that show them.
    void moveModelsToThread(QThread* thread);

    bool shouldUpdateData(int column) const;
    int sensorCount() const;
    QString productCategoryString() const;
    QString rdmProtocolVersionString() const;

    static void registerMetaTypes();

protected:
    void appendChild(const QSharedPointer<AbstractRdmDevice>& device);
    // The index must be valid. Later children move down a place: removing 1 of 0, 1, 2 leaves the
    // old 2 at 1.
    void removeChildAt(int i) { m_children.removeAt(i); }
    // Reads the stored UID directly, past the virtual uid(), which a derived class may answer
    // otherwise.
    RdmUid ownUid() const { return m_uid.value; }

private:
    // Not owning: a shared pointer here would form a cycle with m_children and keep both nodes
    // alive.
    AbstractRdmDevice* m_parent = nullptr;
    QList<QSharedPointer<AbstractRdmDevice>> m_children;
    RdmParameter<QString> m_deviceLabel;
    RdmParameter<RdmUid> m_uid;
    RdmParameter<QString> m_manufacturer;
    QString m_deviceModel;
    quint16 m_productCategory = 0;
    int m_dmxAddress = 0;
    int m_footprint = 0;
    int m_currentPersonality = 1;
    QString m_bootloaderVersion;
    RdmParameter<quint16> m_deviceModelId{0, true};
    quint32 m_softwareVersionId = 0;
    QString m_softwareVersion;
    quint16 m_rdmProtocolVersion = 0;
    // No default here, nor for the three model pointers below: the constructor has to set all four
    // before a getter reads them.
    int m_universeIndex;
    RdmPersonalityListModel* m_personalityModel;
    RdmParameterListModel* m_parameterModel;
    RdmSensorModel* m_sensorModel;
};

Q_DECLARE_METATYPE(QSharedPointer<AbstractRdmDevice>)
Q_DECLARE_METATYPE(AbstractRdmDevice*)
