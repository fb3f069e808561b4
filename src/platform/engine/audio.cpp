// The silent audio device: voices play for their clip's length of real time.
#include "audio.h"

#include <map>

#include "time.h"

namespace ov {

namespace {
// Plays no sound and tracks each voice by the clock alone: Play stores the time at which the clip
// ends, and IsPlaying compares it with the current real time. The function device() owns the one
// active device, which starts as the silent one. InstallAudio replaces it and destroys the
// previous device, so a reference obtained earlier from Audio() must not be kept across that call.
class SilentDevice : public AudioDevice {
public:
    int Play(const AudioClip& clip, float, bool loop) override {
        int id = next_++;
        // A clip of 2 seconds started at time 10 stops counting as playing at 12. A loop gets an
        // end time that is never reached in practice, so only Stop ends it.
        voices_[id] = loop ? 1e300 : Time::realtimeSinceStartup() + clip.length;
        return id;
    }
    void Stop(int voice) override { voices_.erase(voice); }
    bool IsPlaying(int voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && Time::realtimeSinceStartup() < it->second;
    }
private:
    int next_ = 1;
    std::map<int, double> voices_;
};

std::unique_ptr<AudioDevice>& device() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<SilentDevice>();
    return d;
}
}  // namespace

AudioDevice& Audio() {
    return *device();
}

void InstallAudio(std::unique_ptr<AudioDevice> d) {
    device() = d ? std::move(d) : std::make_unique<SilentDevice>();
}

}  // namespace ov
