/*
 * The constructor takes the settings by reference but m_settings keeps a copy, so edits reach the
 * caller only through the result of settings().
 */
#pragma once

#include "connection/linktypes.h"
#include "controller/settings/modulesettingsdialog.h"

class QComboBox;

// The settings of the NV405.
class NV405SettingsDialog : public ModuleSettingsDialog
{
    Q_OBJECT

public:
    NV405SettingsDialog(nv405_settings_t& settings, QWidget* parent = nullptr);

    nv405_settings_t settings() const;

private:
    nv405_settings_t m_settings;
    QComboBox* m_brightness = nullptr;
    QComboBox* m_backlight = nullptr;
};
