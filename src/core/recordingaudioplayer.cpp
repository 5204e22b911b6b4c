/*
 * Imitates an audio player by bookkeeping alone. The control calls go to a log and move the state,
 * position and duration, while the report methods emit what real playback would cause and leave
 * the log as it is. State changes pass through changeState(), which signals only real transitions.
 * The factory keeps weak pointers to its players, so it does not extend their lives.
 */
#include "core/recordingaudioplayer.h"

RecordingAudioPlayer::RecordingAudioPlayer(QObject* parent)
    : AudioPlayer(parent)
{
}

void RecordingAudioPlayer::setMedia(const QString& fileName)
{
    m_calls.append(QStringLiteral("media %1").arg(fileName));
    // The stop is signalled before the fields change: a directly connected slot still reads the
    // old media, position and duration.
    changeState(StoppedState);
    m_media = fileName;
    m_position = 0;
    if (m_duration != 0) {
        // The new media has no known length until setReportedDuration() gives one.
        m_duration = 0;
        emit durationChanged(0);
    }
}

void RecordingAudioPlayer::play()
{
    m_calls.append(QStringLiteral("play"));
    // Without media a player has nothing to play.
    changeState(m_media.isEmpty() ? StoppedState : PlayingState);
}

void RecordingAudioPlayer::pause()
{
    m_calls.append(QStringLiteral("pause"));
    if (!m_media.isEmpty())
        changeState(PausedState);
}

void RecordingAudioPlayer::stop()
{
    m_calls.append(QStringLiteral("stop"));
    changeState(StoppedState);
    // Reset without positionChanged, and after the state signal, whose direct slots still see
    // where playback stopped.
    m_position = 0;
}

void RecordingAudioPlayer::setPosition(qint64 positionMs)
{
    // Logged before the comparison, so a seek to the current position is recorded although it
    // emits nothing.
    m_calls.append(QStringLiteral("position %1").arg(positionMs));
    if (m_position == positionMs)
        return;
    m_position = positionMs;
    emit positionChanged(m_position);
}

void RecordingAudioPlayer::setVolume(int percent)
{
    // Clamped before the comparison: 150 at the initial volume of 100 becomes 100 and is neither
    // stored nor logged.
    percent = qBound(0, percent, 100);
    if (m_volume == percent)
        return;
    m_volume = percent;
    m_calls.append(QStringLiteral("volume %1").arg(percent));
}

void RecordingAudioPlayer::setPlaybackRate(double rate)
{
    if (qFuzzyCompare(m_rate, rate))
        return;
    m_rate = rate;
    m_calls.append(QStringLiteral("rate %1").arg(rate));
}

void RecordingAudioPlayer::setReportedDuration(qint64 durationMs)
{
    if (m_duration == durationMs)
        return;
    m_duration = durationMs;
    emit durationChanged(m_duration);
}

void RecordingAudioPlayer::finishMedia()
{
    if (m_state != PlayingState)
        return;
    // Unlike after stop(), the position stays at the end. Listeners hear the position, then the
    // stop, then the end of the media.
    m_position = m_duration;
    emit positionChanged(m_position);
    changeState(StoppedState);
    emit endOfMedia();
}

void RecordingAudioPlayer::reportPosition(qint64 positionMs)
{
    m_position = positionMs;
    emit positionChanged(m_position);
}

void RecordingAudioPlayer::changeState(State state)
{
    if (m_state == state)
        return;
    // Stored before the signal, so a slot that asks state() gets the new value.
    m_state = state;
    emit stateChanged(state);
}

AudioPlayer* RecordingAudioPlayerFactory::create(QObject* parent)
{
    auto* player = new RecordingAudioPlayer(parent);
    // Entries of destroyed players have become null; without this they would pile up in the list.
    m_players.removeAll(nullptr);
    m_players.append(player);
    return player;
}

QList<RecordingAudioPlayer*> RecordingAudioPlayerFactory::players() const
{
    QList<RecordingAudioPlayer*> result;
    for (const QPointer<RecordingAudioPlayer>& player : m_players) {
        // A player may have been destroyed since the last create() cleared the list.
        if (player)
            result.append(player.data());
    }
    return result;
}
