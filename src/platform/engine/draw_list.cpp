// Layout and the draw list of the loaded scenes and the overlays.
#include "draw_list.h"

#include <algorithm>
#include <vector>

#include "builtin_components.h"
#include "canvas.h"
#include "focus_ring.h"
#include "key_events.h"
#include "overlay.h"
#include "scene_stage.h"
#include "text_size.h"
#include "theme.h"

namespace ov {

namespace {
Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

namespace {
// In the high-contrast theme a control's fill is black or white: a band of
// the other colour round it, under the fill (inset by the band), shows its
// edge on a background of its own colour.
void appendControlOutline(DrawList& list, DrawCommand& fill) {
    const float t = std::max(3.0f, fill.rect.h * 0.03f);
    const float opposite = fill.color.r > 0.5f ? 0.f : 1.f;
    list.push_back(RectCommand(fill.rect, {opposite, opposite, opposite, 1}, fill.radius));
    fill.rect = {fill.rect.x + t, fill.rect.y + t, fill.rect.w - 2 * t, fill.rect.h - 2 * t};
    fill.radius = std::max(0.f, fill.radius - t);
}
}  // namespace

void Drawing::LayoutAll() {
    // Children first: a layout arranges children whose own layouts are done.
    VisitTrees(stage_.roots(), TreeWalk::Active, [](GameObject&) {}, [&](GameObject& o) {
        if (auto* v = o.GetComponent<VerticalLayout>()) v->Arrange();
        if (auto* sv = o.GetComponent<ScrollView>()) sv->ScrollBy(0, canvas_.LayoutRect(o).h);
    });
}

// The walk carries each parent's layout rectangle down, so every object's
// rectangle is resolved once (the same arithmetic as Canvas::LayoutRect, which
// resolves the whole chain of ancestors per call).
DrawList Drawing::BuildDrawList(bool overUi) {
    LayoutAll();
    DrawList list;
    float s = 1;
    // Per entered object: its layout rectangle (its children's parent) and
    // whether it clips them.
    struct Level {
        RectF layout;
        bool clips;
    };
    std::vector<Level> levels;
    auto enter = [&](GameObject& o) {
        const RectF layout = o.rect.Resolve(levels.back().layout);
        const RectF r{layout.x * s, layout.y * s, layout.w * s, layout.h * s};
        Button* button = o.GetComponent<Button>();
        for (auto& c : o.components()) {
            if (!c->enabled) continue;
            if (auto* img = dynamic_cast<Image*>(c.get())) {
                Color col = Theme::Fill(img->color);
                if (button && (!button->targetGraphic.alive() || button->targetGraphic.get() == img)) {
                    if (!button->interactable) col = multiply(col, button->disabledTint);
                    else if (button->pressed) col = multiply(col, button->pressedTint);
                }
                if (col.a <= 0) continue;
                DrawCommand d;
                d.rect = r;
                d.color = col;
                d.radius = img->cornerRadius * s;
                if (img->sprite) {
                    d.kind = DrawCommand::Kind::Picture;
                    d.picture = img->sprite->file;
                    d.preserveAspect = img->preserveAspect;
                } else if (button && col.a >= 1 && Theme::Active() == ThemeKind::HighContrast) {
                    appendControlOutline(list, d);   // a white button on white keeps its shape
                }
                list.push_back(std::move(d));
            } else if (auto* txt = dynamic_cast<Text*>(c.get())) {
                if (txt->text.empty() || txt->color.a <= 0) continue;
                DrawCommand d;
                d.kind = DrawCommand::Kind::Text;
                d.rect = r;
                d.text = txt->text;
                d.style = txt->styleAt(s);
                d.style.color = Theme::Ink(d.style.color);
                if (renderer_ && TextSizeFactor() > 1) d.style.size = fittedSize(d.text, d.style, txt->fontSize * s, r);
                list.push_back(std::move(d));
            } else if (auto* line = dynamic_cast<Polyline*>(c.get())) {
                if (line->points.size() < 2 || line->color.a <= 0) continue;
                std::vector<Vec2> px;
                px.reserve(line->points.size());
                for (const Vec2& p : line->points) px.push_back({r.x + p.x * r.w, r.y + p.y * r.h});
                list.push_back(LineCommand(std::move(px), line->color, line->width * s));
            }
        }
        bool clips = o.GetComponent<ScrollView>() != nullptr;
        if (clips) {
            DrawCommand d;
            d.kind = DrawCommand::Kind::PushClip;
            d.rect = r;
            list.push_back(d);
        }
        levels.push_back({layout, clips});
    };
    auto leave = [&](GameObject&) {
        const bool clips = levels.back().clips;
        levels.pop_back();
        if (clips) {
            DrawCommand d;
            d.kind = DrawCommand::Kind::PopClip;
            list.push_back(d);
        }
    };
    for (GameObject* root : stage_.roots()) {
        s = canvas_.Scale(root->scene());
        levels.assign(1, {canvas_.RootRect(s), false});
        VisitTree(*root, TreeWalk::Active, enter, leave);
    }
    if (!overUi) return list;
    if (GameObject* focus = keys_.focused()) AppendFocusRing(list, *focus, canvas_.PixelRect(*focus));
    // The overlays draw their own commands: the theme colours them too.
    const size_t overlaysFrom = list.size();
    Overlays::AppendDrawAll(list, canvas_.width(), canvas_.height());
    for (size_t i = overlaysFrom; i < list.size(); ++i) {
        DrawCommand& d = list[i];
        if (d.kind == DrawCommand::Kind::Text) d.style.color = Theme::Ink(d.style.color);
        else d.color = Theme::Fill(d.color);
    }
    return list;
}

// A grown text's size in its rectangle, kept for the next frames: the fitting
// measures several sizes and a frame is built again for every drawn frame.
float Drawing::fittedSize(const std::string& text, const TextStyle& grown, float baseSize, RectF r) {
    // The base size too: with the browser's factor between the steps, one grown
    // size can come from two sizes of a text.
    std::string key = std::to_string(grown.size) + ' ' + std::to_string(baseSize) + ' ' + std::to_string(r.w) + ' ' +
                      std::to_string(r.h) + ' ' +
                      char('0' + grown.bold + 2 * grown.wrap + 4 * grown.rich + 8 * grown.italic) + text;
    if (auto it = fittedSizes_.find(key); it != fittedSizes_.end()) return it->second;
    if (fittedSizes_.size() >= kFittedSizesKept) fittedSizes_.clear();
    const float size = FitGrownStyle(text, grown, baseSize, r.w, r.h, *renderer_).size;
    fittedSizes_.emplace(std::move(key), size);
    return size;
}

void Drawing::DrawScreensOnly() {
    if (!renderer_) return;
    renderer_->Draw(BuildDrawList(false), Theme::Background());
    lastDrawn_.reset();       // what the window shows is no longer the kept list
    drawRequested_ = true;
}

void Drawing::Draw() {
    if (!renderer_) return;
    drawList(BuildDrawList());
}

void Drawing::DrawFrame(bool mustDraw) {
    const long long before = framesDrawn_;
    drawFrame(mustDraw);
    drewLastFrame_ = framesDrawn_ != before;
}

void Drawing::drawFrame(bool mustDraw) {
    if (renderer_ && (drawRequested_ || mustDraw)) {
        Draw();
    } else if (renderer_ && drawEveryFrame_) {
        DrawList list = BuildDrawList();
        const bool unchanged = lastDrawn_ && lastDrawn_->width == canvas_.width() &&
                               lastDrawn_->height == canvas_.height() && lastDrawn_->list == list;
        if (!unchanged) drawList(std::move(list));
    } else {
        LayoutAll();
    }
}

void Drawing::drawList(DrawList list) {
    renderer_->Draw(list, Theme::Background());
    renderer_->Present();
    ++framesDrawn_;
    drawRequested_ = false;
    if (!drawEveryFrame_) {
        lastDrawn_.reset();
        return;
    }
    if (!lastDrawn_) lastDrawn_ = std::make_unique<LastDrawn>();
    lastDrawn_->list = std::move(list);
    lastDrawn_->width = canvas_.width();
    lastDrawn_->height = canvas_.height();
}

}  // namespace ov
