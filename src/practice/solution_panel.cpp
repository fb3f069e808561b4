// SolutionPanel: filling, opening and closing the worked solution's panel.
#include "practice/solution_panel.h"

#include "bank/question_text.h"
#include "platform/engine/engine.h"
#include "platform/xml/document.h"
#include "practice/text_card.h"

// The solution's text is kept unescaped; the display conversion reads markup as
// the question text's inner markup is, so it is escaped back first.
std::string SolutionPanel::BodyText(const ov::bank::Solution& solution, char letter, const std::string& optionMarkup) {
    return ov::bank::ConvertQuestionText(ov::xml::EscapeText(solution.text) + "[br][br][b]Cevap: " + std::string(1, letter) + ") " +
                                         optionMarkup + "[/b]");
}

void SolutionPanel::Prepare(const ov::bank::Solution* solution, char letter, const std::string& optionMarkup) {
    if (solution) solution_ = *solution;
    else solution_.reset();
    letter_ = letter;
    option_ = optionMarkup;
    if (IsOpen()) Close();
}

void SolutionPanel::Open() {
    if (!solution_) return;
    ovelta::OpenTextCard({&gameObject(), body.get(), scroll.get(), card.get(), chrome, margin, kBodyPadding},
                         BodyText(*solution_, letter_, option_));
}

float SolutionPanel::ScreenHeight() const {
    ov::Engine& engine = ov::Engine::Get();
    const float scale = engine.CanvasScale(engine.SceneOf(gameObject()));
    return scale > 0 ? engine.PixelRect(gameObject()).h / scale : 0;
}

float SolutionPanel::BodyRoom() const { return ScreenHeight() - margin - chrome; }

bool SolutionPanel::FitsWithoutScrolling() const {
    return IsOpen() && body && body->gameObject().rect.size.y <= BodyRoom() + 0.5f;
}

void SolutionPanel::Close() { gameObject().SetActive(false); }

void SolutionPanel::Describe(ov::ClassBuilder<SolutionPanel>& c) {
    c.field("body", &SolutionPanel::body)
        .field("scroll", &SolutionPanel::scroll)
        .optionalField("card", &SolutionPanel::card)
        .field("chrome", &SolutionPanel::chrome)
        .field("margin", &SolutionPanel::margin);
    c.state("open", [](const SolutionPanel& p) { return std::string(p.IsOpen() ? "true" : "false"); })
        .state("hasSolution", [](const SolutionPanel& p) { return std::string(p.HasSolution() ? "true" : "false"); });
    c.op("Open", &SolutionPanel::Open).op("Close", &SolutionPanel::Close);
}
