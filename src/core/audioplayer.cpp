/*
 * Routes AudioPlayer::create through the factory held by Seam, so callers never name a concrete
 * player class. The default factory is the recording one, which makes plain use work without any
 * audio backend.
 */
#include "core/audioplayer.h"

#include "core/recordingaudioplayer.h"
#include "core/seam.h"

AudioPlayer::AudioPlayer(QObject* parent)
    : QObject(parent)
{
}

AudioPlayer::~AudioPlayer() = default;

AudioPlayer* AudioPlayer::create(QObject* parent)
{
    return AudioPlayerFactory::instance()->create(parent);
}

AudioPlayerFactory* AudioPlayerFactory::instance() { return Seam<AudioPlayerFactory>::get(); }
void AudioPlayerFactory::install(AudioPlayerFactory* factory) { Seam<AudioPlayerFactory>::install(factory); }
AudioPlayerFactory* AudioPlayerFactory::createDefault() { return new RecordingAudioPlayerFactory; }
