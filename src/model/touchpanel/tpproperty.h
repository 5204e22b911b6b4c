#pragma once

#include <QtGlobal>

// Store-and-tell helpers of the touch-panel setters: a value is stored only when it
// differs, and the caller emits the change signal when told so.
namespace TpProperty {

template <typename T>
inline bool change(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// Opacities and value ranges tolerate rounding noise. Against zero, qFuzzyCompare sees
// every other value as different, which is what the editors need.
inline bool changeFuzzy(double& member, double value)
{
    if (qFuzzyCompare(member, value))
        return false;
    member = value;
    return true;
}

} // namespace TpProperty

namespace TpProperty {

// One plain field of a look copied from another look: through its setter when the change
// must be signalled, else written directly.
template <typename Obj, typename T, typename Arg>
inline void copyValue(bool notify, Obj* object, void (Obj::*setter)(Arg), T& member, const T& value)
{
    if (notify)
        (object->*setter)(value);
    else
        member = value;
}

} // namespace TpProperty
