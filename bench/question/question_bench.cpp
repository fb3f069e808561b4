// Question display and exam setup. SoruGetir parses the whole question file on
// every call by design, so its cost is the parse of the file plus the lookup of
// one question; the exam setup parses once, draws 30 questions and shuffles
// their options. Both run on the shipped all-questions file (1260 questions)
// and on synthetic banks of 1 000, 10 000 and 100 000 questions, to show growth.
#include "bench_support.h"

#include "exam/load_exam.h"
#include "platform/engine/preferences.h"
#include "practice/load_question.h"

namespace {

using namespace ovbench;

std::string BankOf(int questions) { return questions == 0 ? "" : SyntheticBank(questions); }
std::string NameOf(int questions) {
    return questions == 0 ? std::string("shipped hepsi.xml (1260)") : std::to_string(questions) + " questions";
}

// A mixed practice test of 10 on the all-questions file; each iteration shows
// the test's next question (SoruGetir with the file's whole text).
void BM_SoruGetir(benchmark::State& state) {
    const int questions = int(state.range(0));
    auto host = MakeHost(BankOf(questions));
    ov::Prefs().SetInt("Unite", 11);
    host->Load("TestScene1");
    LoadQuestion& q = *LoadQuestion::instance;
    Samples samples;
    for (auto _ : state) {
        q.iii = (q.iii + 1) % int(q.ListSorular.size());
        const auto start = Clock::now();
        q.SoruGetir(q.data);
        samples.Add(MillisSince(start));
    }
    ov::Log::TakeRecorded();
    samples.Report(state, "question display (SoruGetir), " + NameOf(questions), "ms", questions == 0 ? 1.0 : 0);
    state.counters["questions"] = questions == 0 ? 1260 : questions;
}
BENCHMARK(BM_SoruGetir)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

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
    state.counters["questions"] = questions == 0 ? 1260 : questions;
}
BENCHMARK(BM_ExamSetup30)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

}  // namespace
