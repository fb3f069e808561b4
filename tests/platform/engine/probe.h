// A probe component for engine tests: counts its hooks and records their order.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/reflection.h"

struct Probe : ov::Behaviour {
    static inline std::vector<std::string> events;   // "Awake", "Start", "Update", ...
    static inline std::shared_ptr<Probe> instance;
    ov::Ref<ov::Text> label;
    ov::Ref<ov::GameObject> target;
    int count = 0;
    int total = 0;
    std::string lastText;
    void Awake() override {
        events.push_back("Awake");
        instance = self<Probe>();
    }
    void Start() override { events.push_back("Start"); }
    void Update() override { events.push_back("Update"); }
    void OnApplicationPause(bool p) override { events.push_back(p ? "Pause" : "Resume"); }
    void Count() { ++count; }
    void Add(int n) { total += n; }
    void SetText(std::string s) { lastText = s; }
    static void Describe(ov::ClassBuilder<Probe>& c) {
        c.field("label", &Probe::label)
            .field("target", &Probe::target)
            .state("count", &Probe::count)
            .state("total", &Probe::total)
            .op("Count", &Probe::Count)
            .op("Add", &Probe::Add)
            .op("SetText", &Probe::SetText)
            .instance(&Probe::instance);
    }
};
