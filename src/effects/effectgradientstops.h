#pragma once

#include "effects/effectstops.h"

// The gradients a gradient-reading effect keeps: colour stops split per colour channel,
// and grey stops of the mono and colour-temperature gradients, with sorted copies ready
// for the value function.
class EffectGradientStops
{
public:
    // With foldColourPositions, colour stop positions are folded into 0..1 when stored.
    explicit EffectGradientStops(bool foldColourPositions) : m_fold(foldColourPositions) {}

    void setColours(const QList<QPair<float, QColor>>& stops);
    void addColour(float position, const QColor& color);
    void addEntry(ChannelItem::channel_type_enum channel, float position, int value);
    void setMono(const QList<QPair<float, QColor>>& stops);
    void setTemperature(const QList<QPair<float, QColor>>& stops);

    const EffectStops::ChannelStops& colourEntries() const { return m_rgb; }
    const EffectStops::ValueStops& monoStops() const { return m_mono; }
    const EffectStops::ValueStops& temperatureStops() const { return m_temperature; }
    const EffectStops::ValueStops& monoSorted() const { return m_monoSorted; }
    const EffectStops::ValueStops& temperatureSorted() const { return m_temperatureSorted; }
    // The sorted colour entries of a channel type; scratch holds those of other types.
    const EffectStops::ValueStops& colourSorted(ChannelItem::channel_type_enum type,
                                                EffectStops::ValueStops& scratch) const;

private:
    void refresh();

    bool m_fold;
    EffectStops::ChannelStops m_rgb;
    EffectStops::ValueStops m_mono;
    EffectStops::ValueStops m_temperature;
    EffectStops::ValueStops m_sorted[3];
    EffectStops::ValueStops m_monoSorted;
    EffectStops::ValueStops m_temperatureSorted;
    bool m_hasOtherEntries = false;
};
