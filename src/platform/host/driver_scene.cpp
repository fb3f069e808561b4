// The driver's view of the loaded scenes: target resolution, queries and calls.
#include "driver_scene.h"

#include <sstream>

#include "platform/engine/class_library.h"
#include "platform/engine/engine.h"

namespace ov {

// ---- target resolution ------------------------------------------------------------
namespace {
// Turns textual targets into live game objects and answers queries and calls on them. A target
// goes through ResolveTarget, which reports failure as a null result and a reason; Resolve throws
// that reason as a DriverError, and the target queries build on Resolve. Requests of the
// Class.member form go through classMember and liveComponentOf instead, then use the accessors
// registered for the class. Both paths find their component with the lookup here, which prefers
// the class's own instance and otherwise searches the loaded roots. No result is cached, so each
// request looks its target up afresh.
std::shared_ptr<Component> liveComponent(const std::string& className) {
    const ClassInfo* info = Reflection::Find(className);
    if (!info) return nullptr;
    // The registered getter may come back empty; the search of the loaded scenes then still gets
    // its chance.
    if (info->instance)
        if (auto inst = info->instance()) return inst;
    std::shared_ptr<Component> found;
    VisitTrees(Engine::Get().roots(), TreeWalk::Alive, [&](GameObject& o) {
        for (auto& c : o.components())
            if (c->classInfo() == info) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}
}  // namespace

GameObject* ResolveTarget(const std::string& target, std::string& why) {
    if (target.empty()) {
        why = "empty target";
        return nullptr;
    }
    if (target[0] == '/') {
        std::string p = target.substr(1);
        auto slash = p.find('/');
        // With no second slash, find gives npos and substr takes the whole string, so "/Menu"
        // looks for a root named "Menu". "/Menu/Panel/Title" splits into the root "Menu" and the
        // path "Panel/Title", which Find gets in one piece.
        std::string rootName = p.substr(0, slash);
        for (GameObject* r : Engine::Get().roots()) {
            if (r->name != rootName) continue;
            if (slash == std::string::npos) return r;
            // Roots may share a name, so a failed Find moves on to the next root instead of ending
            // the search.
            if (GameObject* o = r->Find(p.substr(slash + 1))) return o;
        }
        why = "no object at " + target;
        return nullptr;
    }
    auto dot = target.find('.');
    if (dot == std::string::npos) {
        why = "a target reads Class.field or /Root/Child, not '" + target + "'";
        return nullptr;
    }
    std::string cls = target.substr(0, dot);
    std::string rest = target.substr(dot + 1);
    std::string sub;
    // The child path is cut off before brackets are looked for, so a '[' in a child's name is not
    // taken for an index. "Quiz.options[2]/Label" gives the class "Quiz" and the child "Label",
    // then the index 2 and the field "options".
    if (auto slash = rest.find('/'); slash != std::string::npos) {
        sub = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
    }
    // -1 stands for "no index written" and is passed to the field's object getter as it is; a
    // written index is 0 or more.
    int index = -1;
    if (auto br = rest.find('['); br != std::string::npos) {
        auto close = rest.find(']', br);
        // A missing ']' is treated as a failed parse, so it ends in the same error as a non-number
        // or a negative index.
        auto n = close == std::string::npos ? std::nullopt : TryParseInt(rest.substr(br + 1, close - br - 1));
        if (!n || *n < 0) {
            why = "bad index in '" + target + "'";
            return nullptr;
        }
        index = *n;
        rest = rest.substr(0, br);
    }
    const ClassInfo* info = Reflection::Find(cls);
    if (!info) {
        why = "unknown class '" + cls + "'";
        return nullptr;
    }
    const FieldInfo* f = info->Field(rest);
    // The field must be registered with an object getter. A field that only has a text getter is
    // refused here, although Field can read it.
    if (!f || !f->object) {
        why = "class " + cls + " has no object field '" + rest + "'";
        return nullptr;
    }
    // Looked up only after the class and field names have passed, so a misspelt name is reported
    // as such even when no component is live.
    auto comp = liveComponent(cls);
    if (!comp) {
        why = "no live " + cls + " component";
        return nullptr;
    }
    GameObject* o = f->object(*comp, index);
    if (!o) {
        why = target + " holds no object" + (index >= 0 ? " at that index" : "");
        return nullptr;
    }
    if (!sub.empty()) {
        GameObject* s = o->Find(sub);
        if (!s) {
            why = "no child '" + sub + "' under " + cls + "." + rest;
            return nullptr;
        }
        return s;
    }
    return o;
}

// ---- calls and queries ----------------------------------------------------------------
namespace {
// "Class.member" split at its dot, with the class's registration.
struct ClassMember {
    std::string cls, member;
    // Not null in a ClassMember returned by classMember, since an unknown class throws first.
    const ClassInfo* info;
};
// Splits at the first dot, so any further dots belong to the member name. noDot is the whole
// message thrown for text without a dot, which lets each caller state its own syntax.
ClassMember classMember(const std::string& text, const char* noDot) {
    auto dot = text.find('.');
    if (dot == std::string::npos) throw DriverError(noDot);
    ClassMember m{text.substr(0, dot), text.substr(dot + 1), nullptr};
    m.info = Reflection::Find(m.cls);
    if (!m.info) throw DriverError("unknown class '" + m.cls + "'");
    return m;
}
// The throwing form of liveComponent. The caller should hold the returned pointer while it works
// on the component, as that keeps the component alive.
std::shared_ptr<Component> liveComponentOf(const std::string& cls) {
    auto comp = liveComponent(cls);
    if (!comp) throw DriverError("no live " + cls + " component");
    return comp;
}
}  // namespace

void DriverScene::Call(const std::string& classOp, const std::optional<std::string>& arg) {
    const ClassMember m = classMember(classOp, "call needs Class.Op");
    const OperationInfo* op = m.info->Operation(m.member);
    if (!op) throw DriverError("class " + m.cls + " has no bindable operation '" + m.member + "'");
    auto comp = liveComponentOf(m.cls);
    // Stays default-built for an operation that takes no argument, and is passed along all the
    // same.
    Argument a;
    if (op->arg == Argument::Kind::Int) {
        if (!arg) throw DriverError(classOp + " needs an integer argument");
        auto n = TryParseInt(*arg);
        if (!n) throw DriverError(classOp + " needs an integer argument, not '" + *arg + "'");
        a = Argument::Int(*n);
    } else if (op->arg == Argument::Kind::String) {
        if (!arg) throw DriverError(classOp + " needs a text argument");
        a = Argument::String(*arg);
    } else if (arg) {
        throw DriverError(classOp + " takes no argument");
    }
    op->call(*comp, a);
}

// Throws the reason that ResolveTarget left in why, so callers get a reference and need no null
// check.
GameObject& DriverScene::Resolve(const std::string& target) {
    std::string why;
    GameObject* o = ResolveTarget(target, why);
    if (!o) throw DriverError(why);
    return *o;
}

std::shared_ptr<Component> DriverScene::LiveComponent(const std::string& className) {
    return liveComponent(className);
}

std::string DriverScene::Scene() const {
    return Engine::Get().activeSceneName();
}

std::string DriverScene::Text(const std::string& target) {
    GameObject& o = Resolve(target);
    ov::Text* t = o.GetComponent<ov::Text>();
    // A button answers its label, not a badge beside it (an option's letter).
    if (GameObject* label = o.GetComponent<Button>() ? o.Find("Label") : nullptr; !t && label)
        t = label->GetComponent<ov::Text>();
    // Also reached when a button has no "Label" child or that child carries no Text; any text
    // found beneath the object is the last resort.
    if (!t) t = o.GetComponentInChildren<ov::Text>();
    if (!t) throw DriverError(target + " has no label");
    return EscapeForDriver(t->text);
}

// A missing target throws instead of answering false, so false means that the object exists but is
// not active in its hierarchy.
bool DriverScene::Shown(const std::string& target) {
    return Resolve(target).activeInHierarchy();
}

std::string DriverScene::ColorOf(const std::string& target) {
    GameObject& o = Resolve(target);
    if (auto* img = o.GetComponent<Image>()) return FieldCodec<Color>::get(img->color);
    throw DriverError(target + " has no image");
}

namespace {
Button& buttonOf(DriverScene& h, const std::string& target) {
    auto* b = h.Resolve(target).GetComponent<Button>();
    if (!b) throw DriverError(target + " is not a button");
    return *b;
}
}  // namespace

bool DriverScene::Interactable(const std::string& target) {
    return buttonOf(*this, target).interactable;
}
bool DriverScene::Enabled(const std::string& target) {
    return buttonOf(*this, target).enabled;
}
std::string DriverScene::SizeOf(const std::string& target) {
    RectF r = Engine::Get().LayoutRect(Resolve(target));
    return ShortestNumber(r.w) + " " + ShortestNumber(r.h);
}
std::string DriverScene::PositionOf(const std::string& target) {
    return FieldCodec<Vec2>::get(Resolve(target).rect.position);
}
// Where a target is on the display, in pixels "x y w h": what a click from
// outside (the desktop test's xdotool) aims at, halved for the window.
std::string DriverScene::RectOf(const std::string& target) {
    const RectF r = Engine::Get().PixelRect(Resolve(target));
    return ShortestNumber(r.x) + " " + ShortestNumber(r.y) + " " + ShortestNumber(r.w) + " " + ShortestNumber(r.h);
}
std::string DriverScene::SpriteOf(const std::string& target) {
    auto* img = Resolve(target).GetComponent<Image>();
    if (!img) throw DriverError(target + " has no image");
    return img->spriteName();
}
int DriverScene::Children(const std::string& target) {
    return int(Resolve(target).childCount());
}

std::string DriverScene::Field(const std::string& classField) {
    const ClassMember m = classMember(classField, "field needs Class.name");
    const FieldInfo* f = m.info->Field(m.member);
    // A field registered without a text getter gets the same answer as an unknown one.
    if (!f || !f->get) throw DriverError("class " + m.cls + " has no field '" + m.member + "'");
    auto comp = liveComponentOf(m.cls);
    return f->get(*comp);
}

// Writes one line per visited object, indented two spaces per level. An object Start at depth 2
// with its own text "Go" and a usable button reads as four spaces, then: Start "Go" [button].
std::string DriverScene::Dump(const std::string& target) {
    std::ostringstream out;
    int depth = 0;
    auto enter = [&](GameObject& o) {
        out << std::string(depth * 2, ' ') << o.name;
        if (auto* t = o.GetComponent<ov::Text>()) out << " \"" << EscapeForDriver(t->text) << "\"";
        // Both flags must be set for [button]; either one being off gives [button off].
        if (auto* b = o.GetComponent<Button>()) out << (b->interactable && b->enabled ? " [button]" : " [button off]");
        out << "\n";
        ++depth;
    };
    // Undoes the ++depth of the matching enter; without the pair, later siblings would drift to
    // the right.
    auto leave = [&](GameObject&) { --depth; };
    if (target.empty()) VisitTrees(Engine::Get().roots(), TreeWalk::Active, enter, leave);
    else VisitTree(Resolve(target), TreeWalk::Active, enter, leave);
    return out.str();
}

}  // namespace ov
