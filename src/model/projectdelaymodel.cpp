/*
 * Supplies what is particular to delays in the typed element list: copy-only drags, the drag
 * format with its writer and reader, and the lookup of a project's delay list.
 */
#include "model/projectdelaymodel.h"

ProjectDelayModel::ProjectDelayModel(QObject* parent)
    : TypedConfigElementListModel(parent, ConfigElementListTraits::copyDragOnly())
{
}

const QString& ProjectDelayModel::mimeFormat()
{
    return NvMimeData::m_delayMimeType;
}

void ProjectDelayModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setDelays(items);
}

ProjectDelayModel::List ProjectDelayModel::readMime(const NvMimeData* mime)
{
    return mime->delays();
}

ProjectDelayModel* ProjectDelayModel::modelOf(Project* project)
{
    return project ? project->delayModel() : nullptr;
}
