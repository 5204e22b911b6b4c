#pragma once

// Stores `value` in `field`; true when it differs from what was stored, so the caller
// announces only real changes. (A NaN always differs.)
template <typename T>
inline bool storeIfChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
