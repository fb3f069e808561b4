// What the script driver reads and calls in the loaded scenes, by the driver's
// names: targets ("Class.field", "Class.field[i]", "Class.field/Child",
// "/Root/Child"), the live component of a class, the queries and bound calls.
// It works on the engine alone, so any host can offer it (HeadlessHost does, so
// C++ scene tests ask the host). Faults in a request throw DriverError.
#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace ov {

class Component;
class GameObject;

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Finds a loaded component's object by a driver target; nullptr with the reason
// in `why` when there is none.
GameObject* ResolveTarget(const std::string& target, std::string& why);

class DriverScene {
public:
    GameObject& Resolve(const std::string& target);
    // The live component of a class: its registered instance, else the first in
    // the loaded scenes; nullptr when none.
    std::shared_ptr<Component> LiveComponent(const std::string& className);
    // Calls a bindable operation "Class.Op" of the live component, with its
    // argument as text (converted to the operation's kind).
    void Call(const std::string& classOp, const std::optional<std::string>& arg);

    // ---- queries
    std::string Scene() const;
    std::string Text(const std::string& target);
    bool Shown(const std::string& target);
    std::string ColorOf(const std::string& target);
    bool Interactable(const std::string& target);
    bool Enabled(const std::string& target);
    std::string SizeOf(const std::string& target);       // layout units "w h"
    std::string PositionOf(const std::string& target);
    std::string RectOf(const std::string& target);       // display pixels "x y w h"
    std::string SpriteOf(const std::string& target);
    int Children(const std::string& target);
    std::string Field(const std::string& classField);
    std::string Dump(const std::string& target);          // "": every root
};

}  // namespace ov
