// The sound device behind AudioSource. The host installs the SDL_mixer device;
// without one a silent device keeps voices "playing" for their clip's length of
// real time, so playing state is observable headless.
#pragma once
#include <memory>

#include "resources.h"

namespace ov {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;   // voice id, -1 on failure
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Clip length in seconds, when the device can measure it (0 otherwise).
    virtual double MeasureLength(const AudioClip& clip) { (void)clip; return 0; }
};

AudioDevice& Audio();
void InstallAudio(std::unique_ptr<AudioDevice> device);   // nullptr: the silent device

}  // namespace ov
