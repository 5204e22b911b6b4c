/*
 * Turns gradient stops into per-channel or grey value lists and samples such a list as a ring of
 * length 1. ringValue() relies on its list being ordered by position, as sortStops() leaves it.
 */
#include "effectpanels/effectstops.h"

#include "widgets/abstractgradient.h"

#include <algorithm>
#include <cmath>

namespace EffectStops {

float fold(float position) { return AbstractGradient::foldPosition(position); }

ChannelStops splitColors(const QList<QPair<float, QColor>>& stops, bool foldPositions)
{
    ChannelStops result;
    result.reserve(stops.size() * 3);
    for (const auto& stop : stops) {
        const float p = foldPositions ? fold(stop.first) : stop.first;
        result.append({ChannelItem::ColorRed, {p, stop.second.red()}});
        result.append({ChannelItem::ColorGreen, {p, stop.second.green()}});
        result.append({ChannelItem::ColorBlue, {p, stop.second.blue()}});
    }
    return result;
}

ValueStops grayStops(const QList<QPair<float, QColor>>& stops)
{
    ValueStops result;
    result.reserve(stops.size());
    for (const auto& stop : stops)
        result.append({stop.first, AbstractGradient::grayLevel(stop.second)});
    return result;
}

ValueStops channelStops(const ChannelStops& stops, ChannelItem::channel_type_enum type)
{
    ValueStops result;
    for (const auto& entry : stops) {
        if (entry.first == type)
            result.append({fold(entry.second.first), entry.second.second});
    }
    return result;
}

void sortStops(ValueStops& stops)
{
    // std::sort is not stable, so equal positions are ordered by value to give the same result for
    // the same stops.
    std::sort(stops.begin(), stops.end(), [](const ValueStop& a, const ValueStop& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
}

// Needs a non-empty list, since first() and last() are read unchecked. The result is cut towards
// zero, not rounded.
int ringValue(const ValueStops& s, float w, bool blendInDouble)
{
    const ValueStop& first = s.first();
    const ValueStop& last = s.last();
    ValueStop lo;
    ValueStop hi;
    if (first.first <= w && w < last.first) {
        int i = 1;
        while (i < s.size() - 1 && !(w < s.at(i).first))
            ++i;
        lo = s.at(i - 1);
        hi = s.at(i);
    } else {
        // Bridges the gap between the last and the first stop across the ring's seam. With stops
        // 0.25 = 100 and 0.75 = 200, w = 0 becomes 1 between 0.75 and 1.25, so f = 0.5 and the
        // result is 150.
        lo = last;
        hi = {first.first + 1, first.second};
        if (w < first.first)
            w += 1;
    }
    // Stops at 0 and 1 meet at the seam and would divide by zero below.
    if (hi.first == lo.first)
        return lo.second;
    const float f = (w - lo.first) / (hi.first - lo.first);
    if (blendInDouble)
        return int((1.0 - double(f)) * lo.second + double(f) * hi.second);
    return int((1 - f) * float(lo.second) + f * float(hi.second));
}

} // namespace EffectStops
