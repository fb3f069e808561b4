// Shared set-up of the ad controller tests: the app installed once, a headless
// host per test on the simulated network (its clock is the host's virtual
// frames), and EventProbe, a test component that records each bindable event it
// is bound to together with the thread it ran on. The network runs in the mode
// that OVELTA_AD_NETWORK_MODE names ("main-loop"; else its thread): the test
// table in CMakeLists.txt runs every scenario in both.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/google_admob_controller.h"
#include "app/app_setup.h"
#include "platform/ads/network.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_host.h"
#include "screens/screen_ratio_selector.h"

class EventProbe : public ov::Behaviour {
public:
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    void Note(const std::string& what) {
        events.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    static void Describe(ov::ClassBuilder<EventProbe>& c) { c.op("Note", &EventProbe::Note); }
};

namespace ads_testing {

inline const std::string kFixtures = std::string(OVELTA_TEST_DATA) + "/fixtures/scenes/screens/";

class AdControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ovelta::InstallApp();
        ov::Reflection::Register<EventProbe>("EventProbe");
    }
    void SetUp() override {
        ScreenRatioSelector::instance.reset();
        GoogleAdMobController::instance.reset();
        ov::HostOptions options;
        options.width = 1080;
        options.height = 1920;
        options.draw = false;
        host = std::make_unique<ov::HeadlessHost>(options);
        net().SetMode(ModeOfThisRun());
        ov::Log::TakeRecorded();
    }
    void TearDown() override {
        host.reset();
        ScreenRatioSelector::instance.reset();
    }

    // The ads screen, initialised, with its banner and interstitial loaded.
    void LoadReady() {
        h().Load(kFixtures + "ads.json");
        h().Wait(2.1);   // initialise 1 s, then banner and interstitial 1 s
        ASSERT_TRUE(net().BannerShown());
        ASSERT_EQ(probe().events, (std::vector<std::string>{"loaded", "loaded"}));
        probe().events.clear();
        probe().threads.clear();
        ov::SceneManager::ClearRequestLog();
    }

    static ov::ads::Network::Mode ModeOfThisRun() {
        const char* mode = std::getenv("OVELTA_AD_NETWORK_MODE");
        return mode && std::string(mode) == "main-loop" ? ov::ads::Network::Mode::MainLoop
                                                        : ov::ads::Network::Mode::Threaded;
    }

    ov::HeadlessHost& h() { return *host; }
    static ov::ads::Network& net() { return ov::ads::Network::Instance(); }
    EventProbe& probe() { return static_cast<EventProbe&>(*h().LiveComponent("EventProbe")); }
    std::string Status() { return h().Text("GoogleAdMobController.statusText"); }
    std::string Field(const std::string& name) { return h().Field("GoogleAdMobController." + name); }
    void Call(const std::string& op) { h().Call("GoogleAdMobController." + op, std::nullopt); }
    static std::vector<std::string> Requests() { return ov::SceneManager::RequestLog(); }
    // Engine log lines since the last call, information and warnings alike.
    static std::vector<std::string> LogLines() {
        std::vector<std::string> out;
        for (auto& line : ov::Log::TakeRecorded()) out.push_back(line.text);
        return out;
    }
    bool AllOnThisThread() {
        for (auto id : probe().threads)
            if (id != std::this_thread::get_id()) return false;
        return true;
    }

    std::unique_ptr<ov::HeadlessHost> host;
};

}  // namespace ads_testing
