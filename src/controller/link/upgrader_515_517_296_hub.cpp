// Modules behind the controller's hub, PID parameters and RDM mode.
#include "controller/link/linkframe.h"
#include "controller/link/upgrader_515_517_296.h"

namespace {

enum : quint8 {
    HubSearch = 0x00,
    HubSearchReply = 0x01,
    HubModuleMessage = 0x02,
    HubModuleReply = 0x03,
    HubMissing = 0x0B,
    HubMissingReply = 0x0C,
    HubKnown = 0x0D,
    HubKnownReply = 0x0E,
    HubInfo = 0x0F,
    HubInfoReply = 0x10,
    HubErase = 0x11,
    HubEraseReply = 0x12,
    HubBlock = 0x13,
    HubBlockReply = 0x14,
    HubResetCmd = 0x15,
    HubResetReply = 0x16
};

enum : quint8 {
    ModuleSetAddress = 0x09,
    ModuleIdentifyOn = 0x0A,
    ModuleIdentifyOff = 0x0B,
    ModuleSettings = 0x0C,
    ModuleSettingsReply = 0x0D,
    ModuleSetLabel = 0x0E,
    ModuleReadLabel = 0x0F,
    ModuleLabelReply = 0x10
};

QByteArray upgraderHubNv459Bytes(const nv459_settings_t& s)
{
    QByteArray b(nv459_settings_t::Size, '\0');
    b[0] = char(s.buzzerVolume);
    b[1] = char(s.backlight);
    b[2] = char(s.indicatorBrightness);
    b[3] = char(s.darkMode);
    LinkFrame::put<quint32>(b, 4, s.darkModeTimeout);
    return b;
}

QByteArray upgraderHubNv405Bytes(const nv405_settings_t& s)
{
    QByteArray b(nv405_settings_t::Size, '\0');
    b[0] = char(s.backlight);
    b[1] = char(s.indicatorBrightness);
    b[2] = char(s.darkMode);
    LinkFrame::put<quint32>(b, 3, s.darkModeTimeout);
    return b;
}

QByteArray upgraderHubNv482Bytes(const nv482_settings_t& s)
{
    QByteArray b(nv482_settings_t::Size, '\0');
    b[0] = char(s.range);
    b[1] = char(s.curve);
    b[2] = char(s.invert);
    return b;
}

} // namespace

bool Upgrader_515_517_296::hubExchange(quint8 inner, const QByteArray& payload, int totalLength, QByteArray& reply,
                                       int maxReply, int trials)
{
    QByteArray frame = LinkFrame::make(CMD_HUB_MESSAGE, totalLength);
    frame[3] = char(inner);
    LinkFrame::put<quint16>(frame, 4, quint16(totalLength - 3));
    if (!payload.isEmpty())
        std::memcpy(frame.data() + 6, payload.constData(), size_t(qMin(payload.size(), totalLength - 6)));
    return exchange(frame, reply, 4, maxReply, trials, 100) && LinkFrame::code(reply) == CMD_HUB_MESSAGE;
}

bool Upgrader_515_517_296::moduleMessage(uint serialNum, quint8 command, const QByteArray& arguments, quint8 answer,
                                         QByteArray* reply)
{
    QByteArray payload(252, '\0');
    LinkFrame::put<quint32>(payload, 0, serialNum);
    payload[5] = char(command);
    std::memcpy(payload.data() + 6, arguments.constData(), size_t(qMin(arguments.size(), 246)));
    QByteArray received;
    const bool ok = hubExchange(HubModuleMessage, payload, 258, received, 258, 300)
        && LinkFrame::byteAt(received, 3) == HubModuleReply && LinkFrame::byteAt(received, 11) == answer;
    if (reply)
        *reply = received;
    return ok;
}

QList<kbd_dev_info_t> Upgrader_515_517_296::requestModuleList(quint8 innerCommand)
{
    QList<kbd_dev_info_t> list;
    if (!isLoggedIn())
        return list;
    const int trials = innerCommand == HubMissing ? 30 : 305;
    QByteArray reply;
    if (!hubExchange(innerCommand, QByteArray(2, '\0'), 8, reply, 649, trials))
        return list;
    const quint8 inner = LinkFrame::byteAt(reply, 3);
    const bool expected = (innerCommand == HubSearch && inner == HubSearchReply)
        || (innerCommand == HubMissing && inner == HubMissingReply)
        || (innerCommand == HubKnown && (inner == HubSearchReply || inner == HubKnownReply));
    if (!expected)
        return list;
    // Entries beyond the frame actually received are not there, whatever the count says.
    const int count = qMin(int(LinkFrame::byteAt(reply, 6)), (reply.size() - 7) / kbd_dev_info_t::Size);
    for (int i = 0; i < count; ++i) {
        const int offset = 7 + i * kbd_dev_info_t::Size;
        kbd_dev_info_t entry;
        entry.serial = LinkFrame::get<quint32>(reply, offset);
        entry.digitalAddress = LinkFrame::get<quint16>(reply, offset + 4);
        entry.analogAddress = LinkFrame::byteAt(reply, offset + 6);
        entry.moduleType = LinkFrame::byteAt(reply, offset + 7);
        entry.moduleSlots = LinkFrame::get<qint16>(reply, offset + 8);
        list.append(entry);
    }
    return list;
}

QList<kbd_dev_info_t> Upgrader_515_517_296::requestMissingDevices()
{
    return requestModuleList(HubMissing);
}

bool Upgrader_515_517_296::setLogicalAddress(uint32_t serialNum, uint16_t digitalAddress, uint16_t analogAddress)
{
    if (!isLoggedIn())
        return false;
    QByteArray arguments(3, '\0');
    LinkFrame::put<quint16>(arguments, 0, digitalAddress);
    arguments[2] = char(analogAddress);
    return moduleMessage(serialNum, ModuleSetAddress, arguments, ModuleSetAddress, nullptr);
}

void Upgrader_515_517_296::identifyExternalModule(uint serialNum, bool onOff, int timeout)
{
    if (!isLoggedIn())
        return;
    QByteArray arguments(2, '\0');
    LinkFrame::put<quint16>(arguments, 0, quint16(timeout & 0xFFFF));
    QByteArray payload(252, '\0');
    LinkFrame::put<quint32>(payload, 0, serialNum);
    payload[5] = char(onOff ? ModuleIdentifyOn : ModuleIdentifyOff);
    std::memcpy(payload.data() + 6, arguments.constData(), 2);
    QByteArray reply;
    hubExchange(HubModuleMessage, payload, 258, reply, 258, 300);
}

bool Upgrader_515_517_296::requestNV459Settings(uint serialNum, nv459_settings_t* result)
{
    QByteArray reply;
    const bool ok = isLoggedIn() && moduleMessage(serialNum, ModuleSettings, QByteArray(1, '\0'), ModuleSettingsReply, &reply)
        && reply.size() >= 13 + nv459_settings_t::Size;
    nv459_settings_t settings;
    if (ok) {
        settings.buzzerVolume = LinkFrame::byteAt(reply, 13);
        settings.backlight = LinkFrame::byteAt(reply, 14);
        settings.indicatorBrightness = LinkFrame::byteAt(reply, 15);
        settings.darkMode = LinkFrame::byteAt(reply, 16);
        settings.darkModeTimeout = LinkFrame::get<quint32>(reply, 17);
        if (result)
            *result = settings;
    }
    emit NV459SettingsResult(ok, settings, serialNum);
    return ok;
}

bool Upgrader_515_517_296::setNV459Parameters(uint serialNum, nv459_settings_t settings)
{
    return isLoggedIn()
        && moduleMessage(serialNum, ModuleSettings, QByteArray(1, '\1') + upgraderHubNv459Bytes(settings), ModuleSettingsReply,
                         nullptr);
}

bool Upgrader_515_517_296::requestNV405Settings(uint serialNum, nv405_settings_t* result)
{
    QByteArray reply;
    if (!isLoggedIn() || !moduleMessage(serialNum, ModuleSettings, QByteArray(1, '\0'), ModuleSettingsReply, &reply)
        || reply.size() < 13 + nv405_settings_t::Size)
        return false;
    if (result) {
        result->backlight = LinkFrame::byteAt(reply, 13);
        result->indicatorBrightness = LinkFrame::byteAt(reply, 14);
        result->darkMode = LinkFrame::byteAt(reply, 15);
        result->darkModeTimeout = LinkFrame::get<quint32>(reply, 16);
    }
    return true;
}

bool Upgrader_515_517_296::setNV405Parameters(uint serialNum, nv405_settings_t settings)
{
    return isLoggedIn()
        && moduleMessage(serialNum, ModuleSettings, QByteArray(1, '\1') + upgraderHubNv405Bytes(settings), ModuleSettingsReply,
                         nullptr);
}

bool Upgrader_515_517_296::requestNV482Settings(uint serialNum, nv482_settings_t* result)
{
    QByteArray reply;
    if (!isLoggedIn() || !moduleMessage(serialNum, ModuleSettings, QByteArray(1, '\0'), ModuleSettingsReply, &reply)
        || reply.size() < 13 + nv482_settings_t::Size)
        return false;
    if (result) {
        result->range = LinkFrame::byteAt(reply, 13);
        result->curve = LinkFrame::byteAt(reply, 14);
        result->invert = LinkFrame::byteAt(reply, 15);
    }
    return true;
}

bool Upgrader_515_517_296::setNV482Parameters(uint serialNum, nv482_settings_t settings)
{
    return isLoggedIn()
        && moduleMessage(serialNum, ModuleSettings, QByteArray(1, '\1') + upgraderHubNv482Bytes(settings), ModuleSettingsReply,
                         nullptr);
}

QString Upgrader_515_517_296::requestExternalModuleLabel(uint serialNum)
{
    if (!isLoggedIn())
        return QString();
    QByteArray reply;
    QString label;
    if (moduleMessage(serialNum, ModuleReadLabel, QByteArray(), ModuleLabelReply, &reply))
        label = QString::fromUtf8(LinkFrame::textAt(reply, 48, 90 - 48)); // the answer's record ends at 89
    emit externalModuleLabel(label);
    return label;
}

bool Upgrader_515_517_296::setExternalDeviceLabel(uint serialNum, QString label)
{
    if (!isLoggedIn())
        return false;
    QByteArray arguments(32, '\0');
    LinkFrame::putText(arguments, 0, label.toUtf8(), 32);
    const bool ok = moduleMessage(serialNum, ModuleSetLabel, arguments, ModuleSetLabel, nullptr);
    emit externalModuleLabelSet(serialNum, label, ok);
    return ok;
}

QPair<QString, QString> Upgrader_515_517_296::requestHUBFirmwareInfo()
{
    QPair<QString, QString> info;
    if (!isLoggedIn())
        return info;
    QByteArray reply;
    if (hubExchange(HubInfo, QByteArray(2, '\0'), 8, reply, 76, 30) && LinkFrame::byteAt(reply, 3) == HubInfoReply) {
        info.first = QString::fromLatin1(LinkFrame::textAt(reply, 10, 32));
        info.second = QString::fromLatin1(LinkFrame::textAt(reply, 42, 32));
    }
    emit hubFirmwareInfoString(info.first, info.second);
    return info;
}

bool Upgrader_515_517_296::hubEraseBank()
{
    QByteArray reply;
    return hubExchange(HubErase, QByteArray(2, '\0'), 8, reply, 8, 100) && LinkFrame::byteAt(reply, 3) == HubEraseReply;
}

bool Upgrader_515_517_296::hubReset()
{
    QByteArray reply;
    return hubExchange(HubResetCmd, QByteArray(2, '\0'), 8, reply, 8, 10) && LinkFrame::byteAt(reply, 3) == HubResetReply;
}

bool Upgrader_515_517_296::upgradeHUBFirmware(QByteArray firmwareData)
{
    if (!isLoggedIn() || !hubEraseBank()) {
        emit hubFirmwareUpgradingEnd(false);
        return false;
    }
    const int size = firmwareData.size();
    int sent = 0;
    while (sent < size) {
        const int count = qMin(512, size - sent);
        QByteArray payload(520, '\0');
        LinkFrame::put<quint32>(payload, 0, quint32(sent));
        LinkFrame::put<quint32>(payload, 4, quint32(count));
        std::memcpy(payload.data() + 8, firmwareData.constData() + sent, size_t(count));
        QByteArray reply;
        if (!hubExchange(HubBlock, payload, 528, reply, 8, 100) || LinkFrame::byteAt(reply, 3) != HubBlockReply)
            break;
        sent += count;
        emit hubFirmwareUpgradingStatus(qMin(90, int(double(sent) / double(size) * 90.0)));
    }
    const bool result = hubReset();
    for (int i = 1; i <= 10; ++i) {
        sleepMs(m_timings.hubResetRoundMs);
        emit hubFirmwareUpgradingStatus(90 + i);
    }
    requestHUBFirmwareInfo();
    emit hubFirmwareUpgradingStatus(100);
    emit hubFirmwareUpgradingEnd(result);
    return result;
}

void Upgrader_515_517_296::setPidParams(int controllerNumber, float Kp, float Ki, float Kd, float antiWindupHi,
                                        float antiWindupLow)
{
    if (!isLoggedIn()) {
        emit setPidParamsResult(controllerNumber, false);
        return;
    }
    QByteArray frame = LinkFrame::make(CMD_SET_PID_PARAMS, 27);
    LinkFrame::put<qint32>(frame, 3, controllerNumber);
    const float values[] = {Kp, Ki, Kd, antiWindupHi, antiWindupLow};
    for (int i = 0; i < 5; ++i)
        LinkFrame::put<float>(frame, 7 + 4 * i, values[i]);
    QByteArray reply;
    if (!exchange(frame, reply, 4, 27) || LinkFrame::code(reply) != CMD_SET_PID_PARAMS) {
        // No answer or a refusal: the caller is told the gains were not set.
        emit setPidParamsResult(controllerNumber, false);
        return;
    }
    const bool same = reply.size() >= 19 && LinkFrame::get<float>(reply, 7) == Kp && LinkFrame::get<float>(reply, 11) == Ki
        && LinkFrame::get<float>(reply, 15) == Kd;
    emit setPidParamsResult(controllerNumber, same);
}

void Upgrader_515_517_296::rdmSetMode(uchar port, uchar mode)
{
    QByteArray frame = LinkFrame::make(CMD_SET_RDM_MODE, 5);
    frame[3] = char(port);
    frame[4] = char(mode);
    QByteArray reply;
    exchange(frame, reply, 4, 5);
}

void Upgrader_515_517_296::rdmGetMode(uchar port)
{
    QByteArray frame = LinkFrame::make(CMD_GET_RDM_MODE, 4);
    frame[3] = char(port);
    QByteArray reply;
    exchange(frame, reply, 4, 5);
}
