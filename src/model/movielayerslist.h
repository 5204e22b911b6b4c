#pragma once

#include "model/abstractmovieelement.h"
#include "model/moviechanneltype.h"
#include "model/movielayer.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>

class Project;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class QUndoStack;
class UniverseChannels;

// The layer stack of a show. It merges the channel values of its layers, lowest first,
// each by the merge type and envelope weight of its element.
class MovieLayersList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(QList<QSharedPointer<MovieLayer>> layers READ layers WRITE setLayers NOTIFY layersChanged)

public:
    using LayerList = QList<QSharedPointer<MovieLayer>>;
    using ElementList = QList<QSharedPointer<AbstractMovieElement>>;
    using ElementsByLayer = QHash<QSharedPointer<MovieLayer>, ElementList>;

    static const int maxLayerCount;
    static const int minLayerCount;

    // The count is clamped to 1..10.
    explicit MovieLayersList(int count = 1, QObject* parent = nullptr);
    MovieLayersList(const MovieLayersList& other);
    // Appends copies of the source's layers to the ones held.
    MovieLayersList& operator=(const MovieLayersList& other);
    bool operator==(const MovieLayersList& other) const;

    Project* project() const { return m_project; }
    LayerList layers() const { return m_layers; }
    int count() const { return m_layers.size(); }
    // The index must lie within the stack.
    QSharedPointer<MovieLayer> at(int index) const { return m_layers.at(index); }
    int indexOf(const QSharedPointer<MovieLayer>& layer) const { return m_layers.indexOf(layer); }

    ElementList elementsWithScene(const QSharedPointer<ProjectScene>& scene) const;
    ElementList elementsWithProgram(const QSharedPointer<ProjectProgram>& program) const;
    ElementList elementsWithStream(const QSharedPointer<ProjectMovie>& movie) const;
    ElementsByLayer elementsWithScene2(const QSharedPointer<ProjectScene>& scene) const;
    ElementsByLayer elementsWithProgram2(const QSharedPointer<ProjectProgram>& program) const;
    ElementsByLayer elementsWithStream2(const QSharedPointer<ProjectMovie>& movie) const;
    bool elementsWithScene(const QSharedPointer<ProjectScene>& scene, QSharedPointer<MovieLayer> layer,
                           ElementList& elements) const;
    bool elementsWithProgram(const QSharedPointer<ProjectProgram>& program, QSharedPointer<MovieLayer> layer,
                             ElementList& elements) const;
    bool elementsWithStream(const QSharedPointer<ProjectMovie>& movie, QSharedPointer<MovieLayer> layer,
                            ElementList& elements) const;

    void clearTmpData();

    // One merge step on one channel: d is the value below, v the layer's own value, a
    // and b its weight and offset; `flag` is the channel-type flag the type-limited modes
    // read. Alpha is per fixture and is handled by channelsValues.
    // The project's DMX universe count, 0 without a project.
    static int universeCount(const Project* project);
    static int mergeChannel(AbstractMovieElement::MergeType merge, int d, int v, double a, double b, bool flag);

public slots:
    void setLayers(QList<QSharedPointer<MovieLayer>> layers);
    void addLayer();
    void addLayer(QSharedPointer<MovieLayer> layer);
    void insertLayer(QSharedPointer<MovieLayer> layer, int indexOf);
    void removeLayer(QSharedPointer<MovieLayer> layer);
    void removeElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                       QUndoStack* undoStack);
    bool isAnyElementSelected() const;
    void removeSelectedElements(QUndoStack* undoStack);
    bool deselectAllButThis(QSharedPointer<AbstractMovieElement> element);
    void setProject(Project* project);
    // Merges the layers at the time onto `result` (not cleared first). An empty universe
    // set stands for all universes.
    void channelsValues(UniverseChannels& result, const ProjectMovie* movie, MovieTime time,
                        const MovieChannelTypeMap& channelsTypeMap, const QSet<int>& universeIndexSet) const;
    void channelsValues(UniverseChannels& result, const ProjectMovie* movie, MovieTime time,
                        const MovieChannelTypeMap& channelsTypeMap) const;

signals:
    void layersChanged(QList<QSharedPointer<MovieLayer>> layers);
    void layerAdded(QSharedPointer<MovieLayer> layer);
    void layerInserted(QSharedPointer<MovieLayer> layer, int indexOf);
    void layerRemoved(QSharedPointer<MovieLayer> layer);
    void projectChanged(Project* project);
    void layersUpdated();
    void elementSelectionChanged();
    void elementSelected(QSharedPointer<AbstractMovieElement> element);
    void elementDeselected(QSharedPointer<AbstractMovieElement> element);

private:
    void connectLayer(const QSharedPointer<MovieLayer>& layer);
    void renumber();
    template <typename F>
    ElementList collect(F perLayer) const;
    template <typename F>
    ElementsByLayer collectByLayer(F perLayer) const;

    LayerList m_layers;
    Project* m_project = nullptr;
};
