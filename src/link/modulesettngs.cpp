/*
 * Packs the settings of three external module models into one 8-byte block and reads them back.
 * Each writer has a reader using the same byte offsets, so the two must change together. The block
 * carries no mark of the model, so the caller must pick the matching reader.
 */
#include "link/modulesettngs.h"

#include <QtEndian>
#include <cstring>

bool ModuleSettngs::operator==(const ModuleSettngs& other) const
{
    // All eight bytes count, so blocks with equal settings still differ if their bytes past the
    // record do.
    return std::memcmp(bytes, other.bytes, Size) == 0;
}

QByteArray ModuleSettngs::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char*>(bytes), Size);
}

ModuleSettngs ModuleSettngs::fromByteArray(const QByteArray& data)
{
    ModuleSettngs block;
    // Three bytes of data fill bytes 0 to 2 and leave 3 to 7 zero; a ninth byte is ignored.
    std::memcpy(block.bytes, data.constData(), size_t(qMin(int(Size), data.size())));
    return block;
}

void nv459ToModuleSettings(ModuleSettngs* block, const nv459_settings_t& settings)
{
    block->bytes[0] = settings.buzzerVolume;
    block->bytes[1] = settings.backlight;
    block->bytes[2] = settings.indicatorBrightness;
    block->bytes[3] = settings.darkMode;
    // Bytes 4 to 7, lowest first: 300 is stored as 2C 01 00 00.
    qToLittleEndian<quint32>(settings.darkModeTimeout, block->bytes + 4);
}

void nv405ToModuleSettings(ModuleSettngs* block, const nv405_settings_t& settings)
{
    block->bytes[0] = settings.backlight;
    block->bytes[1] = settings.indicatorBrightness;
    block->bytes[2] = settings.darkMode;
    // With no buzzer volume the fields start one byte earlier, so the timeout covers bytes 3 to 6.
    qToLittleEndian<quint32>(settings.darkModeTimeout, block->bytes + 3);
}

void nv482ToModuleSettings(ModuleSettngs* block, const nv482_settings_t& settings)
{
    block->bytes[0] = settings.range;
    block->bytes[1] = settings.curve;
    block->bytes[2] = settings.invert;
}

nv459_settings_t moduleSettingsToNv459(const ModuleSettngs& block)
{
    nv459_settings_t settings;
    settings.buzzerVolume = block.bytes[0];
    settings.backlight = block.bytes[1];
    settings.indicatorBrightness = block.bytes[2];
    settings.darkMode = block.bytes[3];
    settings.darkModeTimeout = qFromLittleEndian<quint32>(block.bytes + 4);
    return settings;
}

nv405_settings_t moduleSettingsToNv405(const ModuleSettngs& block)
{
    nv405_settings_t settings;
    settings.backlight = block.bytes[0];
    settings.indicatorBrightness = block.bytes[1];
    settings.darkMode = block.bytes[2];
    settings.darkModeTimeout = qFromLittleEndian<quint32>(block.bytes + 3);
    return settings;
}

nv482_settings_t moduleSettingsToNv482(const ModuleSettngs& block)
{
    nv482_settings_t settings;
    settings.range = block.bytes[0];
    settings.curve = block.bytes[1];
    settings.invert = block.bytes[2];
    return settings;
}
