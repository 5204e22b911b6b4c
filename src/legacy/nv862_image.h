#pragma once

#include <QtGlobal>

// The NV862 controller's 2 MiB configuration memory as the legacy files carry it, and
// where the import finds things in it. All numbers are little-endian.

namespace Nv862Image {

constexpr int imageSize = 0x200000;

constexpr int timerTable = 0x002000;  // 1024 x 8 bytes
constexpr int timerCount = 1024;
constexpr int groupTable = 0x0048C0;  // 64 x u16
constexpr int groupEntries = 64;
constexpr int maskTimes = 0x005000;   // 256 x 8 bytes
constexpr int delayTable = 0x005800;  // 512 x u32
constexpr int delayCount = 512;
constexpr int sceneValues = 0x010000; // 3072 x 512 bytes
constexpr int sceneTimes = 0x190000;  // 3072 x 8 bytes
constexpr int sceneCount = 3072;
constexpr int programFirstStep = 0x196000;  // 512 x u32
constexpr int programStepCount = 0x196800;  // 512 x u16
constexpr int programBreakTime = 0x19BC00;  // 512 x u16
constexpr int programCount = 512;
constexpr int programSteps = 0x1A0000;  // 8192 x 8 bytes
constexpr int stepRecordCount = 8192;
constexpr int assocTable = 0x1B0000;  // 8192 x 24 bytes
constexpr int assocCount = 8192;
constexpr int maskValues = 0x1E0000;  // 256 x 512 bytes
constexpr int maskCount = 256;
constexpr int channelCount = 512;

// Program steps as the controller addresses them.
constexpr quint32 stepAddressBase = 0x621A0000u;
constexpr quint32 stepAddressSpan = 0xFFF8u;

// Below this a delay table entry marks a delay that is a step of a sequence.
constexpr quint32 sequenceStepLimit = 0x08000000u;

// Legacy event numbers.
constexpr int lastEventNumber = 4975;
constexpr int firstDelayEvent = 4096;
constexpr int firstSequenceEvent = 4608;
constexpr int lastSequenceEvent = 4735;

} // namespace Nv862Image

// The memory image itself.
struct ExtFlashType
{
    unsigned char bytes[Nv862Image::imageSize];

    quint8 u8(int offset) const { return bytes[offset]; }
    quint16 u16(int offset) const { return quint16(bytes[offset] | (bytes[offset + 1] << 8)); }
    quint32 u32(int offset) const { return quint32(u16(offset)) | (quint32(u16(offset + 2)) << 16); }
};

// One event association record (24 bytes): which event does what to which target.
struct EvAssocsType
{
    unsigned char raw[24];

    quint16 eventNumber() const { return quint16(raw[0] | (raw[1] << 8)); }
    quint16 parameter() const { return quint16(raw[2] | (raw[3] << 8)); }
    quint8 kind() const { return raw[4] & 0x0F; }
    quint8 operation() const { return raw[4] >> 4; }
    quint8 windowStart() const { return raw[5]; }
    quint8 windowEnd() const { return raw[6]; }
};
static_assert(sizeof(EvAssocsType) == 24, "association records are 24 bytes");
