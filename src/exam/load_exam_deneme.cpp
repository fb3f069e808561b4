// LoadExam's mock exam: its draw, the start card with the time choice, the
// countdown on the bar with the finish at zero, and the result's table per unit.
#include <algorithm>
#include <iterator>

#include "bank/bank_files.h"
#include "bank/bank_labels.h"
#include "bank/deneme_weights.h"
#include "exam/deneme_draw.h"
#include "exam/load_exam.h"
#include "exam/unit_breakdown.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "stats/label_height.h"
#include "stats/net.h"

namespace {
// The last time limit chosen, offered first at the next deneme (new key; a
// missing one is the default 50 minutes).
const std::string kTimeLimitKey = "denemeSuresi";

// The chosen limit looks like a primary button, the others like secondary ones.
constexpr ov::Color kChosenFill{30 / 255.0f, 58 / 255.0f, 138 / 255.0f, 1};    // #1E3A8A
constexpr ov::Color kChosenText{1, 1, 1, 1};
constexpr ov::Color kOfferedFill{224 / 255.0f, 231 / 255.0f, 1, 1};            // #E0E7FF
constexpr ov::Color kOfferedText = kChosenFill;

ov::Text* label(ov::GameObject& o, const char* child) {
    ov::GameObject* c = o.Find(child);
    return c ? c->GetComponent<ov::Text>() : nullptr;
}

// "4. Rasyonel ve Ondalık Sayılar" from the bank's unit list, else "Ünite 4".
std::string UnitName(int unit, const std::vector<ov::bank::UnitLabel>& units) {
    for (const ov::bank::UnitLabel& u : units)
        if (u.number == unit && !u.name.empty()) return std::to_string(unit) + ". " + u.name;
    return "Ünite " + std::to_string(unit);
}
}  // namespace

void LoadExam::drawDeneme(const ov::xml::NodeList& questions, int available) {
    const std::vector<ovelta::deneme::Candidate> pool = ov::bank::DenemeCandidates(questions, available, bankFileName());
    const auto weights = ov::bank::LoadDenemeWeights();
    denemeWeighted_ = weights.has_value();
    RndTest = ovelta::deneme::Draw(pool, weights);
    denemeUnits.clear();
    for (int index : RndTest)
        for (const ovelta::deneme::Candidate& c : pool)
            if (c.index == index) denemeUnits.push_back(c.unit);
}

void LoadExam::showDenemeStart() {
    countTimer = 0;   // the clock waits for the start
    const int stored = ov::Prefs().HasKey(kTimeLimitKey) ? ov::Prefs().GetInt(kTimeLimitKey)
                                                         : ovelta::deneme::kDefaultMinutes;
    chooseTimeLimit(ovelta::deneme::ValidMinutes(stored));
    if (denemeStartText)
        denemeStartText->text =
            std::to_string(toplamSoru) + " soru, " +
            (denemeWeighted_ ? "ünitelerin sınavdaki ağırlığıyla." : "her konudan eşit sayıda.") +
            " Süre dolunca sınav, verdiğiniz cevaplarla kendiliğinden biter.";
    if (denemeStartPanel) denemeStartPanel->SetActive(true);
}

void LoadExam::chooseTimeLimit(int minutes) {
    if (!deneme_ || countdown_.limited() || countTimer != 0 || controlMode) return;   // only before the start
    timeLimitMinutes = ovelta::deneme::ValidMinutes(minutes);
    const int choices = int(std::size(ovelta::deneme::kTimeChoices));
    for (int i = 0; i < choices && i < int(timeChoiceButtons.size()); ++i) {
        ov::Button& b = *timeChoiceButtons[size_t(i)];
        const int offered = ovelta::deneme::kTimeChoices[i];
        const bool chosen = offered == timeLimitMinutes;
        if (auto* fill = b.gameObject().GetComponent<ov::Image>()) fill->color = chosen ? kChosenFill : kOfferedFill;
        if (ov::Text* text = label(b.gameObject(), "Label")) {
            // The mark says it beside the colour.
            text->text = (chosen ? "✓ " : "") + ovelta::deneme::ChoiceText(offered);
            text->color = chosen ? kChosenText : kOfferedText;
        }
    }
    timerText->text = countTimeText();
}

void LoadExam::startDeneme() {
    if (!deneme_ || !denemeStartPanel || !denemeStartPanel->activeSelf()) return;
    ov::Prefs().SetInt(kTimeLimitKey, timeLimitMinutes);
    countdown_ = ovelta::deneme::Countdown(timeLimitMinutes);
    denemeStartPanel->SetActive(false);
    countTimer = 1;
}

std::string LoadExam::countTimeText() const {
    if (countdown_.limited()) return countdown_.LeftText(timer);
    // Before the start the bar shows the chosen limit.
    if (deneme_ && !controlMode && denemeStartPanel && denemeStartPanel->activeSelf() &&
        timeLimitMinutes != ovelta::deneme::kNoLimit)
        return ovelta::deneme::Countdown(timeLimitMinutes).LeftText(0);
    return ov::FormatMinutesSeconds(timer);
}

void LoadExam::markLastMinutes() {
    constexpr double kLastSeconds = 5 * 60;
    constexpr ov::Color kUrgentFill{0xB9 / 255.f, 0x1C / 255.f, 0x1C / 255.f, 1};   // the theme's error colour
    ov::Image* pill = clockPanel ? clockPanel->GetComponent<ov::Image>() : nullptr;
    if (!pill || !timerText) return;
    const bool urgent =
        countdown_.limited() && !controlMode && countdown_.limitSeconds() - timer <= kLastSeconds;
    if (urgent && !clockColors_) {
        clockColors_ = {pill->color, timerText->color};
        pill->color = kUrgentFill;
        timerText->color = kChosenText;
    } else if (!urgent && clockColors_) {
        pill->color = clockColors_->first;
        timerText->color = clockColors_->second;
        clockColors_.reset();
    }
}

// At zero the exam ends as the finish dialog's "Evet, Bitir" ends it, with the
// answers given so far; the time counted is the limit.
void LoadExam::finishAtZero() {
    timer = countdown_.limitSeconds();
    countTimer = 0;
    timeUp = true;
    if (leaveDialog) leaveDialog->SetActive(false);
    setQuestionImageShown(false);
    islem = false;
    if (timeUpNotice) timeUpNotice->SetActive(true);
    finishExamDialogResult(1);
    ov::Log::Info("load_exam_deneme.cpp: the deneme's " + std::to_string(timeLimitMinutes) +
                  " minutes are over; finished with the answers given");
}

void LoadExam::showUnitBreakdown() {
    ov::GameObject* original = breakdownRowTemplate.get();
    ov::GameObject* parent = original ? original->parent() : nullptr;
    if (!unitBreakdown || !original || !parent) {
        ov::Log::Warning("load_exam_deneme.cpp: showUnitBreakdown: unitBreakdown or breakdownRowTemplate is not set");
        return;
    }
    std::vector<ov::bank::UnitLabel> units;
    if (const auto list = ov::Resources::LoadText(ov::bank::AssetPath(ov::bank::BankFile::UnitList)))
        units = ov::bank::ReadUnitLabels(list->text);
    for (auto& row : breakdownRows_) row->Destroy();
    breakdownRows_.clear();
    for (const ovelta::deneme::UnitResult& u : ovelta::deneme::ByUnit(denemeUnits, givenAnswersList, answersList)) {
        auto row = ov::Instantiate(*original, parent);
        row->name = "Unit" + std::to_string(u.unit);
        row->SetActive(true);
        const std::pair<const char*, std::string> fills[] = {
            {"Unit", UnitName(u.unit, units)},   {"Soru", std::to_string(u.questions)},
            {"D", std::to_string(u.correct)},    {"Y", std::to_string(u.wrong)},
            {"B", std::to_string(u.blank)},      {"Net", ovelta::stats::FormatNet(u.net())}};
        for (const auto& [name, text] : fills)
            if (ov::Text* l = label(*row, name)) l->text = text;
        // A long unit name wraps; the row grows to it.
        if (ov::Text* name = label(*row, "Unit"))
            row->rect.size.y = std::max(row->rect.size.y, ovelta::stats::FitLabelHeight(*name, row->rect.size.y));
        breakdownRows_.push_back(std::move(row));
    }
    unitBreakdown->SetActive(true);
}

// The result card takes the height of its figures (and a deneme's table) with
// its title and buttons, up to the screen's height; beyond that its body scrolls.
void LoadExam::fitResultCard() {
    ov::GameObject* card = resultCard.get();
    ov::ScrollView* body = resultBody.get();
    ov::GameObject* stack = body ? body->content.get() : nullptr;
    if (!card || !stack || !resultPanel) return;
    constexpr float kTitle = 120, kButtons = 312, kMargin = 48;
    // Inner layouts first: each grows to its children.
    std::vector<ov::VerticalLayout*> layouts;
    ov::VisitTree(*stack, ov::TreeWalk::Active, [&](ov::GameObject& o) {
        if (auto* l = o.GetComponent<ov::VerticalLayout>()) layouts.push_back(l);
    });
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) (*it)->Arrange();
    const float scale = ov::Engine::Get().CanvasScale(card->scene());
    const float room = scale > 0 ? ov::Engine::Get().PixelRect(*resultPanel).h / scale - 2 * kMargin : 0;
    const float wanted = kTitle + stack->rect.size.y + kButtons;
    card->rect.size.y = room > 0 ? std::min(wanted, room) : wanted;
    body->offset = 0;
    body->ScrollBy(0, card->rect.size.y - kTitle - kButtons);
}
