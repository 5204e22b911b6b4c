// Shows in the configuration image: their selection and numbering, records, chain
// events, the sizes of their files and the files themselves.

#include "controller/images/projectstruct.h"

#include "controller/images/projectstructbuild.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectsceneprogramgroup.h"

#include <limits>
#include <type_traits>
#include <utility>

namespace {

// What the builder reads of a show.
struct ProjectStructMovieFields
{
    int repeat = 0;
    bool loop = false;
    int master = 255;
    int accel = 0;
    bool forceSend = false;
    qint64 frames = 0;
    QSharedPointer<ProjectSceneProgramGroup> group;
    QSharedPointer<ProjectEvent> chainEvent;
};

// The show model is completed in parallel; until its playback settings are there, a
// show reads as not forced, without frames and with default settings.
template <typename M, typename = void>
struct ProjectStructMovieApi : std::false_type
{
};

template <typename M>
struct ProjectStructMovieApi<M, std::void_t<decltype(std::declval<M&>().getFramesCount()),
                                            decltype(std::declval<M&>().forceSend()),
                                            decltype(std::declval<M&>().getChainEvent()),
                                            decltype(std::declval<M&>().setAccel(0))>> : std::true_type
{
};

template <typename M>
ProjectStructMovieFields projectStructMovieFields(const M& movie)
{
    ProjectStructMovieFields fields;
    if constexpr (ProjectStructMovieApi<M>::value) {
        fields.repeat = movie.getRepeat();
        fields.loop = movie.getLoopMovie();
        fields.master = movie.getMasterValue();
        fields.accel = movie.getAccel();
        fields.forceSend = movie.forceSend();
        fields.frames = movie.getFramesCount();
        fields.group = movie.getProjectSceneProgramGroup();
        fields.chainEvent = movie.getChainEvent();
    } else {
        Q_UNUSED(movie)
    }
    return fields;
}

template <typename M>
void projectStructMovieSet(M& movie, int master, int accel)
{
    if constexpr (ProjectStructMovieApi<M>::value) {
        movie.setMasterValue(master);
        movie.setAccel(accel);
    } else {
        Q_UNUSED(movie)
        Q_UNUSED(master)
        Q_UNUSED(accel)
    }
}

template <typename M>
bool projectStructMovieRender(M& movie, unsigned char* buffer, int channelCount, int controller, Project* project)
{
    if constexpr (ProjectStructMovieApi<M>::value) {
        return movie.toRawFormat(buffer, channelCount, controller, false, project);
    } else {
        Q_UNUSED(movie)
        Q_UNUSED(buffer)
        Q_UNUSED(channelCount)
        Q_UNUSED(controller)
        Q_UNUSED(project)
        return false;
    }
}

} // namespace

void ProjectStruct::showTask(Build& b)
{
    QList<QSharedPointer<ProjectMovie>> selection;
    for (const QSharedPointer<ProjectMovie>& movie : m_project->getProjectMovieList()) {
        if (!movie || m_movieMap.contains(movie))
            continue;
        if (!projectStructMovieFields(*movie).forceSend && !b.referenced.contains(movie.data()))
            continue;
        m_movieMap.insert(movie, selection.size());
        selection.append(movie);
    }
}

void ProjectStruct::writeShowRecords(Build& b)
{
    if (!m_layout.hasShows)
        return;
    const int count = std::min(m_movieMap.size(), int(ProjectStructLayout::kShowRecords));
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProjectMovie> movie = getMovieFromIndex(i);
        if (!movie)
            continue;
        const ProjectStructMovieFields fields = projectStructMovieFields(*movie);
        const int at = m_layout.showRecords + ProjectStructLayout::kShowRecordSize * i;
        b.putU8(at + 2, quint8(getZoneIndex(movie->getProjectZone())));
        b.putU8(at + 4, quint8(fields.accel));
        b.putU8(at + 3, quint8(fields.master));
        const int group = fields.group ? m_project->getProjectSceneProgramGroupIndex(fields.group) : -1;
        b.putU8(at + 5, group >= 0 ? 1 : 0);
        if (group >= 0)
            b.putU16(at + 6, quint16(group));
        b.putU16(at, fields.loop ? quint16(0xFFFF) : quint16(fields.repeat));
        if (fields.chainEvent)
            b.putEventRef(m_layout.showChainEvents + 8 * i, writeEventActions(b, fields.chainEvent));
    }
}

qint64 ProjectStruct::calculateMovieSize(int index) const
{
    const QSharedPointer<ProjectMovie> movie = getMovieFromIndex(index);
    if (!movie)
        return 0;
    return projectStructMovieFields(*movie).frames * qint64(movieFrameBytes());
}

qint64 ProjectStruct::calculateAllMovieSize() const
{
    qint64 total = 0;
    for (int i = 0; i < getMovieCount(); ++i)
        total += calculateMovieSize(i);
    return total;
}

QByteArray ProjectStruct::getMovieFile(int index) const
{
    if (index < 0 || index >= ProjectStructLayout::kShowRecords)
        return {};
    const QSharedPointer<ProjectMovie> movie = getMovieFromIndex(index);
    const qint64 size = calculateMovieSize(index);
    if (!movie || size <= 0 || size > std::numeric_limits<int>::max())
        return {};
    QByteArray file(int(size), char(0));
    if (!projectStructMovieRender(*movie, reinterpret_cast<unsigned char*>(file.data()), movieFrameBytes(),
                                  m_workDriver, const_cast<Project*>(m_project)))
        return {};
    return file;
}

bool ProjectStruct::updateFromBin(QSharedPointer<ProjectMovie> movie, const QByteArray& config, QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    const int index = getMovieIndex(movie);
    if (!movie || index < 0 || index >= ProjectStructLayout::kShowRecords || !m_layout.hasShows)
        return true;
    const auto* record = reinterpret_cast<const uchar*>(config.constData()) + m_layout.showRecords
                         + ProjectStructLayout::kShowRecordSize * index;
    projectStructMovieSet(*movie, record[3], record[4]);
    return true;
}
