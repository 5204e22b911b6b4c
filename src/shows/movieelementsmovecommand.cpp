/*
 * Keeps the table in a QPointer, the source row and a copy of the element map, and on undo hands
 * them back through the table's addElements.
 */
#include "shows/movieelementsmovecommand.h"

#include "shows/movielayerstablewidget.h"

#include <QCoreApplication>

MovieElementsMoveCommand::MovieElementsMoveCommand(MovieLayersTableWidget* table, int sourceRow,
                                                   const NvMimeData::MovieElementMap& elements, int shift,
                                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_table(table)
    , m_sourceRow(sourceRow)
    , m_elements(elements)
    , m_shift(shift)
{
    setText(QCoreApplication::translate("MovieElementsMoveCommand", "Move show elements"));
}

void MovieElementsMoveCommand::undo()
{
    // A table destroyed in the meantime makes this do nothing.
    if (m_table)
        m_table->addElements(m_sourceRow, m_elements, m_shift);
}
