// The engine's built-in components: Image (panel or picture), Text (label),
// Polyline (an anti-aliased line through points of its rectangle), Button, AudioSource, Animator (trigger-driven property animation), and the two
// layout helpers VerticalLayout and ScrollView.
#pragma once
#include <string>
#include <vector>

#include "component.h"
#include "event.h"
#include "graphics.h"
#include "resources.h"

namespace ov {

class Image : public Component {
public:
    static void Describe(ClassBuilder<Image>& c);
    Sprite sprite;                 // none: a plain coloured rectangle
    Color color{1, 1, 1, 1};
    float cornerRadius = 0;        // layout units
    bool preserveAspect = false;
    bool raycastTarget = true;     // blocks the pointer for what lies below
    std::string spriteName() const { return sprite ? sprite->name : "none"; }
};

class Text : public Component {
public:
    static void Describe(ClassBuilder<Text>& c);
    std::string text;
    float fontSize = 36;           // layout units
    Color color{0.067f, 0.094f, 0.153f, 1};
    std::string alignment = "left";   // left|center|right
    std::string verticalAlignment = "top";   // top|middle|bottom
    bool richText = true;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool raycastTarget = false;
    TextStyle styleAt(float scale) const;   // the drawing style at a canvas scale
};

// A line through `points`, given as fractions of the object's rectangle (x 0 left,
// 1 right; y 0 top, 1 bottom), drawn with round joins and caps (charts).
class Polyline : public Component {
public:
    static void Describe(ClassBuilder<Polyline>& c);
    std::vector<Vec2> points;
    Color color{0.118f, 0.227f, 0.541f, 1};
    float width = 6;               // layout units
};

class Button : public Component {
public:
    static void Describe(ClassBuilder<Button>& c);
    bool interactable = true;
    Ref<Image> targetGraphic;      // tinted while pressed; default: the Image on the same object
    BindableEvent onClick;
    Color pressedTint{0.82f, 0.85f, 0.92f, 1};
    Color disabledTint{0.75f, 0.75f, 0.78f, 1};
    bool pressed = false;          // pointer held on it (runtime)
    // A click as the event system delivers it: only when interactable and enabled.
    void Click();
};

class AudioSource : public Component {
public:
    static void Describe(ClassBuilder<AudioSource>& c);
    AudioClipRef clip;
    float volume = 1.0f;
    bool playOnAwake = true;
    bool loop = false;
    void Play();                   // from the start
    void Stop();
    bool isPlaying() const;
    ~AudioSource() override;
private:
    int voice_ = -1;               // audio device voice, -1 none
};

// One property animation started by a trigger. Properties: "alpha" (the Image
// colour's alpha of the animator's object), "x", "y" (position), "scale".
struct AnimationTrack {
    std::string trigger;
    std::string property = "alpha";
    float from = 0, to = 1;
    float seconds = 0.5f;          // engine time
    bool operator==(const AnimationTrack&) const = default;
};

class Animator : public Behaviour {
public:
    static void Describe(ClassBuilder<Animator>& c);
    Animator() = default;
    Animator(const Animator& o) : Behaviour(o), tracks(o.tracks) {}
    std::vector<AnimationTrack> tracks;
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void Update() override;
    std::vector<std::string> triggersSet;   // every trigger set (for tests)
    bool playing() const { return !active_.empty(); }
private:
    struct Active { AnimationTrack track; float elapsed = 0; };
    std::vector<Active> active_;
    void apply(const AnimationTrack& t, float value);
};

// Stacks the active children top to bottom from the top of the object, with a
// spacing, and grows the object's height to fit them (for tables and lists).
class VerticalLayout : public Component {
public:
    static void Describe(ClassBuilder<VerticalLayout>& c);
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    bool fitHeight = true;
    void Arrange();
};

// Clips its children to its rectangle and scrolls `content` vertically by drag
// or mouse wheel.
class ScrollView : public Component {
public:
    static void Describe(ClassBuilder<ScrollView>& c);
    Ref<GameObject> content;
    float offset = 0;              // layout units scrolled from the top
    void ScrollBy(float delta, float viewportHeight);
};

// Registers the built-ins with reflection (called by the engine at start).
void RegisterBuiltinComponents();

}  // namespace ov
