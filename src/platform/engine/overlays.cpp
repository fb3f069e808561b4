// The overlay registry: platform layers over every scene, ordered by z.
#include <algorithm>
#include <mutex>
#include <vector>

#include "overlay.h"

namespace ov {

namespace {
struct Entry {
    Overlay* overlay;
    int z;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
}  // namespace

void Overlays::Register(Overlay* o, int z) {
    Unregister(o);
    auto& e = entries();
    e.push_back({o, z});
    std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) { return a.z < b.z; });
}
void Overlays::Unregister(Overlay* o) {
    std::erase_if(entries(), [o](const Entry& e) { return e.overlay == o; });
}
void Overlays::UpdateAll(double dt) {
    auto copy = entries();
    for (auto& e : copy) e.overlay->Update(dt);
}
void Overlays::AppendDrawAll(DrawList& list, int w, int h) {
    auto copy = entries();
    for (auto& e : copy)
        if (e.overlay->Visible()) e.overlay->AppendDraw(list, w, h);
}
bool Overlays::DispatchPointer(PointerPhase phase, float x, float y, int w, int h) {
    auto copy = entries();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (it->overlay->HandlePointer(phase, x, y, w, h)) return true;
    return false;
}
bool Overlays::DispatchKey(KeyPress key) {
    auto copy = entries();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
        if (it->overlay->HandleKey(key)) return true;
    return false;
}
bool Overlays::AnyVisible() {
    for (auto& e : entries())
        if (e.overlay->Visible()) return true;
    return false;
}

bool Overlays::AnyCoversScreen() {
    for (auto& e : entries())
        if (e.overlay->CoversScreen()) return true;
    return false;
}

std::vector<OverlayMeaning> Overlays::MeaningsTopFirst(int w, int h) {
    std::vector<OverlayMeaning> out;
    const auto& e = entries();
    for (auto it = e.rbegin(); it != e.rend(); ++it)
        if (it->overlay->Visible()) out.push_back(it->overlay->Meaning(w, h));
    return out;
}

}  // namespace ov
