// ToastManager: gives screens the button-bindable ShowToast (the ad-loading
// notice). The first manager to wake becomes `instance` and survives every
// screen load; a later copy (the same screen opened again) removes its own
// object at once. Put it on a root object of its own: only a root survives.
// Being the one component on every screen after the first, it also tells the
// user when a link (mail, store, web, privacy) could not be opened.
#pragma once
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class ToastManager : public ov::Behaviour {
public:
    static std::shared_ptr<ToastManager> instance;

    void Awake() override;
    void Update() override;
    void ShowToast();


    static void Describe(ov::ClassBuilder<ToastManager>& c);

private:
    void MakeSingleton();
};
