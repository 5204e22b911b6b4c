#pragma once

#include <QList>
#include <QString>

// Something of a project file the project does not hold as written: a row left out, a
// reference or value dropped, a table missing. `row` counts the rows of the table's query
// from 0; -1 when the problem is not one row's. `table` is empty for the problems of the
// file as a whole. `column` names the column of a stored value the reader could not read
// as stored (the reason begins with it too); empty otherwise.
struct ReadProblem
{
    QString table;
    int row = -1;
    QString reason;
    QString column;
};
