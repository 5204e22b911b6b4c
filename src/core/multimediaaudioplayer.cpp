#include "core/multimediaaudioplayer.h"

#include <QUrl>

MultimediaAudioPlayer::MultimediaAudioPlayer(QObject* parent)
    : AudioPlayer(parent)
    , m_player(new QMediaPlayer(this))
{
    // Views follow the playing position with their cursors.
    m_player->setNotifyInterval(10);
    connect(m_player, &QMediaPlayer::stateChanged, this,
            [this](QMediaPlayer::State state) { emit stateChanged(fromMediaState(state)); });
    connect(m_player, &QMediaPlayer::positionChanged, this, &AudioPlayer::positionChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &AudioPlayer::durationChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit endOfMedia();
    });
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this](QMediaPlayer::Error) { emit errorOccurred(m_player->errorString()); });
}

void MultimediaAudioPlayer::setMedia(const QString& fileName)
{
    m_media = fileName;
    m_player->setMedia(fileName.isEmpty() ? QMediaContent() : QMediaContent(QUrl::fromLocalFile(fileName)));
}

void MultimediaAudioPlayer::play() { m_player->play(); }
void MultimediaAudioPlayer::pause() { m_player->pause(); }
void MultimediaAudioPlayer::stop() { m_player->stop(); }

AudioPlayer::State MultimediaAudioPlayer::state() const { return fromMediaState(m_player->state()); }

void MultimediaAudioPlayer::setPosition(qint64 positionMs) { m_player->setPosition(positionMs); }
qint64 MultimediaAudioPlayer::position() const { return m_player->position(); }
qint64 MultimediaAudioPlayer::duration() const { return m_player->duration(); }
void MultimediaAudioPlayer::setVolume(int percent) { m_player->setVolume(qBound(0, percent, 100)); }
int MultimediaAudioPlayer::volume() const { return m_player->volume(); }
void MultimediaAudioPlayer::setPlaybackRate(double rate) { m_player->setPlaybackRate(rate); }
double MultimediaAudioPlayer::playbackRate() const { return m_player->playbackRate(); }

AudioPlayer::State MultimediaAudioPlayer::fromMediaState(QMediaPlayer::State state)
{
    switch (state) {
    case QMediaPlayer::PlayingState:
        return PlayingState;
    case QMediaPlayer::PausedState:
        return PausedState;
    case QMediaPlayer::StoppedState:
        break;
    }
    return StoppedState;
}
