#pragma once

#include <QList>
#include <QString>

// Something of a project file the project does not hold as written: a row left out, a
// reference or value dropped, a table missing. `row` is the row's place in its table as
// stored, counted from 1 in rowid order as an SQLite browser numbers the rows; -1 when the
// problem is not one row's, or the row's place cannot be told (a table without rowids).
// `name` is the row's name where it has one (its name column, or the column that names
// rows of its kind), cut short when long; empty otherwise. `table` is empty for the
// problems of the file as a whole. `column` names the column of a stored value the reader
// could not read as stored (the reason begins with it too); empty otherwise.
struct ReadProblem
{
    QString table;
    int row = -1;
    QString reason;
    QString column;
    QString name;
};

// The column under which a reader's select gives each row's rowid beside the row's own
// columns ("SELECT *, rowid AS storedRowId FROM ..."), so that a problem names the row as
// stored.
inline constexpr char kReadProblemRowIdColumn[] = "storedRowId";
