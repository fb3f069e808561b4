// AudioManager: the screen's short sound effects. The clips come from the
// screen's settings; at screen start each gets its own sound source on this
// object, so different effects overlap while one effect restarts.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class AudioManager : public ov::Behaviour {
public:
    static std::shared_ptr<AudioManager> instance;

    std::vector<ov::AudioClipRef> s_audiolist;   // 0 button click, 1 swipe, 2 boo

    void Awake() override;
    void Start() override;

    void playButtonClick();   // effect 0 from its start
    void playSwipe();         // effect 1, restarted when it is still playing
    void playYuh();           // effect 2 from its start

    static void Describe(ov::ClassBuilder<AudioManager>& c);

private:
    // The source of effect `index`, or nullptr (logged) when the screen gave fewer clips.
    ov::AudioSource* source(size_t index, const char* operation);
    std::vector<ov::Ref<ov::AudioSource>> s_source;   // same positions as s_audiolist
};
