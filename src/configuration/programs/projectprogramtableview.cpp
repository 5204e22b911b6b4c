#include "configuration/programs/projectprogramtableview.h"

#include "configuration/programs/lasttimecell.h"
#include "widgets/movietimeedit.h"

#include <QtMath>

int ProjectProgramTableView::sizeHintForColumn(int column) const
{
    const int base = QTableView::sizeHintForColumn(column);
    const double factor = column == 1 ? 1.2 : column == 2 ? 2.0 : 1.0;
    int hint = qRound(base * factor);
    // A column narrower than its editor cuts the time being typed to a digit or two.
    if (column == 1 || column == 2) {
        QWidget* probe = column == 1 ? static_cast<QWidget*>(new MovieTimeEdit) : new LastTimeCell;
        probe->setFont(font());
        hint = qMax(hint, probe->sizeHint().width());
        delete probe;
    }
    return hint;
}
