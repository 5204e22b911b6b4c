#pragma once

#include "core/audioplayer.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// Plays nothing: keeps the state it is put in and a log of the calls, for tests and for
// runs without sound. finishMedia() stands for a track that plays to its end.
class RecordingAudioPlayer : public AudioPlayer
{
    Q_OBJECT

public:
    explicit RecordingAudioPlayer(QObject* parent = nullptr);

    void setMedia(const QString& fileName) override;
    QString media() const override { return m_media; }
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override { return m_state; }
    void setPosition(qint64 positionMs) override;
    qint64 position() const override { return m_position; }
    qint64 duration() const override { return m_duration; }
    void setVolume(int percent) override;
    int volume() const override { return m_volume; }
    void setPlaybackRate(double rate) override;
    double playbackRate() const override { return m_rate; }

    // "media <file>", "play", "pause", "stop", "position <ms>", "volume <percent>",
    // "rate <rate>", in the order asked; a repeated volume or rate is not logged again.
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // What a real player reports by itself.
    void setReportedDuration(qint64 durationMs);
    // Playing media reaches its end: position at the end, stopped, end reported.
    void finishMedia();
    // The position report a real player sends while it plays (not logged as a call).
    void reportPosition(qint64 positionMs);

private:
    void changeState(State state);

    QString m_media;
    State m_state = StoppedState;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    int m_volume = 100;
    double m_rate = 1.0;
    QStringList m_calls;
};

// The default factory: recording players, each kept (weakly) for tests to find.
class RecordingAudioPlayerFactory : public AudioPlayerFactory
{
public:
    AudioPlayer* create(QObject* parent) override;
    // The players made so far that still exist, in the order made.
    QList<RecordingAudioPlayer*> players() const;

private:
    QList<QPointer<RecordingAudioPlayer>> m_players;
};
