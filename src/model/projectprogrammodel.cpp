/*
 * Ties the shared list model to programs: mime data carries them under the program type through
 * NvMimeData, and a project leads to its own program model, a null project to null.
 */
#include "model/projectprogrammodel.h"

ProjectProgramModel::ProjectProgramModel(QObject* parent)
    : TypedConfigElementListModel(parent, ConfigElementListTraits::followed())
{
}

const QString& ProjectProgramModel::mimeFormat()
{
    return NvMimeData::m_programMimeType;
}

void ProjectProgramModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setPrograms(items);
}

ProjectProgramModel::List ProjectProgramModel::readMime(const NvMimeData* mime)
{
    return mime->getPrograms();
}

ProjectProgramModel* ProjectProgramModel::modelOf(Project* project)
{
    return project ? project->programModel() : nullptr;
}
