// TopicProgressRows: the progress of each topic row of the browser. When a unit
// is chosen it writes under each of the unit's topics how many of its questions
// have been seen and answered right at least once, the best rate of its tests
// and exams, and whether every question has been answered right; a bar below
// shows the same counts as parts of the topic's questions (the line is the
// bar's text alternative).
#pragma once
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "stats/topic_progress.h"

class TopicProgressRows : public ov::Behaviour {
public:
    // Entry k-1 of each list belongs to topic k.
    std::vector<ov::Ref<ov::Text>> rows;            // the figures line
    std::vector<ov::Ref<ov::GameObject>> seenBars;  // the bar's part for the questions seen
    std::vector<ov::Ref<ov::GameObject>> rightBars; // within it, the part answered right

    void show(int unit);

    // "Görülen 3/10 · Doğru 2 · En İyi %80 · Tamamlandı" (the best and the mark only when earned).
    static std::string Line(const ovelta::progress::TopicFigures& figures);
    // `count` of the topic's questions as a part of its bar, 0..1 (0 for a topic without questions).
    static float Fraction(int count, int questions);

    static void Describe(ov::ClassBuilder<TopicProgressRows>& c);
};
