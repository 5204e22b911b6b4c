/*
 * Answers the tunnel and discovery commands of an emulated controller from a table of RDM
 * responders kept per DMX line. The entry point dispatches on the frame's first byte. A tunnel
 * request is unwrapped, checked and logged, handed to the addressed responder, and its result is
 * wrapped in an RDM response and then in a tunnel reply. SET requests change the stored
 * responders, so later requests see the new values. Spoiling is a separate step that damages a
 * finished tunnel reply.
 */
#include "emulatedrdm.h"

#include <QtEndian>

namespace {

enum : quint8 { Ack = 0x00, NackReason = 0x02 };
// NACK reason codes as E1.20 numbers them; a refusal carries one as its two data bytes.
enum : quint16 {
    NackUnknownPid = 0x0000,
    NackFormatError = 0x0001,
    NackUnsupportedClass = 0x0005,
    NackDataOutOfRange = 0x0006,
    NackSubDeviceOutOfRange = 0x0009
};

// RDM fields are big-endian, whereas the controller's own frame fields (length, UID count, UID
// list) are little-endian, so the two kinds of writes must not be mixed.
QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(value, bytes.data());
    return bytes;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

QByteArray nack(quint16 reason)
{
    return be16(reason);
}

// Folds six bytes, most significant first, into the low 48 bits. The caller must make sure that
// offset + 6 bytes exist.
quint64 uidAt(const QByteArray& frame, int offset)
{
    quint64 value = 0;
    for (int i = 0; i < 6; ++i)
        value = (value << 8) | quint8(frame.at(offset + i));
    return value;
}

// Status 0 comes with an answer, 1 means nothing came back on the line, 2 that the request was
// malformed. The header takes 8 bytes, so a 30-byte RDM answer gives a 38-byte reply.
QByteArray tunnelReply(int line, quint8 status, const QByteArray& frame)
{
    QByteArray reply(8, '\0');
    reply[0] = '=';
    reply[3] = char(line);
    reply[4] = char(status);
    reply.append(frame);
    // Written after the append because the length field counts the whole frame, header included.
    qToLittleEndian<quint16>(quint16(reply.size()), reply.data() + 1);
    return reply;
}

QByteArray smallFrame(char code, int size)
{
    QByteArray reply(size, '\0');
    reply[0] = code;
    qToLittleEndian<quint16>(quint16(size), reply.data() + 1);
    return reply;
}

} // namespace

// Reads the request up to its parameter id, so it needs at least 23 bytes there. The data may be
// at most 231 bytes: 24 + 231 = 255 is the most the one-byte length can hold.
QByteArray EmulatedRdm::responseFrame(const QByteArray& request, quint64 source, quint8 responseType,
                                      const QByteArray& data)
{
    QByteArray frame;
    frame.append(char(0xCC));
    frame.append(char(0x01));
    // The message length counts everything but the two checksum bytes: 19 bytes of device info
    // give 43 here and a frame of 45.
    frame.append(char(24 + data.size()));
    frame.append(request.mid(9, 6)); // back to the sender
    for (int i = 5; i >= 0; --i)
        frame.append(char((source >> (8 * i)) & 0xFF));
    frame.append(request.at(15));       // transaction number
    frame.append(char(responseType));   // in place of the port id
    frame.append(char(0));              // message count
    frame.append(request.mid(18, 2));   // sub-device
    // A response's command class is the request's plus one: GET 0x20 becomes 0x21, SET 0x30
    // becomes 0x31.
    frame.append(char(quint8(request.at(20)) + 1));
    frame.append(request.mid(21, 2));   // parameter id
    frame.append(char(data.size()));
    frame.append(data);
    // The checksum is the 16-bit sum of all bytes so far, start code included, so it has to come
    // last.
    quint32 sum = 0;
    for (char c : frame)
        sum += quint8(c);
    frame.append(be16(quint16(sum & 0xFFFF)));
    return frame;
}

// Replies too short to hold an RDM answer (8 header bytes plus the 26-byte minimum), such as those
// with status 1 or 2, come back unchanged.
QByteArray EmulatedRdm::spoil(const QByteArray& reply, Spoil how, int param)
{
    if (reply.size() < 8 + 26)
        return reply;
    QByteArray rdm = reply.mid(8);
    // Replaces the last two bytes with a fresh checksum, so that a receiver meets the intended
    // defect and not a checksum error first.
    const auto resum = [](QByteArray& frame) {
        frame.chop(2);
        quint32 sum = 0;
        for (char c : frame)
            sum += quint8(c);
        frame += be16(quint16(sum & 0xFFFF));
    };
    // Keeps the 24-byte header and leaves two zero bytes where the checksum goes; resum() must
    // follow, as it chops exactly those two.
    const auto replaceData = [&rdm](quint8 type, const QByteArray& data) {
        rdm = rdm.left(24) + data + QByteArray(2, '\0');
        rdm[16] = char(type);
        rdm[23] = char(data.size());
        rdm[2] = char(24 + data.size());
    };
    switch (how) {
    case SpoilNack: replaceData(NackReason, nack(quint16(param))); resum(rdm); break;
    // The data is the estimated wait in tenths of a second, so 10 asks for one second.
    case SpoilAckTimer: replaceData(0x01, be16(10)); resum(rdm); break;
    // XOR with a nonzero value changes the byte whatever it was, so the checksum cannot match by
    // chance.
    case SpoilChecksum: rdm[rdm.size() - 1] = char(rdm.at(rdm.size() - 1) ^ 0x5A); break;
    case SpoilPid: rdm[22] = char(rdm.at(22) ^ 0x01); resum(rdm); break;
    // Turns a GET response (0x21) into a SET response (0x31) and the reverse.
    case SpoilClass: rdm[20] = char(rdm.at(20) ^ 0x10); resum(rdm); break;
    case SpoilPdl: {
        // The length fields claim more data than the frame carries.
        const int pdl = qMin(231, quint8(rdm.at(23)) + 40);
        // With 19 data bytes the fields claim 59 and 83 while the frame stays as long as it was.
        // The cap of 231 keeps the message length within its byte.
        rdm[23] = char(pdl);
        rdm[2] = char(24 + pdl);
        break;
    }
    }
    QByteArray spoiled = reply.left(8) + rdm;
    // New data may have changed the size, so the tunnel's own length field is set again to keep
    // the outer frame consistent.
    qToLittleEndian<quint16>(quint16(spoiled.size()), spoiled.data() + 1);
    return spoiled;
}

QByteArray EmulatedRdm::answer(const QByteArray& frame)
{
    const char code = frame.at(0);
    const int line = frame.size() > 3 ? quint8(frame.at(3)) : 0;
    switch (code) {
    case '=': return tunnel(frame);
    case ':':
        // Each discovery start rearms the countdown. With unfinishedPolls at 2, the next two '9'
        // polls report 1 (running) and the third reports 0 (finished).
        m_pollsLeft = unfinishedPolls;
        return smallFrame(':', 5);
    case '9': {
        QByteArray reply = smallFrame('9', 5);
        reply[3] = char(line);
        // A negative unfinishedPolls fails the first test whatever the countdown holds, so
        // discovery never ends.
        bool finished = unfinishedPolls >= 0 && m_pollsLeft <= 0;
        if (!finished && m_pollsLeft > 0)
            --m_pollsLeft;
        reply[4] = char(finished ? 0 : 1);
        return reply;
    }
    case ';': {
        QByteArray reply = smallFrame(';', 6);
        reply[3] = char(line);
        // The claimed count changes only this figure; the '<' pages still list the real
        // responders. value() yields an empty list for an unknown line, hence 0.
        const int count = claimedCount >= 0 ? claimedCount : lines.value(line).size();
        qToLittleEndian<quint16>(quint16(count), reply.data() + 4);
        return reply;
    }
    case '<': {
        const int page = frame.size() > 4 ? quint8(frame.at(4)) : 0;
        const QList<Responder> found = lines.value(line);
        const int first = page * 128;
        // With 130 responders, page 0 holds 128 and page 1 holds 2; page 2 would come to -126 and
        // is raised to 0, giving an empty page.
        const int n = qBound(0, found.size() - first, 128);
        QByteArray reply = smallFrame('<', 6 + 8 * n);
        reply[3] = char(line);
        reply[4] = char(page);
        reply[5] = char(n);
        for (int i = 0; i < n; ++i)
            qToLittleEndian<quint64>(found.at(first + i).uid, reply.data() + 6 + 8 * i);
        return reply;
    }
    default: return QByteArray();
    }
}

// Needs at least four bytes, since the line number is read before the size is checked.
QByteArray EmulatedRdm::tunnel(const QByteArray& frame)
{
    const int line = quint8(frame.at(3));
    const int length = frame.size() >= 8 ? qFromLittleEndian<quint16>(frame.constData() + 6) : 0;
    const QByteArray rdm = frame.mid(8, length);
    // The message length excludes the checksum, hence the + 2: a request without data says 24 and
    // is 26 bytes long. A tunnel length beyond the frame's end is clipped by mid(), and the
    // missing bytes then fail this test.
    if (rdm.size() < 26 || quint8(rdm.at(0)) != 0xCC || quint8(rdm.at(2)) + 2 != rdm.size())
        return tunnelReply(line, 2, QByteArray());
    Request request;
    request.line = line;
    request.uid = uidAt(rdm, 3);
    request.subDevice = qFromBigEndian<quint16>(rdm.constData() + 18);
    request.commandClass = quint8(rdm.at(20));
    request.pid = qFromBigEndian<quint16>(rdm.constData() + 21);
    request.data = rdm.mid(24, quint8(rdm.at(23)));
    // Logged before the lookup, so broadcasts and requests to absent UIDs are recorded too, but
    // malformed ones are not.
    requests.append(request);

    // A reference into the map, not a copy: what respond() changes must outlast this request.
    QList<Responder>& responders = lines[line];
    // A device part of all ones addresses many responders; the upper 16 bits then select one
    // manufacturer, or all of them with 0xFFFF.
    const bool broadcast = (request.uid & 0xFFFFFFFFull) == 0xFFFFFFFFull;
    if (broadcast) {
        // Everyone acts, no one answers.
        for (Responder& responder : responders)
            if ((request.uid >> 32) == 0xFFFF || (request.uid >> 32) == (responder.uid >> 32))
                respond(responder, request.subDevice, request.commandClass, request.pid, request.data);
        return tunnelReply(line, 1, QByteArray());
    }
    for (Responder& responder : responders) {
        if (responder.uid != request.uid)
            continue;
        const QPair<quint8, QByteArray> response =
            respond(responder, request.subDevice, request.commandClass, request.pid, request.data);
        return tunnelReply(line, 0, responseFrame(rdm, responder.uid, response.first, response.second));
    }
    return tunnelReply(line, 1, QByteArray()); // no responder: nothing came back on the line
}

// Checks run from general to specific: command class, sub-device, fixed raw answers, then the
// parameter itself. A refusal returns NackReason with the two-byte reason as data.
QPair<quint8, QByteArray> EmulatedRdm::respond(Responder& r, quint16 subDevice, quint8 commandClass, quint16 pid,
                                                const QByteArray& data)
{
    const bool get = commandClass == 0x20;
    if (commandClass != 0x20 && commandClass != 0x30)
        return {NackReason, nack(NackUnsupportedClass)};
    if (subDevice != 0 && subDevice != 0xFFFF && subDevice > r.subDevices)
        return {NackReason, nack(NackSubDeviceOutOfRange)};
    // Comes before the switch, so a raw answer replaces the built-in one and also serves
    // parameters the switch does not know. A SET passes by it.
    if (get && r.rawAnswers.contains(pid))
        return {Ack, r.rawAnswers.value(pid)};
    const bool sub = subDevice != 0;
    const quint8 personality = sub ? 1 : r.currentPersonality;
    // Personalities are numbered from 1, the list from 0. A number outside the list yields a
    // default Personality with footprint 1.
    const quint16 footprint = r.personalities.value(personality - 1).footprint;
    switch (pid) {
    case 0x0060: { // DEVICE_INFO
        if (!get)
            return {NackReason, nack(NackUnsupportedClass)};
        QByteArray info = be16(r.protocolVersion) + be16(r.modelId) + be16(r.category) + be32(r.softwareVersionId)
            + be16(footprint);
        info.append(char(personality));
        info.append(char(r.personalities.size()));
        // Sub-devices are patched one footprint apart after the root: start address 1 and
        // footprint 4 put sub-device 2 at 9.
        info += be16(sub ? quint16(r.startAddress + subDevice * footprint) : r.startAddress);
        info += be16(sub ? 0 : r.subDevices);
        info.append(char(sub ? 0 : r.sensors.size()));
        return {Ack, info};
    }
    case 0x0082: // DEVICE_LABEL
        if (get)
            return {Ack, sub ? QByteArray("Sub ") + QByteArray::number(subDevice) : r.label};
        if (data.size() > 32)
            return {NackReason, nack(NackFormatError)};
        // A label sent to a sub-device is acknowledged but not stored, as sub-device labels are
        // made up from their number.
        if (!sub)
            r.label = data;
        return {Ack, {}};
    case 0x0081: return {Ack, r.manufacturer};
    case 0x0080: return {Ack, r.model};
    case 0x00C0: return {Ack, r.softwareVersion};
    case 0x00C2: return {Ack, r.bootVersion};
    case 0x0050: { // SUPPORTED_PARAMETERS
        QByteArray ids;
        for (quint16 id : r.parameters)
            ids += be16(id);
        return {Ack, ids};
    }
    case 0x0055: { // SUPPORTED_PARAMETERS_ENHANCED: id and its command-class flags
        QByteArray pairs;
        for (quint16 id : r.parameters)
            pairs += be16(id) + be16(0x0001);
        return {Ack, pairs};
    }
    case 0x0051: { // PARAMETER_DESCRIPTION
        const quint16 asked = data.size() >= 2 ? qFromBigEndian<quint16>(data.constData()) : 0;
        if (!r.parameterDescriptions.contains(asked))
            return {NackReason, nack(NackDataOutOfRange)};
        QByteArray answer = be16(asked);
        answer.append(QByteArray::fromHex("020301000000")); // size, type, class, type, unit, prefix
        // Minimum, maximum and default value. With the id and the six bytes before, the fixed part
        // is 20 bytes, followed by at most 32 of text.
        answer += be32(0) + be32(255) + be32(0);
        answer += r.parameterDescriptions.value(asked).left(32);
        return {Ack, answer};
    }
    case 0x00E0: // DMX_PERSONALITY
        if (get) {
            QByteArray answer;
            answer.append(char(personality));
            answer.append(char(r.personalities.size()));
            return {Ack, answer};
        }
        // The size test must come first, so that at(0) is not reached on empty data. With the two
        // default personalities, 0 and 3 are refused.
        if (data.size() != 1 || quint8(data.at(0)) < 1 || quint8(data.at(0)) > r.personalities.size())
            return {NackReason, nack(NackDataOutOfRange)};
        r.currentPersonality = quint8(data.at(0));
        return {Ack, {}};
    case 0x00E1: { // DMX_PERSONALITY_DESCRIPTION
        // Empty data becomes 0, which is refused below because numbering starts at 1.
        const int asked = data.isEmpty() ? 0 : quint8(data.at(0));
        if (asked < 1 || asked > r.personalities.size())
            return {NackReason, nack(NackDataOutOfRange)};
        QByteArray answer(1, char(asked));
        answer += be16(r.personalities.at(asked - 1).footprint);
        answer += r.personalities.at(asked - 1).description.left(32);
        return {Ack, answer};
    }
    case 0x00F0: // DMX_START_ADDRESS
        if (get)
            return {Ack, be16(r.startAddress)};
        // A start address is valid from 1 to 512; the size test guards the two-byte read.
        if (data.size() != 2 || qFromBigEndian<quint16>(data.constData()) < 1
            || qFromBigEndian<quint16>(data.constData()) > 512)
            return {NackReason, nack(NackDataOutOfRange)};
        r.startAddress = qFromBigEndian<quint16>(data.constData());
        return {Ack, {}};
    case 0x1000: // IDENTIFY_DEVICE
        if (get)
            return {Ack, QByteArray(1, char(r.identify))};
        if (data.size() != 1 || quint8(data.at(0)) > 1)
            return {NackReason, nack(NackDataOutOfRange)};
        r.identify = quint8(data.at(0));
        return {Ack, {}};
    case 0x0090: // FACTORY_DEFAULTS
        if (get)
            return {Ack, QByteArray(1, char(r.factoryDefaults > 0 ? 1 : 0))};
        // Counts the resets received; start address and personality go back to 1, while the label
        // and the identify state stay.
        ++r.factoryDefaults;
        r.startAddress = 1;
        r.currentPersonality = 1;
        return {Ack, {}};
    case 0x0200: { // SENSOR_DEFINITION
        // Sensors are numbered from 0, so missing data is marked with -1 to keep it from selecting
        // the first sensor.
        const int n = data.isEmpty() ? -1 : quint8(data.at(0));
        if (n < 0 || n >= r.sensors.size())
            return {NackReason, nack(NackDataOutOfRange)};
        const Sensor& s = r.sensors.at(n);
        QByteArray answer;
        answer.append(char(n));
        answer.append(char(s.type));
        answer.append(char(s.unit));
        answer.append(char(s.prefix));
        // The casts keep the two's complement bits of negative values: -5 is sent as 0xFFFB.
        answer += be16(quint16(s.rangeMin)) + be16(quint16(s.rangeMax)) + be16(quint16(s.normalMin))
            + be16(quint16(s.normalMax));
        answer.append(char(s.recordedSupport));
        answer += s.description.left(32);
        return {Ack, answer};
    }
    case 0x0201: { // SENSOR_VALUE
        const int n = data.isEmpty() ? -1 : quint8(data.at(0));
        if (n < 0 || n >= r.sensors.size())
            return {NackReason, nack(NackDataOutOfRange)};
        const Sensor& s = r.sensors.at(n);
        QByteArray answer(1, char(n));
        answer += be16(quint16(s.present)) + be16(quint16(s.lowest)) + be16(quint16(s.highest))
            + be16(quint16(s.recorded));
        return {Ack, answer};
    }
    default: return {NackReason, nack(NackUnknownPid)};
    }
}
