// LoadQuestion's worked solution: finding the shown question's, the "Çözüm"
// controls once it is judged, and the entries of the test's file that no longer
// match their question (one warning as the test starts).
#include <algorithm>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/solutions.h"
#include "platform/engine/engine.h"
#include "practice/load_question.h"
#include "practice/solution_panel.h"

SolutionPanel* LoadQuestion::solutionPanel() {
    return cozumPanel ? cozumPanel->GetComponent<SolutionPanel>() : nullptr;
}

void LoadQuestion::prepareSolution(const ov::xml::Node& question) {
    judged_ = false;
    SolutionPanel* panel = solutionPanel();
    if (!panel) return;
    const ov::bank::Solution* solution = shown_ ? ov::bank::BankSolutions().Find(*shown_) : nullptr;
    const ov::bank::ReadPlace place{bankFileName(), soruindex};
    const auto correct = question ? ov::bank::ReadInt(
                                        ov::bank::ChildAtPosition(question, ov::bank::QuestionChild::Cevap, place).TextContent(),
                                        "cevap", place)
                                  : std::nullopt;
    if (!correct || *correct < 1 || *correct > 5) solution = nullptr;
    const std::string option =
        solution ? ov::bank::ChildAtPosition(question, ov::bank::OptionChild(*correct), place).InnerMarkup() : "";
    panel->Prepare(solution, solution ? "ABCDE"[*correct - 1] : 'A', option);
    if (cozumCardButton) cozumCardButton->SetActive(false);
    if (cozumPauseButton) cozumPauseButton->SetActive(false);
}

void LoadQuestion::CozumAc() {
    SolutionPanel* panel = solutionPanel();
    if (judged_ && panel) panel->Open();
}

void LoadQuestion::warnStaleSolutions(const std::string& xmlData) {
    const ov::bank::SolutionIndex& solutions = ov::bank::BankSolutions();
    const std::string file = bankFileName();
    const auto& entries = solutions.entries();
    if (std::none_of(entries.begin(), entries.end(), [&](const auto& e) { return e.question.file == file; })) return;
    const ov::xml::Document doc = ov::bank::ParseBankText(xmlData, file);
    ov::bank::WarnStaleSolutions(solutions, file, ov::bank::IndexQuestions(doc));
}

// The pause's control sits in the question card's bottom row, between the share
// and report buttons, on every layout: it covers neither the text nor the options.
void LoadQuestion::placePauseControl() {
    ov::GameObject* button = cozumPauseButton.get();
    ov::GameObject* card = questionText ? questionText->gameObject().parent() : nullptr;
    if (!button || !card || !loadPanel) return;
    ov::Engine& engine = ov::Engine::Get();
    const float scale = engine.CanvasScale(engine.SceneOf(*button));
    if (scale <= 0) return;
    const ov::RectF cardRect = engine.PixelRect(*card);
    const ov::RectF panelRect = engine.PixelRect(*loadPanel);
    constexpr float kCardPadding = 24;
    button->rect.position.y = (cardRect.y + cardRect.h - panelRect.y) / scale - kCardPadding - button->rect.size.y;
}
