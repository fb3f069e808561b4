// Components: the base of every built-in and app component, and Behaviour, the
// base of app components with lifecycle hooks and waiting routines.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "object.h"
#include "routine.h"

namespace ov {

struct ClassInfo;
template <class C>
class ClassBuilder;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The behaviour enabled flag: a disabled component is not updated, a disabled
    // button does not react.
    bool enabled = true;

    // The object this component sits on; checked (logs) when the object is gone.
    GameObject& gameObject() const;
    Ref<GameObject> gameObjectRef() const { return owner_; }
    RectTransform& rect() const { return gameObject().rect; }
    bool isDestroyed() const;
    // Reflection info of the concrete class (registered classes only).
    const ClassInfo* classInfo() const;
    std::string className() const;

    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // Internal.
    void attachInternal(GameObject* owner);
    void markDestroyedInternal() { destroyed_ = true; }

private:
    Ref<GameObject> owner_;
    bool destroyed_ = false;
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnDestroy() {}

    // Starts a waiting routine owned by this behaviour: it stops when the owner's
    // object is destroyed or deactivated.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    // Lifecycle bookkeeping of the engine.
    bool awoken = false;
    bool started = false;
};

}  // namespace ov
