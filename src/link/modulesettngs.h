#pragma once

#include "link/kbd_dev_info_t.h"

#include <QByteArray>
#include <QMetaType>
#include <QtGlobal>

// The 8-byte settings block of an external module. It holds the record of the module's
// model from its first byte on; bytes past that record are unused.
struct ModuleSettngs
{
    enum { Size = 8 };
    quint8 bytes[Size] = {};

    bool operator==(const ModuleSettngs& other) const;
    bool operator!=(const ModuleSettngs& other) const { return !(*this == other); }

    QByteArray toByteArray() const;
    // The first eight bytes of the data; missing bytes are zero.
    static ModuleSettngs fromByteArray(const QByteArray& data);
};
Q_DECLARE_METATYPE(ModuleSettngs)

// The other name the block goes by.
using ModuleSettings = ModuleSettngs;

// Writes a settings record into the block; the bytes past the record stay as they were.
void nv459ToModuleSettings(ModuleSettngs* block, const nv459_settings_t& settings);
void nv405ToModuleSettings(ModuleSettngs* block, const nv405_settings_t& settings);
void nv482ToModuleSettings(ModuleSettngs* block, const nv482_settings_t& settings);

// Reads the block as the record of a model.
nv459_settings_t moduleSettingsToNv459(const ModuleSettngs& block);
nv405_settings_t moduleSettingsToNv405(const ModuleSettngs& block);
nv482_settings_t moduleSettingsToNv482(const ModuleSettngs& block);
