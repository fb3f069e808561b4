// Shared set-up of the screen tests: the app installed once, a headless host per
// test at a chosen display, no registered instances left from earlier tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/google_admob_controller.h"
#include "app/app_setup.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_host.h"
#include "screens/screen_ratio_selector.h"

namespace screens_testing {

inline const std::string kFixtures = std::string(OVELTA_TEST_DATA) + "/fixtures/scenes/screens/";

class ScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }
    void TearDown() override {
        host.reset();
        ScreenRatioSelector::instance.reset();
    }
    ov::HeadlessHost& Host(int width, int height) {
        ScreenRatioSelector::instance.reset();
        GoogleAdMobController::instance.reset();
        host.reset();
        ov::HostOptions options;
        options.width = width;
        options.height = height;
        options.draw = false;
        host = std::make_unique<ov::HeadlessHost>(options);
        return *host;
    }
    static std::vector<std::string> Requests() { return ov::SceneManager::RequestLog(); }

    std::unique_ptr<ov::HeadlessHost> host;
};

}  // namespace screens_testing
