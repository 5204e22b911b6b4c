/*
 * Runs the editing surface of a touch panel page, recording the additions, moves and removals it
 * performs itself as undo commands. Pasted, new or duplicated widgets can first live on the
 * virtual page, where startPlacing() puts them at the cursor and switches the item state;
 * moveWidgetsFromVirtualPage() then hands them to the current page, or cancelPlacing() discards
 * them. The current page and configuration come from the config proxy, so without a proxy both are
 * null.
 */
#include "touchpanel/workspace/tpworkspace.h"

#include "editing/pointermimedata.h"
#include "model/undostack.h"
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "model/touchpanel/addtpwidgetcommand.h"
#include "model/touchpanel/addtpwidgetscommand.h"
#include "model/touchpanel/movetpwidgetscommand.h"
#include "model/touchpanel/removetpwidgetscommand.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tpwidget.h"

#include <QCursor>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QtMath>

const QString TpWorkspace::widgetMimeFormat = QStringLiteral("TpWidget");

TpWorkspace::TpWorkspace(QQuickItem* parent)
    : QQuickItem(parent)
    , m_virtualPage(new TpPage(this))
{
    // Without this flag the item gets none of the drag events handled below.
    setFlag(ItemAcceptsDrops, true);
    setAcceptHoverEvents(true);
}

TpConfig* TpWorkspace::currentConfig() const { return m_configProxy ? m_configProxy->currentConfigPtr() : nullptr; }

TpPage* TpWorkspace::currentPage() const { return m_configProxy ? m_configProxy->currentPage() : nullptr; }

QSharedPointer<TpPage> TpWorkspace::currentPageSharedPtr() const
{
    return m_configProxy ? m_configProxy->currentPageSharedPtr() : QSharedPointer<TpPage>();
}

// Wraps a page operation that moves selected widgets into one undo step. The positions are read
// before the operation and in the order of the widget list, so entry i of both lists belongs to
// the same widget. Taking the list once also keeps that pairing if the operation alters the
// selection.
void TpWorkspace::moveSelectionWithUndo(const QSharedPointer<TpPage>& page, const std::function<void(TpPage*)>& operation)
{
    if (!page)
        return;
    const QList<QSharedPointer<TpWidget>> widgets = page->selectedWidgets();
    QList<QPointF> before;
    before.reserve(widgets.size());
    for (const QSharedPointer<TpWidget>& widget : widgets)
        before.append(widget->position());
    operation(page.data());
    UndoStack::getUndoStack()->push(new MoveTpWidgetsCommand(page, widgets, before));
}

void TpWorkspace::setConfigProxy(TpConfigFilterProxyModel* configProxy)
{
    if (m_configProxy == configProxy)
        return;
    m_configProxy = configProxy;
    emit configProxyChanged();
}

void TpWorkspace::setGridTargetItem(QQuickItem* gridTargetItem)
{
    if (m_gridTargetItem == gridTargetItem)
        return;
    m_gridTargetItem = gridTargetItem;
    emit gridTargetItemChanged();
}

void TpWorkspace::setVirtualPage(TpPage* virtualPage)
{
    if (m_virtualPage == virtualPage)
        return;
    m_virtualPage = virtualPage;
    emit virtualPageChanged(m_virtualPage);
}

void TpWorkspace::setShowGrid(bool showGrid)
{
    if (m_showGrid == showGrid)
        return;
    m_showGrid = showGrid;
    emit showGridChanged(m_showGrid);
}

void TpWorkspace::setSnapToGrid(bool snapToGrid)
{
    if (m_snapToGrid == snapToGrid)
        return;
    m_snapToGrid = snapToGrid;
    emit snapToGridChanged(m_snapToGrid);
}

// A spacing below one pixel would make the grid and snapping divide by zero.
void TpWorkspace::setHorizotnalGridSpacing(int spacing)
{
    if (spacing < 1 || m_horizontalGridSpacing == spacing)
        return;
    m_horizontalGridSpacing = spacing;
    emit horizotnalGridSpacingChanged(m_horizontalGridSpacing);
}

void TpWorkspace::setVerticalGridSpacing(int spacing)
{
    if (spacing < 1 || m_verticalGridSpacing == spacing)
        return;
    m_verticalGridSpacing = spacing;
    emit verticalGridSpacingChanged(m_verticalGridSpacing);
}

void TpWorkspace::setGridLineStyle(Qt::PenStyle gridLineStyle)
{
    if (m_gridLineStyle == gridLineStyle)
        return;
    m_gridLineStyle = gridLineStyle;
    emit gridLineStyleChanged(m_gridLineStyle);
}

void TpWorkspace::setGridColor(QColor gridColor)
{
    if (m_gridColor == gridColor)
        return;
    m_gridColor = gridColor;
    emit gridColorChanged(m_gridColor);
}

void TpWorkspace::setMode(WorkspaceMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit modeChanged(m_mode);
}

void TpWorkspace::copySelectedWidgets()
{
    if (TpPage* page = currentPage())
        page->copySelectedWidgetsToClipboard();
}

void TpWorkspace::pasteFromClipboard()
{
    if (TpPage* page = currentPage())
        page->pasteWidgetsFromClipboard();
}

// Common last step of the interactive paste, add and duplicate. The widgets must be on the virtual
// page already; an empty page ends it, since the calls below refer to row 0, and the state then
// stays as it was. The state is switched last, when the widgets have been given their start
// position.
void TpWorkspace::startPlacing(const QString& state)
{
    if (m_virtualPage->rowCount() == 0)
        return;
    m_virtualPage->selectAllWidgets();
    m_virtualPage->setRelativePositions(0);
    // The cursor is given in screen coordinates, while widget positions are relative to the grid
    // item, so the point is mapped when that item is set.
    QPointF point = QPointF(QCursor::pos());
    if (m_gridTargetItem)
        point = m_gridTargetItem->mapFromGlobal(point);
    m_virtualPage->setWidgetXGroup(0, point.x());
    m_virtualPage->setWidgetYGroup(0, point.y());
    setState(state);
}

void TpWorkspace::interactivePasteFromClipboard()
{
    m_virtualPage->clearRelativePositions();
    m_virtualPage->pasteWidgetsFromClipboard();
    startPlacing(QStringLiteral("pastingWidget"));
}

void TpWorkspace::interactiveAddWidget(QSharedPointer<TpWidget> widget)
{
    m_virtualPage->clearRelativePositions();
    if (widget)
        m_virtualPage->addWidget(widget);
    startPlacing(QStringLiteral("addingWidget"));
}

// Takes clones straight from the selection instead of going through the clipboard. With no page or
// no clones it returns before new widgets are set and before the state changes.
void TpWorkspace::interactiveDuplicateWidgets()
{
    m_virtualPage->clearRelativePositions();
    TpPage* page = currentPage();
    if (!page)
        return;
    const QList<QSharedPointer<TpWidget>> clones = page->cloneSelectedWidgets(true);
    if (clones.isEmpty())
        return;
    m_virtualPage->setWidgets(clones);
    startPlacing(QStringLiteral("pastingWidget"));
}

// Ends a placement by passing the same widget objects, not copies, to the command for the current
// page. The list is taken before clear() and shares ownership, so the widgets outlive their stay
// on the virtual page. That page is emptied even when there is no current page, so nothing is left
// over for the next placement.
void TpWorkspace::moveWidgetsFromVirtualPage()
{
    const QList<QSharedPointer<TpWidget>> widgets = m_virtualPage->widgets();
    const QSharedPointer<TpPage> page = currentPageSharedPtr();
    if (page && !widgets.isEmpty())
        UndoStack::getUndoStack()->push(new AddTpWidgetsCommand(page, widgets));
    m_virtualPage->clear();
}

void TpWorkspace::cancelPlacing()
{
    m_virtualPage->clear();
    setState(QString());
}

void TpWorkspace::removeSelectedWidgetsCmd(QSharedPointer<TpPage> page)
{
    if (!page)
        return;
    UndoStack::getUndoStack()->push(new RemoveTpWidgetsCommand(page, page->selectedWidgets()));
}

void TpWorkspace::moveSelectedCmd(const QSharedPointer<TpPage>& page, void (TpPage::*move)())
{
    moveSelectionWithUndo(page, [move](TpPage* target) { (target->*move)(); });
}

void TpWorkspace::moveUpSelectedWidgetsCmd(QSharedPointer<TpPage> page) { moveSelectedCmd(page, &TpPage::moveUpSelectedWidgets); }

void TpWorkspace::moveDownSelectedWidgetsCmd(QSharedPointer<TpPage> page)
{
    moveSelectedCmd(page, &TpPage::moveDownSelectedWidgets);
}

void TpWorkspace::moveLeftSelectedWidgetsCmd(QSharedPointer<TpPage> page)
{
    moveSelectedCmd(page, &TpPage::moveLeftSelectedWidgets);
}

void TpWorkspace::moveRightSelectedWidgetsCmd(QSharedPointer<TpPage> page)
{
    moveSelectedCmd(page, &TpPage::moveRightSelectedWidgets);
}

void TpWorkspace::editWidget()
{
    if (m_mode != EditMode)
        return;
    const QSharedPointer<TpPage> page = currentPageSharedPtr();
    if (!page || page->selectedWidgetCount() == 0)
        return;
    // With several widgets selected, the last one in the page's list is edited. constLast()
    // requires a non-empty list, which the count test above ensures.
    TouchpanelEditWidgetDialog::editWidget(currentConfig(), page, page->selectedWidgets().constLast());
}

void TpWorkspace::addNewWidget(QPointF position, QSharedPointer<TpPage> page)
{
    TouchpanelAddWidgetDialog dialog(currentConfig());
    // Fractions are dropped toward zero: 12.9 becomes 12 and -3.7 becomes -3.
    dialog.setTargetPosition(static_cast<int>(std::trunc(position.x())), static_cast<int>(std::trunc(position.y())));
    if (dialog.exec() != QDialog::Accepted || !page)
        return;
    if (const QSharedPointer<TpWidget> widget = dialog.createWidget())
        UndoStack::getUndoStack()->push(new AddTpWidgetCommand(page, widget));
}

// The menu has no parent, so the caller must delete it, as openContextMenu() does. The actions
// capture the page pointer by value: they act on the page the menu was opened for, even if the
// current page changes, and keep it alive as long as the menu exists.
QMenu* TpWorkspace::createContextMenu(QPointF localPos, QSharedPointer<TpPage> page)
{
    auto* menu = new QMenu;
    connect(menu->addAction(tr("Add widget")), &QAction::triggered, this, [this, localPos, page] { addNewWidget(localPos, page); });
    QAction* remove = menu->addAction(tr("Remove selected widgets"));
    remove->setEnabled(page && page->selectedWidgetCount() > 0);
    connect(remove, &QAction::triggered, this, [this, page] { removeSelectedWidgetsCmd(page); });

    // Aligning and distributing are recorded as one undo step each, as from the panel.
    using Operation = void (*)(TpPage*);
    // The submenu is the connection's context, so the connections end with the menu. The lambdas
    // passed as operations must capture nothing, or they would not convert to a plain function
    // pointer.
    const auto addEntry = [page](QMenu* submenu, const QString& text, Operation operation) {
        QObject::connect(submenu->addAction(text), &QAction::triggered, submenu,
                         [page, operation] { moveSelectionWithUndo(page, operation); });
    };
    QMenu* alignment = menu->addMenu(QStringLiteral("Alignment"));
    addEntry(alignment, tr("Align left"), [](TpPage* p) { p->alignLeft(); });
    addEntry(alignment, tr("Align horizontal center"), [](TpPage* p) { p->alignHorizontalCenter(); });
    addEntry(alignment, tr("Align right"), [](TpPage* p) { p->alignRight(); });
    addEntry(alignment, tr("Align top"), [](TpPage* p) { p->alignTop(); });
    addEntry(alignment, tr("Align vertical center"), [](TpPage* p) { p->alignVerticalCenter(); });
    addEntry(alignment, tr("Align bottom"), [](TpPage* p) { p->alignBottom(); });
    QMenu* distribute = menu->addMenu(tr("Distribute"));
    addEntry(distribute, tr("Horizontal center"), [](TpPage* p) { p->distributeHorizontalCenter(); });
    addEntry(distribute, tr("Vertical center"), [](TpPage* p) { p->distributeVertivalCenter(); });
    return menu;
}

void TpWorkspace::openContextMenu(QPointF globalPos, QPointF localPos, QSharedPointer<TpPage> page)
{
    QMenu* menu = createContextMenu(localPos, page);
    // exec() blocks until the menu closes, so the chosen action has run before the menu is
    // deleted.
    menu->exec(globalPos.toPoint());
    delete menu;
}

bool TpWorkspace::dropLibraryWidget(const QMimeData* data, QPointF pagePoint)
{
    // Only the library's own drag object in this process carries a pointer we may follow.
    auto* source = static_cast<TpWidget*>(PointerMimeData::pointerFrom(data, widgetMimeFormat));
    if (!source)
        return false;
    const QSharedPointer<TpPage> page = currentPageSharedPtr();
    if (!page)
        return false;
    // The dragged widget itself is not placed; the page gets a clone, which the shared pointer
    // owns from here on. The action is copied in a separate step, and the position is cut to whole
    // pixels.
    QSharedPointer<TpWidget> clone(source->clone(true));
    clone->copyAction(source);
    clone->setX(int(pagePoint.x()));
    clone->setY(int(pagePoint.y()));
    UndoStack::getUndoStack()->push(new AddTpWidgetCommand(page, clone));
    return true;
}

// Every drag is accepted here, because an item that refuses the enter event would not receive the
// drop. What the data holds is examined only in dropEvent().
void TpWorkspace::dragEnterEvent(QDragEnterEvent* event) { event->accept(); }

void TpWorkspace::dragMoveEvent(QDragMoveEvent* event) { event->accept(); }

void TpWorkspace::dragLeaveEvent(QDragLeaveEvent* event) { event->accept(); }

void TpWorkspace::dropEvent(QDropEvent* event)
{
    // Sent for each drop before the data is examined, so listeners also hear of drops that are
    // then ignored.
    emit dropped();
    QPointF point = event->posF();
    if (m_gridTargetItem)
        point = mapToItem(m_gridTargetItem, point);
    if (dropLibraryWidget(event->mimeData(), point))
        event->accept();
    else
        event->ignore();
}
