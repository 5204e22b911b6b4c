#pragma once

#include <QItemSelectionModel>
#include <QString>

// Selecting every n-th row of a list: the shortcuts of the lists, their "Select" dialog
// and inverting a selection all come down to one stepped pass over the rows.
class SteppedSelection
{
public:
    // Applies the command to column 0 of rows first, first + interval, ... below end, in
    // one change of the selection. An interval below 1 counts as 1; nothing happens when
    // first is not below end or without a model.
    static void apply(QItemSelectionModel* selectionModel, int first, int end, int interval,
                      QItemSelectionModel::SelectionFlags command);
    // Toggles every row.
    static void invert(QItemSelectionModel* selectionModel);
    // The command of a mode of the selection dialog (select, deselect, invert).
    static QItemSelectionModel::SelectionFlag commandOfMode(int mode);

    // Asks for a step, a range of 1-based rows (from and to included) and a mode with the
    // selection dialog, modally, and applies them. False when the dialog was cancelled.
    struct Question
    {
        int every = 2;
        int from = 1;
        QString label;
        QString title;
    };
    static bool ask(QItemSelectionModel* selectionModel, int rowCount, const Question& question);
};
