/*
 * Keeps a table fixed at the size that the delegate's cell hint and the model's row and column
 * counts give, and turns mouse events into signals carrying the cell under the pointer. A new
 * model, a new delegate or a changed count leads back to recalcSize(). A press stores a monotonic
 * time, and the release measures against it to tell a click from a long hold. The base class
 * handles each event before the left-button signals go out, so receivers meet a view that has
 * already processed it.
 */
#include "widgets/customtableview.h"

#include "core/clock.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {
enum class CustomTableModifier { None, Ctrl, Shift, Other };

// Compares the whole set of modifiers, not single bits: Ctrl with Shift is Other, which sends
// neither a press nor a click signal.
CustomTableModifier customTableModifier(Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier)
        return CustomTableModifier::None;
    if (modifiers == Qt::ControlModifier)
        return CustomTableModifier::Ctrl;
    if (modifiers == Qt::ShiftModifier)
        return CustomTableModifier::Shift;
    return CustomTableModifier::Other;
}
} // namespace

CustomTableView::CustomTableView(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resizeColumnsToContents();
    resizeRowsToContents();
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setContextMenuPolicy(Qt::CustomContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void CustomTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &CustomTableView::dimensionsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CustomTableView::dimensionsChanged);
        connect(model, &QAbstractItemModel::columnsInserted, this, &CustomTableView::dimensionsChanged);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &CustomTableView::dimensionsChanged);
    }
    // Runs for a null model too, which hides the view.
    recalcSize();
}

void CustomTableView::setItemDelegate(QAbstractItemDelegate* delegate)
{
    // The base method is not virtual, so a call through a base pointer would set the delegate
    // without the recalculation below.
    QTableView::setItemDelegate(delegate);
    recalcSize();
}

void CustomTableView::recalcSize()
{
    QAbstractItemModel* m = model();
    const int rows = m ? m->rowCount() : 0;
    const int columns = m ? m->columnCount() : 0;
    if (rows <= 0 || columns <= 0) {
        // An empty table is hidden and shrunk to nothing, so that it takes no room in its owner's
        // layout.
        hide();
        setMinimumSize(0, 0);
        setMaximumSize(0, 0);
        updateGeometry();
        return;
    }
    QSize cell;
    if (QAbstractItemDelegate* delegate = itemDelegate())
        cell = delegate->sizeHint(QStyleOptionViewItem(), QModelIndex());
    const int frame = frameWidth();
    // With no frame, three columns of 55 pixels give a width of 3 * 55 + 0 + 1 = 166.
    const QSize size(cell.width() * columns + 2 * frame + 1, cell.height() * rows + 2 * frame + 1);
    // Undoes the hide() of the empty case once there are cells again.
    show();
    setMinimumSize(size);
    setMaximumSize(size);
    updateGeometry();
}

void CustomTableView::dimensionsChanged(const QModelIndex&, int, int) { recalcSize(); }

void CustomTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit requestScrolling();
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // Outside the cells this index is invalid, and the signal still goes out with it.
        const QModelIndex index = indexAt(event->pos());
        switch (customTableModifier(event->modifiers())) {
        case CustomTableModifier::None:
            emit Pressed(index);
            break;
        case CustomTableModifier::Ctrl:
            emit CtrlPressed(index);
            break;
        case CustomTableModifier::Shift:
            emit ShiftPressed(index);
            break;
        case CustomTableModifier::Other:
            break;
        }
    }
    // Stored for whichever button was pressed, after the press signals.
    m_hasPressTime = true;
    m_pressTimeMs = Clock::instance()->monotonicMs();
}

void CustomTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // Requires the left button alone; a drag with a second button held reports nothing. Moves
    // within one cell are reported once.
    if (index != m_lastMoveIndex && event->buttons() == Qt::LeftButton)
        emit mousePressedEntered(index);
    m_lastMoveIndex = index;
}

void CustomTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // A release without an earlier press counts as quick. After 749 ms it is still a click, after
    // 750 ms no longer.
    const bool quick = !m_hasPressTime || Clock::instance()->monotonicMs() - m_pressTimeMs < clickIntervalMs;
    if (quick && event->button() == Qt::LeftButton) {
        switch (customTableModifier(event->modifiers())) {
        case CustomTableModifier::None:
            emit Clicked(index);
            break;
        case CustomTableModifier::Ctrl:
            emit CtrlClicked(index);
            break;
        case CustomTableModifier::Shift:
            emit ShiftClicked(index);
            break;
        case CustomTableModifier::Other:
            break;
        }
    }
    // Sent for any button and however long the hold was, after the click signal if there is one.
    emit released(index);
}
