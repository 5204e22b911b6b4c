/*
 * Lays out a table whose first two columns share its width. The constructor installs the header
 * and a delegate for each of these columns. A change of the view's width and a resized section
 * both lead to headerSectionResized(), which works out the widths again.
 */
#include "configuration/events/statecondtableview.h"

#include "configuration/events/statecondheaderview.h"
#include "configuration/events/statecondlimitdelegate.h"
#include "configuration/events/statecondlimitsimulationdelegate.h"
#include "configuration/events/statecondstatusdelegate.h"

#include <QResizeEvent>

StateCondTableView::StateCondTableView(bool conditionsMode, QWidget* parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalHeader(new StateCondHeaderView(Qt::Horizontal, this));
    verticalHeader()->hide();
    m_statusDelegate = new StateCondStatusDelegate(this);
    m_limitDelegate =
        conditionsMode ? new StateCondLimitDelegate(this) : new StateCondLimitSimulationDelegate(this);
    setItemDelegateForColumn(0, m_statusDelegate);
    setItemDelegateForColumn(1, m_limitDelegate);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StateCondTableView::headerSectionResized);
}

StateCondTableView::~StateCondTableView() = default;

void StateCondTableView::setStateForSelectedItems(EventAction::StateCond) {}

void StateCondTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        headerSectionResized();
}

void StateCondTableView::headerSectionResized()
{
    QHeaderView* header = horizontalHeader();
    if (header->count() < 2)
        return;
    // Without the blocker, resizeSection() would emit sectionResized and enter this slot again.
    // The view misses those signals too, hence the updateGeometries() at the end.
    const QSignalBlocker blocker(header);
    if (header->sectionSize(0) < 250)
        header->resizeSection(0, 250);
    // With just two sections of 250 and 300, a width of 1000 gives d = 448 and a second section of
    // 748; a width of 500 gives d = -52, and the 300 stays.
    const int d = width() - header->length() - 2;
    if (d != 0)
        header->resizeSection(1, qMax(300, header->sectionSize(1) + d));
    updateGeometries();
}
