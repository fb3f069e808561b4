// Scene graph objects: hierarchy, active flags, destruction, copies.
#include "object.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <mutex>

#include "component.h"
#include "engine.h"
#include "log.h"
#include "reflection.h"
#include "scene.h"

namespace ov {

namespace detail {
struct RefSite {
    std::string where;
    mutable std::atomic<bool> reported{false};   // warned once
};

const RefSite* InternRefSite(const std::string& where) {
    // Never freed: handles in static objects may still warn while the process ends.
    static std::mutex* mutex = new std::mutex;
    static auto* sites = new std::map<std::string, std::unique_ptr<RefSite>>;
    std::lock_guard lock(*mutex);
    auto& site = (*sites)[where];
    if (!site) {
        site = std::make_unique<RefSite>();
        site->where = where;
    }
    return site.get();
}

void ReportEmptyRef(const char* typeName, const RefSite* site) {
    if (site) {
        if (!site->reported.exchange(true)) Log::Warning(site->where + " is empty");
        return;
    }
    int status = 0;
    char* readable = abi::__cxa_demangle(typeName, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeName;
    std::free(readable);
    Log::Warning("used an empty reference to a destroyed or unassigned " + name);
}
}  // namespace detail

RectF RectTransform::Resolve(const RectF& p) const {
    float ax0 = p.x + anchorMin.x * p.w, ax1 = p.x + anchorMax.x * p.w;
    float ay0 = p.y + anchorMin.y * p.h, ay1 = p.y + anchorMax.y * p.h;
    float w = (ax1 - ax0) + size.x;
    float h = (ay1 - ay0) + size.y;
    float px = ax0 + pivot.x * (ax1 - ax0) + position.x;
    float py = ay0 + pivot.y * (ay1 - ay0) + position.y;
    w *= scale.x;
    h *= scale.y;
    return RectF{px - pivot.x * w, py - pivot.y * h, w, h};
}

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    bool wasActive = activeInHierarchy();
    active_ = active;
    if (!wasActive && activeInHierarchy()) Engine::Get().WakeSubtree(*this);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

size_t GameObject::childCount() const {
    return std::count_if(children_.begin(), children_.end(), [](auto& c) { return !c->destroyed_; });
}

GameObject* GameObject::child(size_t index) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (index == 0) return c.get();
        --index;
    }
    return nullptr;
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& c : cur->children_)
                if (!c->destroyed_ && c->name == part) { next = c.get(); break; }
            if (!next) return nullptr;
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string p;
    for (const GameObject* o = this; o; o = o->parent_) p = "/" + o->name + p;
    return p;
}

void GameObject::AddChild(const std::shared_ptr<GameObject>& child) {
    if (!child || child.get() == this) return;
    if (child->parent_) child->parent_->detachChild(child.get());
    child->parent_ = this;
    child->scene_ = nullptr;
    children_.push_back(child);
}

void GameObject::detachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = *it;   // the caller re-parents it; this keeps it alive meanwhile
    children_.erase(it);
    child->parent_ = nullptr;
}

void GameObject::SetParent(GameObject* newParent) {
    auto self = shared_from_this();
    if (newParent) {
        newParent->AddChild(self);
        return;
    }
    if (parent_) {
        Scene* s = scene();
        parent_->detachChild(this);
        if (s) s->AddRoot(self);
    }
}

Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
    component->attachInternal(this);
    components_.push_back(component);
    return component.get();
}

Component* GameObject::GetComponentByClass(const std::string& className) const {
    for (auto& c : components_)
        if (c->className() == className) return c.get();
    return nullptr;
}

void GameObject::markDestroyed() {
    if (destroyed_) return;
    for (auto& c : components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            Engine::Get().StopRoutines(*b);
            if (b->awoken) b->OnDestroy();
        }
        c->markDestroyedInternal();
    }
    destroyed_ = true;
    for (auto& c : children_) c->markDestroyed();
}

void GameObject::Destroy() {
    markDestroyed();
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    root->survives_ = true;
}

void GameObject::removeDestroyedChildren() {
    std::erase_if(children_, [](auto& c) {
        if (c->destroyed_) c->parent_ = nullptr;
        return c->destroyed_;
    });
    for (auto& c : children_) c->removeDestroyedChildren();
}

namespace {
std::shared_ptr<GameObject> copyTree(const GameObject& original) {
    auto copy = std::make_shared<GameObject>(original.name);
    copy->rect = original.rect;
    if (!original.activeSelf()) copy->SetActive(false);
    for (auto& c : original.components()) {
        const ClassInfo* info = c->classInfo();
        if (!info || !info->clone) {
            Log::Warning("copy of '" + original.Path() + "': component " + c->className() +
                         " cannot be copied and was left out");
            continue;
        }
        auto cc = info->clone(*c);
        if (auto* b = dynamic_cast<Behaviour*>(cc.get())) b->awoken = b->started = false;
        copy->AddComponent(cc);
    }
    for (auto& ch : original.children())
        if (!ch->isDestroyed()) copy->AddChild(copyTree(*ch));
    return copy;
}
}  // namespace

std::shared_ptr<GameObject> Instantiate(GameObject& original, GameObject* parent) {
    auto copy = copyTree(original);
    if (parent) parent->AddChild(copy);
    if (copy->activeInHierarchy() && parent) Engine::Get().WakeSubtree(*copy);
    return copy;
}

std::shared_ptr<GameObject> Instantiate(GameObject& original, GameObject* parent, Vec2 position,
                                        float rotation, Vec2 scale) {
    auto copy = copyTree(original);
    copy->rect.position = position;
    copy->rect.rotation = rotation;
    copy->rect.scale = scale;
    if (parent) parent->AddChild(copy);
    if (copy->activeInHierarchy() && parent) Engine::Get().WakeSubtree(*copy);
    return copy;
}

}  // namespace ov
