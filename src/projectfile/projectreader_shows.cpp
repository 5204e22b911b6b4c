// Shows of a project file: the shows with their stored frames or layers and markers,
// then the elements on their layers.

#include "projectfile/projectreader.h"

#include "model/abstractmovieelement.h"
#include "model/moviemarker.h"
#include "model/moviemarkerslist.h"
#include "model/movielayer.h"
#include "model/movielayerslist.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/universechannelsvector.h"
#include "projectfile/blobcodec.h"
#include "projectfile/projectreaderrun.h"
#include "projectfile/sqlrow.h"

#include <QDataStream>
#include <QMetaEnum>
#include <QSet>

namespace {

// Element times lie within one day on either side of nothing: a show lasts an hour at most.
constexpr int kProjectReaderShowsMaxElementMs = 24 * 3600 * 1000 - 1;

// Accepts 0 to 86399999 ms with both ends included, so a negative time or a full day of 86400000
// ms is refused. readShowElements puts all four times of an element through this before it builds
// anything.
bool projectReaderShowsTimeOk(int ms) { return ms >= 0 && ms <= kProjectReaderShowsMaxElementMs; }

} // namespace

// Reads the shows in movieIndex order, one query per show. Zones, events and scene/program groups
// have to be in the project already, because references to them are checked against their current
// counts. Elements are left to readShowElements, since an element may play a show that comes later
// in this order. If the index query fails, the project gets no shows from here.
void ProjectReader::readShows(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT movieIndex FROM projectMovie ORDER BY movieIndex")))
        return;
    // The indexes are collected first because the loop prepares its own statement on the same
    // query object, which discards the result still being stepped through.
    QList<int> indexes;
    while (run.query->next())
        indexes.append(run.query->value(0).toInt());
    QSqlQuery& query = *run.query;
    for (int index : indexes) {
        if (!query.prepare(QStringLiteral("SELECT * FROM projectMovie WHERE movieIndex = ?;")))
            continue;
        query.addBindValue(index);
        if (!query.exec())
            continue;
        SqlRow row(query);
        const bool zoneColumn = row.has(QStringLiteral("zoneIndex"));
        const bool groupColumn = row.has(QStringLiteral("groupIndex"));
        while (row.next()) {
            // Only the value 1 makes a stream show; a table without the movieType column gives
            // layered shows throughout.
            const bool stream = row.has(QStringLiteral("movieType")) && row.integer(QStringLiteral("movieType")) == 1;
            const int zoneIndex =
                zoneColumn ? projectReaderKeptRef("projectMovie", "zoneIndex", row.reference(QStringLiteral("zoneIndex")),
                                                  run.project->getProjectZonesCount())
                           : -1;
            // A negative result means no chained event, and the setter is then not called;
            // groupIndex is treated the same way.
            const int chain = projectReaderKeptRef("projectMovie", "chain", row.reference(QStringLiteral("chain")),
                                                   run.project->getProjectEventsCount());
            const int groupIndex =
                groupColumn
                    ? projectReaderKeptRef("projectMovie", "groupIndex", row.reference(QStringLiteral("groupIndex")),
                                           run.project->getProjectSceneProgramGroupsCount())
                    : -1;
            bool framesOk = false;
            int frames =
                row.integer(QStringLiteral("framesCount"), 0, UniverseChannelsVector::maxStoredFrames, &framesOk);
            // A NULL count passes without a warning. A stored count outside the range is reported
            // and becomes 0, so readLegacyStream then copies no bytes for this show.
            if (!framesOk && !row.value(QStringLiteral("framesCount")).isNull()) {
                qCWarning(projectReaderLog).noquote()
                    << QStringLiteral("projectMovie: frame count %1 out of range, the show keeps none")
                           .arg(row.text(QStringLiteral("framesCount")));
                frames = 0;
            }
            const auto movie = QSharedPointer<ProjectMovie>::create(run.project->getDriverType(), stream);
            movie->setName(row.text(QStringLiteral("name")));
            movie->setDescription(row.text(QStringLiteral("description")));
            if (zoneColumn)
                movie->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
            if (chain >= 0)
                movie->setChainEvent(run.project->getProjectEventAt(chain));
            movie->setRepeat(row.integer(QStringLiteral("repeat")));
            // Where an optional column is absent, the setter is skipped and the show keeps the
            // value it was constructed with.
            if (row.has(QStringLiteral("loop")))
                movie->setLoopMovie(row.flag(QStringLiteral("loop")));
            movie->setFrameLength(row.time(QStringLiteral("frameLength"), kProjectReaderTimeFormat));
            movie->setFramesCount(frames);
            if (row.has(QStringLiteral("accel")))
                movie->setAccel(row.integer(QStringLiteral("accel")));
            if (groupIndex >= 0)
                movie->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
            if (row.has(QStringLiteral("masterValue")))
                movie->setMasterValue(row.integer(QStringLiteral("masterValue")));
            // The presence of driversChannels marks the older frame layout. That layout needs the
            // frame count to cut up its block, while the current one is read back as a whole frame
            // vector and needs no count from the row.
            if (stream && row.has(QStringLiteral("channelData"))) {
                if (row.has(QStringLiteral("driversChannels")))
                    readLegacyStream(row, frames, *movie);
                else
                    readStream(row, *movie);
            }
            // Unlike the other optional flags, a missing forceSend column counts as true.
            movie->setForceSend(!row.has(QStringLiteral("forceSend")) || row.flag(QStringLiteral("forceSend")));
            if (row.has(QStringLiteral("audioFileName")))
                movie->setAudioFileName(row.text(QStringLiteral("audioFileName")));
            // Markers are millisecond times in one text, separated by semicolons: "500;1200" gives
            // two markers, at 500 and 1200.
            const QString markers = row.text(QStringLiteral("markers"));
            // Splitting an empty text still yields one empty part, which toInt turns into 0, so
            // without this test a show with no markers would get one at its start.
            if (!markers.isEmpty()) {
                const QStringList parts = markers.split(QLatin1Char(';'));
                if (parts.size() > kMaxMarkers)
                    qCWarning(projectReaderLog) << "projectMovie: markers past" << kMaxMarkers << "left out of"
                                                << movie->getName();
                // Past the limit the first kMaxMarkers entries are kept in stored order and the
                // rest are dropped.
                for (const QString& part : parts.mid(0, kMaxMarkers))
                    movie->markers()->addMarker(
                        QSharedPointer<MovieMarker>::create(MovieTime(part.toInt(nullptr, 10))));
            }
            if (!stream && row.has(QStringLiteral("layersCount"))) {
                const int layers = row.integer(QStringLiteral("layersCount"));
                // A count of zero or less leaves the layer list the show was constructed with, and
                // a larger one is cut to maxLayersCount. readShowElements later skips rows whose
                // layer number is not below the resulting layerCount().
                if (layers > 0)
                    movie->setLayers(
                        QSharedPointer<MovieLayersList>::create(qMin(layers, ProjectMovie::maxLayersCount)));
            }
            // This format has a colon before the milliseconds: 00:00:02:500 is two and a half
            // seconds.
            if (row.has(QStringLiteral("fade")))
                movie->setFade(row.time(QStringLiteral("fade"), QStringLiteral("hh:mm:ss:zzz")));
            run.project->addProjectMovie(movie);
        }
    }
}

// Unpacks channelData and deserializes it into a frame vector. The show is changed only when both
// steps succeed, so a block that breaks off halfway leaves no partial frames in it.
void ProjectReader::readStream(const SqlRow& row, ProjectMovie& movie)
{
    QByteArray raw;
    // The size limit is handed to the decompression itself, because a small stored blob may unpack
    // to a very large one.
    const BlobCodec::Result result =
        BlobCodec::uncompress(row.bytes(QStringLiteral("channelData")), kMaxStreamBytes, &raw);
    // An empty blob is an ordinary show without frames, hence no warning.
    if (result == BlobCodec::Empty)
        return;
    UniverseChannelsVector frames;
    if (result == BlobCodec::Ok) {
        QDataStream in(raw);
        in >> frames;
        if (in.status() == QDataStream::Ok) {
            movie.setStreamFrames(frames);
            return;
        }
    }
    qCWarning(projectReaderLog) << "projectMovie: the frames of" << movie.getName()
                                << "are damaged or too large, left out";
}

// In this layout driversChannels lists driver and channel numbers in turn, and channelData holds
// one run of frameCount bytes for each pair, in the same order. The byte of pair k at frame f is
// at k * frameCount + f: with 100 frames, pair 2 at frame 5 is byte 205.
void ProjectReader::readLegacyStream(const SqlRow& row, int frameCount, ProjectMovie& movie)
{
    const QStringList numbers = row.text(QStringLiteral("driversChannels")).split(QLatin1Char(';'));
    QList<QPair<int, int>> channels; // universe, channel
    QSet<unsigned char> universes;
    for (int i = 0; i < numbers.size(); i += 2) {
        // Each driver covers two universes of 512 channels. Driver 3 with channel 600 gives
        // universe 2 * 3 + 1 = 7 and channel 88 in it. The sum is taken in 64 bits so that a huge
        // driver number cannot overflow, then wrapped to 0-255. A last driver number without a
        // partner gets channel 0.
        const int driver = numbers.at(i).toInt(nullptr, 10);
        const int channel = i + 1 < numbers.size() ? numbers.at(i + 1).toInt(nullptr, 10) : 0;
        // A negative number names no channel; the pair keeps its place in the block.
        const int universe = driver < 0 || channel < 0 ? -1 : int((2 * qint64(driver) + channel / 512) % 256);
        channels.append(qMakePair(universe, channel < 0 ? 0 : channel % 512));
        if (universe >= 0)
            universes.insert(static_cast<unsigned char>(universe));
    }
    // Checked before allocating, in 64 bits because the product can exceed an int. The limit
    // equals 524288 frame-universe combinations, so a show using 6 universes may have at most
    // 87381 frames.
    if (qint64(frameCount) * universes.size() * 512 > kMaxStreamBytes) {
        qCWarning(projectReaderLog) << "projectMovie: the frames of" << movie.getName() << "are too large, left out";
        return;
    }
    UniverseChannelsVector frames;
    // Storage is made just for the universes collected above, and the copy loop skips pairs
    // without one, so each array it writes to has been allocated.
    if (!frames.allocate(frameCount, universes)) {
        qCWarning(projectReaderLog) << "projectMovie: no memory for the frames of" << movie.getName();
        return;
    }
    const QByteArray block = row.bytes(QStringLiteral("channelData"));
    // Bytes past the block are 0, which the frames already hold: the work ends with the block.
    for (int k = 0; k < channels.size() && qint64(k) * frameCount < block.size(); ++k) {
        const int universe = channels.at(k).first;
        if (universe < 0)
            continue;
        const qint64 first = qint64(k) * frameCount;
        // The last run may be cut short. With 100 frames and a block of 250 bytes, pair 2 starts
        // at 200 and has 50 bytes, so its frames 50 to 99 stay 0.
        const int last = int(qMin<qint64>(frameCount, block.size() - first));
        // If two pairs come out at the same universe and channel, the later pair overwrites the
        // earlier one's bytes.
        for (int f = 0; f < last; ++f)
            frames.channels(f)->getArray(static_cast<unsigned char>(universe))[channels.at(k).second] =
                static_cast<unsigned char>(block.at(int(first + f)));
    }
    movie.setStreamFrames(frames);
}

// Places each stored element on its layer. Shows, scenes and programs must all have been read
// before, as rows refer to them by index. A row is checked completely before its element is
// created, and one that fails is skipped while the rest are still read.
void ProjectReader::readShowElements(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM movieElement")))
        return;
    SqlRow row(*run.query);
    Project* project = run.project;
    while (row.next()) {
        const QSharedPointer<ProjectMovie> movie =
            project->getProjectMovieAt(row.reference(QStringLiteral("movieIndex")));
        const int layerNumber = row.integer(QStringLiteral("layerNumber"));
        // Streams play stored frames: elements on them would never be seen and could make
        // shows play each other.
        const QSharedPointer<MovieLayer> layer = movie && !movie->isStream() && layerNumber >= 0
                                                         && layerNumber < movie->layerCount()
                                                     ? movie->layer(layerNumber)
                                                     : nullptr;
        const int index = row.integer(QStringLiteral("elementIndex"));
        const int merge = row.integer(QStringLiteral("merge"));
        const int begin = row.integer(QStringLiteral("begin"));
        const int rising = row.integer(QStringLiteral("risingTime"));
        const int last = row.integer(QStringLiteral("lastTime"));
        const int falling = row.integer(QStringLiteral("fallingTime"));
        QSharedPointer<AbstractMovieElement> element;
        // The merge value is tested here so that the cast to MergeType further down yields a
        // declared value.
        if (layer && index >= 0 && projectReaderIsEnumValue<AbstractMovieElement::MergeType>(merge)
            && projectReaderShowsTimeOk(begin) && projectReaderShowsTimeOk(rising)
            && projectReaderShowsTimeOk(last) && projectReaderShowsTimeOk(falling)) {
            // An unknown type, or an index that finds no object, leaves element null and ends in
            // the skip below.
            switch (row.integer(QStringLiteral("type"))) {
            case AbstractMovieElement::MovieSceneType:
                if (const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(index))
                    element = QSharedPointer<MovieScene>::create(scene);
                break;
            case AbstractMovieElement::MovieProgramType:
                if (const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(index))
                    element = QSharedPointer<MovieProgram>::create(program);
                break;
            case AbstractMovieElement::MovieStreamType: {
                // Only another show, and only a stream: a show never plays itself.
                const QSharedPointer<ProjectMovie> stream = project->getProjectMovieAt(index);
                // Since streams receive no elements, a reference from one show to another is one
                // level deep and cannot lead back to where it began.
                if (stream && stream != movie && stream->isStream())
                    element = QSharedPointer<MovieStream>::create(stream);
                break;
            }
            default:
                break;
            }
        }
        if (!element) {
            projectReaderSkip("movieElement", QStringLiteral("no such show, layer, element, time or merge type"));
            continue;
        }
        element->setTimeParams(MovieTime(begin), MovieTime(rising), MovieTime(last), MovieTime(falling));
        element->setMerge(AbstractMovieElement::MergeType(merge));
        element->setLoop(row.flag(QStringLiteral("loop")));
        element->setLockScale(row.flag(QStringLiteral("lockScale")));
        element->setProportionalScale(row.flag(QStringLiteral("scaleProportional")));
        // The layer cannot be null here: an element is created only inside the branch that has
        // tested it.
        layer->addElement(element);
    }
}
