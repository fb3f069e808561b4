// The loaded scenes and the lifecycle of their behaviours: loading a scene file
// at once or at the end of a later frame, keeping the objects that survive loads,
// waking, starting, updating and pausing the behaviours of active objects, and
// dropping destroyed objects when a frame ends.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scene.h"

namespace ov {

class Behaviour;

class SceneStage {
public:
    SceneStage();
    ~SceneStage();

    // Loads a scene file and replaces the scenes with it (survivors stay); false
    // with a log line when it cannot be read.
    bool LoadNow(const std::string& name);
    // Loads at the end of this frame, or of the next one when `background`.
    void RequestLoad(const std::string& name, bool background);
    // The requested load when it falls due in this frame's end (it is then taken).
    std::optional<std::string> TakeDueLoad();
    // A host whose assets arrive after start (the page) holds requested loads
    // while `ready` says they are not all in; an empty function holds nothing.
    void SetLoadsWaitFor(std::function<bool()> ready) { loadsWaitFor_ = std::move(ready); }

    std::string activeSceneName() const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene& survivors() const { return *survivors_; }
    // Every root of every loaded scene, survivors last.
    std::vector<GameObject*> roots() const;

    // Awake for the behaviours of a subtree that became active (parents first),
    // then the audio sources that play on wake.
    void WakeSubtree(GameObject& object);
    void RunStarts();    // behaviours woken and enabled but not yet started
    void RunUpdates();   // every started, enabled behaviour on an active object
    void Pause(bool paused);
    void RemoveDestroyed();
    // Destroys every object (engine reset).
    void DestroyAll();

private:
    std::vector<std::shared_ptr<Behaviour>> activeBehaviours() const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    std::string pendingLoad_;
    int pendingLoadFrames_ = -1;   // frames until the pending load runs (0: this frame's end)
    std::function<bool()> loadsWaitFor_;
};

}  // namespace ov
