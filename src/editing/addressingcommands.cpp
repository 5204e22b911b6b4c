/*
 * Undoable commands that change the universe and address of a project's channels, or the split
 * flag of its elements. Each addressing command keeps a ChannelPatch of the places before the
 * change, and its undo writes that patch back channel by channel. The two automatic commands let
 * DmxAddressing search for free slots and enter each placement at once, so that later searches see
 * it. After a change the project emits addressingUpdated. The tool-bar functions at the end group
 * several commands under one parent, so that they are undone as one step.
 */
#include "editing/addressingcommands.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/dmxaddressing.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <optional>

// ChannelPatch

void ChannelPatch::record(const QSharedPointer<ChannelItem>& channel)
{
    if (!channel)
        return;
    // A channel recorded twice keeps its first position in the order, but its later place replaces
    // the earlier one. The shared pointer in m_order keeps the channel alive, so the raw pointer
    // used as hash key stays valid.
    if (!m_places.contains(channel.data()))
        m_order.append(channel);
    m_places.insert(channel.data(), Place(channel->getUniverseIndex(), channel->getAddress()));
}

void ChannelPatch::record(const QSharedPointer<ProjectElement>& element)
{
    if (!element)
        return;
    // Going through the channels one by one keeps the places of a split element, whose channels
    // need not be adjacent.
    for (int i = 0; i < element->getChannelCount(); ++i)
        record(element->getChannelAt(i));
}

ChannelPatch ChannelPatch::current() const
{
    // Recording the same channels again reads their present places and keeps the order; this patch
    // itself does not change.
    ChannelPatch now;
    for (const QSharedPointer<ChannelItem>& channel : m_order)
        now.record(channel);
    return now;
}

void ChannelPatch::apply() const
{
    for (const QSharedPointer<ChannelItem>& channel : m_order) {
        // Every channel in m_order has an entry in m_places, because record fills both and clear
        // empties both.
        const Place place = m_places.value(channel.data());
        channel->setUniverseIndex(place.first);
        channel->setAddress(place.second);
    }
}

bool ChannelPatch::contains(const QSharedPointer<ChannelItem>& channel) const
{
    return channel && m_places.contains(channel.data());
}

ChannelPatch::Place ChannelPatch::place(const QSharedPointer<ChannelItem>& channel) const
{
    // (-1, -1) stands for a channel that was not recorded. A null channel gives the same result,
    // as record does not store null.
    return m_places.value(channel.data(), Place(-1, -1));
}

void ChannelPatch::clear()
{
    m_order.clear();
    m_places.clear();
}

namespace {

void announce(Project* project)
{
    if (project)
        emit project->addressingUpdated();
}

// The first universe from `first` with a free run of `size` slots; the search starts at
// `start` in the universe `first` only, at slot 0 in the later ones.
std::optional<QPair<int, int>> findRoom(const DmxAddressing& calculator, int first, int start, int size)
{
    // An address of -1 means that the universe has no fitting run, and the next one is tried. With
    // first = 1 and start = 100, universe 1 is searched from slot 100 and universe 2 from slot 0.
    // If first is not below the universe count, the result is empty.
    for (int u = first; u < calculator.universeCount(); ++u) {
        const int address = calculator.findSpot(u, u == first ? start : 0, unsigned(size), true);
        if (address != -1)
            return QPair<int, int>(u, address);
    }
    return std::nullopt;
}

void placeElement(DmxAddressing& calculator, const QSharedPointer<ProjectElement>& element, int universe, int address)
{
    element->setUniverseIndex(universe);
    element->setAddress(address);
    // The calculator is given only the element, so the new place has to be set before this call.
    // Without the update, the next search could offer the same slots again.
    calculator.updateFreeChannels(element);
}

void placeChannel(DmxAddressing& calculator, const QSharedPointer<ChannelItem>& channel, int universe, int address)
{
    channel->setUniverseIndex(universe);
    channel->setAddress(address);
    calculator.updateFreeChannels(channel);
}

// An element that is not validly patched, at the first room from universe 0; the valid
// channels of a split element keep their place.
void placeNotAddressed(DmxAddressing& calculator, const QSharedPointer<ProjectElement>& element)
{
    if (!element || element->getChannelCount() == 0)
        return;
    if (element->isSplitted()) {
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            // Channels that are already valid are left alone, so a split element may end up with
            // some channels at their old places and others in new ones.
            if (!channel || calculator.checkAddressing(channel) == DmxAddressing::Valid)
                continue;
            // Each channel is searched for on its own from universe 0, so the channels of one
            // element can land in different universes. One that finds no room keeps the place it
            // had.
            if (const auto room = findRoom(calculator, 0, 0, channel->dmxSize()))
                placeChannel(calculator, channel, room->first, room->second);
        }
        return;
    }
    // An element that is not split needs one run for its whole size; without such a run it is left
    // unchanged.
    if (const auto room = findRoom(calculator, 0, 0, element->dmxSize()))
        placeElement(calculator, element, room->first, room->second);
}

} // namespace

// AutoAddressAllElementsCommand

AutoAddressAllElementsCommand::AutoAddressAllElementsCommand(Project* project, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
{
    setText(QCoreApplication::translate("AutoAddressAllElementsCommand", "Address all elements"));
}

void AutoAddressAllElementsCommand::redo()
{
    if (!m_project)
        return;
    const QList<QSharedPointer<ProjectElement>> elements = m_project->getElementList();
    // The patch is taken anew on every redo, so undo returns to the state just before the latest
    // run and not to the one at construction.
    m_before.clear();
    for (const QSharedPointer<ProjectElement>& element : elements)
        m_before.record(element);

    DmxAddressing calculator;
    calculator.setProject(m_project);
    calculator.initFreeChannels();
    const int universes = calculator.universeCount();
    // The cursors remember where the last search succeeded. Universes before that had no room for
    // the size, hence none for a larger one, and need not be searched again. A size below that of
    // the last whole element starts over: if a 10-slot element goes to universe 1 because universe
    // 0 has only 6 slots left, a following 4-slot element goes back to universe 0 and can use that
    // gap.
    int universeCursor = 0;
    int addressCursor = 0;
    int sizeCursor = 0;
    for (const QSharedPointer<ProjectElement>& element : elements) {
        // Nothing to place, and no first channel to read.
        if (!element || element->getChannelCount() == 0)
            continue;
        // Keeps the setters below from emitting the element's signals for each placement. The
        // blocker ends with this loop pass, also when it is left through continue.
        const QSignalBlocker elementBlocker(element.data());
        if (!element->isSplitted()) {
            const int size = element->dmxSize();
            if (size < sizeCursor)
                universeCursor = addressCursor = 0;
            // The cursor takes only 0 or a universe that was found, so this fails only when there
            // are no universes.
            if (universeCursor < universes) {
                // A whole element is searched for from slot 0 of the cursor's universe; only
                // single channels start at the address cursor.
                if (const auto room = findRoom(calculator, universeCursor, 0, size)) {
                    placeElement(calculator, element, room->first, room->second);
                    universeCursor = room->first;
                    addressCursor = room->second;
                }
                sizeCursor = size;
            }
            continue;
        }
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (!channel)
                continue;
            const int size = channel->dmxSize();
            if (size < sizeCursor)
                universeCursor = addressCursor = 0;
            if (universeCursor >= universes)
                continue;
            // The address cursor holds only in its own universe: later ones are searched
            // from their first slot.
            if (const auto room = findRoom(calculator, universeCursor, addressCursor, size)) {
                // The blocker on the element does not cover its channels, which are objects with
                // signals of their own.
                const QSignalBlocker channelBlocker(channel.data());
                placeChannel(calculator, channel, room->first, room->second);
                universeCursor = room->first;
                addressCursor = room->second;
            }
        }
    }
    // The blocked signals did not reach the project's cache of occupied slots.
    if (!elements.isEmpty() && elements.first())
        emit elements.first()->addressingChanged();
    announce(m_project);
}

void AutoAddressAllElementsCommand::undo()
{
    m_before.apply();
    announce(m_project);
}

// AutoAddressNotAddressedElementsCommand

AutoAddressNotAddressedElementsCommand::AutoAddressNotAddressedElementsCommand(Project* project,
                                                                               QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
{
    setText(QCoreApplication::translate("AutoAddressNotAddressedElementsCommand",
                                        "Address the elements without address"));
    // The patch is taken here and not in redo, so undo restores the places the channels had when
    // the command was built.
    if (m_project) {
        for (const QSharedPointer<ProjectElement>& element : m_project->getElementList())
            m_before.record(element);
    }
}

void AutoAddressNotAddressedElementsCommand::redo()
{
    if (!m_project)
        return;
    DmxAddressing calculator;
    calculator.setProject(m_project);

    QList<QSharedPointer<ProjectElementGroup>> unaddressedGroups;
    QList<QSharedPointer<ProjectElementGroup>> partlyAddressedGroups;
    for (const QSharedPointer<ProjectElementGroup>& group : m_project->getElementGroupList()) {
        if (!group)
            continue;
        // The groups are sorted by status before anything is placed. Invalid ones are to be moved
        // as a block, partly valid ones only in the members that lack a valid place, and the rest
        // are left as they are.
        const DmxAddressing::AddressingStatus status = calculator.checkAddressing(group);
        if (status == DmxAddressing::Invalid)
            unaddressedGroups.append(group);
        else if (status == DmxAddressing::PartlyValid)
            partlyAddressedGroups.append(group);
    }
    QList<QSharedPointer<ProjectElement>> looseElements;
    for (const QSharedPointer<ProjectElement>& element : m_project->getElementList()) {
        // Elements in a group are handled through that group, so only those outside any group are
        // collected.
        if (element && !element->isInGroup() && calculator.checkAddressing(element) != DmxAddressing::Valid)
            looseElements.append(element);
    }

    // The places to be kept have to be entered before the first search; otherwise new elements
    // could be laid over them.
    calculator.clearFreeChannels();
    calculator.updateFreeChannelsValidElements();
    const int universes = calculator.universeCount();

    for (const QSharedPointer<ProjectElementGroup>& group : qAsConst(unaddressedGroups)) {
        const QList<QSharedPointer<ProjectElement>> members = group->getProjectElements();
        const int size = group->getDMXsize();
        bool placed = false;
        // The search stops at the first universe with a run for the whole group. A group of size 0
        // does not enter the loop and goes on to the placing of single members below.
        for (int u = 0; size > 0 && u < universes && !placed; ++u) {
            int address = calculator.findSpot(u, 0, unsigned(size), true);
            if (address == -1)
                continue;
            placed = true;
            for (const QSharedPointer<ProjectElement>& member : members) {
                if (!member || member->getChannelCount() == 0)
                    continue;
                placeElement(calculator, member, u, address);
                // The members share the run found for the group: if it starts at 10 and the
                // members take 4, 4 and 6 slots, they get 10, 14 and 18.
                address += member->dmxSize();
            }
        }
        // When no universe can take the group in one piece, its members are placed separately and
        // may be spread over several universes.
        if (!placed) {
            for (const QSharedPointer<ProjectElement>& member : members)
                placeNotAddressed(calculator, member);
        }
    }
    for (const QSharedPointer<ProjectElementGroup>& group : qAsConst(partlyAddressedGroups)) {
        for (const QSharedPointer<ProjectElement>& member : group->getProjectElements()) {
            if (member && calculator.checkAddressing(member) != DmxAddressing::Valid)
                placeNotAddressed(calculator, member);
        }
    }
    for (const QSharedPointer<ProjectElement>& element : qAsConst(looseElements)) {
        // The status is asked again after the groups have been placed, so an element that is valid
        // by now is not moved.
        if (calculator.checkAddressing(element) != DmxAddressing::Valid)
            placeNotAddressed(calculator, element);
    }
    announce(m_project);
}

void AutoAddressNotAddressedElementsCommand::undo()
{
    m_before.apply();
    announce(m_project);
}

// AddressElementsCommand

AddressElementsCommand::AddressElementsCommand(Project* project, const QList<QSharedPointer<ProjectElement>>& elements,
                                               const QList<QPair<int, int>>& addresses, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_elements(elements)
    , m_addresses(addresses)
{
    setText(QCoreApplication::translate("AddressElementsCommand", "Address elements"));
    // The places are recorded per channel, although redo sets them per element, so undo can also
    // restore channels that were not adjacent.
    for (const QSharedPointer<ProjectElement>& element : m_elements)
        m_before.record(element);
}

void AddressElementsCommand::redo()
{
    // Elements and addresses are paired by index; surplus entries of the longer list are ignored.
    const int count = qMin(m_elements.size(), m_addresses.size());
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProjectElement>& element = m_elements.at(i);
        // An element without channels is skipped, but its address entry still counts, so the
        // following pairs stay matched.
        if (!element || element->getChannelCount() == 0)
            continue;
        element->setUniverseIndex(m_addresses.at(i).first);
        element->setAddress(m_addresses.at(i).second);
    }
    announce(m_project);
}

void AddressElementsCommand::undo()
{
    m_before.apply();
    announce(m_project);
}

// AddressChannelItemsCommand

AddressChannelItemsCommand::AddressChannelItemsCommand(Project* project,
                                                       const QList<QSharedPointer<ChannelItem>>& channels,
                                                       const QList<QPair<int, int>> addresses, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_channels(channels)
    , m_addresses(addresses)
{
    setText(QCoreApplication::translate("AddressChannelItemsCommand", "Address channels"));
    // Null channels are passed over by record, just as redo skips them, so undo covers every
    // channel that redo can change.
    for (const QSharedPointer<ChannelItem>& channel : m_channels)
        m_before.record(channel);
}

void AddressChannelItemsCommand::redo()
{
    const int count = qMin(m_channels.size(), m_addresses.size());
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ChannelItem>& channel = m_channels.at(i);
        // Skipping a null channel does not shift the pairing, since both lists are read with the
        // same index.
        if (!channel)
            continue;
        channel->setUniverseIndex(m_addresses.at(i).first);
        channel->setAddress(m_addresses.at(i).second);
    }
    announce(m_project);
}

void AddressChannelItemsCommand::undo()
{
    m_before.apply();
    announce(m_project);
}

// AddressDragAndDropCommand

AddressDragAndDropCommand::AddressDragAndDropCommand(Project* project,
                                                     const QList<QSharedPointer<ChannelItem>>& channels,
                                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
{
    setText(QCoreApplication::translate("AddressDragAndDropCommand", "Move addresses"));
    for (const QSharedPointer<ChannelItem>& channel : channels)
        m_before.record(channel);
}

// Reads the present places of exactly the channels recorded at construction. Call it when the drag
// is finished and before the command is pushed, because QUndoStack::push runs redo at once. Until
// then m_after is empty and redo moves nothing.
void AddressDragAndDropCommand::updateNewAddresses() { m_after = m_before.current(); }

void AddressDragAndDropCommand::redo()
{
    // On the first push this writes the places the channels already have; after an undo it repeats
    // the move.
    m_after.apply();
    announce(m_project);
}

void AddressDragAndDropCommand::undo()
{
    m_before.apply();
    announce(m_project);
}

// SplitAddressProjectElementCommand

SplitAddressProjectElementCommand::SplitAddressProjectElementCommand(Project* project,
                                                                     const QSharedPointer<ProjectElement>& element,
                                                                     bool split, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_element(element)
    , m_split(split)
    , m_wasSplit(element && element->isSplitted())
{
    setText(split ? QCoreApplication::translate("AddressTab", "Split channels")
                  : QCoreApplication::translate("AddressTab", "Merge channels"));
}

void SplitAddressProjectElementCommand::redo()
{
    if (!m_element)
        return;
    // Only the split flag is set here. When elements are merged, the new channel addresses come
    // from a separate AddressChannelItemsCommand under the same parent.
    m_element->setSplitted(m_split);
    announce(m_project);
}

void SplitAddressProjectElementCommand::undo()
{
    if (!m_element)
        return;
    // Goes back to the flag found at construction and not to the opposite of m_split, so a command
    // that changed nothing also undoes nothing.
    m_element->setSplitted(m_wasSplit);
    announce(m_project);
}

// Tool-bar split and merge

namespace addressing {

QUndoCommand* splitElements(Project* project, const QList<QSharedPointer<ProjectElement>>& elements)
{
    auto* step = new QUndoCommand(QCoreApplication::translate("AddressTab", "Split channels"));
    for (const QSharedPointer<ProjectElement>& element : elements) {
        // The new command is not stored here: passing step as parent makes it a child, which the
        // parent owns, runs and deletes.
        if (element && !element->isSplitted())
            new SplitAddressProjectElementCommand(project, element, true, step);
    }
    // Without children there would be an undo step with no effect, so the caller gets null and has
    // to check for it. Otherwise the caller owns the step until it is pushed to a stack.
    if (step->childCount() == 0) {
        delete step;
        return nullptr;
    }
    return step;
}

QUndoCommand* mergeElements(Project* project, const QList<QSharedPointer<ProjectElement>>& elements)
{
    auto* step = new QUndoCommand(QCoreApplication::translate("AddressTab", "Merge channels"));
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (!element || !element->isSplitted())
            continue;
        // Children are redone in the order they are created and undone in reverse. The flag is
        // therefore cleared before the addresses are written, and undo restores the addresses
        // before it marks the element as split again.
        new SplitAddressProjectElementCommand(project, element, false, step);
        // The joined channels follow one another from the first one's address; each keeps
        // its universe.
        QList<QSharedPointer<ChannelItem>> channels;
        QList<QPair<int, int>> places;
        // Starts at 0 if the element has no channels or its first one is null.
        int address = element->getChannelCount() > 0 && element->getChannelAt(0) ? element->getChannelAt(0)->getAddress()
                                                                                  : 0;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (!channel)
                continue;
            channels.append(channel);
            // With the first channel at 10 and sizes of 1, 2 and 1, the addresses become 10, 11
            // and 13. A null channel takes up no slots.
            places.append(QPair<int, int>(channel->getUniverseIndex(), address));
            address += channel->dmxSize();
        }
        // The address command records the old places as it is built, before any child has run, so
        // the step should be pushed before the patch changes again.
        if (!channels.isEmpty())
            new AddressChannelItemsCommand(project, channels, places, step);
    }
    if (step->childCount() == 0) {
        delete step;
        return nullptr;
    }
    return step;
}

} // namespace addressing
