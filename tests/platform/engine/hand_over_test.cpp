// The hand-over queue: posts from many threads, order per thread, and actions queued
// while a batch runs waiting for the next frame.
#include "platform/engine/hand_over.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/log.h"

namespace ov {
namespace {

TEST(HandOver, PostsFromFourThreadsRunInOrderPerThread) {
    HandOver::Clear();
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::pair<int, int>> ran;   // only touched by the main thread
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &ran] {
            for (int i = 0; i < kEach; ++i) HandOver::Post([t, i, &ran] { ran.emplace_back(t, i); });
        });
    // Run frames while the threads post, then once more after they finish.
    for (int frame = 0; frame < 50; ++frame) HandOver::RunPending();
    for (auto& th : threads) th.join();
    HandOver::RunPending();

    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    for (auto [t, i] : ran) {
        ASSERT_EQ(i, next[static_cast<size_t>(t)]) << "thread " << t;
        ++next[static_cast<size_t>(t)];
    }
}

TEST(HandOver, ActionsPostedWhileRunningWaitAFrame) {
    HandOver::Clear();
    std::vector<std::string> ran;
    HandOver::Post([&] {
        ran.push_back("first");
        HandOver::Post([&] { ran.push_back("posted during the frame"); });
    });
    HandOver::Post([&] { ran.push_back("second"); });
    HandOver::RunPending();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    HandOver::RunPending();
    EXPECT_EQ(ran.back(), "posted during the frame");
    HandOver::RunPending();
    EXPECT_EQ(ran.size(), 3u);
}

TEST(HandOver, AThrowingActionIsLoggedAndTheBatchGoesOn) {
    HandOver::Clear();
    Log::SetEcho(false);
    Log::TakeRecorded();
    bool after = false;
    HandOver::Post([] { throw std::runtime_error("boom"); });
    HandOver::Post([&] { after = true; });
    HandOver::RunPending();
    Log::SetEcho(true);
    EXPECT_TRUE(after);
    const auto lines = Log::TakeRecorded();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find("boom"), std::string::npos);
}

TEST(HandOver, ClearDropsWhatIsQueued) {
    bool ran = false;
    HandOver::Post([&] { ran = true; });
    HandOver::Clear();
    HandOver::RunPending();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace ov
