/*
 * Follows the levels of a media fixture in the output scene and steers an audio player with them.
 * Scene signals lead to a fresh read of the control, mode, track and volume channels, and only
 * changes of control or track act on the player. When a track ends, the mode picks the next one.
 * The track last asked for by the scene and the track now playing are kept apart, so that
 * automatic advance and scene control do not disturb each other.
 */
#include "simulation/mediaplayersimulator.h"

#include "core/audioplayer.h"
#include "core/randomsource.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/projectscene.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

MediaPlayerSimulator::MediaPlayerSimulator(QSharedPointer<ProjectElement> element, QObject* parent)
    : QObject(parent)
    , m_element(element)
    , m_player(AudioPlayer::create(this))
    , m_control(ChannelZone::Stop)
    , m_mode(ChannelZone::Single)
{
    connect(m_player, &AudioPlayer::endOfMedia, this, &MediaPlayerSimulator::slotTrackEnded);
    if (!m_element)
        return;
    // If several channels share a type, the last one found is used.
    for (int i = 0; i < m_element->getChannelCount(); ++i) {
        const QSharedPointer<ChannelItem> channel = m_element->getChannelAt(i);
        if (!channel)
            continue;
        switch (channel->getType()) {
        case ChannelItem::MediaControl:
            m_controlChannel = channel;
            break;
        case ChannelItem::MediaMode:
            m_modeChannel = channel;
            break;
        case ChannelItem::MediaTrack:
            m_trackChannel = channel;
            break;
        case ChannelItem::MediaVolume:
            m_volumeChannel = channel;
            break;
        default:
            break;
        }
    }
    if (m_trackChannel) {
        // The highest track number any zone can select bounds the automatic advance in
        // slotTrackEnded.
        for (const QSharedPointer<ChannelZone>& zone : m_trackChannel->getChannelZones()) {
            if (zone)
                m_maxTrack = std::max(m_maxTrack, zone->getIntegerValue());
        }
    }
    m_tracks = parseTracks(m_element->getDescription());
}

MediaPlayerSimulator::~MediaPlayerSimulator() = default;

// Lines between the markers are numbered from 1, and a line such as "#N 5" sets the number for the
// next one. The lines a.mp3, #N 5, b.mp3 give track 1 and track 5. Unless each marker occurs
// exactly once and in order, the result is empty.
QMap<int, QString> MediaPlayerSimulator::parseTracks(const QString& description)
{
    QMap<int, QString> tracks;
    const QString begin = QStringLiteral("#SIM");
    const QString end = QStringLiteral("#ENDSIM");
    const int first = description.indexOf(begin);
    const int last = description.indexOf(end);
    if (description.count(begin) != 1 || description.count(end) != 1 || first > last)
        return tracks;
    QStringList lines = description.mid(first + begin.size(), last - first - begin.size()).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Text written on Windows ends its lines with a carriage return too.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Blank lines go before numbering, so they use up no track number.
    lines.removeAll(QString());
    int number = 1;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("#N"))) {
            const QStringList parts = line.split(QLatin1Char(' '));
            bool ok = false;
            // A "#N" line without a readable number is skipped and the count simply goes on.
            const int value = parts.size() > 1 ? parts.last().toInt(&ok, 10) : 0;
            if (ok)
                number = value;
            continue;
        }
        // A number used twice keeps the later line.
        tracks.insert(number, line);
        ++number;
    }
    return tracks;
}

void MediaPlayerSimulator::setTracks(const QList<QString>& tracks)
{
    m_tracks.clear();
    for (int i = 0; i < tracks.size(); ++i)
        m_tracks.insert(i + 1, tracks.at(i));
}

void MediaPlayerSimulator::setEffectiveScene(QSharedPointer<ProjectScene> effectiveScene)
{
    // Without this, a replaced scene would go on triggering reads.
    if (m_effectiveScene)
        disconnect(m_effectiveScene.data(), nullptr, this, nullptr);
    m_effectiveScene = effectiveScene;
    if (!m_effectiveScene)
        return;
    // Back to the initial state before the first read, so that a track or a Play found in the new
    // scene counts as a change and is acted upon.
    m_currentTrack = -1;
    m_lastTrackValue = -1;
    m_control = ChannelZone::Stop;
    m_mode = ChannelZone::Single;
    connect(m_effectiveScene.data(), &ProjectScene::valueChanged, this, &MediaPlayerSimulator::slotSceneValueChanged);
    connect(m_effectiveScene.data(), &ProjectScene::allValuesChanged, this, &MediaPlayerSimulator::readScene);
    readScene();
}

void MediaPlayerSimulator::setForeignTimeAccel(float foreignTimeAccel)
{
    m_player->setPlaybackRate(double(foreignTimeAccel));
}

void MediaPlayerSimulator::pausePlayer()
{
    // Remembers whether sound was running, so that resumePlayer does not start a player that was
    // already silent.
    m_resumeAfterPause = m_player->isPlaying();
    const QSignalBlocker blocker(m_player);
    m_player->pause();
}

void MediaPlayerSimulator::resumePlayer()
{
    if (m_resumeAfterPause) {
        const QSignalBlocker blocker(m_player);
        m_player->play();
    }
    m_resumeAfterPause = false;
}

void MediaPlayerSimulator::slotSceneValueChanged(int universe, int channel, int value)
{
    Q_UNUSED(value)
    if (m_element && m_element->containsAddress(universe, channel))
        readScene();
}

void MediaPlayerSimulator::readScene()
{
    if (!m_element || !m_effectiveScene)
        return;
    if (!m_element->getFixture() || m_element->getFixture()->getType() != Fixture::Multimedia)
        return;

    // Start from the present state: a missing channel, or a value that lies in no zone, changes
    // nothing.
    int control = m_control;
    int mode = m_mode;
    int track = m_lastTrackValue;
    const auto zoneOf = [this](const QSharedPointer<ChannelItem>& item) {
        return item->getChannelZoneAtValue(item->getValue(m_effectiveScene));
    };
    if (m_controlChannel) {
        if (const QSharedPointer<ChannelZone> zone = zoneOf(m_controlChannel))
            control = zone->getValue();
    }
    if (m_modeChannel) {
        if (const QSharedPointer<ChannelZone> zone = zoneOf(m_modeChannel))
            mode = zone->getValue();
    }
    if (m_trackChannel) {
        if (const QSharedPointer<ChannelZone> zone = zoneOf(m_trackChannel))
            track = zone->getIntegerValue();
    }
    // Maps 0 to 255 onto percent, cutting the fraction: 128 gives 50.
    if (m_volumeChannel)
        m_player->setVolume(int(double(m_volumeChannel->getValue(m_effectiveScene)) * 100.0 / 255.0));

    // The mode has no immediate effect; it is consulted when a track ends.
    m_mode = mode;
    if (control != m_control) {
        // Set before the switch because setPlayerTrack reads m_control to decide whether to start
        // playing.
        m_control = control;
        const QSignalBlocker blocker(m_player);
        switch (control) {
        case ChannelZone::Play:
            m_player->play();
            if (!m_player->hasMedia())
                setPlayerTrack(m_currentTrack);
            break;
        case ChannelZone::Pause:
            m_player->pause();
            break;
        case ChannelZone::Stop:
            m_player->stop();
            break;
        default:
            break;
        }
    }
    // Compared with the last value from the scene, not with m_currentTrack, which slotTrackEnded
    // moves on by itself. Otherwise any later read would pull playback back to the track on the
    // channel.
    if (track != m_lastTrackValue)
        setPlayerTrack(track);
    m_lastTrackValue = track;
}

QString MediaPlayerSimulator::trackFile(int track) const
{
    const QString name = m_tracks.value(track);
    if (name.isEmpty())
        return {};
    const QFileInfo given(name);
    QStringList candidates;
    if (given.isAbsolute())
        candidates.append(name);
    if (!m_currentPath.isEmpty()) {
        if (given.isRelative())
            candidates.append(QDir(m_currentPath).filePath(name));
        // Fallback by bare file name, for a path that does not exist here but whose file lies
        // directly in the project folder.
        candidates.append(m_currentPath + QLatin1Char('/') + given.fileName());
    }
    for (const QString& candidate : qAsConst(candidates)) {
        const QFileInfo file(candidate);
        if (file.exists() && file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

void MediaPlayerSimulator::setPlayerTrack(int track)
{
    // An unknown track or missing file passes an empty path, yet the number is still recorded so
    // that the advance can continue from it.
    m_player->setMedia(trackFile(track));
    m_currentTrack = track;
    if (m_control == ChannelZone::Play)
        m_player->play();
}

void MediaPlayerSimulator::slotTrackEnded()
{
    if (m_control != ChannelZone::Play)
        return;
    switch (m_mode) {
    case ChannelZone::Single:
        return;
    case ChannelZone::All:
        // With a highest track of 3, the end of track 3 counts up to 4, which ends the sequence;
        // AllRepeat goes back to 1 instead.
        if (++m_currentTrack > m_maxTrack) {
            m_currentTrack = -1;
            return;
        }
        break;
    case ChannelZone::AllRepeat:
        if (++m_currentTrack > m_maxTrack)
            m_currentTrack = 1;
        break;
    case ChannelZone::Shuffle:
        if (m_maxTrack <= 0)
            return;
        // The added 1 moves the draw onto track numbers, which start at 1. The same track may come
        // up again.
        m_currentTrack = RandomSource::instance()->bounded(m_maxTrack) + 1;
        break;
    // Other modes leave m_currentTrack alone, so the same track is loaded and played again.
    default:
        break;
    }
    setPlayerTrack(m_currentTrack);
    const QSignalBlocker blocker(m_player);
    m_player->play();
}
