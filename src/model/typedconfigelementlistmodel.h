/*
 * Presents one kind of project element as a flat Qt list, with rows backed by shared pointers.
 * Traits passed at construction decide which roles answer, which project supplies the current mark
 * and whether rows follow renames. A drag leaves through mimeData; a move drop comes back through
 * dropMimeData, which works out the new order and hands it to an undo command that applies it with
 * reorderItems. Insertions, removals and resets pair Qt's begin and end calls with connecting or
 * disconnecting the elements, so the rows and their connections stay in step.
 */
#pragma once

#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectconfigelementlistmodel.h"
#include "model/projectmanager.h"
#include "model/reorderitemscommand.h"
#include "model/undostack.h"

#include <QSet>
#include <QUndoStack>

#include <algorithm>

// What sets one kind's list apart from the others.
struct ConfigElementListTraits
{
    // Selects the project whose active element IsCurrentRole is compared with; with NoCurrent the
    // role yields an invalid QVariant, not false.
    enum CurrentSource { NoCurrent, OwnProject, CurrentProject };
    CurrentSource current = CurrentProject;
    bool editedRole = false;        // selection mark, taken from the model's own project
    bool sharedPointerRole = true;
    bool toolTipRole = true;
    bool followNames = false;       // refresh a row when its name or description changes
    bool dragMove = true;           // copy and move drags; otherwise Qt's default (copy)

    // Scenes and masks: marks from their own project, rows follow renames.
    static ConfigElementListTraits selectable()
    {
        ConfigElementListTraits traits;
        traits.current = OwnProject;
        traits.editedRole = true;
        traits.followNames = true;
        return traits;
    }
    // Programs and shows: rows follow renames.
    static ConfigElementListTraits followed()
    {
        ConfigElementListTraits traits;
        traits.followNames = true;
        return traits;
    }
    // Other traits keep their defaults: the current mark comes from the application's current
    // project, there is no edited mark, and rows do not follow renames.
    static ConfigElementListTraits copyDragOnly()
    {
        ConfigElementListTraits traits;
        traits.dragMove = false;
        return traits;
    }
};

// The operations shared by every per-kind list. M is the concrete model: it gives the
// drag format (mimeFormat, writeMime, readMime) and the project's getter (modelOf).
template <typename T, typename M>
class TypedConfigElementListModel : public ProjectConfigElementListModel
{
public:
    using Ptr = QSharedPointer<T>;
    using List = QList<Ptr>;

    // Flat list: a valid parent has no rows.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_items.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Views may ask with an index that has become stale, so the row is checked against the
        // present count.
        if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
            return {};
        const Ptr& item = m_items.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return item ? item->getName() : QString();
        case Qt::ToolTipRole:
            if (!m_traits.toolTipRole)
                return {};
            return item ? item->getDescription() : QString();
        case SharedPointerRole:
            if (!m_traits.sharedPointerRole)
                return {};
            return QVariant::fromValue(item);
        case IsCurrentRole:
            return currentMark(item.data());
        case IsEditedRole:
            return editedMark(item.data());
        default:
            return {};
        }
    }

    QStringList mimeTypes() const override { return {M::mimeFormat()}; }

    // The caller takes over the returned object. Indexes outside the list reach writeMime as null
    // pointers, because indexesToItems keeps a place for each index.
    QMimeData* mimeData(const QModelIndexList& indexes) const override
    {
        auto* mime = new NvMimeData;
        M::writeMime(mime, indexesToItems(indexes));
        return mime;
    }

    bool canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const override
    {
        return false;
    }

    // A move drop reorders through an undo command; the dragged rows end up before the
    // drop row in their present order. Copy drops are not handled here.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex&) override
    {
        if (action != Qt::MoveAction)
            return false;
        const auto* mime = qobject_cast<const NvMimeData*>(data);
        const List dropped = mime ? M::readMime(mime) : List();
        QSet<const T*> droppedSet;
        for (const Ptr& item : dropped)
            droppedSet.insert(item.data());

        QVector<QPair<int, Ptr>> keyed;
        keyed.reserve(m_items.size());
        bool reached = false;
        for (int i = 0; i < m_items.size(); ++i) {
            // Turns true at the drop row and stays true. A row of -1, or one equal to the count,
            // is never reached, so the dragged elements then land at the end.
            reached = reached || i == row;
            const Ptr& item = m_items.at(i);
            // Key 0 stands before the drop, 1 is dragged, 2 stands after. With A B C D E, dragging
            // A and D to row 2 gives keys 1 0 2 1 2, and sorting yields B A D C E.
            keyed.append({droppedSet.contains(item.data()) ? 1 : (reached ? 2 : 0), item});
        }
        // The sort has to be stable: elements with equal keys must keep their present order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const QPair<int, Ptr>& a, const QPair<int, Ptr>& b) { return a.first < b.first; });
        List order;
        order.reserve(keyed.size());
        for (const auto& pair : qAsConst(keyed))
            order.append(pair.second);

        // The command is given the project and a getter for the model, not a pointer to this
        // model, along with the old and the new order.
        auto* command = new ReorderItemsCommand<T, M>(
            project(), m_items, order, [](Project* p) { return M::modelOf(p); },
            [](M* model, List newOrder) { model->reorderItems(newOrder); });
        // QUndoStack::push() takes ownership and calls redo() itself, so nothing is reordered here
        // directly. Without a stack the command runs once and is deleted, which leaves no undo
        // step.
        if (QUndoStack* stack = UndoStack::getUndoStack()) {
            stack->push(command);
        } else {
            command->redo();
            delete command;
        }
        return true;
    }

    Qt::DropActions supportedDragActions() const override
    {
        return m_traits.dragMove ? Qt::CopyAction | Qt::MoveAction : QAbstractListModel::supportedDragActions();
    }

    // The elements, in row order.
    const List& items() const { return m_items; }

    // Old elements are disconnected before new ones are connected. In the reverse order an element
    // present in both lists would lose its fresh connections, since disconnectItem cuts everything
    // between it and the model.
    void setItems(const List& items)
    {
        beginResetModel();
        for (const Ptr& item : qAsConst(m_items))
            disconnectItem(item.data());
        m_items = items;
        for (const Ptr& item : qAsConst(m_items))
            connectItem(item.data());
        endResetModel();
    }

    void addItem(const Ptr& item) { insertItem(m_items.size(), item); }

    // `row` must lie within 0 to the count.
    void insertItem(int row, const Ptr& item)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_items.insert(row, item);
        connectItem(item.data());
        endInsertRows();
    }

    // A row outside the list changes nothing.
    void removeItemAt(int row)
    {
        if (row < 0 || row >= m_items.size())
            return;
        beginRemoveRows(QModelIndex(), row, row);
        // This copy keeps the element alive until the method returns, even if the list held the
        // last reference to it.
        const Ptr item = m_items.at(row);
        disconnectItem(item.data());
        // The element is still in m_items here, so an override can look up its row; its
        // connections to the model are already cut.
        aboutToTake(item.data());
        m_items.removeAt(row);
        endRemoveRows();
    }

    // A null or absent element gives row -1, which removeItemAt ignores.
    void removeItem(const Ptr& item) { removeItemAt(indexOfItem(item.data())); }

    // Gives a null pointer for a row outside the list; atIndex does the same for an invalid index,
    // whose row is -1.
    Ptr at(int row) const { return m_items.value(row); }
    Ptr atIndex(const QModelIndex& index) const { return at(index.row()); }

    // Compares addresses, not names, and returns the first match, or -1 for null or an absent
    // element.
    int indexOfItem(const T* item) const
    {
        if (!item)
            return -1;
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).data() == item)
                return i;
        }
        return -1;
    }
    int indexOfItem(const Ptr& item) const { return indexOfItem(item.data()); }

    // The result lines up with `items` position by position: an element not in the list gets an
    // invalid index instead of being skipped.
    QModelIndexList itemIndexes(const List& items) const
    {
        QModelIndexList result;
        for (const Ptr& item : items) {
            const int row = indexOfItem(item.data());
            result.append(row < 0 ? QModelIndex() : index(row, 0));
        }
        return result;
    }

    List indexesToItems(const QModelIndexList& indexes) const
    {
        List result;
        for (const QModelIndex& index : indexes)
            result.append(m_items.value(index.row()));
        return result;
    }

    bool contains(const QString& name) const
    {
        return std::any_of(m_items.cbegin(), m_items.cend(),
                           [&name](const Ptr& item) { return item && item->getName() == name; });
    }

    // Taken only when it has as many elements as the list.
    void reorderItems(const List& order)
    {
        if (order.size() != m_items.size())
            return;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Selections and other persistent indexes must follow their elements. The element behind
        // each is noted before the swap and looked up afterwards: going from A B C to C A B, an
        // index on row 0 moves to row 1.
        const QModelIndexList persistent = persistentIndexList();
        List persistentItems;
        for (const QModelIndex& index : persistent)
            persistentItems.append(m_items.value(index.row()));
        m_items = order;
        QModelIndexList moved;
        for (const Ptr& item : qAsConst(persistentItems)) {
            const int row = indexOfItem(item.data());
            // changePersistentIndexList pairs the two lists by position, so an element that is not
            // found still needs an entry.
            moved.append(row < 0 ? QModelIndex() : index(row, 0));
        }
        changePersistentIndexList(persistent, moved);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    typename List::const_iterator begin() const { return m_items.cbegin(); }
    typename List::const_iterator end() const { return m_items.cend(); }
    // Replacing an element through these iterators emits no model signal and moves no connections;
    // setItems, insertItem and removeItemAt do both.
    typename List::iterator begin() { return m_items.begin(); }
    typename List::iterator end() { return m_items.end(); }

protected:
    TypedConfigElementListModel(QObject* parent, const ConfigElementListTraits& traits)
        : ProjectConfigElementListModel(parent)
        , m_traits(traits)
    {
    }

    // Elements are shared and can outlive the model. QObject's destructor would drop the
    // connections too, but only after m_items is gone, and the rename handlers search that list.
    ~TypedConfigElementListModel() override
    {
        for (const Ptr& item : qAsConst(m_items))
            disconnectItem(item.data());
    }

    // Connections kept while an element is in the list.
    virtual void connectItem(T* item)
    {
        if (!item || !m_traits.followNames)
            return;
        // Keeps a repeated call from doubling the signals. It also cuts connections an override
        // has already made to this element, so an override should call this method before adding
        // its own.
        disconnectItem(item);
        // The row is looked up when the signal arrives, as insertions and moves shift it. The raw
        // pointer avoids a reference that would keep the element alive; the connection ends with
        // either object.
        connect(item, &NamedEntity::nameChanged, this, [this, item] {
            const int row = indexOfItem(item);
            if (row >= 0)
                emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::EditRole});
        });
        connect(item, &NamedEntity::descriptionChanged, this, [this, item] {
            const int row = indexOfItem(item);
            if (row >= 0)
                emit dataChanged(index(row), index(row), {Qt::ToolTipRole});
        });
    }

    // Cuts both directions: the element's signals to this model, lambdas with the model as context
    // included, and the model's signals to the element.
    void disconnectItem(T* item)
    {
        if (!item)
            return;
        QObject::disconnect(item, nullptr, this, nullptr);
        QObject::disconnect(this, nullptr, item, nullptr);
    }

    // Between beginRemoveRows and taking the element out of the list.
    virtual void aboutToTake(T*) {}

    Project* markProject() const
    {
        switch (m_traits.current) {
        case ConfigElementListTraits::OwnProject:
            return project();
        case ConfigElementListTraits::CurrentProject:
            return ProjectManager::getInstance()->currentProject();
        case ConfigElementListTraits::NoCurrent:
            break;
        }
        return nullptr;
    }

    // An invalid QVariant means there is no project to judge by; false means there is one, but
    // this element is not its active one.
    QVariant currentMark(const T* item) const
    {
        if (m_traits.current == ConfigElementListTraits::NoCurrent)
            return {};
        const Project* owner = markProject();
        if (!owner)
            return {};
        const QSharedPointer<ProjectConfigElement> active = owner->activeConfigElement();
        // Checking `active` first keeps a null row from matching when the project has no active
        // element.
        return bool(active && active.data() == item);
    }

    // Uses the model's own project whatever `current` says, so the two marks can come from
    // different projects.
    QVariant editedMark(const T* item) const
    {
        if (!m_traits.editedRole)
            return {};
        const Project* owner = project();
        if (!owner)
            return {};
        const auto selection = Project::selectionElements(owner->selectedConfigElements());
        return std::any_of(selection.cbegin(), selection.cend(),
                           [item](const QSharedPointer<ProjectConfigElement>& e) { return e && e.data() == item; });
    }

    ConfigElementListTraits m_traits;
    List m_items;
};
