// Reflection: each component class describes, once, its settable fields, its
// read-only state fields (for the driver's `field` query) and its bindable
// operations (no argument, one int, one string). Scene files and the script
// driver address them by these names. A class registers with
//     ov::Reflection::Register<LoadQuestion>("LoadQuestion");
// and provides   static void Describe(ov::ClassBuilder<LoadQuestion>& c);
#pragma once
#include <charconv>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "builtin_components.h"
#include "component.h"
#include "event.h"
#include "resources.h"

namespace ov {

using Json = nlohmann::json;
class Scene;

// A scene-file fault: "file: /json/path: reason".
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Argument {
    enum class Kind { None, Int, String };
    Kind kind = Kind::None;
    int i = 0;
    std::string s;
    static Argument None() { return {}; }
    static Argument Int(int v) { return {Kind::Int, v, {}}; }
    static Argument String(std::string v) { return {Kind::String, 0, std::move(v)}; }
};

// What a field setter needs while a scene file is read.
class LoadContext {
public:
    std::string file;
    std::string path;   // JSON path of the value being read
    Scene* scene = nullptr;
    [[noreturn]] void Fail(const std::string& reason) const;
    // Object by scene path "Root/Child"; fails when absent.
    GameObject* ResolveObject(const std::string& objectPath) const;
    // Runs after every object of the file exists (references may point forward).
    void Defer(std::function<void()> step);
    void RunDeferred();
    struct PathGuard {
        LoadContext& ctx;
        std::string saved;
        PathGuard(LoadContext& c, const std::string& part) : ctx(c), saved(c.path) { c.path += "/" + part; }
        ~PathGuard() { ctx.path = saved; }
    };
    // Binds a call description {"target":..., "call":"Class.Op", "arg":...}.
    BindableEvent::Call BindCall(const Json& value);

private:
    std::vector<std::pair<std::string, std::function<void()>>> deferred_;
};

// ---- text forms for the driver ----------------------------------------------
std::string ShortestNumber(double v);
std::string ShortestNumber(float v);
std::string EscapeForDriver(const std::string& text);   // newline -> \n, backslash -> \\ .

// ---- field codecs ------------------------------------------------------------
template <class T, class = void>
struct FieldCodec;   // set(T&, const Json&, LoadContext&), get(const T&)

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void set(T& f, const Json& v, LoadContext& c) {
        if (!v.is_number_integer()) c.Fail("expected an integer");
        f = v.get<T>();
    }
    static std::string get(const T& f) { return std::to_string(f); }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void set(T& f, const Json& v, LoadContext& c) {
        if (!v.is_number()) c.Fail("expected a number");
        f = v.get<T>();
    }
    static std::string get(const T& f) { return ShortestNumber(f); }
};
template <>
struct FieldCodec<bool> {
    static void set(bool& f, const Json& v, LoadContext& c) {
        if (!v.is_boolean()) c.Fail("expected true or false");
        f = v.get<bool>();
    }
    static std::string get(const bool& f) { return f ? "true" : "false"; }
};
template <>
struct FieldCodec<std::string> {
    static void set(std::string& f, const Json& v, LoadContext& c) {
        if (!v.is_string()) c.Fail("expected a text");
        f = v.get<std::string>();
    }
    static std::string get(const std::string& f) { return EscapeForDriver(f); }
};
template <>
struct FieldCodec<Color> {
    static void set(Color& f, const Json& v, LoadContext& c);
    static std::string get(const Color& f);
};
template <>
struct FieldCodec<Vec2> {
    static void set(Vec2& f, const Json& v, LoadContext& c);
    static std::string get(const Vec2& f);
};
template <>
struct FieldCodec<Sprite> {
    static void set(Sprite& f, const Json& v, LoadContext& c);
    static std::string get(const Sprite& f) { return f ? f->name : "none"; }
};
template <>
struct FieldCodec<AudioClipRef> {
    static void set(AudioClipRef& f, const Json& v, LoadContext& c);
    static std::string get(const AudioClipRef& f) { return f ? f->name : "none"; }
};
template <>
struct FieldCodec<TextAsset> {
    static void set(TextAsset& f, const Json& v, LoadContext& c);
    static std::string get(const TextAsset& f) { return f.path; }
};
template <>
struct FieldCodec<BindableEvent> {
    static void set(BindableEvent& f, const Json& v, LoadContext& c);
    static std::string get(const BindableEvent& f) { return std::to_string(f.size()); }
};
template <>
struct FieldCodec<AnimationTrack> {
    static void set(AnimationTrack& f, const Json& v, LoadContext& c);
    static std::string get(const AnimationTrack& f) { return f.trigger; }
};

std::string ObjectPathOrNone(const GameObject* o);

template <>
struct FieldCodec<Ref<GameObject>> {
    static void set(Ref<GameObject>& f, const Json& v, LoadContext& c) {
        if (v.is_null()) { f.reset(); return; }
        if (!v.is_string()) c.Fail("expected an object path");
        std::string p = v.get<std::string>();
        Ref<GameObject>* target = &f;
        LoadContext* ctx = &c;
        std::string where = c.path;
        c.Defer([target, ctx, p, where] {
            ctx->path = where;
            *target = ctx->ResolveObject(p)->ref();
        });
    }
    static std::string get(const Ref<GameObject>& f) { return ObjectPathOrNone(f.get()); }
    static GameObject* object(const Ref<GameObject>& f) { return f.get(); }
};
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void set(Ref<T>& f, const Json& v, LoadContext& c) {
        if (v.is_null()) { f.reset(); return; }
        if (!v.is_string()) c.Fail("expected an object path");
        std::string p = v.get<std::string>();
        Ref<T>* target = &f;
        LoadContext* ctx = &c;
        std::string where = c.path;
        c.Defer([target, ctx, p, where] {
            ctx->path = where;
            GameObject* o = ctx->ResolveObject(p);
            auto comp = o->GetComponentShared<T>();
            if (!comp) ctx->Fail("object '" + p + "' has no component of the field's type");
            *target = Ref<T>(comp);
        });
    }
    static std::string get(const Ref<T>& f) {
        T* t = f.get();
        return t ? ObjectPathOrNone(&t->gameObject()) : "none";
    }
    static GameObject* object(const Ref<T>& f) {
        T* t = f.get();
        return t ? &t->gameObject() : nullptr;
    }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void set(std::vector<T>& f, const Json& v, LoadContext& c) {
        if (!v.is_array()) c.Fail("expected an array");
        f.clear();
        f.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            LoadContext::PathGuard g(c, std::to_string(i));
            FieldCodec<T>::set(f[i], v[i], c);
        }
    }
    static std::string get(const std::vector<T>& f) {
        std::string out;
        for (size_t i = 0; i < f.size(); ++i) {
            if (i) out += ",";
            out += FieldCodec<T>::get(f[i]);
        }
        return out;
    }
};

template <class T, class = void>
struct HasObject : std::false_type {};
template <class T>
struct HasObject<T, std::void_t<decltype(FieldCodec<T>::object(std::declval<const T&>()))>> : std::true_type {};

// ---- class descriptions ------------------------------------------------------
struct FieldInfo {
    std::string name;
    bool settable = true;
    std::function<void(Component&, const Json&, LoadContext&)> set;
    std::function<std::string(const Component&)> get;
    // Scene object held by the field (index -1 for a single handle, i for arrays);
    // empty for fields that hold no object.
    std::function<GameObject*(const Component&, int)> object;
    // Reference fields (a handle, or an array of them): gives the handles their
    // place, for the warning an empty one gives. `handle`: a single handle.
    std::function<void(Component&, const detail::RefSite*)> site;
    bool handle = false;
    bool optional = false;   // a handle the class does without (it has its own default)
};

struct OperationInfo {
    std::string name;
    Argument::Kind arg = Argument::Kind::None;
    std::function<void(Component&, const Argument&)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;
    std::function<std::shared_ptr<Component>(const Component&)> clone;
    std::function<std::shared_ptr<Component>()> instance;   // registered instance, if the class has one
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const FieldInfo* Field(const std::string& n) const;
    const OperationInfo* Operation(const std::string& n) const;
};

template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A field set from scene files and readable by the driver.
    template <class T, class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& field(const char* name, T B::*member) {
        add<T, B>(name, member, true);
        return *this;
    }
    // A reference field the class does without when a scene leaves it empty
    // (it falls back to a default of its own), so no scene need mark it optional.
    template <class T, class B>
        requires std::is_base_of_v<B, C> && HasObject<T>::value
    ClassBuilder& optionalField(const char* name, T B::*member) {
        add<T, B>(name, member, true);
        info_.fields.back().optional = true;
        return *this;
    }
    // A read-only state field for the driver.
    template <class T, class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& state(const char* name, T B::*member) {
        add<T, B>(name, member, false);
        return *this;
    }
    // A computed read-only value for the driver.
    ClassBuilder& state(const char* name, std::function<std::string(const C&)> getter) {
        FieldInfo f;
        f.name = name;
        f.settable = false;
        f.get = [getter](const Component& c) { return getter(static_cast<const C&>(c)); };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    ClassBuilder& op(const char* name, void (C::*fn)()) {
        info_.operations.push_back({name, Argument::Kind::None,
                                    [fn](Component& c, const Argument&) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }
    ClassBuilder& op(const char* name, void (C::*fn)(int)) {
        info_.operations.push_back({name, Argument::Kind::Int,
                                    [fn](Component& c, const Argument& a) { (static_cast<C&>(c).*fn)(a.i); }});
        return *this;
    }
    ClassBuilder& op(const char* name, void (C::*fn)(std::string)) {
        info_.operations.push_back({name, Argument::Kind::String,
                                    [fn](Component& c, const Argument& a) { (static_cast<C&>(c).*fn)(a.s); }});
        return *this;
    }
    ClassBuilder& op(const char* name, void (C::*fn)(const std::string&)) {
        info_.operations.push_back({name, Argument::Kind::String,
                                    [fn](Component& c, const Argument& a) { (static_cast<C&>(c).*fn)(a.s); }});
        return *this;
    }
    // The class's registered instance (a static strong reference).
    ClassBuilder& instance(std::shared_ptr<C>* staticField) {
        info_.instance = [staticField]() -> std::shared_ptr<Component> { return *staticField; };
        return *this;
    }

private:
    template <class T, class B>
    void add(const char* name, T B::*member, bool settable) {
        FieldInfo f;
        f.name = name;
        f.settable = settable;
        f.set = [member](Component& c, const Json& v, LoadContext& ctx) {
            FieldCodec<T>::set(static_cast<C&>(c).*member, v, ctx);
        };
        f.get = [member](const Component& c) { return FieldCodec<T>::get(static_cast<const C&>(c).*member); };
        if constexpr (HasObject<T>::value) {
            f.object = [member](const Component& c, int) -> GameObject* {
                return FieldCodec<T>::object(static_cast<const C&>(c).*member);
            };
            f.site = [member](Component& c, const detail::RefSite* s) { (static_cast<C&>(c).*member).setSite(s); };
            f.handle = true;
        } else if constexpr (requires { typename T::value_type; }) {
            using E = typename T::value_type;
            if constexpr (!std::is_same_v<T, std::string> && HasObject<E>::value) {
                f.object = [member](const Component& c, int i) -> GameObject* {
                    const auto& v = static_cast<const C&>(c).*member;
                    if (i < 0 || i >= (int)v.size()) return nullptr;
                    return FieldCodec<E>::object(v[i]);
                };
                f.site = [member](Component& c, const detail::RefSite* s) {
                    for (auto& e : static_cast<C&>(c).*member) e.setSite(s);
                };
            }
        }
        info_.fields.push_back(std::move(f));
    }
    ClassInfo& info_;
};

namespace Reflection {
    ClassInfo& Add(const std::string& name, std::type_index type);
    const ClassInfo* Find(const std::string& name);
    const ClassInfo* Find(std::type_index type);
    std::vector<const ClassInfo*> All();

    template <class C>
    void Register(const std::string& name) {
        if (Find(std::type_index(typeid(C)))) return;
        ClassInfo& info = Add(name, typeid(C));
        info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<C>()); };
        if constexpr (std::is_copy_constructible_v<C>) {
            info.clone = [](const Component& c) {
                return std::static_pointer_cast<Component>(std::make_shared<C>(static_cast<const C&>(c)));
            };
        }
        ClassBuilder<C> b(info);
        C::Describe(b);
    }
}

}  // namespace ov
