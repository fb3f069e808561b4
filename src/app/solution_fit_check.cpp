// Measuring a bank's worked solutions on the practice screen's solution panel.
#include "app/solution_fit_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "app/check_layouts.h"
#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/question_ref.h"
#include "bank/solutions.h"
#include "platform/engine/bounded_file.h"
#include "platform/engine/class_library.h"
#include "platform/engine/text_size.h"
#include "practice/load_question.h"
#include "practice/solution_panel.h"

namespace ovelta {
namespace {

using ov::bank::Message;

constexpr std::size_t kTallestListed = 5;
constexpr std::size_t kSizes = std::size(ov::kTextSizes);

// A solution as its panel shows it, with where it stands in cozumler.xml.
struct ShownSolution {
    int entry = 0;   // 1-based, in file order
    int line = 1;
    ov::bank::SolutionEntry solution;
    char letter = 'A';
    std::string optionMarkup;
};

std::optional<std::string> ReadBankText(const std::filesystem::path& path) {
    ov::BoundedRead read = ov::ReadFileWithin(path, ov::bank::kMaxBankFileBytes);
    if (read.status != ov::BoundedRead::Status::Read) return std::nullopt;
    return std::move(read.bytes);
}

// Every solution that attaches to its question as the files are now (the
// others are the structural check's findings), with its right option.
std::vector<ShownSolution> ReadShownSolutions(const std::filesystem::path& bankDir, int& rootLine) {
    std::vector<ShownSolution> shown;
    const auto text = ReadBankText(bankDir / std::string(ov::bank::kSolutionsFile));
    if (!text) return shown;
    ov::xml::Document doc;
    if (!doc.Parse(*text)) return shown;
    rootLine = std::max(1, doc.DocumentElement().SourcePosition().line);
    std::map<std::string, std::pair<ov::xml::Document, ov::xml::NodeList>> files;
    ov::bank::SolutionsRead read = ov::bank::ReadSolutionsWithPlaces(*text);
    for (std::size_t k = 0; k < read.entries.size(); ++k) {
        ov::bank::SolutionEntry& entry = read.entries[k];
        const ov::bank::QuestionRef& ref = entry.question;
        const std::vector<std::string> names = ov::bank::AllFileNames();
        if (std::find(names.begin(), names.end(), ref.file) == names.end()) continue;   // only the bank's own files
        auto it = files.find(ref.file);
        if (it == files.end()) {
            ov::xml::Document questions;
            const auto questionText = ReadBankText(bankDir / ref.file);
            if (questionText) questions.Parse(*questionText);
            ov::xml::NodeList list = ov::bank::IndexQuestions(questions);
            it = files.emplace(ref.file, std::make_pair(std::move(questions), std::move(list))).first;
        }
        const ov::xml::NodeList& questions = it->second.second;
        if (std::size_t(ref.index) >= questions.Count()) continue;
        const ov::xml::Node question = questions.At(std::size_t(ref.index));
        if (ov::bank::Fingerprint(question) != ref.fingerprint) continue;
        const auto correct = ov::TryParseInt(question.Child("cevap").TextContent());
        if (!correct || *correct < 1 || *correct > 5) continue;
        ShownSolution s;
        s.entry = read.places[k].entry;
        s.line = read.places[k].line;
        s.letter = "ABCDE"[*correct - 1];
        s.optionMarkup = question.Child(std::string(ov::bank::ChildName(ov::bank::OptionChild(*correct)))).InnerMarkup();
        s.solution = std::move(entry);
        shown.push_back(std::move(s));
    }
    return shown;
}

// Per solution and text size, its body's height over the panel's room (above
// 1: it scrolls), on one layout.
using Heights = std::vector<std::array<float, kSizes>>;

std::optional<Heights> MeasureOnPanel(ov::HeadlessHost& host, const CheckLayout& layout,
                                      const std::vector<ShownSolution>& solutions) {
    host.Load(PracticeSceneOf(layout));
    LoadQuestion* screen = LoadQuestion::instance.get();
    SolutionPanel* panel = screen && screen->cozumPanel ? screen->cozumPanel->GetComponent<SolutionPanel>() : nullptr;
    if (!panel || !panel->body) return std::nullopt;
    const ov::TextSize kept = ov::ActiveTextSize();
    Heights heights(solutions.size());
    for (std::size_t size = 0; size < kSizes; ++size) {
        ov::UseTextSize(ov::kTextSizes[size]);
        for (std::size_t i = 0; i < solutions.size(); ++i) {
            const ShownSolution& s = solutions[i];
            panel->Prepare(&s.solution.solution, s.letter, s.optionMarkup);
            panel->Open();
            const float room = panel->BodyRoom();
            heights[i][size] = room > 0 ? panel->body->gameObject().rect.size.y / room : 0;
        }
    }
    panel->Close();
    ov::UseTextSize(kept);
    return heights;
}

std::string Ratio(float value, ov::bank::Language language) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string out = text;
    if (language == ov::bank::Language::Turkish) std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

}  // namespace

void CheckSolutionsFitPanel(const std::filesystem::path& bankDir, const ov::bank::CheckOptions& options,
                            ov::bank::CheckReport& report) {
    int rootLine = 1;
    const std::vector<ShownSolution> solutions = ReadShownSolutions(bankDir, rootLine);
    if (solutions.empty()) return;
    // The tightest layout: where the most solutions scroll at the largest text size.
    const CheckLayout* tightest = nullptr;
    Heights heights;
    int tightestCount = -1;
    ForEachCheckLayout([&](ov::HeadlessHost& host, const CheckLayout& layout) {
        const std::optional<Heights> measured = MeasureOnPanel(host, layout, solutions);
        if (!measured) return;
        const int count = int(std::count_if(measured->begin(), measured->end(), [](const auto& h) { return h[kSizes - 1] > 1; }));
        if (count > tightestCount) {
            tightest = &layout;
            tightestCount = count;
            heights = *measured;
        }
    });
    if (!tightest || tightestCount <= 0) return;

    const ov::bank::Language language = options.language;
    const std::string file = (bankDir / std::string(ov::bank::kSolutionsFile)).string();
    std::array<int, kSizes> counts{};
    std::vector<std::size_t> scrolling;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        for (std::size_t size = 0; size < kSizes; ++size) counts[size] += heights[i][size] > 1;
        if (heights[i][kSizes - 1] > 1) scrolling.push_back(i);
    }
    const auto sizeName = [](std::size_t size) { return std::string(ov::TextSizeName(ov::kTextSizes[size])); };
    report.findings.push_back(
        {ov::bank::Severity::Note, file, rootLine,
         ov::bank::Say(language, Message::SolutionsScroll,
                       {std::to_string(scrolling.size()), std::to_string(solutions.size()), tightest->name,
                        std::to_string(counts[0]), std::to_string(counts[1]), std::to_string(counts[2]),
                        std::to_string(std::min(kTallestListed, scrolling.size()))})});
    std::stable_sort(scrolling.begin(), scrolling.end(),
                     [&](std::size_t a, std::size_t b) { return heights[a][kSizes - 1] > heights[b][kSizes - 1]; });
    if (scrolling.size() > kTallestListed) scrolling.resize(kTallestListed);
    for (const std::size_t i : scrolling) {
        const ShownSolution& s = solutions[i];
        report.findings.push_back(
            {ov::bank::Severity::Note, file, s.line,
             ov::bank::Say(language, Message::SolutionScrolls,
                           {std::to_string(s.entry), s.solution.question.file, std::to_string(s.solution.question.index),
                            Ratio(heights[i][kSizes - 1], language), sizeName(kSizes - 1), Ratio(heights[i][0], language),
                            sizeName(0)})});
    }
    ov::bank::SortFindings(report, bankDir.string());
}

}  // namespace ovelta
