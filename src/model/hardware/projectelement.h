#pragma once

#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"
#include "model/namedentity.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QSharedPointer>
#include <QVector>
#include <QWeakPointer>

#include <memory>

class Project;
class ProjectElementGroup;
class ProjectScene;

// A fixture placed on the plan: the fixture's definition, its own channels carrying the
// DMX patch, its place and rotation, and its group. Unsplit, the channels form one block
// in one universe; split, each channel is patched on its own. Copies of an element share
// the definition until one of them takes it for editing.
class ProjectElement : public NamedEntity
{
    Q_OBJECT

public:
    explicit ProjectElement(QObject* parent = nullptr);
    // Channels become copies of their own (same patch), not connected to the copy; the
    // fixture definition is shared.
    ProjectElement(const ProjectElement& other);
    ProjectElement& operator=(const ProjectElement&) = delete;
    ~ProjectElement() override;

    // Read only: the definition may be shared with copies of this element.
    const Fixture* getFixture() const { return m_fixture.get(); }
    // The element's own definition, to change: taken out of any sharing first.
    Fixture* getFixtureForEdit();
    // Takes a copy of the fixture and new channels copied from it.
    void setFixture(const Fixture& fixture);
    // Shares the definition with whoever else holds it (a reader's elements of one library
    // fixture); it must not be changed through those other holders. Null is ignored.
    void setFixture(std::shared_ptr<Fixture> fixture);

    QPointF getPosition() const { return m_position; }
    float getRotation() const { return m_rotation; }
    QSharedPointer<ProjectElementGroup> getProjectElementGroup() const { return m_group.toStrongRef(); }
    bool isInGroup() const { return !m_group.isNull(); }
    void clearGroup() { m_group.clear(); }

    // Channels.
    int getChannelCount() const { return m_channels.size(); }
    QSharedPointer<ChannelItem> getChannelAt(int index) const { return m_channels.value(index); }
    // Every channel, in order; a null entry is possible where setChannelAt put one.
    const QVector<QSharedPointer<ChannelItem>>& channels() const { return m_channels; }
    bool containsChannel(const QSharedPointer<ChannelItem>& channel) const { return m_channels.contains(channel); }
    void addChannel(const QSharedPointer<ChannelItem>& channel);
    void setChannelAt(int index, const QSharedPointer<ChannelItem>& channel);
    void setChannelsCount(int count);
    void setChannelValue(int index, int value, const QSharedPointer<ProjectScene>& scene);
    int getChannelValue(int index, const QSharedPointer<ProjectScene>& scene) const;
    // Addresses (mod 512) of the channels on a 512-channel line numbered universe * 2 + address / 512.
    QList<int> channelsOnUniverse(int line) const;

    // Addressing queries.
    int dmxSize() const;
    int getUniverseIndex() const;
    bool isSplitted() const { return m_splitted; }
    // Every channel patched, all on the first channel's universe.
    bool isAddressed() const;
    bool isAddressed(Project* project) const;
    bool allChannelsInOneUniverse() const;
    // (lowest, highest) address; (-1, -1) when neighbouring channels are on different universes.
    QPair<int, int> dmxRange() const;
    bool containsInvalidAddressedChannels(Project* project) const;
    bool canAddress(Project* project, int universe, int address) const;
    // Any channel on the address, whatever its universe.
    bool containsAddress(int address) const;
    // Any channel on that address of that universe.
    bool containsAddress(int universe, int address) const;

    // "[1]", "[M l1: 10]", "[S1 l2: 17..41]", "[N/A]"; split over universes or partly
    // patched, the addresses on each and the channels without a place: "[M l2: 201..202,
    // S1 l2: 51]", "[M l1: 301, N/A]".
    QString getAddressingInfo(Project* project) const;
    QString getAddressingInfo(const QString& projectType) const;
    QColor getAddressingColor() const;

    // Not a slot: any split state.
    void setChannelAddress(int index, int address);

public slots:
    void setPosition(const QPointF& pos);
    void setRotation(const float& rotation);
    void setProjectElementGroup(QSharedPointer<ProjectElementGroup> projectElementGroup);
    void setSplitted(bool splitted);
    void setUniverseIndex(int universeIndex);
    // Unsplit: consecutive addresses from `address`. Split: nothing.
    void setAddress(int address);
    // Split only: one channel.
    void setAddress(int channel, int address);
    // Every channel on the universe, consecutively from the address; one signal.
    void setAddressing(int universeIndex, int address);
    void invalidateAddressing();
    void slotChannelAddr();

signals:
    void positionChanged(const QPointF& position);
    void rotationChanged(const float& rotation);
    void projectGroupChanged(QSharedPointer<ProjectElementGroup> projectElementGroup);
    void addressingChanged();

private:
    QString addressingText(const QString& controller, const QString& line, const QString& address) const;
    QString addressingLabel(const QString& controller, const QString& line, const QString& address) const;
    // Split, every channel patched, the channels on more than one universe.
    bool isSplitOverUniverses() const;
    // Cuts a channel leaving this element off from it.
    void releaseChannel(const QSharedPointer<ChannelItem>& channel);

    // A vector: a list would allocate a node per channel, and a large plan holds many.
    QVector<QSharedPointer<ChannelItem>> m_channels;
    bool m_splitted = false;
    // Weak: the group holds its elements, and a strong pointer back would keep both alive.
    QWeakPointer<ProjectElementGroup> m_group;
    // Never null. Shared between copies and only changed when held alone, so a copy made
    // for another thread (autosave) reads it while this element goes on.
    std::shared_ptr<Fixture> m_fixture;
    QPointF m_position;
    float m_rotation = 0;
};
