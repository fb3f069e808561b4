// Built-in components: their behaviour and their reflection descriptions.
#include "builtin_components.h"
#include "text_size.h"

#include <algorithm>

#include "audio.h"
#include "engine.h"
#include "log.h"
#include "reflection.h"
#include "time.h"

namespace ov {

// ---- Image / Text / Polyline --------------------------------------------------
void Image::Describe(ClassBuilder<Image>& c) {
    c.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("cornerRadius", &Image::cornerRadius)
        .field("preserveAspect", &Image::preserveAspect)
        .field("raycastTarget", &Image::raycastTarget)
        .field("enabled", &Image::enabled);
}

TextStyle Text::styleAt(float scale) const {
    TextStyle s;
    s.size = fontSize * scale * TextSizeFactor();   // the student's text size
    s.color = color;
    s.halign = alignment == "center" ? HAlign::Center : alignment == "right" ? HAlign::Right : HAlign::Left;
    s.valign = verticalAlignment == "middle"   ? VAlign::Middle
               : verticalAlignment == "bottom" ? VAlign::Bottom
                                               : VAlign::Top;
    s.rich = richText;
    s.wrap = wrap;
    s.bold = bold;
    s.italic = italic;
    s.lineSpacing = lineSpacing;
    return s;
}

void Text::Describe(ClassBuilder<Text>& c) {
    c.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("verticalAlignment", &Text::verticalAlignment)
        .field("richText", &Text::richText)
        .field("bold", &Text::bold)
        .field("italic", &Text::italic)
        .field("wrap", &Text::wrap)
        .field("lineSpacing", &Text::lineSpacing)
        .field("raycastTarget", &Text::raycastTarget)
        .field("enabled", &Text::enabled);
}

void Polyline::Describe(ClassBuilder<Polyline>& c) {
    c.field("points", &Polyline::points)
        .field("color", &Polyline::color)
        .field("width", &Polyline::width)
        .field("enabled", &Polyline::enabled);
}

// ---- Button -------------------------------------------------------------------
void Button::Click() {
    if (!interactable || !enabled || isDestroyed()) return;
    onClick.Invoke();
}

void Button::Describe(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable)
        .field("enabled", &Button::enabled)
        .optionalField("targetGraphic", &Button::targetGraphic)
        .field("onClick", &Button::onClick)
        .field("pressedTint", &Button::pressedTint)
        .field("disabledTint", &Button::disabledTint)
        .op("Click", &Button::Click);
}

// ---- AudioSource --------------------------------------------------------------
void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '" + (isDestroyed() ? std::string("?") : gameObject().Path()) +
                     "' has no clip to play");
        return;
    }
    if (voice_ >= 0) Audio().Stop(voice_);
    voice_ = Audio().Play(*clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0) Audio().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && Audio().IsPlaying(voice_);
}

AudioSource::~AudioSource() {
    if (voice_ >= 0) Audio().Stop(voice_);
}

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .state("playing", [](const AudioSource& a) { return std::string(a.isPlaying() ? "true" : "false"); })
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop);
}

// ---- Animator -----------------------------------------------------------------
void Animator::SetTrigger(const std::string& trigger) {
    triggersSet.push_back(trigger);
    bool any = false;
    for (auto& t : tracks) {
        if (t.trigger != trigger) continue;
        std::erase_if(active_, [&](const Active& a) { return a.track.property == t.property; });
        active_.push_back({t, 0});
        apply(t, t.from);
        any = true;
    }
    if (!any && !tracks.empty())
        Log::Warning("Animator: no animation for the trigger '" + trigger + "'");
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase_if(active_, [&](const Active& a) { return a.track.trigger == trigger; });
}

void Animator::apply(const AnimationTrack& t, float value) {
    if (isDestroyed()) return;
    GameObject& o = gameObject();
    if (t.property == "alpha") {
        if (auto* img = o.GetComponent<Image>()) img->color.a = value;
    } else if (t.property == "x") {
        o.rect.position.x = value;
    } else if (t.property == "y") {
        o.rect.position.y = value;
    } else if (t.property == "scale") {
        o.rect.scale = {value, value};
    }
}

void Animator::Update() {
    float dt = Time::deltaTime();
    for (auto& a : active_) {
        a.elapsed += dt;
        float k = a.track.seconds > 0 ? std::min(1.0f, a.elapsed / a.track.seconds) : 1.0f;
        apply(a.track, a.track.from + (a.track.to - a.track.from) * k);
    }
    std::erase_if(active_, [](const Active& a) { return a.elapsed >= a.track.seconds; });
}

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.field("tracks", &Animator::tracks)
        .field("enabled", &Animator::enabled)
        .state("triggers", &Animator::triggersSet)
        .op("SetTrigger", &Animator::SetTrigger);
}

// ---- VerticalLayout / ScrollView ----------------------------------------------
void VerticalLayout::Arrange() {
    if (isDestroyed()) return;
    GameObject& o = gameObject();
    float y = paddingTop;
    for (auto& ch : o.children()) {
        if (ch->isDestroyed() || !ch->activeSelf()) continue;
        ch->rect.anchorMin = {ch->rect.anchorMin.x, 0};
        ch->rect.anchorMax = {ch->rect.anchorMax.x, 0};
        ch->rect.pivot = {ch->rect.pivot.x, 0};
        ch->rect.position.y = y;
        y += ch->rect.size.y * ch->rect.scale.y + spacing;
    }
    if (fitHeight) {
        float content = y - (y > paddingTop ? spacing : 0) + paddingBottom;
        if (o.rect.anchorMin.y == o.rect.anchorMax.y) o.rect.size.y = content;
    }
}

void VerticalLayout::Describe(ClassBuilder<VerticalLayout>& c) {
    c.field("spacing", &VerticalLayout::spacing)
        .field("paddingTop", &VerticalLayout::paddingTop)
        .field("paddingBottom", &VerticalLayout::paddingBottom)
        .field("fitHeight", &VerticalLayout::fitHeight);
}

void ScrollView::ScrollBy(float delta, float viewportHeight) {
    offset += delta;
    float contentHeight = 0;
    if (GameObject* c = content.get()) contentHeight = c->rect.size.y;
    float maxOffset = std::max(0.0f, contentHeight - viewportHeight);
    offset = std::clamp(offset, 0.0f, maxOffset);
    if (GameObject* c = content.get()) c->rect.position.y = -offset;
}

void ScrollView::Describe(ClassBuilder<ScrollView>& c) {
    c.field("content", &ScrollView::content).state("offset", &ScrollView::offset);
}

void RegisterBuiltinComponents() {
    Reflection::Register<Image>("Image");
    Reflection::Register<Text>("Text");
    Reflection::Register<Polyline>("Polyline");
    Reflection::Register<Button>("Button");
    Reflection::Register<AudioSource>("AudioSource");
    Reflection::Register<Animator>("Animator");
    Reflection::Register<VerticalLayout>("VerticalLayout");
    Reflection::Register<ScrollView>("ScrollView");
}

}  // namespace ov
