// The SDL_mixer sound device. Each clip file is decoded once into a chunk and
// kept until the device closes; every Play takes a free mixer channel, and a
// voice id stays tied to its channel only until that channel is reused, so a
// stale voice never stops or reports another voice's sound.
#include "mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace ov {

namespace {

// Plays clips through SDL_mixer and hands out voice numbers as handles. Play gets its chunk from a
// cache keyed by file, lets the mixer pick a channel and records the new voice as that channel's
// owner; Stop and IsPlaying go back from voice to channel through the same table. CreateMixerAudio
// starts the audio subsystem and opens the device before it builds the object, and the destructor
// undoes both. The channel count here sizes the mixer and the owner table alike, so the two must
// stay equal.
constexpr int kChannels = 16;

class MixerAudio : public AudioDevice {
public:
    MixerAudio() : owner_(kChannels, -1) {}

    ~MixerAudio() override {
        // Channels are halted first because a chunk must not be freed while it is playing.
        Mix_HaltChannel(-1);
        for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = load(clip);
        if (!chunk) return -1;
        // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0
        // plays once.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= kChannels) {
            Log::Warning("mixer_audio.cpp: Play '" + clip.name + "': no free channel (" + Mix_GetError() + ")");
            return -1;
        }
        // The added half rounds to the nearest step: with a maximum of 128, 0.7 gives 90.1 and so
        // 90, where plain truncation would give 89.
        Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
        int voice = next_++;
        owner_[channel] = voice;
        return voice;
    }

    void Stop(int voice) override {
        int channel = channelOf(voice);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
        owner_[channel] = -1;
    }

    bool IsPlaying(int voice) const override {
        int channel = channelOf(voice);
        // A voice that ended by itself still owns its channel in the table, so the mixer has to be
        // asked too.
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

    double MeasureLength(const AudioClip& clip) override {
        Mix_Chunk* chunk = load(clip);
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
        // A chunk is held in the device's output format, so that format gives its length. In
        // 16-bit stereo a frame is 4 bytes, and 176400 bytes at 44100 Hz last one second.
        int bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
        return bytesPerFrame > 0 ? double(chunk->alen) / bytesPerFrame / freq : 0;
    }

private:
    Mix_Chunk* load(const AudioClip& clip) {
        if (auto it = chunks_.find(clip.file); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
        if (!chunk) {
            Log::Warning("mixer_audio.cpp: cannot decode '" + clip.file + "': " + Mix_GetError());
            // A failure is not cached, so the next request for this file tries to decode it again.
            return nullptr;
        }
        chunks_[clip.file] = chunk;
        return chunk;
    }

    int channelOf(int voice) const {
        // Free channels are marked -1, so without this check a failed Play's -1 would match one of
        // them.
        if (voice < 0) return -1;
        auto it = std::find(owner_.begin(), owner_.end(), voice);
        return it == owner_.end() ? -1 : int(it - owner_.begin());
    }

    std::map<std::string, Mix_Chunk*> chunks_;   // by file
    std::vector<int> owner_;                       // voice id per channel, -1 free
    int next_ = 1;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("mixer_audio.cpp: no audio subsystem (") + SDL_GetError() + "); sound is silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("mixer_audio.cpp: cannot open the audio device (") + Mix_GetError() +
                     "); sound is silent");
        // No MixerAudio exists yet whose destructor could stop the subsystem, so it is stopped
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer starts with 8 channels; this raises the number to the size of the owner table.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerAudio>();
}

}  // namespace ov
