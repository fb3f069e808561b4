// Component base and Behaviour's routine entry points.
#include "component.h"

#include <typeindex>

#include "engine.h"
#include "log.h"
#include "reflection.h"

namespace ov {

GameObject& Component::gameObject() const {
    return *owner_;
}

bool Component::isDestroyed() const {
    return destroyed_ || !owner_.alive();
}

void Component::attachInternal(GameObject* owner) {
    owner_ = owner->ref();
    destroyed_ = false;
}

const ClassInfo* Component::classInfo() const {
    return Reflection::Find(std::type_index(typeid(*this)));
}

std::string Component::className() const {
    const ClassInfo* info = classInfo();
    return info ? info->name : typeid(*this).name();
}

void Behaviour::StartCoroutine(Routine routine) {
    if (isDestroyed() || !gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: its owner " + className() + " is inactive or destroyed");
        return;
    }
    Engine::Get().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopAllCoroutines() {
    Engine::Get().StopRoutines(*this);
}

}  // namespace ov
