// The layouts the bank check measures texts on: each display variant of the app,
// its scenes' suffix and the name a person reads, and a headless host of each in
// turn with a topic test chosen, so the screens that measure open as a student
// opens them. One home for the checks that measure (question cards and options,
// worked solutions).
#pragma once
#include <functional>
#include <string>

#include "platform/host/headless_host.h"

namespace ovelta {

struct CheckLayout {
    int suffix;            // "1" .. "5": the exam scene, "TestScene1" .. the practice one
    int width, height;     // display pixels
    const char* name;      // "16:9, 1080 × 1920"
};
inline constexpr CheckLayout kCheckLayouts[] = {{1, 1080, 1920, "16:9, 1080 × 1920"},   {2, 1536, 2048, "4:3, 1536 × 2048"},
                                                {3, 1080, 2160, "18:9, 1080 × 2160"},   {4, 1080, 2340, "19.5:9, 1080 × 2340"},
                                                {5, 1080, 2520, "21:9, 1080 × 2520"}};

inline std::string ExamSceneOf(const CheckLayout& layout) { return std::to_string(layout.suffix); }
inline std::string PracticeSceneOf(const CheckLayout& layout) { return "TestScene" + std::to_string(layout.suffix); }

// Calls `visit` with a fresh headless host of each layout; the log lines the
// screens write as they open are dropped at the end. Needs the app's
// components registered and its assets.
void ForEachCheckLayout(const std::function<void(ov::HeadlessHost&, const CheckLayout&)>& visit);

}  // namespace ovelta
