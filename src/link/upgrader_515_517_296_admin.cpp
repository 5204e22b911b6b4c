// Administration commands of the controller session: identity, network, name, clock,
// calibration, time server, memory card, reset and firmware upgrade.
#include "link/crypt.h"
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"
#include "core/preferences.h"

#include <QScopeGuard>
#include <QTimeZone>

namespace {

DriverInfo upgraderAdminNetRecord(const QByteArray& reply, int offset)
{
    DriverInfo info;
    QByteArray raw = reply.mid(offset, 23);
    raw.resize(23);
    auto* bytes = reinterpret_cast<uint8_t*>(raw.data());
    info.setMac(bytes);
    info.setAddress(static_cast<const quint8*>(bytes + 6));
    info.setIp(bytes + 6);
    info.setMask(bytes + 10);
    info.setGateway(bytes + 14);
    info.setDNS(bytes + 18);
    info.setUseDHCP(bytes[22] == 2);
    return info;
}

void upgraderAdminPutAddress(QByteArray& frame, int offset, const QHostAddress& address)
{
    const QStringList parts = address.toString().split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        frame[offset + i] = char(parts.value(i).toInt());
}

} // namespace

QString Upgrader_515_517_296::requestSerialNumber()
{
    QByteArray reply;
    if (writeMsg(CMD_GET_DEVICE_INFO, reply, DeviceInfoSize, getPortNumber(1), false, 10, 100) != MHT_OK
        || LinkFrame::code(reply) != CMD_GET_DEVICE_INFO || reply.size() < 71)
        return QString();
    const QString text = Crypt::serialToString(LinkFrame::get<quint32>(reply, 67));
    emit serialNumberInfo(text);
    return text;
}

void Upgrader_515_517_296::getFirmwareVersionStruct()
{
    QByteArray reply;
    if (writeMsg(CMD_GET_DEVICE_INFO, reply, DeviceInfoSize, getPortNumber(1), false, 10, 100) != MHT_OK
        || LinkFrame::code(reply) != CMD_GET_DEVICE_INFO || reply.size() < DeviceInfoSize)
        return;
    version_struct_t block;
    std::memcpy(block.bytes, reply.constData() + 259, version_struct_t::Size);
    emit firmwareVersionStruct(block, true);
}

void Upgrader_515_517_296::upgradeFirmware(Firmware firmware)
{
    // The end as the progress window tells it, then the signal the window's job follows.
    const auto ended = [this](CommandEnd end, const QString& reason, UpgradeInfo info) {
        emit commandResult(ControllerCommand::FirmwareUpgrade, end, reason);
        emit firmwareUpgraded515(end == CommandDone, info);
    };
    const ControllerChange change(this, ControllerCommand::FirmwareUpgrade);
    if (change.refused()) {
        ended(CommandNotDone, change.refusal(), TransferRefused);
        return;
    }
    const JobScope job(this);
    m_sentSize = 0;
    m_transferMode = 2;
    m_fullSize = firmware.buffer().size();
    QByteArray reply;
    // The code byte is not what decides here: a reply long enough to hold the fields is.
    if (writeMsg(CMD_GET_DEVICE_INFO, reply, DeviceInfoSize, getPortNumber(1), false, 10, 100) != MHT_OK
        || reply.size() < DeviceInfoSize) {
        ended(CommandNotDone, tr("The controller did not tell its device type: nothing was sent to it."), None);
        return;
    }
    const quint16 brand = LinkFrame::get<quint16>(reply, 307);
    const quint16 type = LinkFrame::get<quint16>(reply, 309);
    if (type != firmware.versionStruct().deviceType()) {
        ended(CommandNotDone, tr("Incorrect file format"), IncorrectDevType);
        return;
    }
    if (brand != firmware.versionStruct().brand()) {
        ended(CommandNotDone, tr("Incorrect file format"), IncorrectBrand);
        return;
    }
    if (!holdFileChannel(this, tr("A firmware upgrade"))) {
        ended(CommandNotDone, lastTransferRefusal(), TransferRefused);
        return;
    }
    const auto release = qScopeGuard([this] { releaseFileChannel(this); });
    // What the login after the restart compares is settled before the file goes.
    settleJobIdentity();
    emit showUpgradeWidget();
    setFileError(QString());
    if (!writeFile(QStringLiteral("upgrade.upg"), firmware.buffer().constData(), firmware.buffer().size())) {
        m_transferMode = 4;
        // Without the restart the controller keeps running its firmware.
        const QString why = fileFailure();
        ended(CommandNotDone,
              why.isEmpty() ? tr("The firmware file did not reach the controller whole: it runs its old firmware.")
                            : tr("The firmware file did not reach the controller whole (%1): it runs its old firmware.")
                                  .arg(why),
              None);
        return;
    }
    const bool relogged = resetRelogin(m_timings.firmwareResetWaitMs, true);
    m_transferMode = 4;
    if (relogged) {
        ended(CommandDone, QString(), None);
    } else if (m_lastEnd == CommandNotDone) {
        ended(CommandNotDone,
              tr("The controller did not restart to take the new firmware (%1): it runs its old firmware.")
                  .arg(m_lastEndReason),
              None);
    } else if (m_lastEnd == CommandUnknown) {
        ended(CommandUnknown, m_lastEndReason, None);
    } else {
        // Restarted with the file in place, but the login again failed: what it runs is not known.
        const QString failure = lastLoginFailure();
        ended(CommandUnknown,
              tr("the controller restarted, but the login again failed: %1")
                  .arg(failure.isEmpty() ? tr("the controller did not take the login") : failure),
              None);
    }
}

void Upgrader_515_517_296::requestNetConfig()
{
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_NET_CONFIG, 3), reply, 4, 49) || LinkFrame::code(reply) != CMD_GET_NET_CONFIG
        || reply.size() < 49)
        return;
    const int mode = LinkFrame::byteAt(reply, 25);
    if (mode == 2)
        emit netConfig(upgraderAdminNetRecord(reply, 3));
    else if (mode == 1)
        emit staticNetConfig(upgraderAdminNetRecord(reply, 26));
}

void Upgrader_515_517_296::setNetConfig(DriverInfo info)
{
    const ControllerChange change(this, ControllerCommand::Network);
    if (change.refused()) {
        emit netConfigSet(false);
        emit commandResult(ControllerCommand::Network, CommandNotDone, change.refusal());
        return;
    }
    QByteArray frame = LinkFrame::make(CMD_SET_NET_CONFIG, 26);
    upgraderAdminPutAddress(frame, 9, info.getIp());
    upgraderAdminPutAddress(frame, 13, info.getMask());
    upgraderAdminPutAddress(frame, 17, info.getGateway());
    upgraderAdminPutAddress(frame, 21, info.getDNS());
    frame[25] = char(info.getUseDHCP() ? 2 : 1);
    QString reason;
    const CommandEnd end = acknowledgedCommand(frame, 10, 100, QString(), &reason);
    if (end == CommandDone) {
        emit netConfigSet(true);
        emit commandResult(ControllerCommand::Network, CommandDone, QString());
        m_connectionHeld = false; // the controller restarts its network
        m_loginHeld = false;
        endLoginsElsewhere();
        setLogged(false);
        emit loggedOff(true);
        return;
    }
    emit netConfigSet(false);
    emit commandResult(ControllerCommand::Network, end, reason);
}

bool Upgrader_515_517_296::readDriverName()
{
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_DRIVER_NAME, 3), reply, 4, 35) || LinkFrame::code(reply) != CMD_GET_DRIVER_NAME)
        return false;
    slotDriverName(QString::fromUtf8(LinkFrame::textAt(reply, 3, 16)));
    return true;
}

void Upgrader_515_517_296::requestDriverName()
{
    if (readDriverName())
        emit driverName(m_name);
}

void Upgrader_515_517_296::setDriverName(QString name)
{
    const ControllerChange change(this, ControllerCommand::Name);
    if (change.refused()) {
        emit driverNameSet(false);
        emit commandResult(ControllerCommand::Name, CommandNotDone, change.refusal());
        return;
    }
    QByteArray utf8 = name.toUtf8();
    while (utf8.size() > 16) {
        name.chop(1);
        utf8 = name.toUtf8();
    }
    QByteArray frame = LinkFrame::make(CMD_SET_DRIVER_NAME, 35);
    LinkFrame::putText(frame, 3, utf8, 32);
    QString reason;
    const CommandEnd end = acknowledgedCommand(frame, 10, 100, QString(), &reason);
    emit driverNameSet(end == CommandDone);
    emit commandResult(ControllerCommand::Name, end, reason);
}

void Upgrader_515_517_296::requestDateTime()
{
    if (!isLoggedIn())
        return;
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_DATE_TIME, 3), reply, 4, 15) || LinkFrame::code(reply) != CMD_GET_DATE_TIME
        || reply.size() < 15)
        return;
    const QDate date(LinkFrame::get<quint16>(reply, 9), LinkFrame::byteAt(reply, 8), LinkFrame::byteAt(reply, 7));
    const QTime time(LinkFrame::byteAt(reply, 5), LinkFrame::byteAt(reply, 4), LinkFrame::byteAt(reply, 3));
    const int offsetMinutes = LinkFrame::get<qint16>(reply, 11) + LinkFrame::get<qint16>(reply, 13);
    const QTimeZone zone(offsetMinutes * 60);
    // A date, time or offset no clock can show: the controller's time is unknown (an
    // invalid date and time), never a day the views would look up.
    if (!date.isValid() || !time.isValid() || !zone.isValid()) {
        qCWarning(lcUpgrader).noquote() << "unreadable date and time in the reply:" << reply.toHex(' ');
        emit driverDateTime(QDateTime());
        return;
    }
    emit driverDateTime(QDateTime(date, time, Qt::UTC).toTimeZone(zone));
}

void Upgrader_515_517_296::setDateTime(QDateTime dateTime)
{
    // Without a login nothing goes out, and only the end says so.
    if (!isLoggedIn()) {
        emit commandResult(ControllerCommand::DateTime, CommandNotDone, notLoggedInText());
        return;
    }
    const ControllerChange change(this, ControllerCommand::DateTime);
    if (change.refused()) {
        emit driverDateTimeSet(false);
        emit commandResult(ControllerCommand::DateTime, CommandNotDone, change.refusal());
        return;
    }
    const QDateTime utc = dateTime.toUTC();
    QByteArray frame = LinkFrame::make(CMD_SET_DATE_TIME, 13);
    frame[3] = char(utc.time().second());
    frame[4] = char(utc.time().minute());
    frame[5] = char(utc.time().hour());
    frame[6] = char(utc.date().dayOfWeek());
    frame[7] = char(utc.date().day());
    frame[8] = char(utc.date().month());
    LinkFrame::put<quint16>(frame, 9, quint16(utc.date().year()));
    const int standardOffset = dateTime.timeZone().standardTimeOffset(dateTime);
    LinkFrame::put<qint16>(frame, 11, qint16(standardOffset / 60));
    QString reason;
    const CommandEnd end = acknowledgedCommand(frame, 10, 100, QString(), &reason);
    emit driverDateTimeSet(end == CommandDone);
    emit commandResult(ControllerCommand::DateTime, end, reason);
}

int Upgrader_515_517_296::getRTCcal()
{
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_RTC_CALIBRATION, 3), reply, 4, 4)
        || LinkFrame::code(reply) != CMD_GET_RTC_CALIBRATION)
        return 0;
    const quint8 byte = LinkFrame::byteAt(reply, 3);
    const int magnitude = byte & 0x1F;
    const int value = (byte & 0x20) ? magnitude : -magnitude;
    emit rtcCal(value);
    return value;
}

bool Upgrader_515_517_296::setRTCcal(int cal)
{
    const ControllerChange change(this, ControllerCommand::RtcCalibration);
    CommandEnd end = CommandNotDone;
    QString reason = change.refusal();
    if (!change.refused()) {
        QByteArray frame = LinkFrame::make(CMD_SET_RTC_CALIBRATION, 4);
        frame[3] = char((cal > 0 ? 0x20 : 0x00) | (qMin(qAbs(cal), 31) & 0x1F));
        end = rtcCalibrationEnd(frame, &reason);
    }
    const bool ok = end == CommandDone;
    emit sendText(ok ? tr("RTC calibration set") : tr("RTC calibration NOT SET"));
    emit rtcCalSet(ok);
    emit commandResult(ControllerCommand::RtcCalibration, end, reason);
    return ok;
}

Upgrader::CommandEnd Upgrader_515_517_296::rtcCalibrationEnd(const QByteArray& frame, QString* reason)
{
    if (!writeMessage(frame.constData(), frame.size(), getPortNumber(1), false)) {
        *reason = exchangeFailure(false);
        return CommandNotDone;
    }
    // Some firmware confirms the calibration and some does not: a reply that comes is
    // checked; after silence on a connection still open the calibration is read back.
    for (int round = 0; round <= 10 && m_socket->bytesAvailable() == 0; ++round)
        m_socket->waitForReadyRead(100);
    QByteArray reply;
    const bool readingBack = m_socket->bytesAvailable() == 0;
    if (readingBack) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            *reason = unknownAnswer(tr("the connection to the controller was lost"));
            return CommandUnknown;
        }
        const QByteArray readBack = LinkFrame::make(CMD_GET_RTC_CALIBRATION, 3);
        if (!writeMessage(readBack.constData(), readBack.size(), getPortNumber(1), false)) {
            *reason = unknownAnswer(exchangeFailure(false));
            return CommandUnknown;
        }
    }
    if (!readReply(reply, 3, 4)) {
        *reason = unknownAnswer(exchangeFailure(true));
        return CommandUnknown;
    }
    switch (LinkFrame::code(reply)) {
    case CMD_SET_RTC_CALIBRATION:
        return CommandDone;
    case CMD_GET_RTC_CALIBRATION:
        if (reply.size() == 4 && LinkFrame::byteAt(reply, 3) == LinkFrame::byteAt(frame, 3))
            return CommandDone;
        *reason = tr("the controller kept another calibration");
        return reply.size() == 4 ? CommandNotDone : CommandUnknown;
    case CMD_NACK:
        // A read-back refused says nothing of the calibration sent before it.
        if (reply.size() == 4 && !readingBack) {
            *reason = commandRefusal(LinkFrame::byteAt(reply, 3));
            return CommandNotDone;
        }
        break;
    default:
        break;
    }
    discardUnread();
    *reason = unknownAnswer(tr("its answer could not be read: code %1").arg(LinkFrame::code(reply)));
    return CommandUnknown;
}

void Upgrader_515_517_296::getNTPserver()
{
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_NTP_SERVER, 3), reply, 4, 8) || LinkFrame::code(reply) != CMD_GET_NTP_SERVER
        || reply.size() < 8)
        return;
    const QHostAddress address(quint32(LinkFrame::byteAt(reply, 4)) << 24 | quint32(LinkFrame::byteAt(reply, 5)) << 16
                               | quint32(LinkFrame::byteAt(reply, 6)) << 8 | quint32(LinkFrame::byteAt(reply, 7)));
    emit NTPserverInfo(address, LinkFrame::byteAt(reply, 3) == 1);
}

bool Upgrader_515_517_296::setNTPserver(QHostAddress ip, bool use)
{
    if (!isLoggedIn()) {
        emit commandResult(ControllerCommand::TimeServer, CommandNotDone, notLoggedInText());
        return false;
    }
    const ControllerChange change(this, ControllerCommand::TimeServer);
    if (change.refused()) {
        emit NTPset(false);
        emit commandResult(ControllerCommand::TimeServer, CommandNotDone, change.refusal());
        return false;
    }
    QByteArray frame = LinkFrame::make(CMD_SET_NTP_SERVER, 8);
    frame[3] = char(use ? 1 : 0);
    const quint32 address = ip.toIPv4Address();
    for (int i = 0; i < 4; ++i)
        frame[4 + i] = char((address >> (24 - 8 * i)) & 0xFF);
    QString reason;
    const CommandEnd end = acknowledgedCommand(frame, 10, 100, QString(), &reason);
    if (end == CommandDone)
        emit sendText(tr("NTP set"));
    emit NTPset(end == CommandDone);
    emit commandResult(ControllerCommand::TimeServer, end, reason);
    return end == CommandDone;
}

uint8_t Upgrader_515_517_296::getNTPServerStatus()
{
    if (!isLoggedIn())
        return 255;
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_NTP_STATUS, 3), reply, 4, 4) || LinkFrame::code(reply) != CMD_GET_NTP_STATUS) {
        emit NTPServerStatus(255);
        return 255;
    }
    const uint8_t status = LinkFrame::byteAt(reply, 3);
    emit NTPServerStatus(status);
    return status;
}

bool Upgrader_515_517_296::formatSD()
{
    const ControllerChange change(this, ControllerCommand::MemoryFormat);
    if (change.refused()) {
        emit SDFormatted(false);
        emit commandResult(ControllerCommand::MemoryFormat, CommandNotDone, change.refusal());
        return false;
    }
    QString reason;
    const CommandEnd end = acknowledgedCommand(LinkFrame::make(CMD_FORMAT_SD, 3), 100, 500, QString(), &reason);
    if (end == CommandDone) {
        emit sendText(tr("SD format OK"));
        emit SDFormatted(true); // the restart that follows runs here, before the end is told
        emit commandResult(ControllerCommand::MemoryFormat, CommandDone, QString());
        return true;
    }
    emit SDFormatted(false);
    emit commandResult(ControllerCommand::MemoryFormat, end, reason);
    return false;
}

bool Upgrader_515_517_296::resetAfterSDFormat(bool value)
{
    if (!value)
        return false;
    const ControllerChange change(this, ControllerCommand::Reset);
    if (change.refused())
        return false;
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_RESET, 3), reply, 3, 4) || LinkFrame::code(reply) != CMD_RESET)
        return false;
    m_connectionHeld = false; // the reboot drops the connection
    m_loginHeld = false;
    endLoginsElsewhere();
    cancelFileRead(tr("the download was ended because the controller restarts"));
    emit sendText(tr("Reset ok"));
    emit resetOk();
    setLogged(false);
    emit loggedOff(true);
    return true;
}

bool Upgrader_515_517_296::resetRelogin(bool forceReset)
{
    // The login after the restart must reach the controller that was reset.
    const JobScope job(this);
    return Upgrader::resetRelogin(forceReset);
}

bool Upgrader_515_517_296::resetRelogin(int wait, bool forceReset)
{
    const JobScope job(this);
    return Upgrader::resetRelogin(wait, forceReset);
}

bool Upgrader_515_517_296::waitAfterReset(int roundMs)
{
    const int delay = m_timings.reconnectionDelay >= 0 ? m_timings.reconnectionDelay
                                                       : Preferences::getInstance()->reconnectionDelay();
    const int sleepFor = delay * 100 + roundMs;
    for (int k = 0; k < 10; ++k) {
        const QString bar = QString(k, QLatin1Char('*')) + QString(9 - k, QLatin1Char('.'));
        emit sendProgressText(tr("[%1] Waiting for connection after reboot").arg(bar));
        sleepMs(sleepFor);
        if (m_transferMode == 0 || m_transferMode == 2)
            emit percentageUploadChanged(float(91 + k));
    }
    emit sendText(tr("Reset ok"));
    emit resetOk();
    return true;
}

bool Upgrader_515_517_296::reset(bool)
{
    return resetAndWait(m_timings.resetRoundMs);
}

bool Upgrader_515_517_296::reset(int wait, bool)
{
    return resetAndWait(wait / 10);
}

bool Upgrader_515_517_296::resetAndWait(int roundMs)
{
    const ControllerChange change(this, ControllerCommand::Reset);
    m_lastEnd = CommandNotDone;
    m_lastEndReason = change.refusal();
    if (change.refused())
        return false;
    // What a job's login after the restart compares is settled before the restart.
    settleJobIdentity();
    m_lastEnd = acknowledgedCommand(LinkFrame::make(CMD_RESET, 3), 10, 100, QString(), &m_lastEndReason);
    if (m_lastEnd != CommandDone)
        return false;
    m_loginHeld = false; // the restart ends the login
    endLoginsElsewhere();
    cancelFileRead(tr("the download was ended because the controller restarts"));
    return waitAfterReset(roundMs);
}
