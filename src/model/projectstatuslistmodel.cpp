#include "model/projectstatuslistmodel.h"

namespace {
ConfigElementListTraits projectStatusListModelTraits()
{
    ConfigElementListTraits traits;
    traits.current = ConfigElementListTraits::NoCurrent;
    return traits;
}
} // namespace

ProjectStatusListModel::ProjectStatusListModel(QObject* parent)
    : TypedConfigElementListModel(parent, projectStatusListModelTraits())
{
}

const QString& ProjectStatusListModel::mimeFormat()
{
    return NvMimeData::m_statusMimeType;
}

void ProjectStatusListModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setStatuses(items);
}

ProjectStatusListModel::List ProjectStatusListModel::readMime(const NvMimeData* mime)
{
    return mime->statuses();
}

ProjectStatusListModel* ProjectStatusListModel::modelOf(Project* project)
{
    return project ? project->statusModel() : nullptr;
}
