// A headless host with the social components, the share sheet and the toast
// attached, and the two fixture screens of this folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/config.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/host/headless_host.h"
#include "platform/share/share.h"
#include "platform/toast/toast.h"
#include "social/register.h"

namespace social_test {

inline const std::string kScenes = std::string(OVELTA_TEST_DATA) + "/social/scenes/";
inline const std::string kMenu = kScenes + "social_menu.json";
inline const std::string kOther = kScenes + "social_other.json";

class SocialTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void TearDown() override { Stop(); }

    void Start(ov::HostOptions options) {
        RegisterSocialComponents();
        host = std::make_unique<ov::HeadlessHost>(options);
        ov::AttachShareSheet();
        ov::AttachToast();
        ov::Log::TakeRecorded();
    }
    void Stop() {
        ov::DetachToast();
        ov::DetachShareSheet();
        host.reset();
    }

    bool Logged(const std::string& part) {
        for (auto& line : ov::Log::TakeRecorded())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::string Cache(const std::string& name) { return ov::Application::TemporaryCachePath() + "/" + name; }

    // Screenshots for a person to look at, when OVELTA_SCREENSHOTS names a folder.
    void ScreenshotIfAsked(const std::string& name) {
        const char* dir = std::getenv("OVELTA_SCREENSHOTS");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        host->Screenshot(std::string(dir) + "/" + name);
    }

    std::unique_ptr<ov::HeadlessHost> host;
};

}  // namespace social_test
