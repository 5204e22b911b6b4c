#include "link/rdm515.h"

#include "link/linkframe.h"
#include "link/rdmdevice.h"
#include "link/rdmpacket.h"
#include "link/upgrader_515_517_296.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>
#include <QtMath>

Q_LOGGING_CATEGORY(lcRdm, "nv.link.rdm")

namespace {

enum : quint8 {
    CmdRdmMessage = '=',
    CmdDiscoveryStart = ':',
    CmdDiscoveryStatus = '9',
    CmdUidCount = ';',
    CmdUidPage = '<',
    CmdNack = '0'
};

enum { TunnelSize = 263, TunnelFrameOffset = 8, PageSize = 128, PageReplySize = 6 + PageSize * 8, MaxSubDevices = 512 };

// A field past the end of the data reads as 0.
template <typename T>
T field(QDataStream& stream)
{
    T value = 0;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        value = 0;
    return value;
}

QByteArray byteData(quint8 value)
{
    return QByteArray(1, char(value));
}

QByteArray wordData(quint16 value)
{
    QByteArray data(2, '\0');
    data[0] = char(value >> 8);
    data[1] = char(value & 0xFF);
    return data;
}

} // namespace

Rdm515::Rdm515(Upgrader_515_517_296* session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
    registerSignalTypes();
    if (session)
        connect(this, &Rdm515::rdmSearchResult, session, &Upgrader_515_517_296::rdmSearchResult);
}

void Rdm515::registerSignalTypes()
{
    qRegisterMetaType<RdmUid>("RdmUid");
    qRegisterMetaType<QList<RdmUid>>("QList<RdmUid>");
    qRegisterMetaType<RdmDev>("RdmDev");
    qRegisterMetaType<RdmDeviceInfoData>("RdmDeviceInfoData");
    qRegisterMetaType<RdmSensorDefinitionData>("RdmSensorDefinitionData");
    qRegisterMetaType<RdmSensorValueData>("RdmSensorValueData");
    qRegisterMetaType<QPair<int, QString>>("QPair<int,QString>");
    qRegisterMetaType<QPair<quint8, quint8>>("QPair<quint8,quint8>");
    qRegisterMetaType<QList<Rdm::RdmCategories>>("QList<Rdm::RdmCategories>");
    qRegisterMetaType<QSharedPointer<AbstractRdmDevice>>("QSharedPointer<AbstractRdmDevice>");
    qRegisterMetaType<QList<QSharedPointer<AbstractRdmDevice>>>("QList<QSharedPointer<AbstractRdmDevice>>");
    qRegisterMetaType<QSharedPointer<RdmCommandBase>>("QSharedPointer<RdmCommandBase>");
    qRegisterMetaType<QList<QSharedPointer<RdmCommandBase>>>("QList<QSharedPointer<RdmCommandBase>>");
    qRegisterMetaType<RdmQueue::RdmPriority>("RdmQueue::RdmPriority");
    qRegisterMetaType<ushort>("ushort");
}

QByteArray Rdm515::labelBytes(const QString& label)
{
    QByteArray bytes = label.toUtf8();
    if (bytes.size() <= 32)
        return bytes;
    int cut = 32;
    // Back to the first byte of the character the cut would split.
    while (cut > 0 && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QString Rdm515::text(const QByteArray& data)
{
    const int end = data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

bool Rdm515::rdmMsg(const RdmPacket& packet, ushort universeIndex, const QString& name,
                    const std::function<void(const QByteArray&)>& handler)
{
    if (!m_session)
        return false;
    const QByteArray frame = packet.packet();
    if (frame.isEmpty()) {
        qCWarning(lcRdm) << name << "refused: the data is longer than the controller carries";
        return false;
    }
    QByteArray request(TunnelSize, '\0');
    request[0] = char(CmdRdmMessage);
    LinkFrame::put<quint16>(request, 1, TunnelSize);
    request[3] = char(universeIndex & 0xFF);
    LinkFrame::put<quint16>(request, 6, quint16(frame.size()));
    std::memcpy(request.data() + TunnelFrameOffset, frame.constData(), size_t(frame.size()));

    const Upgrader_515_517_296::Timings timings = m_session->timings();
    QByteArray reply;
    if (!m_session->exchange(request, reply, 4, TunnelSize, timings.rdmTrials, timings.rdmWaitMs))
        return false;
    if (LinkFrame::code(reply) != CmdRdmMessage || reply.size() <= TunnelFrameOffset || reply.at(4) != 0) {
        qCDebug(lcRdm) << name << "unanswered on line" << universeIndex;
        return false;
    }
    QByteArray data;
    if (!packet.readResponse(reply.mid(TunnelFrameOffset), &data)) {
        qCDebug(lcRdm) << name << "answer refused for" << packet.deviceUid().toString();
        return false;
    }
    if (handler)
        handler(data);
    return true;
}

bool Rdm515::get(const RdmDev& dev, Rdm::RdmCategories pid, const QString& name, const QByteArray& data,
                 const std::function<void(const QByteArray&)>& handler)
{
    const RdmPacket packet(dev.uid, quint16(dev.subDevice & 0xFFFF), Rdm::GET_COMMAND, 1, pid, data);
    return rdmMsg(packet, ushort(dev.universeIndex), name, handler);
}

bool Rdm515::set(const RdmDev& dev, Rdm::RdmCategories pid, const QString& name, const QByteArray& data)
{
    const RdmPacket packet(dev.uid, quint16(dev.subDevice & 0xFFFF), Rdm::SET_COMMAND, 1, pid, data);
    return rdmMsg(packet, ushort(dev.universeIndex), name, nullptr);
}

void Rdm515::getDeviceInfo(RdmDev dev)
{
    if (dev.subDevice == -1)
        return;
    get(dev, Rdm::DEVICE_INFO, QStringLiteral("GET DEVICE INFO"), {}, [this, dev](const QByteArray& data) {
        QDataStream s(data); // big-endian, as E1.20
        RdmDeviceInfoData info;
        info.rdmProtocolVersion = field<quint16>(s);
        info.deviceModelId = field<quint16>(s);
        info.productCategory = field<quint16>(s);
        info.softwareVersionId = field<quint32>(s);
        info.dmxFootprint = field<quint16>(s);
        info.currentPersonality = field<quint8>(s);
        info.personalityCount = field<quint8>(s);
        info.dmxStartAddress = field<quint16>(s);
        info.subDeviceCount = qMin<quint16>(field<quint16>(s), MaxSubDevices);
        info.sensorCount = field<quint8>(s);
        emit deviceInfoUpdated(dev, info);
    });
}

void Rdm515::getDeviceLabel(RdmDev dev)
{
    get(dev, Rdm::DEVICE_LABEL, QStringLiteral("GET DEVICE LABEL"), {},
        [this, dev](const QByteArray& data) { emit deviceLabelUpdated(dev, text(data)); });
}

void Rdm515::setDeviceLabel(RdmDev dev, QString label)
{
    set(dev, Rdm::DEVICE_LABEL, QStringLiteral("SET DEVICE LABEL"), labelBytes(label));
}

void Rdm515::getManufacturerLabel(RdmDev dev)
{
    get(dev, Rdm::MANUFACTURER_LABEL, QStringLiteral("GET MANUFACTURER LABEL"), {},
        [this, dev](const QByteArray& data) { emit manufacturerLabelUpdated(dev, text(data)); });
}

void Rdm515::getDeviceModelDescription(const RdmDev& dev)
{
    get(dev, Rdm::DEVICE_MODEL_DESCRIPTION, QStringLiteral("GET DEVICE MODEL DESCRIPTION"), {},
        [this, dev](const QByteArray& data) { emit deviceModelDescriptionUpdated(dev, text(data)); });
}

void Rdm515::getBootSoftwareVersionLabel(RdmDev dev)
{
    get(dev, Rdm::BOOT_SOFTWARE_VERSION_LABEL, QStringLiteral("GET BOOT SOFTWARE VERSION LABEL"), {},
        [this, dev](const QByteArray& data) { emit bootSoftwareVersionLabelUpdated(dev, text(data)); });
}

void Rdm515::getSoftwareVersionLabel(RdmDev dev)
{
    get(dev, Rdm::SOFTWARE_VERSION_LABEL, QStringLiteral("GET SOFTWARE VERSION LABEL"), {},
        [this, dev](const QByteArray& data) { emit softwareVersionLabelUpdated(dev, text(data)); });
}

void Rdm515::getSupportedParameters(const RdmDev& dev)
{
    get(dev, Rdm::SUPPORTED_PARAMETERS, QStringLiteral("GET SUPPORTED PARAMETERS"), {},
        [this, dev](const QByteArray& data) {
            QList<Rdm::RdmCategories> ids;
            for (int i = 0; i + 1 < data.size(); i += 2)
                ids.append(Rdm::RdmCategories((quint8(data.at(i)) << 8) | quint8(data.at(i + 1))));
            emit supportedParametersUpdated(dev, ids);
        });
}

void Rdm515::getSupportedParametersEnhanced(const RdmDev& dev)
{
    // Read and dropped: nothing shows the enhanced list.
    get(dev, Rdm::SUPPORTED_PARAMETERS_ENHANCED, QStringLiteral("GET SUPPORTED PARAMETERS ENHANCED"), {}, nullptr);
}

void Rdm515::getParameterDescription(const RdmDev& dev, ushort pid)
{
    get(dev, Rdm::PARAMETER_DESCRIPTION, QStringLiteral("GET PARAMETER DESCRIPTION"), wordData(pid),
        [this, dev, pid](const QByteArray& data) {
            // pid (2), six one-byte fields, minimum, maximum, default (4 each), then the text.
            QByteArray description = data.mid(20, 32);
            emit parameterDescriptionUpdated(dev, pid, text(description));
        });
}

void Rdm515::getPersonalityDescription(RdmDev dev, int personalityIndex)
{
    if (personalityIndex <= 0)
        return;
    get(dev, Rdm::DMX_PERSONALITY_DESCRIPTION, QStringLiteral("GET PERSONALITY DESCRIPTION"),
        byteData(quint8(personalityIndex & 0xFF)), [this, dev, personalityIndex](const QByteArray& data) {
            const QString description = data.size() > 3 ? text(data.mid(3)) : QString();
            emit personalityDescriptionUpdated(dev, qMakePair(personalityIndex, description));
        });
}

QPair<quint8, quint8> Rdm515::getCurrentPersonality(const RdmDev& dev, bool* answered)
{
    QPair<quint8, quint8> result(0, 0);
    bool ok = false;
    if (dev.subDevice != -1)
        ok = get(dev, Rdm::DMX_PERSONALITY, QStringLiteral("GET DMX PERSONALITY"), {}, [&result](const QByteArray& data) {
            QDataStream s(data); // big-endian, as E1.20
            result.first = field<quint8>(s);
            result.second = field<quint8>(s);
        });
    if (answered)
        *answered = ok;
    return result;
}

void Rdm515::setCurrentPersonality(const RdmDev& dev, quint8 personality)
{
    if (dev.subDevice == -1)
        return;
    set(dev, Rdm::DMX_PERSONALITY, QStringLiteral("SET DMX PERSONALITY"), byteData(personality));
}

ushort Rdm515::getDmxStartAddress(const RdmDev& dev, bool* answered)
{
    ushort address = 0xFFFF;
    const bool ok = get(dev, Rdm::DMX_START_ADDRESS, QStringLiteral("GET DMX START ADDRESS"), {},
                        [&address](const QByteArray& data) {
                            QDataStream s(data); // big-endian, as E1.20
                            address = field<quint16>(s);
                        });
    if (answered)
        *answered = ok;
    return address;
}

void Rdm515::setDmxStartAddress(const RdmDev& dev, ushort address)
{
    set(dev, Rdm::DMX_START_ADDRESS, QStringLiteral("SET DMX START ADDRESS"), wordData(address));
}

quint8 Rdm515::getIdentify(const RdmDev& dev)
{
    quint8 state = 0;
    get(dev, Rdm::IDENTIFY_DEVICE, QStringLiteral("GET IDENTIFY DEVICE"), {}, [&state](const QByteArray& data) {
        state = data.isEmpty() ? 0 : quint8(data.at(0));
    });
    return state;
}

void Rdm515::setIdentify(const RdmDev& dev, quint8 value)
{
    set(dev, Rdm::IDENTIFY_DEVICE, QStringLiteral("IDENTIFY"), byteData(value));
}

void Rdm515::setFactoryDefaults(const RdmDev& dev)
{
    set(dev, Rdm::FACTORY_DEFAULTS, QStringLiteral("SET FACTORY DEFAULTS"), {});
}

void Rdm515::getSensorDefinition(const RdmDev& dev, quint8 sensor)
{
    get(dev, Rdm::SENSOR_DEFINITION, QStringLiteral("GET SENSOR DEFINITION"), byteData(sensor),
        [this, dev](const QByteArray& data) {
            QDataStream s(data); // big-endian, as E1.20
            RdmSensorDefinitionData definition;
            definition.sensorNumber = field<quint8>(s);
            definition.type = field<quint8>(s);
            definition.unit = field<quint8>(s);
            definition.prefix = field<quint8>(s);
            definition.rangeMin = field<qint16>(s);
            definition.rangeMax = field<qint16>(s);
            definition.normalMin = field<qint16>(s);
            definition.normalMax = field<qint16>(s);
            definition.recordedValueSupport = field<quint8>(s);
            definition.description = data.mid(13);
            emit sensorDefinitionUpdated(dev, definition);
        });
}

void Rdm515::getSensorValue(const RdmDev& dev, quint8 sensor)
{
    get(dev, Rdm::SENSOR_VALUE, QStringLiteral("GET SENSOR VALUE"), byteData(sensor), [this, dev](const QByteArray& data) {
        QDataStream s(data); // big-endian, as E1.20
        RdmSensorValueData value;
        value.sensorNumber = field<quint8>(s);
        value.presentValue = field<qint16>(s);
        value.lowestValue = field<qint16>(s);
        value.highestValue = field<qint16>(s);
        value.recordedValue = field<qint16>(s);
        emit sensorValueUpdated(dev, value);
    });
}

bool Rdm515::discoveryExchange(quint8 code, int line, int extra, int maxReply, QByteArray& reply)
{
    QByteArray request = LinkFrame::make(code, extra < 0 ? 4 : 5);
    request[3] = char(line & 0xFF);
    if (extra >= 0)
        request[4] = char(extra & 0xFF);
    const Upgrader_515_517_296::Timings timings = m_session->timings();
    reply.clear();
    return m_session->exchange(request, reply, 4, maxReply, timings.rdmTrials, timings.rdmWaitMs);
}

void Rdm515::searchAll(int universe)
{
    if (!m_session)
        return;
    // A refused start that finds nothing is told apart from a line where no device answers.
    bool refused = false;
    const auto nothingFound = [this, universe, &refused] {
        if (refused)
            emit searchRefused(universe);
        emit foundRdmDevices({}, universe);
        emit rdmSearchResult({});
    };
    QByteArray reply;
    if (discoveryExchange(CmdDiscoveryStart, universe, 1, 5, reply)) {
        const quint8 code = LinkFrame::code(reply);
        if (code != CmdDiscoveryStart && code != CmdNack) {
            qCWarning(lcRdm) << "discovery start answered with code" << code;
            emit searchRefused(universe);
            return;
        }
        refused = code == CmdNack;
    }

    bool finished = false;
    for (int poll = 0; poll < 5 && !finished; ++poll) {
        QThread::msleep(ulong(qMax(0, m_session->timings().rdmPollMs)));
        finished = discoveryExchange(CmdDiscoveryStatus, universe, -1, 5, reply)
            && LinkFrame::code(reply) == CmdDiscoveryStatus && reply.size() > 4 && reply.at(4) == 0;
    }
    if (!finished) {
        nothingFound();
        return;
    }

    if (!discoveryExchange(CmdUidCount, universe, -1, 6, reply) || LinkFrame::code(reply) != CmdUidCount
        || reply.size() < 6) {
        nothingFound();
        return;
    }
    const int count = LinkFrame::get<quint16>(reply, 4);
    if (count == 0) {
        nothingFound();
        return;
    }

    QList<RdmUid> uids;
    QList<QSharedPointer<AbstractRdmDevice>> devices;
    QThread* viewThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : thread();
    for (int page = 0; page <= count / PageSize; ++page) {
        if (!discoveryExchange(CmdUidPage, universe, page, PageReplySize, reply) || LinkFrame::code(reply) != CmdUidPage
            || reply.size() < 6)
            continue;
        // The count byte may claim more than the page or the bytes received hold.
        const int entries = qMin(qMin(int(quint8(reply.at(5))), int(PageSize)), (reply.size() - 6) / 8);
        for (int i = 0; i < entries; ++i) {
            const RdmUid uid(LinkFrame::get<quint64>(reply, 6 + 8 * i), QDataStream::BigEndian);
            uids.append(uid);
            auto device = QSharedPointer<AbstractRdmDevice>(new RdmDevice(universe));
            device->setUid(uid);
            // The views on the GUI thread own the models from here on.
            device->moveModelsToThread(viewThread);
            devices.append(device);
        }
    }
    emit foundRdmDevices(devices, universe);
    emit rdmSearchResult(uids);

    const int total = devices.size() * 8;
    int done = 0;
    for (const RdmUid& uid : qAsConst(uids)) {
        const RdmDev dev(uid, 0, universe);
        const std::function<void()> queries[] = {
            [&] { getDeviceLabel(dev); },
            [&] { getSupportedParameters(dev); },
            [&] { getSupportedParametersEnhanced(dev); },
            [&] { getDeviceModelDescription(dev); },
            [&] { getDeviceInfo(dev); },
            [&] { getManufacturerLabel(dev); },
            [&] { getBootSoftwareVersionLabel(dev); },
            [&] { getSoftwareVersionLabel(dev); }};
        for (const auto& query : queries) {
            query();
            ++done;
            emit searchingProgress(qBound(0, qRound(double(done) / double(total) * 100.0), 100));
        }
    }
}

void Rdm515::scheduleRun()
{
    QTimer::singleShot(0, this, &Rdm515::execQueuedCommand);
}

void Rdm515::addCommand(QSharedPointer<RdmCommandBase> command, RdmQueue::RdmPriority priority)
{
    if (priority == RdmQueue::NormalPriority)
        m_queue.push_back(command);
    else
        m_queue.push_front(command);
    scheduleRun();
}

void Rdm515::addCommand(QList<QSharedPointer<RdmCommandBase>> commands, RdmQueue::RdmPriority priority)
{
    if (priority == RdmQueue::NormalPriority)
        m_queue.push_back(commands);
    else
        m_queue.push_front(commands);
    scheduleRun();
}

void Rdm515::reorderQueuedCommands(RdmDev dev)
{
    m_queue.reorderFirst(dev.uid);
}

void Rdm515::execQueuedCommand()
{
    if (m_queue.isEmpty())
        return;
    const QSharedPointer<RdmCommandBase> command = m_queue.pop_front();
    if (!command)
        return;
    const auto* addressed = dynamic_cast<const RdmCommand*>(command.data());
    const RdmDev dev = addressed ? addressed->device() : RdmDev();
    switch (command->type()) {
    case 3: getDeviceInfo(dev); break;
    case 5: getDeviceLabel(dev); break;
    case 6:
        setDeviceLabel(dev, static_cast<const RdmSetDeviceLabelCommand*>(addressed)->label());
        getDeviceLabel(dev);
        break;
    case 7: getManufacturerLabel(dev); break;
    case 8: getDeviceModelDescription(dev); break;
    case 9: getBootSoftwareVersionLabel(dev); break;
    case 10: getSoftwareVersionLabel(dev); break;
    case 11:
        for (int personality : static_cast<const RdmGetPersonalityDescriptionCommand*>(addressed)->personalities())
            getPersonalityDescription(dev, personality);
        break;
    case 12: {
        setCurrentPersonality(dev, quint8(static_cast<const RdmSetPersonalityCommand*>(addressed)->personality() & 0xFF));
        bool answered = false;
        const QPair<quint8, quint8> personality = getCurrentPersonality(dev, &answered);
        // A device that does not answer keeps what the row shows.
        if (answered)
            emit personalityUpdated(dev, personality);
        getDeviceInfo(dev);
        break;
    }
    case 13: {
        setDmxStartAddress(dev, ushort(static_cast<const RdmSetDmxStartAddressCommand*>(addressed)->address() & 0xFFFF));
        bool answered = false;
        const ushort address = getDmxStartAddress(dev, &answered);
        if (answered)
            emit dmxStartAddressUpdated(dev, address);
        break;
    }
    case 14: {
        const quint8 state = getIdentify(dev);
        setIdentify(RdmDev(RdmUid(0xFFFFFFFFFFFFull, QDataStream::BigEndian), 0, dev.universeIndex), 0);
        if (state == 0)
            setIdentify(dev, 1);
        break;
    }
    case 15: getSupportedParameters(dev); break;
    case 16: getSupportedParametersEnhanced(dev); break;
    case 17: getParameterDescription(dev, static_cast<const RdmGetParameterDescriptionCommand*>(addressed)->pid()); break;
    case 18:
        setFactoryDefaults(dev);
        getDeviceInfo(dev);
        break;
    case 19: getSensorDefinition(dev, static_cast<const RdmGetSensorDefinitionCommand*>(addressed)->sensorNumber()); break;
    case 20: getSensorValue(dev, static_cast<const RdmGetSensorValueCommand*>(addressed)->sensorNumber()); break;
    default: break;
    }
    if (!m_queue.isEmpty())
        scheduleRun();
}
