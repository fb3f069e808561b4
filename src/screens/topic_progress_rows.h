// TopicProgressRows: the figures line of each topic row of the browser. When a
// unit is chosen it writes under each of the unit's topics how many of its
// questions have been seen, the best rate of its tests and exams, and whether
// every question has been answered right at least once.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "stats/topic_progress.h"

class TopicProgressRows : public ov::Behaviour {
public:
    std::vector<ov::Ref<ov::Text>> rows;   // entry k-1: the figures line of topic k

    void show(int unit);

    // "Görülen 3/10 · En İyi %80 · Tamamlandı" (the best and the mark only when earned).
    static std::string Line(const ovelta::progress::TopicFigures& figures);

    static void Describe(ov::ClassBuilder<TopicProgressRows>& c);
};
