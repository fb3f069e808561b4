// The loaded scenes and the lifecycle of their behaviours.
#include "scene_stage.h"

#include "builtin_components.h"
#include "log.h"

namespace ov {

SceneStage::SceneStage() : survivors_(std::make_unique<Scene>()) {
    survivors_->name = "DontDestroyOnLoad";
}

SceneStage::~SceneStage() = default;

void SceneStage::DestroyAll() {
    for (auto& s : scenes_)
        for (auto& r : s->roots) r->Destroy();
    for (auto& r : survivors_->roots) r->Destroy();
}

std::string SceneStage::activeSceneName() const {
    return scenes_.empty() ? "" : scenes_.back()->name;
}

std::vector<GameObject*> SceneStage::roots() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_)
        for (auto& r : s->roots)
            if (!r->isDestroyed()) out.push_back(r.get());
    for (auto& r : survivors_->roots)
        if (!r->isDestroyed()) out.push_back(r.get());
    return out;
}

// ---- loading ----------------------------------------------------------------------
void SceneStage::RequestLoad(const std::string& name, bool background) {
    pendingLoad_ = name;
    pendingLoadFrames_ = background ? 1 : 0;
}

std::optional<std::string> SceneStage::TakeDueLoad() {
    if (pendingLoad_.empty()) return std::nullopt;
    if (loadsWaitFor_ && !loadsWaitFor_()) return std::nullopt;
    if (pendingLoadFrames_ > 0) {
        --pendingLoadFrames_;
        return std::nullopt;
    }
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    pendingLoadFrames_ = -1;
    return name;
}

bool SceneStage::LoadNow(const std::string& name) {
    std::unique_ptr<Scene> scene;
    try {
        scene = LoadSceneFile(name);
    } catch (const SceneError& e) {
        Log::Warning(std::string("scene '") + name + "' not loaded: " + e.what());
        return false;
    }
    // Survivors leave their scenes first, then everything else is destroyed.
    for (auto& s : scenes_) {
        for (auto& r : s->roots)
            if (r->survivesLoads() && !r->isDestroyed()) survivors_->AddRoot(r);
        std::erase_if(s->roots, [](auto& r) { return r->survivesLoads(); });
        for (auto& r : s->roots) r->Destroy();
    }
    scenes_.clear();
    scenes_.push_back(std::move(scene));
    for (auto& r : std::vector(scenes_.back()->roots))
        if (r->activeInHierarchy()) WakeSubtree(*r);
    return true;
}

void SceneStage::RemoveDestroyed() {
    for (auto& s : scenes_) s->RemoveDestroyed();
    survivors_->RemoveDestroyed();
}

// ---- lifecycle ----------------------------------------------------------------------
void SceneStage::WakeSubtree(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    auto keep = object.shared();
    std::vector<std::shared_ptr<Component>> comps;
    VisitTree(object, TreeWalk::Active, [&](GameObject& o) {
        for (auto& c : o.components()) comps.push_back(c);
    });
    for (auto& c : comps) {
        if (c->isDestroyed()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            if (!b->awoken) {
                b->awoken = true;
                b->Awake();
            }
        } else if (auto* a = dynamic_cast<AudioSource*>(c.get())) {
            if (a->playOnAwake && a->clip && !a->isPlaying()) a->Play();
        }
    }
}

std::vector<std::shared_ptr<Behaviour>> SceneStage::activeBehaviours() const {
    std::vector<std::shared_ptr<Behaviour>> out;
    VisitTrees(roots(), TreeWalk::Active, [&](GameObject& o) {
        for (auto& c : o.components())
            if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) out.push_back(b);
    });
    return out;
}

void SceneStage::RunStarts() {
    for (auto& b : activeBehaviours()) {
        if (b->isDestroyed() || !b->awoken || b->started || !b->enabled) continue;
        if (!b->gameObject().activeInHierarchy()) continue;
        b->started = true;
        b->Start();
    }
}

void SceneStage::RunUpdates() {
    for (auto& b : activeBehaviours()) {
        if (b->isDestroyed() || !b->started || !b->enabled) continue;
        if (!b->gameObject().activeInHierarchy()) continue;
        b->Update();
    }
}

void SceneStage::Pause(bool paused) {
    for (auto& b : activeBehaviours())
        if (!b->isDestroyed() && b->awoken) b->OnApplicationPause(paused);
}

}  // namespace ov
