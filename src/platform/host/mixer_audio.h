// The SDL_mixer sound device: clips decoded once and cached, one channel per
// playing voice, volume 0..1. The desktop host installs it; headless runs keep
// the engine's silent device.
#pragma once
#include <memory>

#include "platform/engine/audio.h"

namespace ov {

// Opens the audio device; nullptr (with a logged reason) when there is none, in
// which case the caller keeps the silent device.
std::unique_ptr<AudioDevice> CreateMixerAudio();

}  // namespace ov
