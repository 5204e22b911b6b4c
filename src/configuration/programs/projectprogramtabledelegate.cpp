/*
 * Supplies the editors for the cells of the step table and carries values between them and the
 * model. The view asks for an editor, has it filled from the step, and on commit has its value
 * sent through the model's setData(), which changes the step. Filling reads the step and the
 * project from the model directly, because data() gives display text without list positions or the
 * infinite flag. The column numbers and value encodings used here must agree with those in
 * ProjectProgramTableModel.
 */
#include "configuration/programs/projectprogramtabledelegate.h"

#include "configuration/programs/lasttimecell.h"
#include "configuration/programs/projectprogramtablemodel.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "widgets/movietimeedit.h"

#include <QComboBox>

namespace {

// Null when the index belongs to another model class, such as a proxy; setEditorData() then leaves
// the editor unfilled.
const ProjectProgramTableModel* tableModel(const QModelIndex& index)
{
    return qobject_cast<const ProjectProgramTableModel*>(index.model());
}

} // namespace

ProjectProgramTableDelegate::ProjectProgramTableDelegate(QObject* parent)
    : ReadableItemDelegate(parent)
{
}

QWidget* ProjectProgramTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    Q_UNUSED(option)
    const int column = index.column();
    if (column == m_sceneColumn || column == m_eventColumn)
        return new QComboBox(parent);
    if (column == m_riseTimeColumn) {
        auto* edit = new MovieTimeEdit(parent);
        edit->setMinimum(0);
        return edit;
    }
    if (column == m_lastTimeColumn) {
        auto* cell = new LastTimeCell(parent);
        cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return cell;
    }
    // The cumulative time is computed from the steps, so it gets no editor; the model's flags()
    // leave it non-editable too.
    return nullptr;
}

void ProjectProgramTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const ProjectProgramTableModel* model = tableModel(index);
    if (!model || !model->getProgram())
        return;
    const QSharedPointer<ProgramStep> step = model->stepAt(index.row());
    Project* project = model->getProject();
    if (!step)
        return;
    const int column = index.column();
    if (column == m_sceneColumn) {
        auto* box = qobject_cast<QComboBox*>(editor);
        box->clear();
        if (project) {
            // A null scene still gets an entry, with an empty name, so that box positions equal
            // project indexes. With scenes A, null and C, choosing C must send 2; skipping the
            // null would send 1.
            for (int i = 0; i < project->getProjectScenesCount(); ++i) {
                const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(i);
                box->addItem(scene ? scene->getName() : QString());
                box->setItemData(i, scene ? scene->getDescription() : QString(), Qt::ToolTipRole);
            }
            // With -1 nothing is chosen, and committing that sends -1, which setData() refuses, so
            // the step keeps its scene.
            box->setCurrentIndex(step->getProjectScene() ? project->getProjectSceneIndex(step->getProjectScene()) : -1);
        }
    } else if (column == m_riseTimeColumn) {
        qobject_cast<MovieTimeEdit*>(editor)->setTime(step->getSwitchInTime());
    } else if (column == m_lastTimeColumn) {
        auto* cell = qobject_cast<LastTimeCell*>(editor);
        cell->setTime(step->getStepTime());
        cell->setInfTime(step->getInfiniteTime());
    } else if (column == m_eventColumn) {
        auto* box = qobject_cast<QComboBox*>(editor);
        box->clear();
        // The -1 stored with this entry is what setData() turns into a null event.
        box->addItem(tr("none"), -1);
        if (project) {
            for (int i = 0; i < project->getProjectEventsCount(); ++i) {
                const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
                // Skipped events make box positions differ from project indexes, so the index is
                // stored as item data. If just event 2 passes, it stands at position 1 but carries
                // 2.
                if (!event || (event->getEventType() != ProjectEvent::PowerOn
                               && event->getEventType() != ProjectEvent::Internal))
                    continue;
                box->addItem(event->getName(), i);
                box->setItemData(box->count() - 1, event->getDescription(), Qt::ToolTipRole);
            }
        }
        const int current = project && step->getProjectEvent() ? project->getProjectEventIndex(step->getProjectEvent()) : -1;
        // findData() gives -1 for an event that is not listed; qMax() then shows entry 0, "none".
        box->setCurrentIndex(qMax(0, box->findData(current)));
    }
}

void ProjectProgramTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                               const QModelIndex& index) const
{
    const int column = index.column();
    if (column == m_sceneColumn) {
        model->setData(index, qobject_cast<QComboBox*>(editor)->currentIndex(), Qt::EditRole);
    } else if (column == m_riseTimeColumn) {
        model->setData(index, qobject_cast<MovieTimeEdit*>(editor)->time(), Qt::EditRole);
    } else if (column == m_lastTimeColumn) {
        auto* cell = qobject_cast<LastTimeCell*>(editor);
        // setData() takes a single value, so flag and time travel as one string, such as
        // "inf_no;00:01:30.500". The time pattern must match kModelTimeFormat in the model, which
        // parses it.
        model->setData(index,
                       QString((cell->infTime() ? QStringLiteral("inf_yes;") : QStringLiteral("inf_no;"))
                               + cell->time().toString(QStringLiteral("hh:mm:ss.zzz"))),
                       Qt::EditRole);
    } else if (column == m_eventColumn) {
        // Sends the stored project index, not the position in the box.
        model->setData(index, qobject_cast<QComboBox*>(editor)->currentData(), Qt::EditRole);
    }
}

void ProjectProgramTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const
{
    Q_UNUSED(index)
    // The editor keeps the width it needs, reaching into the next column when its own is
    // narrower, so the whole time stays readable while it is typed.
    QRect rect = option.rect;
    rect.setWidth(qMax(rect.width(), editor->sizeHint().width()));
    editor->setGeometry(rect);
}
