#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QUndoCommand>

class ChannelItem;
class Project;
class ProjectElement;

// The DMX patch of a set of channels, (universe, address) each, taken at one moment and
// written back exactly: an element whose channels were scattered comes back scattered.
class ChannelPatch
{
public:
    using Place = QPair<int, int>;

    void record(const QSharedPointer<ChannelItem>& channel);
    void record(const QSharedPointer<ProjectElement>& element);
    // The present place of every channel recorded so far.
    ChannelPatch current() const;
    void apply() const;
    bool contains(const QSharedPointer<ChannelItem>& channel) const;
    Place place(const QSharedPointer<ChannelItem>& channel) const;
    QList<QSharedPointer<ChannelItem>> channels() const { return m_order; }
    bool isEmpty() const { return m_order.isEmpty(); }
    void clear();

private:
    QList<QSharedPointer<ChannelItem>> m_order;
    QHash<ChannelItem*, Place> m_places;
};

// Places every element of the project afresh, in project order, first fit.
class AutoAddressAllElementsCommand : public QUndoCommand
{
public:
    explicit AutoAddressAllElementsCommand(Project* project, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    Project* m_project;
    ChannelPatch m_before;
};

// Keeps every validly patched element and places the others: unaddressed groups whole,
// then members of partly addressed groups, then loose elements.
class AutoAddressNotAddressedElementsCommand : public QUndoCommand
{
public:
    // Takes the patch of every channel at once: build it right before pushing it.
    explicit AutoAddressNotAddressedElementsCommand(Project* project, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    Project* m_project;
    ChannelPatch m_before;
};

// Universes and start addresses for whole elements.
class AddressElementsCommand : public QUndoCommand
{
public:
    AddressElementsCommand(Project* project, const QList<QSharedPointer<ProjectElement>>& elements,
                           const QList<QPair<int, int>>& addresses, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    Project* m_project;
    QList<QSharedPointer<ProjectElement>> m_elements;
    QList<QPair<int, int>> m_addresses;
    ChannelPatch m_before;
};

// Universes and addresses for single channels.
class AddressChannelItemsCommand : public QUndoCommand
{
public:
    AddressChannelItemsCommand(Project* project, const QList<QSharedPointer<ChannelItem>>& channels,
                               const QList<QPair<int, int>> addresses, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    Project* m_project;
    QList<QSharedPointer<ChannelItem>> m_channels;
    QList<QPair<int, int>> m_addresses;
    ChannelPatch m_before;
};

// The places of the channels a drag moves: before the drag (at construction) and after it
// (updateNewAddresses), so a finished drag is one undo step.
class AddressDragAndDropCommand : public QUndoCommand
{
public:
    AddressDragAndDropCommand(Project* project, const QList<QSharedPointer<ChannelItem>>& channels,
                              QUndoCommand* parent = nullptr);
    void updateNewAddresses();
    void redo() override;
    void undo() override;

private:
    Project* m_project;
    ChannelPatch m_before;
    ChannelPatch m_after;
};

// Marks an element split (its channels patched one by one) or joins it again.
class SplitAddressProjectElementCommand : public QUndoCommand
{
public:
    SplitAddressProjectElementCommand(Project* project, const QSharedPointer<ProjectElement>& element, bool split,
                                      QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    Project* m_project;
    QSharedPointer<ProjectElement> m_element;
    bool m_split;
    bool m_wasSplit = false;
};

namespace addressing {

// One undo step that splits the given elements that are not split yet; null when none is.
QUndoCommand* splitElements(Project* project, const QList<QSharedPointer<ProjectElement>>& elements);
// One undo step that joins the given split elements and lays each one's channels out
// consecutively from its first channel's address, every channel keeping its universe;
// null when none is split.
QUndoCommand* mergeElements(Project* project, const QList<QSharedPointer<ProjectElement>>& elements);

} // namespace addressing
