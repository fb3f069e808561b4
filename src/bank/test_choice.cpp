// The test choice: its codes looked up in the table, the two preference keys,
// and its words.
#include "bank/test_choice.h"

#include "platform/engine/preferences.h"

namespace ov::bank {
namespace {

const std::string& uniteKey() {
    static const std::string k(kUniteKey);
    return k;
}

const std::string& konuKey() {
    static const std::string k(kKonuKey);
    return k;
}

}  // namespace

std::optional<TestChoice> TestChoice::Mixed(int questions) {
    for (const TestCode& c : kTestCodes)
        if (c.kind == TestKind::Mixed && c.questions == questions) return TestChoice{c.unite, 1};
    return std::nullopt;
}

const TestCode* TestChoice::code() const {
    for (const TestCode& c : kTestCodes)
        if (c.unite == unite) return &c;
    return nullptr;
}

TestKind TestChoice::kind() const {
    if (unite >= 1 && unite <= kUnitCount) return TestKind::Topic;
    const TestCode* c = code();
    return c ? c->kind : TestKind::None;
}

int TestChoice::mixedQuestions() const {
    const TestCode* c = code();
    return c && c->kind == TestKind::Mixed ? c->questions : 0;
}

TestChoice ReadChoice() {
    return {Prefs().GetInt(uniteKey()), Prefs().GetInt(konuKey())};
}

void WriteChoice(const TestChoice& choice) {
    WriteUnite(choice.unite);
    WriteKonu(choice.konu);
}

void WriteUnite(int unite) {
    Prefs().SetInt(uniteKey(), unite);
}

void WriteKonu(int konu) {
    Prefs().SetInt(konuKey(), konu);
}

std::string Title(const TestChoice& choice, bool exam, int questions) {
    using namespace ovelta::words;
    const std::string kind(exam ? kExam : kPractice);
    if (choice.isTopic())
        return kind + " · " + std::string(kUnit) + " " + std::to_string(choice.unite) + " · " + std::string(kTopic) +
               " " + std::to_string(choice.konu);
    const TestCode* c = choice.code();
    const std::string_view name = c ? (exam ? c->examName : c->practiceName) : std::string_view();
    if (name.empty()) return kind;
    if (c->kind == TestKind::Mixed || c->kind == TestKind::Deneme) return std::string(name) + " · " + std::to_string(questions) + " Soru";
    return std::string(name);
}

std::optional<std::string_view> Source(const TestChoice& choice, bool exam) {
    const TestCode* c = choice.code();
    if (!c || (exam ? c->examName : c->practiceName).empty()) return std::nullopt;
    return c->source;
}

}  // namespace ov::bank
