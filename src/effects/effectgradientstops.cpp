/*
 * Keeps gradient stops in the order given and, beside them, copies sorted by position. The work is
 * done when stops change, so that reading a value needs no sorting for red, green, blue or the
 * grey gradients. Whatever changes m_rgb has to call refresh() afterwards, or colourSorted()
 * answers from old stops.
 */
#include "effects/effectgradientstops.h"

void EffectGradientStops::setColours(const QList<QPair<float, QColor>>& stops)
{
    m_rgb = EffectStops::splitColors(stops, m_fold);
    refresh();
}

void EffectGradientStops::addColour(float position, const QColor& color)
{
    m_rgb.append(EffectStops::splitColors({{position, color}}, m_fold));
    refresh();
}

void EffectGradientStops::addEntry(ChannelItem::channel_type_enum channel, float position, int value)
{
    m_rgb.append({channel, {position, value}});
    refresh();
}

void EffectGradientStops::setMono(const QList<QPair<float, QColor>>& stops)
{
    // Grey positions are stored as given; m_fold applies to colour stops only.
    m_mono = EffectStops::grayStops(stops);
    m_monoSorted = m_mono;
    EffectStops::sortStops(m_monoSorted);
}

void EffectGradientStops::setTemperature(const QList<QPair<float, QColor>>& stops)
{
    m_temperature = EffectStops::grayStops(stops);
    m_temperatureSorted = m_temperature;
    EffectStops::sortStops(m_temperatureSorted);
}

void EffectGradientStops::refresh()
{
    // This order fixes the indexes of m_sorted that colourSorted() returns: 0 red, 1 green, 2
    // blue.
    const ChannelItem::channel_type_enum colours[3] = {ChannelItem::ColorRed, ChannelItem::ColorGreen,
                                                       ChannelItem::ColorBlue};
    for (int i = 0; i < 3; ++i) {
        // channelStops() folds positions, so the sorted lists are folded even when m_rgb holds
        // them unfolded.
        m_sorted[i] = EffectStops::channelStops(m_rgb, colours[i]);
        EffectStops::sortStops(m_sorted[i]);
    }
    m_hasOtherEntries = false;
    for (const auto& entry : qAsConst(m_rgb)) {
        if (entry.first != ChannelItem::ColorRed && entry.first != ChannelItem::ColorGreen
            && entry.first != ChannelItem::ColorBlue)
            m_hasOtherEntries = true;
    }
}

// The result refers to a member or to scratch, so it must not be used after the stops change or
// scratch is gone.
const EffectStops::ValueStops& EffectGradientStops::colourSorted(ChannelItem::channel_type_enum type,
                                                                EffectStops::ValueStops& scratch) const
{
    switch (type) {
    case ChannelItem::ColorRed:
        return m_sorted[0];
    case ChannelItem::ColorGreen:
        return m_sorted[1];
    case ChannelItem::ColorBlue:
        return m_sorted[2];
    default:
        // Emptied first, since a caller may pass the same scratch again for another type.
        scratch.clear();
        // Entries of other types come only from addEntry.
        if (m_hasOtherEntries) {
            scratch = EffectStops::channelStops(m_rgb, type);
            EffectStops::sortStops(scratch);
        }
        return scratch;
    }
}
