#pragma once

#include "model/nvmimedata.h"

#include <QPointer>
#include <QUndoCommand>

class MovieLayersTableWidget;

// Kept on the layer table's own drag stack while a move drag runs: its undo puts the
// elements taken out for the drag back into their rows. Its redo does nothing.
class MovieElementsMoveCommand : public QUndoCommand
{
public:
    MovieElementsMoveCommand(MovieLayersTableWidget* table, int sourceRow, const NvMimeData::MovieElementMap& elements,
                             int shift, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override {}

private:
    QPointer<MovieLayersTableWidget> m_table;
    int m_sourceRow;
    NvMimeData::MovieElementMap m_elements;
    int m_shift;
};
