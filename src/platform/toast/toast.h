// The toast component: one shared instance that shows a short text over
// everything for a number of seconds, then hides it. It is a platform overlay
// outside the scene graph, so screen loads never touch it; it never takes the
// pointer. A new text replaces the one shown and starts its own time.
#pragma once
#include <string>

#include "platform/engine/overlay.h"

namespace ov {

class Toast : public Overlay {
public:
    // The shared instance while attached (AttachToast), else nullptr.
    static Toast* instance;

    // Shows `text` for `seconds` of real time.
    void ShowToast(const std::string& text, float seconds);
    bool Showing() const { return !text_.empty(); }
    const std::string& text() const { return text_; }   // "" when hidden
    double remaining() const { return remaining_; }

    // The pill's rectangle for the shown text on a display of width x height.
    RectF PillRect(int width, int height) const;

    void Update(double realDt) override;
    void AppendDraw(DrawList& list, int width, int height) override;
    bool HandlePointer(PointerPhase, float, float, int, int) override { return false; }
    bool Visible() const override { return Showing(); }
    // The shown text, a notice read out without interrupting.
    OverlayMeaning Meaning(int, int) const override { return {.status = text_}; }

private:
    float Opacity() const;
    std::string text_;
    double duration_ = 0, remaining_ = 0;
};

// Makes the shared instance and puts it over every scene (host start);
// Detach removes it (host teardown).
void AttachToast();
void DetachToast();

}  // namespace ov
