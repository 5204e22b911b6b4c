// Shows in the configuration image: their records, chain events, the sizes of their
// files and the files themselves.

#include "images/projectstruct.h"

#include "images/projectstructbuild.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectsceneprogramgroup.h"

#include <limits>

// Each record takes the position of its show's index, so a show that is missing leaves a gap
// instead of moving the later ones up. A number outside its range is noted and its bytes stay as
// they were, while the other fields are still written.
void ProjectStruct::writeShowRecords(Build& b)
{
    if (!m_layout.hasShows)
        return;
    // Shows past the record table are left out, since writing them would run into the bytes that
    // follow it.
    const int count = std::min(m_movieMap.size(), int(ProjectStructLayout::kShowRecords));
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProjectMovie> movie = getMovieFromIndex(i);
        if (!movie)
            continue;
        const int at = m_layout.showRecords + ProjectStructLayout::kShowRecordSize * i;
        // The -1 stands for no number, so a noted problem names the show by its name.
        const auto field = [&movie](const char* name) { return ProjectStructField{"show", movie->getName(), -1, name}; };
        b.putU8(at + 2, getZoneIndex(movie->getProjectZone()), field("zone number"));
        b.putU8(at + 4, movie->getAccel(), field("speed"));
        b.putU8(at + 3, movie->getMasterValue(), field("master value"));
        const QSharedPointer<ProjectSceneProgramGroup> groupOfMovie = movie->getProjectSceneProgramGroup();
        const int group = groupOfMovie ? m_project->getProjectSceneProgramGroupIndex(groupOfMovie) : -1;
        // This flag tells a show in group 0 from a show in no group, whose number is not written.
        b.putU8(at + 5, group >= 0 ? 1 : 0);
        if (group >= 0)
            b.putU16(at + 6, group, field("group number"));
        // The field's last value means a loop.
        if (movie->getLoopMovie())
            b.putU16(at, quint16(0xFFFF));
        else
            b.putU16(at, movie->getRepeat(), field("repeat count"), 0xFFFE);
        // The reference sits at the show's own index in 8-byte steps, so show 3 has its entry 24
        // bytes into the table.
        if (movie->getChainEvent())
            b.putEventRef(m_layout.showChainEvents + 8 * i, writeEventActions(b, movie->getChainEvent()));
    }
}

qint64 ProjectStruct::calculateMovieSize(int index) const
{
    const QSharedPointer<ProjectMovie> movie = getMovieFromIndex(index);
    if (!movie)
        return 0;
    // Both factors are widened first: 30000 frames of 100000 bytes make 3000000000, too much for a
    // 32-bit int.
    return qint64(movie->getFramesCount()) * qint64(movieFrameBytes());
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
    // The size becomes an int below, so a larger one is refused here instead of being cut short.
    if (!movie || size <= 0 || size > std::numeric_limits<int>::max())
        return {};
    QByteArray file(int(size), char(0));
    if (!movie->toRawFormat(reinterpret_cast<unsigned char*>(file.data()), movieFrameBytes(), m_workDriver, false,
                            const_cast<Project*>(m_project)))
        return {};
    return file;
}

// Reads back the master value and the speed, from bytes 3 and 4 where writeShowRecords puts them;
// other settings of the show stay as they are. A show without a record counts as success and is
// left unchanged.
bool ProjectStruct::updateFromBin(QSharedPointer<ProjectMovie> movie, const QByteArray& config, QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    const int index = getMovieIndex(movie);
    if (!movie || index < 0 || index >= ProjectStructLayout::kShowRecords || !m_layout.hasShows)
        return true;
    const auto* record = reinterpret_cast<const uchar*>(config.constData()) + m_layout.showRecords
                         + ProjectStructLayout::kShowRecordSize * index;
    movie->setMasterValue(record[3]);
    movie->setAccel(record[4]);
    return true;
}
