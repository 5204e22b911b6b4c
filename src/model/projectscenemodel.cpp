#include "model/projectscenemodel.h"

ProjectSceneModel::ProjectSceneModel(QObject* parent)
    : TypedConfigElementListModel(parent, ConfigElementListTraits::selectable())
{
}

const QString& ProjectSceneModel::mimeFormat()
{
    return NvMimeData::m_sceneMimeType;
}

void ProjectSceneModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setScenes(items);
}

ProjectSceneModel::List ProjectSceneModel::readMime(const NvMimeData* mime)
{
    return mime->getScenes();
}

ProjectSceneModel* ProjectSceneModel::modelOf(Project* project)
{
    return project ? project->sceneModel() : nullptr;
}
