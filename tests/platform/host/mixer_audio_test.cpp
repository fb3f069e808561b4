// The SDL_mixer sound device on SDL's dummy audio driver: clips play, stop and
// report their length, and a voice id never reaches a later voice on its channel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/resources.h"
#include "platform/host/mixer_audio.h"

namespace {
ov::AudioClip clip(const char* name) {
    return {name, std::string(OVELTA_DEFAULT_ASSETS) + "/sounds/" + name + ".wav", 0};
}
}  // namespace

TEST(MixerAudio, PlaysStopsAndMeasuresClips) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = ov::CreateMixerAudio();
    ASSERT_TRUE(device) << "the dummy driver always opens";

    int boo = device->Play(clip("boo"), 0.5f, false);
    ASSERT_GE(boo, 0);
    EXPECT_TRUE(device->IsPlaying(boo));
    int loop = device->Play(clip("click"), 1.0f, true);
    EXPECT_TRUE(device->IsPlaying(loop));
    EXPECT_TRUE(device->IsPlaying(boo)) << "voices play side by side";
    device->Stop(boo);
    EXPECT_FALSE(device->IsPlaying(boo));
    EXPECT_TRUE(device->IsPlaying(loop));

    // boo's channel is free again; a new voice may take it, and the old id stays dead.
    int swipe = device->Play(clip("swipe"), 1.0f, true);
    device->Stop(boo);
    EXPECT_TRUE(device->IsPlaying(swipe));
    EXPECT_FALSE(device->IsPlaying(boo));

    EXPECT_NEAR(device->MeasureLength(clip("boo")), 0.7, 0.01);
    EXPECT_NEAR(device->MeasureLength(clip("click")), 0.04, 0.01);
    EXPECT_EQ(device->Play(clip("missing"), 1.0f, false), -1);
}
