/*
 * Turns gestures on a page's widgets into undo commands. mousePressed() and setEditedWidgetRect()
 * record the state before a move or a resize, and mouseReleased() and geometryEditEnd() push a
 * command that carries this old state; setEdge() changes the widget live in between. The page is
 * held twice, as a raw pointer for setEdge() and as a shared pointer for moves and the menu, and
 * each has its own setter. Menu entries capture page and widget, so they act on those present when
 * the menu was built.
 */
#include "touchpanel/workspace/selectedwidgetframe.h"

#include "core/userprompts.h"
#include "model/undostack.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "model/touchpanel/addtpwidgetscommand.h"
#include "model/touchpanel/movetpwidgetscommand.h"
#include "model/touchpanel/removetpwidgetscommand.h"
#include "model/touchpanel/settpwidgetrectcommand.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "editing/touchpanelcommands.h"

#include <QMenu>
#include <QUndoStack>

#include <cfloat>

SelectedWidgetFrame::SelectedWidgetFrame(QQuickItem* parent)
    : QQuickItem(parent)
{
}

// About 3.4e38. As the largest float it stays finite when a value is narrowed from double to
// float, which the largest double would not.
double SelectedWidgetFrame::maxFloat() const { return double(FLT_MAX); }

void SelectedWidgetFrame::setConfig(QSharedPointer<TpConfig> config)
{
    if (m_config == config)
        return;
    m_config = config;
    emit configChanged(m_config);
}

void SelectedWidgetFrame::setPage(TpPage* page)
{
    if (m_page == page)
        return;
    // The raw pointer is not owned and does not clear itself, so whoever sets it must replace it
    // before the page is deleted.
    m_page = page;
    emit pageChanged(m_page);
}

void SelectedWidgetFrame::setPageSharedPtr(QSharedPointer<TpPage> page)
{
    if (m_pageShared.data() == page.data())
        return;
    m_pageShared = page;
    emit pageSharedPtrChanged(m_pageShared);
}

void SelectedWidgetFrame::mousePressed()
{
    if (!m_pageShared)
        return;
    // Drops the entries of the previous drag, which would otherwise be recorded again with their
    // old positions.
    m_pressPositions.clear();
    for (const QSharedPointer<TpWidget>& widget : m_pageShared->selectedWidgets())
        m_pressPositions.append({ widget, widget->position() });
}

void SelectedWidgetFrame::mouseReleased()
{
    QList<QSharedPointer<TpWidget>> widgets;
    QList<QPointF> positions;
    for (const auto& entry : qAsConst(m_pressPositions)) {
        widgets.append(entry.first);
        positions.append(entry.second);
    }
    // The command receives the positions from the press, not the present ones.
    UndoStack::getUndoStack()->push(new MoveTpWidgetsCommand(m_pageShared, widgets, positions));
}

void SelectedWidgetFrame::setEditedWidgetRect(QSharedPointer<TpPage> page, int widgetIndex)
{
    if (!page || widgetIndex < 0 || widgetIndex >= page->rowCount())
        return;
    m_editedRect = page->widgetAt(widgetIndex)->rect();
}

void SelectedWidgetFrame::setEdge(int widgetIndex, int edge, double value)
{
    if (!m_page || widgetIndex < 0 || widgetIndex >= m_page->rowCount())
        return;
    // Read once before any edge moves, so all limits below rest on the old rectangle. The edge
    // argument is a bit mask: a corner such as left and top is 1 + 2 = 3 and passes two of the
    // tests.
    const QRectF rect = m_page->widgetAt(widgetIndex)->rect();
    const double right = rect.x() + rect.width();
    const double bottom = rect.y() + rect.height();
    // With x 100 and width 50 the right side is 150, so a left value of 170 is cut to 149.
    if (edge & LeftEdge)
        m_page->setLeft(widgetIndex, qMin(value, right - 1));
    if (edge & RightEdge)
        m_page->setRight(widgetIndex, qMax(value, rect.x() + 1));
    if (edge & TopEdge)
        m_page->setTop(widgetIndex, qMin(value, bottom - 1));
    if (edge & BottomEdge)
        m_page->setBottom(widgetIndex, qMax(value, rect.y() + 1));
}

void SelectedWidgetFrame::geometryEditEnd(QSharedPointer<TpPage> page, int widgetIndex)
{
    if (!page || widgetIndex < 0 || widgetIndex >= page->rowCount())
        return;
    const QSharedPointer<TpWidget> widget = page->widgetAt(widgetIndex);
    const QRectF now = widget->rect();
    // An unchanged rectangle adds no undo step. The comparison is relative and fails between 0 and
    // a tiny rounding error; adding 1 to both sides makes 0 and 1e-13 count as equal.
    if (qFuzzyCompare(now.x() + 1, m_editedRect.x() + 1) && qFuzzyCompare(now.y() + 1, m_editedRect.y() + 1)
        && qFuzzyCompare(now.width() + 1, m_editedRect.width() + 1) && qFuzzyCompare(now.height() + 1, m_editedRect.height() + 1))
        return;
    UndoStack::getUndoStack()->push(new SetTpWidgetRectCommand(page, widget, m_editedRect));
}

QMenu* SelectedWidgetFrame::createMenu(int widgetIndex)
{
    // For an invalid index the menu still has all its entries, but those for a single widget do
    // nothing, as their handlers test the null widget.
    auto* menu = new QMenu;
    const QSharedPointer<TpPage> page = m_pageShared;
    const bool valid = page && widgetIndex >= 0 && widgetIndex < page->rowCount();
    const QSharedPointer<TpWidget> widget = valid ? page->widgetAt(widgetIndex) : QSharedPointer<TpWidget>();

    connect(menu->addAction(tr("Remove widget")), &QAction::triggered, this, [page, widget] {
        if (page && widget)
            UndoStack::getUndoStack()->push(new RemoveTpWidgetsCommand(page, { widget }));
    });
    connect(menu->addAction(tr("&Edit widget")), &QAction::triggered, this, [this, page, widget] {
        if (page && widget)
            TouchpanelEditWidgetDialog::editWidget(m_config.data(), page, widget);
    });
    // Clones of the selection, 10 pixels right and down, as one undo step.
    connect(menu->addAction(tr("Duplicate")), &QAction::triggered, this, [page] {
        if (!page)
            return;
        // Works on the page's whole selection, not on the widget the menu was opened for, which is
        // why that widget is not captured.
        QList<QSharedPointer<TpWidget>> clones = page->cloneSelectedWidgets(true);
        for (const QSharedPointer<TpWidget>& clone : qAsConst(clones)) {
            clone->setX(clone->x() + 10);
            clone->setY(clone->y() + 10);
        }
        if (!clones.isEmpty())
            UndoStack::getUndoStack()->push(new AddTpWidgetsCommand(page, clones));
    });
    menu->addAction(tr("Move widget to page"))->setEnabled(false);
    connect(menu->addAction(tr("Copy widget to library")), &QAction::triggered, this, [widget] {
        if (!widget)
            return;
        bool ok = false;
        const QString name = UserPrompts::instance()->getText(nullptr, tr("Widget name"), tr("Name:"), QString(), &ok);
        // The flag decides, not the text: an empty name returned with ok set still goes on to the
        // library.
        if (!ok)
            return;
        QSharedPointer<TpWidget> clone(widget->clone(true));
        clone->copyAction(widget);
        TouchpanelLibraryModel::getInstance()->addWidget(clone, true, name);
    });
    menu->addAction(tr("Change widget appearance"))->setEnabled(false);
    connect(menu->addAction(tr("Move up")), &QAction::triggered, this, [page, widget] {
        if (page && widget)
            UndoStack::getUndoStack()->push(new TpWidgetOrderCommand(page, widget, 1));
    });
    connect(menu->addAction(tr("Move down")), &QAction::triggered, this, [page, widget] {
        if (page && widget)
            UndoStack::getUndoStack()->push(new TpWidgetOrderCommand(page, widget, -1));
    });
    return menu;
}

void SelectedWidgetFrame::openMenu(QPointF pos, int widgetIndex)
{
    QMenu* menu = createMenu(widgetIndex);
    // Blocks until the menu closes, and the chosen entry's handler has run by then, so the menu
    // can be deleted right after. QMenu::exec() expects screen coordinates, so pos must be given
    // in them.
    menu->exec(pos.toPoint());
    delete menu;
}
