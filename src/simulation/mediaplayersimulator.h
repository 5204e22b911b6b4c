#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class AudioPlayer;
class ChannelItem;
class ProjectElement;
class ProjectScene;

// Plays the audio of a simulated media-player fixture the way the device would: its
// control, mode, track and volume channels, read from the simulator's output scene,
// drive an audio player. The tracks are listed in the element's description between a
// line "#SIM" and a line "#ENDSIM".
class MediaPlayerSimulator : public QObject
{
    Q_OBJECT

public:
    explicit MediaPlayerSimulator(QSharedPointer<ProjectElement> element, QObject* parent = nullptr);
    ~MediaPlayerSimulator() override;

    // The track list of a description: file name by track number.
    static QMap<int, QString> parseTracks(const QString& description);

    QSharedPointer<ProjectElement> element() const { return m_element; }
    AudioPlayer* audioPlayer() const { return m_player; }
    QMap<int, QString> tracks() const { return m_tracks; }
    QString currentPath() const { return m_currentPath; }
    int currentTrack() const { return m_currentTrack; }
    int control() const { return m_control; }
    int mode() const { return m_mode; }
    int maxTrack() const { return m_maxTrack; }

    void setTracks(const QMap<int, QString>& tracks) { m_tracks = tracks; }
    // Numbered from 1 in list order.
    void setTracks(const QList<QString>& tracks);

public slots:
    void setEffectiveScene(QSharedPointer<ProjectScene> effectiveScene);
    void setCurrentPath(const QString& currentPath) { m_currentPath = currentPath; }
    void setForeignTimeAccel(float foreignTimeAccel);
    void pausePlayer();
    void resumePlayer();

protected slots:
    // A change of one of the element's channels reads the scene again.
    void slotSceneValueChanged(int universe, int channel, int value);
    // Takes the control, mode, track and volume from the scene's values.
    void readScene();
    void setPlayerTrack(int track);
    // A track played to its end: the mode says what follows.
    void slotTrackEnded();

private:
    // The file of a track: a relative name in the project's folder, a missing one by its
    // file name there; empty when there is no such file.
    QString trackFile(int track) const;

    QSharedPointer<ProjectScene> m_effectiveScene;
    QSharedPointer<ProjectElement> m_element;
    AudioPlayer* m_player;
    bool m_resumeAfterPause = false;
    QMap<int, QString> m_tracks;
    QString m_currentPath;
    QSharedPointer<ChannelItem> m_controlChannel;
    QSharedPointer<ChannelItem> m_modeChannel;
    QSharedPointer<ChannelItem> m_trackChannel;
    QSharedPointer<ChannelItem> m_volumeChannel;
    int m_control;
    int m_mode;
    int m_currentTrack = -1;
    int m_maxTrack = 0;
    int m_lastTrackValue = -1;
};
