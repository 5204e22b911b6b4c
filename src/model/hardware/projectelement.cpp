/*
 * Manages a fixture placed in a project: its channels, their DMX addressing, its position and its
 * group. The channels are copied from a Fixture definition, which several elements may share until
 * getFixtureForEdit detaches one. setFixture ties channels to the element by the owner pointer,
 * addChannel and setChannelAt by a signal connection, and releaseChannel undoes both. Universe and
 * address live in the channels, so the queries walk m_channels, and the setters for the whole
 * element emit addressingChanged when done.
 */
#include "model/hardware/projectelement.h"

#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/storeifchanged.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectscene.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <atomic>

// Starts with a definition of its own instead of null; setFixture refuses null too, so
// getFixtureForEdit can dereference m_fixture.
ProjectElement::ProjectElement(QObject* parent)
    : NamedEntity(parent)
    , m_fixture(std::make_shared<Fixture>())
{
}

ProjectElement::ProjectElement(const ProjectElement& other)
    : NamedEntity(other)
    , m_splitted(other.m_splitted)
    , m_group(other.m_group)
    , m_fixture(other.m_fixture)
    , m_position(other.m_position)
    , m_rotation(other.m_rotation)
{
    // Fixture and group are taken over as pointers, but each channel is copied. A null entry stays
    // null, so the indexes match the source.
    m_channels.reserve(other.m_channels.size());
    for (const QSharedPointer<ChannelItem>& channel : other.m_channels)
        m_channels.append(channel ? channel->copy() : nullptr);
}

ProjectElement::~ProjectElement()
{
    // A channel held elsewhere must not call back into a freed element.
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels)) {
        // A channel that has since gone to another element keeps its new owner.
        if (channel && channel->owner() == this)
            channel->setOwner(nullptr);
    }
}

// Cuts both ties a channel can have to this element. Without the disconnect, a channel that lives
// on elsewhere would still trigger addressingChanged here.
void ProjectElement::releaseChannel(const QSharedPointer<ChannelItem>& channel)
{
    if (!channel)
        return;
    channel->disconnect(this);
    if (channel->owner() == this)
        channel->setOwner(nullptr);
}

// Copy on write. Call it anew for each round of edits: once the element has been copied, writing
// through an older pointer would change the copy's definition as well.
Fixture* ProjectElement::getFixtureForEdit()
{
    // Only elements hold a definition (copies of this one, or elements opened from the same
    // library fixture), and they are copied on this thread: a count of one cannot grow
    // behind our back.
    if (m_fixture.use_count() > 1)
        m_fixture = std::make_shared<Fixture>(*m_fixture);
    else
        std::atomic_thread_fence(std::memory_order_acquire); // sees all a former sharer read
    return m_fixture.get();
}

// Works on a copy of the caller's object, where the overload below shares the one it is given.
void ProjectElement::setFixture(const Fixture& fixture)
{
    setFixture(std::make_shared<Fixture>(fixture));
}

void ProjectElement::setFixture(std::shared_ptr<Fixture> fixture)
{
    // Null is ignored, and the present definition and channels stay.
    if (!fixture)
        return;
    m_fixture = std::move(fixture);
    // Released before the list is cleared, as a channel also held elsewhere would otherwise keep
    // pointing to this element.
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels))
        releaseChannel(channel);
    m_channels.clear();
    m_channels.reserve(m_fixture->getChannelsCount());
    for (int i = 0; i < m_fixture->getChannelsCount(); ++i) {
        const QSharedPointer<ChannelItem> source = m_fixture->getChannelAt(i);
        // A missing source channel becomes a default one, so the indexes line up with those of the
        // fixture.
        const QSharedPointer<ChannelItem> channel = source ? source->copy() : QSharedPointer<ChannelItem>::create();
        channel->setOwner(this);
        m_channels.append(channel);
    }
}

void ProjectElement::setPosition(const QPointF& pos)
{
    if (storeIfChanged(m_position, pos))
        emit positionChanged(pos);
}

void ProjectElement::setRotation(const float& rotation)
{
    if (storeIfChanged(m_rotation, rotation))
        emit rotationChanged(rotation);
}

void ProjectElement::setProjectElementGroup(QSharedPointer<ProjectElementGroup> projectElementGroup)
{
    if (m_group == projectElementGroup)
        return;
    m_group = projectElementGroup;
    emit projectGroupChanged(projectElementGroup);
}

void ProjectElement::addChannel(const QSharedPointer<ChannelItem>& channel)
{
    // A null channel still takes up an index; only the connection is skipped.
    m_channels.append(channel);
    if (channel)
        connect(channel.data(), &ChannelItem::addressingChanged, this, &ProjectElement::addressingChanged);
}

void ProjectElement::setChannelAt(int index, const QSharedPointer<ChannelItem>& channel)
{
    if (index < 0 || index >= m_channels.size())
        return;
    // Releasing first also means that setting the same channel again leaves one connection, not
    // two.
    releaseChannel(m_channels.at(index));
    m_channels[index] = channel;
    if (channel)
        connect(channel.data(), &ChannelItem::addressingChanged, this, &ProjectElement::addressingChanged);
}

// Rebuilds instead of resizing: the old channels go even if the count is unchanged, and a count of
// zero or less leaves the list empty.
void ProjectElement::setChannelsCount(int count)
{
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels))
        releaseChannel(channel);
    m_channels.clear();
    for (int i = 0; i < count; ++i)
        addChannel(QSharedPointer<ChannelItem>::create());
}

void ProjectElement::setChannelValue(int index, int value, const QSharedPointer<ProjectScene>& scene)
{
    if (const QSharedPointer<ChannelItem> channel = getChannelAt(index))
        channel->setValue(value, scene);
}

int ProjectElement::getChannelValue(int index, const QSharedPointer<ProjectScene>& scene) const
{
    const QSharedPointer<ChannelItem> channel = getChannelAt(index);
    // A missing channel reads as 0, which the caller can't tell from a real value of 0.
    return channel ? channel->getValue(scene) : 0;
}

QList<int> ProjectElement::channelsOnUniverse(int line) const
{
    QList<int> addresses;
    for (const QSharedPointer<ChannelItem>& channel : m_channels) {
        if (channel && channel->getUniverseIndex() * 2 + channel->getAddress() / 512 == line)
            addresses.append(channel->getAddress() % 512);
    }
    return addresses;
}

int ProjectElement::dmxSize() const
{
    int size = 0;
    for (const QSharedPointer<ChannelItem>& channel : m_channels) {
        if (channel)
            size += channel->dmxSize();
    }
    return size;
}

// Asks the first channel only, so the answer holds for the whole element just when its channels
// share a universe.
int ProjectElement::getUniverseIndex() const
{
    return m_channels.isEmpty() || !m_channels.first() ? -1 : m_channels.first()->getUniverseIndex();
}

// False for an element spread over universes, even if each channel is patched;
// isSplitOverUniverses covers that case. The check for an empty list is needed because all_of is
// true on one.
bool ProjectElement::isAddressed() const
{
    if (m_channels.isEmpty())
        return false;
    const int universe = getUniverseIndex();
    return std::all_of(m_channels.cbegin(), m_channels.cend(), [universe](const QSharedPointer<ChannelItem>& c) {
        return c && c->isAddressed() && c->getUniverseIndex() == universe;
    });
}

bool ProjectElement::isAddressed(Project* project) const
{
    if (!project || m_channels.isEmpty())
        return false;
    const int universe = getUniverseIndex();
    return std::all_of(m_channels.cbegin(), m_channels.cend(), [universe, project](const QSharedPointer<ChannelItem>& c) {
        return c && c->isAddressValid(project) && c->getUniverseIndex() == universe;
    });
}

// Comparing neighbours is enough to prove all equal. An empty list or a single channel gives true,
// a null among several gives false.
bool ProjectElement::allChannelsInOneUniverse() const
{
    for (int i = 1; i < m_channels.size(); ++i) {
        if (!m_channels.at(i) || !m_channels.at(i - 1)
            || m_channels.at(i)->getUniverseIndex() != m_channels.at(i - 1)->getUniverseIndex())
            return false;
    }
    return true;
}

// The bounds are 0-based start addresses, in whatever order the channels come: 10, 12, 11 gives
// {10, 12}. The width of the last channel is not added.
QPair<int, int> ProjectElement::dmxRange() const
{
    if (m_channels.isEmpty() || !allChannelsInOneUniverse())
        return qMakePair(-1, -1);
    int low = m_channels.first()->getAddress();
    int high = low;
    for (const QSharedPointer<ChannelItem>& channel : m_channels) {
        low = std::min(low, channel->getAddress());
        high = std::max(high, channel->getAddress());
    }
    return qMakePair(low, high);
}

bool ProjectElement::containsInvalidAddressedChannels(Project* project) const
{
    for (const QSharedPointer<ChannelItem>& channel : m_channels) {
        if (!channel || !channel->isAddressValid(project))
            return true;
    }
    // Only an unsplit element has to stay on one universe, and fewer than two channels can't
    // differ.
    if (m_splitted || m_channels.size() < 2)
        return false;
    const int universe = getUniverseIndex();
    // The loop above has returned on any null, so the lambda can do without a check.
    return std::any_of(m_channels.cbegin(), m_channels.cend(),
                       [universe](const QSharedPointer<ChannelItem>& c) { return c->getUniverseIndex() != universe; });
}

// Tests room on the line only, not whether other elements use the addresses. With a size of 8 on a
// line of 512 channels, address 504 fits (504 + 8 - 1 = 511) and 505 does not.
bool ProjectElement::canAddress(Project* project, int universe, int address) const
{
    if (!project || universe < 0 || address < 0)
        return false;
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    if (!settings || universe >= settings->getDmxUniverseCount())
        return false;
    const QSharedPointer<DMXoutConfig> line = settings->dmxUniverse(universe);
    return line && address + dmxSize() - 1 < line->dmxChannelCount();
}

// Matches the address on any universe; the overload below ties the two together.
bool ProjectElement::containsAddress(int address) const
{
    return std::any_of(m_channels.cbegin(), m_channels.cend(),
                       [address](const QSharedPointer<ChannelItem>& c) { return c && c->containsAddress(address); });
}

bool ProjectElement::containsAddress(int universe, int address) const
{
    // Each channel on its own universe: a split element may lie on several.
    return std::any_of(m_channels.cbegin(), m_channels.cend(), [universe, address](const QSharedPointer<ChannelItem>& c) {
        return c && c->getUniverseIndex() == universe && c->containsAddress(address);
    });
}

// Joins the parts that are present: "S1", "l2" and "5" give "S1 l2: 5", while "5" without
// controller and line stays "5".
QString ProjectElement::addressingText(const QString& controller, const QString& line, const QString& address) const
{
    QString text = controller;
    if (!controller.isEmpty() && !line.isEmpty())
        text += tr(" ");
    text += line;
    if (!text.isEmpty())
        text += tr(": ");
    return text + address;
}

QString ProjectElement::addressingLabel(const QString& controller, const QString& line, const QString& address) const
{
    return tr("[%1]").arg(addressingText(controller, line, address));
}

bool ProjectElement::isSplitOverUniverses() const
{
    if (!m_splitted || m_channels.isEmpty() || allChannelsInOneUniverse())
        return false;
    // allChannelsInOneUniverse also returns false because of a null channel, so null has to be
    // tested here.
    return std::all_of(m_channels.cbegin(), m_channels.cend(),
                       [](const QSharedPointer<ChannelItem>& c) { return c && c->isAddressed(); });
}

QString ProjectElement::getAddressingInfo(Project* project) const
{
    const QString type = project ? project->getDriverType() : QString();
    const bool slaves = project && ProjectDetails::getMaxSlavesCount(type) != 0;
    const bool lines = project && ProjectDetails::getMaxDMXoutCount(type) > 512;
    // In this overload a universe is one line and a controller has two: 0 and 1 are M with l1 and
    // l2, 2 is S1 l1, 5 is S2 l2.
    const auto controllerOf = [slaves](int universe) {
        return !slaves ? QString() : universe > 1 ? tr("S%1").arg(universe / 2) : tr("M");
    };
    const auto lineOf = [lines](int universe) {
        return !lines ? QString() : universe % 2 == 1 ? tr("l2") : tr("l1");
    };
    const bool anyPatched = std::any_of(m_channels.cbegin(), m_channels.cend(),
                                        [](const QSharedPointer<ChannelItem>& c) { return c && c->isAddressed(); });
    // Taken by split elements that are partly patched or lie on several universes. Those fully
    // patched on one universe go on to the dmxRange branch below.
    if (m_splitted && anyPatched && !isAddressed()) {
        // The addresses on each universe, universes in the order of their first channel;
        // the channels that have no place (as a removed controller's lines leave them) as one.
        constexpr int unpatched = -1;
        // A QHash keeps no order, so this list remembers it.
        QList<int> universes;
        QHash<int, QPair<int, int>> ranges;
        for (const QSharedPointer<ChannelItem>& channel : m_channels) {
            const bool patched = channel && channel->isAddressed();
            const int universe = patched ? channel->getUniverseIndex() : unpatched;
            const int address = patched ? channel->getAddress() : unpatched;
            if (!ranges.contains(universe)) {
                universes.append(universe);
                ranges.insert(universe, qMakePair(address, address));
            }
            QPair<int, int>& range = ranges[universe];
            range.first = std::min(range.first, address);
            range.second = std::max(range.second, address);
        }
        QStringList parts;
        for (int universe : qAsConst(universes)) {
            if (universe == unpatched) {
                parts.append(tr("N/A"));
                continue;
            }
            const QPair<int, int> range = ranges.value(universe);
            // Addresses are stored from 0 and shown from 1. With slaves and two lines, addresses 0
            // to 3 on universe 0 and address 9 on universe 2 end up as "[M l1: 1..4, S1 l1: 10]".
            const QString address = range.first == range.second
                ? QString::number(range.first + 1)
                : tr("%1..%2").arg(range.first + 1).arg(range.second + 1);
            parts.append(addressingText(controllerOf(universe), lineOf(universe), address));
        }
        return tr("[%1]").arg(parts.join(tr(", ")));
    }
    if (!isAddressed())
        return tr("[N/A]");
    // isAddressed has passed, so the list is not empty and holds no null.
    const QSharedPointer<ChannelItem> first = m_channels.first();
    QString address;
    if (m_splitted) {
        const QPair<int, int> range = dmxRange();
        address = tr("%1..%2").arg(range.first + 1).arg(range.second + 1);
    } else {
        address = QString::number(first->getAddress() + 1);
    }
    return addressingLabel(controllerOf(first->getUniverseIndex()), lineOf(first->getUniverseIndex()), address);
}

// Reads the numbers differently from the overload above: the universe index is the controller,
// with 0 as M and 3 as S3, and the line follows from the address, l2 starting at 512.
QString ProjectElement::getAddressingInfo(const QString& projectType) const
{
    if (!isAddressed())
        return tr("[N/A]");
    // Each line is shown from 1 to 512: 511 becomes 512, and 512 becomes 1 again.
    const auto shown = [](int a) { return a < 512 ? a + 1 : a - 511; };
    const QSharedPointer<ChannelItem> first = m_channels.first();
    QString address;
    if (m_splitted) {
        // Both start outside 0 to 1023, so the first such address replaces them.
        int low = 1024;
        int high = -1;
        for (const QSharedPointer<ChannelItem>& channel : m_channels) {
            low = std::min(low, channel->getAddress());
            high = std::max(high, channel->getAddress());
        }
        address = tr("%1..%2").arg(shown(low)).arg(shown(high));
    } else {
        address = QString::number(shown(first->getAddress()));
    }
    QString controller;
    if (ProjectDetails::getMaxSlavesCount(projectType) > 0)
        controller = first->getUniverseIndex() == 0 ? tr("M") : tr("S%1").arg(first->getUniverseIndex());
    QString line;
    if (ProjectDetails::getMaxDMXoutCount(projectType) > 512)
        line = first->getAddress() < 512 ? tr("l1") : tr("l2");
    return addressingLabel(controller, line, address);
}

QColor ProjectElement::getAddressingColor() const
{
    // The style's colour of trouble (its primary colour 2); the model can't reach the style.
    const QColor notAddressed(0xd9, 0x2a, 0x36);
    // Has to come before the isAddressed test, which fails for an element on several universes.
    if (isSplitOverUniverses()) {
        const bool onLines = std::all_of(m_channels.cbegin(), m_channels.cend(), [](const QSharedPointer<ChannelItem>& c) {
            return c->getAddress() <= 1023;
        });
        return onLines ? QColor(Qt::darkYellow) : notAddressed;
    }
    if (!isAddressed())
        return notAddressed;
    const int universe = m_channels.first()->getUniverseIndex();
    // The channels have to stay in the half where the first one lies: 510 and 512 on one universe
    // give the colour of trouble.
    const bool upperHalf = m_channels.first()->getAddress() > 511;
    for (const QSharedPointer<ChannelItem>& channel : m_channels) {
        const int address = channel->getAddress();
        if (channel->getUniverseIndex() == -1 || channel->getUniverseIndex() != universe || address < 0
            || address > 1023 || (address > 511) != upperHalf)
            return notAddressed;
    }
    // Green for a plain block, dark yellow for a split element that is well placed.
    return m_splitted ? QColor(Qt::darkYellow) : QColor(65, 169, 76);
}

// Moves no channel, but decides which setAddress overload takes effect from now on.
void ProjectElement::setSplitted(bool splitted)
{
    if (storeIfChanged(m_splitted, splitted))
        emit addressingChanged();
}

void ProjectElement::setUniverseIndex(int universeIndex)
{
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels)) {
        if (channel)
            channel->setUniverseIndex(universeIndex);
    }
    // Goes out even if no channel changed, in addition to what connected channels report
    // themselves.
    emit addressingChanged();
}

// Lays the channels out one after another, each at the next address of the one before. A split
// element ignores the call, since its channels are placed one by one.
void ProjectElement::setAddress(int address)
{
    if (m_splitted || m_channels.isEmpty())
        return;
    QSharedPointer<ChannelItem> previous;
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels)) {
        channel->setAddress(previous ? previous->getNextAddress() : address);
        previous = channel;
    }
    emit addressingChanged();
}

// The counterpart for split elements. It emits nothing itself; a change is announced only if the
// channel reports it.
void ProjectElement::setAddress(int channel, int address)
{
    if (!m_splitted)
        return;
    if (const QSharedPointer<ChannelItem> item = getChannelAt(channel))
        item->setAddress(address);
}

// Sets one channel whether or not the element is split.
void ProjectElement::setChannelAddress(int index, int address)
{
    if (const QSharedPointer<ChannelItem> item = getChannelAt(index))
        item->setAddress(address);
}

// Places all channels in a row whatever the split flag says: sizes 1, 2 and 1 from address 10 give
// 10, 11 and 13.
void ProjectElement::setAddressing(int universeIndex, int address)
{
    // Keeps receivers from seeing the element half moved; they get one signal at the end.
    const bool wasBlocked = blockSignals(true);
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels)) {
        if (!channel)
            continue;
        channel->setUniverseIndex(universeIndex);
        channel->setAddress(address);
        address += channel->dmxSize();
    }
    // Restores the former state instead of plain false, so a caller's own blocking holds and then
    // silences the signal below too.
    blockSignals(wasBlocked);
    emit addressingChanged();
}

// Drops the addressing only; the channels themselves, the fixture and the split flag stay.
void ProjectElement::invalidateAddressing()
{
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels)) {
        if (channel)
            channel->invalidateAddress();
    }
    emit addressingChanged();
}

void ProjectElement::slotChannelAddr()
{
    // The signal does not say which channel moved, so receivers have to read the addresses again.
    emit addressingChanged();
}

// Signal argument types name classes only declared in the header.
#include "moc_projectelement.cpp"
