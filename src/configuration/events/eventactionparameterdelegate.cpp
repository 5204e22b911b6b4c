/*
 * Paints and edits an action's parameter cell according to its type: display text and a page combo
 * for PANEL_PAGE, a check box and number for the value types, nothing for others. A left click on
 * the painted box toggles the flag; a left press also opens the editor if the cell is editable. An
 * editor loads in setEditorData() and goes back through setModelData(), when the view commits it
 * or when its toggled signal reaches commitEditorData(). Changes are pushed as commands on the
 * shared undo stack; without a stack they are dropped.
 */
#include "configuration/events/eventactionparameterdelegate.h"

#include "configuration/events/eventactionparameterwidget.h"
#include "configuration/events/eventactiontablemodel.h"
#include "editing/elementpropertycommands.h"
#include "model/undostack.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppagelistmodel.h"
#include "widgets/iconloader.h"
#include "widgets/nvlayoutitem.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QSpinBox>
#include <QUndoStack>

namespace {

const QSize kCheckBoxSize(16, 16);

} // namespace

EventActionParameterDelegate::EventActionParameterDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
    // This layout belongs to no widget and only computes where the box and the value go, so the
    // destructor has to delete it; the items go with it.
    m_layout = new QGridLayout;
    m_layout->setContentsMargins(10, 0, 10, 0);
    m_layout->setSpacing(4);
    m_checkBoxItem = new NvLayoutItem;
    m_checkBoxItem->setControlTypes(QSizePolicy::CheckBox);
    m_spinBoxItem = new NvLayoutItem;
    m_spinBoxItem->setControlTypes(QSizePolicy::SpinBox);
    m_layout->addItem(m_checkBoxItem, 0, 0);
    m_layout->addItem(m_spinBoxItem, 0, 1);
    m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Maximum), 1, 1);
}

EventActionParameterDelegate::~EventActionParameterDelegate() { delete m_layout; }

// Painting, click handling and editor creation share this test, so a type added here gets the
// check box and number in each of them; the edit dialog uses it too, except for masks.
bool EventActionParameterDelegate::isValueType(EventAction::ActionType type)
{
    switch (type) {
    case EventAction::SCENE_SET_V:
    case EventAction::MASK_SET_V:
    case EventAction::PROGRAM_SET_MASTER:
    case EventAction::MOVIE_SET_MASTER:
    case EventAction::ZONE_SET_MASTER:
    case EventAction::PROGRAM_SET_ACCEL:
    case EventAction::MOVIE_SET_ACCEL:
        return true;
    default:
        return false;
    }
}

EventAction::ActionType EventActionParameterDelegate::actionType(const QModelIndex& index) const
{
    bool ok = false;
    const uint type = index.data(EventActionTableModel::ActionTypeRole).toUInt(&ok);
    return ok ? EventAction::ActionType(type) : EventAction::ActionType(0);
}

QSharedPointer<EventAction> EventActionParameterDelegate::eventAction(const QModelIndex& index) const
{
    return index.data(EventActionTableModel::EventActionRole).value<QSharedPointer<EventAction>>();
}

// A null pixmap is not kept as final: the icon is asked for again at the next checked cell until
// one arrives.
QPixmap EventActionParameterDelegate::checkMark() const
{
    // The icons are loaded after start-up; take the picture once they are there.
    if (m_checkMark.isNull())
        m_checkMark = IconLoader::getInstance()->getIcon(QStringLiteral("input_check")).pixmap(QSize(14, 14));
    return m_checkMark;
}

void EventActionParameterDelegate::layoutCell(const QRect& cell, const QSize& valueSize, QRect* box,
                                              QRect* value) const
{
    m_spinBoxItem->setFixedSize(valueSize);
    m_checkBoxItem->setFixedSize(kCheckBoxSize);
    // The sizes just changed, so cached positions must be dropped; otherwise the same cell
    // rectangle could keep the layout from placing the items anew.
    m_layout->invalidate();
    m_layout->setGeometry(cell);
    if (box)
        *box = m_checkBoxItem->geometry();
    if (value)
        *value = m_spinBoxItem->geometry();
}

void EventActionParameterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const EventAction::ActionType type = actionType(index);
    if (type == EventAction::PANEL_PAGE) {
        painter->drawText(option.rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
        return;
    }
    if (!isValueType(type))
        return;

    // The painter is shared with the view's other cells, so pen and brush must be restored.
    painter->save();
    const int value = index.data(EventActionTableModel::ParameterValueRole).toInt();
    const bool checked = index.data(EventActionTableModel::ParameterCheckedRole).toBool();
    // Room for three digits whatever the value, so the box and number keep their places from row
    // to row.
    const QSize valueSize = painter->boundingRect(QRect(), Qt::AlignCenter, QStringLiteral("000")).size();
    QRect boxItem;
    QRect valueItem;
    layoutCell(option.rect, valueSize, &boxItem, &valueItem);

    // The dark skin's box and value, in the skin's tones, readable on the row.
    NvStyle* style = NvStyle::getInstance();
    const QColor row = (option.state & QStyle::State_Selected)
                           ? option.palette.color(QPalette::Highlight)
                           : WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
    const QColor fill = WidgetUtils::skinSurface(style->mainColor(1));
    QPen pen(WidgetUtils::readableOn(WidgetUtils::skinSurface(style->mainColor(0)), row, 3.0));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->setBrush(fill);
    QRect box(QPoint(0, 0), kCheckBoxSize);
    box.moveCenter(boxItem.center());
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so 15 by 15
    // covers the full 16 by 16 box.
    painter->drawRect(box.adjusted(0, 0, -1, -1));

    if (checked) {
        pen.setColor(WidgetUtils::readableOn(style->mainColor(4), row, 5.0));
        painter->setPen(pen);
        const QPixmap mark = WidgetUtils::readablePixmap(checkMark(), fill);
        // Pixmap sizes are in device pixels: 28 at a ratio of 2 takes 14 on the cell.
        QRect markRect(QPoint(0, 0), mark.size() / mark.devicePixelRatio());
        markRect.moveCenter(box.center());
        painter->drawPixmap(markRect, mark);
        painter->drawText(valueItem, Qt::AlignCenter, QString::number(value));
    }
    painter->restore();
}

bool EventActionParameterDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                               const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonPress
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
    const QRect cell = view ? view->visualRect(index) : option.rect;
    // The clickable square is worked out directly, not from the layout: in a cell 35 high it
    // starts 11 right and (35 - 15) / 2 = 10 down, and is 15 on a side.
    const QRect hit(cell.left() + 11, cell.top() + (cell.height() - 15) / 2, 15, 15);
    const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
    if (hit.contains(pos) && isValueType(actionType(index))) {
        const bool checked = index.data(EventActionTableModel::ParameterCheckedRole).toBool();
        // push() runs the command at once, so the toggle is done before the editor opens below and
        // reads the index.
        if (QUndoStack* stack = UndoStack::getUndoStack())
            stack->push(new SetEventActionParameterEnabledCommand(eventAction(index), !checked));
    }
    if (view && (index.flags() & Qt::ItemIsEditable))
        view->edit(index);
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* EventActionParameterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                    const QModelIndex& index) const
{
    const EventAction::ActionType type = actionType(index);
    if (type == EventAction::PANEL_PAGE) {
        auto* combo = new QComboBox(parent);
        const QSharedPointer<EventAction> action = eventAction(index);
        // Without a configuration the combo stays empty, and setModelData() then changes nothing.
        if (const QSharedPointer<TpConfig> config = action ? action->getTpConfig() : QSharedPointer<TpConfig>())
            combo->setModel(config->pageListModel());
        return combo;
    }
    if (!isValueType(type))
        return nullptr;
    auto* editor = new EventActionParameterWidget(parent);
    // A toggle is committed as soon as the editor signals it, without waiting for the editor to
    // close.
    connect(editor, &EventActionParameterWidget::toggled, this, &EventActionParameterDelegate::commitEditorData);
    return editor;
}

void EventActionParameterDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    // Deletion waits for the event loop, so a signal the editor is still emitting can finish
    // first.
    editor->deleteLater();
}

void EventActionParameterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QSharedPointer<EventAction> action = eventAction(index);
        const QSharedPointer<TpConfig> config = action ? action->getTpConfig() : QSharedPointer<TpConfig>();
        if (config)
            combo->setCurrentIndex(config->indexOfPage(action->getPage()));
        return;
    }
    auto* widget = qobject_cast<EventActionParameterWidget*>(editor);
    if (!widget)
        return;
    QSpinBox* spin = widget->spinBox();
    spin->setRange(0, 255);
    const QVariant rangeData = index.data(EventActionTableModel::ParameterRangeRole);
    const QPair<int, int> range =
        rangeData.canConvert<QPair<int, int>>() ? rangeData.value<QPair<int, int>>() : qMakePair(0, 0);
    // The range goes before the value because setValue() clamps to it. If the index gives no
    // range, (0, 0) holds the value at 0.
    spin->setRange(range.first, range.second);
    spin->setValue(index.data(EventActionTableModel::ParameterValueRole).toInt());
    const bool checked = index.data(EventActionTableModel::ParameterCheckedRole).toBool();
    {
        // The box is loaded quietly; the toggle below commits the loaded state once.
        const QSignalBlocker blocker(widget->checkBox());
        widget->checkBox()->setChecked(checked);
    }
    spin->setVisible(checked);
    // commitEditorData() answers this and the view calls setModelData(), which pushes nothing as
    // long as the loaded value and flag equal the action's.
    emit widget->toggled(checked);
}

void EventActionParameterDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const QSharedPointer<EventAction> action = eventAction(index);
    QUndoStack* stack = UndoStack::getUndoStack();
    if (!action || !stack)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (!action->getTpConfig())
            return;
        const auto page = combo->currentData(TpPageListModel::PageSharedRole).value<QSharedPointer<TpPage>>();
        // Choosing the current page again leaves no undo step.
        if (page != action->getPage())
            stack->push(new SetEventActionTouchPanelPage(action, page));
        return;
    }
    auto* widget = qobject_cast<EventActionParameterWidget*>(editor);
    if (!widget)
        return;
    // The changes are collected first so that an unchanged editor leaves no empty macro on the
    // stack. Going from 100 and off to 120 and on gives two commands that one undo takes back.
    QList<QUndoCommand*> commands;
    const int value = widget->spinBox()->value();
    const bool enabled = widget->checkBox()->isChecked();
    if (value != action->parameter())
        commands.append(new SetEventActionParameterCommand(action, value));
    if (enabled != action->parameterEnabled())
        commands.append(new SetEventActionParameterEnabledCommand(action, enabled));
    if (commands.isEmpty())
        return;
    stack->beginMacro(tr("Set event action parameters"));
    for (QUndoCommand* command : commands)
        stack->push(command);
    stack->endMacro();
}

void EventActionParameterDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                        const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

// sender() names the editor that emitted toggled, so this slot works through a signal connection;
// a plain call outside a signal finds no sender and does nothing.
void EventActionParameterDelegate::commitEditorData()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
        emit commitData(editor);
}
