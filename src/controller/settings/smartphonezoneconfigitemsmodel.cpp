/*
 * Shows the items of one SmartphoneZone as list rows and turns drops into undo commands.
 * dropMimeData sorts a drop by its payload: a drag from the list itself goes to moveItems, while
 * elements from elsewhere are checked one by one and handed to addElements. Neither announces rows
 * itself; the pushed commands change the page, and the page's begin and end signals drive the row
 * notifications that views need. The model has to be bound to a zone and its page first, and each
 * rebinding passes through unbindPage, so no signal of the former page still arrives.
 */
#include "controller/settings/smartphonezoneconfigitemsmodel.h"

#include "editing/childlistcommands.h"
#include "editing/dependencyelements.h"
#include "editing/elementpropertycommands.h"
#include "editing/pointermimedata.h"
#include "editing/projectdependencychecker.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/nvmimedata.h"
#include "model/programstep.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "model/undostack.h"
#include "widgets/iconmessagebox.h"

#include <QUndoStack>
#include <QWidget>

const QString SmartphoneZoneConfigItemsModel::m_itemsMimeType =
    QStringLiteral("QList<QSharedPointer<SmartphoneZoneConfigItem> > *");

namespace {

using ItemList = QList<QSharedPointer<SmartphoneZoneConfigItem>>;

// The dragged items belong to their drag data and go with it.
class ItemsMimeData : public PointerMimeData
{
public:
    // The list moves into a member because the drag data stores its address, not a serialised
    // copy. Its shared pointers also keep the dragged items alive until the drag data is
    // destroyed.
    explicit ItemsMimeData(ItemList items)
        : m_items(std::move(items))
    {
        setPointerData(SmartphoneZoneConfigItemsModel::m_itemsMimeType, &m_items);
    }

private:
    ItemList m_items;
};

// The outcome for one dropped element. Accepted and MoveToZone both lead to a new row, the latter
// after a zone change. Refused shows its message, while Passed skips the element silently because
// the user has just cancelled it.
enum class Verdict { Refused, Accepted, MoveToZone, Passed };

struct Check
{
    Verdict verdict;
    QString message;
};

Check refused(const QString& message)
{
    return {Verdict::Refused, message};
}

// An element of the global zone may come into the zone when the user agrees.
Check askZoneChange(QWidget* over, const QString& text)
{
    // Cancel is handed over as the default button, and any answer but Ok becomes Passed, so the
    // zone changes only on an explicit yes.
    const int answer = IconMessageBox::question(over, SmartphoneZoneConfigItemsModel::tr("Change zone"), text,
                                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    return {answer == QMessageBox::Ok ? Verdict::MoveToZone : Verdict::Passed, QString()};
}

} // namespace

SmartphoneZoneConfigItemsModel::SmartphoneZoneConfigItemsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int SmartphoneZoneConfigItemsModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_page ? m_page->getItemsCount() : 0;
}

QVariant SmartphoneZoneConfigItemsModel::data(const QModelIndex& index, int role) const
{
    if (!m_page)
        return QVariant();
    const QSharedPointer<SmartphoneZoneConfigItem> item = m_page->getItemAt(index.row());
    if (!item)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return item->getName();
    case Qt::ToolTipRole:
        return item->getDescription();
    default:
        return QVariant();
    }
}

Qt::ItemFlags SmartphoneZoneConfigItemsModel::flags(const QModelIndex& index) const
{
    // Drops land between rows, never on one.
    if (index.row() < 0 || index.column() < 0)
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

// The base class accepts a drag only if it carries one of these formats, so a kind of element
// handled in dropMimeData must be listed here too.
QStringList SmartphoneZoneConfigItemsModel::mimeTypes() const
{
    return {m_itemsMimeType,         NvMimeData::m_sceneMimeType, NvMimeData::m_programMimeType,
            NvMimeData::m_eventMimeType, NvMimeData::m_movieMimeType, NvMimeData::m_statusMimeType};
}

Qt::DropActions SmartphoneZoneConfigItemsModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QMimeData* SmartphoneZoneConfigItemsModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !m_zone || !m_page)
        return nullptr;
    ItemList items;
    // The items keep the order of the indexes, and moveItems puts them back in that order, which
    // need not be their order on the page.
    for (const QModelIndex& index : indexes)
        items << m_page->getItemAt(index.row());
    return new ItemsMimeData(items);
}

// Returns true once the payload is recognised, even if its elements were then refused or
// cancelled. After a move drag the view asks the model to remove the source rows; removeRows is
// not overridden and the base version removes nothing, so moved items are not taken out a second
// time.
bool SmartphoneZoneConfigItemsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                                  int column, const QModelIndex& parent)
{
    Q_UNUSED(action)
    Q_UNUSED(column)
    Q_UNUSED(parent)
    if (!data || !m_zone || !m_page)
        return false;
    // Views pass -1 for a drop that is not between two rows, and it then counts as the end. With 4
    // items, both -1 and 9 become 4.
    if (row < 0 || row > m_page->getItemsCount())
        row = m_page->getItemsCount();

    // Only our own drag objects are read: data of another program under our format names
    // carries no pointer we could trust.
    if (data->hasFormat(m_itemsMimeType)) {
        const auto* items = static_cast<const ItemList*>(PointerMimeData::pointerFrom(data, m_itemsMimeType));
        if (!items)
            return false;
        moveItems(*items, row);
        return true;
    }
    const NvMimeData* own = NvMimeData::fromMimeData(data);
    if (!own)
        return false;

    SmartphoneZone* page = m_page;
    const QSharedPointer<ProjectZone> zone = m_zone;
    // The lambdas below capture the name by reference, which works because addElements runs them
    // before it returns.
    const QString zoneName = zone->getName();
    QWidget* const over = promptParent();
    if (own->hasScenes()) {
        addElements(own->getScenes(), row, "adding smartphone scenes",
                    [this, page, zone, over, &zoneName](const QSharedPointer<ProjectScene>& scene) {
                        const QString name = scene->getName();
                        // Tested before the zone, so a scene that is already listed never leads to
                        // a question about changing its zone.
                        if (page->hasScene(scene))
                            return refused(tr("Scene %1 is already on the list of elements.").arg(name));
                        // A null zone stands for the global zone. The page's own zone passes at
                        // once, another zone is refused, and only a null one can reach the
                        // question.
                        const QSharedPointer<ProjectZone> own = scene->getProjectZone();
                        const QString otherZone = tr("Cannot add scene %1 .\nScene %1 belongs to another zone.").arg(name);
                        if (own == zone)
                            return Check{Verdict::Accepted, QString()};
                        if (own)
                            return refused(otherZone);
                        // A program step showing it keeps it where the program is.
                        if (!ProjectDependencyChecker::ProjectSceneDependence(scene, m_project).programSteps.isEmpty())
                            return refused(otherZone);
                        return askZoneChange(
                            over, tr("Scene %1 is in global zone. Change zone to %2?").arg(name, zoneName));
                    },
                    [zone](QUndoStack* stack, const QSharedPointer<ProjectScene>& scene) {
                        // Runs inside the macro of addElements, so undoing the drop takes back the
                        // zone change together with the new row.
                        stack->push(new SetProjectSceneZoneCommand(scene, zone));
                    });
    } else if (own->hasPrograms()) {
        addElements(own->getPrograms(), row, "adding smartphone programs",
                    [page, zone, over, &zoneName](const QSharedPointer<ProjectProgram>& program) {
                        const QString name = program->getName();
                        if (page->hasProgram(program))
                            return refused(tr("Program %1 is already on the list of elements.").arg(name));
                        const QSharedPointer<ProjectZone> own = program->getProjectZone();
                        if (own == zone)
                            return Check{Verdict::Accepted, QString()};
                        if (own)
                            return refused(
                                tr("Cannot add program %1 .\nProgram %1 belongs to another zone.").arg(name));
                        return askZoneChange(
                            over, tr("Program %1 is in global zone. Change zone to %2?").arg(name, zoneName));
                    },
                    [zone](QUndoStack* stack, const QSharedPointer<ProjectProgram>& program) {
                        stack->push(new SetProjectProgramZoneCommand(program, zone));
                        // The scenes it shows come along, so the program stays within its zone.
                        for (int i = 0; i < program->getStepCount(); ++i) {
                            const QSharedPointer<ProgramStep> step = program->getStep(i);
                            if (step && step->getProjectScene())
                                stack->push(new SetProjectSceneZoneCommand(step->getProjectScene(), zone));
                        }
                    });
    } else if (own->hasMovies()) {
        addElements(own->getMovies(), row, "adding smartphone shows",
                    [page, zone, over, &zoneName](const QSharedPointer<ProjectMovie>& movie) {
                        const QString name = movie->getName();
                        if (page->hasMovie(movie))
                            return refused(tr("Show %1 is already on the list of elements.").arg(name));
                        const QSharedPointer<ProjectZone> own = movie->getProjectZone();
                        if (own == zone)
                            return Check{Verdict::Accepted, QString()};
                        if (own)
                            return refused(tr("Cannot add show %1 .\nShow %1 belongs to another zone.").arg(name));
                        return askZoneChange(
                            over, tr("Show %1 is in global zone. Change zone to %2?").arg(name, zoneName));
                    },
                    [zone](QUndoStack* stack, const QSharedPointer<ProjectMovie>& movie) {
                        stack->push(new SetProjectMovieZoneCommand(movie, zone));
                    });
    } else if (own->hasEvents()) {
        // Events are judged by their type instead of a zone. The check never answers MoveToZone,
        // so the push function has nothing to do.
        addElements(own->events(), row, "adding smartphone events",
                    [page](const QSharedPointer<ProjectEvent>& event) {
                        const QString name = event->getName();
                        if (page->hasEvent(event))
                            return refused(tr("Event %1 is already on the list of elements.").arg(name));
                        if (event->getEventType() != ProjectEvent::Internal)
                            return refused(tr("Event %1 is not an internal event.\nOnly internal events can be "
                                              "added to the list of elements.")
                                               .arg(name));
                        return Check{Verdict::Accepted, QString()};
                    },
                    [](QUndoStack*, const QSharedPointer<ProjectEvent>&) {});
    } else if (own->hasStatuses()) {
        addElements(own->statuses(), row, "adding smartphone statuses",
                    [page](const QSharedPointer<ProjectStatus>& status) {
                        if (page->hasStatus(status))
                            return refused(
                                tr("Status %1 is already on the list of elements.").arg(status->getName()));
                        return Check{Verdict::Accepted, QString()};
                    },
                    [](QUndoStack*, const QSharedPointer<ProjectStatus>&) {});
    } else {
        return false;
    }
    return true;
}

// Works in two passes: the first collects the verdicts and shows the messages and questions, the
// second pushes the commands. With the dialogs before beginMacro, no macro stands open while the
// user decides, and a drop that is refused as a whole leaves no empty undo step.
template <typename T, typename CheckFn, typename Push>
void SmartphoneZoneConfigItemsModel::addElements(const QList<QSharedPointer<T>>& elements, int row,
                                                 const char* macroText, CheckFn check, Push pushZoneChange)
{
    QList<QSharedPointer<T>> accepted;
    QList<QSharedPointer<T>> moved;
    for (const QSharedPointer<T>& element : elements) {
        if (!element)
            continue;
        const Check result = check(element);
        switch (result.verdict) {
        case Verdict::Refused:
            IconMessageBox::information(promptParent(), tr("Info"), result.message, QMessageBox::Ok);
            break;
        case Verdict::MoveToZone:
            moved << element;
            accepted << element;
            break;
        case Verdict::Accepted:
            accepted << element;
            break;
        case Verdict::Passed:
            break;
        }
    }
    QUndoStack* stack = UndoStack::getUndoStack();
    if (accepted.isEmpty() || !stack)
        return;
    stack->beginMacro(QString::fromLatin1(macroText));
    // Zone changes go first, so an element already belongs to the zone when its item is inserted.
    // Undo runs the other way round.
    for (const QSharedPointer<T>& element : qAsConst(moved))
        pushZoneChange(stack, element);
    // Refused elements take no place. If five are dropped at row 2 and two are refused, the other
    // three land at 2, 3 and 4.
    for (int k = 0; k < accepted.size(); ++k) {
        const QSharedPointer<SmartphoneZoneConfigItem> item(new SmartphoneZoneConfigItem(accepted.at(k)));
        stack->push(new InsertSmartphoneZoneConfigItem(m_zone, item, row + k));
    }
    stack->endMacro();
}

QWidget* SmartphoneZoneConfigItemsModel::promptParent() const
{
    // QObject::parent is the owner of the model, not the parent of an index. An owner that is no
    // widget gives null.
    return qobject_cast<QWidget*>(QObject::parent());
}

void SmartphoneZoneConfigItemsModel::moveItems(const ItemList& items, int row)
{
    QUndoStack* stack = UndoStack::getUndoStack();
    if (items.isEmpty() || !stack)
        return;
    // The dragged items standing above the drop place leave a gap each.
    int insertion = row;
    // Counted before any removal, since positions shift afterwards. With A B C D E and the items B
    // and D dropped at row 3, only B stands above, so insertion becomes 2; A C E remain and the
    // result is A C B D E.
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : items) {
        const int position = m_page->getItemIndex(item);
        if (position >= 0 && position < row)
            --insertion;
    }
    stack->beginMacro(QStringLiteral("moving smartphone items"));
    // All removals come before the first insertion, because insertion is a row in the list without
    // the dragged items.
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : items)
        stack->push(new RemoveSmartphoneZoneConfigItem(m_zone, item));
    for (int j = 0; j < items.size(); ++j)
        stack->push(new InsertSmartphoneZoneConfigItem(m_zone, items.at(j), insertion + j));
    stack->endMacro();
}

// m_zone changes even if the page stays the same, because the commands are created with it. A null
// zone empties the list, and without a bound page there is nothing to reset.
void SmartphoneZoneConfigItemsModel::setZone(QSharedPointer<ProjectZone> zone)
{
    m_zone = zone;
    if (zone) {
        setSmartphoneZoneConfig(zone->smartphoneZone());
    } else if (m_page) {
        beginResetModel();
        unbindPage();
        endResetModel();
    }
}

// Does nothing for the page already shown, so views keep their selection. Otherwise the swap sits
// inside a model reset, since the two pages can differ in their number of rows and views must drop
// their old indexes.
void SmartphoneZoneConfigItemsModel::setSmartphoneZoneConfig(SmartphoneZone* page)
{
    if (page == m_page)
        return;
    beginResetModel();
    unbindPage();
    m_page = page;
    if (page) {
        connect(page, &SmartphoneZone::beginResetItems, this, &SmartphoneZoneConfigItemsModel::onBeginResetItems);
        connect(page, &SmartphoneZone::endResetItems, this, &SmartphoneZoneConfigItemsModel::onEndResetItems);
        connect(page, &SmartphoneZone::beginInsertItem, this, &SmartphoneZoneConfigItemsModel::onBeginInsertItem);
        connect(page, &SmartphoneZone::endInsertItem, this, &SmartphoneZoneConfigItemsModel::onEndInsertItem);
        connect(page, &SmartphoneZone::beginRemoveItem, this, &SmartphoneZoneConfigItemsModel::onBeginRemoveItem);
        connect(page, &SmartphoneZone::endRemoveItem, this, &SmartphoneZoneConfigItemsModel::onEndRemoveItem);
        // Items that are on the page before the binding cause no insert signal, so they are
        // connected here.
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : page->items())
            connectItem(item);
    }
    endResetModel();
}

// Changes the row count without telling the views, so a caller must wrap it in a model reset. The
// pending row and item go as well, because the end signal they wait for no longer arrives.
void SmartphoneZoneConfigItemsModel::unbindPage()
{
    if (m_page) {
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : m_page->items())
            disconnectItem(item);
        disconnect(m_page, nullptr, this, nullptr);
        disconnect(this, nullptr, m_page, nullptr);
    }
    m_page = nullptr;
    m_pendingRow = -1;
    m_pendingItem.reset();
}

void SmartphoneZoneConfigItemsModel::connectItem(const QSharedPointer<SmartphoneZoneConfigItem>& item)
{
    if (!item)
        return;
    // UniqueConnection leaves a second call for the same item without effect; otherwise one rename
    // would emit dataChanged twice.
    connect(item.data(), &NamedEntity::nameChanged, this,
            &SmartphoneZoneConfigItemsModel::zoneConfigItemNameDescriptionChanged, Qt::UniqueConnection);
    connect(item.data(), &NamedEntity::descriptionChanged, this,
            &SmartphoneZoneConfigItemsModel::zoneConfigItemNameDescriptionChanged, Qt::UniqueConnection);
}

void SmartphoneZoneConfigItemsModel::disconnectItem(const QSharedPointer<SmartphoneZoneConfigItem>& item)
{
    if (!item)
        return;
    disconnect(item.data(), nullptr, this, nullptr);
    disconnect(this, nullptr, item.data(), nullptr);
}

void SmartphoneZoneConfigItemsModel::onBeginResetItems()
{
    beginResetModel();
    // The old items are released while the page still lists them; onEndResetItems then connects
    // whatever the page holds after its reset.
    if (m_page) {
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : m_page->items())
            disconnectItem(item);
    }
}

void SmartphoneZoneConfigItemsModel::onEndResetItems()
{
    if (m_page) {
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : m_page->items())
            connectItem(item);
    }
    endResetModel();
}

// Must run before the page inserts, as beginInsertRows expects the old row count. The end signal
// carries no index, so the row is remembered for onEndInsertItem.
void SmartphoneZoneConfigItemsModel::onBeginInsertItem(int index)
{
    beginInsertRows(QModelIndex(), index, index);
    m_pendingRow = index;
}

void SmartphoneZoneConfigItemsModel::onEndInsertItem()
{
    if (m_page)
        connectItem(m_page->getItemAt(m_pendingRow));
    m_pendingRow = -1;
    endInsertRows();
}

void SmartphoneZoneConfigItemsModel::onBeginRemoveItem(int index)
{
    beginRemoveRows(QModelIndex(), index, index);
    m_pendingRow = index;
    // After the removal this row holds the next item or none, so the leaving item is noted now.
    // The shared pointer also keeps it alive until onEndRemoveItem has disconnected it.
    m_pendingItem = m_page ? m_page->getItemAt(index) : QSharedPointer<SmartphoneZoneConfigItem>();
}

void SmartphoneZoneConfigItemsModel::onEndRemoveItem()
{
    disconnectItem(m_pendingItem);
    m_pendingItem.reset();
    m_pendingRow = -1;
    endRemoveRows();
}

void SmartphoneZoneConfigItemsModel::zoneConfigItemNameDescriptionChanged()
{
    if (!m_zone || !m_page)
        return;
    // sender() identifies the changed item, so this works only when run by an item's signal. The
    // row is searched each time, since a stored one would go stale with the next insert or
    // removal.
    const QObject* source = sender();
    const SmartphoneZone::ItemList items = m_page->items();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).data() == source) {
            // An empty role list tells views that any role may have changed, which covers both the
            // name and the tool tip.
            emit dataChanged(index(i), index(i), {});
            return;
        }
    }
}
