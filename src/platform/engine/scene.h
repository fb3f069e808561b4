// Scenes and the scene manager.
//
// A scene file (assets/scenes/NAME.json) holds the object tree of one screen:
//   { "reference": [1080, 1920],            canvas reference resolution
//     "template": "templates/test.json",    optional: start from another file...
//     "overrides": { "Root/Child": {...} }, ...and patch objects of it by path
//     "objects": [ OBJECT, ... ] }
//   OBJECT = { "name": "...", "active": true,
//              "rect": { "anchor": "stretch|top|bottom|center|left|right|top-left|...|top-stretch|
//                                   bottom-stretch|middle-stretch|left-stretch|right-stretch",
//                        "anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y],
//                        "position": [x,y], "size": [w,h], "scale": [x,y] },
//              "components": [ { "class": "Text", "text": "...", ... }, ... ],
//              "children": [ OBJECT, ... ] }
//   An OBJECT may start from a prefab, "prefab": "prefabs/button.json" (relative
//   to the scenes folder): its own keys then merge into the prefab's (rect keys
//   merge, components merge by class, children merge by name, else append).
//   An override patch may set "active", merge "rect" keys, merge fields into the
//   first component of a class ("components": { "Text": { "fontSize": 40 } }),
//   append "children", or "remove" the object.
// Object references are paths from a root ("Canvas/Panel/Label"); a bound call is
// { "call": "Class.Op", "target": "Path" (optional: the scene's first component of
// that class; "@instance": the class's registered instance at call time),
// "arg": 3 | "text" }. Loading checks every class, field, operation, object
// path, asset and argument type, and fails with the file and the JSON path.
// A reference field left unassigned is listed in Scene::unassignedReferences
// unless the component names it in "optional": ["field", ...] (the screen does
// without it) or its class has a default of its own.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "graphics.h"
#include "object.h"
#include "reflection.h"

namespace ov {

class Scene {
public:
    std::string name;
    Vec2 reference{1080, 1920};
    std::vector<std::shared_ptr<GameObject>> roots;
    // The file's reference fields left unassigned and not marked optional (a
    // component's "optional": [field names]), as "TestScene1.json: LoadQuestion.soruYokPanel".
    std::vector<std::string> unassignedReferences;
    GameObject* Find(const std::string& path) const;   // "Root/Child/..."
    void AddRoot(const std::shared_ptr<GameObject>& root);
    void RemoveDestroyed();
};

// Reads a scene file into a new scene; throws SceneError. Behaviours are created
// but not woken. `file` may be a path or a scene name (looked up in assets/scenes).
std::unique_ptr<Scene> LoadSceneFile(const std::string& file);
// Reads a scene from a JSON value (tests); `file` names it in errors.
std::unique_ptr<Scene> LoadSceneJson(const Json& document, const std::string& file,
                                     const std::string& baseFolder);

namespace SceneManager {
    // Loads by name at the end of the current frame, replacing every scene
    // except objects marked to survive loads.
    void LoadScene(const std::string& name);
    // Loads in the background: completes at the end of a later frame.
    void LoadSceneAsync(const std::string& name);
    std::string ActiveSceneName();
    bool SceneExists(const std::string& name);
    // Every load request made so far, in order (tests and the driver).
    const std::vector<std::string>& RequestLog();
    void ClearRequestLog();
}

}  // namespace ov
