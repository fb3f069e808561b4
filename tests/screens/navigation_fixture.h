// Shared set-up of the navigation tests: the app installed once, a headless host
// per test on the real scenes with the small fixture bank (unit and topic lists
// with known names), and no registered instances left from earlier tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/google_admob_controller.h"
#include "app/app_setup.h"
#include "platform/android/testing.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_host.h"
#include "screens/load_giris.h"
#include "screens/load_uniteler.h"
#include "screens/screen_ratio_selector.h"

namespace navigation_testing {

inline const std::string kFixtureBank = std::string(OVELTA_TEST_DATA) + "/screens/fixtures/bank";

class NavigationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ovelta::InstallApp(); }
    void TearDown() override {
        host.reset();
        resetInstances();
        ov::android::testing::Reset();
    }
    ov::HeadlessHost& Host(int width = 1080, int height = 1920) {
        host.reset();
        resetInstances();
        ov::android::testing::Reset();
        ov::HostOptions options;
        options.width = width;
        options.height = height;
        options.draw = drawFrames;
        options.bankDir = kFixtureBank;
        host = std::make_unique<ov::HeadlessHost>(options);
        return *host;
    }
    // The main menu with the tutorial already dismissed, nothing requested or logged yet.
    ov::HeadlessHost& Menu(const std::string& scene = "HazirlikScene1") {
        ov::HeadlessHost& h = Host();
        ov::Prefs().SetInt("firstTime", 1);
        h.Load(scene);
        Drain();
        return h;
    }
    static void Drain() {
        ov::SceneManager::ClearRequestLog();
        ov::Log::TakeRecorded();
        ov::Application::TakeOpenedUrls();
    }
    static std::vector<std::string> Requests() { return ov::SceneManager::RequestLog(); }
    static std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (auto& line : ov::Log::TakeRecorded())
            if (line.level == ov::LogLevel::Warning) out.push_back(line.text);
        return out;
    }
    static LoadGiris& Giris() { return *LoadGiris::instance; }
    static LoadUniteler& Uniteler() { return *LoadUniteler::instance; }

    std::unique_ptr<ov::HeadlessHost> host;
    bool drawFrames = false;   // an offscreen renderer on the host (a test that reads frames)

private:
    static void resetInstances() {
        ScreenRatioSelector::instance.reset();
        GoogleAdMobController::instance.reset();
        LoadGiris::instance.reset();
        LoadUniteler::instance.reset();
    }
};

}  // namespace navigation_testing
