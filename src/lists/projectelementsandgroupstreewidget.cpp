/*
 * Shows a project's elements, their channels and their groups as a tree and keeps it in step with
 * the model. setProject() builds the rows and connects the signals; after that, slots add, move,
 * relabel or delete single rows. Paired maps lead from model object to row and back, so each
 * change to a row must update both directions. Selection runs both ways: user clicks are emitted
 * as elements, groups or channels, while selections from outside are applied with the tree's
 * signals blocked. A drop changes no rows directly but goes through a command, and the rows follow
 * the model's signals.
 */
#include "lists/projectelementsandgroupstreewidget.h"

#include "model/nvmimedata.h"
#include "editing/planelementcommands.h"
#include "lists/projectelementsandgroupsitemdelegate.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QShortcut>
#include <QUndoStack>

ProjectElementsAndGroupsTreeWidget::ProjectElementsAndGroupsTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new ProjectElementsAndGroupsItemDelegate(this));
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);

    // With Qt::WidgetShortcut the key works only while the tree itself has the focus, so F2 and
    // Delete keep their meaning in other widgets of the window. The same holds for the Delete
    // shortcut below.
    m_editShortcut = new QShortcut(QKeySequence(Qt::Key_F2), this, nullptr, nullptr, Qt::WidgetShortcut);
    connect(m_editShortcut, &QShortcut::activated, this, &ProjectElementsAndGroupsTreeWidget::editActionTriggered);
    m_deleteShortcut = new QShortcut(QKeySequence(Qt::Key_Delete), this, nullptr, nullptr, Qt::WidgetShortcut);
    connect(m_deleteShortcut, &QShortcut::activated, this,
            &ProjectElementsAndGroupsTreeWidget::deleteActionTriggered);

    connect(this, &QTreeWidget::itemSelectionChanged, this,
            &ProjectElementsAndGroupsTreeWidget::slotItemSelectionChanged);
    // Remembers what the tree itself reports, so that showEvent() can restore it. The direct
    // connection stores the list during the emit. A selection of channels in address mode is sent
    // by another signal and leaves the remembered elements as they were.
    connect(this, &ProjectElementsAndGroupsTreeWidget::elementSelectionChanged, this,
            [this](const QList<QSharedPointer<ProjectElement>>& selection) { m_rememberedSelection = selection; },
            Qt::DirectConnection);
}

ProjectElementsAndGroupsTreeWidget::~ProjectElementsAndGroupsTreeWidget()
{
    // The rows go with the tree; what they refer to is let go here.
    const bool wasBlocked = blockSignals(true);
    clearRows();
    blockSignals(wasBlocked);
}

void ProjectElementsAndGroupsTreeWidget::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit modeChanged(mode);
}

// Group rows take their drop flag from this value when they are made. dropEvent() and
// dropMimeData() read it again at each drop, so a row made earlier with the flag still refuses
// drops once the tree is read-only.
void ProjectElementsAndGroupsTreeWidget::setReadOnlyMode(bool readOnly)
{
    m_readOnly = readOnly;
}

// Address mode makes channels reachable: element rows that have channels get an expand arrow, and
// slotItemSelectionChanged() reports selected channel rows. Outside it the channel rows exist too,
// but their element shows no arrow.
void ProjectElementsAndGroupsTreeWidget::setAddressMode(bool addressMode)
{
    m_addressMode = addressMode;
    for (QTreeWidgetItem* item : qAsConst(m_elementItems)) {
        item->setChildIndicatorPolicy(addressMode ? QTreeWidgetItem::DontShowIndicatorWhenChildless
                                                  : QTreeWidgetItem::DontShowIndicator);
    }
}

QStringList ProjectElementsAndGroupsTreeWidget::mimeTypes() const
{
    // These are the same four formats that createDragData() can write. A format added there must
    // be listed here as well, since the view consults this list when a drag enters it.
    return {NvMimeData::m_elementGroupMimeType, NvMimeData::m_elementMimeType, NvMimeData::m_channelItemMimeType,
            NvMimeData::m_elementsToSplit};
}

// Takes the tree back to empty. The connections go first, while the maps still hold the objects to
// disconnect; clear() deletes the rows last, when no map points to them any more. Channels need no
// disconnecting because addElementRow() connects nothing to them.
void ProjectElementsAndGroupsTreeWidget::clearRows()
{
    if (m_project)
        disconnect(m_project, nullptr, this, nullptr);
    for (auto it = m_elementsByObject.cbegin(); it != m_elementsByObject.cend(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
    for (auto it = m_groupItems.cbegin(); it != m_groupItems.cend(); ++it) {
        if (it.key())
            disconnect(it.key().data(), nullptr, this, nullptr);
    }
    m_groupItems.clear();
    m_itemGroups.clear();
    m_elementItems.clear();
    m_itemElements.clear();
    m_channelItems.clear();
    m_itemChannels.clear();
    m_elementsByObject.clear();
    clear();
}

// Expects m_project to still name the old project on entry, because clearRows() uses it to cut the
// old connections. Null leaves an empty tree without connections, which is also the state reached
// when the project is destroyed.
void ProjectElementsAndGroupsTreeWidget::setProject(Project* project)
{
    // Also for the same project: the rows are made anew, never twice.
    clearRows();
    m_rememberedSelection.clear();
    m_project = project;
    if (!project)
        return;
    connect(project, &Project::addressingUpdated, this, &ProjectElementsAndGroupsTreeWidget::addressingUpdated);
    connect(project, &Project::ProjectElementAdded, this,
            &ProjectElementsAndGroupsTreeWidget::slotProjectElementAdded);
    connect(project, &Project::ProjectElementsAdded, this,
            &ProjectElementsAndGroupsTreeWidget::multipleElementsAdded);
    connect(project, &Project::ProjectElementRemoved, this,
            &ProjectElementsAndGroupsTreeWidget::slotProjectElementRemoved);
    connect(project, &Project::ProjectElementGroupAdded, this,
            &ProjectElementsAndGroupsTreeWidget::slotProjectElementGroupAdded);
    connect(project, &Project::ProjectElementGroupRemoved, this,
            &ProjectElementsAndGroupsTreeWidget::slotProjectElementGroupRemoved);
    connect(project, &Project::ProjectElementsToGroupAdded, this,
            &ProjectElementsAndGroupsTreeWidget::slotProjectElementsToGroupAdded);
    connect(project, &Project::multipleElementsAddedToGroup, this,
            &ProjectElementsAndGroupsTreeWidget::multipleElementsAddedToGroup);
    connect(project, &QObject::destroyed, this, [this] { setProject(nullptr); });

    // Elements come first and all start at the top level. The groups follow, and each then pulls
    // the rows of its members beneath itself, which works only for elements that already have a
    // row.
    for (int i = 0; i < project->getProjectElementsCount(); ++i)
        addElementRow(i, project->getProjectElementAt(i));
    for (int g = 0; g < project->getProjectElementGroupsCount(); ++g) {
        slotProjectElementGroupAdded(g);
        const QSharedPointer<ProjectElementGroup> group = project->getProjectElementGroupAt(g);
        if (!group)
            continue;
        for (const QSharedPointer<ProjectElement>& element : group->getProjectElements())
            slotProjectElementsToGroupAdded(element, group);
    }
}

// Rows

QString ProjectElementsAndGroupsTreeWidget::elementText(const QSharedPointer<ProjectElement>& element) const
{
    return element->getName() + QLatin1Char(' ') + element->getAddressingInfo(m_project.data());
}

QString ProjectElementsAndGroupsTreeWidget::channelText(int number, const QSharedPointer<ChannelItem>& channel) const
{
    // The two strings go in through one arg() call, which replaces both places at once. Chained
    // calls would take a "%3" inside the addressing text for a placeholder.
    return tr("CH %1: %2, %3")
        .arg(number)
        .arg(channel->getAddressingInfo(m_project.data()), channel->getTypeString());
}

QString ProjectElementsAndGroupsTreeWidget::elementToolTip(const ProjectElement* element)
{
    const QString description = element->getDescription();
    return description.isEmpty() ? element->getFixture()->getInfoString() : description;
}

QString ProjectElementsAndGroupsTreeWidget::groupToolTip(const ProjectElementGroup* group)
{
    const QString description = group->getDescription();
    // Only a group with a template falls back to the fixture's information; another group without
    // a description gets an empty tool tip.
    if (description.isEmpty() && group->hasTemplate())
        return group->getFixture().getInfoString();
    return description;
}

void ProjectElementsAndGroupsTreeWidget::slotProjectElementAdded(int index)
{
    if (m_project)
        addElementRow(index, m_project->getProjectElementAt(index));
}

void ProjectElementsAndGroupsTreeWidget::multipleElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements)
{
    // The list is taken as consecutive project positions starting at index: with index 5, the
    // third element is placed as number 7. A null entry gets no row but still uses up its
    // position.
    for (int k = 0; k < elements.size(); ++k) {
        if (elements.at(k))
            addElementRow(index + k, elements.at(k));
    }
}

// Builds the row of an element with its channel rows beneath it, enters both in the maps and
// connects the element's signals. An element that already has a row is left alone, so being
// announced by both the single and the multiple signal does not double it.
void ProjectElementsAndGroupsTreeWidget::addElementRow(int index, const QSharedPointer<ProjectElement>& element)
{
    if (!element || m_elementItems.contains(element))
        return;
    m_elementsByObject.insert(element.data(), element);
    auto* item = new QTreeWidgetItem;
    item->setText(0, elementText(element));
    item->setForeground(0, element->getAddressingColor());
    item->setToolTip(0, elementToolTip(element.data()));
    // Without Qt::ItemIsDropEnabled an element row offers itself as no drop target; elements are
    // dropped onto group rows.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    m_elementItems.insert(element, item);
    m_itemElements.insert(item, element);
    connect(element.data(), &NamedEntity::nameChanged, this,
            &ProjectElementsAndGroupsTreeWidget::slotElementNameChanged);
    connect(element.data(), &NamedEntity::descriptionChanged, this,
            &ProjectElementsAndGroupsTreeWidget::slotElementDescriptionChanged);
    connect(element.data(), &ProjectElement::addressingChanged, this,
            &ProjectElementsAndGroupsTreeWidget::slotElementAddressingChanged);
    // The group commands move elements without the project; the element tells.
    connect(element.data(), &ProjectElement::projectGroupChanged, this,
            [this, object = element.data()](QSharedPointer<ProjectElementGroup> group) {
                slotProjectElementsToGroupAdded(m_elementsByObject.value(object), group);
            });

    for (int c = 0; c < element->getChannelCount(); ++c) {
        const QSharedPointer<ChannelItem> channel = element->getChannelAt(c);
        if (!channel)
            continue;
        auto* channelItem = new QTreeWidgetItem(item);
        channelItem->setText(0, channelText(c + 1, channel));
        m_channelItems.insert(channel, channelItem);
        m_itemChannels.insert(channelItem, channel);
    }
    placeAtTopLevel(item, index);
    item->setChildIndicatorPolicy(m_addressMode ? QTreeWidgetItem::DontShowIndicatorWhenChildless
                                                : QTreeWidgetItem::DontShowIndicator);
}

// Puts a detached row among the ungrouped elements in project order. Say elements 0, 1 and 2 exist
// and 1 sits in a group: placing 2 skips 1, whose top-level index is -1, finds 0 at row 3 and
// inserts at row 4. With no such predecessor, or with index -1 for an unknown position, the row is
// appended at the end.
void ProjectElementsAndGroupsTreeWidget::placeAtTopLevel(QTreeWidgetItem* item, int projectIndex)
{
    if (projectIndex > 0 && m_project) {
        // After the nearest element before it whose row stands outside any group. The
        // rows say where an element is: a group being removed still names its elements.
        for (int j = qMin(projectIndex, m_project->getProjectElementsCount()) - 1; j >= 0; --j) {
            QTreeWidgetItem* previous = m_elementItems.value(m_project->getProjectElementAt(j));
            const int row = previous && previous != item ? indexOfTopLevelItem(previous) : -1;
            if (row >= 0) {
                insertTopLevelItem(row + 1, item);
                return;
            }
        }
    }
    addTopLevelItem(item);
}

// Detaches a row with its children but does not delete it; the caller must insert it elsewhere or
// delete it. A row that is already detached has no parent and no top-level index, so nothing
// happens.
void ProjectElementsAndGroupsTreeWidget::takeOut(QTreeWidgetItem* item)
{
    if (QTreeWidgetItem* parent = item->parent()) {
        parent->removeChild(item);
        return;
    }
    const int row = indexOfTopLevelItem(item);
    if (row >= 0)
        takeTopLevelItem(row);
}

void ProjectElementsAndGroupsTreeWidget::slotProjectElementRemoved(int, QSharedPointer<ProjectElement> element)
{
    QTreeWidgetItem* item = m_elementItems.value(element);
    if (!item)
        return;
    // Taking out a selected row changes the selection. Blocked signals keep
    // slotItemSelectionChanged() from running while the maps are only partly cleaned up.
    const bool wasBlocked = blockSignals(true);
    m_elementsByObject.remove(element.data());
    disconnect(element.data(), nullptr, this, nullptr);
    // take() yields the channel for the other map, so both directions are cleared in one step.
    // This has to come before the delete below, which also destroys the channel rows.
    for (int c = 0; c < item->childCount(); ++c)
        m_channelItems.remove(m_itemChannels.take(item->child(c)));
    m_elementItems.remove(element);
    m_itemElements.remove(item);
    takeOut(item);
    delete item;
    blockSignals(wasBlocked);
}

void ProjectElementsAndGroupsTreeWidget::slotProjectElementGroupAdded(int index)
{
    if (!m_project)
        return;
    const QSharedPointer<ProjectElementGroup> group = m_project->getProjectElementGroupAt(index);
    if (!group || m_groupItems.contains(group))
        return;
    connect(group.data(), &NamedEntity::nameChanged, this, &ProjectElementsAndGroupsTreeWidget::slotGroupNameChanged);
    connect(group.data(), &NamedEntity::descriptionChanged, this,
            &ProjectElementsAndGroupsTreeWidget::slotGroupDescriptionChanged);
    auto* item = new QTreeWidgetItem;
    // Groups stand above the ungrouped elements: the first goes to row 0, a later one directly
    // below its predecessor. If the predecessor has no row, the number of group rows is the limit:
    // index 3 with two group rows gives row 2, just behind them.
    int row = 0;
    if (index > 0) {
        QTreeWidgetItem* previous = m_groupItems.value(m_project->getProjectElementGroupAt(index - 1));
        row = previous ? indexOfTopLevelItem(previous) + 1 : qMin(index, m_groupItems.size());
    }
    insertTopLevelItem(row, item);
    item->setText(0, group->getName());
    item->setToolTip(0, groupToolTip(group.data()));
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (!m_readOnly)
        flags |= Qt::ItemIsDropEnabled;
    item->setFlags(flags);
    m_groupItems.insert(group, item);
    m_itemGroups.insert(item, group);
}

void ProjectElementsAndGroupsTreeWidget::slotProjectElementGroupRemoved(int, QSharedPointer<ProjectElementGroup> group)
{
    QTreeWidgetItem* item = m_groupItems.value(group);
    if (!item)
        return;
    const bool wasBlocked = blockSignals(true);
    m_groupItems.remove(group);
    m_itemGroups.remove(item);
    disconnect(group.data(), nullptr, this, nullptr);
    // The children must leave before the group row is deleted, or they would be deleted with it.
    // Taking them from the front lets each find the one before it already at the top level. With
    // element 0 at row 3, members 1 and 2 land at rows 4 and 5, and all three move up by one when
    // the group row above them goes.
    while (item->childCount() > 0) {
        QTreeWidgetItem* child = item->takeChild(0);
        const QSharedPointer<ProjectElement> element = m_itemElements.value(child);
        placeAtTopLevel(child, m_project && element ? m_project->getProjectElementIndex(element) : -1);
    }
    takeOut(item);
    delete item;
    blockSignals(wasBlocked);
}

// Moves an existing row beneath its group, or back to the top level when the group is null or has
// no row. It is also called when the element already sits there; the row is then taken out and
// inserted again at its proper place.
void ProjectElementsAndGroupsTreeWidget::slotProjectElementsToGroupAdded(QSharedPointer<ProjectElement> element,
                                                                         QSharedPointer<ProjectElementGroup> group)
{
    QTreeWidgetItem* item = m_elementItems.value(element);
    if (!item)
        return;
    QTreeWidgetItem* groupItem = group ? m_groupItems.value(group) : nullptr;
    takeOut(item);
    if (!groupItem) {
        // Without a group row (or without a group) the row stays at the top level.
        placeAtTopLevel(item, m_project ? m_project->getProjectElementIndex(element) : -1);
        return;
    }
    // Children keep the group's order.
    const QList<QSharedPointer<ProjectElement>> members = group->getProjectElements();
    const int position = members.indexOf(element);
    int row = 0;
    // Searches from the back for the last child that precedes the element in the group. With
    // members A, B, C, D and rows A and D, C has position 2: D at 3 is passed over, A at 0
    // matches, and C goes to row 1. Without a match it becomes the first child.
    for (int i = groupItem->childCount() - 1; i >= 0; --i) {
        if (members.indexOf(m_itemElements.value(groupItem->child(i))) < position) {
            row = i + 1;
            break;
        }
    }
    groupItem->insertChild(row, item);
}

// Moves several rows in one insertion. They are appended in the order of the list, without the
// search for a position done for a single element. Each row is detached first because Qt does not
// insert an item that still has a parent.
void ProjectElementsAndGroupsTreeWidget::multipleElementsAddedToGroup(QList<QSharedPointer<ProjectElement>> elements,
                                                                      QSharedPointer<ProjectElementGroup> group)
{
    QList<QTreeWidgetItem*> items;
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (QTreeWidgetItem* item = m_elementItems.value(element)) {
            takeOut(item);
            items.append(item);
        }
    }
    if (QTreeWidgetItem* groupItem = group ? m_groupItems.value(group) : nullptr)
        groupItem->addChildren(items);
    else
        addTopLevelItems(items);
}

// Texts

void ProjectElementsAndGroupsTreeWidget::refreshElementRow(const QSharedPointer<ProjectElement>& element)
{
    QTreeWidgetItem* item = m_elementItems.value(element);
    if (!item)
        return;
    item->setText(0, elementText(element));
    const QColor color = element->getAddressingColor();
    if (item->foreground(0).color() != color)
        item->setForeground(0, color);
    for (int c = 0; c < item->childCount(); ++c) {
        QTreeWidgetItem* channelItem = item->child(c);
        if (const QSharedPointer<ChannelItem> channel = m_itemChannels.value(channelItem))
            channelItem->setText(0, channelText(c + 1, channel));
    }
}

void ProjectElementsAndGroupsTreeWidget::addressingUpdated()
{
    for (auto it = m_elementItems.cbegin(); it != m_elementItems.cend(); ++it)
        refreshElementRow(it.key());
}

// Finds the element whose signal is being handled. sender() is set only while a slot runs for a
// signal; otherwise the result is null, and the callers then find no row and do nothing.
QSharedPointer<ProjectElement> ProjectElementsAndGroupsTreeWidget::senderElement() const
{
    return m_elementsByObject.value(sender());
}

QSharedPointer<ProjectElementGroup> ProjectElementsAndGroupsTreeWidget::senderGroup() const
{
    for (auto it = m_groupItems.cbegin(); it != m_groupItems.cend(); ++it) {
        if (it.key().data() == sender())
            return it.key();
    }
    return {};
}

void ProjectElementsAndGroupsTreeWidget::slotElementAddressingChanged()
{
    refreshElementRow(senderElement());
}

void ProjectElementsAndGroupsTreeWidget::slotElementNameChanged(QString)
{
    const QSharedPointer<ProjectElement> element = senderElement();
    // The text is rebuilt from the element rather than taken from the signal, because the row also
    // shows the addressing after the name.
    if (QTreeWidgetItem* item = m_elementItems.value(element))
        item->setText(0, elementText(element));
}

void ProjectElementsAndGroupsTreeWidget::slotElementDescriptionChanged(QString)
{
    const QSharedPointer<ProjectElement> element = senderElement();
    if (QTreeWidgetItem* item = m_elementItems.value(element))
        item->setToolTip(0, elementToolTip(element.data()));
}

void ProjectElementsAndGroupsTreeWidget::slotGroupNameChanged(QString name)
{
    if (QTreeWidgetItem* item = m_groupItems.value(senderGroup()))
        item->setText(0, name);
}

void ProjectElementsAndGroupsTreeWidget::slotGroupDescriptionChanged(QString)
{
    const QSharedPointer<ProjectElementGroup> group = senderGroup();
    if (QTreeWidgetItem* item = m_groupItems.value(group))
        item->setToolTip(0, groupToolTip(group.data()));
}

// Selection

QList<QSharedPointer<ProjectElement>> ProjectElementsAndGroupsTreeWidget::selectedElements() const
{
    // A selected group stands for all its members, and an element reached twice counts once: a
    // group of A and B selected together with the row of A gives A and B. Channel rows add nothing
    // here.
    QList<QSharedPointer<ProjectElement>> result;
    const auto addOnce = [&result](const QSharedPointer<ProjectElement>& element) {
        if (element && !result.contains(element))
            result.append(element);
    };
    for (QTreeWidgetItem* item : selectedItems()) {
        if (const QSharedPointer<ProjectElement> element = m_itemElements.value(item)) {
            addOnce(element);
        } else if (const QSharedPointer<ProjectElementGroup> group = m_itemGroups.value(item)) {
            for (const QSharedPointer<ProjectElement>& member : group->getProjectElements())
                addOnce(member);
        }
    }
    return result;
}

QList<QSharedPointer<ProjectElementGroup>> ProjectElementsAndGroupsTreeWidget::selectedGroups() const
{
    QList<QSharedPointer<ProjectElementGroup>> result;
    for (QTreeWidgetItem* item : selectedItems()) {
        if (const QSharedPointer<ProjectElementGroup> group = m_itemGroups.value(item))
            result.append(group);
    }
    return result;
}

void ProjectElementsAndGroupsTreeWidget::slotItemSelectionChanged()
{
    const QList<QSharedPointer<ProjectElementGroup>> groups = selectedGroups();
    if (!m_addressMode) {
        emit elementSelectionChanged(selectedElements());
        if (!groups.isEmpty())
            emit activeProjectElementGroupChanged(groups.first());
        return;
    }
    QList<QSharedPointer<ChannelItem>> channels;
    for (QTreeWidgetItem* item : selectedItems()) {
        if (const QSharedPointer<ChannelItem> channel = m_itemChannels.value(item))
            channels.append(channel);
    }
    if (!groups.isEmpty())
        emit activeProjectElementGroupChanged(groups.first());
    // Channels take precedence: with one element row and two channel rows selected, only the two
    // channels are reported. When nothing is selected the empty element list is still emitted, so
    // listeners learn that the selection was cleared.
    if (channels.isEmpty())
        emit elementSelectionChanged(selectedElements());
    else
        emit channelSelectionChanged(channels);
}

// Applies a selection made elsewhere. A hidden tree only remembers it, and showEvent() applies it
// later. The blocked signals stop the change from being reported back as if the user had clicked.
// Elements without a row are passed over.
void ProjectElementsAndGroupsTreeWidget::slotElementSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection)
{
    m_rememberedSelection = newSelection;
    if (!isVisible())
        return;
    const bool wasBlocked = blockSignals(true);
    setUpdatesEnabled(false);
    clearSelection();
    for (const QSharedPointer<ProjectElement>& element : newSelection) {
        if (QTreeWidgetItem* item = m_elementItems.value(element)) {
            item->setSelected(true);
            scrollToItem(item);
        }
    }
    setUpdatesEnabled(true);
    blockSignals(wasBlocked);
}

// Adds the channel rows to the current selection without clearing it. If the element was
// collapsed, its row is selected too, and the group's row as well if that was also collapsed. A
// second channel of the same element finds the rows already open and selects only itself.
void ProjectElementsAndGroupsTreeWidget::slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> items)
{
    const bool wasBlocked = blockSignals(true);
    for (const QSharedPointer<ChannelItem>& channel : items) {
        QTreeWidgetItem* item = m_channelItems.value(channel);
        if (!item)
            continue;
        // Read before scrolling, which opens the rows above the channel.
        QTreeWidgetItem* elementItem = item->parent();
        const bool elementCollapsed = elementItem && !elementItem->isExpanded();
        QTreeWidgetItem* groupItem = elementItem ? elementItem->parent() : nullptr;
        const bool groupCollapsed = groupItem && !groupItem->isExpanded();
        item->setSelected(true);
        scrollToItem(item);
        if (elementCollapsed) {
            elementItem->setSelected(true);
            scrollToItem(elementItem);
            if (groupCollapsed) {
                groupItem->setSelected(true);
                scrollToItem(groupItem);
            }
        }
    }
    blockSignals(wasBlocked);
}

void ProjectElementsAndGroupsTreeWidget::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    QList<QSharedPointer<ProjectElement>> kept;
    // Elements may have left the project while the tree was hidden, so only those that still have
    // an index are kept. The call below also stores the shortened list as the new remembered
    // selection.
    if (m_project) {
        for (const QSharedPointer<ProjectElement>& element : qAsConst(m_rememberedSelection)) {
            if (m_project->getProjectElementIndex(element) >= 0)
                kept.append(element);
        }
    }
    slotElementSelectionChanged(kept);
}

// Drag and drop

NvMimeData* ProjectElementsAndGroupsTreeWidget::createDragData() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    if (items.isEmpty())
        return nullptr;
    QList<QSharedPointer<ProjectElementGroup>> groups;
    QList<QSharedPointer<ProjectElement>> elements;
    QList<QSharedPointer<ChannelItem>> channels;
    for (QTreeWidgetItem* item : items) {
        if (const QSharedPointer<ProjectElementGroup> group = m_itemGroups.value(item))
            groups.append(group);
        else if (const QSharedPointer<ProjectElement> element = m_itemElements.value(item))
            elements.append(element);
        else if (const QSharedPointer<ChannelItem> channel = m_itemChannels.value(item))
            channels.append(channel);
    }
    // A channel dragged without its element: the element is to be split, unless it is.
    QList<QSharedPointer<ProjectElement>> toSplit;
    // Dragging one channel of an unsplit element gives one channel and its owner to split, and a
    // second channel of that element does not list the owner again. If the element row is selected
    // too, the element travels whole and is not listed.
    for (QTreeWidgetItem* item : items) {
        if (!m_itemChannels.contains(item) || !item->parent())
            continue;
        const QSharedPointer<ProjectElement> owner = m_itemElements.value(item->parent());
        if (!owner || item->parent()->isSelected() || owner->isSplitted() || elements.contains(owner)
            || toSplit.contains(owner))
            continue;
        toSplit.append(owner);
    }
    auto* data = new NvMimeData;
    // Marks the data as coming from this tree; dropEvent() compares the mark to recognise its own
    // drags.
    data->setDragSource(const_cast<ProjectElementsAndGroupsTreeWidget*>(this));
    if (!groups.isEmpty())
        data->setVariant(NvMimeData::m_elementGroupMimeType, QVariant::fromValue(groups));
    if (!elements.isEmpty())
        data->setVariant(NvMimeData::m_elementMimeType, QVariant::fromValue(elements));
    if (!channels.isEmpty())
        data->setVariant(NvMimeData::m_channelItemMimeType, QVariant::fromValue(channels));
    if (!toSplit.isEmpty())
        data->setVariant(NvMimeData::m_elementsToSplit, QVariant::fromValue(toSplit));
    return data;
}

void ProjectElementsAndGroupsTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    NvMimeData* data = createDragData();
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(supportedActions);
}

// Offering only a copy keeps the base class from shifting the rows itself on a drop within the
// tree. It calls dropMimeData() instead, where the move becomes a command.
Qt::DropActions ProjectElementsAndGroupsTreeWidget::supportedDropActions() const
{
    return Qt::CopyAction;
}

void ProjectElementsAndGroupsTreeWidget::dropEvent(QDropEvent* event)
{
    // The drop moves the tree's own selection: data dragged from elsewhere never does.
    const NvMimeData* data = NvMimeData::fromMimeData(event->mimeData());
    if (m_readOnly || (event->source() != this && (!data || data->dragSource() != this))) {
        event->ignore();
        // The base class does not get to handle a refused drop, so the drag state is reset here
        // and the viewport repainted to remove the drop indicator.
        setState(NoState);
        viewport()->update();
        return;
    }
    // dropMimeData() is not told where a drag came from. The flag carries the result of the test
    // above to it and holds only during this call.
    m_ownDrop = true;
    QTreeWidget::dropEvent(event);
    m_ownDrop = false;
}

bool ProjectElementsAndGroupsTreeWidget::dropMimeData(QTreeWidgetItem* parent, int index, const QMimeData*,
                                                      Qt::DropAction)
{
    // Takes the elements from the selection, not from the mime data. A drop between top-level rows
    // has no parent and is refused, and so is one with a group selected, since selectedElements()
    // would then deliver that group's members.
    if (!m_ownDrop || m_readOnly || !m_project || !parent || !selectedGroups().isEmpty())
        return false;
    const QSharedPointer<ProjectElementGroup> group = m_itemGroups.value(parent);
    if (!group)
        return false;
    const QList<QSharedPointer<ProjectElement>> elements = selectedElements();
    if (elements.isEmpty())
        return false;
    auto* command = new AddProjectElementsToGroupCommand(m_project, elements, group, index);
    // Pushing runs redo() and hands the command to the stack. Without a stack it is run once and
    // deleted here, so the change cannot be undone.
    if (m_undoStack) {
        m_undoStack->push(command);
    } else {
        command->redo();
        delete command;
    }
    return true;
}

void ProjectElementsAndGroupsTreeWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* expand = menu.addAction(tr("Expand all"));
    QAction* collapse = menu.addAction(tr("Collapse all"));
    // exec() returns null when the menu is dismissed, which matches neither action.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == expand)
        expandAll();
    else if (chosen == collapse)
        collapseAll();
    event->accept();
}
