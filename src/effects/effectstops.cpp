/*
 * Turns colour stops into per-channel or grey value lists and interpolates between stops. Two
 * interpolators exist: colorAt() takes unsorted colours and sorts its own copy on each call, while
 * ringValue() expects a list already put through sortStops(). On a ring, the span after the last
 * stop leads to the first stop moved up by 1.
 */
#include "effects/effectstops.h"

#include "model/abstractgradient.h"

#include <algorithm>
#include <cmath>

namespace EffectStops {

GradientStops rainbowStops()
{
    return {{0.0f, QColor(Qt::red)},  {0.17f, QColor(Qt::yellow)}, {0.33f, QColor(Qt::green)},
            {0.5f, QColor(Qt::cyan)}, {0.67f, QColor(Qt::blue)},   {0.83f, QColor(Qt::magenta)}};
}

GradientStops editorStops(const GradientStops& stops, AbstractGradient::GradientType type, QList<int>* origin)
{
    GradientStops kept;
    if (origin)
        origin->clear();
    // Insertion keeps both lists in step: positions 0.8, 0.2, 0.5 end as 0.2, 0.5, 0.8 with origin
    // 1, 2, 0.
    for (int i = 0; i < stops.size(); ++i) {
        QPair<float, QColor> stop = stops.at(i);
        if (type != AbstractGradient::RGB_GradientType)
            stop.second = AbstractGradient::grayColor(stop.second);
        stop.first = AbstractGradient::foldPosition(stop.first);
        int at = 0;
        while (at < kept.size() && kept.at(at).first < stop.first)
            ++at;
        kept.insert(at, stop);
        if (origin)
            origin->insert(at, i);
    }
    return kept;
}

QColor colorAt(float position, GradientStops stops, bool wrap)
{
    if (stops.isEmpty())
        return QColor(Qt::black);
    if (stops.size() == 1)
        return stops.first().second;
    // Unlike fold(), this maps 1 to 0, because both are the same point of the ring.
    const auto foldHalfOpen = [](float p) {
        if (!std::isfinite(p))
            return 0.0f;
        // Large floats are reduced at once: stepping by 1 would take long, and beyond 2^24 may not
        // change the number at all, so the loops would not end.
        if (std::fabs(p) > 1024)
            p = std::fmod(p, 1.0f);
        while (p < 0)
            p += 1;
        // Runs after the loop above, as a tiny negative number plus 1 can round to exactly 1.
        while (p >= 1)
            p -= 1;
        return p;
    };
    if (wrap) {
        position = foldHalfOpen(position);
        for (auto& stop : stops)
            stop.first = foldHalfOpen(stop.first);
    }
    // Stable, so stops sharing a position keep their given order and form a hard edge.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const QPair<float, QColor>& a, const QPair<float, QColor>& b) { return a.first < b.first; });
    if (!wrap) {
        if (position <= stops.first().first)
            return stops.first().second;
        if (position >= stops.last().first)
            return stops.last().second;
    }
    QPair<float, QColor> lower;
    QPair<float, QColor> upper;
    // With stops at 0.2 and 0.8, position 0.1 becomes 1.1 between 0.8 and 1.2, so o is 0.75.
    if (wrap && position < stops.first().first) {
        lower = stops.last();
        upper = {stops.first().first + 1, stops.first().second};
        position += 1;
    } else if (wrap && position >= stops.last().first) {
        lower = stops.last();
        upper = {stops.first().first + 1, stops.first().second};
    } else {
        int i = 1;
        while (i < stops.size() - 1 && stops.at(i).first < position)
            ++i;
        upper = stops.at(i);
        lower = stops.at(i - 1);
    }
    // Two stops at one position would otherwise divide by zero below.
    if (upper.first == lower.first)
        return lower.second;
    const float o = (position - lower.first) / (upper.first - lower.first);
    if (o <= 0)
        return lower.second;
    if (o >= 1)
        return upper.second;
    QColor result = lower.second;
    // Truncates rather than rounds: halfway between 255 and 0 gives 127. Alpha is not blended but
    // taken from the lower stop.
    const auto mix = [o](double a, double b) { return int((a * (1 - o) + b * o) * 255); };
    result.setRgb(mix(lower.second.redF(), upper.second.redF()), mix(lower.second.greenF(), upper.second.greenF()),
                  mix(lower.second.blueF(), upper.second.blueF()), lower.second.alpha());
    return result;
}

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
    // The second key makes the order definite, as std::sort is not stable. It also lets
    // ringValue() take the highest value from a shared position onward.
    std::sort(stops.begin(), stops.end(), [](const ValueStop& a, const ValueStop& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
}

// The list must not be empty, and w is not folded here. With stops (0.25, 0) and (0.75, 200), w =
// 0 lies between 0.75 and 1.25, becomes 1, and gives f = 0.5 and the value 100.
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
        lo = last;
        hi = {first.first + 1, first.second};
        if (w < first.first)
            w += 1;
    }
    // Happens when the stops reach from 0 to 1: the first one moved up by 1 meets the last, whose
    // value then holds at 1.
    if (hi.first == lo.first)
        return lo.second;
    const float f = (w - lo.first) / (hi.first - lo.first);
    if (blendInDouble)
        return int((1.0 - double(f)) * lo.second + double(f) * hi.second);
    return int((1 - f) * float(lo.second) + f * float(hi.second));
}

} // namespace EffectStops
