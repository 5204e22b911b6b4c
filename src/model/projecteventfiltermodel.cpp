#include "model/projecteventfiltermodel.h"

#include "model/projectconfigelementlistmodel.h"
#include "model/projectevent.h"

ProjectEventFilterModel::ProjectEventFilterModel(QObject* parent)
    : ProjectConfigElementFilterModel(parent)
{
}

void ProjectEventFilterModel::setEventFilter(ProjectEventFilterTypeModel::Type filter)
{
    if (filter == m_eventFilter)
        return;
    m_eventFilter = filter;
    invalidateFilter();
    emit eventFilterChanged();
}

bool ProjectEventFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const bool nameOk = ProjectConfigElementFilterModel::filterAcceptsRow(sourceRow, sourceParent);
    if (!sourceModel())
        return true;
    const auto event = sourceModel()
                           ->data(sourceModel()->index(sourceRow, 0), ProjectConfigElementListModel::SharedPointerRole)
                           .value<QSharedPointer<ProjectEvent>>();
    if (!event)
        return false;
    if (m_eventFilter < ProjectEventFilterTypeModel::All || m_eventFilter > ProjectEventFilterTypeModel::Controller)
        return false;
    return nameOk && ProjectEventFilterTypeModel::accepts(m_eventFilter, event->getEventType());
}
