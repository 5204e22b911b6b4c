#pragma once

#include "link/abstractrdmdevice.h"
#include "link/rdm.h"
#include "link/rdmcommands.h"
#include "link/rdmdev.h"
#include "link/rdmqueue.h"
#include "link/rdmreplydata.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <functional>

class RdmPacket;
class Upgrader_515_517_296;

// RDM through a logged-in controller: each E1.20 request travels in the controller's
// '=' command to one DMX line, discovery runs with ':', '9', ';' and '<'. Lives on the
// session's thread; every request blocks it until the controller answers or the wait ends.
class Rdm515 : public QObject
{
    Q_OBJECT

public:
    Rdm515(Upgrader_515_517_296* session, QObject* parent);

    RdmQueue* queue() { return &m_queue; }

    // Sends one request; on a well-formed answer calls `handler` with its parameter data.
    // False when the request got no usable answer.
    bool rdmMsg(const RdmPacket& packet, ushort universeIndex, const QString& name,
                const std::function<void(const QByteArray& data)>& handler);

    void getDeviceModelDescription(const RdmDev& dev);
    void getSupportedParameters(const RdmDev& dev);
    void getSupportedParametersEnhanced(const RdmDev& dev);
    void getParameterDescription(const RdmDev& dev, ushort pid);
    // (current, count); (0, 0) without an answer.
    QPair<quint8, quint8> getCurrentPersonality(const RdmDev& dev, bool* answered = nullptr);
    void setCurrentPersonality(const RdmDev& dev, quint8 personality);
    // 0xFFFF without an answer.
    ushort getDmxStartAddress(const RdmDev& dev, bool* answered = nullptr);
    void setDmxStartAddress(const RdmDev& dev, ushort address);
    // 0 without an answer.
    quint8 getIdentify(const RdmDev& dev);
    void setIdentify(const RdmDev& dev, quint8 value);
    void setFactoryDefaults(const RdmDev& dev);
    void getSensorDefinition(const RdmDev& dev, quint8 sensor);
    void getSensorValue(const RdmDev& dev, quint8 sensor);

    // The label as it is sent: UTF-8, at most 32 bytes, never cut inside a character.
    static QByteArray labelBytes(const QString& label);
    // Text data up to its first zero byte.
    static QString text(const QByteArray& data);
    static void registerSignalTypes();

public slots:
    void searchAll(int universe);
    void getDeviceInfo(RdmDev dev);
    void getDeviceLabel(RdmDev dev);
    void setDeviceLabel(RdmDev dev, QString label);
    void getManufacturerLabel(RdmDev dev);
    void getBootSoftwareVersionLabel(RdmDev dev);
    void getSoftwareVersionLabel(RdmDev dev);
    void getPersonalityDescription(RdmDev dev, int personalityIndex);

    void addCommand(QSharedPointer<RdmCommandBase> command, RdmQueue::RdmPriority priority);
    void addCommand(QList<QSharedPointer<RdmCommandBase>> commands, RdmQueue::RdmPriority priority);
    void execQueuedCommand();
    void reorderQueuedCommands(RdmDev dev);

signals:
    void rdmSearchResult(QList<RdmUid> uids);
    void foundRdmDevices(QList<QSharedPointer<AbstractRdmDevice>> devices, int universeIndex);
    // The controller refused to run the search on the line; comes before the empty lists.
    void searchRefused(int universeIndex);
    void searchingProgress(int value);
    void deviceInfoUpdated(RdmDev dev, RdmDeviceInfoData info);
    void deviceLabelUpdated(RdmDev dev, QString label);
    void manufacturerLabelUpdated(RdmDev dev, QString label);
    void deviceModelDescriptionUpdated(RdmDev dev, QString description);
    void bootSoftwareVersionLabelUpdated(RdmDev dev, QString label);
    void softwareVersionLabelUpdated(RdmDev dev, QString label);
    void personalityDescriptionUpdated(RdmDev dev, QPair<int, QString> description);
    void personalityUpdated(RdmDev dev, QPair<quint8, quint8> personality);
    void dmxStartAddressUpdated(RdmDev dev, ushort address);
    void supportedParametersUpdated(RdmDev dev, QList<Rdm::RdmCategories> parameters);
    void parameterDescriptionUpdated(RdmDev dev, ushort pid, QString description);
    void sensorDefinitionUpdated(RdmDev dev, RdmSensorDefinitionData definition);
    void sensorValueUpdated(RdmDev dev, RdmSensorValueData value);

private:
    bool get(const RdmDev& dev, Rdm::RdmCategories pid, const QString& name, const QByteArray& data,
             const std::function<void(const QByteArray&)>& handler);
    bool set(const RdmDev& dev, Rdm::RdmCategories pid, const QString& name, const QByteArray& data);
    // One discovery exchange: false when no reply came or it carries another code.
    bool discoveryExchange(quint8 code, int line, int extra, int maxReply, QByteArray& reply);
    void scheduleRun();

    Upgrader_515_517_296* m_session;
    RdmQueue m_queue;
};

