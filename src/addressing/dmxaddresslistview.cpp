/*
 * Shows one DMX line as a grid of slots and lets the user select, drag, split and unaddress what
 * is patched there. The view keeps its own lists of selected elements and channels; the selection
 * model is rebuilt from them and serves for painting. A drag writes trial addresses straight into
 * the channels on each move. Entering therefore records the former state and builds one pending
 * command, leaving puts the state back, and dropping hands the command to the undo stack. While a
 * drag is inside, the project is held in a transient change that has to be ended exactly once.
 */
#include "addressing/dmxaddresslistview.h"

#include "addressing/dmxaddressdelegate.h"
#include "addressing/dmxaddresslistmodel.h"
#include "editing/addressingcommands.h"
#include "editing/dmxaddressmimedata.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/systemsettings.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/undostack.h"

#include <QApplication>
#include <QCursor>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDrag>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimerEvent>

#include <algorithm>

namespace {

// Distance in pixels from the top or bottom edge of the viewport within which a drag scrolls, and
// the scroll bar units moved per timer tick.
constexpr int kScrollMargin = 30;
constexpr int kScrollStep = 25;

// A missing format, null data or a variant of another type all give an empty list, so callers can
// loop without checking. Entries may still be null pointers and are tested one by one.
template<typename T>
QList<QSharedPointer<T>> variantList(const NvMimeData* data, const QString& format)
{
    if (!data || !data->hasFormat(format))
        return {};
    return data->getVariant(format).value<QList<QSharedPointer<T>>>();
}

} // namespace

DmxAddressListView::DmxAddressListView(QWidget* parent)
    : QListView(parent)
{
    // The delegate is a child of the view because setItemDelegate does not take ownership.
    setItemDelegate(new DmxAddressDelegate(this));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setLayoutMode(QListView::SinglePass);
    setResizeMode(QListView::Adjust);
    setSpacing(1);
    // Static movement switches dragging and viewport drops off in QListView, so the drag and drop
    // settings further down have to come after it.
    setMovement(QListView::Static);
    setWrapping(true);
    // Qt's own mouse selection is off. The mouse handlers fill the selection lists and select
    // ranges through the selection model directly, which this mode does not prevent.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionRectVisible(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

DmxAddressListView::~DmxAddressListView()
{
    // A view destroyed in the middle of a drag still has to end the transient change it began on
    // the project.
    releaseChanges();
    // A command that was not pushed belongs to the view. After a push the member is null and the
    // delete does nothing.
    delete m_pendingCommand;
    m_autoScroll.stop();
}

void DmxAddressListView::setProject(Project* project)
{
    if (m_project == project)
        return;
    // The hold is ended before the switch, so the project that got the begin call also gets the
    // end call.
    releaseChanges();
    if (m_project)
        disconnect(m_project, nullptr, this, nullptr);
    m_project = project;
    // Addresses can change from outside the view, for instance by undo, and the highlighted slots
    // must then be worked out again from the selected items.
    if (m_project)
        connect(m_project, &Project::addressingUpdated, this, &DmxAddressListView::updateAppearance);
}

DmxAddressListModel* DmxAddressListView::addressModel() const { return qobject_cast<DmxAddressListModel*>(model()); }

// Index of the shown line within the system settings, or -1 without a project, an address model or
// settings. Callers treat -1 as no line and select nothing.
int DmxAddressListView::universeIndex() const
{
    const DmxAddressListModel* addresses = addressModel();
    if (!m_project || !addresses || !m_project->getSystemSettings())
        return -1;
    return m_project->getSystemSettings()->getDmxUniverseIndex(addresses->dmxUniverse());
}

// Channel count of each line, in line order.
QList<int> DmxAddressListView::dmxChannelCountList() const
{
    QList<int> counts;
    if (!m_project || !m_project->getSystemSettings())
        return counts;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    for (int u = 0; u < settings->getDmxUniverseCount(); ++u) {
        const QSharedPointer<DMXoutConfig> line = settings->dmxUniverse(u);
        // A null line counts as 0 instead of being skipped, so that position u in the list stays
        // the index of line u.
        counts << (line ? line->dmxChannelCount() : 0);
    }
    return counts;
}

// First slot of each line when all lines are laid end to end. Counts of 512, 256 and 512 give
// starts of 0, 512 and 768. These continuous positions let a drag carry channels across a line
// boundary.
QList<int> DmxAddressListView::dmxUniverseChannelBegin() const
{
    QList<int> starts;
    int start = 0;
    for (int count : dmxChannelCountList()) {
        starts << start;
        start += count;
    }
    return starts;
}

// A row outside the model gives default data: no element, empty lists and indexes of -1. Callers
// may therefore pass the -1 that rowAt returns for a point beside the cells.
DmxAddressModelData DmxAddressListView::cellData(int row) const
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return DmxAddressModelData();
    return model()->index(row, 0).data(DmxAddressListModel::FullDataRole).value<DmxAddressModelData>();
}

int DmxAddressListView::rowAt(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    return index.isValid() ? index.row() : -1;
}

// Merges the rows first to last into the selection. A start outside the model, such as the -1 of
// an unaddressed channel, adds nothing, while an end past the model is cut: with 512 rows, 510 to
// 514 becomes 510 to 511.
void DmxAddressListView::selectRange(QItemSelection& selection, int first, int last) const
{
    if (!model())
        return;
    const int rows = model()->rowCount();
    if (first < 0 || first >= rows)
        return;
    last = qBound(first, last, rows - 1);
    selection.merge(QItemSelection(model()->index(first, 0), model()->index(last, 0)), QItemSelectionModel::Select);
}

QItemSelection DmxAddressListView::selectionFromChannels(const QList<QSharedPointer<ChannelItem>>& channels) const
{
    QItemSelection selection;
    const int universe = universeIndex();
    for (const QSharedPointer<ChannelItem>& channel : channels) {
        // A channel covers dmxSize slots from its address on, so a two-slot channel at 10 marks
        // rows 10 and 11. Channels on other lines are skipped because their addresses would mark
        // unrelated rows here.
        if (channel && universe >= 0 && channel->getUniverseIndex() == universe)
            selectRange(selection, channel->getAddress(), channel->getAddress() + channel->dmxSize() - 1);
    }
    return selection;
}

// An unsplit element is marked as one unbroken range, a split one channel by channel, since its
// channels may lie anywhere and even on other lines.
QItemSelection DmxAddressListView::selectionFromElements(const QList<QSharedPointer<ProjectElement>>& elements) const
{
    QItemSelection selection;
    const int universe = universeIndex();
    if (universe < 0 || !model())
        return selection;
    const int rows = model()->rowCount();
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (!element || element->getChannelCount() == 0)
            continue;
        if (element->isSplitted()) {
            QList<QSharedPointer<ChannelItem>> channels;
            for (int i = 0; i < element->getChannelCount(); ++i)
                channels << element->getChannelAt(i);
            selection.merge(selectionFromChannels(channels), QItemSelectionModel::Select);
            continue;
        }
        // The first channel decides whether an unsplit element belongs to the shown line.
        const QSharedPointer<ChannelItem> first = element->getChannelAt(0);
        if (!first || first->getUniverseIndex() != universe)
            continue;
        int end = -1;
        // Searching from the back finds the last channel on this line. With the first channel at
        // 10 and a last one of two slots at 19, the range is 10 to 20.
        for (int i = element->getChannelCount() - 1; i >= 0; --i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (channel && channel->getUniverseIndex() == universe) {
                end = channel->getAddress() + channel->dmxSize() - 1;
                break;
            }
        }
        if (end < 0 || end >= rows)
            end = rows - 1;
        selectRange(selection, first->getAddress(), end);
    }
    return selection;
}

// Rebuilds the highlighted rows as the union of selected elements and selected channels. Call it
// after changing either list or moving a channel, because the selection model stores rows and does
// not follow the items.
void DmxAddressListView::updateSelectionModel()
{
    if (!selectionModel())
        return;
    QItemSelection selection = selectionFromElements(m_selectedElements);
    selection.merge(selectionFromChannels(m_selectedChannels), QItemSelectionModel::Select);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void DmxAddressListView::updateAppearance()
{
    updateSelectionModel();
    viewport()->update();
}

// Empties both lists and reports each one, but leaves the highlighted rows alone; callers clear
// those themselves.
void DmxAddressListView::clearItemSelection()
{
    m_selectedElements.clear();
    emit projectElementSelectionChanged(m_selectedElements);
    m_selectedChannels.clear();
    emit channelSelectionChanged(m_selectedChannels);
}

// Row numbers mean other slots once the line changes, so the selection is dropped rather than
// carried over.
void DmxAddressListView::universeChanged()
{
    clearItemSelection();
    updateSelectionModel();
}

// Takes over a selection made elsewhere. The view's own signals are blocked meanwhile, so that
// views connected to each other do not send the same selection back and forth. The selection model
// is a separate object and still emits.
void DmxAddressListView::slotSelectionChanged(QList<QSharedPointer<ProjectElement>> elements)
{
    const QSignalBlocker blocker(this);
    if (elements != m_selectedElements)
        m_selectedElements = elements;
    if (selectionModel())
        selectionModel()->select(selectionFromElements(m_selectedElements), QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

// Counterpart of slotSelectionChanged for single channels, with the same blocking of the view's
// signals.
void DmxAddressListView::slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels)
{
    const QSignalBlocker blocker(this);
    if (channels != m_selectedChannels)
        m_selectedChannels = channels;
    if (selectionModel())
        selectionModel()->select(selectionFromChannels(m_selectedChannels), QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

// Keeps the list free of nulls and duplicates, so adding an element from each of its slots in turn
// enters it once.
void DmxAddressListView::addToSelected(const QSharedPointer<ProjectElement>& element)
{
    if (element && !m_selectedElements.contains(element))
        m_selectedElements.append(element);
}

void DmxAddressListView::addToSelected(const QSharedPointer<ChannelItem>& channel)
{
    if (channel && !m_selectedChannels.contains(channel))
        m_selectedChannels.append(channel);
}

// removeAll returns the number of entries removed. Zero means the element was not selected, and it
// is added instead.
void DmxAddressListView::toggleSelection(const QSharedPointer<ProjectElement>& element)
{
    if (!m_selectedElements.removeAll(element))
        addToSelected(element);
}

void DmxAddressListView::toggleSelection(const QSharedPointer<ChannelItem>& channel)
{
    if (!m_selectedChannels.removeAll(channel))
        addToSelected(channel);
}

void DmxAddressListView::emitSelection()
{
    emit projectElementSelectionChanged(m_selectedElements);
    emit channelSelectionChanged(m_selectedChannels);
}

// Lets the user pick one of several occupants of a slot from a menu. Returns false, with the
// selection untouched, when the menu is dismissed. With ctrl the choice is added to the selection,
// otherwise it replaces it.
bool DmxAddressListView::chooseAmongShared(const DmxAddressModelData& data, const QPoint& globalPosition, bool ctrl)
{
    QMenu menu;
    for (int i = 0; i < data.elements.size(); ++i) {
        const auto& pair = data.elements.at(i);
        const QSharedPointer<ChannelItem> channel = pair.first->getChannelAt(pair.second);
        QAction* action = menu.addAction(
            QStringLiteral("%1: %2").arg(pair.first->getName(), channel ? channel->getTypeString() : QString()));
        // The action carries the index into data.elements, because names and channel types may be
        // the same for several entries.
        action->setData(i);
    }
    const QAction* chosen = menu.exec(globalPosition);
    if (!chosen)
        return false;
    const auto& pair = data.elements.value(chosen->data().toInt());
    if (!pair.first)
        return false;
    if (!ctrl) {
        m_selectedElements.clear();
        m_selectedChannels.clear();
    }
    // A split element is selected by the single channel at this slot, an unsplit one as a whole.
    if (pair.first->isSplitted())
        addToSelected(pair.first->getChannelAt(pair.second));
    else
        addToSelected(pair.first);
    updateSelectionModel();
    emitSelection();
    viewport()->update();
    return true;
}

// Updates the selection on a left press, without calling the base class. A press on something
// already selected leaves the selection as it is and sets m_pressOnSelection, so that a drag can
// move the whole selection; if no drag follows, the release narrows it. Other buttons return
// early, which keeps the selection for the context menu.
void DmxAddressListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPosition = event->pos();
    const int row = rowAt(event->pos());
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);

    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        // Shift extends from the anchor of the last press without shift and does not move it, so
        // several shift clicks measure from the same row. No anchor, or the anchor row itself,
        // changes nothing.
        if (m_anchorRow >= 0 && row >= 0 && row != m_anchorRow) {
            const int first = row > m_anchorRow ? m_anchorRow : row;
            // Upwards the range stops just before the anchor, which its own press dealt with. From
            // anchor 5, row 9 gives rows 5 to 9 and row 2 gives rows 2 to 4.
            const int last = row > m_anchorRow ? row : m_anchorRow - 1;
            for (int r = first; r <= last; ++r) {
                const DmxAddressModelData data = cellData(r);
                if (data.element && data.splitted) {
                    for (const QSharedPointer<ChannelItem>& channel : data.channels)
                        addToSelected(channel);
                } else {
                    // A slot shared by several elements adds all of them whole; asking for a
                    // choice at each row of a range would not be practical.
                    for (const auto& pair : data.elements)
                        addToSelected(pair.first);
                }
            }
            emitSelection();
            updateSelectionModel();
        }
        event->accept();
        return;
    }

    // May become -1 for a press beside the cells, which disables shift selection until a cell is
    // pressed again.
    m_anchorRow = row;
    const DmxAddressModelData data = cellData(row);
    if (row >= 0 && data.elements.size() == 1 && data.element) {
        if (ctrl) {
            if (data.splitted) {
                for (const QSharedPointer<ChannelItem>& channel : data.channels)
                    toggleSelection(channel);
                updateSelectionModel();
                emit channelSelectionChanged(m_selectedChannels);
            } else {
                toggleSelection(data.element);
                updateSelectionModel();
                emit projectElementSelectionChanged(m_selectedElements);
            }
        } else if (data.splitted) {
            // One selected channel at the slot is enough to count as a press on the selection.
            const bool selected = std::any_of(data.channels.cbegin(), data.channels.cend(),
                                              [this](const auto& c) { return m_selectedChannels.contains(c); });
            if (selected) {
                m_pressOnSelection = true;
            } else {
                m_selectedElements.clear();
                m_selectedChannels.clear();
                for (const QSharedPointer<ChannelItem>& channel : data.channels)
                    addToSelected(channel);
            }
            updateSelectionModel();
            emitSelection();
        } else {
            if (m_selectedElements.contains(data.element)) {
                m_pressOnSelection = true;
            } else {
                m_selectedElements.clear();
                m_selectedChannels.clear();
            }
            addToSelected(data.element);
            updateSelectionModel();
            emitSelection();
        }
    } else if (row >= 0 && data.elements.size() > 1) {
        const bool selected = std::any_of(data.elements.cbegin(), data.elements.cend(), [this](const auto& pair) {
            return m_selectedElements.contains(pair.first) ||
                   m_selectedChannels.contains(pair.first->getChannelAt(pair.second));
        });
        if (selected)
            m_pressOnSelection = true;
        else
            chooseAmongShared(data, event->globalPos(), ctrl);
    } else if (!ctrl) {
        if (selectionModel())
            selectionModel()->clearSelection();
        clearItemSelection();
    }
    event->accept();
}

// Completes a press that landed on the selection and did not become a drag: a plain click narrows
// the selection to the item under the pointer, and a shared slot opens its menu.
void DmxAddressListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        event->accept();
        return;
    }
    const int row = rowAt(event->pos());
    if (m_pressOnSelection && row >= 0) {
        const DmxAddressModelData data = cellData(row);
        const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
        if (!ctrl && data.elements.size() == 1 && data.element) {
            m_selectedElements.clear();
            m_selectedChannels.clear();
            if (data.splitted)
                addToSelected(data.channels.value(0));
            else
                addToSelected(data.element);
            emitSelection();
            updateSelectionModel();
            viewport()->update();
        } else if (data.elements.size() > 1) {
            chooseAmongShared(data, event->globalPos(), ctrl);
        }
    }
    m_pressOnSelection = false;
    event->accept();
}

void DmxAddressListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        QListView::mouseMoveEvent(event);
        return;
    }
    // A press that began beside the cells has no slot to drag from.
    if (rowAt(m_pressPosition) < 0)
        return;
    // Small movements within the platform's drag distance remain a click.
    if ((event->pos() - m_pressPosition).manhattanLength() <= QApplication::startDragDistance())
        return;
    // A drag moves the selection: the release no longer narrows it.
    m_pressOnSelection = false;
    startAddressDrag();
}

// Packs the selected elements and channels and runs the drag. The row is the one pressed, not the
// one now under the pointer, since the shift of all channels is measured from the grabbed slot.
void DmxAddressListView::startAddressDrag()
{
    const int row = rowAt(m_pressPosition);
    const DmxAddressModelData pressed = cellData(row);
    DmxAddressInternalData payload;
    payload.setCellValue(pressed.universeIndex);
    payload.setPressedRow(row);
    // The line starts let the payload give each channel a position that counts across all lines;
    // moveInternalDrag turns it back into line and address.
    payload.setData(m_selectedElements, m_selectedChannels, dmxUniverseChannelBegin());

    auto* data = new DmxAddressMimeData;
    data->setChannelsData(payload);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(row);
    data->setData(DmxAddressMimeData::m_format, bytes);
    data->setText(QStringLiteral("Channel address"));

    // The drag takes ownership of the mime data, and Qt deletes the drag object after exec.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

// Stores where a channel was before the drag touched it. A channel met again through another
// format is skipped: its first record stays and it enters the command's list once.
void DmxAddressListView::recordPlace(const QSharedPointer<ChannelItem>& channel,
                                     QList<QSharedPointer<ChannelItem>>& collected)
{
    if (!channel || m_formerPlaces.contains(channel))
        return;
    m_formerPlaces.insert(channel, AddressInfo{channel->getUniverseIndex(), channel->getAddress()});
    collected.append(channel);
}

// Keeps the first flag seen, so an element listed both as an item and as one to split retains its
// state from before the drag.
void DmxAddressListView::recordSplitFlag(const QSharedPointer<ProjectElement>& element)
{
    if (element && !m_formerSplit.contains(element))
        m_formerSplit.insert(element, element->isSplitted());
}

// Called on enter, while the channels still have their former addresses. A command left from an
// earlier drag was not pushed and is deleted here.
void DmxAddressListView::replacePendingCommand(const QList<QSharedPointer<ChannelItem>>& channels)
{
    delete m_pendingCommand;
    m_pendingCommand = new AddressDragAndDropCommand(m_project, channels);
}

// Drops the records of a drag. Restoring or committing has to come first, because both read them.
void DmxAddressListView::forgetDragState()
{
    m_internalData.clear();
    m_internalDrag = false;
    m_splitForDrag.clear();
    m_formerPlaces.clear();
    m_formerSplit.clear();
}

// Begins the transient change at most once. The held project is stored apart from m_project, so
// the end call reaches the same object even if the view's project changes in between.
void DmxAddressListView::holdChanges()
{
    if (m_heldProject || !m_project)
        return;
    m_heldProject = m_project;
    m_heldProject->beginTransientChange();
}

// Can be called at any time and in any number: without a held project it does nothing.
void DmxAddressListView::releaseChanges()
{
    if (m_heldProject)
        m_heldProject->endTransientChange();
    m_heldProject = nullptr;
}

// Prepares for a drag of the view's own payload or of items from elsewhere in the program. Both
// record the former places before anything moves and build the pending command. Every refusal ends
// the hold again, since no drop will follow to do it.
void DmxAddressListView::dragEnterEvent(QDragEnterEvent* event)
{
    forgetDragState();
    releaseChanges();
    if (!m_project) {
        event->ignore();
        return;
    }
    holdChanges();
    const QMimeData* mime = event->mimeData();
    if (const DmxAddressMimeData* internal = DmxAddressMimeData::fromMimeData(mime)) {
        // The former line and address travel inside each payload entry, so m_formerPlaces stays
        // empty for internal drags.
        m_internalData = internal->channelData();
        m_internalDrag = true;
        QList<QSharedPointer<ChannelItem>> channels;
        for (const DmxAddressInfoChannel& entry : m_internalData.getChannels()) {
            if (entry.channel)
                channels.append(entry.channel);
        }
        replacePendingCommand(channels);
        event->accept();
        return;
    }

    // Only our own drag data is read: another program offering the same format names is
    // refused.
    const NvMimeData* data = NvMimeData::fromMimeData(mime);
    if (!data) {
        releaseChanges();
        event->ignore();
        return;
    }
    QList<QSharedPointer<ChannelItem>> collected;
    const auto groups = variantList<ProjectElementGroup>(data, NvMimeData::m_elementGroupMimeType);
    for (const QSharedPointer<ProjectElementGroup>& group : groups) {
        if (!group)
            continue;
        for (const QSharedPointer<ProjectElement>& element : group->getProjectElements()) {
            if (!element)
                continue;
            recordSplitFlag(element);
            for (int i = 0; i < element->getChannelCount(); ++i)
                recordPlace(element->getChannelAt(i), collected);
        }
    }
    const auto elements = variantList<ProjectElement>(data, NvMimeData::m_elementMimeType);
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (!element)
            continue;
        recordSplitFlag(element);
        for (int i = 0; i < element->getChannelCount(); ++i)
            recordPlace(element->getChannelAt(i), collected);
    }
    const auto channels = variantList<ChannelItem>(data, NvMimeData::m_channelItemMimeType);
    for (const QSharedPointer<ChannelItem>& channel : channels)
        recordPlace(channel, collected);
    const auto toSplit = variantList<ProjectElement>(data, NvMimeData::m_elementsToSplit);
    for (const QSharedPointer<ProjectElement>& element : toSplit) {
        if (!element)
            continue;
        // The flag has to be recorded before it is set, otherwise the restore would bring back the
        // split state.
        recordSplitFlag(element);
        m_splitForDrag.append(element);
        element->setSplitted(true);
    }
    if (!toSplit.isEmpty())
        viewport()->update();

    const bool carriesItems = !groups.isEmpty() || !elements.isEmpty() || !channels.isEmpty();
    if (!carriesItems || m_formerPlaces.isEmpty()) {
        releaseChanges();
        event->ignore();
        return;
    }
    // One command for the channels of every format carried, so the drop's undo puts all
    // of them back.
    replacePendingCommand(collected);
    event->accept();
}

// Moves every dragged channel by the distance between the pressed row and the given one, keeping
// their spacing.
void DmxAddressListView::moveInternalDrag(int row)
{
    const QList<int> starts = dmxUniverseChannelBegin();
    const QList<int> counts = dmxChannelCountList();
    const int total = starts.isEmpty() ? 0 : starts.last() + counts.last();
    const int shift = row - m_internalData.getPressedRow();
    for (const DmxAddressInfoChannel& entry : m_internalData.getChannels()) {
        if (!entry.channel)
            continue;
        // Positions come from the start of the drag and not from the current address, so repeated
        // moves do not add up. A channel that had no position gets none.
        const int slot = entry.listPosition < 0 ? -1 : entry.listPosition + shift;
        int universe = -1;
        int address = -1;
        // Before the first slot or past the last universe's end: unaddressed.
        if (slot >= 0 && slot < total) {
            for (int u = starts.size() - 1; u >= 0; --u) {
                if (starts.at(u) <= slot) {
                    universe = u;
                    address = slot - starts.at(u);
                    break;
                }
            }
        }
        entry.channel->setUniverseIndex(universe);
        entry.channel->setAddress(address);
    }
}

// Places elements one after another from the row on and continues on the next line when one is
// refused. For example, an element of 10 slots accepted at 500 moves the next start to 510; if
// that is refused, the next element goes to address 0 of the following line and the one after it
// starts behind it.
void DmxAddressListView::placeElements(const QList<QSharedPointer<ProjectElement>>& elements, int row)
{
    int universe = universeIndex();
    const int universes = dmxChannelCountList().size();
    int address = row;
    bool exhausted = false;
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (!element)
            continue;
        // An element is placed here as one block from a single start address, so it is joined
        // first. Its former flag was recorded on enter.
        if (element->isSplitted())
            element->setSplitted(false);
        if (exhausted) {
            element->setAddressing(-1, -1);
            continue;
        }
        if (universe == -1 || element->canAddress(m_project, universe, address)) {
            element->setAddressing(universe, address);
            if (address != -1)
                address += element->dmxSize();
        } else if (universe + 1 < universes) {
            ++universe;
            element->setAddressing(universe, 0);
            address = element->dmxSize();
        } else {
            // After the last line is used up, this element and all later ones stay unaddressed,
            // even a smaller one that might still fit, which keeps the order of the items.
            exhausted = true;
            element->setAddressing(-1, -1);
        }
    }
}

// Places channels one behind another on the shown line and, unlike elements, does not continue on
// the next line.
void DmxAddressListView::placeChannels(const QList<QSharedPointer<ChannelItem>>& channels, int row)
{
    const int universe = universeIndex();
    const int rows = model() ? model()->rowCount() : 0;
    int address = row;
    for (const QSharedPointer<ChannelItem>& channel : channels) {
        if (!channel)
            continue;
        // Past the end of the line the channel is left unaddressed.
        const bool fits = address + channel->dmxSize() - 1 < rows;
        channel->setUniverseIndex(fits ? universe : -1);
        channel->setAddress(fits ? address : -1);
        address += channel->dmxSize();
    }
}

// Applies the trial addresses for the row under the pointer, so the grid shows the result before
// the drop. Nothing goes on the undo stack here.
void DmxAddressListView::dragMoveEvent(QDragMoveEvent* event)
{
    const int y = event->pos().y();
    if (y > kScrollMargin && y < viewport()->height() - 1 - kScrollMargin)
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start(100, this);

    const int row = rowAt(event->pos());
    if (m_internalDrag) {
        // Beside the cells an internal drag keeps its last placement and is still accepted.
        if (row >= 0) {
            moveInternalDrag(row);
            if (DmxAddressListModel* addresses = addressModel())
                addresses->announceAllRowsChanged();
        }
        updateSelectionModel();
        event->accept();
        viewport()->update();
        return;
    }
    const NvMimeData* data = NvMimeData::fromMimeData(event->mimeData());
    // An empty record of former places means that nothing could be restored, so nothing is moved.
    if (!data || row < 0 || m_formerPlaces.isEmpty()) {
        event->ignore();
        return;
    }
    const auto groups = variantList<ProjectElementGroup>(data, NvMimeData::m_elementGroupMimeType);
    // Groups go before elements and elements before channels. One format is applied per move, so
    // an item carried in several is not placed twice.
    if (!groups.isEmpty()) {
        QList<QSharedPointer<ProjectElement>> elements;
        for (const QSharedPointer<ProjectElementGroup>& group : groups) {
            if (group)
                elements << group->getProjectElements();
        }
        placeElements(elements, row);
    } else if (data->hasFormat(NvMimeData::m_elementMimeType)) {
        placeElements(variantList<ProjectElement>(data, NvMimeData::m_elementMimeType), row);
    } else if (data->hasFormat(NvMimeData::m_channelItemMimeType)) {
        placeChannels(variantList<ChannelItem>(data, NvMimeData::m_channelItemMimeType), row);
    } else {
        event->ignore();
        return;
    }
    updateSelectionModel();
    event->accept();
    viewport()->update();
}

// Puts channels and split flags back as they were on enter. Internal drags restore from the
// payload entries, others from the two records; whichever was not filled is empty and does
// nothing.
void DmxAddressListView::restoreDragState()
{
    if (m_internalDrag) {
        for (const DmxAddressInfoChannel& entry : m_internalData.getChannels()) {
            if (!entry.channel)
                continue;
            entry.channel->setAddress(entry.address);
            entry.channel->setUniverseIndex(entry.universe);
        }
    }
    for (auto it = m_formerSplit.cbegin(); it != m_formerSplit.cend(); ++it)
        it.key()->setSplitted(it.value());
    for (auto it = m_formerPlaces.cbegin(); it != m_formerPlaces.cend(); ++it) {
        it.key()->setUniverseIndex(it.value().universe);
        it.key()->setAddress(it.value().address);
    }
}

// Cancels the trial placement. Restoring precedes forgetting, which would erase the records, and
// precedes the release, so the transient change ends with the former addresses in place. Coming
// back in starts afresh with dragEnterEvent.
void DmxAddressListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    restoreDragState();
    forgetDragState();
    releaseChanges();
    updateSelectionModel();
    viewport()->update();
    event->accept();
    delete m_pendingCommand;
    m_pendingCommand = nullptr;
    m_autoScroll.stop();
}

// Turns the trial placement into one undo step. Ownership of the command passes to the undo stack,
// and the member is cleared so that it is not deleted twice.
void DmxAddressListView::commitPendingCommand()
{
    if (!m_pendingCommand)
        return;
    AddressDragAndDropCommand* command = m_pendingCommand;
    m_pendingCommand = nullptr;
    // Has to follow the last move, when the channels hold their final addresses, and precede the
    // push, which runs redo.
    command->updateNewAddresses();
    QUndoStack* stack = UndoStack::getUndoStack();

    // Split flags the drag changed join the same step; the command records each flag as
    // it is when built, so the flags go back to their entry state first.
    QList<QPair<QSharedPointer<ProjectElement>, bool>> changed;
    for (auto it = m_formerSplit.cbegin(); it != m_formerSplit.cend(); ++it) {
        if (it.key()->isSplitted() != it.value())
            changed.append({it.key(), it.key()->isSplitted()});
    }
    if (changed.isEmpty()) {
        stack->push(command);
        return;
    }
    stack->beginMacro(command->text());
    for (const auto& entry : qAsConst(changed)) {
        // Back to the entry state, then the command applies the new flag: an element that entered
        // unsplit and is now split is set to false and pushed with true.
        entry.first->setSplitted(!entry.second);
        stack->push(new SplitAddressProjectElementCommand(m_project, entry.first, entry.second));
    }
    // Undo runs a macro backwards, so the addresses are restored before the split flags.
    stack->push(command);
    stack->endMacro();
}

// Uses the placement of the last move and does not read the drop position. The commit needs the
// recorded split flags and so comes before they are forgotten.
void DmxAddressListView::dropEvent(QDropEvent* event)
{
    commitPendingCommand();
    forgetDragState();
    releaseChanges();
    viewport()->update();
    event->accept();
    m_autoScroll.stop();
}

// Scrolls while a drag rests near an edge, where no further move events need arrive.
void DmxAddressListView::timerEvent(QTimerEvent* event)
{
    // The base class runs timers of its own and has to see every event.
    QListView::timerEvent(event);
    if (event->timerId() != m_autoScroll.timerId())
        return;
    // A timer event carries no position, so the pointer is asked for directly. The limits match
    // dragMoveEvent: at a height of 300, scrolling applies up to 30 and from 269.
    const QPoint position = viewport()->mapFromGlobal(QCursor::pos());
    if (position.y() <= kScrollMargin)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - kScrollStep);
    else if (position.y() >= viewport()->height() - 1 - kScrollMargin)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + kScrollStep);
}

// Offers to split or join the element under the pointer and to remove addresses. The menu appears
// for a selected slot with exactly one occupant.
void DmxAddressListView::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = rowAt(event->pos());
    const DmxAddressModelData data = cellData(row);
    const bool selected = row >= 0 && selectionModel() && selectionModel()->isSelected(model()->index(row, 0));
    if (selected && data.elements.size() == 1 && data.element && m_project) {
        const QSharedPointer<ProjectElement> element = data.element;
        QMenu menu;
        QAction* split = menu.addAction(element->isSplitted() ? tr("Connect channels") : tr("Split channels"));
        QAction* remove = menu.addAction(tr("Remove addressing"));
        const QAction* chosen = menu.exec(event->globalPos());
        QUndoStack* stack = UndoStack::getUndoStack();
        if (chosen == split && element->isSplitted()) {
            stack->push(new SplitAddressProjectElementCommand(m_project, element, false));
            bool hadChannel = false;
            for (int i = 0; i < element->getChannelCount(); ++i)
                hadChannel = m_selectedChannels.removeAll(element->getChannelAt(i)) > 0 || hadChannel;
            // The joined element takes the place of its channels in the selection, as an unsplit
            // element is selected whole.
            if (hadChannel)
                addToSelected(element);
            updateSelectionModel();
            emitSelection();
        } else if (chosen == split) {
            stack->push(new SplitAddressProjectElementCommand(m_project, element, true));
            // In the other direction, a selected element is exchanged for its channels, so the
            // same slots stay highlighted.
            if (m_selectedElements.removeAll(element) > 0) {
                for (int i = 0; i < element->getChannelCount(); ++i)
                    addToSelected(element->getChannelAt(i));
                updateSelectionModel();
                emitSelection();
            }
        } else if (chosen == remove) {
            // Acts on the whole selection, not just the clicked element. The macro makes it a
            // single undo step, and -1 for line and address means unaddressed.
            stack->beginMacro(tr("Remove addressing"));
            for (const QSharedPointer<ProjectElement>& selectedElement : qAsConst(m_selectedElements))
                stack->push(new AddressElementsCommand(m_project, {selectedElement}, {{-1, -1}}));
            m_selectedElements.clear();
            for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_selectedChannels))
                stack->push(new AddressChannelItemsCommand(m_project, {channel}, {{-1, -1}}));
            m_selectedChannels.clear();
            stack->endMacro();
            updateSelectionModel();
            emitSelection();
        }
    }
    QAbstractScrollArea::contextMenuEvent(event);
}
