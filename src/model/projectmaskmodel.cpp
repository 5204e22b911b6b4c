/*
 * Ties the generic list model to masks: it supplies their mime format, puts them into and takes
 * them out of mime data, and finds a project's mask model.
 */
#include "model/projectmaskmodel.h"

ProjectMaskModel::ProjectMaskModel(QObject* parent)
    : TypedConfigElementListModel(parent, ConfigElementListTraits::selectable())
{
}

const QString& ProjectMaskModel::mimeFormat()
{
    return NvMimeData::m_maskMimeType;
}

void ProjectMaskModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setMasks(items);
}

ProjectMaskModel::List ProjectMaskModel::readMime(const NvMimeData* mime)
{
    return mime->getMasks();
}

ProjectMaskModel* ProjectMaskModel::modelOf(Project* project)
{
    return project ? project->maskModel() : nullptr;
}
