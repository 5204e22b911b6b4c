#pragma once

#include "model/hardware/channelzone.h"
#include "model/hardware/description.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>

class Project;
class ProjectElement;
class ProjectScene;

// One logical DMX channel of a fixture: what it controls, how its level is applied, its
// value zones, and where it is patched. In a library fixture it stays unaddressed; the
// copies held by plan elements carry the patch. A 16-bit channel keeps its low byte at
// its address and its high byte at the next one.
class ChannelItem : public QObject
{
    Q_OBJECT

public:
    enum channel_type_enum {
        ColorRed = 0,
        ColorGreen = 1,
        ColorBlue = 2,
        ColorAmber = 3,
        ColorWW = 4,
        ColorNW = 5,
        ColorCW = 6,
        Multicolor = 7,
        WhiteBalance = 8,
        Brightness = 9,
        Dimmer = 10,
        Water = 11,
        Switch = 12,
        HeadX = 13,
        HeadY = 14,
        Gobo = 15,
        MediaControl = 16,
        MediaTrack = 17,
        MediaVolume = 18,
        MediaMode = 19,
        MediaBalance = 20,
        MediaTreble = 21,
        MediaBass = 22,
        Multilabel = 23,
        NotDefined = 24
    };
    Q_ENUM(channel_type_enum)

    enum function_enum { Linear = 0, Reversed = 1, Hysteresis = 2, Multizone = 3, ReversedHysteresis = 4 };
    Q_ENUM(function_enum)

    ChannelItem();
    // Keeps the source's patch; zones become copies of their own.
    ChannelItem(const ChannelItem& other);
    // Takes the definition and copies of the zones; the patch of this channel stays.
    ChannelItem& operator=(const ChannelItem& other);
    ~ChannelItem() override = default;
    QSharedPointer<ChannelItem> copy() const;

    channel_type_enum getType() const { return m_type; }
    QString getTypeString() const { return getTypeString(m_type); }
    static QString getTypeString(channel_type_enum type);
    QColor getTypeColor() const { return getTypeColor(m_type); }
    static QColor getTypeColor(channel_type_enum type);
    bool isMasterable() const { return isMasterable(m_type); }
    static bool isMasterable(channel_type_enum type);
    static bool isMedia(channel_type_enum type);
    static bool isWhite(channel_type_enum type);
    // The light colours, amber last.
    static QList<channel_type_enum> lightChannels();

    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    function_enum getFunction() const { return m_function; }
    QString getFunctionString() const { return getFunctionString(m_function); }
    static QString getFunctionString(function_enum function);
    int hystLvlLo() const { return m_hystLo; }
    int hystLvlHi() const { return m_hystHi; }
    bool isDouble() const { return m_double; }
    int dmxSize() const { return m_double ? 2 : 1; }
    QPair<int, int> dmxRange() const { return qMakePair(m_address, m_double ? m_address + 1 : m_address); }

    Description getDescription() const { return m_description; }
    void setDescription(const Description& description) { m_description = description; }

    // Patch.
    int getUniverseIndex() const { return m_universe; }
    int getAddress() const { return m_address; }
    void setUniverseIndex(int universe);
    void setAddress(int address);
    void invalidateAddress();
    bool isAddressed() const { return m_universe >= 0 && m_address >= 0; }
    int getNextAddress() const { return m_address + dmxSize(); }
    // The universe is not looked at.
    bool containsAddress(int address) const { return address == m_address || (m_double && address == m_address + 1); }
    // Both slots must lie inside an existing universe of the project.
    bool isAddressValid(Project* project) const;
    bool canAddress(Project* project, int universe, int address) const;
    // "[M: 12]", "[S1 l2: 300]", "[N/A]"; empty without a project or for a universe it lacks.
    QString getAddressingInfo(Project* project) const;
    // The same from the family alone, reading a controller as one 1024-address universe.
    QString getAddressingInfo(const QString& type) const;

    // The value in a scene: clamped into the range; 16-bit writes the high byte first.
    void setValue(int value, const QSharedPointer<ProjectScene>& scene);
    int getValue(const QSharedPointer<ProjectScene>& scene) const;

    // Zones.
    int getChannelZonesCount() const { return m_zones.size(); }
    QSharedPointer<ChannelZone> getChannelZoneAt(int i) const { return m_zones.value(i); }
    QSharedPointer<ChannelZone> getChannelZoneAtValue(int value) const;
    QSharedPointer<ChannelZone> getChannelZoneWithValue(ChannelZone::zone_value_enum value) const;
    QList<QSharedPointer<ChannelZone>> getChannelZones() const { return m_zones; }
    void addChannelZone(const QSharedPointer<ChannelZone>& zone);
    void insertChannelZone(int i, const QSharedPointer<ChannelZone>& zone);
    void removeChannelZone(int i);
    void removeChannelZone(const QSharedPointer<ChannelZone>& zone);
    void removeLastZone();
    void moveChannelZone(int from, int to);
    void setChannelZonesCount(int n);
    void clearChannelZones() { m_zones.clear(); }

    // Definition only: description and patch take no part.
    bool operator==(const ChannelItem& other) const;
    bool operator!=(const ChannelItem& other) const { return !(*this == other); }
    // By universe, then address.
    bool operator<(const ChannelItem& other) const;
    bool operator<=(const ChannelItem& other) const;

    // The plan element told of every change of the patch, as if connected to
    // addressingChanged (a blocked channel tells nobody); a copy has none. A connection
    // per channel costs more to make and to free than the call.
    void setOwner(ProjectElement* owner) { m_owner = owner; }
    ProjectElement* owner() const { return m_owner; }

    // Stores the type without coercing zones or notifying: for readers of stored data.
    void loadType(channel_type_enum type) { m_type = type; }
    // Stores the patch without notifying, for readers of stored data, which announce a
    // changed patch once per element instead (ProjectElement::slotChannelAddr). True when
    // the patch changed.
    bool loadPatch(int universe, int address)
    {
        const bool changed = universe != m_universe || address != m_address;
        m_universe = universe;
        m_address = address;
        return changed;
    }

public slots:
    void setType(channel_type_enum type);
    void setRange(int min, int max);
    void setFunction(function_enum function);
    void setHysteresis(int lo, int hi);
    void setDouble(bool isDouble);

signals:
    void addressingChanged();
    void typeChanged();
    void updated();
    void rangeChanged();
    void hysteresisChanged();
    void functionChanged();
    void doubleChanged();
    void channelZonesChanged();
    void channelZoneInserted(int index);
    void channelZoneRemoved(int index);

protected slots:
    void updateZones();

private:
    void connectZone(const QSharedPointer<ChannelZone>& zone);
    void announceAddressing();

    channel_type_enum m_type = NotDefined;
    Description m_description;
    int m_minValue = 0;
    int m_maxValue = 255;
    function_enum m_function = Linear;
    int m_hystLo = 50;
    int m_hystHi = 200;
    bool m_double = false;
    QList<QSharedPointer<ChannelZone>> m_zones;
    int m_universe = -1;
    int m_address = -1;
    ProjectElement* m_owner = nullptr;
};

Q_DECLARE_METATYPE(ChannelItem::channel_type_enum)
