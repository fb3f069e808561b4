// ScreenRatioSelector: measures the display once when its screen starts and turns
// requests for the main menu, the test screen and the digit-named screen into the
// variant that matches the display's aspect ratio, loaded in the background.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

class ScreenRatioSelector : public ov::Behaviour {
public:
    static std::shared_ptr<ScreenRatioSelector> instance;   // the selector woken last

    float ratio = 0;   // width / height, rounded to two decimals
    float h = 0;       // display height in pixels
    float w = 0;       // display width in pixels

    void Awake() override;
    void Start() override;

    void loadHazirlikScene();   // "HazirlikScene" + suffix
    void loadTestScene();       // destroys the ad controller's banner first, then "TestScene" + suffix
    void loadScene();           // the bare suffix, "1" .. "5"

    static void Describe(ov::ClassBuilder<ScreenRatioSelector>& c);

private:
    void measure();
    // Loads family + suffix in the background; nothing when the ratio has no suffix.
    void loadVariant(const std::string& family);
};
