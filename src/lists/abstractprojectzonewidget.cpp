#include "lists/abstractprojectzonewidget.h"

#include "core/userprompts.h"
#include "editing/projectdependencychecker.h"
#include "lists/abstractzonelistview.h"
#include "lists/steppedselection.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectconfigelementfiltermodel.h"
#include "model/projectzonemodel.h"
#include "plan/customgraphicsscene.h"
#include "widgets/dependencyinfodialog.h"

#include <QAction>

AbstractProjectZoneWidget::AbstractProjectZoneWidget(AbstractZoneListView* view, QWidget* parent)
    : ProjectConfigElementWidget(view, parent)
    , m_zoneView(view)
{
    m_filterModel = new ProjectConfigElementFilterModel(this);
    m_zoneView->setModel(m_filterModel);
    connect(m_newAction, &QAction::triggered, this, [this] { newActionTriggered(); });
    connect(m_deleteAction, &QAction::triggered, this, [this] { deleteActionTriggered(); });
    connect(m_editAction, &QAction::triggered, this, [this] { editActionTriggered(); });
    connect(m_checkDependencyAction, &QAction::triggered, this, [this] { slotCheckDependency(); });
    connect(m_zoneView, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { slotActivated(index); });
    connect(m_zoneView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
}

void AbstractProjectZoneWidget::setProject(Project* project)
{
    if (project != getProject()) {
        if (Project* old = getProject()) {
            disconnect(old, nullptr, this, nullptr);
            disconnect(this, nullptr, old, nullptr);
        }
        ProjectConfigElementWidget::setProject(project);
        if (project) {
            connect(project,
                    QOverload<QSharedPointer<ProjectConfigElement>>::of(&Project::activeConfigElementChanged), this,
                    &AbstractProjectZoneWidget::slotActiveConfigElementChanged, Qt::UniqueConnection);
        }
    }
    m_filterModel->setSourceModel(project ? project->zoneModel() : nullptr);
}

void AbstractProjectZoneWidget::setScene(CustomGraphicsScene* scene)
{
    m_scene = scene;
}

void AbstractProjectZoneWidget::setFilterText(QString text)
{
    m_filterModel->setFilterText(text);
}

void AbstractProjectZoneWidget::slotActiveConfigElementChanged(QSharedPointer<ProjectConfigElement> element)
{
    if (element && element->type() == ProjectConfigElement::Zone)
        slotActiveProjectZoneChanged(element.objectCast<ProjectZone>());
}

int AbstractProjectZoneWidget::selectedRowCount() const
{
    return m_zoneView->selectionModel()->selectedRows(0).size();
}

void AbstractProjectZoneWidget::slotCheckDependency()
{
    const QList<QSharedPointer<ProjectZone>> zones = m_zoneView->selectedZones();
    if (zones.isEmpty())
        return;
    DependencyInfoDialog dialog;
    ProjectDependencyChecker::createDependencyModel(dialog.usedModel, dialog.unusedModel, zones, getProject());
    dialog.updateWidgets();
    dialog.resize(600, 400);
    dialog.resizeColumnToContents(0);
    if (dialog.usedItemCount() == 0) {
        UserPrompts::instance()->information(this, tr("Info"),
                                             tr("Selected items are unused."), UserPrompts::Ok);
        return;
    }
    dialog.exec();
}

void AbstractProjectZoneWidget::slotSelectActionTriggered()
{
    SteppedSelection::Question question;
    question.from = 0;
    question.label = QString();
    SteppedSelection::ask(m_zoneView->selectionModel(), m_filterModel->rowCount(), question);
}
