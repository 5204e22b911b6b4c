#include "core/audioplayer.h"

#include "core/seam.h"

AudioPlayer* AudioPlayer::instance() { return Seam<AudioPlayer>::get(); }
void AudioPlayer::install(AudioPlayer* player) { Seam<AudioPlayer>::install(player); }
AudioPlayer* AudioPlayer::createDefault() { return new SilentAudioPlayer; }
