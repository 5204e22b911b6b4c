#include "link/externalmoduleparamsdiff.h"

ExternalModuleParamsDiff::ExternalModuleParamsDiff(const ExternalModule& current, const ExternalModule& edited)
{
    m_module = current; // assignment keeps this module part's missing flag, which is false
    m_addressesDiff = !current.cmpLogicalAddresses(edited);
    m_labelDiff = current.m_label != edited.m_label;
    m_settingsDiff = !current.cmpParameters(edited);
}
