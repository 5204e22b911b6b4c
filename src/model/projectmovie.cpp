/*
 * Holds a show either as layers of timed elements or, for a stream, as stored channel values for
 * each frame, and renders the first form into the second. Rendering brings the zones up to date,
 * builds a map of channel types from the project and then asks the layers for one frame at a time,
 * on pool threads when a whole show is wanted. Streams skip this and read their stored frames,
 * which may also come from raw bytes or a text file and can be parked in a temporary file. New
 * frame data is built aside and put in place once it is complete.
 */
#include "model/projectmovie.h"

#include "core/apppaths.h"
#include "core/userprompts.h"
#include "core/windowjob.h"
#include "model/csvparser2.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectlistcommands.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>
#include <new>
#include <numeric>

const int ProjectMovie::maxLayersCount = 10;

namespace {

// The wait cursor of file work, only where there is a screen to show it on.
class ProjectMovieWaitCursor
{
public:
    // The cast gives null in an application without a GUI, where the cursor calls must not be
    // made. The answer is kept in m_active so that the destructor takes back exactly what was set
    // here: override cursors form a stack, and an unmatched restore would remove somebody else's.
    ProjectMovieWaitCursor()
        : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_active)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~ProjectMovieWaitCursor()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    ProjectMovieWaitCursor(const ProjectMovieWaitCursor&) = delete;
    ProjectMovieWaitCursor& operator=(const ProjectMovieWaitCursor&) = delete;

private:
    bool m_active;
};

// An invalid time counts as 0 ms.
int projectMovieMs(const QTime& time) { return time.isValid() ? time.msecsSinceStartOfDay() : 0; }

// The folder of this process's temporary stream files. A lock file inside tells other
// instances that its owner still runs; the folder goes with the process.
class ProjectMovieStreamFolder
{
public:
    // Shared with removeStaleStreamTmpFiles, which finds the folders of other processes by this
    // prefix.
    static constexpr const char* prefix = "NvDesigner_Streams_";

    // The lock is released first because its file lies inside the folder, and Windows does not
    // delete a file that is still open.
    ~ProjectMovieStreamFolder()
    {
        if (m_lock)
            m_lock->unlock();
        if (!m_path.isEmpty())
            QDir(m_path).removeRecursively();
    }

    QString path()
    {
        // The folder is made on first use, and the mutex keeps two threads from making it at once.
        // When it cannot be made, m_path stays empty, the caller gets an empty path, and the next
        // call tries again.
        QMutexLocker locker(&m_mutex);
        if (m_path.isEmpty()) {
            const QString path = QDir(AppPaths::tempDir()).filePath(QLatin1String(prefix)
                                                                      + QString::number(QCoreApplication::applicationPid()));
            if (QDir().mkpath(path)) {
                m_lock = std::make_unique<QLockFile>(QDir(path).filePath(QStringLiteral(".lock")));
                // Zero turns off ageing, so the lock of an instance that has run for days is not
                // taken for a leftover.
                m_lock->setStaleLockTime(0);
                m_lock->tryLock(0);
                m_path = path;
            }
        }
        return m_path;
    }

    static ProjectMovieStreamFolder& instance()
    {
        // Built on the first call and destroyed at normal process exit, which is when the folder
        // is removed.
        static ProjectMovieStreamFolder folder;
        return folder;
    }

private:
    QMutex m_mutex;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace

// The same 20 ms for whatever driver type is passed, which makes 50 frames a second.
QTime ProjectMovie::getFrameLength(const QString& driverType)
{
    Q_UNUSED(driverType)
    return QTime(0, 0, 0, 20);
}

// The length is set last because it is stored as a number of frames and needs the frame length
// from initDefaults: one minute at 20 ms is 60000 / 20 = 3000 frames, if the length limits allow a
// minute. A stream starts with one layer, an editable show with three.
ProjectMovie::ProjectMovie(const QString& driverType, bool stream)
    : ProjectConfigElement(nullptr)
{
    Q_UNUSED(driverType)
    initDefaults(stream ? 1 : 3);
    m_isStream = stream;
    m_movieType = stream ? StreamMovieType : EditableMovieType;
    setLength(QTime(0, 1));
}

// A file that can be read turns the show into a stream. When fromFile fails it changes nothing, so
// the show keeps the one-minute length set just before; the constructor itself does not report the
// failure.
ProjectMovie::ProjectMovie(const QString& driverType, const QString& fileName)
    : ProjectConfigElement(nullptr)
{
    Q_UNUSED(driverType)
    initDefaults(1);
    setLength(QTime(0, 1));
    fromFile(fileName, 0);
}

// The copy gets layer and marker lists of its own, while zone, group and chain event stay the same
// objects as in the other show. The buffers of the older layout are not taken over.
ProjectMovie::ProjectMovie(const ProjectMovie& other)
    : ProjectConfigElement(other)
    , m_isStream(other.m_isStream)
    , m_movieType(other.m_movieType)
    , m_fade(other.m_fade)
    , m_forceSend(other.m_forceSend)
    , m_zone(other.m_zone)
    , m_group(other.m_group)
    , m_chainEvent(other.m_chainEvent)
    , m_frameLength(other.m_frameLength)
    , m_framesCount(other.m_framesCount)
    , m_repeat(other.m_repeat)
    , m_loopMovie(other.m_loopMovie)
    , m_masterValue(other.m_masterValue)
    , m_accel(other.m_accel)
    , m_audioFileName(other.m_audioFileName)
    , m_frames(other.m_frames)
{
    // Goes through setLayers instead of the initialiser list so that the new list's signals are
    // connected to this show. If the other show has no list, the copy gets one with a single
    // layer.
    setLayers(other.m_layers ? QSharedPointer<MovieLayersList>::create(*other.m_layers)
                             : QSharedPointer<MovieLayersList>::create(1, nullptr));
    setMarkers(other.m_markers ? QSharedPointer<MovieMarkersList>::create(*other.m_markers)
                               : QSharedPointer<MovieMarkersList>::create(nullptr));
}

ProjectMovie::~ProjectMovie() = default;

// Expects to run on a fresh object from a constructor. It leaves the stream flag and the movie
// type alone, so those are set separately.
void ProjectMovie::initDefaults(int layerCount)
{
    setLayers(QSharedPointer<MovieLayersList>::create(layerCount, nullptr));
    setMarkers(QSharedPointer<MovieMarkersList>::create(nullptr));
    m_frameLength = QTime(0, 0, 0, 20);
    m_framesCount = 0;
    m_repeat = 1;
    m_loopMovie = false;
    m_masterValue = 255;
    m_accel = 100;
    setName(tr("unnamed show"));
}

// Parameters

int ProjectMovie::getFrameLengthMs() const { return projectMovieMs(m_frameLength); }

// The product is formed in 64 bits and then limited to the range of int, because at 20 ms a little
// over 107 million frames would already overflow. 3000 frames give 60000 ms.
int ProjectMovie::getLengthMs() const
{
    const qint64 length = qint64(getFrameLengthMs()) * m_framesCount;
    return int(std::clamp<qint64>(length, 0, std::numeric_limits<int>::max()));
}

// A QTime holds less than 24 hours; getLengthMs has no such limit.
QTime ProjectMovie::getLength() const
{
    if (!m_frameLength.isValid())
        return QTime(0, 0);
    return QTime::fromMSecsSinceStartOfDay(getLengthMs());
}

// Rounds down: 59 ms at 20 ms per frame is frame 2. A frame length of zero gives -1 instead of a
// division by zero. The result is not limited to the frame count, so callers check it against the
// end of the show themselves.
int ProjectMovie::getFrame(QTime time) const
{
    const int frameLength = getFrameLengthMs();
    if (frameLength <= 0)
        return -1;
    return int(float(projectMovieMs(time)) / float(frameLength));
}

// The start of a frame, the counterpart of getFrame: frame 3 at 20 ms starts at 60 ms.
MovieTime ProjectMovie::frameTime(int frame) const { return MovieTime(int(qint64(frame) * getFrameLengthMs())); }

// Like most setters here, it signals only when changeField returns true. This lets two connected
// objects set each other's value without going round in circles.
void ProjectMovie::setProjectZone(QSharedPointer<ProjectZone> zone)
{
    if (changeField(m_zone, zone))
        emit projectZoneChanged(zone);
}

void ProjectMovie::setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group)
{
    if (changeField(m_group, group))
        emit ProjectSceneProgramGroupChanged(group);
}

void ProjectMovie::setChainEvent(QSharedPointer<ProjectEvent> event)
{
    if (changeField(m_chainEvent, event))
        emit chainEventChanged(event);
}

void ProjectMovie::setFrameLength(QTime frameLength)
{
    if (changeField(m_frameLength, frameLength))
        emit frameLengthChanged(frameLength);
}

void ProjectMovie::setFramesCount(int framesCount)
{
    if (changeField(m_framesCount, framesCount))
        emit framesCountChanged(framesCount);
}

void ProjectMovie::setRepeat(int repeat)
{
    if (changeField(m_repeat, repeat))
        emit repeatChanged(repeat);
}

void ProjectMovie::setLoopMovie(bool loop)
{
    if (changeField(m_loopMovie, loop))
        emit loopMovieChanged(loop);
}

void ProjectMovie::setMasterValue(int masterValue)
{
    if (changeField(m_masterValue, masterValue))
        emit masterValueChanged(masterValue);
}

void ProjectMovie::setAccel(int accel)
{
    if (changeField(m_accel, accel))
        emit accelChanged(accel);
}

// Signals on every call, also when the name is the same as before, unlike the setters built on
// changeField.
void ProjectMovie::setAudioFileName(QString fileName)
{
    m_audioFileName = fileName;
    emit audioFileChanged(fileName);
}

// The length is brought within the limits first, with an invalid time counted as -1 and so raised
// to the minimum. The frame count is then rounded up so that the last part of a frame is not lost:
// 50 ms at 20 ms is 2 frames with 10 ms left over, so 3 frames. The signal carries the limited
// length, 50 ms here, while getLength then returns the full 60 ms of the three frames.
void ProjectMovie::setLength(QTime length)
{
    const int ms = length.isValid() ? length.msecsSinceStartOfDay() : -1;
    const int l = ms > maxMovieLengthMs() ? maxMovieLengthMs() : std::max(minMovieLengthMs(), ms);
    // A missing frame length is counted as 1 ms to keep the division below valid.
    int f = getFrameLengthMs();
    if (f <= 0)
        f = 1;
    setFramesCount(l / f + (l % f ? 1 : 0));
    emit lengthChanged(QTime::fromMSecsSinceStartOfDay(l));
}

// 86400000 ms is 24 hours, the first value a QTime cannot hold. Values outside the day are passed
// on as an invalid time, which setLength counts as -1.
void ProjectMovie::setLengthMs(int ms)
{
    setLength(ms >= 0 && ms < 86400000 ? QTime::fromMSecsSinceStartOfDay(ms) : QTime());
}

void ProjectMovie::setIsStream(bool stream)
{
    if (changeField(m_isStream, stream))
        emit isStreamChanged(stream);
}

void ProjectMovie::setMovieType(MovieType movieType)
{
    if (changeField(m_movieType, movieType))
        emit movieTypeChanged(movieType);
}

// The flag and the type both say that a show is a stream, so they have to change together. The
// order means that listeners to isStreamChanged still see the old type.
void ProjectMovie::becomeStream()
{
    setIsStream(true);
    setMovieType(StreamMovieType);
}

void ProjectMovie::setFade(QTime fade)
{
    if (changeField(m_fade, fade))
        emit fadeChanged(fade);
}

void ProjectMovie::setFadeMs(int ms) { setFade(QTime::fromMSecsSinceStartOfDay(ms)); }

void ProjectMovie::setForceSend(bool forceSend)
{
    if (changeField(m_forceSend, forceSend))
        emit forceSendChanged(forceSend);
}

// Layers and markers

void ProjectMovie::setLayers(QSharedPointer<MovieLayersList> layers)
{
    if (layers == m_layers)
        return;
    // The old list may live on in another owner's hands; without this its signals would still be
    // passed on as if they came from this show.
    if (m_layers)
        m_layers->disconnect(this);
    m_layers = layers;
    if (m_layers) {
        // The list's signals are passed on as the show's own, so listeners connect to the show
        // once and need not follow a change of list.
        connect(m_layers.data(), &MovieLayersList::layersUpdated, this, &ProjectMovie::layersUpdated,
                Qt::UniqueConnection);
        connect(m_layers.data(), &MovieLayersList::elementSelected, this, &ProjectMovie::elementSelected,
                Qt::UniqueConnection);
        connect(m_layers.data(), &MovieLayersList::elementDeselected, this, &ProjectMovie::elementDeselected,
                Qt::UniqueConnection);
    }
    emit layersChanged(layers);
}

void ProjectMovie::setMarkers(QSharedPointer<MovieMarkersList> markers)
{
    if (markers == m_markers)
        return;
    // As with the layers, the old list must stop reporting through this show.
    if (m_markers)
        m_markers->disconnect(this);
    m_markers = markers;
    if (m_markers)
        connect(m_markers.data(), &MovieMarkersList::markersUpdated, this, &ProjectMovie::markersUpdated,
                Qt::UniqueConnection);
    emit markersChanged(markers);
}

int ProjectMovie::layerCount() const { return m_layers ? m_layers->count() : 0; }

// Any index may be asked for: one outside the list, or a show without a list, gives a null
// pointer.
QSharedPointer<MovieLayer> ProjectMovie::layer(int index) const
{
    if (!m_layers || index < 0 || index >= m_layers->count())
        return {};
    return m_layers->at(index);
}

// The result runs in layer order and is empty when the show has no layers.
QList<QSharedPointer<AbstractMovieElement>> ProjectMovie::selectedElements() const
{
    QList<QSharedPointer<AbstractMovieElement>> result;
    if (!m_layers)
        return result;
    for (const QSharedPointer<MovieLayer>& l : m_layers->layers()) {
        if (l)
            result += l->selectedElements();
    }
    return result;
}

QList<QSharedPointer<AbstractMovieElement>> ProjectMovie::elementsWithScene(const QSharedPointer<ProjectScene>& scene) const
{
    return m_layers ? m_layers->elementsWithScene(scene) : QList<QSharedPointer<AbstractMovieElement>>();
}

QList<QSharedPointer<AbstractMovieElement>>
ProjectMovie::elementsWithProgram(const QSharedPointer<ProjectProgram>& program) const
{
    return m_layers ? m_layers->elementsWithProgram(program) : QList<QSharedPointer<AbstractMovieElement>>();
}

QList<QSharedPointer<AbstractMovieElement>> ProjectMovie::elementsWithStream(const QSharedPointer<ProjectMovie>& movie) const
{
    return m_layers ? m_layers->elementsWithStream(movie) : QList<QSharedPointer<AbstractMovieElement>>();
}

MovieLayersList::ElementsByLayer ProjectMovie::elementsWithScene2(const QSharedPointer<ProjectScene>& scene) const
{
    return m_layers ? m_layers->elementsWithScene2(scene) : MovieLayersList::ElementsByLayer();
}

MovieLayersList::ElementsByLayer ProjectMovie::elementsWithProgram2(const QSharedPointer<ProjectProgram>& program) const
{
    return m_layers ? m_layers->elementsWithProgram2(program) : MovieLayersList::ElementsByLayer();
}

MovieLayersList::ElementsByLayer ProjectMovie::elementsWithStream2(const QSharedPointer<ProjectMovie>& movie) const
{
    return m_layers ? m_layers->elementsWithStream2(movie) : MovieLayersList::ElementsByLayer();
}

// Positions are written in milliseconds with semicolons between them, so markers at 1 s and 2.5 s
// give "1000;2500". markersFromString reads the same form.
QString ProjectMovie::markersToString() const
{
    QStringList parts;
    if (m_markers) {
        for (const MovieTime& position : m_markers->positions())
            parts.append(QString::number(position.ms()));
    }
    return parts.join(QLatin1Char(';'));
}

// Parts that are empty or not whole numbers are passed over instead of failing the whole text:
// "1000;;x; 2500" gives 1000 and 2500. The order of the text is kept, and the show's markers are
// not touched.
QList<MovieTime> ProjectMovie::markersFromString(const QString& text)
{
    QList<MovieTime> positions;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int ms = part.trimmed().toInt(&ok);
        if (ok)
            positions.append(MovieTime(ms));
    }
    return positions;
}

void ProjectMovie::clearTmpData()
{
    if (m_layers)
        m_layers->clearTmpData();
}

// Walks the layers in order and stops at the first element the test accepts. A test that keeps
// returning false therefore visits all elements, which is how wouldContain uses it. Null layers
// and null elements are passed over.
bool ProjectMovie::anyElement(const std::function<bool(const AbstractMovieElement&)>& test) const
{
    if (!m_layers)
        return false;
    for (const QSharedPointer<MovieLayer>& l : m_layers->layers()) {
        for (const QSharedPointer<AbstractMovieElement>& e : l ? l->elements() : MovieLayer::ElementList()) {
            if (e && test(*e))
                return true;
        }
    }
    return false;
}

// The type is checked first, so only elements that place the scene directly count; a scene reached
// only through the steps of a program element does not.
bool ProjectMovie::isSceneUsed(QSharedPointer<ProjectScene> scene) const
{
    return anyElement([&](const AbstractMovieElement& e) {
        return e.type() == AbstractMovieElement::MovieSceneType && e.isSceneUsed(scene);
    });
}

bool ProjectMovie::isProgramUsed(QSharedPointer<ProjectProgram> program) const
{
    return anyElement([&](const AbstractMovieElement& e) {
        return e.type() == AbstractMovieElement::MovieProgramType && e.isProgramUsed(program);
    });
}

// Only streams can be placed as stream elements, so the search is spared for any other show.
bool ProjectMovie::isMovieUsed(QSharedPointer<ProjectMovie> movie) const
{
    if (!movie || !movie->isStream())
        return false;
    return anyElement([&](const AbstractMovieElement& e) {
        return e.type() == AbstractMovieElement::MovieStreamType && e.isStreamUsed(movie);
    });
}

// Tells whether this show is the given one or is reached from it through stream elements; placing
// the given show inside this one would then close a circle. If A holds stream B and B holds stream
// C, then C.wouldContain(A) takes A, B and C from the list in turn and returns true at C.
bool ProjectMovie::wouldContain(const ProjectMovie* movie) const
{
    QList<const ProjectMovie*> pending{movie};
    // Each show is expanded once, which saves work when streams share content and ends the walk
    // even if a circle already exists.
    QSet<const ProjectMovie*> seen;
    while (!pending.isEmpty()) {
        const ProjectMovie* m = pending.takeLast();
        if (!m || seen.contains(m))
            continue;
        if (m == this)
            return true;
        seen.insert(m);
        // Used as a visitor: the lambda collects and returns false so that no element is left out.
        // Stream elements without a movie add a null pointer, which the loop passes over when it
        // comes up.
        m->anyElement([&pending](const AbstractMovieElement& e) {
            if (const auto* s = qobject_cast<const MovieStream*>(&e))
                pending.append(s->movie().data());
            return false;
        });
    }
    return false;
}

// Stored frames

UniverseChannels* ProjectMovie::streamFrame(int index) { return m_frames.channels(index); }

const UniverseChannels* ProjectMovie::streamFrame(int index) const { return m_frames.channels(index); }

void ProjectMovie::setStreamFrames(const UniverseChannelsVector& frames) { m_frames = frames; }

// Looks at the stored frames only, not at the content of the layers. One flag for each possible
// universe number merges the frames, so the result is ascending and free of duplicates.
QList<int> ProjectMovie::heldUniverses() const
{
    std::vector<bool> held(256, false);
    for (int i = 0; i < m_frames.size(); ++i) {
        if (const UniverseChannels* frame = m_frames.channels(i)) {
            for (unsigned char universe : frame->keys())
                held[universe] = true;
        }
    }
    QList<int> result;
    for (int u = 0; u < 256; ++u) {
        if (held[size_t(u)])
            result.append(u);
    }
    return result;
}

// Removes the universes from first up to but not including last from the stored frames and returns
// the function that puts them back, or an empty one when no frame held any. The returned function
// keeps a plain pointer to this show, so it must not be called after the show is gone.
UniverseHolder::PutBack ProjectMovie::takeUniverses(int first, int last)
{
    struct Replaced
    {
        int frame;
        QSharedPointer<UniverseChannels> before;
        QSharedPointer<UniverseChannels> after;
    };
    std::vector<Replaced> replaced;
    UniverseChannelsVector frames = m_frames;
    for (int i = 0; i < frames.size(); ++i) {
        // Frames without any of these universes keep their set and need no entry for the way back.
        const QSharedPointer<UniverseChannels> set = frames.sharedChannels(i);
        if (!set || !set->holdsAny(first, last))
            continue;
        // The change is made in a copy, because the original set is kept untouched as the state to
        // return to.
        auto kept = QSharedPointer<UniverseChannels>::create();
        kept->setDefaultValue(set->defaultValue());
        *kept = *set;
        kept->take(first, last);
        frames.setSharedChannels(i, kept);
        replaced.push_back({i, set, kept});
    }
    if (replaced.empty())
        return {};
    // Assigned after the loop, so an exception while copying leaves the show as it was.
    m_frames = frames;
    return [this, replaced, first, last] {
        UniverseChannelsVector frames = m_frames;
        for (const Replaced& frame : replaced) {
            const QSharedPointer<UniverseChannels> current = frames.sharedChannels(frame.frame);
            // Nobody has replaced the frame since, so the original set itself goes back, with no
            // copying.
            if (current == frame.after) {
                frames.setSharedChannels(frame.frame, frame.before);
                continue;
            }
            // The frame was made anew since (the show parked in a file and read back): the
            // universes taken go back into a copy of it.
            if (!current)
                continue;
            auto restored = QSharedPointer<UniverseChannels>::create();
            restored->setDefaultValue(current->defaultValue());
            *restored = *current;
            // Only universes in the taken range are copied, for example 2 and 3 for a range of 2
            // to 4; the others keep the values the frame has now.
            for (unsigned char universe : frame.before->keys()) {
                if (int(universe) < first || int(universe) >= last)
                    continue;
                unsigned char* block = restored->getArray(universe);
                if (block)
                    std::memcpy(block, qAsConst(*frame.before).getArray(universe), UniverseChannels::_channelCount);
            }
            frames.setSharedChannels(frame.frame, restored);
        }
        m_frames = frames;
    };
}

bool ProjectMovie::allocMemoryForStream(int frameCount) { return m_frames.allocate(frameCount, 1); }

// Makes one zeroed buffer per frame with 1024 bytes for each controller: two controllers give 2048
// bytes a frame. Earlier buffers are dropped in any case. Counts of zero or less leave none and
// count as success; when memory runs out, what was already made is released and the result is
// false.
bool ProjectMovie::allocLegacyFrameBuffers(int frameCount, int controllerCount)
{
    m_legacyFrames.clear();
    if (frameCount <= 0 || controllerCount <= 0)
        return true;
    try {
        m_legacyFrames.assign(size_t(frameCount), std::vector<unsigned char>(size_t(controllerCount) * 1024, 0));
    } catch (const std::bad_alloc&) {
        m_legacyFrames.clear();
        return false;
    }
    return true;
}

// Maps universe and address to the kinds of channel found there. Several channels may share an
// address, so flags are joined with "or" and never cleared: a red and a water channel on one
// address give color, light and water. Without a project the map is empty.
MovieChannelTypeMap ProjectMovie::genChannelsTypeMap() const
{
    MovieChannelTypeMap map;
    const Project* owner = project();
    if (!owner)
        return map;
    for (int e = 0; e < owner->getProjectElementsCount(); ++e) {
        const QSharedPointer<ProjectElement> element = owner->getProjectElementAt(e);
        if (!element)
            continue;
        for (int c = 0; c < element->getChannelCount(); ++c) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(c);
            if (!channel)
                continue;
            const int t = int(channel->getType());
            MovieChannelType& entry = map[channel->getUniverseIndex()][channel->getAddress()];
            entry.color = entry.color || t == ChannelItem::ColorRed || t == ChannelItem::ColorGreen
                          || t == ChannelItem::ColorBlue || t == ChannelItem::ColorAmber
                          || t == ChannelItem::Multicolor;
            // Relies on the order of the enumeration: a type inserted between ColorRed and
            // Multicolor would count as light as well.
            entry.light = entry.light || (t >= ChannelItem::ColorRed && t <= ChannelItem::Multicolor)
                          || t == ChannelItem::Brightness;
            entry.water = entry.water || t == ChannelItem::Water;
            // Amber counts both as a color and as brightness.
            entry.brightness = entry.brightness || t == ChannelItem::Brightness || t == ChannelItem::ColorAmber;
            entry.whiteBalance = entry.whiteBalance || t == ChannelItem::WhiteBalance;
        }
    }
    return map;
}

// Rendering

void ProjectMovie::prepareZonesForRendering() const
{
    // Zones are recalculated here, on the calling thread, before frames are rendered in parallel
    // or zone masks are read. The set holds each zone once, however many elements use it.
    QSet<ProjectZone*> zones;
    const auto add = [&zones](const QSharedPointer<ProjectZone>& zone) {
        if (zone)
            zones.insert(zone.data());
    };
    add(m_zone);
    if (const Project* owner = project()) {
        for (const QSharedPointer<ProjectZone>& zone : owner->zonesInUse())
            add(zone);
    }
    // Content of elements that the project's lists do not hold.
    if (m_layers) {
        for (const QSharedPointer<MovieLayer>& l : m_layers->layers()) {
            for (const QSharedPointer<AbstractMovieElement>& e : l ? l->elements() : MovieLayer::ElementList()) {
                if (const auto* s = qobject_cast<const MovieScene*>(e.data()))
                    add(s->scene() ? s->scene()->getProjectZone() : nullptr);
                else if (const auto* p = qobject_cast<const MovieProgram*>(e.data())) {
                    // A program brings in its own zone and those of the scenes in its steps; steps
                    // without a scene are passed over.
                    const QSharedPointer<ProjectProgram> program = p->program();
                    if (!program)
                        continue;
                    add(program->getProjectZone());
                    for (int i = 0; i < program->getStepCount(); ++i) {
                        const QSharedPointer<ProgramStep> step = program->getStep(i);
                        const QSharedPointer<ProjectScene> scene = step ? step->getProjectScene() : nullptr;
                        add(scene ? scene->getProjectZone() : nullptr);
                    }
                } else if (const auto* m = qobject_cast<const MovieStream*>(e.data()))
                    add(m->movie() ? m->movie()->getProjectZone() : nullptr);
            }
        }
    }
    for (ProjectZone* zone : qAsConst(zones))
        zone->recalculateChannelsInZone(false);
}

// The one way from layers to channel values. It is called from several pool threads at once, each
// with an output of its own, so zones and the type map must be ready before the first call.
// Without layers the output stays as it was.
void ProjectMovie::renderFrame(UniverseChannels& out, MovieTime time, const MovieChannelTypeMap& types,
                               const QSet<int>& universes) const
{
    if (m_layers)
        m_layers->channelsValues(out, this, time, types, universes);
}

// Makes the scene show the given moment. Where no stored frame answers the time, the scene is
// cleared, so nothing of an earlier moment remains in it.
void ProjectMovie::updateScene(QSharedPointer<ProjectScene> scene, MovieTime time)
{
    if (!scene)
        return;
    // A show without a project cannot be rendered, as zones and channel types come from there, so
    // it falls back on its stored frames just like a stream.
    if (m_isStream || !project()) {
        const int frameLength = getFrameLengthMs();
        if (time.ms() < 0 || frameLength <= 0) {
            scene->clearScene();
            return;
        }
        // Rounded down like getFrame: 45 ms at 20 ms per frame is frame 2.
        const int i = int(float(time.ms()) / float(frameLength));
        const UniverseChannels* frame = m_frames.channels(i);
        if (i >= 0 && i < m_framesCount && frame)
            *scene = *frame;
        else
            scene->clearScene();
        return;
    }
    prepareZonesForRendering();
    UniverseChannels result;
    renderFrame(result, time, genChannelsTypeMap(), QSet<int>());
    *scene = result;
}

// Works like updateScene but writes into plain channel values. If there are no stored frames, or
// the frame length is zero, the values are left unchanged, not cleared.
void ProjectMovie::driverChannelsValue(UniverseChannels& values, QTime time) const
{
    if (m_isStream || !project()) {
        const int frameLength = getFrameLengthMs();
        if (frameLength <= 0 || m_frames.size() == 0)
            return;
        // The rounding of a stream element can ask for one frame past the end: it gets the last.
        const int i = std::min(projectMovieMs(time) / frameLength, m_frames.size() - 1);
        if (const UniverseChannels* frame = m_frames.channels(i))
            values = *frame;
        return;
    }
    prepareZonesForRendering();
    renderFrame(values, MovieTime(time), genChannelsTypeMap(), QSet<int>());
}

// Takes the highest number already used and adds one, so gaps are not filled: with "Pool - stream
// 1" and "Pool - stream 4" in the project, the show "Pool" is offered "Pool - stream 5".
QString ProjectMovie::proposeStreamName() const
{
    const QString name = getName();
    // The name is escaped so that characters such as brackets or a plus sign in it are matched
    // literally.
    const QRegularExpression pattern(
        QStringLiteral("%1\\s+-\\s+stream\\s+(\\d+)").arg(QRegularExpression::escape(name)));
    int highest = 0;
    bool found = false;
    if (const Project* owner = project()) {
        for (const QSharedPointer<ProjectMovie>& movie : owner->getProjectMovieList()) {
            if (!movie)
                continue;
            const QRegularExpressionMatch match = pattern.match(movie->getName());
            if (!match.hasMatch())
                continue;
            found = true;
            highest = std::max(highest, match.captured(1).toInt());
        }
    }
    if (!found)
        return name + QStringLiteral(" - stream 1");
    // Both values are filled in by one call, so a percent sign with a digit inside the name is not
    // taken for a placeholder.
    return QStringLiteral("%1 - stream %2").arg(name, QString::number(highest + 1));
}

QSharedPointer<ProjectMovie> ProjectMovie::generateStream(QUndoStack* undoStack) { return generateStream(undoStack, true); }

// Asks for a name, renders every frame into a new stream and adds that to the project through the
// undo stack. The result is null without a project or undo stack, when the user cancels, or when
// memory is short; in all these cases the project is unchanged, because the stream is known only
// here until the push.
QSharedPointer<ProjectMovie> ProjectMovie::generateStream(QUndoStack* undoStack, bool multiThread)
{
    Project* owner = project();
    if (!owner || !undoStack)
        return {};
    // From the name's question to the push, the project and this show are read here and
    // on the pool's threads: the window keeps its project until the job ends.
    const WindowJob job(tr("Generate stream"));
    UserPrompts* prompts = UserPrompts::instance();
    auto stream = QSharedPointer<ProjectMovie>::create(owner->getDriverType(), true);

    bool ok = false;
    const QString name = prompts->getText(nullptr, tr("Stream name"), tr("Stream name:"), proposeStreamName(), &ok);
    if (!ok)
        return {};
    stream->setName(name);
    stream->becomeStream();
    stream->setFramesCount(m_framesCount);
    const int universes = MovieLayersList::universeCount(owner);
    // Storage for all frames is made before rendering starts. A lack of memory is thus reported at
    // once, and the threads later write each into its own frame without the vector changing under
    // them.
    if (!stream->m_frames.allocate(m_framesCount, universes)) {
        clearTmpData();
        prompts->critical(nullptr, tr("Error"), tr("There is no enough memory to generate stream."), UserPrompts::Ok);
        return {};
    }

    bool cancelled = false;
    {
        // The inner block ends the life of the progress display before the temporary data is
        // cleared and the method returns.
        std::unique_ptr<UserPrompts::Progress> progress = prompts->progress(
            nullptr, tr("Generate stream"), tr("Generating stream, please wait."), tr("Cancel"), 0, m_framesCount);
        prepareZonesForRendering();
        const MovieChannelTypeMap types = genChannelsTypeMap();
        // Universe numbers from 0 on: a count of 2 gives 0 and 1.
        QSet<int> universeSet;
        for (int u = 0; u < universes; ++u)
            universeSet.insert(u);
        UniverseChannelsVector& frames = stream->m_frames;
        // Shares read-only data between the calls and writes to the frame of its own number alone,
        // so calls for different frames may overlap.
        const auto render = [this, &frames, &types, &universeSet](int frame) {
            if (UniverseChannels* out = frames.channels(frame))
                renderFrame(*out, frameTime(frame), types, universeSet);
        };

        if (multiThread) {
            // The map works on this vector by reference, so it has to outlive the job;
            // waitForFinished below makes sure of that.
            std::vector<int> frameNumbers(size_t(std::max(m_framesCount, 0)));
            std::iota(frameNumbers.begin(), frameNumbers.end(), 0);
            QFutureWatcher<void> watcher;
            // A local event loop keeps the window responding while the pool works, and ends with
            // the watcher's finished signal.
            QEventLoop loop;
            QTimer poll;
            poll.setInterval(50);
            // Connected before the future is set, so that even a very short job cannot finish
            // unnoticed.
            QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
            // Runs every 50 ms on this thread: it shows how far the job is and hands a cancel on
            // to the pool.
            const auto report = [&] {
                progress->setValue(watcher.progressValue());
                if (progress->wasCanceled())
                    watcher.cancel();
            };
            QObject::connect(&poll, &QTimer::timeout, &loop, report);
            watcher.setFuture(QtConcurrent::map(frameNumbers, render));
            report();
            poll.start();
            // The end may already have been delivered. Its quit would have had no effect on a loop
            // not yet running, and exec would then wait forever.
            if (!watcher.isFinished())
                loop.exec();
            poll.stop();
            // After a cancel, frames already begun still run to their end. They use the locals of
            // this method, so it must not return before them.
            watcher.waitForFinished();
            // The display is asked once more, as the cancel button may have been pressed after the
            // last report.
            cancelled = watcher.isCanceled() || progress->wasCanceled();
        } else {
            for (int i = 0; i < m_framesCount; ++i) {
                render(i);
                progress->setValue(i);
                // Lets the window handle its events between frames; without this a cancel could
                // not be seen.
                QCoreApplication::processEvents();
                if (progress->wasCanceled()) {
                    cancelled = true;
                    break;
                }
            }
        }
        // Only a complete stream reaches the project. Pushing runs the command's redo at once, and
        // the stack then owns the command.
        if (!cancelled) {
            undoStack->push(new AddProjectMovieCommand(owner, stream, false));
        }
    }
    // Done after success and cancel alike.
    clearTmpData();
    return cancelled ? QSharedPointer<ProjectMovie>() : stream;
}

QList<int> ProjectMovie::controllerUniverses(int controller) const
{
    QList<int> universes;
    const Project* owner = project();
    const QSharedPointer<SystemSettings> settings = owner ? owner->getSystemSettings() : nullptr;
    const QSharedPointer<Driver> driver = settings ? settings->getDriverByNumber(controller) : nullptr;
    if (!driver)
        return universes;
    const QList<QSharedPointer<DMXoutConfig>> lines = driver->getDmxLines();
    for (int k = 0; k < lines.size(); ++k)
        universes.append(lines.at(k) ? controller * 2 + k : -1);
    return universes;
}

// Writes the frames one after another, channelCount bytes each, so with 1024 channels frame 2
// starts at byte 2048. The caller provides a buffer of at least channelCount times the frame
// count. An editable show handed no project gives false.
bool ProjectMovie::toRawFormat(unsigned char* buffer, int channelCount, int controller, bool noZoneMask,
                               Project* project)
{
    if (!buffer || channelCount <= 0 || m_framesCount <= 0)
        return m_isStream || project;
    const int c = channelCount;
    const size_t total = size_t(c) * size_t(m_framesCount);
    // Everything starts at zero because later steps only write channels that have a value; masked
    // channels, lines without a universe and absent frames stay 0.
    std::memset(buffer, 0, total);
    if (!m_isStream && !project)
        return false;
    // The parameter hides the method of the same name, hence this->. A show that belongs to no
    // project leaves the zeroed buffer as its result.
    if (!this->project())
        return true;

    // Per slot of 512 bytes: its universe and, unless masking is off, which channels pass.
    const QList<int> slotUniverses = controllerUniverses(controller);
    // Rounded up so that a part slot counts: 1000 channels give (1000 + 511) / 512 = 2 slots.
    const int slotCount = (c + UniverseChannels::_channelCount - 1) / UniverseChannels::_channelCount;
    prepareZonesForRendering();
    std::vector<int> slotUniverse(static_cast<size_t>(slotCount), 0);
    std::vector<std::vector<char>> slotMask(static_cast<size_t>(slotCount));
    QSet<int> universeSet;
    for (int k = 0; k < slotCount; ++k) {
        // A slot beyond the controller's lines reads universe 0, whereas -1 marks a line without
        // configuration, which is not written.
        const int u = k < slotUniverses.size() ? slotUniverses.at(k) : 0;
        slotUniverse[size_t(k)] = u;
        if (u >= 0)
            universeSet.insert(u);
        std::vector<char>& mask = slotMask[size_t(k)];
        // All channels pass unless a zone applies. The zone is asked once per slot here and not
        // again for each frame, after prepareZonesForRendering has brought it up to date.
        mask.assign(UniverseChannels::_channelCount, 1);
        if (!noZoneMask && m_zone) {
            for (int ch = 0; ch < UniverseChannels::_channelCount; ++ch)
                mask[size_t(ch)] = m_zone->containsChannel(u, ch) ? 1 : 0;
        }
    }

    // Writes one frame into its own stretch of the buffer, so threads with different frames do not
    // touch the same bytes. Channel j splits into slot and channel within it: 700 >> 9 is slot 1
    // and 700 & 511 is channel 188.
    const auto writeFrame = [&](int frame, const UniverseChannels* values) {
        if (!values)
            return;
        unsigned char* out = buffer + size_t(frame) * size_t(c);
        for (int j = 0; j < c; ++j) {
            const int k = j >> 9;
            const int u = slotUniverse[size_t(k)];
            if (u < 0 || u > 255 || !slotMask[size_t(k)][size_t(j & 511)])
                continue;
            const unsigned char* block = values->getArray(static_cast<unsigned char>(u));
            if (block)
                out[j] = block[j & 511];
        }
    };

    // A stream has its values ready and needs no rendering, just the mapping to slots.
    if (m_isStream) {
        for (int i = 0; i < m_framesCount; ++i)
            writeFrame(i, m_frames.channels(i));
        return true;
    }

    const MovieChannelTypeMap types = genChannelsTypeMap();
    std::vector<int> frameNumbers(static_cast<size_t>(m_framesCount));
    std::iota(frameNumbers.begin(), frameNumbers.end(), 0);
    // Returns only when all frames are done, which keeps the locals captured by reference alive
    // for the threads. Each call has its own values, so one frame cannot leak into the next.
    QtConcurrent::blockingMap(frameNumbers, [&](int frame) {
        UniverseChannels values;
        renderFrame(values, frameTime(frame), types, universeSet);
        writeFrame(frame, &values);
    });
    return true;
}

// Reads frames laid end to end, each holding one or two universes depending on the kind of
// project; other projects are refused. The frames are built aside, so a failure leaves the show as
// it was.
bool ProjectMovie::fromRawFormat(const unsigned char* data, int size, Project* project)
{
    if (!project || !data || size < 0)
        return false;
    int universes = 0;
    if (project->isNV515())
        universes = 1;
    else if (project->isNV296())
        universes = 2;
    else
        return false;
    const int frameBytes = UniverseChannels::_channelCount * universes;
    // An incomplete frame at the end is dropped: with two universes a frame has 1024 bytes, so
    // 2500 bytes give 2 frames and the last 452 are ignored.
    const int n = size / frameBytes;
    UniverseChannelsVector frames;
    if (!frames.allocate(n, universes))
        return false;
    for (int i = 0; i < n; ++i) {
        UniverseChannels* frame = frames.channels(i);
        for (int u = 0; u < universes; ++u) {
            unsigned char* block = frame ? frame->getArray(static_cast<unsigned char>(u)) : nullptr;
            if (!block)
                return false;
            // Universes follow each other within a frame: universe 1 of frame 3 is block 3 * 2 + 1
            // = 7 and starts at byte 3584.
            std::memcpy(block, data + (size_t(i) * universes + u) * UniverseChannels::_channelCount,
                        UniverseChannels::_channelCount);
        }
    }
    m_frames = frames;
    setFramesCount(n);
    return true;
}

// Lists the channels of a stream that are above zero in at least one frame, sorted by universe and
// then channel, both counted from 0. toCSV uses it for its columns, so a channel that stays at
// zero throughout is not exported.
QList<QPair<int, int>> ProjectMovie::definedUniverseChannelsVec() const
{
    QList<QPair<int, int>> result;
    const Project* owner = project();
    if (!m_isStream || !owner)
        return result;
    const int universes = MovieLayersList::universeCount(owner);
    // One flat flag per channel: universe 1, channel 3 is at 1 * 512 + 3 = 515.
    std::vector<char> defined(size_t(universes) * UniverseChannels::_channelCount, 0);
    for (int i = 0; i < m_frames.size(); ++i) {
        const UniverseChannels* frame = m_frames.channels(i);
        for (int u = 0; frame && u < universes; ++u) {
            const unsigned char* block = frame->getArray(static_cast<unsigned char>(u));
            for (int c = 0; block && c < UniverseChannels::_channelCount; ++c) {
                if (block[c])
                    defined[size_t(u) * UniverseChannels::_channelCount + size_t(c)] = 1;
            }
        }
    }
    for (int u = 0; u < universes; ++u) {
        for (int c = 0; c < UniverseChannels::_channelCount; ++c) {
            if (defined[size_t(u) * UniverseChannels::_channelCount + size_t(c)])
                result.append({u, c});
        }
    }
    return result;
}

// Writes a version line, a line of universes, a line of channels and then one line per frame.
// Numbers in the file count from 1, so universe 0, channel 4 is written as 1 and 5. When no
// channel is in use, both header lines are left out and the frames become empty lines.
bool ProjectMovie::toCSV(const QString& filename)
{
    if (!m_isStream)
        return false;
    QFile file(filename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QList<QPair<int, int>> channels = definedUniverseChannelsVec();
    const QString separator = QStringLiteral(", ");
    QTextStream out(&file);
    out << "Version, 2\n";
    if (!channels.isEmpty()) {
        QStringList universes;
        QStringList numbers;
        for (const auto& channel : channels) {
            universes.append(QString::number(channel.first + 1));
            numbers.append(QString::number(channel.second + 1));
        }
        out << universes.join(separator) << '\n' << numbers.join(separator) << '\n';
    }
    for (int i = 0; i < m_frames.size(); ++i) {
        const UniverseChannels* frame = m_frames.channels(i);
        QStringList values;
        for (const auto& channel : channels) {
            const unsigned char* block = frame ? frame->getArray(static_cast<unsigned char>(channel.first)) : nullptr;
            // A missing value is written as 0, so the columns stay in line with the header.
            values.append(QString::number(block ? block[channel.second] : 0));
        }
        out << values.join(separator) << '\n';
    }
    // The text stream buffers its output, so a full disk may show only once it is flushed; the
    // status is read after that.
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    // Closing can still write buffered data, so the error is checked again.
    return written && file.error() == QFileDevice::NoError;
}

bool ProjectMovie::fromFile(QString filename) { return fromFile(filename, 0); }

// Replaces the stored frames by those of a text file and makes the show a stream named after the
// file. All checks come before the first change, so false means that the show is unchanged. The
// offset shifts every channel of the file by that many places.
bool ProjectMovie::fromFile(QString filename, int channelOffset)
{
    if (filename.isEmpty() || !QFileInfo::exists(filename))
        return false;
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines.append(in.readLine());
    if (in.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        return false;
    // Also guarantees that there is a first line to test for the version.
    const bool hasContent = std::any_of(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); });
    if (!hasContent)
        return false;

    // A file of our own export starts with its version line and numbers universes and
    // channels from 1; the import layout numbers 1024-channel controller blocks instead.
    static const QRegularExpression versionLine(QStringLiteral("^\\s*Version\\s*,\\s*2\\s*$"));
    const bool version2 = versionLine.match(lines.first()).hasMatch();
    const int headerLines = version2 ? 3 : 2;
    const int blockSize = version2 ? UniverseChannels::_channelCount : 1024;
    const int firstHeader = version2 ? 1 : 0;
    // Zero or less when the file has no lines after its header.
    const int n = lines.size() - headerLines;

    QList<int> positions;
    if (n > 0) {
        const QList<int> blocks = CSVparser2::parseNumbers(lines.at(firstHeader));
        const QList<int> numbers = CSVparser2::parseNumbers(lines.at(firstHeader + 1));
        // Universe and channel lines are read in pairs, so a difference in length would leave
        // columns without a position.
        if (blocks.isEmpty() || blocks.size() != numbers.size())
            return false;
        // Turns a pair counted from 1 into a flat position from 0. With offset 0, the pair 2 and 5
        // gives 4 + 512 = 516 in our own layout and 4 + 1024 = 1028 in the import layout.
        for (int k = 0; k < blocks.size(); ++k)
            positions.append(int(channelOffset + qint64(numbers.at(k) - 1) + qint64(blocks.at(k) - 1) * blockSize));
    }

    // Every frame is read before the show changes, so a file that cannot be held in memory
    // leaves it as it was.
    UniverseChannelsVector frames;
    if (n > 0) {
        // Only universes named in the file get storage. Positions outside the 256 universes are
        // skipped here and again when values are stored, because the universe number must fit an
        // unsigned char.
        QSet<unsigned char> universes;
        for (int p : qAsConst(positions)) {
            if (p >= 0 && p < 256 * UniverseChannels::_channelCount)
                universes.insert(static_cast<unsigned char>(p / UniverseChannels::_channelCount));
        }
        if (!frames.allocate(n, universes))
            return false;
    }
    // The parsed rows are kept, as the buffers of the older layout are filled from them after the
    // frames.
    std::vector<QList<int>> values(size_t(std::max(n, 0)));
    for (int f = 0; f < n; ++f) {
        values[size_t(f)] = CSVparser2::parseNumbers(lines.at(headerLines + f));
        UniverseChannels* frame = frames.channels(f);
        const QList<int>& v = values[size_t(f)];
        // A row shorter than the header leaves its remaining channels unset, and surplus values
        // are ignored. If two columns name the same channel, the later one stays.
        for (int k = 0; frame && k < positions.size() && k < v.size(); ++k) {
            const int p = positions.at(k);
            if (p < 0 || p >= 256 * UniverseChannels::_channelCount)
                continue;
            unsigned char* block = frame->getArray(static_cast<unsigned char>(p / UniverseChannels::_channelCount));
            // Only the low byte is kept, so 256 is stored as 0.
            if (block)
                block[p % UniverseChannels::_channelCount] = static_cast<unsigned char>(v.at(k) & 0xff);
        }
    }

    // Nothing from here on reports failure, so the show can be changed.
    becomeStream();
    // The name ends at the first dot: "pool.v2.csv" gives "pool".
    setName(QFileInfo(filename).baseName());
    // A file with a header alone still makes the show a stream, but its frames and length stay as
    // they are.
    if (n <= 0)
        return true;
    setFramesCount(n);
    m_frames = frames;
    // Buffers of the older layout, when the show has them.
    for (int f = 0; f < n && size_t(f) < m_legacyFrames.size(); ++f) {
        std::vector<unsigned char>& buffer = m_legacyFrames[size_t(f)];
        const QList<int>& v = values[size_t(f)];
        for (int k = 0; k < positions.size() && k < v.size(); ++k) {
            const int p = positions.at(k);
            // These buffers use the same flat position directly as their index; positions beyond
            // the buffer are left out.
            if (p >= 0 && size_t(p) < buffer.size())
                buffer[size_t(p)] = static_cast<unsigned char>(v.at(k) & 0xff);
        }
    }
    return true;
}

// Temporary stream files

QString ProjectMovie::streamTmpFileTemplate()
{
    // Falls back on the general temporary folder when the process's own cannot be made.
    // QTemporaryFile replaces the run of X with characters that make the name unique.
    const QString folder = ProjectMovieStreamFolder::instance().path();
    const QString dir = folder.isEmpty() ? AppPaths::tempDir() : folder;
    return QDir(dir).filePath(QStringLiteral("NvDesigner_Stream_XXXXXX.bin"));
}

// Clears away stream folders left by processes that ended without removing theirs. A folder whose
// lock is still held belongs to a running instance and is kept.
void ProjectMovie::removeStaleStreamTmpFiles()
{
    const QString own = ProjectMovieStreamFolder::instance().path();
    QDir temp(AppPaths::tempDir());
    const QStringList folders = temp.entryList({QLatin1String(ProjectMovieStreamFolder::prefix) + QLatin1Char('*')},
                                               QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : folders) {
        const QString path = temp.filePath(name);
        // This process's folder is passed over by its path, before its lock is tried.
        if (QFileInfo(path).absoluteFilePath() == QFileInfo(own).absoluteFilePath())
            continue;
        QLockFile lock(QDir(path).filePath(QStringLiteral(".lock")));
        // As for our own lock, age alone must not make a running instance look gone.
        lock.setStaleLockTime(0);
        // The lock is free only when the process that made the folder is gone.
        if (!lock.tryLock(0))
            continue;
        // Released before the removal, since the lock file lies in the folder about to be deleted.
        lock.unlock();
        QDir(path).removeRecursively();
    }
}

// Moves the frames of a stream out of memory into the file, from which readFromTmpFile brings them
// back. The frame count is not changed, so the show keeps its length meanwhile.
bool ProjectMovie::saveToTmpFile(QTemporaryFile& tmpFile)
{
    if (!m_isStream)
        return false;
    // The name is empty until the file is first opened, so later calls write to the same file
    // again.
    if (tmpFile.fileName().isEmpty())
        tmpFile.setFileTemplate(streamTmpFileTemplate());
    if (!tmpFile.open())
        return false;
    ProjectMovieWaitCursor cursor;
    // A later redo writes again from the start: nothing of a longer earlier record may stay.
    bool ok = tmpFile.seek(0) && tmpFile.resize(0);
    if (ok) {
        QDataStream out(&tmpFile);
        out << m_frames;
        // Flushed before the result is judged, because a failed write may only show then.
        ok = out.status() == QDataStream::Ok && tmpFile.flush();
    }
    // Closing keeps the file on disk; by default it goes with the QTemporaryFile object.
    tmpFile.close();
    if (!ok)
        return false;
    // The memory is given up only after the record is written in full; on failure the show still
    // has its frames.
    m_frames.clear();
    return true;
}

// Needs a file that was opened before, as one without a name has no record to read. The file stays
// in place after reading.
bool ProjectMovie::readFromTmpFile(QTemporaryFile& tmpFile)
{
    if (!m_isStream || tmpFile.fileName().isEmpty() || !tmpFile.open())
        return false;
    ProjectMovieWaitCursor cursor;
    UniverseChannelsVector frames;
    bool ok = tmpFile.seek(0);
    if (ok) {
        QDataStream in(&tmpFile);
        in >> frames;
        ok = in.status() == QDataStream::Ok;
    }
    tmpFile.close();
    if (!ok)
        return false;
    // Taken over only after a complete read, so a damaged record leaves the present frames alone.
    // The sets are new objects now, which is why the way back in takeUniverses compares pointers.
    m_frames = frames;
    return true;
}

// Signal and property types name classes only declared in the header.
#include "moc_projectmovie.cpp"
