/*
 * Keeps one item for each entity in source order, and shows in the widget only those whose name
 * passes the filter. m_itemOrder holds all items, shown or hidden, and m_itemMap leads from an
 * item to its entity; the two must change together. An item's listWidget() tells whether it is
 * shown, which also decides who frees it. Adding, renaming and filter changes all end in
 * showFilteredEntities, which brings the widget into line with m_itemOrder. Opening an entity is
 * only announced by a signal; the active and edited entities are set from outside and merely
 * colour the rows.
 */
#include "lists/namedentitylistwidget.h"

#include "core/preferences.h"
#include "lists/namedentityitemdelegate.h"
#include "lists/steppedselection.h"
#include "model/namedentity.h"
#include "model/projectconfigelementfiltermodel.h"

#include <QKeyEvent>

NamedEntityListWidget::NamedEntityListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &NamedEntityListWidget::slotItemDoubleClicked);
    setDragEnabled(true);
    // Made without a parent; the list frees it.
    setItemDelegate(new NamedEntityItemDelegate);
    connect(Preferences::getInstance(), &Preferences::namedEntityFilterChanged, this,
            &NamedEntityListWidget::showFilteredEntities);
}

NamedEntityListWidget::~NamedEntityListWidget()
{
    // The view does not own its delegate, so it is detached first and then deleted, leaving the
    // view no dangling pointer.
    QAbstractItemDelegate* delegate = itemDelegate();
    setItemDelegate(nullptr);
    delete delegate;
    // Rows hidden by the filter belong to no view: they are freed here.
    for (QListWidgetItem* item : qAsConst(m_itemOrder)) {
        // Shown rows are left to QListWidget, which deletes the items it still holds. This must
        // run here, while the base widget exists and listWidget() can still be asked.
        if (!item->listWidget())
            delete item;
    }
}

bool NamedEntityListWidget::checkFilter(QSharedPointer<NamedEntity> entity, QString filter)
{
    // A null entity fails the filter, so its row keeps its place in the source order but stays
    // hidden.
    return entity && ProjectConfigElementFilterModel::nameMatches(entity->getName(), filter);
}

bool NamedEntityListWidget::checkFilter(QSharedPointer<NamedEntity> entity)
{
    return checkFilter(entity, m_nameFilter);
}

void NamedEntityListWidget::setNameFilter(QString filter)
{
    m_nameFilter = filter;
    showFilteredEntities();
}

void NamedEntityListWidget::namedEntityAdded(int index, QSharedPointer<NamedEntity> entity)
{
    auto* item = new QListWidgetItem;
    if (entity) {
        item->setData(Qt::DisplayRole, entity->getName());
        item->setData(Qt::ToolTipRole, entity->getDescription());
    }
    m_itemMap.insert(item, entity);
    // The index is a place in the source order, not a widget row, and is clamped: with three
    // items, -1 inserts at 0 and 9 at 3. Both containers must hold the item before
    // showFilteredEntities walks them, since that call is what puts it in the widget.
    m_itemOrder.insert(qBound(0, index, m_itemOrder.size()), item);
    showFilteredEntities();
    if (entity) {
        connect(entity.data(), &NamedEntity::nameChanged, this, &NamedEntityListWidget::nameChanged);
        connect(entity.data(), &NamedEntity::descriptionChanged, this, &NamedEntityListWidget::descriptionChanged);
    }
}

void NamedEntityListWidget::namedEntityRemoved(int index)
{
    // A position outside the list names nothing.
    if (index < 0 || index >= m_itemOrder.size())
        return;
    QListWidgetItem* item = m_itemOrder.takeAt(index);
    const QSharedPointer<NamedEntity> entity = m_itemMap.take(item);
    if (entity)
        disconnect(entity.data(), nullptr, this, nullptr);
    // A hidden item has no widget row to take. Either way it has left both containers by now and
    // is deleted just below.
    if (item->listWidget())
        takeItem(row(item));
    delete item;
    const bool open = entity && ((m_activeEntity && m_activeEntity == entity) || m_editedEntities.contains(entity));
    // The null entity tells receivers that the open one is gone, so they must accept an empty
    // pointer.
    if (open)
        emit entityDoubleClicked(QSharedPointer<NamedEntity>());
    emit filterResultChanged();
}

// Adjusts the widget row by row instead of refilling it, so rows that go on matching keep their
// selection.
void NamedEntityListWidget::showFilteredEntities()
{
    for (int i = 0; i < m_itemOrder.size(); ++i) {
        QListWidgetItem* item = m_itemOrder.at(i);
        const bool shown = item->listWidget() == this;
        if (!checkFilter(m_itemMap.value(item))) {
            // takeItem hands the item back without deleting it. It stays in m_itemOrder with its
            // text, font and colour, ready to be inserted again.
            if (shown)
                takeItem(row(item));
            continue;
        }
        if (shown)
            continue;
        // In front of the first shown row that comes later in the source.
        int target = count();
        // With source order A, B, C, D and rows A and D shown, letting C in (i = 2) passes A (0)
        // and stops at D (3), so C goes to row 1. If no later item is shown, the row goes to the
        // end.
        for (int r = 0; r < count(); ++r) {
            if (m_itemOrder.indexOf(QListWidget::item(r)) > i) {
                target = r;
                break;
            }
        }
        insertItem(target, item);
    }
    // Sent even when no row changed, so a new filter text always gets an answer.
    emit filterResultChanged();
}

void NamedEntityListWidget::setActiveEntity(QSharedPointer<NamedEntity> entity)
{
    if (m_activeEntity == entity)
        return;
    m_activeEntity = entity;
    colorItems();
}

void NamedEntityListWidget::setEditedEntities(QList<QSharedPointer<NamedEntity>> entities)
{
    m_editedEntities = entities;
    colorItems();
}

void NamedEntityListWidget::clearActiveEntities()
{
    if (!m_activeEntity && m_editedEntities.isEmpty())
        return;
    m_activeEntity.clear();
    m_editedEntities.clear();
    colorItems();
}

void NamedEntityListWidget::colorItems()
{
    // Walks hidden items too, so a row already has the right colour when the filter brings it
    // back. Only the weight of the font changes, and an entity that is both active and edited gets
    // the active look.
    for (QListWidgetItem* item : qAsConst(m_itemOrder)) {
        const QSharedPointer<NamedEntity> entity = m_itemMap.value(item);
        const QVariant fontData = item->data(Qt::FontRole);
        QFont font = fontData.userType() == QMetaType::QFont ? qvariant_cast<QFont>(fontData) : QFont();
        QBrush brush;
        if (entity && m_activeEntity == entity) {
            font.setWeight(QFont::Bold);
            brush = QBrush(QColor(65, 169, 76));
        } else if (entity && m_editedEntities.contains(entity)) {
            font.setWeight(QFont::Bold);
            brush = QBrush(QColor(78, 148, 235));
        } else {
            // An invalid colour: the delegate paints the palette's text colour.
            font.setWeight(QFont::Normal);
            brush = QBrush(QColor());
        }
        item->setData(Qt::FontRole, font);
        item->setData(Qt::ForegroundRole, brush);
    }
}

QList<QSharedPointer<NamedEntity>> NamedEntityListWidget::getSelectedEntities() const
{
    QList<QSharedPointer<NamedEntity>> result;
    for (QListWidgetItem* item : selectedItems())
        result.append(m_itemMap.value(item));
    return result;
}

// Leaves out the active and the edited entities. anyOpened may be null; otherwise it reports
// whether something was left out: three selected with one active gives two entities and true.
QList<QSharedPointer<NamedEntity>> NamedEntityListWidget::getSelectedNotOpenedEntities(bool* anyOpened) const
{
    QList<QSharedPointer<NamedEntity>> result = getSelectedEntities();
    const int before = result.size();
    if (m_activeEntity)
        result.removeAll(m_activeEntity);
    for (const QSharedPointer<NamedEntity>& edited : m_editedEntities)
        result.removeAll(edited);
    if (anyOpened)
        *anyOpened = result.size() != before;
    return result;
}

// Searches the map by address, because sender() gives a plain QObject while the map is keyed by
// item. Returns null when no row has that entity.
QListWidgetItem* NamedEntityListWidget::getItemFromPointer(QObject* object) const
{
    for (auto it = m_itemMap.cbegin(); it != m_itemMap.cend(); ++it) {
        if (it.value() && it.value().data() == object)
            return it.key();
    }
    return nullptr;
}

void NamedEntityListWidget::nameChanged(QString name)
{
    if (QListWidgetItem* item = getItemFromPointer(sender()))
        item->setData(Qt::DisplayRole, name);
    // A new name can start or stop matching the filter, so the rows are checked again. A
    // description plays no part in the filter and needs no such step.
    showFilteredEntities();
}

void NamedEntityListWidget::descriptionChanged(QString description)
{
    if (QListWidgetItem* item = getItemFromPointer(sender()))
        item->setData(Qt::ToolTipRole, description);
}

void NamedEntityListWidget::slotItemDoubleClicked(QListWidgetItem* item)
{
    emit entityDoubleClicked(m_itemMap.value(item));
}

void NamedEntityListWidget::activateEntity()
{
    const QList<QSharedPointer<NamedEntity>> selected = getSelectedEntities();
    if (!selected.isEmpty())
        emit entityDoubleClicked(selected.first());
}

void NamedEntityListWidget::invertSelection()
{
    SteppedSelection::invert(selectionModel());
}

void NamedEntityListWidget::selectDeselectAll()
{
    // Compares with the shown rows only, so rows hidden by the filter do not keep the list from
    // counting as fully selected.
    if (count() > 0 && selectedItems().size() == count())
        clearSelection();
    else
        selectAll();
}

void NamedEntityListWidget::selectEveryNElement(uint32_t interval, QItemSelectionModel::SelectionFlag op)
{
    // Counting starts at the current row, or at the top when there is none. The interval is capped
    // before the cast, so 4000000000 becomes INT_MAX rather than a negative step. Any flag other
    // than Select is treated as Deselect.
    const int start = currentItem() ? currentRow() : 0;
    SteppedSelection::apply(selectionModel(), start, count(), int(qMin(interval, uint32_t(INT_MAX))),
                            op == QItemSelectionModel::Select ? QItemSelectionModel::Select
                                                              : QItemSelectionModel::Deselect);
}

void NamedEntityListWidget::selectEveryNElement(uint32_t interval, int first, int last,
                                                SelectionDialog::SelectionMode command)
{
    SteppedSelection::apply(selectionModel(), first, last, int(qMin(interval, uint32_t(INT_MAX))),
                            SteppedSelection::commandOfMode(command));
}

void NamedEntityListWidget::openSelectionDialog()
{
    SteppedSelection::Question question;
    question.label = tr("element");
    question.title = tr("Select");
    SteppedSelection::ask(selectionModel(), count(), question);
}

void NamedEntityListWidget::keyPressEvent(QKeyEvent* event)
{
    // With Shift held, a US layout reports the symbol on the digit key, so Ctrl+Shift+2 arrives as
    // the at sign. The position plus 2 is the interval: the at sign at 0 gives 2, the left
    // parenthesis at 7 gives 9.
    static const int shiftedDigits[] = {Qt::Key_At,          Qt::Key_NumberSign, Qt::Key_Dollar,   Qt::Key_Percent,
                                        Qt::Key_AsciiCircum, Qt::Key_Ampersand,  Qt::Key_Asterisk, Qt::Key_ParenLeft};
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    // The comparison is exact, so keypad digits, which carry the keypad modifier as well, do not
    // match.
    if (modifiers == Qt::ControlModifier) {
        if (key == Qt::Key_A) {
            selectDeselectAll();
            event->accept();
            return;
        }
        if (key == Qt::Key_I) {
            invertSelection();
            event->accept();
            return;
        }
        if (key == Qt::Key_1) {
            openSelectionDialog();
            event->accept();
            return;
        }
        if (key >= Qt::Key_2 && key <= Qt::Key_9) {
            selectEveryNElement(uint32_t(key - Qt::Key_0), QItemSelectionModel::Select);
            event->accept();
            return;
        }
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        for (int n = 0; n < 8; ++n) {
            if (key == shiftedDigits[n]) {
                selectEveryNElement(uint32_t(n + 2), QItemSelectionModel::Deselect);
                event->accept();
                return;
            }
        }
    }
    // Without a selection the key goes on to the base class. Modifiers are not checked, which lets
    // the keypad's Enter work too.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !selectedItems().isEmpty()) {
        emit editRequested();
        event->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}
