// LoadHazirlik: three preparation handlers that store a test size under
// `uniteNo` (11, 22, 33) and do nothing else; the quick-test buttons of the main
// menu call them beside LoadGiris's own quick tests.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class LoadHazirlik : public ov::Behaviour {
public:
    void OnSoru();
    void YirmiSoru();
    void OtuzSoru();

    static void Describe(ov::ClassBuilder<LoadHazirlik>& c);
};
