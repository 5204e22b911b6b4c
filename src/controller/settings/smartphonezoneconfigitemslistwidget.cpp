/*
 * Shows the items of one zone's smartphone page in a list and lets the user add, edit, delete,
 * move and flag them. Rows of the view are used directly as positions on the page, and the
 * selection is turned into shared item pointers before anything is changed. Adding, deleting and
 * moving go through the undo stack as macros and do nothing without one; editing and the context
 * menu write straight into the items and scenes. Selection changes are announced with
 * ItemsSelected, and setItems and setItem take a selection from outside. A zone has to be set
 * before the actions have any effect.
 */
#include "controller/settings/smartphonezoneconfigitemslistwidget.h"

#include "controller/settings/smartphonezoneconfigitemsmodel.h"
#include "controller/settings/smartphonezoneconfigitemwidget.h"
#include "editing/childlistcommands.h"
#include "editing/elementpropertycommands.h"
#include "lists/smartphoneelementmodel.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"

#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

// Builds the view, the actions and the tool bar. The actions are made without texts; retranslate
// fills these in, so it has to run after all five exist.
SmartphoneZoneConfigItemsListWidget::SmartphoneZoneConfigItemsListWidget(QWidget* parent)
    : QWidget(parent)
{
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("smartphoneItemsView"));
    m_model = new SmartphoneZoneConfigItemsModel(this);
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setDragEnabled(true);
    m_view->setAcceptDrops(true);
    m_view->setDropIndicatorShown(true);
    m_view->setDefaultDropAction(Qt::MoveAction);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Smartphone zone config tool bar"));

    IconLoader* icons = IconLoader::getInstance();
    m_newAction = new QAction(icons->getIcon(QStringLiteral("tool_add")), QString(), this);
    m_deleteAction = new QAction(icons->getIcon(QStringLiteral("tool_rem")), QString(), this);
    m_editAction = new QAction(icons->getIcon(QStringLiteral("tool_edit")), QString(), this);
    // Nothing is selected yet; selectionChanged enables it while exactly one row is selected.
    m_editAction->setEnabled(false);
    // Up and down are operations without a control of their own.
    m_upAction = new QAction(this);
    m_downAction = new QAction(this);
    m_toolBar->addAction(m_newAction);
    m_toolBar->addAction(m_deleteAction);
    m_toolBar->addAction(m_editAction);
    retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    layout->addWidget(m_view);
    layout->addWidget(m_toolBar);

    connect(m_view, &QWidget::customContextMenuRequested, this,
            &SmartphoneZoneConfigItemsListWidget::slotCustomContextMenuRequested);
    // setModel gives the view a new selection model, so this connection has to come after it. Made
    // earlier, it would not follow the selection the user sees.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SmartphoneZoneConfigItemsListWidget::selectionChanged);
    connect(m_newAction, &QAction::triggered, this, &SmartphoneZoneConfigItemsListWidget::newActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &SmartphoneZoneConfigItemsListWidget::deleteActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &SmartphoneZoneConfigItemsListWidget::editActionTriggered);
    connect(m_upAction, &QAction::triggered, this, &SmartphoneZoneConfigItemsListWidget::upActionTriggered);
    connect(m_downAction, &QAction::triggered, this, &SmartphoneZoneConfigItemsListWidget::downActionTriggered);
    // A double click goes by the selection, not by the clicked index, so it opens the editor under
    // the same conditions as the button.
    connect(m_view, &QAbstractItemView::doubleClicked, this, &SmartphoneZoneConfigItemsListWidget::editActionTriggered);
}

// Runs once from the constructor and again on a language change, so a new action needs its entry
// here to get a text at all.
void SmartphoneZoneConfigItemsListWidget::retranslate()
{
    const QList<QPair<QAction*, QString>> texts = {{m_newAction, tr("New")},
                                                   {m_deleteAction, tr("Delete")},
                                                   {m_editAction, tr("Edit")},
                                                   {m_upAction, tr("Up")},
                                                   {m_downAction, tr("Dn")}};
    for (const auto& entry : texts) {
        entry.first->setText(entry.second);
        entry.first->setToolTip(entry.second);
        entry.first->setStatusTip(entry.second);
    }
}

void SmartphoneZoneConfigItemsListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SmartphoneZoneConfigItemsListWidget::setProject(Project* project)
{
    m_project = project;
    m_model->setProject(project);
}

// The model gets the same stack, so its own changes can share one undo history with the actions
// here.
void SmartphoneZoneConfigItemsListWidget::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
    m_model->setUndoStack(undoStack);
}

void SmartphoneZoneConfigItemsListWidget::setZone(QSharedPointer<ProjectZone> zone)
{
    // Set before the model is told, so that a selection change caused by the model's switch
    // already looks up its items in the new zone.
    m_zone = zone;
    m_model->setZone(zone);
}

int SmartphoneZoneConfigItemsListWidget::selectedRowCount() const
{
    return m_view->selectionModel()->selectedRows().size();
}

// Follows the order of the selection model, which need not be the order of the rows. Rows without
// an item are left out, so the list can be shorter than the selected row count.
SmartphoneZoneConfigItemsListWidget::ItemList SmartphoneZoneConfigItemsListWidget::getSelectedItems() const
{
    ItemList items;
    if (!m_zone)
        return items;
    const SmartphoneZone* page = m_zone->smartphoneZone();
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        if (const QSharedPointer<SmartphoneZoneConfigItem> item = page->getItemAt(index.row()))
            items << item;
    }
    return items;
}

// Null unless exactly one row is selected, which is how edit and move refuse a multiple selection.
QSharedPointer<SmartphoneZoneConfigItem> SmartphoneZoneConfigItemsListWidget::getSelectedItem() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.size() != 1 || !m_zone)
        return {};
    return m_zone->smartphoneZone()->getItemAt(rows.first().row());
}

// Gives a new item its starting type and element, taken from the first candidate. Without a
// project, zone or item it leaves everything untouched.
void SmartphoneZoneConfigItemsListWidget::findFreeElement(QSharedPointer<SmartphoneZoneConfigItem> item)
{
    if (!m_project || !m_zone || !item)
        return;
    // The candidates of the item editor are the free elements, in the same order.
    const SmartphoneElementModel candidates(m_project, m_zone, item);
    const QSharedPointer<ProjectConfigElement> element = candidates.getFirstElement();
    // The type decides the class, so the static casts in the cases match the element. No element
    // at all counts as Unknown and takes the default branch.
    switch (element ? element->type() : ProjectConfigElement::Unknown) {
    case ProjectConfigElement::Program:
        item->setType(SmartphoneZoneConfigItem::Program, element.staticCast<ProjectProgram>());
        break;
    case ProjectConfigElement::Movie:
        item->setType(SmartphoneZoneConfigItem::Movie, element.staticCast<ProjectMovie>());
        break;
    case ProjectConfigElement::Event:
        item->setType(SmartphoneZoneConfigItem::Event, element.staticCast<ProjectEvent>(),
                      QSharedPointer<ProjectConfigElement>());
        break;
    case ProjectConfigElement::Status:
        item->setType(SmartphoneZoneConfigItem::Status, element.staticCast<ProjectStatus>());
        break;
    default:
        // The dynamic cast yields null for a missing element or another class, so the item then
        // becomes a scene item without a scene.
        item->setType(SmartphoneZoneConfigItem::Scene, element.dynamicCast<ProjectScene>());
        break;
    }
}

void SmartphoneZoneConfigItemsListWidget::setItems(QList<QSharedPointer<SmartphoneZoneConfigItem>> items)
{
    // Keeps ItemsSelected from going back to whoever set the selection. The selection model is not
    // blocked, so selectionChanged still runs and the edit action stays up to date.
    const QSignalBlocker blocker(this);
    if (!m_zone)
        return;
    QItemSelectionModel* selection = m_view->selectionModel();
    selection->clearSelection();
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : items) {
        const int row = item ? m_zone->smartphoneZone()->getItemIndex(item) : -1;
        if (row >= 0)
            selection->select(m_model->index(row), QItemSelectionModel::Select);
    }
}

// Makes the item current, which also selects it. Signals are not blocked here, so a real change is
// announced; the early return for an item that is already the single selected one stops repeated
// announcements.
void SmartphoneZoneConfigItemsListWidget::setItem(QSharedPointer<SmartphoneZoneConfigItem> item)
{
    if (!m_zone || !item || getSelectedItem() == item)
        return;
    const int row = m_zone->smartphoneZone()->getItemIndex(item);
    if (row >= 0)
        m_view->setCurrentIndex(m_model->index(row));
}

void SmartphoneZoneConfigItemsListWidget::selectionChanged()
{
    emit ItemsSelected(getSelectedItems());
    m_editAction->setEnabled(selectedRowCount() == 1);
}

void SmartphoneZoneConfigItemsListWidget::newActionTriggered()
{
    if (!m_zone || !m_undoStack)
        return;
    // The item stays outside the zone until the dialog is accepted, so cancelling needs no
    // clean-up of the page.
    const QSharedPointer<SmartphoneZoneConfigItem> item(new SmartphoneZoneConfigItem);
    findFreeElement(item);
    item->setName(tr("New item"));
    auto* editor = new SmartphoneZoneConfigItemWidget(item, m_project, m_zone, false);
    editor->setItem(item);
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("Add element"));
    dialog.setWidget(editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The user may have picked another element, so the item is brought up to date before its type
    // and scene are read.
    editor->updateItem();
    // The macro joins the scene's flag and the new item into one undo step.
    m_undoStack->beginMacro(QStringLiteral("new smartphone item"));
    const QSharedPointer<ProjectScene> scene = item->getProjectScene();
    // The editable flag belongs to the scene, not to the item, so it needs a command of its own.
    // That is pushed only for a scene item whose flag really differs.
    if (item->getType() == SmartphoneZoneConfigItem::Scene && scene && scene->isEditable() != editor->isSceneEditable())
        m_undoStack->push(new SetProjectSceneEditableCommand(scene, editor->isSceneEditable()));
    m_undoStack->push(new AddSmartphoneZoneConfigItem(m_zone, item));
    m_undoStack->endMacro();
}

void SmartphoneZoneConfigItemsListWidget::editActionTriggered()
{
    const QSharedPointer<SmartphoneZoneConfigItem> selected = getSelectedItem();
    if (!m_zone || !selected)
        return;
    // The dialog edits a copy; the item changes only when the dialog is accepted.
    const QSharedPointer<SmartphoneZoneConfigItem> copy(new SmartphoneZoneConfigItem(*selected));
    auto* editor = new SmartphoneZoneConfigItemWidget(selected, m_project, m_zone, true);
    editor->setItem(copy);
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("Edit element"));
    dialog.setWidget(editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Has to run before the assignment at the end, which carries the copy's values over. Assigning
    // to the existing object instead of replacing it keeps the pointers held by the page and by
    // selections valid.
    editor->updateItem();
    // The scene's flag is not part of the copied item, so it is written separately.
    editor->setEditableScene(editor->isSceneEditable());
    *selected = *copy;
}

// The items are collected before the question and the removals. Since the commands take items and
// not rows, it does not matter that rows shift while several are removed.
void SmartphoneZoneConfigItemsListWidget::deleteActionTriggered()
{
    const ItemList items = getSelectedItems();
    if (!m_zone || !m_undoStack || items.isEmpty())
        return;
    if (IconMessageBox::question(this, tr("Confirm delete items"), tr("Do you want to delete selected items?"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    // One undo brings back all the items removed together.
    m_undoStack->beginMacro(QStringLiteral("removing smartphone items"));
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : items)
        m_undoStack->push(new RemoveSmartphoneZoneConfigItem(m_zone, item));
    m_undoStack->endMacro();
}

void SmartphoneZoneConfigItemsListWidget::upActionTriggered()
{
    moveSelected(-1);
}

void SmartphoneZoneConfigItemsListWidget::downActionTriggered()
{
    moveSelected(1);
}

// Moves the single selected item by step rows, as a removal followed by an insertion. Target is
// the final position, counted with the item already taken out: moving B down in A, B, C, D gives
// target 2, the removal leaves A, C, D, and inserting at 2 gives A, C, B, D.
void SmartphoneZoneConfigItemsListWidget::moveSelected(int step)
{
    const QSharedPointer<SmartphoneZoneConfigItem> item = getSelectedItem();
    if (!m_zone || !m_undoStack || !item)
        return;
    const SmartphoneZone* page = m_zone->smartphoneZone();
    const int position = page->getItemIndex(item);
    const int target = position + step;
    // Covers an item that is not on the page, the first item moved up and the last one moved down.
    if (position < 0 || target < 0 || target >= page->getItemsCount())
        return;
    m_undoStack->beginMacro(QStringLiteral("move smartphone items"));
    m_undoStack->push(new RemoveSmartphoneZoneConfigItem(m_zone, item));
    m_undoStack->push(new InsertSmartphoneZoneConfigItem(m_zone, item, target));
    m_undoStack->endMacro();
    // Selects the item in its new row, so that repeated moves keep acting on the same item.
    m_view->setCurrentIndex(m_model->index(target));
}

// Offers flags that are set for the whole selection at once. The menu appears only over a selected
// row and only if the selection holds a program, a movie or a scene item with a scene.
void SmartphoneZoneConfigItemsListWidget::slotCustomContextMenuRequested(const QPoint& pos)
{
    const QModelIndex index = m_view->indexAt(pos);
    if (!m_zone || !index.isValid() || index.row() >= m_zone->smartphoneZone()->getItemsCount())
        return;
    const QSharedPointer<SmartphoneZoneConfigItem> under = m_zone->smartphoneZone()->getItemAt(index.row());
    const ItemList selected = getSelectedItems();
    if (!under || !selected.contains(under))
        return;

    bool hasScene = false;
    bool hasProgram = false;
    bool hasShow = false;
    // These start true and are cleared by the first item without the flag, so an entry is shown
    // checked only when the items counted for it agree. Of two scenes with one editable, the entry
    // is unchecked, and choosing it makes both editable.
    bool allEditable = true;
    bool allMaster = true;
    bool allSpeed = true;
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : selected) {
        switch (item->getType()) {
        case SmartphoneZoneConfigItem::Scene:
            if (const QSharedPointer<ProjectScene> scene = item->getProjectScene()) {
                hasScene = true;
                allEditable = allEditable && scene->isEditable();
            }
            break;
        case SmartphoneZoneConfigItem::Program:
            hasProgram = true;
            break;
        case SmartphoneZoneConfigItem::Movie:
            hasShow = true;
            break;
        default:
            break;
        }
        allMaster = allMaster && item->isMasterAllowed();
        // Other types have no say here, as the speed entry is applied to programs and movies
        // alone.
        if (item->getType() == SmartphoneZoneConfigItem::Program || item->getType() == SmartphoneZoneConfigItem::Movie)
            allSpeed = allSpeed && item->isAccelAllowed();
    }
    if (!hasScene && !hasProgram && !hasShow)
        return;

    QMenu menu(m_view);
    menu.setToolTipsVisible(true);
    const auto entry = [&menu](const QString& text, bool checked, const QString& tip) {
        QAction* action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        action->setToolTip(tip);
        return action;
    };
    // Null when the selection has no scene to change. The comparisons below still work, because
    // the chosen action is never null there.
    QAction* editable = hasScene ? entry(tr("Set editable"), allEditable,
                                         tr("Sets \"Allow editing from smartphone\" for all selected scenes"))
                                 : nullptr;
    QAction* master = entry(tr("Set allow master control"), allMaster,
                            tr("Sets \"Allow master control\" for all selected scenes and programs"));
    QAction* speed = hasProgram || hasShow ? entry(tr("Set allow speed control"), allSpeed,
                                                   tr("Sets \"Allow speed control\" for all selected programs"))
                                           : nullptr;
    // The position of the request is relative to the viewport, not to the view's outer frame.
    // Closing the menu without a choice gives null.
    QAction* chosen = menu.exec(m_view->viewport()->mapToGlobal(pos));
    if (!chosen)
        return;
    // Triggering a checkable action has already toggled it, so this is the new value and not the
    // one shown when the menu opened.
    const bool value = chosen->isChecked();
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : selected) {
        const SmartphoneZoneConfigItem::Type type = item->getType();
        const bool playable = type == SmartphoneZoneConfigItem::Program || type == SmartphoneZoneConfigItem::Movie;
        // The type is tested again for each item, so a mixed selection keeps its events and
        // statuses unchanged.
        if (chosen == editable && type == SmartphoneZoneConfigItem::Scene && item->getProjectScene())
            item->getProjectScene()->setEditable(value);
        else if (chosen == master && (type == SmartphoneZoneConfigItem::Scene || playable))
            item->setAllowMaster(value);
        else if (chosen == speed && playable)
            item->setAllowAccel(value);
    }
    // The selection itself did not change, so the view sends nothing. Emitting the same items
    // again lets listeners read the new flags.
    emit ItemsSelected(selected);
}

// Reached by keys the list view has not taken itself. The base class is called after a delete too,
// and it leaves the event ignored, so it goes on to the parent.
void SmartphoneZoneConfigItemsListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        deleteActionTriggered();
    QWidget::keyPressEvent(event);
}
