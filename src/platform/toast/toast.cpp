// The toast: a dark rounded pill with white text in the lower part of the
// display, faded in and out at the ends of its time.
#include "platform/toast/toast.h"

#include <algorithm>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ov {

namespace {

constexpr int kToastZOrder = 300;       // over every other layer
constexpr double kFadeIn = 0.15, kFadeOut = 0.3;
constexpr Color kPill{0.067f, 0.094f, 0.153f, 0.92f};   // #111827
constexpr Color kInk{1, 1, 1, 1};
constexpr float kTextSize = 36, kPadX = 48, kPadY = 30, kMaxWidth = 936, kBottomGap = 360;   // layout units

float ScaleOf(int width, int height) { return std::max(0.1f, std::min(width / 1080.0f, height / 1920.0f)); }

TextStyle StyleAt(float s) {
    TextStyle style;
    style.size = kTextSize * s;
    style.color = kInk;
    style.halign = HAlign::Center;
    style.valign = VAlign::Middle;
    style.rich = false;
    style.wrap = true;
    return style;
}

std::unique_ptr<Toast>& Slot() {
    static std::unique_ptr<Toast> slot;
    return slot;
}

}  // namespace

Toast* Toast::instance = nullptr;

void Toast::ShowToast(const std::string& text, float seconds) {
    if (seconds <= 0 || text.empty()) {
        text_.clear();
        remaining_ = 0;
        return;
    }
    text_ = text;
    duration_ = remaining_ = seconds;
    Log::Info("toast: " + text);
}

void Toast::Update(double realDt) {
    if (text_.empty()) return;
    remaining_ -= realDt;
    if (remaining_ <= 0) {
        text_.clear();
        remaining_ = 0;
    }
}

float Toast::Opacity() const {
    double in = 0.35 + 0.65 * std::clamp((duration_ - remaining_) / kFadeIn, 0.0, 1.0);
    double out = std::clamp(remaining_ / kFadeOut, 0.0, 1.0);
    return float(std::min(in, out));
}

RectF Toast::PillRect(int width, int height) const {
    float s = ScaleOf(width, height);
    TextStyle style = StyleAt(s);
    float maxText = kMaxWidth * s - 2 * kPadX * s;
    Vec2 size{maxText, style.size * 1.3f};
    if (Renderer* r = Engine::Get().renderer()) size = r->MeasureText(text_, style, maxText);
    float w = std::min(kMaxWidth * s, size.x + 2 * kPadX * s + 2);
    float h = size.y + 2 * kPadY * s;
    return RectF{(width - w) / 2, height - kBottomGap * s - h, w, h};
}

void Toast::AppendDraw(DrawList& list, int width, int height) {
    if (text_.empty()) return;
    float s = ScaleOf(width, height);
    float a = Opacity();
    RectF pill = PillRect(width, height);
    Color fill = kPill;
    fill.a *= a;
    list.push_back(RectCommand(pill, fill, std::min(pill.h / 2, 48 * s)));
    TextStyle style = StyleAt(s);
    style.color.a = a;
    list.push_back(TextCommand(RectF{pill.x + kPadX * s, pill.y, pill.w - 2 * kPadX * s, pill.h}, text_, style));
}

void AttachToast() {
    DetachToast();
    Slot() = std::make_unique<Toast>();
    Toast::instance = Slot().get();
    Overlays::Register(Toast::instance, kToastZOrder);
}

void DetachToast() {
    if (!Slot()) return;
    Overlays::Unregister(Slot().get());
    Toast::instance = nullptr;
    Slot().reset();
}

}  // namespace ov
