// ProgressChart: the statistics screen's picture of progress. A line through the
// success rate of the last 30 tests and exams, oldest at the left, with a dot per
// test (a round dot for a test, a square one for an exam) over a percent axis,
// and beside it a text that gives the same figures in words. The points are the
// statistics records' rates and kinds, as the store's record view reads them.
// Switched to nets, it draws the last 30 exams' nets (right minus a quarter of
// wrong, from the records' counts) over an axis from 0 (or the lowest net) up to
// the largest exam's question count, and says them in words the same way.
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
    ov::Ref<ov::Text> title;               // "Başarı Oranı" or "Net"
    std::vector<ov::Ref<ov::Text>> axisLabels;   // the axis's five values, top to bottom
    ov::Ref<ov::Button> rateButton, netButton;   // the switch; the shown one looks chosen
    std::vector<ov::Ref<ov::GameObject>> practiceLegend;   // the legend's test key, hidden in net mode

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

    // An exam's net for the chart in net mode.
    struct NetPoint {
        int record = 0;
        int net = 0;         // in quarters
        int questions = 0;
        bool operator==(const NetPoint&) const = default;
    };
    // The last kLastTests exam records whose counts read.
    static std::vector<NetPoint> NetPoints(const std::vector<ovelta::stats::Record>& records);
    // The axis in quarters: from 0 (or the lowest net) to the largest question count.
    struct NetAxis {
        int low = 0, high = 4;
    };
    static NetAxis AxisOf(const std::vector<NetPoint>& points);
    static ov::Vec2 PlaceNet(int i, int n, int net, NetAxis axis);
    // "Eskiden yeniye: Sınav Net 28,25 · Sınav Net 12,00. Ortalama Net 20,13."
    static std::string NetSummary(const std::vector<NetPoint>& points);

    // Redraws from the store, or from its records already read.
    void Show();
    void ShowRecords(const std::vector<ovelta::stats::Record>& records);
    // The switch: the rates of every test and exam, or the nets of the exams.
    void ShowRates();
    void ShowNets();
    bool netMode = false;
    const std::vector<Point>& shown() const { return shown_; }
    const std::vector<NetPoint>& shownNets() const { return shownNets_; }

    static void Describe(ov::ClassBuilder<ProgressChart>& c);

private:
    void draw();
    void place(const std::vector<std::pair<ov::Vec2, bool>>& points);   // where, and whether an exam's
    void showSwitch();
    std::vector<ovelta::stats::Record> records_;   // as last shown, for the switch
    std::vector<Point> shown_;
    std::vector<NetPoint> shownNets_;
    std::vector<std::shared_ptr<ov::GameObject>> dots_;
};
