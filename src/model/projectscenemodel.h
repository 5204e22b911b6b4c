#pragma once

#include "model/projectscene.h"
#include "model/typedconfigelementlistmodel.h"

// The scenes of a project, in project order.
class ProjectSceneModel : public TypedConfigElementListModel<ProjectScene, ProjectSceneModel>
{
    Q_OBJECT

public:
    explicit ProjectSceneModel(QObject* parent = nullptr);

    List scenes() const { return items(); }
    void setScenes(const List& items) { setItems(items); }
    void reorderScenes(const List& order) { reorderItems(order); }
    void addScene(QSharedPointer<ProjectScene> item) { addItem(item); }
    void insertScene(int row, QSharedPointer<ProjectScene> item) { insertItem(row, item); }
    void removeSceneAt(int row) { removeItemAt(row); }
    void removeScene(QSharedPointer<ProjectScene> item, int* row = nullptr)
    {
        Q_UNUSED(row)
        removeItem(item);
    }
    int sceneIndex(const QSharedPointer<ProjectScene>& item) const { return indexOfItem(item); }
    int sceneIndex(const ProjectScene* item) const { return indexOfItem(item); }
    QModelIndexList sceneIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToScenes(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectSceneModel* modelOf(Project* project);
};
