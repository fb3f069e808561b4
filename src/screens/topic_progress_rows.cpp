// TopicProgressRows: filling the topic rows' figures lines for the chosen unit.
#include "screens/topic_progress_rows.h"

std::string TopicProgressRows::Line(const ovelta::progress::TopicFigures& figures) {
    std::string line = "Görülen " + std::to_string(figures.seen) + "/" + std::to_string(figures.questions);
    if (figures.best) line += " · En İyi %" + std::to_string(*figures.best);
    if (figures.questions > 0 && figures.right == figures.questions) line += " · Tamamlandı";
    return line;
}

void TopicProgressRows::show(int unit) {
    for (int topic = 1; topic <= int(rows.size()); ++topic)
        if (ov::Text* text = rows[size_t(topic - 1)].get())
            text->text = Line(ovelta::progress::Figures(unit, topic));
}

void TopicProgressRows::Describe(ov::ClassBuilder<TopicProgressRows>& c) {
    c.field("rows", &TopicProgressRows::rows);
    c.op("show", &TopicProgressRows::show);
}
