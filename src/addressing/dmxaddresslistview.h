#pragma once

// Complete types: the signals carry shared pointers to them.
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"

#include "editing/dmxaddressinternaldata.h"
#include "model/project.h"

#include <QPointer>
#include <QBasicTimer>
#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QListView>
#include <QPoint>
#include <QSharedPointer>

class AddressDragAndDropCommand;
class DmxAddressListModel;
struct DmxAddressModelData;

// The slots of one DMX line as a wrapping grid of cells. Fixtures and channels are picked
// by clicks, moved by dragging the selection, and patched by dragging fixtures, groups and
// channels in from the plan or the element tree; the cells show the move live, a drop is
// one undo step and leaving the grid puts everything back.
class DmxAddressListView : public QListView
{
    Q_OBJECT

public:
    struct AddressInfo
    {
        int universe = -1;
        int address = -1;
    };

    explicit DmxAddressListView(QWidget* parent = nullptr);
    ~DmxAddressListView() override;

    void setProject(Project* project);
    Project* project() const { return m_project; }

    int universeIndex() const;
    QList<int> dmxChannelCountList() const;
    QList<int> dmxUniverseChannelBegin() const;

    QItemSelection selectionFromChannels(const QList<QSharedPointer<ChannelItem>>& channels) const;
    QItemSelection selectionFromElements(const QList<QSharedPointer<ProjectElement>>& elements) const;
    void updateSelectionModel();
    void clearItemSelection();

    QList<QSharedPointer<ProjectElement>> selectedElements() const { return m_selectedElements; }
    QList<QSharedPointer<ChannelItem>> selectedChannels() const { return m_selectedChannels; }

    void addToSelected(const QSharedPointer<ProjectElement>& element);
    void addToSelected(const QSharedPointer<ChannelItem>& channel);
    void toggleSelection(const QSharedPointer<ProjectElement>& element);
    void toggleSelection(const QSharedPointer<ChannelItem>& channel);

public slots:
    void slotSelectionChanged(QList<QSharedPointer<ProjectElement>> elements);
    void slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels);
    void universeChanged();
    void updateAppearance();

signals:
    void projectElementSelectionChanged(QList<QSharedPointer<ProjectElement>> elements);
    void channelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    DmxAddressListModel* addressModel() const;
    DmxAddressModelData cellData(int row) const;
    int rowAt(const QPoint& position) const;
    void emitSelection();
    void selectRange(QItemSelection& selection, int first, int last) const;
    // The choice among the fixtures sharing a slot; true when one was chosen.
    bool chooseAmongShared(const DmxAddressModelData& data, const QPoint& globalPosition, bool ctrl);
    void startAddressDrag();
    // Fixtures patched as blocks from the row on, spilling into the next universe.
    void placeElements(const QList<QSharedPointer<ProjectElement>>& elements, int row);
    void placeChannels(const QList<QSharedPointer<ChannelItem>>& channels, int row);
    void moveInternalDrag(int row);
    void recordPlace(const QSharedPointer<ChannelItem>& channel, QList<QSharedPointer<ChannelItem>>& collected);
    void recordSplitFlag(const QSharedPointer<ProjectElement>& element);
    void replacePendingCommand(const QList<QSharedPointer<ChannelItem>>& channels);
    void restoreDragState();
    void forgetDragState();
    void commitPendingCommand();
    // The places a drag shows on its way are no edit of the project: only the drop's undo
    // step is. Held from the drag's entry to its drop or leave.
    void holdChanges();
    void releaseChanges();

    // Guarded: the window may delete the project before its views.
    QPointer<Project> m_project;
    QList<QSharedPointer<ProjectElement>> m_selectedElements;
    QList<QSharedPointer<ChannelItem>> m_selectedChannels;
    QPoint m_pressPosition;
    bool m_pressOnSelection = false;
    int m_anchorRow = -1;

    DmxAddressInternalData m_internalData;
    bool m_internalDrag = false;
    QList<QSharedPointer<ProjectElement>> m_splitForDrag;
    QHash<QSharedPointer<ChannelItem>, AddressInfo> m_formerPlaces;
    // The split flag of every fixture a drag from outside touches, as it entered.
    QHash<QSharedPointer<ProjectElement>, bool> m_formerSplit;
    AddressDragAndDropCommand* m_pendingCommand = nullptr;
    QPointer<Project> m_heldProject;
    QBasicTimer m_autoScroll;
};
