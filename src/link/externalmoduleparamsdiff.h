#pragma once

#include "link/externalmodule.h"

// Which of a module's addresses, label and settings differ between two versions of it.
class ExternalModuleParamsDiff
{
public:
    ExternalModuleParamsDiff() = default;
    // The module part is `current`, never marked missing.
    ExternalModuleParamsDiff(const ExternalModule& current, const ExternalModule& edited);

    bool areAddressesDiff() const { return m_addressesDiff; }
    bool isLabelDiff() const { return m_labelDiff; }
    bool areSettingsDiff() const { return m_settingsDiff; }
    bool isAnyDiff() const { return m_addressesDiff || m_labelDiff || m_settingsDiff; }
    const ExternalModule& getModule() const { return m_module; }

private:
    ExternalModule m_module;
    bool m_addressesDiff = false;
    bool m_labelDiff = false;
    bool m_settingsDiff = false;
};
