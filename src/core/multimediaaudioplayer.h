#pragma once

#include "core/audioplayer.h"

#include <QMediaPlayer>

// Plays local audio files through Qt Multimedia.
class MultimediaAudioPlayer : public AudioPlayer
{
    Q_OBJECT

public:
    explicit MultimediaAudioPlayer(QObject* parent = nullptr);

    void setMedia(const QString& fileName) override;
    QString media() const override { return m_media; }
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override;
    void setPosition(qint64 positionMs) override;
    qint64 position() const override;
    qint64 duration() const override;
    void setVolume(int percent) override;
    int volume() const override;
    void setPlaybackRate(double rate) override;
    double playbackRate() const override;

private:
    static State fromMediaState(QMediaPlayer::State state);
    QMediaPlayer* player();

    QMediaPlayer* m_player = nullptr;
    QString m_media;
    // Kept for the player until it is made.
    int m_volume = 100;
    double m_rate = 1.0;
    bool m_rateSet = false;
};

class MultimediaAudioPlayerFactory : public AudioPlayerFactory
{
public:
    AudioPlayer* create(QObject* parent) override { return new MultimediaAudioPlayer(parent); }
};
