/*
 * A copy of the given settings fills the controls at construction; the caller's structure is not
 * written to, and the edited values come from settings().
 */
#pragma once

#include "connection/linktypes.h"
#include "controller/settings/modulesettingsdialog.h"

class QComboBox;

// The settings of the NV459 and NV937 keyboards.
class NV459SettingsDialog : public ModuleSettingsDialog
{
    Q_OBJECT

public:
    NV459SettingsDialog(nv459_settings_t& settings, QWidget* parent = nullptr);

    nv459_settings_t settings() const;

private:
    nv459_settings_t m_settings;
    QComboBox* m_buzzer = nullptr;
    QComboBox* m_lighting = nullptr;
    QComboBox* m_backlight = nullptr;
};
