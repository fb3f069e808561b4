// Scene files: reading, templates with overrides, building the object tree with
// checked fields; and the scene manager's entry points.
#include "scene.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine.h"
#include "log.h"

namespace fs = std::filesystem;

namespace ov {

// ---- Scene ----------------------------------------------------------------------
GameObject* Scene::Find(const std::string& path) const {
    std::string p = path;
    if (!p.empty() && p[0] == '/') p.erase(0, 1);
    auto slash = p.find('/');
    std::string rootName = p.substr(0, slash);
    for (auto& r : roots) {
        if (r->isDestroyed() || r->name != rootName) continue;
        if (slash == std::string::npos) return r.get();
        if (GameObject* o = r->Find(p.substr(slash + 1))) return o;
    }
    return nullptr;
}

void Scene::AddRoot(const std::shared_ptr<GameObject>& root) {
    root->setSceneInternal(this);
    roots.push_back(root);
}

void Scene::RemoveDestroyed() {
    std::erase_if(roots, [](auto& r) { return r->isDestroyed(); });
    for (auto& r : roots) r->removeDestroyedChildren();
}

// ---- reading files ----------------------------------------------------------------
namespace {

Json readJson(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(file + ": /: cannot open the scene file");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return Json::parse(ss.str());
    } catch (const Json::parse_error& e) {
        throw SceneError(file + ": /: not valid JSON (" + e.what() + ")");
    }
}

void fail(const std::string& file, const std::string& path, const std::string& reason) {
    throw SceneError(file + ": " + path + ": " + reason);
}

// Finds the JSON object of a path of names inside an "objects" array.
Json* findObject(Json& objects, const std::string& path) {
    Json* list = &objects;
    Json* found = nullptr;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        if (!list || !list->is_array()) return nullptr;
        found = nullptr;
        for (auto& o : *list)
            if (o.is_object() && o.value("name", "") == part) { found = &o; break; }
        if (!found) return nullptr;
        list = found->contains("children") ? &(*found)["children"] : nullptr;
    }
    return found;
}

bool removeObject(Json& objects, const std::string& path) {
    auto slash = path.rfind('/');
    Json* list = &objects;
    std::string leaf = path;
    if (slash != std::string::npos) {
        Json* parent = findObject(objects, path.substr(0, slash));
        if (!parent || !parent->contains("children")) return false;
        list = &(*parent)["children"];
        leaf = path.substr(slash + 1);
    }
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].value("name", "") == leaf) {
            list->erase(i);
            return true;
        }
    return false;
}

void applyOverride(Json& objects, const std::string& target, const Json& patch, const std::string& file,
                   const std::string& where) {
    if (!patch.is_object()) fail(file, where, "an override must be an object");
    if (patch.value("remove", false)) {
        if (!removeObject(objects, target)) fail(file, where, "no object '" + target + "' to remove");
        return;
    }
    Json* obj = findObject(objects, target);
    if (!obj) fail(file, where, "no object '" + target + "' in the template");
    for (auto& [key, value] : patch.items()) {
        std::string at = where + "/" + key;
        if (key == "active") (*obj)["active"] = value;
        else if (key == "rect") {
            if (!value.is_object()) fail(file, at, "expected an object");
            for (auto& [rk, rv] : value.items()) (*obj)["rect"][rk] = rv;
        } else if (key == "children") {
            if (!value.is_array()) fail(file, at, "expected an array of objects");
            for (auto& c : value) (*obj)["children"].push_back(c);
        } else if (key == "components") {
            if (!value.is_object()) fail(file, at, "expected {\"Class\": {fields}}");
            for (auto& [cls, fields] : value.items()) {
                bool merged = false;
                for (auto& comp : (*obj)["components"])
                    if (comp.value("class", "") == cls) {
                        for (auto& [fk, fv] : fields.items()) comp[fk] = fv;
                        merged = true;
                        break;
                    }
                if (!merged) fail(file, at + "/" + cls, "object '" + target + "' has no " + cls + " component");
            }
        } else if (key == "remove") {
        } else {
            fail(file, at, "unknown override key '" + key + "'");
        }
    }
}

// Resolves "template" chains into one document.
Json resolveTemplates(const std::string& file, const std::string& baseFolder, int depth) {
    Json doc = readJson(file);
    if (!doc.is_object()) fail(file, "/", "a scene file holds an object");
    if (!doc.contains("template")) return doc;
    if (depth > 4) fail(file, "/template", "templates nest too deeply");
    if (!doc["template"].is_string()) fail(file, "/template", "expected a file name");
    // Templates are named relative to the folder of the file that uses them.
    (void)baseFolder;
    std::string baseFile = (fs::path(file).parent_path() / doc["template"].get<std::string>()).string();
    Json base = resolveTemplates(baseFile, fs::path(baseFile).parent_path().string(), depth + 1);
    for (auto& [key, value] : doc.items()) {
        if (key == "template" || key == "overrides") continue;
        if (key == "objects") {
            for (auto& o : value) base["objects"].push_back(o);
        } else {
            base[key] = value;
        }
    }
    if (doc.contains("overrides")) {
        const Json& ov = doc["overrides"];
        if (!ov.is_object()) fail(file, "/overrides", "expected {\"Path\": {patch}}");
        for (auto& [target, patch] : ov.items())
            applyOverride(base["objects"], target, patch, file, "/overrides/" + target);
    }
    return base;
}

Vec2 readVec2(const Json& v, LoadContext& c) {
    Vec2 out;
    FieldCodec<Vec2>::set(out, v, c);
    return out;
}

void readRect(RectTransform& r, const Json& v, LoadContext& c) {
    if (!v.is_object()) c.Fail("expected a rectangle object");
    if (v.contains("anchor")) {
        LoadContext::PathGuard g(c, "anchor");
        static const std::map<std::string, std::pair<Vec2, Vec2>> presets = {
            {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},  {"top", {{0.5f, 0}, {0.5f, 0}}},
            {"bottom", {{0.5f, 1}, {0.5f, 1}}},         {"left", {{0, 0.5f}, {0, 0.5f}}},
            {"right", {{1, 0.5f}, {1, 0.5f}}},          {"top-left", {{0, 0}, {0, 0}}},
            {"top-right", {{1, 0}, {1, 0}}},            {"bottom-left", {{0, 1}, {0, 1}}},
            {"bottom-right", {{1, 1}, {1, 1}}},         {"stretch", {{0, 0}, {1, 1}}},
            {"top-stretch", {{0, 0}, {1, 0}}},          {"bottom-stretch", {{0, 1}, {1, 1}}},
            {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}}, {"left-stretch", {{0, 0}, {0, 1}}},
            {"right-stretch", {{1, 0}, {1, 1}}},
        };
        if (!v["anchor"].is_string()) c.Fail("expected an anchor name");
        auto it = presets.find(v["anchor"].get<std::string>());
        if (it == presets.end()) c.Fail("unknown anchor '" + v["anchor"].get<std::string>() + "'");
        r.anchorMin = it->second.first;
        r.anchorMax = it->second.second;
        // The pivot follows the anchor edge, so positions read as offsets from it.
        r.pivot = {r.anchorMin.x == r.anchorMax.x ? r.anchorMin.x : 0.5f,
                   r.anchorMin.y == r.anchorMax.y ? r.anchorMin.y : 0.5f};
        if (r.anchorMin.x != r.anchorMax.x) r.size.x = 0;
        if (r.anchorMin.y != r.anchorMax.y) r.size.y = 0;
    }
    for (auto& [k, val] : v.items()) {
        LoadContext::PathGuard g(c, k);
        if (k == "anchor") continue;
        else if (k == "anchorMin") r.anchorMin = readVec2(val, c);
        else if (k == "anchorMax") r.anchorMax = readVec2(val, c);
        else if (k == "pivot") r.pivot = readVec2(val, c);
        else if (k == "position") r.position = readVec2(val, c);
        else if (k == "size") r.size = readVec2(val, c);
        else if (k == "scale") r.scale = readVec2(val, c);
        else if (k == "rotation") FieldCodec<float>::set(r.rotation, val, c);
        else c.Fail("unknown rectangle key '" + k + "'");
    }
}

// Merges an object description into a base one: name and active replace, rect
// keys merge, components merge by class (first of that class) or are appended,
// children merge by name or are appended.
void mergeObject(Json& base, const Json& add, LoadContext& c) {
    for (auto& [k, v] : add.items()) {
        if (k == "rect") {
            if (!v.is_object()) c.Fail("expected a rectangle object");
            for (auto& [rk, rv] : v.items()) base["rect"][rk] = rv;
        } else if (k == "components") {
            if (!v.is_array()) c.Fail("expected an array of components");
            for (auto& comp : v) {
                bool merged = false;
                if (base.contains("components"))
                    for (auto& bc : base["components"])
                        if (bc.value("class", "") == comp.value("class", "-")) {
                            for (auto& [fk, fv] : comp.items()) bc[fk] = fv;
                            merged = true;
                            break;
                        }
                if (!merged) base["components"].push_back(comp);
            }
        } else if (k == "children") {
            if (!v.is_array()) c.Fail("expected an array of objects");
            for (auto& ch : v) {
                bool merged = false;
                if (base.contains("children"))
                    for (auto& bc : base["children"])
                        if (bc.value("name", "") == ch.value("name", "-")) {
                            mergeObject(bc, ch, c);
                            merged = true;
                            break;
                        }
                if (!merged) base["children"].push_back(ch);
            }
        } else if (k != "prefab") {
            base[k] = v;
        }
    }
}

// Expands "prefab": "prefabs/x.json" (relative to the scenes folder) into a full
// object description.
Json expandPrefab(const Json& v, LoadContext& c, int depth) {
    if (!v.is_object() || !v.contains("prefab")) return v;
    LoadContext::PathGuard g(c, "prefab");
    if (!v["prefab"].is_string()) c.Fail("expected a prefab file name");
    if (depth > 4) c.Fail("prefabs nest too deeply");
    std::string file = Resources::ScenesFolder() + "/" + v["prefab"].get<std::string>();
    static std::map<std::string, Json> cache;
    auto it = cache.find(file);
    if (it == cache.end()) it = cache.emplace(file, readJson(file)).first;
    Json base = expandPrefab(it->second, c, depth + 1);
    if (!base.is_object()) c.Fail("a prefab file holds one object");
    mergeObject(base, v, c);
    return base;
}

// The component's "optional": the reference fields the file leaves unassigned
// on purpose.
std::set<std::string> optionalReferences(const Json& component, const ClassInfo& info, LoadContext& c) {
    std::set<std::string> names;
    if (!component.contains("optional")) return names;
    LoadContext::PathGuard g(c, "optional");
    const Json& list = component["optional"];
    if (!list.is_array()) c.Fail("expected an array of reference field names");
    for (const Json& name : list) {
        const FieldInfo* f = name.is_string() ? info.Field(name.get<std::string>()) : nullptr;
        if (!f || !f->handle || !f->settable)
            c.Fail("'" + name.dump() + "' is not a reference field of " + info.name);
        names.insert(name.get<std::string>());
    }
    return names;
}

// Gives every reference field of a loaded component its place ("TestScene1.json:
// LoadQuestion.soruYokPanel"), and, once the file's paths are resolved, lists
// each single one left unassigned and not marked optional in the scene.
void nameReferences(Component& comp, const ClassInfo& info, const Json& component, LoadContext& c) {
    const std::set<std::string> optional = optionalReferences(component, info, c);
    const std::string file = fs::path(c.file).filename().string();
    for (const FieldInfo& f : info.fields) {
        if (!f.site || !f.settable) continue;
        const std::string where = file + ": " + info.name + "." + f.name;
        f.site(comp, detail::InternRefSite(where));
        if (!f.handle || f.optional || optional.count(f.name)) continue;
        // Deferred after the field's own path step, so it sees the resolved handle.
        Scene* scene = c.scene;
        c.Defer([&comp, &f, scene, where] {
            if (!f.object(comp, -1)) scene->unassignedReferences.push_back(where);
        });
    }
}

std::shared_ptr<GameObject> buildObject(const Json& raw, LoadContext& c) {
    Json v = expandPrefab(raw, c, 0);
    if (!v.is_object()) c.Fail("expected an object");
    if (!v.contains("name") || !v["name"].is_string()) c.Fail("an object needs a \"name\"");
    auto obj = std::make_shared<GameObject>(v["name"].get<std::string>());
    if (obj->name.empty() || obj->name.find('/') != std::string::npos)
        c.Fail("object names are non-empty and hold no '/'");
    for (auto& [k, val] : v.items()) {
        LoadContext::PathGuard g(c, k);
        if (k == "name") continue;
        if (k == "active") {
            bool a = true;
            FieldCodec<bool>::set(a, val, c);
            obj->SetActive(a);
        } else if (k == "rect") {
            readRect(obj->rect, val, c);
        } else if (k == "components") {
            if (!val.is_array()) c.Fail("expected an array of components");
            for (size_t i = 0; i < val.size(); ++i) {
                LoadContext::PathGuard gi(c, std::to_string(i));
                const Json& cj = val[i];
                if (!cj.is_object() || !cj.contains("class") || !cj["class"].is_string())
                    c.Fail("a component needs a \"class\"");
                std::string cls = cj["class"].get<std::string>();
                const ClassInfo* info = Reflection::Find(cls);
                if (!info) c.Fail("unknown class '" + cls + "'");
                auto comp = info->create();
                obj->AddComponent(comp);
                for (auto& [fk, fv] : cj.items()) {
                    if (fk == "class" || fk == "optional") continue;
                    LoadContext::PathGuard gf(c, fk);
                    const FieldInfo* f = info->Field(fk);
                    if (!f) c.Fail("class " + cls + " has no field '" + fk + "'");
                    if (!f->settable || !f->set) c.Fail("field '" + fk + "' of " + cls + " is not settable");
                    f->set(*comp, fv, c);
                }
                nameReferences(*comp, *info, cj, c);
            }
        } else if (k == "children") {
            if (!val.is_array()) c.Fail("expected an array of objects");
            for (size_t i = 0; i < val.size(); ++i) {
                LoadContext::PathGuard gi(c, std::to_string(i));
                obj->AddChild(buildObject(val[i], c));
            }
        } else {
            c.Fail("unknown object key '" + k + "'");
        }
    }
    return obj;
}

}  // namespace

std::unique_ptr<Scene> LoadSceneJson(const Json& doc, const std::string& file, const std::string& baseFolder) {
    (void)baseFolder;
    auto scene = std::make_unique<Scene>();
    scene->name = fs::path(file).stem().string();
    LoadContext ctx;
    ctx.file = file;
    ctx.scene = scene.get();
    if (!doc.is_object()) ctx.Fail("a scene file holds an object");
    for (auto& [k, v] : doc.items()) {
        LoadContext::PathGuard g(ctx, k);
        if (k == "reference") scene->reference = readVec2(v, ctx);
        else if (k == "objects") {
            if (!v.is_array()) ctx.Fail("expected an array of objects");
            for (size_t i = 0; i < v.size(); ++i) {
                LoadContext::PathGuard gi(ctx, std::to_string(i));
                scene->AddRoot(buildObject(v[i], ctx));
            }
        } else if (k == "name" || k == "comment") {
        } else {
            ctx.Fail("unknown scene key '" + k + "'");
        }
    }
    ctx.RunDeferred();
    return scene;
}

std::unique_ptr<Scene> LoadSceneFile(const std::string& fileOrName) {
    std::string file = fileOrName;
    if (file.find('/') == std::string::npos && !file.ends_with(".json"))
        file = Resources::ScenesFolder() + "/" + file + ".json";
    std::string base = Resources::ScenesFolder();
    if (!fs::exists(file)) throw SceneError(file + ": /: no such scene file");
    Json doc = resolveTemplates(file, base, 0);
    return LoadSceneJson(doc, file, base);
}

// ---- scene manager --------------------------------------------------------------
namespace {
std::vector<std::string>& requestLog() {
    static std::vector<std::string> log;
    return log;
}
}  // namespace

void SceneManager::LoadScene(const std::string& name) {
    requestLog().push_back(name);
    Engine::Get().RequestLoad(name, false);
}
void SceneManager::LoadSceneAsync(const std::string& name) {
    requestLog().push_back(name);
    Engine::Get().RequestLoad(name, true);
}
std::string SceneManager::ActiveSceneName() {
    return Engine::Get().activeSceneName();
}
bool SceneManager::SceneExists(const std::string& name) {
    std::error_code ec;
    return fs::is_regular_file(Resources::ScenesFolder() + "/" + name + ".json", ec);
}
const std::vector<std::string>& SceneManager::RequestLog() {
    return requestLog();
}
void SceneManager::ClearRequestLog() {
    requestLog().clear();
}

}  // namespace ov
