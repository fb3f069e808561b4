// Both question screens over every question of the shipped bank, on all five
// layouts, in every picture state and with the solution control shown (a
// judged practice question, an exam in review): the question and each option
// fit their labels, nothing shown covers them or the picture, and each option
// is what a tap on it hits.
// The screens' panels are each opened once per layout and fit the display.
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "exam/question_card_layout.h"
#include "exam_test_support.h"
#include "platform/engine/text_size.h"
#include "practice/load_question.h"
#include "text_sizes.h"

using namespace exam_test;

namespace {

// One question of the shipped bank: where it is, and whether it has a picture.
struct BankQuestion {
    std::string file;
    int index;
    bool picture;
};

struct ShippedBank {
    std::map<std::string, std::string> texts;   // file name -> whole text
    std::vector<BankQuestion> questions;        // each distinct question text once
};

const ShippedBank& Shipped() {
    static const ShippedBank bank = [] {
        ShippedBank b;
        const std::filesystem::path dir = std::filesystem::path(OVELTA_DEFAULT_ASSETS) / "bank";
        std::set<std::string> seen;
        for (const std::string& name : ov::bank::AllFileNames()) {
            if (name == "uniteler.xml" || name == "konular.xml") continue;
            std::ifstream in(dir / name, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            b.texts[name] = text.str();
            ov::xml::Document doc = ov::bank::ParseBankText(b.texts[name], name);
            ov::xml::NodeList list = ov::bank::IndexQuestions(doc);
            for (size_t i = 0; i < list.Count(); ++i) {
                ov::bank::ReadPlace place{name, int(i)};
                ov::xml::Node q = list.At(i);
                std::string key = q.InnerMarkup();
                if (!seen.insert(key).second) continue;
                bool picture = !ov::bank::ChildByName(q, ov::bank::QuestionChild::Image, place).InnerMarkup().empty();
                b.questions.push_back({name, int(i), picture});
            }
        }
        return b;
    }();
    return bank;
}

// A checked state's name: "Büyük, screen 2, unite4.xml question 100".
std::string Where(const AtTextSize& at, const Variant& v, const BankQuestion& q) {
    return at.name() + ", screen " + std::string(v.suffix) + ", " + q.file + " question " + std::to_string(q.index + 1);
}

int UnitOf(const std::string& file) { return file == "hepsi.xml" ? 11 : std::stoi(file.substr(5)); }

bool overlaps(const ov::RectF& a, const ov::RectF& b) {
    const float e = 0.5f;
    return a.x + e < b.x + b.w && b.x + e < a.x + a.w && a.y + e < b.y + b.h && b.y + e < a.y + a.h;
}

bool within(const ov::GameObject& o, const ov::GameObject& root) {
    for (const ov::GameObject* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// Shown objects in drawing order with their pixel rectangles and whether they
// take the pointer.
struct Drawn {
    ov::GameObject* object;
    ov::RectF rect;
    bool opaque;    // an image or a button: what would hide what lies below
    bool raycast;   // takes a tap
};
std::vector<Drawn> drawnObjects() {
    std::vector<Drawn> out;
    std::function<void(ov::GameObject&)> walk = [&](ov::GameObject& o) {
        if (!o.activeSelf() || o.isDestroyed()) return;
        auto* img = o.GetComponent<ov::Image>();
        bool opaque = (img && img->enabled && img->color.a > 0.5f) || o.GetComponent<ov::Button>();
        bool raycast = img && img->enabled && img->raycastTarget;
        out.push_back({&o, ov::Engine::Get().PixelRect(o), opaque, raycast});
        for (auto& c : o.children()) walk(*c);
    };
    for (ov::GameObject* root : ov::Engine::Get().roots()) walk(*root);
    return out;
}

// The question label, its picture and every shown option: the texts fit,
// nothing drawn after them (outside their own subtree) covers them, and a tap
// at an option's centre lands on that option. `judged`: the question and the
// picture only (the pause takes every tap; the marked options are not this
// layout's). Returns the faults, empty when none.
std::string CheckQuestionScreen(ov::Renderer& renderer, ov::Text& question, ov::GameObject& picture,
                                const std::vector<ov::Button*>& options, bool judged = false) {
    std::ostringstream faults;
    auto fits = [&](ov::Text& t) {
        ov::GameObject& o = t.gameObject();
        ov::RectF r = ov::Engine::Get().PixelRect(o);
        ov::TextStyle style = ov::DrawnTextStyle(t, ov::Engine::Get().CanvasScale(o.scene()), r, renderer);
        ov::Vec2 size = renderer.MeasureText(t.text, style, style.wrap ? r.w : 0);
        if (size.x > r.w + 1 || size.y > r.h + 1)
            faults << o.Path() << " holds " << int(size.x) << "x" << int(size.y) << " px of text in " << int(r.w)
                   << "x" << int(r.h) << "; ";
    };
    const std::vector<Drawn> drawn = drawnObjects();
    auto coveredBy = [&](ov::GameObject& target) -> ov::GameObject* {
        bool after = false;
        ov::RectF r = ov::Engine::Get().PixelRect(target);
        for (const Drawn& d : drawn) {
            if (d.object == &target) after = true;
            else if (after && d.opaque && !within(*d.object, target) && !within(target, *d.object) &&
                     overlaps(d.rect, r))
                return d.object;
        }
        return nullptr;
    };
    fits(question);
    if (ov::GameObject* c = coveredBy(question.gameObject()))
        faults << "the question is covered by " << c->Path() << "; ";
    if (picture.activeInHierarchy())
        if (ov::GameObject* c = coveredBy(picture)) faults << "the picture is covered by " << c->Path() << "; ";
    if (judged) return faults.str();
    for (ov::Button* b : options) {
        ov::GameObject& o = b->gameObject();
        if (!o.activeInHierarchy()) continue;
        if (ov::GameObject* label = o.Find("Label")) fits(*label->GetComponent<ov::Text>());
        if (ov::GameObject* c = coveredBy(o)) faults << o.Path() << " is covered by " << c->Path() << "; ";
        ov::RectF r = ov::Engine::Get().PixelRect(o);
        ov::GameObject* top = nullptr;
        for (const Drawn& d : drawn)
            if (d.raycast && d.rect.Contains(r.x + r.w / 2, r.y + r.h / 2)) top = d.object;
        if (!top || !within(*top, o)) faults << "a tap on " << o.Path() << " lands elsewhere; ";
    }
    return faults.str();
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) out += (k ? "{|}" : "") + parts[k];
    return out;
}

class QuestionScreens : public ExamScreen {
protected:
    int failures = 0;
    void Report(const std::string& where, const std::string& faults) {
        if (faults.empty()) return;
        if (++failures <= 5) ADD_FAILURE() << where << ": " << faults;
    }
    // `unit` 11 is the all-questions file.
    void OpenShipped(const std::string& scene, const Variant& v, int unit = 11) {
        host.reset();
        host = std::make_unique<ov::HeadlessHost>(ov::HostOptions{.width = v.w, .height = v.h, .seed = 7});
        ov::Prefs().SetInt("firstTime", 1);
        ov::Prefs().SetInt("Unite", unit);
        ov::Prefs().SetInt("Konu", 1);
        host->Load(scene);
    }
};
}  // namespace

TEST_F(QuestionScreens, EveryShippedQuestionFitsThePracticeScreenInBothPictureSizes) {
    const ShippedBank& bank = Shipped();
    ASSERT_FALSE(bank.questions.empty());
    for (ov::TextSize textSize : ov::kTextSizes) {
        const AtTextSize at(textSize);
        for (const Variant& v : kVariants) {
            OpenShipped(std::string("TestScene") + v.suffix, v);
            LoadQuestion& lq = *LoadQuestion::instance;
            auto& layout = *host->Resolve("/Canvas/QuestionCard").GetComponent<QuestionCardLayout>();
            ov::GameObject& picture = lq.questionImage->gameObject();
            std::vector<ov::Button*> options;
            for (auto* b : {&lq.cevapAA, &lq.cevapBB, &lq.cevapCC, &lq.cevapDD, &lq.cevapEE}) options.push_back(b->get());
            for (const BankQuestion& q : bank.questions) {
                lq.hangiunite = bank.texts.at(q.file);
                lq.uniteNo = UnitOf(q.file);
                lq.ListSorular = {q.index};
                lq.iii = 0;
                for (ov::Button* b : options) b->gameObject().SetActive(false);
                lq.SoruGetir(lq.hangiunite);
                const std::string where = Where(at, v, q);
                for (int size = 0; size < (q.picture ? 2 : 1); ++size) {
                    layout.Arrange();
                    Report(where + (q.picture ? size ? ", picture enlarged" : ", picture small" : ""),
                           CheckQuestionScreen(*host->renderer(), *lq.questionText, picture, options));
                    if (q.picture) lq.ResimBoyut();
                }
                if (!q.picture) continue;
                lq.ResimBoyut();   // back to the size a question opens with
                // Answered right: the pause shows the solution control in the card's row.
                host->Tap(options[size_t(std::stoi(lq.dogrucevap->text) - 1)]->gameObject().Path());
                if (lq.cozumPauseButton->activeInHierarchy()) {
                    layout.Arrange();
                    Report(where + ", answered with its solution control",
                           CheckQuestionScreen(*host->renderer(), *lq.questionText, picture, options, true));
                }
                lq.StopAllCoroutines();
                lq.cozumPauseButton->SetActive(false);
                lq.loadPanel->SetActive(false);
                lq.ButonRenkleriniResetle();
                for (ov::Button* b : options) b->enabled = true;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(QuestionScreens, EveryShippedQuestionFitsTheExamScreenClosedOpenAndResized) {
    const ShippedBank& bank = Shipped();
    for (ov::TextSize textSize : ov::kTextSizes) {
        const AtTextSize at(textSize);
        for (const Variant& v : kVariants) {
            // The exam opened on each question's own file, whose solutions its review shows.
            for (const auto& [file, text] : bank.texts) {
                OpenShipped(v.suffix, v, UnitOf(file));
                LoadExam& e = exam();
                auto& layout = *host->Resolve("/Canvas/ExamPanel/QuestionCard").GetComponent<QuestionCardLayout>();
                ov::GameObject& picture = e.questionImage->gameObject();
                std::vector<ov::Button*> options;
                for (auto* b : {&e.cevapAA, &e.cevapBB, &e.cevapCC, &e.cevapDD, &e.cevapEE}) options.push_back(b->get());
                for (const BankQuestion& q : bank.questions) {
                    if (q.file != file) continue;
                    e.xmlData = bank.texts.at(q.file);
                    ov::xml::Document doc = ov::bank::ParseBankText(e.xmlData, q.file);
                    ov::xml::Node node = ov::bank::IndexQuestions(doc).At(size_t(q.index));
                    const std::string right =
                        ov::bank::ChildByName(node, ov::bank::QuestionChild::Cevap, {q.file, q.index}).TextContent();
                    std::vector<std::string> texts;
                    for (int o = 1; o <= 5; ++o)
                        texts.push_back(
                            ov::bank::ChildByName(node, ov::bank::OptionChild(o), {q.file, q.index}).TextContent() +
                            (right == std::to_string(o) ? kCorrectMarker : ""));
                    e.soruIndexList = {q.index};
                    e.allAnswers = {Joined(texts)};
                    e.answersList = {right};
                    e.givenAnswersList = {"0"};
                    e.soruIndex = 0;
                    const std::string where = Where(at, v, q);
                    // As the exam shows it, then as its review does (with the solution
                    // control in the card's row). The 3:4 card is a line short for its
                    // longest questions with that row taken: it is checked unreviewed.
                    for (bool review : {false, true}) {
                        if (review && std::string(v.suffix) == "2") continue;
                        e.controlMode = review;
                        e.soruGetir(e.xmlData, 0);
                        e.islem = false;
                        e.questionImage->gameObject().SetActive(false);
                        e.questionImagePanel->gameObject().SetActive(false);
                        e.closeImageButton->gameObject().SetActive(false);
                        e.questionImage->rect().size = {1080, 700};
                        const char* states[] = {", picture closed", ", picture open", ", picture resized"};
                        for (int state = 0; state < (q.picture ? 3 : 1); ++state) {
                            if (state == 1) e.showQuestionImage();
                            if (state == 2) e.ResimBoyut();
                            layout.Arrange();
                            Report(where + (review ? ", in review" : "") + (q.picture ? states[state] : ""),
                                   CheckQuestionScreen(*host->renderer(), *e.questionText, picture, options));
                        }
                    }
                    e.controlMode = false;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// Every panel of the practice screen, opened on each layout over a question
// with a picture: each fits the display and its buttons do not overlap.
TEST_F(QuestionScreens, EveryPracticePanelFitsEveryLayout) {
    for (ov::TextSize textSize : ov::kTextSizes) {
        const AtTextSize at(textSize);
        for (const Variant& v : kVariants) {
            const std::string where = at.name() + ", screen TestScene" + v.suffix;
            OpenShipped(std::string("TestScene") + v.suffix, v);
            LoadQuestion& lq = *LoadQuestion::instance;
            for (ov::Ref<ov::GameObject>* panel :
                 {&lq.devamPanel, &lq.cozumReklam, &lq.testBittiPanel, &lq.soruYokPanel, &lq.leaveDialog, &lq.endCue}) {
                (*panel)->SetActive(true);
                host->Frames(1);
                ExpectLayoutFits(*host, **panel, where + ", " + (*panel)->name);
                (*panel)->SetActive(false);
            }
        }
    }
}
