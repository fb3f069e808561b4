// The class registry, the scene-file value codecs and bound calls.
#include "reflection.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>

#include "log.h"
#include "scene.h"

namespace ov {

// ---- registry -----------------------------------------------------------------
namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<ClassInfo>> byName;
    // Hashed: every component copy and name query looks its class up here, and an
    // ordered map of type_index compares mangled names with strcmp.
    std::unordered_map<std::type_index, ClassInfo*> byType;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

const FieldInfo* ClassInfo::Field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}
const OperationInfo* ClassInfo::Operation(const std::string& n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

ClassInfo& Reflection::Add(const std::string& name, std::type_index type) {
    auto& r = registry();
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = type;
    ClassInfo* raw = info.get();
    r.byName[name] = std::move(info);
    r.byType[type] = raw;
    return *raw;
}
const ClassInfo* Reflection::Find(const std::string& name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}
const ClassInfo* Reflection::Find(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}
std::vector<const ClassInfo*> Reflection::All() {
    std::vector<const ClassInfo*> out;
    for (auto& [n, i] : registry().byName) out.push_back(i.get());
    return out;
}

// ---- text forms ---------------------------------------------------------------
std::string ShortestNumber(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string((long long)v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string ShortestNumber(float v) {
    if (v == std::floor(v) && std::fabs(v) < 1e9f) return std::to_string((long long)v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string EscapeForDriver(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '\\') out += "\\\\";
        else if (ch == '\n') out += "\\n";
        else out += ch;
    }
    return out;
}
std::string ObjectPathOrNone(const GameObject* o) {
    return o ? o->Path() : "none";
}

// ---- LoadContext ----------------------------------------------------------------
void LoadContext::Fail(const std::string& reason) const {
    throw SceneError(file + ": " + (path.empty() ? "/" : path) + ": " + reason);
}

GameObject* LoadContext::ResolveObject(const std::string& objectPath) const {
    GameObject* o = scene ? scene->Find(objectPath) : nullptr;
    if (!o) Fail("no object at the path '" + objectPath + "'");
    return o;
}

void LoadContext::Defer(std::function<void()> step) {
    deferred_.push_back({path, std::move(step)});
}

void LoadContext::RunDeferred() {
    for (size_t i = 0; i < deferred_.size(); ++i) {   // a step may defer more
        path = deferred_[i].first;
        deferred_[i].second();
    }
    deferred_.clear();
    path.clear();
}

BindableEvent::Call LoadContext::BindCall(const Json& v) {
    if (!v.is_object()) Fail("expected a bound call {\"call\": \"Class.Op\", ...}");
    for (auto& [k, _] : v.items())
        if (k != "call" && k != "target" && k != "arg") Fail("unknown key '" + k + "' in a bound call");
    if (!v.contains("call") || !v["call"].is_string()) Fail("a bound call needs \"call\": \"Class.Op\"");
    std::string call = v["call"].get<std::string>();
    auto dot = call.find('.');
    if (dot == std::string::npos) Fail("\"call\" must read Class.Op, not '" + call + "'");
    std::string cls = call.substr(0, dot), opName = call.substr(dot + 1);
    const ClassInfo* info = Reflection::Find(cls);
    if (!info) Fail("unknown class '" + cls + "'");
    const OperationInfo* op = info->Operation(opName);
    if (!op) Fail("class " + cls + " has no bindable operation '" + opName + "'");
    Argument arg;
    if (v.contains("arg")) {
        const Json& a = v["arg"];
        if (a.is_number_integer()) arg = Argument::Int(a.get<int>());
        else if (a.is_string()) arg = Argument::String(a.get<std::string>());
        else Fail("\"arg\" must be an integer or a text");
    }
    if (arg.kind != op->arg) {
        auto kindName = [](Argument::Kind k) {
            return k == Argument::Kind::None ? "no argument" : k == Argument::Kind::Int ? "an integer" : "a text";
        };
        Fail(call + " takes " + kindName(op->arg) + ", the binding gives " + kindName(arg.kind));
    }
    std::string target = v.contains("target") ? v["target"].get<std::string>() : "";
    if (target == "@instance" && !info->instance) Fail("class " + cls + " has no registered instance");

    auto bound = std::make_shared<std::weak_ptr<Component>>();
    std::string description = (target.empty() ? cls : target) + ": " + call;
    if (target != "@instance") {
        Defer([this, bound, target, cls, info] {
            std::shared_ptr<Component> comp;
            if (!target.empty()) {
                GameObject* o = ResolveObject(target);
                for (auto& c : o->components())
                    if (c->classInfo() == info) comp = c;
                if (!comp) Fail("object '" + target + "' has no " + cls + " component");
            } else {
                VisitTrees(scene->roots, TreeWalk::Alive, [&](GameObject& o) {
                    for (auto& c : o.components())
                        if (c->classInfo() == info) {
                            comp = c;
                            return false;
                        }
                    return true;
                });
                if (!comp) Fail("the scene has no " + cls + " component for this call");
            }
            *bound = comp;
        });
    }
    const OperationInfo* opPtr = op;
    bool viaInstance = target == "@instance";
    auto call_fn = [bound, opPtr, arg, info, viaInstance, description] {
        std::shared_ptr<Component> c = viaInstance ? info->instance() : bound->lock();
        if (!c || (!viaInstance && c->isDestroyed())) {
            Log::Warning("bound call " + description + " has no live target");
            return;
        }
        opPtr->call(*c, arg);
    };
    return {call_fn, description};
}

// ---- codecs -------------------------------------------------------------------
namespace {
float component(const Json& v, size_t i, LoadContext& c) {
    if (!v[i].is_number()) c.Fail("expected numbers");
    return v[i].get<float>();
}
}  // namespace

void FieldCodec<Color>::set(Color& f, const Json& v, LoadContext& c) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        unsigned r, g, b, a = 255;
        if ((s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
            (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4)) {
            f = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
            return;
        }
        c.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) c.Fail("expected a colour [r, g, b, a] or \"#RRGGBB\"");
    f = {component(v, 0, c), component(v, 1, c), component(v, 2, c), v.size() == 4 ? component(v, 3, c) : 1.0f};
}
std::string FieldCodec<Color>::get(const Color& f) {
    return ShortestNumber(f.r) + " " + ShortestNumber(f.g) + " " + ShortestNumber(f.b) + " " + ShortestNumber(f.a);
}
void FieldCodec<Vec2>::set(Vec2& f, const Json& v, LoadContext& c) {
    if (!v.is_array() || v.size() != 2) c.Fail("expected [x, y]");
    f = {component(v, 0, c), component(v, 1, c)};
}
std::string FieldCodec<Vec2>::get(const Vec2& f) {
    return ShortestNumber(f.x) + " " + ShortestNumber(f.y);
}
void FieldCodec<Sprite>::set(Sprite& f, const Json& v, LoadContext& c) {
    if (v.is_null()) { f.reset(); return; }
    if (!v.is_string()) c.Fail("expected a picture name");
    std::string name = v.get<std::string>();
    if (!Resources::PictureExists(name)) c.Fail("no picture '" + name + "' among the picture resources");
    f = Resources::LoadPicture(name);
}
void FieldCodec<AudioClipRef>::set(AudioClipRef& f, const Json& v, LoadContext& c) {
    if (v.is_null()) { f.reset(); return; }
    if (!v.is_string()) c.Fail("expected a sound name");
    std::string name = v.get<std::string>();
    f = Resources::LoadClip(name);
    if (!f) c.Fail("no sound '" + name + "' among the sounds");
}
void FieldCodec<TextAsset>::set(TextAsset& f, const Json& v, LoadContext& c) {
    if (!v.is_string()) c.Fail("expected a text asset path");
    auto asset = Resources::LoadText(v.get<std::string>());
    if (!asset) c.Fail("no text asset '" + v.get<std::string>() + "'");
    f = *asset;
}
void FieldCodec<BindableEvent>::set(BindableEvent& f, const Json& v, LoadContext& c) {
    if (!v.is_array()) c.Fail("expected a list of bound calls");
    f.RemoveAllListeners();
    for (size_t i = 0; i < v.size(); ++i) {
        LoadContext::PathGuard g(c, std::to_string(i));
        auto call = c.BindCall(v[i]);
        f.AddListener(call.fn, call.description);
    }
}
void FieldCodec<AnimationTrack>::set(AnimationTrack& f, const Json& v, LoadContext& c) {
    if (!v.is_object()) c.Fail("expected an animation {trigger, property, from, to, seconds}");
    for (auto& [k, val] : v.items()) {
        LoadContext::PathGuard g(c, k);
        if (k == "trigger") FieldCodec<std::string>::set(f.trigger, val, c);
        else if (k == "property") {
            FieldCodec<std::string>::set(f.property, val, c);
            if (f.property != "alpha" && f.property != "x" && f.property != "y" && f.property != "scale")
                c.Fail("property must be alpha, x, y or scale");
        } else if (k == "from") FieldCodec<float>::set(f.from, val, c);
        else if (k == "to") FieldCodec<float>::set(f.to, val, c);
        else if (k == "seconds") FieldCodec<float>::set(f.seconds, val, c);
        else c.Fail("unknown key '" + k + "'");
    }
}

}  // namespace ov
