// The mock exam's draw: a plan of counts per unit (the weights table) or per
// topic (evenly), one shuffle per group, the shapes already taken skipped, and
// whatever a group could not give taken from the rest of the file.
#include "exam/deneme_draw.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/engine/class_library.h"
#include "platform/engine/log.h"

namespace ovelta::deneme {
namespace {

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int i = int(items.size()) - 1; i > 0; --i)
        std::swap(items[size_t(i)], items[size_t(ov::EngineRandom::Range(0, i + 1))]);
}

struct Group {
    int unit = 0, konu = 0;   // konu 0: the whole unit
    int count = 0;
    std::vector<const Candidate*> members;
};

std::vector<Group> ByWeights(const std::vector<Candidate>& pool, const std::vector<ov::bank::UnitShare>& shares,
                             int total) {
    std::vector<Group> groups;
    for (const ov::bank::UnitShare& s : ov::bank::Apportion(shares, total)) groups.push_back({s.unit, 0, s.questions, {}});
    for (const Candidate& c : pool)
        for (Group& g : groups)
            if (g.unit == c.unit) g.members.push_back(&c);
    return groups;
}

// Every topic of the pool an equal share; the questions left over go to topics
// picked at random (the topics are shuffled before their shares are counted).
std::vector<Group> Evenly(const std::vector<Candidate>& pool, int total) {
    std::map<std::pair<int, int>, std::vector<const Candidate*>> topics;
    for (const Candidate& c : pool) topics[{c.unit, c.konu}].push_back(&c);
    std::vector<Group> groups;
    for (auto& [topic, members] : topics) groups.push_back({topic.first, topic.second, 0, std::move(members)});
    Shuffle(groups);
    std::vector<ov::bank::UnitShare> equal(groups.size(), {1, 1});
    const std::vector<ov::bank::UnitShare> counts = ov::bank::Apportion(equal, total);
    for (std::size_t i = 0; i < groups.size() && i < counts.size(); ++i) groups[i].count = counts[i].questions;
    return groups;
}

std::string GroupName(const Group& g) {
    return "unit " + std::to_string(g.unit) + (g.konu ? ", topic " + std::to_string(g.konu) : "");
}

}  // namespace

std::vector<int> Draw(const std::vector<Candidate>& pool,
                      const std::optional<std::vector<ov::bank::UnitShare>>& weights, int total) {
    std::vector<Group> groups = weights ? ByWeights(pool, *weights, total) : Evenly(pool, total);
    std::set<std::string> shapes;
    std::set<int> taken;
    std::vector<const Candidate*> chosen;
    auto take = [&](const Candidate* c) {
        if (!shapes.insert(c->shape).second) return false;
        taken.insert(c->index);
        chosen.push_back(c);
        return true;
    };
    int missing = 0;
    for (Group& g : groups) {
        Shuffle(g.members);
        int got = 0;
        for (const Candidate* c : g.members) {
            if (got == g.count) break;
            if (take(c)) ++got;
        }
        if (got < g.count) {
            missing += g.count - got;
            ov::Log::Info("deneme_draw.cpp: Draw: " + GroupName(g) + " gives " + std::to_string(got) + " of its " +
                          std::to_string(g.count) + " questions; the rest come from the other units");
        }
    }
    if (missing > 0) {
        std::vector<const Candidate*> rest;
        for (const Candidate& c : pool)
            if (!taken.count(c.index)) rest.push_back(&c);
        Shuffle(rest);
        for (const Candidate* c : rest) {
            if (missing == 0) break;
            if (take(c)) --missing;
        }
        if (missing > 0)
            ov::Log::Warning("deneme_draw.cpp: Draw: the bank has " + std::to_string(chosen.size()) +
                             " questions of distinct shapes, fewer than the " + std::to_string(total) +
                             " of the mock exam; all of them are drawn");
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate* a, const Candidate* b) { return a->unit < b->unit; });
    std::vector<int> indices;
    for (const Candidate* c : chosen) indices.push_back(c->index);
    return indices;
}

}  // namespace ovelta::deneme
