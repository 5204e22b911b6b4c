#pragma once

#include "model/abstractmovieelement.h"
#include "model/moviechanneltype.h"
#include "model/moviemarkerslist.h"
#include "model/movielayerslist.h"
#include "model/movietime.h"
#include "model/projectconfigelement.h"
#include "model/universechannelsvector.h"
#include "model/universeholder.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QTime>

#include <functional>
#include <vector>

class ProjectEvent;
class ProjectProgram;
class ProjectScene;
class ProjectSceneProgramGroup;
class ProjectZone;
class QTemporaryFile;
class QUndoStack;

// A show: up to ten layers of timed scene, program and stream elements plus markers
// (an editable show), or a stream of stored frames, one every frame length (a stream
// show). It renders its frames, exchanges them with controllers as raw bytes and with
// other programs as CSV, and parks a removed stream's frames in a temporary file.
class ProjectMovie : public ProjectConfigElement, public UniverseHolder
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<MovieLayersList> layers READ layers WRITE setLayers NOTIFY layersChanged)
    Q_PROPERTY(QSharedPointer<MovieMarkersList> markers READ markers WRITE setMarkers NOTIFY markersChanged)
    Q_PROPERTY(bool isStream READ isStream WRITE setIsStream NOTIFY isStreamChanged)
    Q_PROPERTY(MovieType movieType READ movieType WRITE setMovieType NOTIFY movieTypeChanged)
    Q_PROPERTY(QTime fade READ fade WRITE setFade NOTIFY fadeChanged)
    Q_PROPERTY(bool forceSend READ forceSend WRITE setForceSend NOTIFY forceSendChanged)

public:
    enum MovieType { EditableMovieType = 0, StreamMovieType = 1, RecordableMovieType = 2 };
    Q_ENUM(MovieType)

    static const int maxLayersCount;
    static int minMovieLengthMs() { return 20; }
    static int maxMovieLengthMs() { return 3600000; }
    // Every controller family plays 20 ms frames.
    static QTime getFrameLength(const QString& driverType);


    // The family type string is not stored.
    ProjectMovie(const QString& driverType, bool stream);
    // An editable-turned-stream show imported from a CSV file; it keeps the imported
    // frame count (one minute when the file held no frames).
    ProjectMovie(const QString& driverType, const QString& fileName);
    // A file name given as a literal would otherwise pick the bool form.
    ProjectMovie(const QString& driverType, const char* fileName) = delete;
    // Deep copies of layers and markers; the stored frames are shared with the source.
    ProjectMovie(const ProjectMovie& other);
    ~ProjectMovie() override;

    Type type() const override { return Movie; }
    QSharedPointer<ProjectZone> getProjectZone() const override { return m_zone; }

    // Parameters.
    QSharedPointer<ProjectSceneProgramGroup> getProjectSceneProgramGroup() const { return m_group; }
    QSharedPointer<ProjectEvent> getChainEvent() const { return m_chainEvent; }
    QTime getFrameLength() const { return m_frameLength; }
    int getFrameLengthMs() const;
    int getFramesCount() const { return m_framesCount; }
    QTime getLength() const;
    int getLengthMs() const;
    // The frame index of a time; -1 when the frame length is not positive.
    int getFrame(QTime time) const;
    int getRepeat() const { return m_repeat; }
    bool getLoopMovie() const { return m_loopMovie; }
    int getMasterValue() const { return m_masterValue; }
    int getAccel() const { return m_accel; }
    QString getAudioFileName() const { return m_audioFileName; }
    QTime fade() const { return m_fade; }
    bool forceSend() const { return m_forceSend; }
    bool isStream() const { return m_isStream; }
    MovieType movieType() const { return m_movieType; }

    // Layers and markers.
    QSharedPointer<MovieLayersList> layers() const { return m_layers; }
    MovieLayersList* layersPtr() const { return m_layers.data(); }
    QSharedPointer<MovieMarkersList> markers() const { return m_markers; }
    int layerCount() const;
    QSharedPointer<MovieLayer> layer(int index) const;
    QList<QSharedPointer<AbstractMovieElement>> selectedElements() const;
    QList<QSharedPointer<AbstractMovieElement>> elementsWithScene(const QSharedPointer<ProjectScene>& scene) const;
    QList<QSharedPointer<AbstractMovieElement>> elementsWithProgram(const QSharedPointer<ProjectProgram>& program) const;
    QList<QSharedPointer<AbstractMovieElement>> elementsWithStream(const QSharedPointer<ProjectMovie>& movie) const;
    MovieLayersList::ElementsByLayer elementsWithScene2(const QSharedPointer<ProjectScene>& scene) const;
    MovieLayersList::ElementsByLayer elementsWithProgram2(const QSharedPointer<ProjectProgram>& program) const;
    MovieLayersList::ElementsByLayer elementsWithStream2(const QSharedPointer<ProjectMovie>& movie) const;
    // Marker positions in ms joined by ";", as the project file stores them.
    QString markersToString() const;
    // The positions of a stored marker text; unreadable items are skipped.
    static QList<MovieTime> markersFromString(const QString& text);
    void clearTmpData();

    // Usage queries of the dependency check.
    bool isSceneUsed(QSharedPointer<ProjectScene> scene) const;
    bool isProgramUsed(QSharedPointer<ProjectProgram> program) const;
    bool isMovieUsed(QSharedPointer<ProjectMovie> movie) const;
    // Whether placing `movie` in this show would make the show hold itself, directly or
    // through the stream elements of other shows; the editor asks before it adds one.
    bool wouldContain(const ProjectMovie* movie) const;

    // Stored frames.
    UniverseChannels* streamFrame(int index);
    const UniverseChannels* streamFrame(int index) const;
    int streamFramesCount() const { return m_frames.size(); }
    const UniverseChannelsVector& streamFrames() const { return m_frames; }
    // Replaces the stored frames (the project reader and the effects use it).
    void setStreamFrames(const UniverseChannelsVector& frames);
    // The universes any stored frame holds, ascending.
    QList<int> heldUniverses() const override;
    // A frame holding any of the universes is replaced by a copy without them: the frames
    // may be shared with copies of the show or of the project that other threads read.
    PutBack takeUniverses(int first, int last) override;
    // One buffer per frame of controllerCount x 1024 zero bytes, the layout of files
    // written by older versions; only the reader and the CSV import touch them.
    bool allocLegacyFrameBuffers(int frameCount, int controllerCount);
    const std::vector<std::vector<unsigned char>>& legacyFrameBuffers() const { return m_legacyFrames; }

    // Channel types of the plan, for the type-limited merge modes.
    MovieChannelTypeMap genChannelsTypeMap() const;

    // Rendering and exchange.
    // The show's output at a time into the scene.
    void updateScene(QSharedPointer<ProjectScene> scene, MovieTime time);
    // The show's output at a time; never reads past the stored frames.
    void driverChannelsValue(UniverseChannels& values, QTime time) const;
    // Frame i (byte i*C + j) holds channel j & 511 of the controller's DMX line j >> 9.
    bool toRawFormat(unsigned char* buffer, int channelCount, int controller, bool noZoneMask, Project* project);
    // Replaces the stored frames with 512 x U bytes per frame (U = 1 for NV515, 2 for NV296).
    bool fromRawFormat(const unsigned char* data, int size, Project* project);
    QList<QPair<int, int>> definedUniverseChannelsVec() const;
    // Temporary stream files go to a folder of this process, so other running instances
    // never touch them; the folder goes when the process ends.
    static QString streamTmpFileTemplate();
    // Removes the folders of stream files that processes which are gone left behind.
    static void removeStaleStreamTmpFiles();

public slots:
    void setProjectZone(QSharedPointer<ProjectZone> zone);
    void setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group);
    void setChainEvent(QSharedPointer<ProjectEvent> event);
    void setFrameLength(QTime frameLength);
    void setFramesCount(int framesCount);
    void setRepeat(int repeat);
    void setLoopMovie(bool loop);
    void setMasterValue(int masterValue);
    void setAccel(int accel);
    // False, with the show unchanged, when the file is missing, unreadable or holds no
    // channel table.
    bool fromFile(QString filename, int channelOffset);
    bool fromFile(QString filename);
    // Writes a stream show as a version 2 CSV file; false when it cannot be written.
    bool toCSV(const QString& filename);
    void setAudioFileName(QString fileName);
    void setLayers(QSharedPointer<MovieLayersList> layers);
    void setMarkers(QSharedPointer<MovieMarkersList> markers);
    void setLength(QTime length);
    void setLengthMs(int ms);
    void setIsStream(bool stream);
    // Renders every frame into a new stream show, asks its name and pushes its addition
    // onto the undo stack. The new show, or null when nothing was added.
    QSharedPointer<ProjectMovie> generateStream(QUndoStack* undoStack, bool multiThread);
    QSharedPointer<ProjectMovie> generateStream(QUndoStack* undoStack);
    void setMovieType(ProjectMovie::MovieType movieType);
    // Moves a stream show's frames into the file; false, with the frames kept, when the
    // file cannot be written.
    bool saveToTmpFile(QTemporaryFile& tmpFile);
    // Reads them back; false, with the show unchanged, when the file cannot be read.
    bool readFromTmpFile(QTemporaryFile& tmpFile);
    void setFade(QTime fade);
    void setFadeMs(int ms);
    void setForceSend(bool forceSend);
    // frameCount frames, each holding universe 0 at zero; false when memory is short.
    bool allocMemoryForStream(int frameCount);

signals:
    void projectZoneChanged(QSharedPointer<ProjectZone> zone);
    void ProjectSceneProgramGroupChanged(QSharedPointer<ProjectSceneProgramGroup> group);
    void chainEventChanged(QSharedPointer<ProjectEvent> event);
    void frameLengthChanged(QTime frameLength);
    void framesCountChanged(int framesCount);
    void repeatChanged(int repeat);
    void loopMovieChanged(bool loop);
    void masterValueChanged(int masterValue);
    void accelChanged(int accel);
    void valueChanged(int frame, int driver, int channel, int value);
    void layersChanged(QSharedPointer<MovieLayersList> layers);
    void markersChanged(QSharedPointer<MovieMarkersList> markers);
    void markersUpdated();
    void lengthChanged(QTime length);
    void isStreamChanged(bool isStream);
    void layersUpdated();
    void elementSelectionChanged();
    void elementSelected(QSharedPointer<AbstractMovieElement> element);
    void elementDeselected(QSharedPointer<AbstractMovieElement> element);
    void movieTypeChanged(ProjectMovie::MovieType movieType);
    void audioFileChanged(QString filename);
    void fadeChanged(QTime fade);
    void forceSendChanged(bool forceSend);

private:
    void initDefaults(int layerCount);
    bool anyElement(const std::function<bool(const AbstractMovieElement&)>& test) const;
    void becomeStream();
    // Brings every zone the renderer may read up to date, on the calling thread, so that
    // worker threads only read them.
    void prepareZonesForRendering() const;
    // Merges the layers at a time into `out`.
    void renderFrame(UniverseChannels& out, MovieTime time, const MovieChannelTypeMap& types,
                     const QSet<int>& universes) const;
    MovieTime frameTime(int frame) const;
    // The project universe of each DMX line of a controller, in line order.
    QList<int> controllerUniverses(int controller) const;
    QString proposeStreamName() const;

    QSharedPointer<MovieLayersList> m_layers;
    QSharedPointer<MovieMarkersList> m_markers;
    bool m_isStream = false;
    MovieType m_movieType = EditableMovieType;
    QTime m_fade = QTime(0, 0);
    bool m_forceSend = false;
    QSharedPointer<ProjectZone> m_zone;
    QSharedPointer<ProjectSceneProgramGroup> m_group;
    QSharedPointer<ProjectEvent> m_chainEvent;
    QTime m_frameLength = QTime(0, 0, 0, 20);
    int m_framesCount = 0;
    int m_repeat = 1;
    bool m_loopMovie = false;
    int m_masterValue = 255;
    int m_accel = 100;
    QString m_audioFileName;
    std::vector<std::vector<unsigned char>> m_legacyFrames;
    UniverseChannelsVector m_frames;
};

