#pragma once

#include "link/linkframe.h"

#include <QByteArray>
#include <QMetaType>
#include <QtGlobal>

// One module entry of a hub's module list (10 bytes on the wire).
struct kbd_dev_info_t
{
    enum { Size = 10 };
    quint32 serial = 0;
    quint16 digitalAddress = 0;
    quint8 analogAddress = 0;
    quint8 moduleType = 0; // 1 NV459, 2 NV405, 3 NV937, 6 NV482
    quint8 digitalInputs = 0;
    quint8 analogInputs = 0;

    // The entry at the offset; bytes past the data read as 0.
    static kbd_dev_info_t fromBytes(const QByteArray& data, int offset)
    {
        kbd_dev_info_t entry;
        entry.serial = LinkFrame::get<quint32>(data, offset);
        entry.digitalAddress = LinkFrame::get<quint16>(data, offset + 4);
        entry.analogAddress = LinkFrame::byteAt(data, offset + 6);
        entry.moduleType = LinkFrame::byteAt(data, offset + 7);
        entry.digitalInputs = LinkFrame::byteAt(data, offset + 8);
        entry.analogInputs = LinkFrame::byteAt(data, offset + 9);
        return entry;
    }
};
Q_DECLARE_METATYPE(kbd_dev_info_t)

// The hub's device-information reply, as far as the module records read it: a label of
// 32 bytes at offset 36 (ended by a zero byte when shorter) and a device entry at 68.
struct kbd_msg_get_device_info_response_t
{
    enum { Size = 78, LabelOffset = 36, LabelSize = 32, DeviceInfoOffset = 68 };
    QByteArray label; // up to the first zero byte, never past the field
    kbd_dev_info_t deviceInfo;

    // False, leaving `out` alone, when the reply is shorter than the record.
    static bool fromBytes(const QByteArray& data, kbd_msg_get_device_info_response_t* out)
    {
        if (data.size() < Size || !out)
            return false;
        out->label = LinkFrame::textAt(data, LabelOffset, LabelSize);
        out->deviceInfo = kbd_dev_info_t::fromBytes(data, DeviceInfoOffset);
        return true;
    }
};
Q_DECLARE_METATYPE(kbd_msg_get_device_info_response_t)

// Settings blocks of the modules, as they travel (packed).
struct nv459_settings_t
{
    enum { Size = 8 };
    quint8 buzzerVolume = 0;
    quint8 backlight = 0;
    quint8 indicatorBrightness = 0;
    quint8 darkMode = 0;
    quint32 darkModeTimeout = 0;
};
Q_DECLARE_METATYPE(nv459_settings_t)

struct nv405_settings_t
{
    enum { Size = 7 };
    quint8 backlight = 0;
    quint8 indicatorBrightness = 0;
    quint8 darkMode = 0;
    quint32 darkModeTimeout = 0;
};
Q_DECLARE_METATYPE(nv405_settings_t)

struct nv482_settings_t
{
    enum { Size = 3 };
    quint8 range = 0;
    quint8 curve = 0;
    quint8 invert = 0;
};
Q_DECLARE_METATYPE(nv482_settings_t)
