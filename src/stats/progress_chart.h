// ProgressChart: the statistics screen's picture of progress. A line through the
// success rate of the last 30 tests and exams, oldest at the left, with a dot per
// test (a round dot for a test, a square one for an exam) over a percent axis,
// and beside it a text that gives the same figures in words. The points are the
// statistics records' rates and kinds, as the store's record view reads them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/builtin_components.h"
#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "stats/stats_store.h"

class ProgressChart : public ov::Behaviour {
public:
    static constexpr int kLastTests = 30;

    ov::Ref<ov::GameObject> plot;          // the plotting area: 0 % at its bottom, 100 % at its top
    ov::Ref<ov::Polyline> line;            // stretched over the plot
    ov::Ref<ov::GameObject> practiceDot;   // inactive templates, centred on their point
    ov::Ref<ov::GameObject> examDot;
    ov::Ref<ov::Text> caption;             // "Son 12 test ve sınav"
    ov::Ref<ov::Text> summary;             // the text alternative

    struct Point {
        int record = 0;      // its number in the statistics value, from 1
        int rate = 0;        // 0..100
        bool exam = false;
        bool operator==(const Point&) const = default;
    };
    // The last kLastTests records whose rate reads as a whole number 0..100.
    static std::vector<Point> Points(const std::vector<ovelta::stats::Record>& records);
    // Where point i of n sits in the plot, as fractions (x from the left, y from the top).
    static ov::Vec2 Place(int i, int n, int rate);
    // "Eskiden yeniye: Test %70 · Sınav %65. Ortalama %67."
    static std::string Summary(const std::vector<Point>& points);

    // Redraws from the store, or from its records already read.
    void Show();
    void ShowRecords(const std::vector<ovelta::stats::Record>& records);
    const std::vector<Point>& shown() const { return shown_; }

    static void Describe(ov::ClassBuilder<ProgressChart>& c);

private:
    std::vector<Point> shown_;
    std::vector<std::shared_ptr<ov::GameObject>> dots_;
};
