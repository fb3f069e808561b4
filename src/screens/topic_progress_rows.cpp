// TopicProgressRows: filling the topic rows' figures lines and bars for the chosen unit.
#include "screens/topic_progress_rows.h"

#include <algorithm>

#include "words/terms.h"

namespace {

namespace words = ovelta::words;

// A bar part spans its track from the left edge to `fraction` of its width.
void setPart(ov::GameObject* part, float fraction) {
    if (!part) return;
    part->rect.anchorMin.x = 0;
    part->rect.anchorMax.x = fraction;
    part->SetActive(fraction > 0);
}

template <class T>
T* entry(const std::vector<ov::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

std::string TopicProgressRows::Line(const ovelta::progress::TopicFigures& figures) {
    std::string line = std::string(words::kSeen) + " " + std::to_string(figures.seen) + "/" +
                       std::to_string(figures.questions) + " · " + std::string(words::kRightOnce) + " " +
                       std::to_string(figures.right);
    if (figures.best) line += " · " + std::string(words::kBest) + " %" + std::to_string(*figures.best);
    if (figures.questions > 0 && figures.right == figures.questions) line += " · " + std::string(words::kCompleted);
    return line;
}

float TopicProgressRows::Fraction(int count, int questions) {
    if (questions <= 0) return 0;
    return std::clamp(float(count) / float(questions), 0.0f, 1.0f);
}

void TopicProgressRows::show(int unit) {
    const size_t topics = std::max({rows.size(), seenBars.size(), rightBars.size()});
    for (size_t i = 0; i < topics; ++i) {
        const ovelta::progress::TopicFigures figures = ovelta::progress::Figures(unit, int(i) + 1);
        if (ov::Text* text = entry(rows, i)) text->text = Line(figures);
        setPart(entry(seenBars, i), Fraction(figures.seen, figures.questions));
        setPart(entry(rightBars, i), Fraction(figures.right, figures.questions));
    }
}

void TopicProgressRows::Describe(ov::ClassBuilder<TopicProgressRows>& c) {
    c.field("rows", &TopicProgressRows::rows);
    c.field("seenBars", &TopicProgressRows::seenBars);
    c.field("rightBars", &TopicProgressRows::rightBars);
    c.op("show", &TopicProgressRows::show);
}
