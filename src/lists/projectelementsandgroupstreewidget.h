#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTreeWidget>

class ChannelItem;
class NvMimeData;
class Project;
class ProjectElement;
class ProjectElementGroup;
class QShortcut;
class QUndoStack;

// The plan's element groups and elements as a tree: groups first with their elements
// beneath, then the elements without group, each element with its channels. It follows
// the project's signals, takes element and channel selections from its host and reports
// its own, is a drag source of groups, elements and channels, and moves its selected
// elements into a group dropped on.
class ProjectElementsAndGroupsTreeWidget : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    enum Mode { ProjectMode = 0, AddressMode = 1, ConfigMode = 2, UndefinedMode = 3 };
    Q_ENUM(Mode)

    explicit ProjectElementsAndGroupsTreeWidget(QWidget* parent = nullptr);
    ~ProjectElementsAndGroupsTreeWidget() override;

    void setProject(Project* project);
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    // Drops are accepted only when it is off.
    void setReadOnlyMode(bool readOnly);
    void setAddressMode(bool addressMode);
    bool isReadOnlyMode() const { return m_readOnly; }
    bool isAddressMode() const { return m_addressMode; }
    Mode mode() const { return m_mode; }

    // The elements of the selected rows, a selected group giving all of its elements,
    // each once.
    QList<QSharedPointer<ProjectElement>> selectedElements() const;
    QList<QSharedPointer<ProjectElementGroup>> selectedGroups() const;

    QTreeWidgetItem* itemOf(const QSharedPointer<ProjectElement>& element) const { return m_elementItems.value(element); }
    QTreeWidgetItem* itemOf(const QSharedPointer<ProjectElementGroup>& group) const { return m_groupItems.value(group); }
    QTreeWidgetItem* itemOf(const QSharedPointer<ChannelItem>& channel) const { return m_channelItems.value(channel); }

    QStringList mimeTypes() const override;
    // The drag data of the selected rows: their groups, elements and channels, and the
    // elements to split for channels dragged without their element.
    NvMimeData* createDragData() const;

public slots:
    void setMode(Mode mode);
    // From outside: selects the elements' rows without a signal (when hidden, later).
    void slotElementSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection);
    void slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> items);

signals:
    void elementSelectionChanged(QList<QSharedPointer<ProjectElement>> selectedElements);
    void activeProjectElementGroupChanged(QSharedPointer<ProjectElementGroup> group);
    void channelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels);
    void editActionTriggered();
    void deleteActionTriggered();
    void modeChanged(Mode mode);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent* event) override;
    bool dropMimeData(QTreeWidgetItem* parent, int index, const QMimeData* data, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void slotItemSelectionChanged();
    void slotProjectElementAdded(int index);
    void multipleElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements);
    void slotProjectElementRemoved(int index, QSharedPointer<ProjectElement> element);
    void slotProjectElementGroupAdded(int index);
    void slotProjectElementGroupRemoved(int index, QSharedPointer<ProjectElementGroup> group);
    void slotProjectElementsToGroupAdded(QSharedPointer<ProjectElement> element,
                                         QSharedPointer<ProjectElementGroup> group);
    void multipleElementsAddedToGroup(QList<QSharedPointer<ProjectElement>> elements,
                                      QSharedPointer<ProjectElementGroup> group);
    void addressingUpdated();
    void slotElementNameChanged(QString name);
    void slotElementDescriptionChanged(QString description);
    void slotElementAddressingChanged();
    void slotGroupNameChanged(QString name);
    void slotGroupDescriptionChanged(QString description);

private:
    void clearRows();
    void addElementRow(int index, const QSharedPointer<ProjectElement>& element);
    void placeAtTopLevel(QTreeWidgetItem* item, int projectIndex);
    void takeOut(QTreeWidgetItem* item);
    void refreshElementRow(const QSharedPointer<ProjectElement>& element);
    QString elementText(const QSharedPointer<ProjectElement>& element) const;
    QString channelText(int number, const QSharedPointer<ChannelItem>& channel) const;
    static QString elementToolTip(const ProjectElement* element);
    static QString groupToolTip(const ProjectElementGroup* group);
    QSharedPointer<ProjectElement> senderElement() const;
    QSharedPointer<ProjectElementGroup> senderGroup() const;

    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    QHash<QSharedPointer<ProjectElementGroup>, QTreeWidgetItem*> m_groupItems;
    QHash<QTreeWidgetItem*, QSharedPointer<ProjectElementGroup>> m_itemGroups;
    QHash<QSharedPointer<ProjectElement>, QTreeWidgetItem*> m_elementItems;
    QHash<QTreeWidgetItem*, QSharedPointer<ProjectElement>> m_itemElements;
    QHash<QSharedPointer<ChannelItem>, QTreeWidgetItem*> m_channelItems;
    QHash<QTreeWidgetItem*, QSharedPointer<ChannelItem>> m_itemChannels;
    bool m_readOnly = false;
    bool m_addressMode = false;
    QHash<QObject*, QSharedPointer<ProjectElement>> m_elementsByObject;
    QList<QSharedPointer<ProjectElement>> m_rememberedSelection;
    QShortcut* m_editShortcut = nullptr;
    QShortcut* m_deleteShortcut = nullptr;
    Mode m_mode = UndefinedMode;
    // Whether the drop being handled comes from this tree's own drag.
    bool m_ownDrop = false;
};
