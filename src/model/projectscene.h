#pragma once

#include "model/hardware/projectzone.h"
#include "model/projectconfigelement.h"
#include "model/projectsceneprogramgroup.h"
#include "model/universechannels.h"
#include "model/universeholder.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QTime>

#include <vector>

// A set of DMX channel values with the times a controller fades it in, holds it and
// fades it out, a master level and an optional zone that limits its channels.
// Universes are 0-255, channels 0-511; values are clamped into 0-255.
class ProjectScene : public ProjectConfigElement, public UniverseHolder
{
    Q_OBJECT

public:
    ProjectScene();
    // A sibling of `other` with the same name, project and content.
    ProjectScene(const ProjectScene& other);
    // The same, for a copy of the whole project: `zone` (the copy of other's zone) in place
    // of other's, and no group yet. The copy never points at, nor listens to, the source.
    ProjectScene(const ProjectScene& other, const QSharedPointer<ProjectZone>& zone);
    // Takes everything but the name, the description and the project.
    ProjectScene& operator=(const ProjectScene& other);
    ProjectScene& operator=(const UniverseChannels& channels);
    // Replaces the values with universes 0, 1, ... cut from `count` consecutive values, the
    // last block filled up with the default value (UniverseChannels::assignConsecutive);
    // announced as a bulk change. False, with the scene emptied, when memory runs out.
    bool assignValues(const unsigned char* values, int count, UniverseChannels::Arena* arena = nullptr);

    Type type() const override { return Scene; }
    QSharedPointer<ProjectZone> getProjectZone() const override { return m_zone; }
    QSharedPointer<ProjectSceneProgramGroup> getProjectSceneProgramGroup() const { return m_group; }

    void copyValues(const ProjectScene& other);
    void copyValues(QSharedPointer<ProjectScene> other);

    // 0 for a channel outside the zone unless ignoreZone, and for an invalid address.
    int getValue(int universe, int channel, bool ignoreZone) const;
    // The same zone rule applied to a caller's block of 512 values.
    int getValue(unsigned char* values, int universe, int channel, bool ignoreZone) const;

    virtual QList<int> definedDrivers() const;
    virtual QList<short> definedChannels(int universe) const;
    // Sets a value while the scene is loaded: no zone test, no signal.
    virtual void initValue(int universe, int channel, int value);
    // The universe's 512-byte block, created when missing; null for a universe outside
    // 0-255 or when memory runs out.
    virtual unsigned char* getDriverChannelsArray(int universe) const;
    QList<QPair<int, short>> definedDriversChannels() const;
    // The universes the scene holds a block of values for, ascending. Unlike
    // getDriverChannelsArray, asking makes no block.
    QList<int> heldUniverses() const override;
    // The blocks of those universes, and for a mask the channels it defined there.
    PutBack takeUniverses(int first, int last) override;

    void clearScene();
    void clearUniverse(int universe);

    int getDefaultValue() const { return m_defaultValue; }

    // Copies the universe's values into a caller's buffer (512, or the first `count`);
    // channels outside the zone are copied as 0 unless ignoreZone.
    void copyValues(unsigned char* values, int universe, bool ignoreZone);
    void copyValues(unsigned char* values, int count, int universe, bool ignoreZone);
    // Universes 0 to universeCount - 1 laid out at universe * 512; grows `values` when
    // it is shorter, nothing when it is empty. No zone test.
    void copyValues(std::vector<unsigned char>& values, int universeCount);

    // Guards the channel values; recursive, so a holder may call any operation.
    QRecursiveMutex& getLock() const { return m_lock; }

    QTime getRisingTime() const { return m_risingTime; }
    QTime getLastTime() const { return m_lastTime; }
    QTime getFallingTime() const { return m_fallingTime; }
    bool getInfiniteTime() const { return m_infiniteTime; }
    int getMasterValue() const { return m_masterValue; }
    bool isEditable() const { return m_editable; }
    bool getForceSend() const { return m_forceSend; }

public slots:
    virtual void setValue(int universe, int channel, int value, bool ignoreZone);
    void setValue(int universe, int channel, int value);
    virtual void setValueFromList(int driver, QList<int> values);
    void setForceSend(bool value);
    void clearValue(int driver, int channel);
    void setRisingTime(QTime time);
    void setLastTime(QTime time);
    void setFallingTime(QTime time);
    void setInfiniteTime(bool infinite);
    void setEditable(bool editable);
    void setMasterValue(int value);
    void setProjectZone(QSharedPointer<ProjectZone> zone);
    void setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group);
    void setDefaultValue(int value);
    // Announces that any number of values may have changed (allValuesChanged), for a
    // bulk write made with the scene's signals blocked.
    void notifyBigChange();

signals:
    // One channel changed; a write of several channels announces each of them.
    void valueChanged(int universe, int channel, int value);
    // Any number of values may have changed: listeners read the whole scene again.
    void allValuesChanged();
    void forceSendChanged(bool forceSend);
    void risingTimeChanged(QTime time);
    void lastTimeChanged(QTime time);
    void fallingTimeChanged(QTime time);
    void infiniteTimeChanged(bool infinite);
    void editableChanged(bool editable);
    void masterValueChanged(int value);
    void projectZoneChanged(QSharedPointer<ProjectZone> zone);
    void ProjectSceneProgramGroupChanged(QSharedPointer<ProjectSceneProgramGroup> group);

private slots:
    void zoneUpdated();

protected:
    // Whole universes taken out of a scene (for a mask with the channels it defined there),
    // kept to be put back as they were.
    struct TakenUniverses
    {
        QMap<int, QByteArray> values;
        QMap<int, QBitArray> defined;
        bool isEmpty() const { return values.isEmpty() && defined.isEmpty(); }
    };
    // What a mask keeps beside the values; the scene's lock is held.
    virtual void takeDefined(int first, int last, TakenUniverses& taken);
    virtual void putBackDefined(const TakenUniverses& taken);

    static bool isValidAddress(int universe, int channel);
    static unsigned char clampValue(int value);
    // Whether the zone lets the channel through.
    bool passesZone(int universe, int channel, bool ignoreZone) const;

    mutable QRecursiveMutex m_lock;

private:
    // Everything operator= takes but the zone and the group.
    void copyFields(const ProjectScene& other);
    int m_defaultValue = 0;
    mutable UniverseChannels m_channels;
    QTime m_risingTime = QTime(0, 0);
    QTime m_lastTime = QTime(0, 1);
    QTime m_fallingTime = QTime(0, 0);
    bool m_infiniteTime = true;
    int m_masterValue = 255;
    bool m_editable = false;
    bool m_forceSend = false;
    QSharedPointer<ProjectZone> m_zone;
    QSharedPointer<ProjectSceneProgramGroup> m_group;
};
