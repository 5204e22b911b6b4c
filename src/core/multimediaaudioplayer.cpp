#include "core/multimediaaudioplayer.h"

#include <QUrl>

MultimediaAudioPlayer::MultimediaAudioPlayer(QObject* parent)
    : AudioPlayer(parent)
{
}

QMediaPlayer* MultimediaAudioPlayer::player()
{
    // Made when there is something to play: starting the media framework costs the
    // program's start-up a good share, and many views own a player they rarely use.
    if (m_player)
        return m_player;
    m_player = new QMediaPlayer(this);
    // Views follow the playing position with their cursors.
    m_player->setNotifyInterval(10);
    m_player->setVolume(m_volume);
    if (m_rateSet)
        m_player->setPlaybackRate(m_rate);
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
    return m_player;
}

void MultimediaAudioPlayer::setMedia(const QString& fileName)
{
    m_media = fileName;
    if (fileName.isEmpty() && !m_player)
        return;
    player()->setMedia(fileName.isEmpty() ? QMediaContent() : QMediaContent(QUrl::fromLocalFile(fileName)));
}

void MultimediaAudioPlayer::play() { player()->play(); }

void MultimediaAudioPlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void MultimediaAudioPlayer::stop()
{
    if (m_player)
        m_player->stop();
}

AudioPlayer::State MultimediaAudioPlayer::state() const
{
    return m_player ? fromMediaState(m_player->state()) : StoppedState;
}

void MultimediaAudioPlayer::setPosition(qint64 positionMs)
{
    // Without media there is no position to go to.
    if (m_player)
        m_player->setPosition(positionMs);
}

qint64 MultimediaAudioPlayer::position() const { return m_player ? m_player->position() : 0; }
qint64 MultimediaAudioPlayer::duration() const { return m_player ? m_player->duration() : 0; }

void MultimediaAudioPlayer::setVolume(int percent)
{
    m_volume = qBound(0, percent, 100);
    if (m_player)
        m_player->setVolume(m_volume);
}

int MultimediaAudioPlayer::volume() const { return m_player ? m_player->volume() : m_volume; }

void MultimediaAudioPlayer::setPlaybackRate(double rate)
{
    m_rate = rate;
    m_rateSet = true;
    if (m_player)
        m_player->setPlaybackRate(rate);
}

double MultimediaAudioPlayer::playbackRate() const { return m_player ? m_player->playbackRate() : m_rate; }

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
