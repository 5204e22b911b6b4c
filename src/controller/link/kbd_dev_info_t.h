#pragma once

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
    qint16 moduleSlots = 0; // "slots" on the wire; the word is taken by Qt
};
Q_DECLARE_METATYPE(kbd_dev_info_t)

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
