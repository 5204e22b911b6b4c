#pragma once

#include "model/abstractgradient.h"
#include "model/hardware/channelitem.h"

#include <QColor>
#include <QList>
#include <QPair>

// The stop lists the gradient and plasma effects read: colour stops split per colour
// channel, and grey stops as (position, grey level).
namespace EffectStops {

using ValueStop = QPair<float, int>;
using ValueStops = QList<ValueStop>;
using ChannelStops = QList<QPair<ChannelItem::channel_type_enum, ValueStop>>;

// The rainbow a new gradient editor starts with.
GradientStops rainbowStops();
// The stops as a gradient editor of this type keeps them: positions folded, in order of
// position (equal ones as given), grey unless the type is RGB.
// Where each given stop landed is written to `origin` (the given index per kept stop).
GradientStops editorStops(const GradientStops& stops, AbstractGradient::GradientType type,
                          QList<int>* origin = nullptr);

// The colour at a position between the stops (sorted by position first); with wrap the
// stops form a ring, else the ends hold their colours.
QColor colorAt(float position, GradientStops stops, bool wrap);

// Into 0..1: add 1 while below 0, subtract 1 while above 1 (so 1 stays 1).
float fold(float position);
// Three entries (red, green, blue) per stop; positions folded when fold is set.
ChannelStops splitColors(const QList<QPair<float, QColor>>& stops, bool foldPositions);
ValueStops grayStops(const QList<QPair<float, QColor>>& stops);
// The entries of one channel type, positions folded.
ValueStops channelStops(const ChannelStops& stops, ChannelItem::channel_type_enum type);
// Sorted by position, equal positions by value.
void sortStops(ValueStops& stops);

// The value at w on the ring of sorted stops (two or more); f is taken in single
// precision, the blend in double when blendInDouble is set (the plasma effect's rule).
int ringValue(const ValueStops& sorted, float w, bool blendInDouble);

} // namespace EffectStops
