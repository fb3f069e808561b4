// ProgressChart: the points of the chart, its words, and placing the line and
// the dots.
#include "stats/progress_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/log.h"
#include "stats/label_height.h"
#include "stats/net.h"
#include "stats/shown_rate.h"
#include "words/terms.h"

std::vector<ProgressChart::Point> ProgressChart::Points(const std::vector<ovelta::stats::Record>& records) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].size() < std::size_t(ovelta::stats::kFieldCount)) continue;
        const ovelta::stats::RecordView record = ovelta::stats::View(records[i]);
        const std::optional<int> rate = ovelta::stats::ShownRate(record);
        if (!rate) continue;
        points.push_back({int(i) + 1, *rate, record.kind == ovelta::stats::RecordKind::Exam});
    }
    if (points.size() > std::size_t(kLastTests)) points.erase(points.begin(), points.end() - kLastTests);
    return points;
}

ov::Vec2 ProgressChart::Place(int i, int n, int rate) {
    return {(float(i) + 0.5f) / float(n), 1.0f - float(rate) / 100.0f};
}

std::string ProgressChart::Summary(const std::vector<Point>& points) {
    using namespace ovelta::words;
    if (points.empty()) return "";
    std::string text = std::string(kOldestFirst) + ": ";
    std::vector<int> rates;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) text += " · ";
        text += std::string(points[i].exam ? kExam : kPractice) + " %" + std::to_string(points[i].rate);
        rates.push_back(points[i].rate);
    }
    const int average = ovelta::stats::ShownMean(rates);   // of the points drawn
    return text + ". " + std::string(kAverage) + " %" + std::to_string(average) + ".";
}

void ProgressChart::Show() {
    ShowRecords(ovelta::stats::ReadTable());
}

void ProgressChart::ShowRecords(const std::vector<ovelta::stats::Record>& records) {
    records_ = records;
    draw();
}

void ProgressChart::ShowRates() {
    netMode = false;
    draw();
}

void ProgressChart::ShowNets() {
    netMode = true;
    draw();
}

void ProgressChart::draw() {
    std::vector<std::pair<ov::Vec2, bool>> at;
    if (netMode) {
        shown_.clear();
        shownNets_ = NetPoints(records_);
        const NetAxis axis = AxisOf(shownNets_);
        const int n = int(shownNets_.size());
        for (int i = 0; i < n; ++i) at.push_back({PlaceNet(i, n, shownNets_[size_t(i)].net, axis), true});
        if (caption) caption->text = "Son " + std::to_string(n) + " sınav";
        if (summary) summary->text = NetSummary(shownNets_);
        if (title) title->text = "Net";
        // The axis's values as whole nets, top to bottom.
        for (std::size_t k = 0; k < axisLabels.size(); ++k)
            if (ov::Text* l = axisLabels[k].get()) {
                const int steps = int(axisLabels.size()) - 1;
                const double q = axis.high - double(axis.high - axis.low) * double(k) / double(steps ? steps : 1);
                l->text = std::to_string(std::lround(q / 4));
            }
    } else {
        shownNets_.clear();
        shown_ = Points(records_);
        const int n = int(shown_.size());
        for (int i = 0; i < n; ++i) at.push_back({Place(i, n, shown_[size_t(i)].rate), shown_[size_t(i)].exam});
        if (caption) caption->text = "Son " + std::to_string(n) + " test ve sınav";
        if (summary) summary->text = Summary(shown_);
        if (title) title->text = std::string(ovelta::words::kRate100);
        for (std::size_t k = 0; k < axisLabels.size(); ++k)
            if (ov::Text* l = axisLabels[k].get())
                l->text = "%" + std::to_string(100 - 100 * int(k) / std::max(1, int(axisLabels.size()) - 1));
    }
    if (summary) ovelta::stats::FitLabelHeight(*summary, 0);
    for (auto& part : practiceLegend)
        if (ov::GameObject* o = part.get()) o->SetActive(!netMode);   // net mode draws no test
    showSwitch();
    place(at);
}

void ProgressChart::place(const std::vector<std::pair<ov::Vec2, bool>>& points) {
    for (auto& dot : dots_) dot->Destroy();
    dots_.clear();
    ov::Polyline* polyline = line.get();
    if (polyline) polyline->points.clear();
    ov::GameObject* area = plot.get();
    if (!area) {
        ov::Log::Warning("progress_chart.cpp: Show: plot is not set; the chart stays empty");
        return;
    }
    for (const auto& [at, exam] : points) {
        if (polyline) polyline->points.push_back(at);
        ov::GameObject* original = (exam ? examDot : practiceDot).get();
        if (!original) continue;
        auto dot = ov::Instantiate(*original, area);
        dot->rect.anchorMin = dot->rect.anchorMax = at;
        dot->rect.pivot = {0.5f, 0.5f};
        dot->rect.position = {0, 0};
        dot->SetActive(true);
        dots_.push_back(std::move(dot));
    }
}

// The shown mode's button looks like a primary one, with a mark beside the colour.
void ProgressChart::showSwitch() {
    constexpr ov::Color kChosenFill{0x1E / 255.f, 0x3A / 255.f, 0x8A / 255.f, 1};
    constexpr ov::Color kChosenText{1, 1, 1, 1};
    constexpr ov::Color kOfferedFill{0xE0 / 255.f, 0xE7 / 255.f, 1, 1};
    const std::pair<ov::Button*, std::pair<bool, std::string>> buttons[] = {
        {rateButton.get(), {!netMode, std::string(ovelta::words::kRate100)}}, {netButton.get(), {netMode, "Net"}}};
    for (const auto& [button, state] : buttons) {
        if (!button) continue;
        const bool chosen = state.first;
        if (auto* fill = button->gameObject().GetComponent<ov::Image>()) fill->color = chosen ? kChosenFill : kOfferedFill;
        if (ov::GameObject* o = button->gameObject().Find("Label"))
            if (auto* text = o->GetComponent<ov::Text>()) {
                text->text = (chosen ? "✓ " : "") + state.second;
                text->color = chosen ? kChosenText : kChosenFill;
            }
    }
}

std::vector<ProgressChart::NetPoint> ProgressChart::NetPoints(const std::vector<ovelta::stats::Record>& records) {
    std::vector<NetPoint> points;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ovelta::stats::RecordView r = ovelta::stats::View(records[i]);
        if (r.kind != ovelta::stats::RecordKind::Exam || !r.correct || !r.wrong || !r.questions) continue;
        points.push_back({int(i) + 1, ovelta::stats::NetQuarters(*r.correct, *r.wrong), *r.questions});
    }
    if (points.size() > std::size_t(kLastTests)) points.erase(points.begin(), points.end() - kLastTests);
    return points;
}

ProgressChart::NetAxis ProgressChart::AxisOf(const std::vector<NetPoint>& points) {
    NetAxis axis;
    int lowest = 0;
    for (const NetPoint& p : points) {
        lowest = std::min(lowest, p.net);
        axis.high = std::max(axis.high, 4 * p.questions);
    }
    // Below zero the axis steps down in whole nets, so its five values stay whole.
    if (lowest < 0) {
        const int span = axis.high - lowest;                 // quarters
        const int step = (span + 15) / 16 * 4;               // a quarter of the span, up to a whole net
        axis.low = axis.high - 4 * step;
    }
    return axis;
}

ov::Vec2 ProgressChart::PlaceNet(int i, int n, int net, NetAxis axis) {
    const float span = float(std::max(1, axis.high - axis.low));
    return {(float(i) + 0.5f) / float(n), 1.0f - float(net - axis.low) / span};
}

std::string ProgressChart::NetSummary(const std::vector<NetPoint>& points) {
    using namespace ovelta::words;
    if (points.empty()) return "";
    std::string text = std::string(kOldestFirst) + ": ";
    long long sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) text += " · ";
        text += std::string(kExam) + " Net " + ovelta::stats::FormatNet(points[i].net);
        sum += points[i].net;
    }
    // The mean in hundredths, rounded half away from zero, written as a net is.
    const long long n = (long long)points.size();
    const long long hundredths = (sum * 25 * 2 + (sum >= 0 ? n : -n)) / (2 * n);
    const long long whole = std::llabs(hundredths) / 100, part = std::llabs(hundredths) % 100;
    const std::string mean = std::string(hundredths < 0 ? "-" : "") + std::to_string(whole) + "," +
                             (part < 10 ? "0" : "") + std::to_string(part);
    return text + ". " + std::string(kAverage) + " Net " + mean + ".";
}

void ProgressChart::Describe(ov::ClassBuilder<ProgressChart>& c) {
    c.field("plot", &ProgressChart::plot)
        .field("line", &ProgressChart::line)
        .field("practiceDot", &ProgressChart::practiceDot)
        .field("examDot", &ProgressChart::examDot)
        .field("caption", &ProgressChart::caption)
        .field("summary", &ProgressChart::summary)
        .field("title", &ProgressChart::title)
        .field("axisLabels", &ProgressChart::axisLabels)
        .field("rateButton", &ProgressChart::rateButton)
        .field("netButton", &ProgressChart::netButton)
        .field("practiceLegend", &ProgressChart::practiceLegend)
        .state("netMode", &ProgressChart::netMode);
    c.op("Show", &ProgressChart::Show).op("ShowRates", &ProgressChart::ShowRates).op("ShowNets", &ProgressChart::ShowNets);
}
