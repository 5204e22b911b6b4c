/*
 * Wires a table, its model and the card delegate together and hides the headers, grid and frame so
 * that only the cards show. New data enters through setControllers() and goes straight to the
 * model, whose signals make the table redraw.
 */
#include "controller/monitoring/pidcontrollerview.h"

#include "controller/monitoring/pidcontrolleritemdelegate.h"
#include "controller/monitoring/pidcontrollertablemodel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>

PIDControllerView::PIDControllerView(QWidget* parent)
    : QWidget(parent)
    , m_table(new QTableView(this))
    , m_model(new PIDControllerTableModel(this))
    , m_delegate(new PIDControllerItemDelegate(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_table);
    m_table->setObjectName(QStringLiteral("PID_Table"));
    // setItemDelegate() takes no ownership; the delegate lives as a child of this widget.
    m_table->setItemDelegate(m_delegate);
    m_table->setModel(m_model);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setMinimumSectionSize(150);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows created by a later model reset start at this height, so they fit a card without being
    // resized again.
    m_table->verticalHeader()->setDefaultSectionSize(PIDControllerItemDelegate::cardHeight(m_table->fontMetrics()));
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
}

void PIDControllerView::setControllers(QList<PidControllerInfo> controllers)
{
    m_model->setControllers(controllers);
}
