/*
 * Supplies the parts of the typed element list that are particular to groups: its traits, the drag
 * format with its writer and reader, and the way from a project to its group list.
 */
#include "model/projectconfigelementgroupmodel.h"

namespace {
ConfigElementListTraits projectConfigElementGroupModelTraits()
{
    // Two traits are set here, the rest keep their defaults.
    ConfigElementListTraits traits;
    traits.current = ConfigElementListTraits::NoCurrent;
    traits.sharedPointerRole = false;
    return traits;
}
} // namespace

ProjectConfigElementGroupModel::ProjectConfigElementGroupModel(QObject* parent)
    : TypedConfigElementListModel(parent, projectConfigElementGroupModelTraits())
{
}

const QString& ProjectConfigElementGroupModel::mimeFormat()
{
    return NvMimeData::m_configElementGroupType;
}

void ProjectConfigElementGroupModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setConfigElementGroups(items);
}

ProjectConfigElementGroupModel::List ProjectConfigElementGroupModel::readMime(const NvMimeData* mime)
{
    return mime->configElementGroups();
}

ProjectConfigElementGroupModel* ProjectConfigElementGroupModel::modelOf(Project* project)
{
    // A null project gives a null model, so callers must be ready for one.
    return project ? project->configElementGroupModel() : nullptr;
}
