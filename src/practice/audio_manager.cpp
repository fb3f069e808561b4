// AudioManager: one sound source per clip, created when the screen starts.
#include "practice/audio_manager.h"

#include <string>

#include "platform/engine/log.h"

// Start builds s_source from s_audiolist in the same order, and each play method asks source() for
// its fixed position and plays what comes back. A position without a source is logged and the call
// does nothing more, so a screen may give fewer clips. Awake sets the shared instance; until Start
// has run the list is empty and a play call only logs.
std::shared_ptr<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
    instance = self<AudioManager>();
}

void AudioManager::Start() {
    // Emptied first so that positions still match s_audiolist if Start runs again.
    s_source.clear();
    for (const auto& clip : s_audiolist) {
        auto* audio = gameObject().AddComponent<ov::AudioSource>();
        audio->clip = clip;
        audio->volume = 0.5f;
        audio->playOnAwake = false;
        s_source.push_back(ov::Ref<ov::AudioSource>(audio->self<ov::AudioSource>()));
    }
}

ov::AudioSource* AudioManager::source(size_t index, const char* operation) {
    if (index < s_source.size())
        if (ov::AudioSource* s = s_source[index].get()) return s;
    ov::Log::Warning(std::string("AudioManager.") + operation + ": no sound at position " + std::to_string(index) +
                     " (the screen gives " + std::to_string(s_audiolist.size()) + " clips in s_audiolist)");
    return nullptr;
}

void AudioManager::playButtonClick() {
    if (auto* s = source(0, "playButtonClick")) s->Play();
}

void AudioManager::playSwipe() {
    if (auto* s = source(1, "playSwipe")) {
        if (s->isPlaying()) s->Stop();
        s->Play();
    }
}

void AudioManager::playYuh() {
    if (auto* s = source(2, "playYuh")) s->Play();
}

void AudioManager::Describe(ov::ClassBuilder<AudioManager>& c) {
    c.field("s_audiolist", &AudioManager::s_audiolist)
        .state("s_source", [](const AudioManager& a) { return std::to_string(a.s_source.size()); })
        .state("playing", [](const AudioManager& a) {
            std::string out;
            // One entry per source, in list order: three sources with just the swipe playing read
            // "false,true,false". A source that is gone counts as false.
            for (size_t i = 0; i < a.s_source.size(); ++i) {
                if (i) out += ",";
                ov::AudioSource* s = a.s_source[i].get();
                out += s && s->isPlaying() ? "true" : "false";
            }
            return out;
        })
        .op("playButtonClick", &AudioManager::playButtonClick)
        .op("playSwipe", &AudioManager::playSwipe)
        .op("playYuh", &AudioManager::playYuh)
        .instance(&AudioManager::instance);
}
