// The test screen's question card layout (see question_card_layout.h).
#include "practice/question_card_layout.h"

#include <algorithm>

#include "platform/engine/engine.h"

void QuestionCardLayout::Arrange() {
    ov::GameObject* label = text.get();
    if (!label) return;
    const ov::Engine& engine = ov::Engine::Get();
    const ov::RectF card = engine.LayoutRect(gameObject());
    const ov::RectF current = engine.LayoutRect(*label);
    float bottom = card.y + card.h - padding;
    if (ov::GameObject* p = picture.get(); p && p->activeSelf()) bottom = std::min(bottom, engine.LayoutRect(*p).y - gap);
    // Only the height changes: with the label's top anchors, size.y is its height.
    label->rect.size.y = std::max(0.0f, bottom - current.y);
}

void QuestionCardLayout::Describe(ov::ClassBuilder<QuestionCardLayout>& c) {
    c.field("text", &QuestionCardLayout::text)
        .field("picture", &QuestionCardLayout::picture)
        .field("gap", &QuestionCardLayout::gap)
        .field("padding", &QuestionCardLayout::padding);
}
