#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

// A range of DMX values of a fixture channel that means something: a colour, a media
// command or mode, a gobo, a number or a label.
class ChannelZone : public QObject
{
    Q_OBJECT

public:
    enum zone_value_enum {
        Red = 0,
        Yellow = 1,
        Green = 2,
        Cyan = 3,
        Blue = 4,
        Magenta = 5,
        White = 6,
        Color = 7,
        Play = 8,
        Pause = 9,
        Stop = 10,
        Single = 11,
        SingleRepeat = 12,
        All = 13,
        AllRepeat = 14,
        Shuffle = 15,
        Gobo = 16,
        IntegerValue = 17,
        Label = 18,
        NotDefined = 19
    };
    Q_ENUM(zone_value_enum)

    ChannelZone();
    // Copies every field; the copy gets the source's parent.
    ChannelZone(const ChannelZone& other);
    ChannelZone& operator=(const ChannelZone&) = delete;
    ~ChannelZone() override = default;

    int getStart() const { return m_start; }
    int getEnd() const { return m_end; }
    zone_value_enum getValue() const { return m_value; }
    int getIntegerValue() const { return m_intValue; }
    QString getLabel() const { return m_label; }
    QImage getGobo() const { return m_gobo; }
    // The zone's own colour, whatever its value.
    QColor getOwnColor() const { return m_color; }
    // Display colour: fixed for the named colours, the own colour for Color.
    QColor getColor() const;

    bool isColor() const { return m_value >= Red && m_value <= Color; }
    bool isMediaControl() const { return m_value >= Play && m_value <= Stop; }
    bool isMediaMode() const { return m_value >= Single && m_value <= Shuffle; }

    bool isRangeValid() const { return 0 <= m_start && m_start <= m_end && m_end <= 255; }
    bool containsValue(int v) const { return isRangeValid() && m_start <= v && v <= m_end; }
    int getSpread() const { return isRangeValid() ? m_end - m_start + 1 : -1; }
    // Rounded half to even; -1 for an invalid range.
    int getMidValue() const;

    static QString getZoneString(zone_value_enum value);
    QString getZoneString() const;

    bool operator==(const ChannelZone& other) const;
    bool operator!=(const ChannelZone& other) const { return !(*this == other); }

public slots:
    void setStart(int start);
    void setEnd(int end);
    void setValue(zone_value_enum value);
    void setIntegerValue(int value);
    void setLabel(const QString& label);
    void setGoboImage(const QImage& gobo);
    void setColor(const QColor& color);

signals:
    void changed();

private:
    int m_start = -1;
    int m_end = -1;
    zone_value_enum m_value = NotDefined;
    int m_intValue = -1;
    QString m_label;
    QImage m_gobo;
    QColor m_color;
};
