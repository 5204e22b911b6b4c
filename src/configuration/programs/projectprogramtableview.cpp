#include "configuration/programs/projectprogramtableview.h"

#include <QtMath>

int ProjectProgramTableView::sizeHintForColumn(int column) const
{
    const int base = QTableView::sizeHintForColumn(column);
    const double factor = column == 1 ? 1.2 : column == 2 ? 2.0 : 1.0;
    return qRound(base * factor);
}
