#pragma once

#include <QObject>
#include <QString>

// Audio playback of programs, shows and simulated media players: one player per user,
// made by the installed factory. The program installs the Qt Multimedia player; the
// default only records what it is asked, which tests read.
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    enum State { StoppedState = 0, PlayingState = 1, PausedState = 2 };
    Q_ENUM(State)

    explicit AudioPlayer(QObject* parent = nullptr);
    ~AudioPlayer() override;

    // A local file; an empty name leaves the player without media. Whatever played stops.
    virtual void setMedia(const QString& fileName) = 0;
    virtual QString media() const = 0;
    bool hasMedia() const { return !media().isEmpty(); }

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    bool isPlaying() const { return state() == PlayingState; }

    virtual void setPosition(qint64 positionMs) = 0;
    virtual qint64 position() const = 0;
    // 0 while unknown.
    virtual qint64 duration() const = 0;
    // 0 to 100.
    virtual void setVolume(int percent) = 0;
    virtual int volume() const = 0;
    // 1.0 is normal speed.
    virtual void setPlaybackRate(double rate) = 0;
    virtual double playbackRate() const = 0;

    // A new player of the installed kind.
    static AudioPlayer* create(QObject* parent = nullptr);

signals:
    void stateChanged(AudioPlayer::State state);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    // The media played to its end; the player then stands stopped.
    void endOfMedia();
    void errorOccurred(const QString& message);
};

// Makes the audio players; replaceable like every seam.
class AudioPlayerFactory
{
public:
    virtual ~AudioPlayerFactory() = default;
    virtual AudioPlayer* create(QObject* parent) = 0;

    static AudioPlayerFactory* instance();
    // Takes ownership; nullptr restores the default on next use.
    static void install(AudioPlayerFactory* factory);
    static AudioPlayerFactory* createDefault();
};
