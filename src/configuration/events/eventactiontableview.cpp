/*
 * Ties the header to the view, so that resizing a section lays the view out again and the header
 * chooses the cursor, and fits the columns once, on the first show that has a model.
 */
#include "configuration/events/eventactiontableview.h"

#include "configuration/events/eventactionheaderview.h"

#include <QKeyEvent>

EventActionTableView::EventActionTableView(QWidget* parent)
    : QTableView(parent)
{
    m_header = new EventActionHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(m_header);
    connect(m_header, &QHeaderView::sectionResized, this, &EventActionTableView::headerSectionResized);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &EventActionTableView::headerSectionResized);
    connect(m_header, &EventActionHeaderView::changeCursor, this, &EventActionTableView::updateCursor);
}

void EventActionTableView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Without a model the flag stays clear, so a later show still fits the columns. Once it is
    // set, widths dragged by the user survive hiding and showing.
    if (m_shown || !model())
        return;
    m_shown = true;
    for (int column = 0; column < model()->columnCount() - 1; ++column)
        resizeColumnToContents(column);
}

void EventActionTableView::keyPressEvent(QKeyEvent* event)
{
    // The view would copy the current cell's text itself; the table copies actions.
    if (event == QKeySequence::Copy || event == QKeySequence::Paste || event == QKeySequence::Cut
        || event->key() == Qt::Key_Delete) {
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void EventActionTableView::headerSectionResized() { updateGeometries(); }

void EventActionTableView::updateCursor(QCursor cursor) { setCursor(cursor); }
