// LoadQuestion's screen start: choosing the question file by `Unite` and building
// the test list, by unit and topic or by a mixed draw.
#include <algorithm>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "bank/test_choice.h"
#include "platform/engine/class_library.h"
#include "platform/engine/log.h"
#include "practice/load_question.h"
#include "stats/mistakes_store.h"
#include "stats/review_day.h"
#include "stats/review_schedule.h"
#include "words/terms.h"

std::shared_ptr<LoadQuestion> LoadQuestion::instance;

const ov::TextAsset* LoadQuestion::unitFile(int unit) const {
    const std::array<const ov::TextAsset*, ov::bank::kUnitCount> files = {
        &xmlRawFileUnite1, &xmlRawFileUnite2, &xmlRawFileUnite3, &xmlRawFileUnite4, &xmlRawFileUnite5,
        &xmlRawFileUnite6, &xmlRawFileUnite7, &xmlRawFileUnite8, &xmlRawFileUnite9, &xmlRawFileUnite10};
    if (unit < 1 || unit > ov::bank::kUnitCount) return nullptr;
    return files[size_t(unit - 1)];
}

std::string LoadQuestion::bankFileName() const {
    if (ov::bank::TestChoice{uniteNo}.isDrill()) return std::string(ovelta::words::kMistakes);
    if (ov::bank::TestChoice{uniteNo}.isReview()) return std::string(ovelta::words::kReview);
    if (uniteNo >= 1 && uniteNo <= ov::bank::kUnitCount) return ov::bank::FileName(ov::bank::BankFile::Unit, uniteNo);
    return ov::bank::FileName(ov::bank::BankFile::AllQuestions);
}

void LoadQuestion::Start() {
    instance = self<LoadQuestion>();
    testBittiPanel->SetActive(false);
    soruYokPanel->SetActive(false);
    const ov::bank::TestChoice choice = ov::bank::ReadChoice();
    uniteNo = choice.unite;
    if (choice.fromMainMenu())
        for (const auto& label : homeLabels) label->text = std::string(ovelta::words::kBackToMainMenu);

    if (const ov::TextAsset* file = unitFile(uniteNo)) hangiunite = file->text;

    if (choice.isDrill()) {
        // The mistakes drill: its questions gathered from their files into one text.
        ovelta::mistakes::Drill drill = ovelta::mistakes::PrepareDrill();
        hangiunite = drill.bankText;
        data = std::move(drill.bankText);
        gathered_.assign(drill.entries.begin(), drill.entries.end());
        for (int p = 0; p < int(drill.entries.size()); ++p) ListSorular.push_back(p);
    } else if (choice.isReview()) {
        // The day's review: the most overdue questions, gathered the same way.
        ovelta::review::Session session = ovelta::review::PrepareSession(ovelta::review::Today());
        hangiunite = session.bankText;
        data = std::move(session.bankText);
        gathered_.assign(session.entries.begin(), session.entries.end());
        for (int p = 0; p < int(session.entries.size()); ++p) ListSorular.push_back(p);
    } else if (choice.isMixed()) {
        limit = choice.mixedQuestions();
        ov::Log::Info(std::to_string(uniteNo) + "-" + std::to_string(limit));
        TestHazirlik();
        hangiunite = xmlRawFileHepsi.text;
        data = xmlRawFileHepsi.text;
        SoruSuz2(data);
    } else {
        data = hangiunite;
        toplamsoru = 0;
        yanlisSayisi = 0;
        dogruSayisi = 0;
        if (unitFile(uniteNo)) {
            SoruSuz(data);
            warnStaleSolutions(data);
        } else {
            // No menu writes such a code; the screen then offers the way back.
            ov::Log::Warning("load_question_setup.cpp: Start: Unite " + std::to_string(uniteNo) +
                             " names no question file (1..10 a unit, 11..13 a mixed test)");
        }
    }
    SoruGetir(data);
}

// Draws `limit` distinct indices in ascending order. The draw is uniform over
// 0..999 for a full all-questions file; a smaller file draws from its own count
// and caps the test at it, so every index names a question.
void LoadQuestion::TestHazirlik() {
    ov::Log::Info(std::to_string(limit));
    ov::xml::Document doc = ov::bank::ParseBankText(xmlRawFileHepsi.text, bankFileName());
    const int count = int(ov::bank::CountQuestions(doc));
    const int pool = std::min(count, ov::bank::kMinAllQuestions);
    if (limit > pool) {
        ov::Log::Warning("load_question_setup.cpp: TestHazirlik: " + bankFileName() + " holds " +
                         std::to_string(count) + " questions; the mixed test of " + std::to_string(limit) +
                         " is cut to " + std::to_string(pool));
        limit = pool;
    }
    RndTest.assign(size_t(limit), 0);
    for (int slot = 0; slot < limit; ++slot) {
        for (;;) {
            const int drawn = ov::EngineRandom::Range(0, pool);
            if (std::find(RndTest.begin(), RndTest.begin() + slot, drawn) != RndTest.begin() + slot) continue;
            RndTest[size_t(slot)] = drawn;
            break;
        }
    }
    std::sort(RndTest.begin(), RndTest.end());
}

void LoadQuestion::SoruSuz(const std::string& xmlData) {
    const ov::bank::TestChoice choice = ov::bank::ReadChoice();
    uniteNo = choice.unite;
    konuNo = choice.konu;
    ov::xml::Document doc = ov::bank::ParseBankText(xmlData, bankFileName());
    const int n = int(ov::bank::CountQuestions(doc));
    const ov::xml::NodeList questions = ov::bank::IndexQuestions(doc);
    using ov::bank::QuestionChild;
    for (int i = 0; i < n; ++i) {
        const ov::bank::ReadPlace place{bankFileName(), i};
        const ov::xml::Node question = ov::bank::EntryAt(questions, i, place);
        if (!question) continue;
        const ov::xml::Node uniteNode = ov::bank::ChildAtPosition(question, QuestionChild::Unite, place);
        const ov::xml::Node konuNode = ov::bank::ChildAtPosition(question, QuestionChild::Konu, place);
        if (!uniteNode || !konuNode) continue;
        const auto unite = ov::bank::ReadInt(uniteNode.InnerMarkup(), "unite", place);
        const auto konu = ov::bank::ReadInt(konuNode.InnerMarkup(), "konu", place);
        if (!unite || !konu || *unite != uniteNo || *konu != konuNo) continue;
        const ov::xml::Node cevap = ov::bank::ChildAtPosition(question, QuestionChild::Cevap, place);
        if (!cevap.InnerMarkup().empty()) ListSorular.push_back(i);
    }
}

void LoadQuestion::SoruSuz2(const std::string&) {
    ListSorular.insert(ListSorular.end(), RndTest.begin(), RndTest.end());
}
