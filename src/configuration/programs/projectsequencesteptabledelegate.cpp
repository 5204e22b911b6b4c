/*
 * Provides in-place editors for the name and time columns of the steps table and leaves the other
 * columns to the base delegate. The view asks for an editor, has it filled from the model's
 * display text, and after editing has its value passed to the model's setData, which writes it to
 * the step.
 */
#include "configuration/programs/projectsequencesteptabledelegate.h"

#include "configuration/programs/projectsequencestepstablemodel.h"

#include <QLineEdit>
#include <QTimeEdit>

namespace {
// Must match the format the model uses for the time column, because setEditorData parses that text
// back into a time.
const QString stepTimeFormat = QStringLiteral("hh:mm:ss.zzz");
}

ProjectSequenceStepTableDelegate::ProjectSequenceStepTableDelegate(QObject* parent)
    : ReadableItemDelegate(parent)
{
}

QWidget* ProjectSequenceStepTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const
{
    switch (index.column()) {
    case ProjectSequenceStepsTableModel::NameColumn:
        return new QLineEdit(parent);
    case ProjectSequenceStepsTableModel::TimeColumn: {
        auto* edit = new QTimeEdit(parent);
        edit->setDisplayFormat(stepTimeFormat);
        // A wait typed here cannot go below 100 ms.
        edit->setMinimumTime(QTime(0, 0, 0, 100));
        return edit;
    }
    default:
        return ReadableItemDelegate::createEditor(parent, option, index);
    }
}

void ProjectSequenceStepTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The model answers the display role but not the edit role, so the shown text is the starting
    // value.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == ProjectSequenceStepsTableModel::NameColumn) {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(text);
    } else if (index.column() == ProjectSequenceStepsTableModel::TimeColumn) {
        if (auto* time = qobject_cast<QTimeEdit*>(editor))
            time->setTime(QTime::fromString(text, stepTimeFormat));
    }
}

void ProjectSequenceStepTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                    const QModelIndex& index) const
{
    if (index.column() == ProjectSequenceStepsTableModel::NameColumn) {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(index, line->text(), Qt::EditRole);
    } else if (index.column() == ProjectSequenceStepsTableModel::TimeColumn) {
        if (auto* time = qobject_cast<QTimeEdit*>(editor))
            model->setData(index, time->time(), Qt::EditRole);
    }
}
