// Measuring a bank's texts on the exam and practice screens of each variant.
#include "app/bank_layout_check.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/check_layouts.h"
#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/question_text.h"
#include "exam/load_exam.h"
#include "exam/question_card_layout.h"
#include "platform/engine/engine.h"
#include "platform/engine/text_size.h"
#include "platform/host/headless_host.h"
#include "practice/load_question.h"

namespace ovelta {
namespace {

using ov::bank::Message;

enum class Screen { Exam, Practice };

// One text to measure: where it stands in the bank and what each screen shows.
struct Entry {
    std::string file;   // as reported
    int line = 1;
    int question = 0;   // 1-based
    int option = 0;     // 0: the question text, 1..5: option A..E
    std::string examText, practiceText;
    bool hasPicture = false;   // the question names a picture: the exam's card then holds its "Resmi Göster" row
};

std::vector<Entry> ReadEntries(const std::filesystem::path& bankDir) {
    std::vector<Entry> entries;
    for (const std::string& name : ov::bank::AllFileNames()) {
        if (name == ov::bank::FileName(ov::bank::BankFile::UnitList) ||
            name == ov::bank::FileName(ov::bank::BankFile::TopicList))
            continue;
        const std::filesystem::path path = bankDir / name;
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (ec || size > ov::bank::kMaxBankFileBytes) continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ov::xml::Document doc;
        if (!doc.Parse(text.str())) continue;
        const ov::xml::NodeList questions = ov::bank::IndexQuestions(doc);
        const std::string file = (bankDir / name).string();
        for (std::size_t i = 0; i < questions.Count(); ++i) {
            const ov::xml::Node q = questions.At(i);
            const ov::xml::Node image = q.Child(std::string(ov::bank::ChildName(ov::bank::QuestionChild::Image)).c_str());
            const bool hasPicture = !image.IsNull() && !image.TextContent().empty();
            const auto add = [&](const char* element, int option) {
                const ov::xml::Node node = q.Child(element);
                if (node.IsNull()) return;
                const std::string markup = node.InnerMarkup();
                if (markup.empty() || markup.size() > 4 * ov::bank::kMaxQuestionTextChars) return;   // too long: reported
                Entry e{file, std::max(1, node.SourcePosition().line), static_cast<int>(i) + 1, option, {}, {}, hasPicture};
                e.examText = option == 0 ? ov::bank::ConvertQuestionText(markup) : node.TextContent();
                e.practiceText = option == 0 ? e.examText : markup;
                entries.push_back(std::move(e));
            };
            add("soru", 0);
            for (int option = 1; option <= 5; ++option) {
                add(std::string(ov::bank::ChildName(ov::bank::OptionChild(option))).c_str(), option);
            }
        }
    }
    return entries;
}

// The labels of one screen as it opens, and how to measure a text in them.
struct ScreenLabels {
    ov::Text* question = nullptr;
    QuestionCardLayout* card = nullptr;
    ov::GameObject* picture = nullptr;
    ov::GameObject* pictureButton = nullptr;   // the exam's "Resmi Göster", in the card's bottom row
    std::array<ov::Text*, 5> options{};
};

ov::Text* LabelOf(ov::Button* button) {
    ov::GameObject* label = button ? button->gameObject().Find("Label") : nullptr;
    return label ? label->GetComponent<ov::Text>() : nullptr;
}

ScreenLabels LabelsOf(Screen screen) {
    ScreenLabels labels;
    if (screen == Screen::Exam && LoadExam::instance) {
        LoadExam& exam = *LoadExam::instance;
        labels.question = exam.questionText.get();
        labels.picture = exam.questionImage ? &exam.questionImage->gameObject() : nullptr;
        labels.pictureButton = exam.imageButton ? &exam.imageButton->gameObject() : nullptr;
        const ov::Ref<ov::Button>* buttons[] = {&exam.cevapAA, &exam.cevapBB, &exam.cevapCC, &exam.cevapDD, &exam.cevapEE};
        for (int k = 0; k < 5; ++k) labels.options[k] = LabelOf(buttons[k]->get());
    } else if (screen == Screen::Practice && LoadQuestion::instance) {
        LoadQuestion& practice = *LoadQuestion::instance;
        labels.question = practice.questionText.get();
        labels.picture = practice.questionImage ? &practice.questionImage->gameObject() : nullptr;
        const ov::Ref<ov::Button>* buttons[] = {&practice.cevapAA, &practice.cevapBB, &practice.cevapCC,
                                                &practice.cevapDD, &practice.cevapEE};
        for (int k = 0; k < 5; ++k) labels.options[k] = LabelOf(buttons[k]->get());
    }
    if (labels.question && labels.question->gameObject().parent()) {
        labels.card = labels.question->gameObject().parent()->GetComponent<QuestionCardLayout>();
    }
    return labels;
}

bool Fits(ov::Text& label, const std::string& text, float fontSize) {
    ov::Engine& engine = ov::Engine::Get();
    ov::Renderer* renderer = engine.renderer();
    if (!renderer) return true;
    const std::string kept = label.text;
    const float keptSize = label.fontSize;
    label.text = text;
    label.fontSize = fontSize;
    const ov::RectF r = engine.PixelRect(label.gameObject());
    const ov::TextStyle style = ov::DrawnTextStyle(label, engine.CanvasScale(label.gameObject().scene()), r, *renderer);
    const ov::Vec2 used = renderer->MeasureText(text, style, style.wrap ? r.w : 0);
    label.text = kept;
    label.fontSize = keptSize;
    return used.x <= r.w + 1 && used.y <= r.h + 1;
}

// Layout names per entry and screen where the text does not fit.
using Misfits = std::map<std::size_t, std::map<Screen, std::vector<std::string>>>;

void MeasureScreen(ov::HeadlessHost& host, Screen screen, const CheckLayout& variant, const std::vector<Entry>& entries,
                   Misfits& misfits, float& smallest) {
    ScreenLabels labels = LabelsOf(screen);
    if (!labels.question) return;
    std::map<std::pair<int, std::string>, bool> measured;   // options repeat ("1", "2", ...)
    // The question label at its largest: no picture shown, as the card lays it
    // out. A question with a picture is measured as the exam opens it, with the
    // "Resmi Göster" row taking the card's bottom; options are measured once.
    for (const bool withPictureRow : {false, true}) {
        if (withPictureRow && !labels.pictureButton) break;
        if (labels.picture) labels.picture->SetActive(false);
        if (labels.pictureButton) labels.pictureButton->SetActive(withPictureRow);
        labels.question->text = "x";
        host.Frames(1);
        smallest = labels.card ? labels.card->smallestFont : smallest;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (e.option == 0 ? labels.pictureButton && e.hasPicture != withPictureRow : withPictureRow) continue;
            ov::Text* label = e.option == 0 ? labels.question : labels.options[e.option - 1];
            if (!label) continue;
            const std::string& text = screen == Screen::Exam ? e.examText : e.practiceText;
            const float font = e.option == 0 ? smallest : label->fontSize;
            const auto key = std::make_pair(e.option * 2 + (withPictureRow ? 1 : 0), text);
            auto it = measured.find(key);
            if (it == measured.end()) it = measured.emplace(key, Fits(*label, text, font)).first;
            if (!it->second) misfits[i][screen].push_back(variant.name);
        }
    }
}

// "exam screen (16:9, 1080 × 1920; 4:3, 1536 × 2048) and practice test screen (every layout)".
std::string DescribeScreens(const std::map<Screen, std::vector<std::string>>& screens, ov::bank::Language language) {
    std::string out;
    for (const auto& [screen, layouts] : screens) {
        std::string joined;
        if (layouts.size() == std::size(kCheckLayouts)) {
            joined = ov::bank::Say(language, Message::EveryLayout);
        } else {
            for (const std::string& name : layouts) joined += (joined.empty() ? "" : "; ") + name;
        }
        if (!out.empty()) out += ov::bank::Say(language, Message::And);
        out += ov::bank::Say(language, Message::ScreenLayouts,
                             {ov::bank::Say(language, screen == Screen::Exam ? Message::ExamScreen : Message::PracticeScreen),
                              joined});
    }
    return out;
}

}  // namespace

void CheckTextsFitScreens(const std::filesystem::path& bankDir, const ov::bank::CheckOptions& options,
                          ov::bank::CheckReport& report) {
    const std::vector<Entry> entries = ReadEntries(bankDir);
    if (entries.empty()) return;
    Misfits misfits;
    float smallest = 32;
    ForEachCheckLayout([&](ov::HeadlessHost& host, const CheckLayout& layout) {
        host.Load(ExamSceneOf(layout));
        MeasureScreen(host, Screen::Exam, layout, entries, misfits, smallest);
        host.Load(PracticeSceneOf(layout));
        MeasureScreen(host, Screen::Practice, layout, entries, misfits, smallest);
    });
    const ov::bank::Language language = options.language;
    for (const auto& [index, screens] : misfits) {
        const Entry& e = entries[index];
        const std::string where = DescribeScreens(screens, language);
        std::string reason = ov::bank::Say(language, Message::QuestionPrefix, {std::to_string(e.question)});
        if (e.option == 0) {
            reason += ov::bank::Say(language, Message::TextDoesNotFit, {where, std::to_string(static_cast<int>(smallest))});
        } else {
            reason += ov::bank::Say(language, Message::OptionDoesNotFit, {std::string(1, "ABCDE"[e.option - 1]), where});
        }
        report.findings.push_back({ov::bank::Severity::Warning, e.file, e.line, std::move(reason), e.question});
    }
    ov::bank::SortFindings(report, bankDir.string());
}

}  // namespace ovelta
