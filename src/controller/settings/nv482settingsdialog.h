/*
 * Keeps its own copy of the given settings, so the caller has to fetch the edited values through
 * settings() once the dialog is done.
 */
#pragma once

#include "connection/linktypes.h"
#include "controller/settings/modulesettingsdialog.h"

class QCheckBox;
class QComboBox;

// The settings of the NV482 analog input module.
class NV482SettingsDialog : public ModuleSettingsDialog
{
    Q_OBJECT

public:
    NV482SettingsDialog(nv482_settings_t& settings, QWidget* parent = nullptr);

    nv482_settings_t settings() const;

private:
    nv482_settings_t m_settings;
    QComboBox* m_range = nullptr;
    QComboBox* m_curve = nullptr;
    QCheckBox* m_invert = nullptr;
};
