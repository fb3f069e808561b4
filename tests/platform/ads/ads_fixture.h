// Shared fixture of the ad network tests: a clean network with a short latency,
// an optional virtual clock, and a recorder of callbacks with their threads.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/sdk.h"

namespace ov::ads::testing {

// Callback names in arrival order, with the thread each arrived on.
class Recorder {
public:
    void Add(std::string name) {
        std::lock_guard lock(mutex_);
        names_.push_back(std::move(name));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> Names() const {
        std::lock_guard lock(mutex_);
        return names_;
    }
    bool NoneOn(std::thread::id thread) const {
        std::lock_guard lock(mutex_);
        for (auto id : threads_)
            if (id == thread) return false;
        return true;
    }
private:
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<std::thread::id> threads_;
};

class AdsTest : public ::testing::Test {
public:
    static constexpr const char* kUnit = "ca-app-pub-1111222233334444/5555666677";

protected:
    void SetUp() override {
        net().Reset();
        net().SetClock({});
        net().SetLatency(0.01);
    }
    void TearDown() override {
        net().Reset();
        EXPECT_TRUE(net().WaitIdle(5.0));
        net().SetClock({});
        EXPECT_TRUE(recorder.NoneOn(testThread)) << "a callback ran on the caller's thread";
    }
    static Network& net() { return Network::Instance(); }

    // Everything queued (with steady time) has been delivered.
    void Settle() { ASSERT_TRUE(net().WaitIdle(5.0)) << "the network did not go idle"; }

    // Drives the network from a virtual clock, as the headless host does.
    void UseVirtualClock() {
        net().SetClock([this] { return virtualNow.load(); });
    }
    void AdvanceTo(double seconds) {
        virtualNow = seconds;
        ASSERT_TRUE(net().WaitDue(5.0));
    }

    static AdRequest Request() { return AdRequest::Builder().AddKeyword("sinav-hazirlik").Build(); }

    Recorder recorder;
    std::thread::id testThread = std::this_thread::get_id();
    std::atomic<double> virtualNow{0};
};

}  // namespace ov::ads::testing
