// ToastManager: gives screens the button-bindable ShowToast (the ad-loading
// notice). The first manager to wake becomes `instance` and survives every
// screen load; a later copy (the same screen opened again) removes its own
// object at once. Put it on a root object of its own: only a root survives.
#pragma once
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class ToastManager : public ov::Behaviour {
public:
    static std::shared_ptr<ToastManager> instance;

    void Awake() override;
    void ShowToast();

    static void Describe(ov::ClassBuilder<ToastManager>& c);

private:
    void MakeSingleton();
};
