/*
 * Turns a stepped range of rows into one selection and hands it to the selection model in a single
 * call. The dialog and the inversion both end in apply, which does the clamping for them.
 */
#include "lists/steppedselection.h"

#include "widgets/selectiondialog.h"

void SteppedSelection::apply(QItemSelectionModel* selectionModel, int first, int end, int interval,
                             QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel || !selectionModel->model() || first >= end)
        return;
    const QAbstractItemModel* model = selectionModel->model();
    const int step = qMax(1, interval);
    const int last = qMin(end, model->rowCount());
    QItemSelection rows;
    // A negative first starts at row 0, and the steps count from there: first -1 with step 2 gives
    // rows 0, 2, 4.
    for (int row = qMax(0, first); row < last; row += step) {
        const QModelIndex index = model->index(row, 0);
        rows.select(index, index);
    }
    // An empty selection is not sent, because a command with the Clear flag would still wipe the
    // present selection.
    if (!rows.isEmpty())
        selectionModel->select(rows, command);
}

void SteppedSelection::invert(QItemSelectionModel* selectionModel)
{
    if (selectionModel && selectionModel->model())
        apply(selectionModel, 0, selectionModel->model()->rowCount(), 1, QItemSelectionModel::Toggle);
}

QItemSelectionModel::SelectionFlag SteppedSelection::commandOfMode(int mode)
{
    switch (mode) {
    case SelectionDialog::Deselect:
        return QItemSelectionModel::Deselect;
    case SelectionDialog::Invert:
        return QItemSelectionModel::Toggle;
    default:
        return QItemSelectionModel::Select;
    }
}

bool SteppedSelection::ask(QItemSelectionModel* selectionModel, int rowCount, const Question& question)
{
    SelectionDialog dialog(question.every, question.from, rowCount, 1, rowCount, question.label);
    if (!question.title.isNull())
        dialog.setWindowTitle(question.title);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const SelectionParameters parameters = dialog.getParameters();
    // The dialog counts from 1 and includes its end, while apply counts from 0 and excludes it, so
    // just the start is lowered. From 2 to 7, every 2, becomes apply(1, 7, 2): rows 1, 3 and 5,
    // shown as 2, 4 and 6.
    apply(selectionModel, parameters.from - 1, parameters.to, parameters.every, commandOfMode(parameters.mode));
    return true;
}
