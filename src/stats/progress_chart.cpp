// ProgressChart: the points of the chart, its words, and placing the line and
// the dots.
#include "stats/progress_chart.h"

#include "platform/engine/log.h"
#include "stats/label_height.h"
#include "words/terms.h"

std::vector<ProgressChart::Point> ProgressChart::Points(const std::vector<ovelta::stats::Record>& records) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ovelta::stats::RecordView record = ovelta::stats::View(records[i]);
        if (!record.rate) continue;
        points.push_back({int(i) + 1, *record.rate, record.kind == ovelta::stats::RecordKind::Exam});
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
    int sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i) text += " · ";
        text += std::string(points[i].exam ? kExam : kPractice) + " %" + std::to_string(points[i].rate);
        sum += points[i].rate;
    }
    const int average = (sum + int(points.size()) / 2) / int(points.size());
    return text + ". " + std::string(kAverage) + " %" + std::to_string(average) + ".";
}

void ProgressChart::Show() {
    ShowRecords(ovelta::stats::ReadTable());
}

void ProgressChart::ShowRecords(const std::vector<ovelta::stats::Record>& records) {
    for (auto& dot : dots_) dot->Destroy();
    dots_.clear();
    shown_ = Points(records);
    const int n = int(shown_.size());
    if (caption) caption->text = "Son " + std::to_string(n) + " test ve sınav";
    if (summary) {
        summary->text = Summary(shown_);
        ovelta::stats::FitLabelHeight(*summary, 0);
    }
    ov::Polyline* polyline = line.get();
    if (polyline) polyline->points.clear();
    ov::GameObject* area = plot.get();
    if (!area) {
        ov::Log::Warning("progress_chart.cpp: Show: plot is not set; the chart stays empty");
        return;
    }
    for (int i = 0; i < n; ++i) {
        const ov::Vec2 at = Place(i, n, shown_[size_t(i)].rate);
        if (polyline) polyline->points.push_back(at);
        ov::GameObject* original = (shown_[size_t(i)].exam ? examDot : practiceDot).get();
        if (!original) continue;
        auto dot = ov::Instantiate(*original, area);
        dot->rect.anchorMin = dot->rect.anchorMax = at;
        dot->rect.pivot = {0.5f, 0.5f};
        dot->rect.position = {0, 0};
        dot->SetActive(true);
        dots_.push_back(std::move(dot));
    }
}

void ProgressChart::Describe(ov::ClassBuilder<ProgressChart>& c) {
    c.field("plot", &ProgressChart::plot)
        .field("line", &ProgressChart::line)
        .field("practiceDot", &ProgressChart::practiceDot)
        .field("examDot", &ProgressChart::examDot)
        .field("caption", &ProgressChart::caption)
        .field("summary", &ProgressChart::summary);
    c.op("Show", &ProgressChart::Show);
}
