// Modules behind the controller's hub, PID parameters and RDM mode.
#include "link/externalmoduleparamsdiff.h"
#include "link/linkframe.h"
#include "link/modulesettngs.h"
#include "link/rdm515.h"
#include "link/upgrader_515_517_296.h"

#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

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
    ModuleSettingsCommand = 0x0C,
    ModuleSettingsReply = 0x0D,
    ModuleSetLabel = 0x0E,
    ModuleReadLabel = 0x0F,
    ModuleLabelReply = 0x10
};

// The wire bytes of a settings record: the block's first `size` bytes.
template<typename Record>
QByteArray upgraderHubSettingsBytes(const Record& settings, void (*write)(ModuleSettngs*, const Record&))
{
    ModuleSettngs block;
    write(&block, settings);
    return block.toByteArray().left(Record::Size);
}

} // namespace

QByteArray Upgrader_515_517_296::hubFrame(quint8 inner, const QByteArray& payload, int totalLength)
{
    QByteArray frame = LinkFrame::make(CMD_HUB_MESSAGE, totalLength);
    frame[3] = char(inner);
    LinkFrame::put<quint16>(frame, 4, quint16(totalLength - 3));
    if (!payload.isEmpty())
        std::memcpy(frame.data() + 6, payload.constData(), size_t(qMin(payload.size(), totalLength - 6)));
    return frame;
}

bool Upgrader_515_517_296::hubExchange(quint8 inner, const QByteArray& payload, int totalLength, QByteArray& reply,
                                       int maxReply, int trials)
{
    return exchange(hubFrame(inner, payload, totalLength), reply, 4, maxReply, trials, 100)
        && LinkFrame::code(reply) == CMD_HUB_MESSAGE;
}

Upgrader::CommandEnd Upgrader_515_517_296::hubCommand(quint8 inner, const QByteArray& payload, int totalLength,
                                                     quint8 expected, int maxReply, int trials, QString* reason,
                                                     QByteArray* reply)
{
    QByteArray received;
    CommandEnd end = acknowledgedCommand(hubFrame(inner, payload, totalLength), trials, 100, QString(), reason, &received,
                                         maxReply);
    if (end == CommandDone && LinkFrame::byteAt(received, 3) != expected) {
        *reason = unknownAnswer(tr("the hub did not acknowledge it"));
        end = CommandUnknown;
    }
    if (reply)
        *reply = received;
    return end;
}

Upgrader::CommandEnd Upgrader_515_517_296::moduleCommand(uint serialNum, quint8 command, const QByteArray& arguments,
                                                        quint8 answer, QByteArray* reply, QString* reason)
{
    QByteArray payload(252, '\0');
    LinkFrame::put<quint32>(payload, 0, serialNum);
    payload[5] = char(command);
    std::memcpy(payload.data() + 6, arguments.constData(), size_t(qMin(arguments.size(), 246)));
    QByteArray received;
    CommandEnd end = hubCommand(HubModuleMessage, payload, 258, HubModuleReply, 258, 300, reason, &received);
    if (end == CommandDone && LinkFrame::byteAt(received, 11) != answer) {
        *reason = unknownAnswer(tr("the module answered with another command"));
        end = CommandUnknown;
    }
    if (reply)
        *reply = received;
    // Send changes reads how each of its writes ended.
    m_lastEnd = end;
    m_lastEndReason = *reason;
    return end;
}

bool Upgrader_515_517_296::moduleMessage(uint serialNum, quint8 command, const QByteArray& arguments, quint8 answer,
                                         QByteArray* reply)
{
    QString reason;
    return moduleCommand(serialNum, command, arguments, answer, reply, &reason) == CommandDone;
}

QList<kbd_dev_info_t> Upgrader_515_517_296::requestModuleList(quint8 innerCommand, bool* read)
{
    QList<kbd_dev_info_t> list;
    if (read)
        *read = false;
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
    if (read)
        *read = true;
    // Entries beyond the frame actually received are not there, whatever the count says.
    const int count = qMin(int(LinkFrame::byteAt(reply, 6)), (reply.size() - 7) / kbd_dev_info_t::Size);
    for (int i = 0; i < count; ++i) {
        const int offset = 7 + i * kbd_dev_info_t::Size;
        list.append(kbd_dev_info_t::fromBytes(reply, offset));
    }
    return list;
}

QList<kbd_dev_info_t> Upgrader_515_517_296::requestMissingDevices()
{
    return requestModuleList(HubMissing);
}

QList<ExternalModule> Upgrader_515_517_296::searchExternalDevices()
{
    return externalDevicesList(HubSearch);
}

QList<ExternalModule> Upgrader_515_517_296::requestExternalDevicesTable()
{
    return externalDevicesList(HubKnown);
}

QList<ExternalModule> Upgrader_515_517_296::externalDevicesList(quint8 innerCommand, bool* read)
{
    if (read)
        *read = false;
    if (!isLoggedIn())
        return QList<ExternalModule>();
    const QList<ExternalModule> modules = createDevicesList(requestModuleList(innerCommand, read));
    emit externalDevicesFound(modules);
    return modules;
}

QList<ExternalModule> Upgrader_515_517_296::createDevicesList(const QList<kbd_dev_info_t>& entries)
{
    QList<ExternalModule> modules;
    for (const kbd_dev_info_t& entry : entries)
        modules.append(ExternalModule(entry));
    if (modules.isEmpty())
        return modules;
    for (const kbd_dev_info_t& missing : requestMissingDevices()) {
        for (ExternalModule& module : modules) {
            if (module.m_serialNumber == missing.serial) {
                module.m_missing = true;
                break;
            }
        }
    }
    for (ExternalModule& module : modules) {
        // A missing module does not answer: asking it would only wait out the timeout.
        if (module.m_missing) {
            module.m_label.clear();
            continue;
        }
        module.m_label = requestExternalModuleLabel(module.m_serialNumber);
        if (module.isNV459() || module.isNV937()) {
            nv459_settings_t settings;
            if (requestNV459Settings(module.m_serialNumber, &settings))
                nv459ToModuleSettings(&module.m_settings, settings);
        } else if (module.isNV405()) {
            nv405_settings_t settings;
            if (requestNV405Settings(module.m_serialNumber, &settings))
                nv405ToModuleSettings(&module.m_settings, settings);
        } else if (module.isNV482()) {
            nv482_settings_t settings;
            if (requestNV482Settings(module.m_serialNumber, &settings))
                nv482ToModuleSettings(&module.m_settings, settings);
        }
    }
    return modules;
}

void Upgrader_515_517_296::setExternalModuleData(QList<ExternalModule> devicesList)
{
    const ControllerChange change(this, ControllerCommand::HubChanges);
    QString reason = change.refusal();
    CommandEnd end = CommandNotDone;
    if (change.refused()) {
    } else if (!isLoggedIn()) {
        reason = tr("Couldn't connect to driver.");
    } else if (devicesList.isEmpty()) {
        reason = tr("The table holds no external modules: nothing was sent. Search for them first.");
    } else {
        end = applyModuleChanges(devicesList, &reason);
    }
    emit externalDevicesParamaetersSet(end == CommandDone, reason);
    emit commandResult(ControllerCommand::HubChanges, end, reason);
}

Upgrader::CommandEnd Upgrader_515_517_296::applyModuleChanges(const QList<ExternalModule>& devicesList, QString* reason)
{
    QList<ExternalModule> current;
    bool read = false;
    {
        const QSignalBlocker blocker(this);
        current = externalDevicesList(HubKnown, &read);
    }
    if (!read) {
        *reason = tr("The hub's table of modules could not be read: nothing was sent.");
        return CommandNotDone;
    }
    auto findEdited = [&devicesList](quint32 serial) -> const ExternalModule* {
        for (const ExternalModule& module : devicesList) {
            if (module.m_serialNumber == serial)
                return &module;
        }
        return nullptr;
    };

    QList<ExternalModule> unreachable;
    for (const ExternalModule& edited : devicesList) {
        if (edited.m_missing)
            continue;
        for (const ExternalModule& module : current) {
            if (module.m_serialNumber == edited.m_serialNumber && module.m_missing) {
                unreachable.append(edited);
                break;
            }
        }
    }

    // The modules of the hub's table the edits are for, both present.
    QList<QPair<ExternalModule, const ExternalModule*>> targets;
    for (const ExternalModule& module : current) {
        const ExternalModule* edited = findEdited(module.m_serialNumber);
        if (edited && !edited->m_missing && !module.m_missing)
            targets.append({module, edited});
    }
    const int steps = 3 * devicesList.size();
    int done = 0;
    int cancelledAt = 0;
    bool written = false;
    bool lost = false;
    QString lostWhy;
    // Each write's end: one whose answer was lost leaves the whole unknown unless the
    // table read back tells.
    const auto write = [this, &written, &lost, &lostWhy](const std::function<void()>& request) {
        m_lastEnd = CommandNotDone;
        m_lastEndReason = notLoggedInText();
        request();
        written = written || m_lastEnd != CommandNotDone;
        if (m_lastEnd == CommandUnknown && !lost) {
            lost = true;
            lostWhy = m_lastEndReason;
        }
    };
    QList<quint32> applied;
    for (int i = 0; i < targets.size(); ++i) {
        const ExternalModule& module = targets.at(i).first;
        const ExternalModule& edited = *targets.at(i).second;
        // Stopped between modules: what went before stays, the rest keeps its values.
        if (m_hubJobCancel.exchange(false)) {
            cancelledAt = i + 1;
            break;
        }
        const quint32 serial = edited.m_serialNumber;
        if (!module.cmpLogicalAddresses(edited))
            write([&] { setLogicalAddress(serial, edited.m_digitalAddress, edited.m_analogAddress); });
        emit externalModuleUpdatingProgress((done + 1) * 100 / steps);
        if (module.m_label != edited.m_label)
            write([&] { setExternalDeviceLabel(serial, edited.m_label); });
        emit externalModuleUpdatingProgress((done + 2) * 100 / steps);
        if (!module.cmpParameters(edited)) {
            if (edited.isNV459() || edited.isNV937())
                write([&] { setNV459Parameters(serial, moduleSettingsToNv459(edited.m_settings)); });
            else if (edited.isNV405())
                write([&] { setNV405Parameters(serial, moduleSettingsToNv405(edited.m_settings)); });
            else if (edited.isNV482())
                write([&] { setNV482Parameters(serial, moduleSettingsToNv482(edited.m_settings)); });
        }
        done += 3;
        emit externalModuleUpdatingProgress(done * 100 / steps);
        applied.append(serial);
    }

    bool readBack = false;
    const QList<ExternalModule> after = externalDevicesList(HubKnown, &readBack);
    if (!readBack) {
        emit externalDevicesUpdated(after);
        if (!written) {
            *reason = tr("The hub's table of modules could not be read back: nothing was changed.");
            return CommandNotDone;
        }
        *reason = lost ? lostWhy : unknownAnswer(tr("the hub's table could not be read back after the changes"));
        return CommandUnknown;
    }
    // A module written to that the read-back does not list cannot be confirmed either.
    for (const quint32 serial : applied) {
        const bool listed = std::any_of(after.cbegin(), after.cend(),
                                        [serial](const ExternalModule& module) { return module.m_serialNumber == serial; });
        if (!listed)
            unreachable.append(*findEdited(serial));
    }

    QStringList report;
    if (cancelledAt > 0)
        report << tr("Send changes was cancelled at module %1 of %2: the modules before it have their changes, the "
                     "others keep their values.")
                      .arg(cancelledAt)
                      .arg(targets.size());
    if (!unreachable.isEmpty()) {
        report << tr("Couldn't connect to the following devices:");
        for (const ExternalModule& module : unreachable)
            report << QStringLiteral(" -") + module.deviceTypeString() + QLatin1Char(' ') + module.serialNumberString();
    }
    QStringList differences;
    for (const ExternalModule& module : after) {
        const ExternalModule* edited = findEdited(module.m_serialNumber);
        if (!edited || edited->m_missing || module.m_missing)
            continue;
        const ExternalModuleParamsDiff diff(module, *edited);
        // Only the models with a settings record have settings to send.
        const bool settingsDiff = diff.areSettingsDiff() && module.hasSettings();
        if (!diff.areAddressesDiff() && !diff.isLabelDiff() && !settingsDiff)
            continue;
        differences << module.deviceTypeString() + QLatin1Char(' ') + module.serialNumberString();
        if (diff.areAddressesDiff())
            differences << tr("- logical address");
        if (diff.isLabelDiff())
            differences << tr("- label");
        if (settingsDiff)
            differences << tr("- parameters");
    }
    if (!differences.isEmpty())
        report << QStringLiteral("Couldn't set the following parameters:") << differences;

    *reason = report.join(QLatin1Char('\n'));
    emit externalDevicesUpdated(after);
    return reason->isEmpty() ? CommandDone : CommandNotDone;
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
    const bool ok = isLoggedIn() && moduleMessage(serialNum, ModuleSettingsCommand, QByteArray(1, '\0'), ModuleSettingsReply, &reply)
        && reply.size() >= 13 + nv459_settings_t::Size;
    nv459_settings_t settings;
    if (ok) {
        settings = moduleSettingsToNv459(ModuleSettngs::fromByteArray(reply.mid(13)));
        if (result)
            *result = settings;
    }
    emit NV459SettingsResult(ok, settings, serialNum);
    return ok;
}

bool Upgrader_515_517_296::setNV459Parameters(uint serialNum, nv459_settings_t settings)
{
    return isLoggedIn()
        && moduleMessage(serialNum, ModuleSettingsCommand, QByteArray(1, '\1') + upgraderHubSettingsBytes(settings, nv459ToModuleSettings),
                            ModuleSettingsReply, nullptr);
}

bool Upgrader_515_517_296::requestNV405Settings(uint serialNum, nv405_settings_t* result)
{
    QByteArray reply;
    if (!isLoggedIn() || !moduleMessage(serialNum, ModuleSettingsCommand, QByteArray(1, '\0'), ModuleSettingsReply, &reply)
        || reply.size() < 13 + nv405_settings_t::Size)
        return false;
    if (result)
        *result = moduleSettingsToNv405(ModuleSettngs::fromByteArray(reply.mid(13)));
    return true;
}

bool Upgrader_515_517_296::setNV405Parameters(uint serialNum, nv405_settings_t settings)
{
    return isLoggedIn()
        && moduleMessage(serialNum, ModuleSettingsCommand, QByteArray(1, '\1') + upgraderHubSettingsBytes(settings, nv405ToModuleSettings),
                            ModuleSettingsReply, nullptr);
}

bool Upgrader_515_517_296::requestNV482Settings(uint serialNum, nv482_settings_t* result)
{
    QByteArray reply;
    if (!isLoggedIn() || !moduleMessage(serialNum, ModuleSettingsCommand, QByteArray(1, '\0'), ModuleSettingsReply, &reply)
        || reply.size() < 13 + nv482_settings_t::Size)
        return false;
    if (result)
        *result = moduleSettingsToNv482(ModuleSettngs::fromByteArray(reply.mid(13)));
    return true;
}

bool Upgrader_515_517_296::setNV482Parameters(uint serialNum, nv482_settings_t settings)
{
    return isLoggedIn()
        && moduleMessage(serialNum, ModuleSettingsCommand, QByteArray(1, '\1') + upgraderHubSettingsBytes(settings, nv482ToModuleSettings),
                            ModuleSettingsReply, nullptr);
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
    // Asked by the login too, before the session counts as logged in.
    if (!isLoggedIn() && !m_loginHeld)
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
    QString reason;
    return hubCommand(HubErase, QByteArray(2, '\0'), 8, HubEraseReply, 8, 100, &reason) == CommandDone;
}

bool Upgrader_515_517_296::hubReset()
{
    QString reason;
    return hubCommand(HubResetCmd, QByteArray(2, '\0'), 8, HubResetReply, 8, 10, &reason) == CommandDone;
}

bool Upgrader_515_517_296::upgradeHUBFirmware(QByteArray firmwareData)
{
    const ControllerChange change(this, ControllerCommand::HubFirmwareUpgrade);
    QString reason = change.refusal();
    CommandEnd end = CommandNotDone;
    if (change.refused()) {
    } else if (!isLoggedIn()) {
        reason = tr("NvDesigner is not logged in to the controller.");
    } else if (m_hubJobCancel.exchange(false)) {
        reason = tr("The hub firmware upgrade was cancelled before it began: nothing was written to the hub.");
    } else {
        end = writeHubFirmware(firmwareData, &reason);
        // The version fields show what the hub holds now; none while the controller is not reachable.
        if (isLoggedIn())
            requestHUBFirmwareInfo();
        else
            emit hubFirmwareInfoString(QString(), QString());
    }
    if (end == CommandDone)
        emit hubFirmwareUpgradingStatus(100);
    else
        emit sendText(reason);
    emit hubFirmwareUpgradingEnd(end == CommandDone, reason);
    emit commandResult(ControllerCommand::HubFirmwareUpgrade, end, reason);
    return end == CommandDone;
}

Upgrader::CommandEnd Upgrader_515_517_296::writeHubFirmware(const QByteArray& firmwareData, QString* reason)
{
    QString why;
    const CommandEnd erased = hubCommand(HubErase, QByteArray(2, '\0'), 8, HubEraseReply, 8, 100, &why);
    if (erased == CommandNotDone) {
        *reason = tr("The hub did not erase its firmware (%1): nothing was written to it.").arg(why);
        return CommandNotDone;
    }
    if (erased == CommandUnknown) {
        *reason = tr("the erase of its firmware went out and %1").arg(why);
        return CommandUnknown;
    }
    const int size = firmwareData.size();
    const int blocks = (size + 511) / 512;
    int sent = 0;
    CommandEnd end = CommandDone;
    for (int block = 1; sent < size; ++block) {
        // Between blocks only: a block under way is written whole or refused.
        if (m_hubJobCancel.exchange(false)) {
            *reason = tr("The hub firmware upgrade was cancelled at block %1 of %2: the hub holds part of its new "
                         "firmware: run the upgrade again before the hub is used.")
                          .arg(block)
                          .arg(blocks);
            end = CommandNotDone;
            break;
        }
        const int count = qMin(512, size - sent);
        QByteArray payload(520, '\0');
        LinkFrame::put<quint32>(payload, 0, quint32(sent));
        LinkFrame::put<quint32>(payload, 4, quint32(count));
        std::memcpy(payload.data() + 8, firmwareData.constData() + sent, size_t(count));
        // Only a block the hub acknowledged is written: one cut short leaves part of a firmware.
        const CommandEnd written = hubCommand(HubBlock, payload, 528, HubBlockReply, 8, 100, &why);
        if (written != CommandDone) {
            // The last block's answer lost: the hub may hold all of it.
            if (written == CommandUnknown && block == blocks) {
                *reason = tr("the last block (%1 of %1) went out and %2").arg(blocks).arg(why);
                end = CommandUnknown;
            } else {
                *reason = tr("The hub firmware upgrade stopped at block %1 of %2: %3. The hub holds only part of its "
                             "new firmware: run the upgrade again before the hub is used.")
                              .arg(block)
                              .arg(blocks)
                              .arg(why);
                end = CommandNotDone;
            }
            break;
        }
        sent += count;
        emit hubFirmwareUpgradingStatus(qMin(90, int(double(sent) / double(size) * 90.0)));
    }
    // The hub restarts either way, so that it leaves its loader.
    const bool restarted = hubCommand(HubResetCmd, QByteArray(2, '\0'), 8, HubResetReply, 8, 10, &why) == CommandDone;
    if (end != CommandDone)
        return end;
    if (!restarted) {
        *reason = tr("every block of the hub firmware was written, but the hub did not confirm its restart (%1)").arg(why);
        return CommandUnknown;
    }
    for (int i = 1; i <= 10; ++i) {
        sleepMs(m_timings.hubResetRoundMs);
        emit hubFirmwareUpgradingStatus(90 + i);
    }
    return CommandDone;
}

void Upgrader_515_517_296::setPidParams(int controllerNumber, float Kp, float Ki, float Kd, float antiWindupHi,
                                        float antiWindupLow)
{
    const ControllerChange change(this, ControllerCommand::PidParameters);
    QString reason = change.refusal();
    CommandEnd end = CommandNotDone;
    if (!change.refused() && !isLoggedIn()) {
        reason = notLoggedInText();
    } else if (!change.refused()) {
        QByteArray frame = LinkFrame::make(CMD_SET_PID_PARAMS, 27);
        LinkFrame::put<qint32>(frame, 3, controllerNumber);
        const float values[] = {Kp, Ki, Kd, antiWindupHi, antiWindupLow};
        for (int i = 0; i < 5; ++i)
            LinkFrame::put<float>(frame, 7 + 4 * i, values[i]);
        QByteArray reply;
        end = acknowledgedCommand(frame, 10, 100, QString(), &reason, &reply, 27);
        // The controller answers with the gains it runs: others than those sent were not taken.
        if (end == CommandDone
            && !(reply.size() >= 19 && LinkFrame::get<float>(reply, 7) == Kp && LinkFrame::get<float>(reply, 11) == Ki
                 && LinkFrame::get<float>(reply, 15) == Kd)) {
            end = CommandNotDone;
            reason = tr("the controller answered with other gains than those sent");
        }
    }
    // The number first: what waits for this controller's end knows that the end after it is its own.
    emit setPidParamsResult(controllerNumber, end == CommandDone);
    emit commandResult(ControllerCommand::PidParameters, end, reason);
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

void Upgrader_515_517_296::rdmSearch(int universeIndex)
{
    m_rdm->searchAll(universeIndex);
}

void Upgrader_515_517_296::rdmSearch()
{
    rdmSearch(0);
}
