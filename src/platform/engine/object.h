// The scene graph: named objects with an active flag, a rectangle and components.
//
// Layout rectangles use layout units of the screen's canvas, origin at the top
// left, y growing downward. anchorMin/anchorMax are fractions of the parent's
// rectangle; `size` is added to the anchors' span (so with equal anchors it is the
// size itself) and `position` moves the pivot away from its anchor point.
//
// Ownership: a parent owns its children and an object owns its components, through
// shared pointers; everything else holds weak handles (Ref). Destroy() marks an
// object and its subtree destroyed at once (handles turn empty, it is no longer
// drawn or updated); the engine drops the storage at the end of the frame.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "graphics.h"
#include "ref.h"

namespace ov {

class Component;
class Scene;
struct ClassInfo;

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;   // degrees; kept for copies, not drawn
    // Rectangle inside a parent rectangle, in the same units.
    RectF Resolve(const RectF& parent) const;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name = "Object");
    ~GameObject();

    std::string name;
    RectTransform rect;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    bool isDestroyed() const { return destroyed_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const;                     // children not destroyed
    GameObject* child(size_t index) const;         // index among children not destroyed
    // Direct child by name, or a descendant by a path "A/B/C"; nullptr when absent.
    GameObject* Find(const std::string& path) const;
    // Path from the root, "/Root/Child".
    std::string Path() const;

    // Adds a child (moving it from its current parent, keeping its local rectangle).
    void AddChild(const std::shared_ptr<GameObject>& child);
    void SetParent(GameObject* newParent);
    std::shared_ptr<GameObject> shared() { return shared_from_this(); }
    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

    // Components.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    Component* AddComponent(std::shared_ptr<Component> component);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_shared<T>()));
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> GetComponentShared() const {
        for (auto& c : components_)
            if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;
    Component* GetComponentByClass(const std::string& className) const;

    // Marks this object and its subtree destroyed (see the file comment).
    void Destroy();
    // Keeps this root object when another scene is loaded.
    void DontDestroyOnLoad();
    bool survivesLoads() const { return survives_; }

    // Internal: set by the scene / engine.
    void setSceneInternal(Scene* s) { scene_ = s; }
    void removeDestroyedChildren();
    void detachChild(GameObject* child);

private:
    void markDestroyed();
    bool active_ = true;
    bool destroyed_ = false;
    bool survives_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;   // set on roots; children ask their root
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Copies an object and its subtree under `parent`: names, flags, rectangles and
// components with their field values (handles keep their targets). The copy's
// behaviours wake before this returns and start on the next frame.
std::shared_ptr<GameObject> Instantiate(GameObject& original, GameObject* parent);
// Same, then sets the copy's local position, rotation and scale.
std::shared_ptr<GameObject> Instantiate(GameObject& original, GameObject* parent, Vec2 position,
                                        float rotation, Vec2 scale);

// ---- walking the tree ------------------------------------------------------------
// Which objects a walk enters: Active skips inactive and destroyed objects with
// their subtrees (what runs, is drawn or is hit); Alive skips only destroyed ones
// (what a lookup may find).
enum class TreeWalk { Active, Alive };

namespace detail {
struct NoLeave {
    void operator()(GameObject&) const {}
};
template <class Enter, class Leave>
bool visitTree(GameObject& o, TreeWalk which, Enter& enter, Leave& leave) {
    if (o.isDestroyed() || (which == TreeWalk::Active && !o.activeSelf())) return true;
    if constexpr (std::is_void_v<std::invoke_result_t<Enter&, GameObject&>>) enter(o);
    else if (!enter(o)) return false;
    // By index: a visitor that adds a child does not invalidate the walk.
    const auto& children = o.children();
    for (size_t i = 0; i < children.size(); ++i)
        if (!visitTree(*children[i], which, enter, leave)) return false;
    leave(o);
    return true;
}
}  // namespace detail

// Visits `root` and the objects under it depth first: parents before their
// children, children in order (the order they are drawn in, later over earlier).
// `enter(object)` runs on the way down; it may return false to stop the whole
// walk. `leave(object)` runs on the way back up, after the object's children, for
// visitors that carry state down (a clip, a parent rectangle). Returns false when
// enter stopped the walk.
template <class Enter, class Leave = detail::NoLeave>
bool VisitTree(GameObject& root, TreeWalk which, Enter&& enter, Leave&& leave = {}) {
    return detail::visitTree(root, which, enter, leave);
}
// The same over several roots in turn (a scene's roots, the engine's roots).
template <class Roots, class Enter, class Leave = detail::NoLeave>
bool VisitTrees(const Roots& roots, TreeWalk which, Enter&& enter, Leave&& leave = {}) {
    for (auto& root : roots)
        if (!detail::visitTree(*root, which, enter, leave)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& c : children_)
        if (!c->isDestroyed())
            if (auto* t = c->GetComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace ov
