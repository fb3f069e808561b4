// The question card's layout (see question_card_layout.h).
#include "exam/question_card_layout.h"

#include <algorithm>

#include "exam/fit_text.h"
#include "platform/engine/builtin_components.h"
#include "platform/engine/engine.h"

namespace {
constexpr float kFontStep = 2;   // the steps of the font fitting
constexpr float kEdge = 24;      // picture margin inside the card
constexpr float kCloseEnough = 0.8f;   // of the target scale: no smaller text for more picture

std::string describe(const ov::RectF& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}
}  // namespace

void QuestionCardLayout::Arrange() {
    ov::GameObject* labelObject = text.get();
    ov::Text* label = labelObject ? labelObject->GetComponent<ov::Text>() : nullptr;
    if (!label) return;
    ov::Engine& engine = ov::Engine::Get();
    ov::GameObject* pic = picture.get();
    const bool pictureShown = pic && pic->activeSelf();
    bool rowInUse = false, middleInUse = false;
    for (const auto& r : row)
        if (r && r->activeSelf()) rowInUse = true;
    for (const auto& m : middle)
        if (m && m->activeInHierarchy()) rowInUse = middleInUse = true;

    const ov::RectF card = engine.LayoutRect(gameObject());
    const std::string key = label->text + "|" + describe(card) + "|" + (pictureShown ? "p" : "-") +
                            (rowInUse ? "r" : "-") + (middleInUse ? "m" : "-") + "|" +
                            (pic ? std::to_string(pic->rect.size.x) : "");
    if (key == arrangedFor_) return;
    arrangedFor_ = key;

    const float top = engine.LayoutRect(*labelObject).y;
    const float cardBottom = card.y + card.h;
    const float rowTop = cardBottom - rowHeight;
    const float textLimit = rowInUse ? rowTop - gap : cardBottom - padding;
    // Only the height changes: with the label's top anchors, size.y is its height.
    auto setLabelHeight = [&](float h) { labelObject->rect.size.y = std::max(0.0f, h); };

    if (!pictureShown) {
        setLabelHeight(textLimit - top);
        ovelta::exam::FitFontSize(*label, largestFont, smallestFont);
        return;
    }

    // The largest scale the picture can take with its top edge at y.
    const ov::Vec2 size = pic->rect.size;
    const float target = size.x <= smallLimit ? smallTarget : largeTarget;
    auto scaleAt = [&](float y) {
        const float aboveRow = (rowInUse ? rowTop - gap : cardBottom - kEdge) - y;
        float k = std::min(aboveRow / size.y, (card.w - 2 * kEdge) / size.x);
        if (rowInUse && rowSide > 0 && !middleInUse) {   // down between the row's ends
            const float between = std::min((cardBottom - kEdge - y) / size.y, (card.w - 2 * rowSide) / size.x);
            k = std::max(k, between);
        }
        return std::clamp(k, 0.0f, target);
    };

    // The text keeps the largest font at which the picture still reaches its
    // target; at the smallest font the picture takes what is left.
    ov::Renderer* renderer = engine.renderer();
    const float scale = engine.CanvasScale(gameObject().scene());
    const float width = engine.PixelRect(*labelObject).w;
    float pictureTop = textLimit;
    for (float font = largestFont; font >= smallestFont; font -= kFontStep) {
        float needed = textLimit - top;   // unmeasurable without a renderer: the text keeps its room
        if (renderer && !label->text.empty()) {
            label->fontSize = font;
            ov::TextStyle style = label->styleAt(scale);
            needed = renderer->MeasureText(label->text, style, style.wrap ? width : 0).y / scale + 1;
        }
        pictureTop = std::min(top + needed + gap, textLimit);
        if (scaleAt(pictureTop) >= kCloseEnough * target || !renderer) break;
    }
    const float k = scaleAt(pictureTop);
    setLabelHeight(pictureTop - gap - top);
    ovelta::exam::FitFontSize(*label, largestFont, smallestFont);

    // The picture, centred under the text in the room it was given.
    pic->rect.anchorMin = pic->rect.anchorMax = {0.5f, 0};
    pic->rect.pivot = {0.5f, 0};
    pic->rect.scale = {k, k};
    pic->rect.position = {0, pictureTop - card.y};
    if (ov::GameObject* f = frame.get()) {
        f->rect.anchorMin = {0, 0};
        f->rect.anchorMax = {1, 0};
        f->rect.pivot = {0.5f, 0};
        f->rect.position = {0, pictureTop - gap / 2 - card.y};
        f->rect.size = {-kEdge, cardBottom - kEdge / 2 - (pictureTop - gap / 2)};
    }
}

void QuestionCardLayout::Describe(ov::ClassBuilder<QuestionCardLayout>& c) {
    c.field("text", &QuestionCardLayout::text)
        .field("picture", &QuestionCardLayout::picture)
        .field("frame", &QuestionCardLayout::frame)
        .field("row", &QuestionCardLayout::row)
        .field("gap", &QuestionCardLayout::gap)
        .field("rowHeight", &QuestionCardLayout::rowHeight)
        .field("rowSide", &QuestionCardLayout::rowSide)
        .field("middle", &QuestionCardLayout::middle)
        .field("padding", &QuestionCardLayout::padding)
        .field("largestFont", &QuestionCardLayout::largestFont)
        .field("smallestFont", &QuestionCardLayout::smallestFont)
        .field("smallTarget", &QuestionCardLayout::smallTarget)
        .field("largeTarget", &QuestionCardLayout::largeTarget)
        .field("smallLimit", &QuestionCardLayout::smallLimit);
}
