// A question bank written for the practice tests into a temporary folder: unit 1
// has a ten-question topic (mixed four- and five-option questions, one with a
// picture), an eight-question topic whose answers are all A, and an empty topic 3;
// unit 3 holds its topic-2 questions at 4, 9 and 17 (9 without an answer) among
// questions of unit 3 topic 1 and of unit 5; the all-questions file has a chosen size.
#pragma once
#include <string>
#include <vector>

namespace practice_test {

struct FixtureQuestion {
    int unite = 1, konu = 1;
    std::string soru = "Soru";
    std::vector<std::string> options = {"1", "2", "3", "4", "5"};   // A..E, "" for none
    std::string cevap = "1";
    std::string image;
};

std::string QuestionsXml(const std::vector<FixtureQuestion>& questions);

// The practice screen's option buttons A..E, as the driver names them.
inline const char* const kOptions[5] = {"LoadQuestion.cevapAA", "LoadQuestion.cevapBB", "LoadQuestion.cevapCC",
                                        "LoadQuestion.cevapDD", "LoadQuestion.cevapEE"};

// Answers of unit 1, topic 1 (questions 0..9), as option numbers.
inline const int kTopic1Answers[10] = {2, 4, 1, 3, 5, 1, 2, 3, 4, 1};

class PracticeBank {
public:
    explicit PracticeBank(int allQuestions = 1000);
    ~PracticeBank();
    PracticeBank(const PracticeBank&) = delete;
    PracticeBank& operator=(const PracticeBank&) = delete;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

}  // namespace practice_test
