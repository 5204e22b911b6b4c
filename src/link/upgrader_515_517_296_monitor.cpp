// Live monitoring: DMX, inputs and outputs, PID loops and the run state of a controller.
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"

namespace {

// Milliseconds in 24 hours, the range a QTime can hold.
const int upgraderMonitorDayMs = 86400000;

// A count read from a reply never reaches past the records actually received.
int upgraderMonitorRecords(const QByteArray& reply, int recordSize)
{
    const qint32 count = LinkFrame::get<qint32>(reply, 3);
    if (count <= 0)
        return 0;
    return qMin(int(count), qMax(0, (reply.size() - 7) / recordSize));
}

// A negative time becomes a null QTime. Whole days are dropped, since QTime stops at 24 hours:
// 90000000 ms gives 01:00.
QTime upgraderMonitorRemaining(qint32 ms)
{
    if (ms < 0)
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(ms % upgraderMonitorDayMs);
}

void upgraderMonitorSplitFrames(quint32 frames, int& days, QTime& time)
{
    // One frame lasts 20 ms. The product is formed in 64 bits because a large 32-bit frame count
    // times 20 overflows 32 bits.
    const quint64 ms = quint64(frames) * 20;
    // 4500000 frames are 90000000 ms, which gives 1 day and 01:00. Zero frames give 0 days and a
    // null time, while an exact multiple of a day gives a valid midnight.
    days = int(ms / upgraderMonitorDayMs);
    time = ms == 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(int(ms % upgraderMonitorDayMs));
}

} // namespace

// Returns whether the controller answered, not whether DMX is present: true with an empty list
// means the reply reported no usable data.
bool Upgrader_515_517_296::readDmxIn(QList<int>& values)
{
    values.clear();
    QByteArray reply;
    // 518 bytes are the 3 leading bytes, 512 channel values, a 2-byte count and a 1-byte flag.
    if (!exchange(LinkFrame::make(CMD_GET_DMX_IN, 3), reply, 4, 518) || LinkFrame::code(reply) != CMD_GET_DMX_IN)
        return false;
    const int received = LinkFrame::get<quint16>(reply, 3 + 512);
    if (LinkFrame::byteAt(reply, 3 + 514) == 1 && received > 0) {
        // The count comes from the reply, so it is limited both to the 512 value bytes and to what
        // was received.
        const int n = qMin(received, qMin(512, reply.size() - 3));
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values.append(LinkFrame::byteAt(reply, 3 + i));
    }
    return true;
}

// An empty list can mean no DMX input, no login, a failed exchange or no data; the caller cannot
// tell these apart.
QList<int> Upgrader_515_517_296::getDMXin()
{
    QList<int> values;
    if (dmxInputChannelsNum() > 0 && isLoggedIn())
        readDmxIn(values);
    return values;
}

// A device without DMX input emits an empty list even when logged out. A failed read emits
// nothing, so receivers keep what they last got.
void Upgrader_515_517_296::monitorDMXin()
{
    if (dmxInputChannelsNum() == 0) {
        emit monitoredDMXinValues({});
        return;
    }
    QList<int> values;
    if (isLoggedIn() && readDmxIn(values))
        emit monitoredDMXinValues(values);
}

void Upgrader_515_517_296::monitorDMXout()
{
    if (!isLoggedIn())
        return;
    const int channels = dmxOutputChannelsNum();
    // At least one line, so a device with fewer than 512 channels avoids a division by zero and
    // gets one short line.
    const int lines = qMax(1, channels / 512);
    const int lineSize = channels / lines;
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_DMX_OUT, 3), reply, 4, 3 + channels + 2 * lines)
        || LinkFrame::code(reply) != CMD_GET_DMX_OUT)
        return;
    QHash<int, QList<int>> values;
    for (int line = 0; line < lines; ++line) {
        // The counts follow all channel values. With 1024 channels they sit at bytes 1027 and
        // 1029, and each is capped at the line size so one line never runs into the next.
        const int count = qMin(int(LinkFrame::get<quint16>(reply, 3 + channels + 2 * line)), lineSize);
        QList<int> list;
        list.reserve(512);
        for (int i = 0; i < count; ++i)
            list.append(LinkFrame::byteAt(reply, 3 + line * lineSize + i));
        values.insert(line, list);
    }
    emit monitoredDMXoutValues(values);
}

// One reply carries both groups, the device's own inputs first and the keyboard inputs right
// behind. With 8 own inputs the keyboards start at byte 11.
void Upgrader_515_517_296::monitorDigitalInputs()
{
    if (!isLoggedIn())
        return;
    const int own = deviceDigitalInputsNum();
    const int external = keyboardsNum() * keyboardDigitalInputsNum();
    QByteArray reply;
    if (!exchange(LinkFrame::make(CMD_GET_DIGITAL_INPUTS, 3), reply, 4, 3 + own + external)
        || LinkFrame::code(reply) != CMD_GET_DIGITAL_INPUTS)
        return;
    QList<bool> inputs, keyboards;
    for (int i = 0; i < own; ++i)
        inputs.append(LinkFrame::byteAt(reply, 3 + i) == 1);
    for (int i = 0; i < external; ++i)
        keyboards.append(LinkFrame::byteAt(reply, 3 + own + i) == 1);
    emit monitoredDigitalInputs(inputs);
    emit monitoredExternalDigitalInputs(keyboards);
}

void Upgrader_515_517_296::monitorAnalogIn()
{
    if (!isLoggedIn())
        return;
    const int adc = adcChannelsNum();
    const int maxSize = 3 + adc + analogInputsNum();
    QByteArray reply;
    // Without any channels maxSize is 3, so the minimum is lowered to keep it from exceeding the
    // maximum.
    if (!exchange(LinkFrame::make(CMD_GET_ANALOG_INPUTS, 3), reply, qMin(4, maxSize), maxSize)
        || LinkFrame::code(reply) != CMD_GET_ANALOG_INPUTS)
        return;
    QList<int> values, raw;
    // The raw bytes come first and the values after them: with 4 ADC channels, raw starts at byte
    // 3 and values at byte 7.
    for (int i = 0; i < adc; ++i) {
        values.append(LinkFrame::byteAt(reply, 3 + adc + i));
        raw.append(LinkFrame::byteAt(reply, 3 + i));
    }
    emit monitoredAnalogInValues(values);
    emit monitoredAnalogInRawValues(raw);
}

void Upgrader_515_517_296::monitorAnalogOut()
{
    if (!isLoggedIn())
        return;
    const int outputs = analogOutputsNum();
    const int maxSize = 3 + outputs;
    QByteArray reply;
    // With no outputs the largest reply is 3 bytes, so the minimum drops from 4 to 3 as well.
    if (!exchange(LinkFrame::make(CMD_GET_ANALOG_OUTPUTS, 3), reply, qMin(4, maxSize), maxSize)
        || LinkFrame::code(reply) != CMD_GET_ANALOG_OUTPUTS)
        return;
    QList<int> values;
    for (int i = 0; i < outputs; ++i)
        values.append(LinkFrame::byteAt(reply, 3 + i));
    emit monitoredAnalogOutValues(values);
}

// When logged in it emits in every case, with an empty list if the exchange fails or the reply is
// short. Receivers thus get either 16 entries or none.
void Upgrader_515_517_296::monitorControllers()
{
    if (!isLoggedIn())
        return;
    QList<PidControllerInfo> controllers;
    QByteArray reply;
    // 211 bytes are 3 leading bytes, 16 records of 12 bytes and 16 active flags. The full size is
    // required because the flags come last.
    if (exchange(LinkFrame::make(CMD_GET_PID_CONTROLLERS, 3), reply, 4, 211)
        && LinkFrame::code(reply) == CMD_GET_PID_CONTROLLERS && reply.size() >= 211) {
        for (int i = 0; i < 16; ++i) {
            const int offset = 3 + 12 * i;
            PidControllerInfo info;
            info.transmission = quint8(LinkFrame::byteAt(reply, offset));
            info.setpoint = LinkFrame::byteAt(reply, offset + 1);
            info.output = LinkFrame::byteAt(reply, offset + 2);
            info.input = LinkFrame::byteAt(reply, offset + 3);
            info.error = LinkFrame::get<qint16>(reply, offset + 4);
            info.reserved = LinkFrame::get<quint16>(reply, offset + 6);
            info.integral = LinkFrame::get<float>(reply, offset + 8);
            // The flags lie behind all the records, from byte 195, so they are indexed by loop
            // number and not by record offset.
            info.active = LinkFrame::byteAt(reply, 3 + 192 + i) != 0;
            controllers.append(info);
        }
    }
    emit monitoredControllersValues(controllers);
}

// Collects the run state through seven separate requests. One that fails leaves its part of info
// unfilled and the rest go on, so the signal may carry a partial state.
void Upgrader_515_517_296::monitorStates()
{
    if (!isLoggedIn())
        return;
    DriverStatusInfo info;
    QByteArray reply;
    // All requests share one reply buffer, so each answer must be read out before the next
    // request.
    auto ask = [this, &reply](quint8 code, int maxSize) {
        return exchange(LinkFrame::make(code, 3), reply, 4, maxSize) && LinkFrame::code(reply) == code;
    };
    // 407 bytes leave room for 200 two-byte records after the 7 leading bytes.
    if (ask(CMD_GET_ACTIVE_SCENES, 407))
        for (int i = 0, n = upgraderMonitorRecords(reply, 2); i < n; ++i)
            info.activeScenes.append(LinkFrame::get<quint16>(reply, 7 + 2 * i));
    if (ask(CMD_GET_ACTIVE_MASKS, 407))
        for (int i = 0, n = upgraderMonitorRecords(reply, 2); i < n; ++i)
            info.activeMasks.append(LinkFrame::get<quint16>(reply, 7 + 2 * i));
    if (ask(CMD_GET_RUNNING_PROGRAMS, 167))
        for (int i = 0, n = upgraderMonitorRecords(reply, 4); i < n; ++i)
            info.runningPrograms.append(
                qMakePair(int(LinkFrame::get<quint16>(reply, 7 + 4 * i)), int(LinkFrame::get<quint16>(reply, 9 + 4 * i))));
    if (ask(CMD_GET_RUNNING_SEQUENCES, 1031))
        for (int i = 0, n = upgraderMonitorRecords(reply, 8); i < n; ++i) {
            const int offset = 7 + 8 * i;
            info.runningSequences.append(
                qMakePair(int(LinkFrame::get<quint16>(reply, offset)), int(LinkFrame::get<quint16>(reply, offset + 2))));
            // Appended in step with runningSequences, so equal indexes in both lists describe the
            // same sequence. The delays below keep the same pairing.
            info.sequenceTimes.append(upgraderMonitorRemaining(LinkFrame::get<qint32>(reply, offset + 4)));
        }
    if (ask(CMD_GET_RUNNING_DELAYS, 1207))
        for (int i = 0, n = upgraderMonitorRecords(reply, 6); i < n; ++i) {
            const int offset = 7 + 6 * i;
            info.runningDelays.append(LinkFrame::get<quint16>(reply, offset));
            info.delayTimes.append(upgraderMonitorRemaining(LinkFrame::get<qint32>(reply, offset + 2)));
        }
    // This reply has no count: byte 3 + k belongs to status k, and the list receives the numbers
    // of those set to 1.
    if (ask(CMD_GET_STATUSES, 259))
        for (int k = 0; k < 256; ++k)
            if (LinkFrame::byteAt(reply, 3 + k) == 1)
                info.activeStatuses.append(k);
    if (ask(CMD_GET_RUNNING_SHOWS, 81)) {
        // Eight records of 9 bytes end at byte 78. The limit keeps the two recording bytes behind
        // them from being read as a ninth record.
        for (int i = 0, n = qMin(upgraderMonitorRecords(reply, 9), 8); i < n; ++i) {
            const int offset = 7 + 9 * i;
            DriverStatusInfo::MovieInfo movie;
            movie.show = LinkFrame::byteAt(reply, offset);
            upgraderMonitorSplitFrames(LinkFrame::get<quint32>(reply, offset + 1), movie.lengthDays, movie.length);
            upgraderMonitorSplitFrames(LinkFrame::get<quint32>(reply, offset + 5), movie.positionDays, movie.position);
            info.runningShows.append(movie);
        }
        // Byte 79 tells whether a show number follows in byte 80. The flag is needed because 0 may
        // itself be a number; -1 stands for none.
        info.recordedShow = LinkFrame::byteAt(reply, 3 + 76) != 0 ? LinkFrame::byteAt(reply, 3 + 77) : -1;
    }
    emit monitoredDriverStatusInfo(info);
}
