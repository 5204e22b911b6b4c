/*
 * Works out how a zone looks and reads from its value kind, and reports edits through the single
 * signal changed(). The value kind decides which of the number, label, picture and own colour
 * counts, both for display and for equality. The fields are independent, so switching the kind
 * leaves the others stored and they count again when the kind returns.
 */
#include "model/hardware/channelzone.h"

#include "model/hardware/storeifchanged.h"

#include <QMetaEnum>

#include <cmath>

ChannelZone::ChannelZone()
    : QObject(nullptr)
{
}

// QObject itself cannot be copied, so the base is built afresh with the source's parent. Signal
// connections are not carried over.
ChannelZone::ChannelZone(const ChannelZone& other)
    : QObject(other.parent())
    , m_start(other.m_start)
    , m_end(other.m_end)
    , m_value(other.m_value)
    , m_intValue(other.m_intValue)
    , m_label(other.m_label)
    , m_gobo(other.m_gobo)
    , m_color(other.m_color)
{
}

QColor ChannelZone::getColor() const
{
    switch (m_value) {
    case Red: return QColor(255, 0, 0);
    case Yellow: return QColor(255, 255, 0);
    case Green: return QColor(0, 255, 0);
    case Cyan: return QColor(0, 255, 255);
    case Blue: return QColor(0, 0, 255);
    case Magenta: return QColor(255, 0, 255);
    case White: return QColor(255, 255, 255);
    case Color: return m_color;
    default: return QColor();
    }
}

// For example 0 to 255 gives 127.5 and so 128, while 10 to 11 gives 10.5 and so 10, under the
// default rounding mode.
int ChannelZone::getMidValue() const
{
    if (!isRangeValid())
        return -1;
    return int(std::nearbyint((m_start + m_end) * 0.5));
}

QString ChannelZone::getZoneString(zone_value_enum value)
{
    // A number without a key makes valueToKey return null, which becomes an empty string here.
    return QString::fromLatin1(QMetaEnum::fromType<zone_value_enum>().valueToKey(value));
}

QString ChannelZone::getZoneString() const
{
    if (isColor())
        return getColor().name();
    switch (m_value) {
    case Gobo:
    case Label:
        return m_label;
    case IntegerValue:
        return QString::number(m_intValue);
    default:
        return getZoneString(m_value);
    }
}

// Only the field that the value kind uses is compared: two Red zones with different leftover
// labels are equal.
bool ChannelZone::operator==(const ChannelZone& other) const
{
    if (m_start != other.m_start || m_end != other.m_end || m_value != other.m_value)
        return false;
    switch (m_value) {
    case Color: return m_color == other.m_color;
    case Gobo: return m_gobo == other.m_gobo;
    case IntegerValue: return m_intValue == other.m_intValue;
    case Label: return m_label == other.m_label;
    default: return true;
    }
}

void ChannelZone::setStart(int start)
{
    if (storeIfChanged(m_start, start))
        emit changed();
}

void ChannelZone::setEnd(int end)
{
    if (storeIfChanged(m_end, end))
        emit changed();
}

void ChannelZone::setValue(zone_value_enum value)
{
    if (storeIfChanged(m_value, value))
        emit changed();
}

void ChannelZone::setIntegerValue(int value)
{
    m_intValue = value;
    emit changed();
}

void ChannelZone::setLabel(const QString& label)
{
    if (storeIfChanged(m_label, label))
        emit changed();
}

void ChannelZone::setGoboImage(const QImage& gobo)
{
    m_gobo = gobo;
    emit changed();
}

void ChannelZone::setColor(const QColor& color)
{
    m_color = color;
    emit changed();
}
