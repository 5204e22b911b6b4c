/*
 * Plays one scene as an element of a show. The scene supplies the name, zone, channel values and
 * three lengths, while timing and envelope drawing go through AbstractMovieElement. On output, the
 * common step handles merge, weight, offset and zone, and then the scene copies its channels
 * unweighted into the caller's buffer. Lengths are read from the scene in restoreParameters(), not
 * when the scene is swapped.
 */
#include "model/moviescene.h"

#include "model/movielayerslist.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "model/universechannels.h"

namespace {
// An invalid time counts as a length of 0; 00:00:02.500 gives 2500.
int movieSceneMs(const QTime& time) { return time.isValid() ? time.msecsSinceStartOfDay() : 0; }
} // namespace

MovieScene::MovieScene(QSharedPointer<ProjectScene> scene, QObject* parent)
    : AbstractMovieElement(parent)
{
    // Set before restoreParameters(), which returns without storing lengths while there is no
    // scene.
    setScene(scene);
    restoreParameters();
    updatePolygonData();
}

MovieScene::MovieScene(const MovieScene& other)
    : AbstractMovieElement(other)
{
    // Unlike the constructor above, this does not call restoreParameters(), so lengths edited on
    // the source element are not overwritten with the scene's own.
    setScene(other.m_scene);
    updatePolygonData();
}

QSharedPointer<AbstractMovieElement> MovieScene::copy() const
{
    return QSharedPointer<AbstractMovieElement>(new MovieScene(*this));
}

void MovieScene::restoreParameters()
{
    if (!m_scene)
        return;
    storeLengths(MovieTime(movieSceneMs(m_scene->getRisingTime())), MovieTime(movieSceneMs(m_scene->getLastTime())),
                 MovieTime(movieSceneMs(m_scene->getFallingTime())));
}

void MovieScene::paint(QPainter* painter, MovieTime from, MovieTime to, bool preview) const
{
    paintEnvelope(painter, from, to, preview, QColor(30, 88, 45), QColor(77, 233, 119), QColor(179, 246, 197),
                  QColor(36, 137, 62), QColor(58, 213, 99), QColor(64, 187, 97), QColor(121, 216, 146));
}

QColor MovieScene::previewColor() const { return QColor(36, 137, 62); }

QString MovieScene::getName() const { return m_scene ? m_scene->getName() : QString(); }

void MovieScene::channelValues(std::vector<unsigned char>& values, MovieTime time, MergeType* merge, double* weight,
                               double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const
{
    Q_UNUSED(project)
    if (!commonChannelValues(time, merge, weight, offset, zone, m_scene ? m_scene->getProjectZone() : nullptr,
                             bool(m_scene)))
        return;
    // Without a project the count comes from the buffer size; the integer division drops a
    // trailing partial universe.
    const int universes = m_scene->project() ? MovieLayersList::universeCount(m_scene->project())
                                             : int(values.size() / UniverseChannels::_channelCount);
    m_scene->copyValues(values, universes);
}

void MovieScene::channelValues(UniverseChannels& values, MovieTime time, MergeType* merge, double* weight,
                               double* offset, QSharedPointer<ProjectZone>* zone, Project* project) const
{
    Q_UNUSED(project)
    if (!m_scene || !m_scene->project())
        return;
    // The guard above has ensured a scene, hence the constant true here; when it returns early,
    // none of the output arguments are written.
    commonChannelValues(time, merge, weight, offset, zone, m_scene->getProjectZone(), true);
    const int universes = MovieLayersList::universeCount(m_scene->project());
    for (int u = 0; u < universes; ++u) {
        // A universe without a block is skipped and the loop goes on with the next one.
        unsigned char* block = values.getArray(static_cast<unsigned char>(u));
        if (block)
            m_scene->copyValues(block, u, false);
    }
}

// Compares pointers, not contents; a null argument matches an element that has no scene.
bool MovieScene::isSceneUsed(QSharedPointer<ProjectScene> scene) const { return scene == m_scene; }

void MovieScene::setScene(QSharedPointer<ProjectScene> scene)
{
    if (scene == m_scene)
        return;
    // Stored before the signal, so a slot that calls scene() gets the new one. The element's
    // lengths stay as they were.
    m_scene = scene;
    emit sceneChanged(scene);
}
