// Question display, exam setup and the answer press. SoruGetir parses the whole
// question file on every call by design, so its cost is the parse of the file
// plus the lookup of one question; the exam setup parses once, draws 30
// questions and shuffles their options. Both run on the shipped all-questions
// file (its count read from the file for the label) and on synthetic banks of
// 1 000, 10 000 and 100 000 questions, to show growth. The answer press runs on
// the largest bank, beside the question display it is bounded by.
#include "bench_support.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "bank/bank_files.h"
#include "bank/bank_read.h"
#include "exam/load_exam.h"
#include "platform/engine/preferences.h"
#include "practice/load_question.h"

namespace {

using namespace ovbench;

std::string BankOf(int questions) { return questions == 0 ? "" : SyntheticBank(questions); }

// The shipped all-questions file's question count (0 stands for that file).
int CountOf(int questions) {
    static const int shipped = [] {
        const auto path = ov::bank::FilePath(ov::bank::ResolveBankFolder("", OVELTA_DEFAULT_ASSETS),
                                             ov::bank::BankFile::AllQuestions);
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return int(ov::bank::CountQuestions(ov::bank::ParseBankText(text, path.filename().string())));
    }();
    return questions == 0 ? shipped : questions;
}
std::string NameOf(int questions) {
    return questions == 0 ? "shipped hepsi.xml (" + std::to_string(CountOf(0)) + ")"
                          : std::to_string(questions) + " questions";
}

// The practice screen on a mixed test of 10 from the bank's all-questions file.
std::unique_ptr<ov::HeadlessHost> MixedPractice(int questions) {
    auto host = MakeHost(BankOf(questions));
    ov::Prefs().SetInt("Unite", 11);
    host->Load("TestScene1");
    return host;
}

// Shows the test's next question (SoruGetir with the file's whole text); gives
// the milliseconds it took.
double ShowNext(LoadQuestion& q) {
    q.iii = (q.iii + 1) % int(q.ListSorular.size());
    const auto start = Clock::now();
    q.SoruGetir(q.data);
    return MillisSince(start);
}

// Each iteration shows the test's next question.
void BM_SoruGetir(benchmark::State& state) {
    const int questions = int(state.range(0));
    auto host = MixedPractice(questions);
    LoadQuestion& q = *LoadQuestion::instance;
    Samples samples;
    for (auto _ : state) samples.Add(ShowNext(q));
    ov::Log::TakeRecorded();
    samples.Report(state, "question display (SoruGetir), " + NameOf(questions), "ms", questions == 0 ? 1.0 : 0);
    state.counters["questions"] = CountOf(questions);
}
BENCHMARK(BM_SoruGetir)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// An answer press on the practice screen of a 100 000-question bank: judging a
// wrong answer and noting it for the mistakes drill and the topic progress. The
// stores take the shown question's reference, so the press costs their two
// store writes, not a parse of the file; its bound is 1.5 times the question
// display measured beside it.
void BM_AnswerPress(benchmark::State& state) {
    const int questions = int(state.range(0));
    auto host = MixedPractice(questions);
    LoadQuestion& q = *LoadQuestion::instance;
    Samples display, press;
    for (auto _ : state) {
        display.Add(ShowNext(q));
        const bool answerIsA = q.dogrucevap->text == "1";
        const auto start = Clock::now();
        if (answerIsA) q.BBasildi();
        else q.ABasildi();
        press.Add(MillisSince(start));
        q.StopAllCoroutines();   // the pause after the answer is not part of the press
    }
    ov::Log::TakeRecorded();
    char displayMedian[32];
    std::snprintf(displayMedian, sizeof displayMedian, "%.3g", display.Quantile(0.5));
    press.Report(state,
                 "answer press, a wrong answer noted, " + NameOf(questions) + " (bound: 1.5 × its question display, " +
                     displayMedian + " ms)",
                 "ms", 1.5 * display.Quantile(0.5));
    state.counters["display_median"] = display.Quantile(0.5);
    state.counters["questions"] = questions;
}
BENCHMARK(BM_AnswerPress)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// A mixed exam of 30 questions: each iteration runs the exam screen's setup
// (parse, draw, option shuffle, first question) on a cleared state.
void BM_ExamSetup30(benchmark::State& state) {
    const int questions = int(state.range(0));
    auto host = MakeHost(BankOf(questions));
    ov::Prefs().SetInt("Unite", 13);
    host->Load("1");
    LoadExam& exam = *LoadExam::instance;
    Samples samples;
    for (auto _ : state) {
        exam.RndTest.clear();
        exam.soruIndexList.clear();
        exam.allAnswers.clear();
        exam.answersList.clear();
        exam.givenAnswersList.clear();
        const auto start = Clock::now();
        exam.Start();
        samples.Add(MillisSince(start));
        if (exam.toplamSoru != 30) state.SkipWithError("the exam did not select 30 questions");
    }
    ov::Log::TakeRecorded();
    samples.Report(state, "exam setup of 30 questions, " + NameOf(questions), "ms", questions == 0 ? 3.0 : 0);
    state.counters["questions"] = CountOf(questions);
}
BENCHMARK(BM_ExamSetup30)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
